// Die Datei der Eishockey-Runden unter ".kvt" (Kennung "Eishockey Runde", dann "Version 01.00.00.00"),
// dieselbe ohne Dialog als Begleitdatei einer K.-o.-Phase. Eine Datei, die gleich mit der Version beginnt,
// wird ebenso gelesen und bleibt beim Speichern ohne Kennung.
//
// Der Leser glaubt keiner Zahl der Datei: Feld, Runden, Spiele, Tore und Namen haben Obergrenzen und müssen
// in den Rest der Datei passen, Verweise zeigen in die Teilnehmerliste, und eine Datei, die früher endet oder
// danach weitergeht, ist beschädigt. Eine andere Version meldet er als solche.
#include "app/modes/icehockey/EishockeyRundenDok.h"

#include "app/modes/icehockey/EishockeyDateiTeile.h"
#include "app/shell/kinds/EishockeyRegeln.h"

#include "gantrel/base/KvDateiStream.h"

#include <utility>

namespace {

using namespace eishockeydatei;

constexpr const wchar_t* Version = L"Version 01.00.00.00";
constexpr long long MaxNamen = 256;
constexpr size_t MinRunde = MinText + 4 + 3 * 8;

} // namespace

int EishockeyRundenDok::OnSpeichernDokument(const wchar_t* pfad) {
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return Schreibe(a); }) ? 1 : 0;
}

bool EishockeyRundenDok::Schreibe(KvDateiStream& a) const {
    const Daten& d = m_D;
    if (!IstLesbar(d)) return SpeichernVerweigert(L"Feld, Runden und Spiele passen nicht zusammen");
    if (const KvStringW grund = Dateibruch(d); grund.getCount()) return SpeichernVerweigert(grund);
    bool ok = (!d.MitKennung || SchreibeText(a, Kennung)) && SchreibeText(a, Version);
    a << d.Rueckspiele << d.Modus << d.KoPhase << d.Platz3 << GetFeld() << GetAnzahlRunden() << d.AktRunde
      << d.Ausdehnung[0] << d.Ausdehnung[1];
    for (const KvStringW* text : {&d.Kuerzel, &d.LigaPfad, &d.Titel})
        ok = SchreibeText(a, *text) && ok;
    a << static_cast<long long>(d.Teams.size());
    for (const Teilnehmer& t : d.Teams)
        SchreibeTeilnehmer(a, t, true, ok);
    a << static_cast<long long>(d.Runden.size());
    for (const EishockeyRunde& r : d.Runden) {
        ok = SchreibeText(a, r.Name) && ok;
        a << r.Offen;
        for (const KvArray<DelPartie>* liste : {&r.Hinspiele, &r.Zweite})
            SchreibePartien(a, *liste, d.Teams.data(), d.Teams.size(), ok);
        a << static_cast<long long>(r.Namen.GetAnzahlElemente());
        for (long long i = 0; i < r.Namen.GetAnzahlElemente(); ++i)
            ok = SchreibeText(a, r.Namen[i]) && ok;
    }
    return ok;
}

DateiLeser::Ergebnis EishockeyRundenDok::LeseTurnier(DateiLeser& leser) {
    return LeseInFrisches(
        Daten(), [&](Daten& d) { return Lese(leser, d); },
        [this](Daten& d) {
            m_D = std::move(d);
            m_D.KoPhase = m_D.KoPhase || m_KoPhaseRahmen;
        });
}

void EishockeyRundenDok::NachDemOeffnen() {
    Benachrichtige(aenderung::Plan | aenderung::Namen);
}

DateiLeser::Ergebnis EishockeyRundenDok::Lese(DateiLeser& l, Daten& d) {
    const wchar_t* const anfang[] = {Kennung, Version};
    const int erster = l.LeseVersion(anfang, 2);
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    if (erster < 0) return DateiLeser::FalscheVersion;
    d.MitKennung = erster == 0;
    if (d.MitKennung) {
        const wchar_t* const versionen[] = {Version};
        const int v = l.LeseVersion(versionen, 1);
        if (!l.Ok()) return DateiLeser::Beschaedigt;
        if (v < 0) return DateiLeser::FalscheVersion;
    }

    int feld = 0, runden = 0;
    l >> d.Rueckspiele >> d.Modus >> d.KoPhase >> d.Platz3 >> feld >> runden >> d.AktRunde >> d.Ausdehnung[0] >>
        d.Ausdehnung[1] >> d.Kuerzel >> d.LigaPfad >> d.Titel;
    // "Check Runden" leert die Teilnehmer und nimmt nur die Teams des Dienstes wieder auf: es können weniger
    // sein als das Feld. Die übrigen Plätze bleiben unbenannt; Spiele zeigen nur auf gelesene.
    long long n = 0;
    if (!l.Ok() || feld < MinFeld || feld > MaxFeld || !l.LeseAnzahl(n, feld, MinTeilnehmer))
        return DateiLeser::Beschaedigt;
    d.Teams.resize(static_cast<size_t>(feld));
    for (long long i = 0; i < n; ++i)
        LeseTeilnehmer(l, d.Teams[static_cast<size_t>(i)], true);
    const size_t gelesen = static_cast<size_t>(n);
    long long r = 0;
    if (!l.LeseAnzahl(r, 8, MinRunde) || r != runden) return DateiLeser::Beschaedigt;
    d.Runden.resize(static_cast<size_t>(r));
    for (size_t i = 0; i < d.Runden.size() && l.Ok(); ++i) {
        EishockeyRunde& runde = d.Runden[i];
        l >> runde.Name >> runde.Offen;
        LesePartien(l, runde.Hinspiele, MaxFeld / 2, d.Teams.data(), gelesen);
        LesePartien(l, runde.Zweite, MaxFeld / 2, d.Teams.data(), gelesen);
        long long namen = 0;
        if (!l.LeseAnzahl(namen, MaxNamen, MinText)) break;
        for (long long k = 0; k < namen && l.Ok(); ++k) {
            KvStringW name;
            l >> name;
            if (l.Ok() && runde.Namen.AddElement(name) < 0) l.SetFehler();
        }
    }
    if (!l.Ok() || l.Rest() != 0) return DateiLeser::Beschaedigt;
    Bereinige(d);
    if (!IstLesbar(d) || Dateibruch(d).getCount()) return DateiLeser::Beschaedigt;
    return DateiLeser::Gelesen;
}

