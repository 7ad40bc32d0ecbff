// Die Datei von "xWeiter / xRaus": Endung "kvt", Kennung "XWeiter", dann "Version 1.0.0.0". Eine Datei ohne
// Kennung (sie beginnt gleich mit der Version) wird ebenso gelesen; eine andere Version wird abgelehnt, statt
// eine leere Runde zu öffnen, die beim nächsten Speichern die Datei überschriebe.
//
// Die Abschnitte tragen außer den Mitgliederzahlen der Gruppen keine eigenen Längen; der Leser prüft darum
// erst, ob die Zahlen im Kopf einen der vier Pläne ergeben und die Gruppen die des Plans sind, dann jeden
// Teamverweis. Gelesen wird in ein frisches Objekt: eine beschädigte Datei ändert nichts. Die Bilanzen und
// die Marken "weiter" und "raus" liest er nur: sie folgen aus den Spielen und werden neu gezählt
// (ZaehleNeu). Die Listen "weiter" und "raus" und die Mitglieder der Gruppen bleiben, wie sie stehen.
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/shell/records/EingabeRegeln.h"

#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvDateiStream.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

using teilnehmername::GleicherName;

namespace {

const wchar_t* const Version = L"Version 1.0.0.0";
constexpr size_t MinTeam = 2 + 3 * 4 + 2 + 2 + 16;
constexpr size_t MinMitglied = 4;

// Eine alte Runde hieß ".xwt"; gespeichert wird sie als ".kvt".
KvStringW MitKvtEndung(const wchar_t* pfad) {
    KvStringW p(pfad);
    const size_t punkt = p.FindLast(L'.');
    if (punkt != KvStringW::npos && p.Find(L".xwt", punkt) == punkt) {
        p.Delete(punkt, 4);
        p.Insert(punkt, L".kvt");
    }
    return p;
}

// Ein Team der Liste; -1 (leer) nur, wo erlaubt.
void LeseTeam(DateiLeser& l, int& team, int anzahl, bool leerErlaubt) {
    if (l.LeseIndex(team, anzahl) && team < 0 && !leerErlaubt) l.SetFehler();
}

} // namespace

int xWeiterDoc::OnSpeichernDokument(const wchar_t* pfad) {
    const KvStringW ziel = MitKvtEndung(pfad ? pfad : GetDateiPfad());
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(ziel, DateiTyp, titel, [this](KvDateiStream& a) { return SchreibeXWeiter(a); }) ? 1
                                                                                                           : 0;
}

bool xWeiterDoc::SchreibeXWeiter(KvDateiStream& a) const {
    const Daten& d = m_D;
    if (!d.Teams || !d.Partien || !d.Gruppen) return SpeichernVerweigert(KvStringW(L"der Plan ist leer"));
    if (const KvStringW grund = Dateibruch(d); grund.getCount()) return SpeichernVerweigert(grund);
    bool ok = SchreibeText(a, Kennung) && SchreibeText(a, Version);
    a << d.AnzahlPartien << d.AnzahlGruppen << d.AnzahlTeams << d.AnzahlRahmen << d.ZweiSiege << d.Modus
      << d.TabellenTyp;
    ok = SchreibeText(a, d.Einheit) && SchreibeText(a, d.Einheit2) && SchreibeText(a, d.Titel) && ok;
    for (int i = 0; i < d.AnzahlTeams; ++i) {
        const XWeiterTeilnehmer& t = d.Teams[i];
        a << t.Raus << t.Weiter << t.Siege << t.IndexIcon << t.Niederlagen;
        ok = SchreibeText(a, t.ImageListName) && SchreibeText(a, t.Name) && ok;
        a << d.TeamBoxen[i];
    }
    for (int g = 0; g < d.AnzahlGruppen; ++g) {
        const XWeiterGruppe& gr = d.Gruppen[g];
        a << gr.LetztePartie << gr.Siege << static_cast<long long>(gr.Mitglieder.GetAnzahlElemente());
        for (long long k = 0; k < gr.Mitglieder.GetAnzahlElemente(); ++k)
            a << gr.Mitglieder[k];
        a << gr.AnzahlTeams;
        ok = SchreibeText(a, gr.Name) && ok;
        a << gr.ErstePartie << gr.Niederlagen;
    }
    for (int i = 0; i < d.AnzahlTeams / 2; ++i)
        a << d.RausBoxen[i] << d.WeiterBoxen[i] << d.Weiter[i] << d.Raus[i];
    for (int i = 0; i < d.AnzahlRahmen; ++i)
        a << d.Rahmen[i];
    for (int i = 0; i < d.AnzahlPartien; ++i) {
        const XWeiterPartie& p = d.Partien[i];
        const tm& z = p.Anstoss;
        a << p.Fertig << p.AnstossBekannt << p.BoxA << p.BoxB << p.ErgebnisBox << z.tm_mday << z.tm_mon
          << z.tm_year << z.tm_hour << z.tm_min << p.TeamA << p.ToreA << p.ReserviertA << p.TeamB << p.ToreB
          << p.ReserviertB;
    }
    return ok || SpeichernVerweigert(eingaberegeln::TextZuLang());
}

