// Die Datei von "xWeiter / xRaus": Endung "kvt", Kennung "XWeiter", dann "Version 1.0.0.0". Eine Datei ohne
// Kennung (sie beginnt gleich mit der Version) wird ebenso gelesen; eine andere Version wird abgelehnt, statt
// eine leere Runde zu öffnen, die beim nächsten Speichern die Datei überschriebe.
//
// Die Abschnitte tragen außer den Mitgliederzahlen der Gruppen keine eigenen Längen; der Leser prüft darum
// erst, ob die Zahlen im Kopf einen der vier Pläne ergeben und die Gruppen die des Plans sind, dann jeden
// Teamverweis. Gelesen wird in ein frisches Objekt: eine beschädigte Datei ändert nichts. Bilanzen, die
// Listen "weiter" und "raus" und die Mitglieder der Gruppen nach "0:0" liest er nur: sie folgen aus den
// Spielen und werden neu gezählt (ZaehleNeu).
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
    if (const KvStringW grund = Regelbruch(d); grund.getCount()) return SpeichernVerweigert(grund);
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
    return l.Ok() && l.Rest() == 0 && IstLesbar(d) ? DateiLeser::Gelesen : DateiLeser::Beschaedigt;
}

bool xWeiterDoc::IstLesbar(const Daten& d) {
    const int n = d.AnzahlTeams;
    if (!d.Teams || !d.Partien || !d.Gruppen || !d.Weiter || !d.Raus ||
        !IstPlan(n, d.AnzahlGruppen, d.AnzahlPartien, d.AnzahlRahmen))
        return false;
    // Wer nach einer Gruppe in welche kam.
    std::vector<std::vector<bool>> erreicht(static_cast<size_t>(d.AnzahlGruppen),
                                            std::vector<bool>(static_cast<size_t>(n)));
    for (int g = 0; g < d.AnzahlGruppen; ++g) {
        const XWeiterGruppe& gr = d.Gruppen[g];
        std::vector<bool> steht(static_cast<size_t>(n));
        for (int m = gr.ErstePartie; m <= gr.LetztePartie; ++m) {
            const XWeiterPartie& p = d.Partien[m];
            if (p.TeamA < -1 || p.TeamA >= n || p.TeamB < -1 || p.TeamB >= n || p.ReserviertA != -1 ||
                p.ReserviertB != -1 || p.ToreA < -1 || p.ToreB < -1)
                return false;
            // Kein Team steht zweimal in den Feldern einer Gruppe, und nach der ersten nur, wer sie erreichte.
            for (int t : {p.TeamA, p.TeamB}) {
                if (t < 0) continue;
                if (steht[t] || (g > 0 && !erreicht[g][t])) return false;
                steht[t] = true;
            }
            if (!p.Fertig) continue;
            if (p.TeamA < 0 || p.TeamB < 0 || p.ToreA < 0 || p.ToreB < 0 || p.ToreA == p.ToreB) return false;
            const int nachSieg = GruppeNach(d, gr.Siege + 1, gr.Niederlagen);
            const int nachNiederlage = GruppeNach(d, gr.Siege, gr.Niederlagen + 1);
            if (nachSieg >= 0) erreicht[nachSieg][p.ToreA > p.ToreB ? p.TeamA : p.TeamB] = true;
            if (nachNiederlage >= 0) erreicht[nachNiederlage][p.ToreA > p.ToreB ? p.TeamB : p.TeamA] = true;
        }
    }
    // "0:0" hält die benannten Teams, jedes einmal; die späteren Gruppen zählt Zaehle.
    std::vector<bool> mitglied(static_cast<size_t>(n));
    const KvArray<int>& start = d.Gruppen[0].Mitglieder;
    for (long long k = 0; k < start.GetAnzahlElemente(); ++k) {
        const int t = start[k];
        if (t < 0 || t >= n || mitglied[t]) return false;
        mitglied[t] = true;
    }
    return Regelbruch(d).getCount() == 0;
}

KvStringW xWeiterDoc::Regelbruch(const Daten& d) {
    for (int m = 0; d.Partien && m < d.AnzahlPartien; ++m) {
        const XWeiterPartie& p = d.Partien[m];
        // -1 ist das Spiel ohne Stand; was darüber liegt, nimmt kein Ergebnisdialog.
        const KvStringW grund = eingaberegeln::Stand(p.ToreA < 0 ? 0 : p.ToreA, p.ToreB < 0 ? 0 : p.ToreB);
        if (grund.getCount()) {
            KvStringW stelle;
            stelle.Format(L"Spiel %d: %s", m + 1, grund.getData());
            return stelle;
        }
    }
    return KvStringW(L"");
}

bool xWeiterDoc::IstStimmig(const Daten& d) {
    if (!IstLesbar(d)) return false;
    // Was Zaehle aus den fertigen Spielen ergäbe, in seiner Folge: Bilanzen, Listen, spätere Gruppen.
    const int n = d.AnzahlTeams;
    const int e = d.ZweiSiege ? 2 : 3;
    std::vector<int> siege(static_cast<size_t>(n)), niederlagen(static_cast<size_t>(n));
    std::vector<int> weiter, raus;
    std::vector<std::vector<int>> mitglieder(static_cast<size_t>(d.AnzahlGruppen));
    for (int g = 0; g < d.AnzahlGruppen; ++g) {
        const XWeiterGruppe& gr = d.Gruppen[g];
        for (int m = gr.ErstePartie; m <= gr.LetztePartie; ++m) {
            const XWeiterPartie& p = d.Partien[m];
            if (!p.Fertig) continue;
            const int sieger = p.ToreA > p.ToreB ? p.TeamA : p.TeamB;
            const int verlierer = p.ToreA > p.ToreB ? p.TeamB : p.TeamA;
            if (++siege[sieger] == e) weiter.push_back(sieger);
            if (++niederlagen[verlierer] == e) raus.push_back(verlierer);
            const int nachSieg = GruppeNach(d, gr.Siege + 1, gr.Niederlagen);
            const int nachNiederlage = GruppeNach(d, gr.Siege, gr.Niederlagen + 1);
            if (nachSieg >= 0) mitglieder[nachSieg].push_back(sieger);
            if (nachNiederlage >= 0) mitglieder[nachNiederlage].push_back(verlierer);
        }
    }
    for (int t = 0; t < n; ++t) {
        const XWeiterTeilnehmer& team = d.Teams[t];
        if (team.Siege != siege[t] || team.Niederlagen != niederlagen[t] || team.Weiter != (team.Siege == e) ||
            team.Raus != (team.Niederlagen == e))
            return false;
    }
    weiter.resize(static_cast<size_t>(n / 2), -1);
    raus.resize(static_cast<size_t>(n / 2), -1);
    if (!std::equal(weiter.begin(), weiter.end(), d.Weiter.get()) ||
        !std::equal(raus.begin(), raus.end(), d.Raus.get()))
        return false;
    for (int g = 1; g < d.AnzahlGruppen; ++g) {
        const KvArray<int>& ist = d.Gruppen[g].Mitglieder;
        const std::vector<int>& soll = mitglieder[static_cast<size_t>(g)];
        if (ist.GetAnzahlElemente() != static_cast<long long>(soll.size())) return false;
        for (size_t k = 0; k < soll.size(); ++k)
            if (ist[static_cast<long long>(k)] != soll[k]) return false;
    }
    return true;
}