namespace {

// Das erste Spiel, für das regel einen Grund gibt, als Stelle; zweite Spiele sind Rückspiele, in der letzten
// Runde auch das Spiel um Platz 3.
template <class Regel> KvStringW ErsterVerstoss(const std::vector<EishockeyRunde>& runden, Regel&& regel) {
    for (size_t i = 0; i < runden.size(); ++i)
        for (const bool zweite : {false, true}) {
            const KvArray<DelPartie>& liste = zweite ? runden[i].Zweite : runden[i].Hinspiele;
            for (long long m = 0; m < liste.GetAnzahlElemente(); ++m) {
                const KvStringW grund = regel(liste[m]);
                if (!grund.getCount()) continue;
                KvStringW text;
                text.Format(L"Runde %d, %s %d: %s", static_cast<int>(i) + 1, zweite ? L"zweites Spiel" : L"Partie",
                            static_cast<int>(m) + 1, grund.getData());
                return text;
            }
        }
    return KvStringW(L"");
}

} // namespace

KvStringW EishockeyRundenDok::Eingabebruch(const Daten& d) {
    return ErsterVerstoss(d.Runden, [](const DelPartie& p) { return eishockeyregeln::Spiel(p); });
}

// Was ein Weg des Programms in die Runden schreibt, obwohl eine Eingabe hier es ablehnt, und wie der Leser es
// nimmt. Wie er steht: offen zählt jedes Spiel, das nicht fertig ist, ein Stand bleibt die Zahl, die er ist.
// Bereinigt: nur, wo das Spiel sich sonst widerspräche; was eingetragen war, bleibt.
//
// | Zustand                              | Weg                                 | Leser                      |
// |--------------------------------------|-------------------------------------|----------------------------|
// | Endstand über 999                    | Ergebnisdialog "+"                  | wie er steht               |
// | jeder Endstand, auch negativ; -1, wo | Ergebnisimport, OpenLigaDB-         | wie er steht               |
// | dem Endstand eine Zahl fehlt         | Abgleich, "Check Runden"            |                            |
// | Torstand über 999                    | Ergebnisimport (Torzeilen), "Tor    | wie er steht               |
// |                                      | dazu"                               |                            |
// | fertiges Spiel mit Gleichstand,      | Ergebnisimport, OpenLigaDB-Abgleich | wie er steht               |
// | Sieger Gast (2)                      |                                     |                            |
// | Mannschaft gegen sich selbst, auch   | Rundenimport; Wahl im Spiel um      | wie er steht               |
// | im gespiegelten Rückspiel            | Platz 3                             |                            |
// | offenes Spiel mit Sieger             | "Feld leeren" (der Sieger bleibt)   | wie er steht               |
// | offenes Spiel mit Stand und Penalty, | "Check Runden" (Team ohne freien    | wie er steht               |
// | eine Seite leer                      | Platz)                              |                            |
// | Name länger als 32 Zeichen           | Feld aus CSV, "Check Runden"        | wie er steht               |
// | weniger Teilnehmer als das Feld      | "Check Runden"                      | bereinigt: unbenannte      |
// |                                      |                                     | Plätze bis zum Feld        |
// | fertig und läuft                     | Ergebnisimport (reguläre Spielzeit) | bereinigt: läuft entfällt  |
// | Overtime und Penalty                 | Ergebnisimport (beide Felder        | bereinigt: Overtime        |
// |                                      | "true"), OpenLigaDB-Abgleich (beide | entfällt, Penalty gilt     |
// |                                      | Marken)                             |                            |
// | fertiges Spiel ohne beide Seiten     | ältere Programmstände (Abgleich)    | bereinigt: offen, ohne     |
// |                                      |                                     | Entscheidung und Sieger    |
//
// Kein Weg schreibt ein laufendes Spiel ohne beide Seiten.
KvStringW EishockeyRundenDok::Dateibruch(const Daten& d) {
    return ErsterVerstoss(d.Runden, [](const DelPartie& p) {
        return eishockeyregeln::Marken(p.Fertig, p.Laeuft, p.Overtime, p.Penalty, p.Heim && p.Gast);
    });
}

// Ein Penaltyschießen folgt der Verlängerung, also entschied es; ein beendetes Spiel läuft nicht mehr; ohne
// beide Mannschaften hat ein Spiel kein Ergebnis.
void EishockeyRundenDok::Bereinige(Daten& d) {
    for (EishockeyRunde& r : d.Runden)
        for (KvArray<DelPartie>* liste : {&r.Hinspiele, &r.Zweite})
            for (long long m = 0; m < liste->GetAnzahlElemente(); ++m) {
                DelPartie& p = (*liste)[m];
                if (p.Fertig && p.Laeuft) p.Laeuft = false;
                if (p.Overtime && p.Penalty) p.Overtime = false;
                if (p.Fertig && (!p.Heim || !p.Gast)) {
                    p.Fertig = p.Overtime = p.Penalty = false;
                    p.Status = 0;
                }
            }
}