DateiLeser::Ergebnis xWeiterDoc::LeseTurnier(DateiLeser& leser) {
    return LeseInFrisches(Daten(), [&](Daten& d) { return LeseXWeiter(leser, d); },
                          [this](Daten& d) { std::swap(m_D, d); });
}

DateiLeser::Ergebnis xWeiterDoc::LeseXWeiter(DateiLeser& l, Daten& d) {
    const wchar_t* const anfang[] = {Kennung, Version};
    int v = l.LeseVersion(anfang, 2);
    if (v == 0) v = l.LeseVersion(&Version, 1) == 0 ? 1 : -1;
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    if (v < 0) return DateiLeser::FalscheVersion;

    l >> d.AnzahlPartien >> d.AnzahlGruppen >> d.AnzahlTeams >> d.AnzahlRahmen >> d.ZweiSiege >> d.Modus >>
        d.TabellenTyp >> d.Einheit >> d.Einheit2 >> d.Titel;
    const int n = d.AnzahlTeams;
    if (!l.Ok() || !IstPlan(n, d.AnzahlGruppen, d.AnzahlPartien, d.AnzahlRahmen) ||
        d.ZweiSiege != (d.AnzahlGruppen == 4) || !l.PruefeAnzahl(n, 0, 32, MinTeam))
        return DateiLeser::Beschaedigt;
    if (!d.LegeAn()) return DateiLeser::KeinSpeicher;
    // Die Gruppen des Plans, gegen die die gelesenen geprüft werden.
    Daten plan;
    plan.AnzahlTeams = n;
    plan.AnzahlGruppen = d.AnzahlGruppen;
    plan.ZweiSiege = d.ZweiSiege;
    plan.Gruppen.reset(new (std::nothrow) XWeiterGruppe[d.AnzahlGruppen]);
    if (!plan.Gruppen) return DateiLeser::KeinSpeicher;
    FuelleGruppen(plan);

    for (int i = 0; i < n && l.Ok(); ++i) {
        XWeiterTeilnehmer& t = d.Teams[i];
        l >> t.Raus >> t.Weiter >> t.Siege >> t.IndexIcon >> t.Niederlagen >> t.ImageListName >> t.Name >>
            d.TeamBoxen[i];
    }
    for (int g = 0; g < d.AnzahlGruppen && l.Ok(); ++g) {
        XWeiterGruppe& gr = d.Gruppen[g];
        long long mitglieder = 0;
        l >> gr.LetztePartie >> gr.Siege;
        l.LeseAnzahl(mitglieder, n, MinMitglied);
        for (long long k = 0; k < mitglieder && l.Ok(); ++k) {
            int t = -1;
            LeseTeam(l, t, n, false);
            if (l.Ok() && gr.Mitglieder.AddElement(t) < 0) return DateiLeser::KeinSpeicher;
        }
        l >> gr.AnzahlTeams >> gr.Name >> gr.ErstePartie >> gr.Niederlagen;
        const XWeiterGruppe& soll = plan.Gruppen[g];
        if (l.Ok() && (!GleicherName(gr.Name, soll.Name) || gr.Siege != soll.Siege ||
                       gr.Niederlagen != soll.Niederlagen || gr.AnzahlTeams != soll.AnzahlTeams ||
                       gr.ErstePartie != soll.ErstePartie || gr.LetztePartie != soll.LetztePartie))
            l.SetFehler();
    }
    for (int i = 0; i < n / 2 && l.Ok(); ++i) {
        l >> d.RausBoxen[i] >> d.WeiterBoxen[i];
        LeseTeam(l, d.Weiter[i], n, true);
        LeseTeam(l, d.Raus[i], n, true);
    }
    for (int i = 0; i < d.AnzahlRahmen; ++i)
        l >> d.Rahmen[i];
    for (int i = 0; i < d.AnzahlPartien && l.Ok(); ++i) {
        XWeiterPartie& p = d.Partien[i];
        tm& z = p.Anstoss;
        l >> p.Fertig >> p.AnstossBekannt >> p.BoxA >> p.BoxB >> p.ErgebnisBox >> z.tm_mday >> z.tm_mon >>
            z.tm_year >> z.tm_hour >> z.tm_min;
        LeseTeam(l, p.TeamA, n, true);
        l >> p.ToreA >> p.ReserviertA;
        LeseTeam(l, p.TeamB, n, true);
        l >> p.ToreB >> p.ReserviertB;
    }
    return l.Ok() && l.Rest() == 0 && IstLesbar(d) && Dateibruch(d).getCount() == 0 ? DateiLeser::Gelesen
                                                                                  : DateiLeser::Beschaedigt;
}

