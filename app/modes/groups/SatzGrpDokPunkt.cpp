// Was die Seite einer Gruppe auf dem Bildschirm braucht: die Trefferprüfung in den Kästen, die sie gelegt hat,
// und die Folge der Partien nach Anstoß; beides wie bei jeder Runde der Satzarten (satzbild).
#include "app/modes/groups/SatzGrpDok.h"

std::vector<int> SatzGrpDok::GetPartienNachAnstoss(int g) {
    std::vector<int> folge;
    SatzJgJRunden* gruppe = GetGruppenRunde(g);
    if (!gruppe) return folge;
    KvArray<int> stellen;
    satzbild::NachAnstoss(*gruppe, stellen);
    for (long long i = 0; i < stellen.GetAnzahlElemente(); ++i)
        folge.push_back(stellen[i]);
    return folge;
}
