// Was jeder Plan aus einer OpenligaDB-Liga braucht, der eigene OpenligaDB-Plan wie Jeder gegen Jeden: den
// Abruf eines Spieltags, die Tore eines Dienstspiels als Torliste und die Tages- und Minutenzählung, mit der
// Laufprüfung und Abgleich Anstoß und Uhr vergleichen.
#pragma once

#include "app/openliga/OpenligaDienst.h"
#include "app/shell/records/Kalender.h"
#include "app/shell/records/Trefferliste.h"
#include "app/shell/kinds/TurnierUmgebung.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <memory>

namespace openligaspieltag {

// Torschützennamen werden auf diese Länge gekürzt.
constexpr size_t MaxTorschuetzenLaenge = 40;

// Die Tore eines Abrufs gehen über die Umgebung in den Torschützenspeicher.
class ImportDienst : public OpenligaDienst {
public:
    explicit ImportDienst(TurnierUmgebung* umgebung) : m_pUmgebung(umgebung) {}

protected:
    void ErfasseImportTor(const KvStringW& name, int torId) override {
        if (m_pUmgebung) m_pUmgebung->ErfasseImportTor(name, torId);
    }

private:
    TurnierUmgebung* m_pUmgebung;
};

// "/getmatchdata/" + Ligapfad + "/" + Spieltag holen und lesen; false, wenn Abruf oder Lesen scheiterten.
// Eine Antwort, die sich nicht lesen lässt, beanstandet der laufende Durchgang mit der Meldung des Lesers.
bool HoleSpieltag(const KvStringW& ligaPfad, int orderId, KvArray<matcholgdb>& spiele);
// Die Meldung eines Lesers an den laufenden Durchgang (ohne Durchgang geht sie verloren).
void MeldeLesefehler(const KvStringW& meldung);
// Ersetzt die Torliste durch die Tore des Dienstspiels, nach Spielstand geordnet und mit Seiten. Mit
// akzentMinute steht die Minute als "´23" (so baut der OpenligaDB-Plan auf), sonst als "23".
void UebernimmTore(const matcholgdb& spiel, KvArray<Trefferliste>& treffer, bool akzentMinute = false);
// Übernimmt den Anstoß eines Dienstspiels bis auf die Minute; Wochentag und Sekunde bleiben, wie sie waren.
void UebernimmAnstoss(const matcholgdb& spiel, tm& anstoss);
// Ein Tag als fortlaufende Zahl (kalender::Tageszahl).
using kalender::Tageszahl;
// Die Minute seit 1601 für einfache Kalenderwerte (Monat 1 bis 12, volles Jahr); false für ein ungültiges
// Datum. Ein Spiel läuft in echten Minuten, auch über Mitternacht und Monatsende.
bool Minuten(int jahr, int monat, int tag, int stunde, int minute, long long& ergebnis);
inline bool Minuten(const tm& z, long long& ergebnis) {
    return Minuten(z.tm_year, z.tm_mon, z.tm_mday, z.tm_hour, z.tm_min, ergebnis);
}
inline bool Minuten(const SYSTEMTIME& z, long long& ergebnis) {
    return Minuten(z.wYear, z.wMonth, z.wDay, z.wHour, z.wMinute, ergebnis);
}

// Ein Spiel läuft vom Anstoß bis 300 Minuten danach (beide Enden eingeschlossen), in echten Minuten: auch
// über Mitternacht. Gilt für jeden Plan, der live abgleicht.
constexpr int LaufzeitMinuten = 300;
bool LaeuftNachUhr(const tm& anstoss, const SYSTEMTIME& jetzt);
// Fällig für einen Abgleich: Anstoß heute, oder früher und noch offen.
bool IstFaellig(const tm& anstoss, bool offen, const SYSTEMTIME& jetzt);

// Die Gruppen einer Liga ("/getavailablegroups/" + Ligapfad, gelesen von OpenligaLigaAuswahl::ParseGruppen);
// eine K.-o.-Phase behält nur ihre Endrunden. false und leer, wenn Abruf oder Lesen scheiterten. Das Ziel
// gehört dem Aufrufer (kein Feld eines Dokuments, das während des Abrufs gehen kann).
bool HoleGruppen(const KvStringW& ligaPfad, KvArray<GroupData>& gruppen, bool nurKoPhase = false);
// Die Gruppen, die eine K.-o.-Phase nimmt: ihr Name enthält "final", "Final", "Endspiel", "Runde" oder
// "runde"; in ihrer Folge.
KvArray<GroupData> KoPhasenGruppen(const KvArray<GroupData>& gruppen);
// Die Reihenfolge-ID als Zahl; 0, wenn sie keine ist.
int GruppenNummer(const GroupData& gruppe);
// Die Teamnamen einer Liga ("/getavailableteams/" + Ligapfad); false ohne Teams.
bool HoleTeams(const KvStringW& ligaPfad, KvArray<KvStringW>& teams);
// Die Teamprüfung jedes Plans über die geholten Teams: sammelt, wer nicht angemeldet ist, und zählt die
// übrigen. true, wenn so viele Teams passen, wie der Plan Teilnehmer hat; sonst sagt fehlend, wie viele
// Teilnehmer ohne Team blieben. false ohne Teams.
template <class IstTeilnehmer>
bool PruefeTeams(const KvArray<KvStringW>& teams, int anzahl, IstTeilnehmer istTeilnehmer, KvArray<KvStringW>& fremde,
                 int* fehlend) {
    if (fehlend) *fehlend = 0;
    if (teams.GetAnzahlElemente() == 0) return false;
    fremde.DeleteAllElemente();
    int treffer = 0;
    for (long long i = 0; i < teams.GetAnzahlElemente(); ++i) {
        if (istTeilnehmer(teams[i]))
            ++treffer;
        else
            fremde.AddElement(teams[i]);
    }
    if (treffer == anzahl) return true;
    if (fehlend) *fehlend = anzahl - treffer;
    return false;
}
// Für ein Dokument (mit GetLebenszeichen): Gruppen und Teamprüfung schreiben in seine Felder erst, wenn es
// den Abruf überlebte.
template <class Dok>
bool HoleLigaGruppen(Dok& dok, const KvStringW& ligaPfad, bool nurKoPhase, KvArray<GroupData>& ziel) {
    const std::weak_ptr<int> lebt = dok.GetLebenszeichen();
    KvArray<GroupData> gruppen;
    const bool geholt = HoleGruppen(ligaPfad, gruppen, nurKoPhase);
    if (lebt.expired()) return false;
    ziel = gruppen;
    return geholt;
}
template <class Dok, class IstTeilnehmer>
bool PruefeLigaTeams(Dok& dok, const KvStringW& ligaPfad, int anzahl, IstTeilnehmer istTeilnehmer,
                     KvArray<KvStringW>& fremde, int* fehlend) {
    if (fehlend) *fehlend = 0;
    if (ligaPfad.getCount() == 0) return false;
    const std::weak_ptr<int> lebt = dok.GetLebenszeichen();
    KvArray<KvStringW> teams;
    const bool geholt = HoleTeams(ligaPfad, teams);
    if (lebt.expired() || !geholt) return false;
    return PruefeTeams(teams, anzahl, istTeilnehmer, fremde, fehlend);
}
// Was ein Abgleich von einem Spieltag bekam.
enum class Abruf { Geholt, Unveraendert, Unlesbar, Gescheitert };
// Mit gespeichert fragt er erst die Änderungszeit und holt den Spieltag nur, wenn sie später ist; neu ist
// dann die Zeit, die der Aufrufer nach dem Lesen übernimmt. Eine unlesbare Antwort beanstandet der Durchgang
// (der Stand bleibt, der nächste Abgleich holt wieder).
Abruf HoleGeaendertenSpieltag(const KvStringW& ligaPfad, int nummer, const tm* gespeichert, tm& neu,
                              KvArray<matcholgdb>& spiele);
// Der Name der aktuellen Gruppe einer Liga ("/getcurrentgroup/" + Kürzel); false, wenn Abruf oder Lesen
// scheiterten (eine unlesbare Antwort beanstandet der Durchgang).
bool HoleAktuelleGruppe(const KvStringW& ligaPfad, KvStringW& name);
// Die Meldung einer gescheiterten Teamprüfung beim Start des Abgleichs: Zahl und Namen; schluss endet den Satz
// mit der Zahl (die Runden mit einem Spiel und die Satzrunden: ".\n\n").
KvStringW AbweichungsText(int fehlend, const KvArray<KvStringW>& fremde, const wchar_t* schluss = L"\n");

} // namespace openligaspieltag