bool xWeiterDoc::IstLesbar(const Daten& d) {
    const int n = d.AnzahlTeams;
    if (!d.Teams || !d.Partien || !d.Gruppen || !d.Weiter || !d.Raus ||
        !IstPlan(n, d.AnzahlGruppen, d.AnzahlPartien, d.AnzahlRahmen))
        return false;
    for (int m = 0; m < d.AnzahlPartien; ++m) {
        const XWeiterPartie& p = d.Partien[m];
        if (p.TeamA < -1 || p.TeamA >= n || p.TeamB < -1 || p.TeamB >= n || p.ReserviertA != -1 ||
            p.ReserviertB != -1)
            return false;
    }
    for (int g = 0; g < d.AnzahlGruppen; ++g) {
        const KvArray<int>& mitglieder = d.Gruppen[g].Mitglieder;
        for (long long k = 0; k < mitglieder.GetAnzahlElemente(); ++k)
            if (mitglieder[k] < 0 || mitglieder[k] >= n) return false;
    }
    for (int i = 0; i < n / 2; ++i)
        if (d.Weiter[i] < -1 || d.Weiter[i] >= n || d.Raus[i] < -1 || d.Raus[i] >= n) return false;
    return true;
}

using eingaberegeln::Stelle;

// Was ein Weg des Programms schreibt, die Eingaben hier aber nicht annehmen, und wie der Leser es nimmt:
//
//   Stand                               | Weg, der ihn schreibt                       | gelesen
//   ------------------------------------+---------------------------------------------+--------------------------
//   Stand über 999                      | Ergebnisdialog "+" (ohne obere Grenze)      | wie er steht: der höhere
//                                       |                                             | Stand gewinnt
//   Teamname über 32 Zeichen            | das Namensfeld der Teamliste (ohne Grenze)  | wie er steht; im Kasten
//                                       |                                             | beschnitten gezeichnet
//   ein Team im Feld einer Gruppe, die  | Feldwahl eines wartenden Teams ohne Namen:  | wie er steht: die
//   es nicht erreichte, oder zweimal in | ins Feld kommt das erste Team ohne Namen,   | Bilanzen zählen jedes
//   den Feldern einer Gruppe; ein Team  | und ein Ergebnis hängt an, was der Zähler   | fertige Spiel, Mitglieder
//   zweimal in einer Liste oder in den  | des Teams sagt (auch den, den das Zurück-   | und Listen bleiben, wie
//   Mitgliedern einer späteren Gruppe;  | nehmen auf die letzte Gruppe setzte)        | sie stehen
//   Listen und Mitglieder, die nicht    |                                             |
//   zu den Ergebnissen passen           |                                             |
//
// Abgelehnt bleibt, was kein Weg schreibt: ein fertiges Spiel ohne beide Teams, unentschieden oder mit einem
// Stand unter 0; ein anderer Stand unter -1; ein Team zweimal unter den Mitgliedern von "0:0".
KvStringW xWeiterDoc::Dateibruch(const Daten& d) {
    if (!d.Partien || !d.Gruppen) return KvStringW(L"");
    for (int m = 0; m < d.AnzahlPartien; ++m) {
        const XWeiterPartie& p = d.Partien[m];
        if (p.ToreA < -1 || p.ToreB < -1) return Stelle(m, L"ein Stand unter 0");
        if (!p.Fertig) continue;
        if (p.TeamA < 0 || p.TeamB < 0) return Stelle(m, L"fertig ohne beide Teams");
        if (p.ToreA < 0 || p.ToreB < 0) return Stelle(m, L"fertig ohne Stand");
        if (p.ToreA == p.ToreB) return Stelle(m, L"fertig ohne Sieger");
    }
    // "0:0" nimmt ein Team beim Benennen auf, wenn es noch nicht Mitglied ist; kein Ergebnis führt dorthin.
    const KvArray<int>& start = d.Gruppen[0].Mitglieder;
    for (long long k = 0; k < start.GetAnzahlElemente(); ++k)
        if (start.FindeElement(k + 1, start[k]) >= 0) return KvStringW(L"Gruppe 0:0: ein Team zweimal benannt");
    return KvStringW(L"");
}

