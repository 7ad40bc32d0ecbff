// Was der Plan des Satzmodus auf dem Bildschirm braucht: die Trefferprüfung in den Kästen, die die
// Planansicht gelegt hat, die Folge einer Runde nach Anstoß, die Suche nach einer Paarung und die Regel,
// welcher Satz gerade eingegeben werden darf.
#include "app/modes/roundrobin/SatzJgJDok.h"

#include "app/shell/records/Kalender.h"

#include <utility>

void SatzJgJDok::SortiereRundeNachZeit(int r, KvArray<int>& folge) {
    folge.DeleteAllElemente();
    if (SatzJgJRunden* runde = GetRunde(r)) satzbild::NachAnstoss(*runde, folge);
}

SatzJgJRundenPartie* SatzJgJDok::SuchePartie(int start, const KvStringW& name1, const KvStringW& name2,
                                             int& runde) {
    runde = -1;
    if (!GetRunde(start)) return nullptr;
    using teilnehmername::GleicherName;
    using teilnehmername::OhneLeerzeichen;
    const KvStringW a = OhneLeerzeichen(name1.getData() ? name1.getData() : L"");
    const KvStringW b = OhneLeerzeichen(name2.getData() ? name2.getData() : L"");
    for (int r = start; r < m_D.AnzahlRunden; ++r) {
        KvArray<SatzJgJRundenPartie>& partien = m_D.Runden[r].Partien;
        for (long long i = 0; i < partien.GetAnzahlElemente(); ++i) {
            const KvStringW h = OhneLeerzeichen(partien[i].Heim ? partien[i].Heim->Name.getData() : L"");
            const KvStringW g = OhneLeerzeichen(partien[i].Gast ? partien[i].Gast->Name.getData() : L"");
            if ((GleicherName(h, a) && GleicherName(g, b)) || (GleicherName(h, b) && GleicherName(g, a))) {
                runde = r;
                return &partien[i];
            }
        }
    }
    return nullptr;
}

bool SatzJgJDok::KannSatzEintragen(const SatzJgjSpiele& spiel, int s) const {
    return satzregel::KannEintragen(m_D.BestOf, spiel, s);
}