KvStringW xWeiterDoc::Eingabebruch(const Daten& d) {
    if (!d.Teams || !d.Partien || !d.Gruppen || !d.Weiter || !d.Raus) return KvStringW(L"");
    const int n = d.AnzahlTeams;
    const int e = d.ZweiSiege ? 2 : 3;
    for (int t = 0; t < n; ++t)
        if (d.Teams[t].Name.getCount() > static_cast<size_t>(eingaberegeln::MaxNamensLaenge)) {
            KvStringW stelle;
            stelle.Format(L"Team %d: ein Name über %d Zeichen", t + 1, eingaberegeln::MaxNamensLaenge);
            return stelle;
        }
    // Wer nach einer Gruppe in welche kam, und wie oft; Siege und Niederlagen aus den Spielen.
    std::vector<std::vector<int>> erreicht(static_cast<size_t>(d.AnzahlGruppen),
                                           std::vector<int>(static_cast<size_t>(n)));
    std::vector<int> siege(static_cast<size_t>(n)), niederlagen(static_cast<size_t>(n));
    for (int g = 0; g < d.AnzahlGruppen; ++g) {
        const XWeiterGruppe& gr = d.Gruppen[g];
        std::vector<bool> steht(static_cast<size_t>(n));
        for (int m = gr.ErstePartie; m <= gr.LetztePartie; ++m) {
            const XWeiterPartie& p = d.Partien[m];
            // -1 ist das Spiel ohne Stand; darüber hinaus nimmt ein Ergebnis 0 bis 999.
            const int a = p.ToreA < 0 ? 0 : p.ToreA;
            const int b = p.ToreB < 0 ? 0 : p.ToreB;
            if (eingaberegeln::BrichtStand(a, b)) return Stelle(m, eingaberegeln::Stand(a, b).getData());
            // Kein Team steht zweimal in den Feldern einer Gruppe, und nach der ersten nur, wer sie erreichte.
            for (int t : {p.TeamA, p.TeamB}) {
                if (t < 0) continue;
                if (steht[t]) return Stelle(m, L"ein Team zweimal in den Feldern einer Gruppe");
                if (g > 0 && !erreicht[g][t]) return Stelle(m, L"ein Team in einer Gruppe, die es nicht erreichte");
                steht[t] = true;
            }
            if (!p.Fertig || p.TeamA < 0 || p.TeamB < 0) continue;
            const int sieger = p.ToreA > p.ToreB ? p.TeamA : p.TeamB;
            const int verlierer = p.ToreA > p.ToreB ? p.TeamB : p.TeamA;
            ++siege[sieger];
            ++niederlagen[verlierer];
            const int nachSieg = GruppeNach(d, gr.Siege + 1, gr.Niederlagen);
            const int nachNiederlage = GruppeNach(d, gr.Siege, gr.Niederlagen + 1);
            if (nachSieg >= 0) ++erreicht[nachSieg][sieger];
            if (nachNiederlage >= 0) ++erreicht[nachNiederlage][verlierer];
        }
    }
    // Die Listen führen genau die Entschiedenen, je einmal, in der Folge, in der sie es wurden.
    std::vector<int> weiter(static_cast<size_t>(n)), raus(static_cast<size_t>(n));
    for (int i = 0; i < n / 2; ++i) {
        if (d.Weiter[i] >= 0) ++weiter[d.Weiter[i]];
        if (d.Raus[i] >= 0) ++raus[d.Raus[i]];
    }
    for (int t = 0; t < n; ++t) {
        if (weiter[t] != (siege[t] >= e ? 1 : 0)) return KvStringW(L"Tln weiter: nicht die Teams, die weiter sind");
        if (raus[t] != (niederlagen[t] >= e ? 1 : 0)) return KvStringW(L"Tln raus: nicht die Teams, die raus sind");
    }
    // Die Gruppen nach der ersten führen genau, wen ein fertiges Spiel dorthin brachte, je einmal.
    for (int g = 1; g < d.AnzahlGruppen; ++g) {
        const KvArray<int>& mitglieder = d.Gruppen[g].Mitglieder;
        std::vector<int> ist(static_cast<size_t>(n));
        for (long long k = 0; k < mitglieder.GetAnzahlElemente(); ++k)
            ++ist[mitglieder[k]];
        if (ist != erreicht[g]) {
            KvStringW stelle;
            stelle.Format(L"Gruppe %s: nicht die Teams, die sie erreichten", d.Gruppen[g].Name.getData());
            return stelle;
        }
    }
    return KvStringW(L"");
}

bool xWeiterDoc::IstStimmig(const Daten& d) {
    if (!IstLesbar(d) || Dateibruch(d).getCount() || Eingabebruch(d).getCount()) return false;
    // Das Gezählte: Bilanzen und Marken so, wie Zaehle sie aus den fertigen Spielen rechnet.
    Daten zaehlung;
    zaehlung.AnzahlTeams = d.AnzahlTeams;
    zaehlung.AnzahlPartien = d.AnzahlPartien;
    zaehlung.ZweiSiege = d.ZweiSiege;
    zaehlung.Teams.reset(new (std::nothrow) XWeiterTeilnehmer[d.AnzahlTeams]);
    zaehlung.Partien.reset(new (std::nothrow) XWeiterPartie[d.AnzahlPartien]);
    if (!zaehlung.Teams || !zaehlung.Partien) return false;
    for (int m = 0; m < d.AnzahlPartien; ++m)
        zaehlung.Partien[m] = d.Partien[m];
    Zaehle(zaehlung);
    for (int t = 0; t < d.AnzahlTeams; ++t) {
        const XWeiterTeilnehmer& ist = d.Teams[t];
        const XWeiterTeilnehmer& soll = zaehlung.Teams[t];
        if (ist.Siege != soll.Siege || ist.Niederlagen != soll.Niederlagen || ist.Weiter != soll.Weiter ||
            ist.Raus != soll.Raus)
            return false;
    }
    return true;
}
