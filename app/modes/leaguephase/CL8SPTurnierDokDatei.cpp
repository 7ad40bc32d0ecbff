// Die Datei ".cl8" der Ligaphase. Geschrieben wird "Version 04.00.01.29"; gelesen werden auch .28 bis .25,
// denen je ein Teil fehlt (er bleibt auf dem Wert eines frischen Dokuments): .28 ohne Halb- und Spielzeit,
// .27 dazu ohne Farben der Zeilen und Legende, .26 dazu ohne die letzten Kästen und Tore der Spiele, .25 dazu
// ohne Liga. Die K.-o.-Phase steht in ihrer Begleitdatei, hier nur ihre Art.
//
// Der Leser glaubt der Datei keine Zahl: 36 Teilnehmer, 18 Spiele je Spieltag, 9 Spieltage (8 gespeichert)
// und 8 Duelle sind die einzigen Werte, jeder Verweis zeigt in die Teilnehmerliste, die Datei endet genau
// nach den Folgeplätzen. Zähler, offene Spiele, Plätze und die Folge der Zeilen zählt das Öffnen aus den
// Spielen neu; was die Datei dazu hält, gilt nicht. Was sonst in der Datei steht, nimmt er, wie es steht,
// solange es ein Weg des Programms schreibt (Dateibruch, unten); der Schreiber schreibt es so zurück.
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/openliga/LiveSteuerung.h"

#include "app/shell/kinds/TurnierDateiTeile.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/base/KvDateiStream.h"

#include <utility>

namespace {

const wchar_t* const Versionen[] = {L"Version 04.00.01.29", L"Version 04.00.01.28", L"Version 04.00.01.27",
                                    L"Version 04.00.01.26", L"Version 04.00.01.25"};
constexpr int AnzahlVersionen = 5;
// Die letzte Stelle der Version: was die Datei enthält, hängt an ihr.
int Unterversion(int index) {
    return 29 - index;
}

using turnierdatei::LeseVerweis;

void SchreibePartie(KvDateiStream& a, const Partie& p, int heim, int gast, bool& ok) {
    a << p.Laeuft << p.Fertig << p.AnstossBekannt << p.ZweiterIndex << p.GruppenIndex << heim << gast
      << p.Rechteck << p.Anstoss.tm_mday << p.Anstoss.tm_mon << p.Anstoss.tm_year << p.Anstoss.tm_hour
      << p.Anstoss.tm_min << p.Anstoss.tm_wday << p.ToreHeim << p.ZweitwertHeim << p.ToreGast << p.ZweitwertGast
      << p.BildRechteck1 << p.BildRechteck2;
    turnierdatei::SchreibeTore(a, p.Treffer, ok);
}

void LesePartie(DateiLeser& l, Partie& p, Teilnehmer* feld, int v) {
    l >> p.Laeuft >> p.Fertig >> p.AnstossBekannt >> p.ZweiterIndex >> p.GruppenIndex;
    LeseVerweis(l, feld, CL8SPTurnierDok::AnzahlTeilnehmer, p.Heim);
    LeseVerweis(l, feld, CL8SPTurnierDok::AnzahlTeilnehmer, p.Gast);
    l >> p.Rechteck >> p.Anstoss.tm_mday >> p.Anstoss.tm_mon >> p.Anstoss.tm_year >> p.Anstoss.tm_hour >>
        p.Anstoss.tm_min >> p.Anstoss.tm_wday >> p.ToreHeim >> p.ZweitwertHeim >> p.ToreGast >> p.ZweitwertGast;
    if (v < 27) return;
    l >> p.BildRechteck1 >> p.BildRechteck2;
    if (!turnierdatei::LeseTore(l, p.Treffer)) l.SetFehler();
}

} // namespace

int CL8SPTurnierDok::OnSpeichernDokument(const wchar_t* pfad) {
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return SchreibeCl8(a); }) ? 1 : 0;
}

bool CL8SPTurnierDok::SchreibeCl8(KvDateiStream& a) const {
    const CL8Daten& d = m_D;
    // Was der Leser abwiese, wird nicht geschrieben; die Meldung nennt die Stelle.
    const KvStringW grund = Dateibruch(d);
    if (grund.getCount()) return SpeichernVerweigert(grund);
    bool ok = SchreibeText(a, Versionen[0]);
    a << static_cast<unsigned long>(d.KoArt);
    ok = SchreibeText(a, d.Titel) && ok;
    a << Modus << d.TabellenTyp << d.PunkteSieg << d.PunkteUnentschieden;
    ok = SchreibeText(a, d.Einheit) && SchreibeText(a, d.Einheit2) && ok;
    a << AnzahlTeilnehmer << d.Platzierung << d.OffenePlayoff << d.OffenePartien << PartienProTag << AnzahlDuelle
      << CL8Daten::SpieltagsZahl << d.AnsichtBreite << d.AnsichtHoehe << d.BereichBreite << d.BereichHoehe
      << d.TeilnehmerImportiert << d.PlayoffBreite << d.PlayoffHoehe << d.FolgeVonHand << d.ListeX << d.ListeY
      << d.AktiverReiter;
    ok = SchreibeText(a, d.Liga) && ok;
    a << d.Halbzeit << d.Spielzeit;
    for (int i = 0; i < AnzahlTeilnehmer; ++i) {
        const Teilnehmer& t = d.Tln[i];
        ok = SchreibeText(a, t.Name) && ok;
        a << t.Flag << t.IndexIcon;
        ok = SchreibeText(a, t.ImageListName) && ok;
        a.Write(t.Zaehler, sizeof(int) * (TzPunkte + 1));
    }
    for (int i = 0; i < AnzahlTeilnehmer; ++i) {
        const Tabellenreihe& r = d.Reihen[i];
        a << r.Platz << d.IndexVon(r.Tln) << r.Flag;
        a.Write(r.SpaltenBoxen, sizeof(r.SpaltenBoxen));
        a << r.NameBox << r.LogoBox << static_cast<unsigned long>(r.Farbe);
    }
    turnierdatei::SchreibeLegende(a, d.Legende, ok);
    for (int t = 0; t < AnzahlSpieltage; ++t)
        for (const Partie& p : d.Spieltage[t].Partien)
            SchreibePartie(a, p, d.IndexVon(p.Heim), d.IndexVon(p.Gast), ok);
    for (int i = 0; i < AnzahlDuelle; ++i)
        for (const Partie* p : {&d.Playoff[i], &d.Playoff[AnzahlDuelle + i]})
            SchreibePartie(a, *p, d.IndexVon(p->Heim), d.IndexVon(p->Gast), ok);
    for (int i = 0; i < AnzahlFolgeplaetze; ++i) {
        ok = SchreibeText(a, d.Folgeplaetze[i].Name) && ok;
        a << d.Folgeplaetze[i].Kasten;
    }
    return ok;
}

// Was die Datei nicht hat, behält den Wert eines frischen Dokuments.
DateiLeser::Ergebnis CL8SPTurnierDok::LeseTurnier(DateiLeser& leser) {
    return LeseInFrisches(
        CL8Daten(), [&](CL8Daten& d) { return d.LegeAn() ? LeseCl8(leser, d) : DateiLeser::KeinSpeicher; },
        [this](CL8Daten& d) { m_D = std::move(d); });
}

DateiLeser::Ergebnis CL8SPTurnierDok::LeseCl8(DateiLeser& l, CL8Daten& d) {
    const int index = l.LeseVersion(Versionen, AnzahlVersionen);
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    if (index < 0) return DateiLeser::FalscheVersion;
    const int v = Unterversion(index);
    unsigned long koArt = 0;
    int modus = 0, p = 0, m = 0, t = 0, tage = 0;
    l >> koArt >> d.Titel >> modus >> d.TabellenTyp >> d.PunkteSieg >> d.PunkteUnentschieden >> d.Einheit >>
        d.Einheit2 >> p >> d.Platzierung >> d.OffenePlayoff >> d.OffenePartien >> m >> t >> tage >>
        d.AnsichtBreite >> d.AnsichtHoehe >> d.BereichBreite >> d.BereichHoehe >> d.TeilnehmerImportiert >>
        d.PlayoffBreite >> d.PlayoffHoehe >> d.FolgeVonHand >> d.ListeX >> d.ListeY >> d.AktiverReiter;
    if (v >= 26) l >> d.Liga;
    if (v >= 29) l >> d.Halbzeit >> d.Spielzeit;
    if (!l.Ok() || koArt > MaxKoArt || modus != Modus || p != AnzahlTeilnehmer || m != PartienProTag ||
        t != AnzahlDuelle || tage != CL8Daten::SpieltagsZahl)
        return DateiLeser::Beschaedigt;
    d.KoArt = koArt;
    for (int i = 0; i < AnzahlTeilnehmer && l.Ok(); ++i) {
        Teilnehmer& tln = d.Tln[i];
        l >> tln.Name >> tln.Flag >> tln.IndexIcon >> tln.ImageListName;
        l.LeseBlock(tln.Zaehler, sizeof(int) * (TzPunkte + 1));
    }
    for (int i = 0; i < AnzahlTeilnehmer && l.Ok(); ++i) {
        Tabellenreihe& r = d.Reihen[i];
        l >> r.Platz;
        LeseVerweis(l, d.Tln.get(), AnzahlTeilnehmer, r.Tln);
        l >> r.Flag;
        l.LeseBlock(r.SpaltenBoxen, sizeof(r.SpaltenBoxen));
        l >> r.NameBox >> r.LogoBox;
        if (v >= 28) r.Farbe = turnierdatei::LeseFarbe(l);
    }
    if (v >= 28 && !turnierdatei::LeseLegende(l, d.Legende)) return DateiLeser::KeinSpeicher;
    for (int s = 0; s < AnzahlSpieltage && l.Ok(); ++s) {
        d.Spieltage[s].Nummer = s + 1;
        for (Partie& partie : d.Spieltage[s].Partien)
            if (l.Ok()) LesePartie(l, partie, d.Tln.get(), v);
    }
    for (int i = 0; i < AnzahlDuelle && l.Ok(); ++i) {
        LesePartie(l, d.Playoff[i], d.Tln.get(), v);
        LesePartie(l, d.Playoff[AnzahlDuelle + i], d.Tln.get(), v);
    }
    for (int i = 0; i < AnzahlFolgeplaetze && l.Ok(); ++i)
        l >> d.Folgeplaetze[i].Name >> d.Folgeplaetze[i].Kasten;
    return l.Ok() && l.Rest() == 0 && IstLesbar(d) ? DateiLeser::Gelesen : DateiLeser::Beschaedigt;
}

// ---------------------------------------------------------------------------------------------- Zwei Linien

namespace {

// Der erste Bruch über alle Spiele: die 144 der Spieltage, dann die 16 des Playoffs; regel(spiel, playoff)
// gibt den Grund an einem Spiel oder leer. Ein Team außerhalb der Liste bricht jede Linie.
template <class Regel>
KvStringW ErsterSpielbruch(const Teilnehmer* feld, const CL8Spieltag* tage, const Partie* playoff,
                           Regel&& regel) {
    const auto verweist = [feld](const Teilnehmer* t) {
        return !t || (t >= feld && t < feld + CL8SPTurnierDok::AnzahlTeilnehmer);
    };
    const auto grund = [&](const Partie& p, bool imPlayoff) {
        return verweist(p.Heim) && verweist(p.Gast) ? regel(p, imPlayoff)
                                                    : KvStringW(L"ein Team außerhalb der Liste");
    };
    for (int t = 0; t < CL8SPTurnierDok::AnzahlSpieltage; ++t)
        for (int i = 0; i < CL8SPTurnierDok::PartienProTag; ++i) {
            const KvStringW g = grund(tage[t].Partien[i], false);
            if (g.getCount()) return eingaberegeln::Stelle(L"Spieltag", t + 1, i + 1, g);
        }
    constexpr int duelle = CL8SPTurnierDok::AnzahlDuelle;
    for (int i = 0; i < 2 * duelle; ++i) {
        const KvStringW g = grund(playoff[i], true);
        if (!g.getCount()) continue;
        KvStringW stelle;
        stelle.Format(L"Playoff, Duell %d, %s: %s", i % duelle + 1, i < duelle ? L"Hinspiel" : L"Rückspiel",
                      g.getData());
        return stelle;
    }
    return KvStringW(L"");
}

// Was kein Weg an ein Spiel schreibt: fertig und laufend zugleich; im Playoff eine Entscheidung außer auf dem
// Platz (0), Los (1) und Entscheidung (2), ein Sieger außer keiner, Heim und Gast des Hinspiels (-1 steht in
// einem nie gespielten Duell).
KvStringW SpielDateibruch(const Partie& p, bool playoff) {
    if (p.Fertig && p.Laeuft) return KvStringW(L"das Spiel ist fertig und läuft zugleich");
    if (playoff && (p.GruppenIndex < -1 || p.GruppenIndex > 2 || p.ZweiterIndex < -1 || p.ZweiterIndex > 2))
        return KvStringW(L"Entscheidung oder Sieger hat einen Wert, den keine Eingabe setzt");
    return KvStringW(L"");
}

// Dazu, was keine Eingabe hier anlegt: ein Stand außerhalb 0 bis 999, ein Ergebnis ohne beide Teams, Los
// oder Entscheidung an einem Spiel, das nicht fertig ist.
KvStringW SpielEingabebruch(const Partie& p, bool playoff) {
    KvStringW grund = SpielDateibruch(p, playoff);
    if (grund.getCount()) return grund;
    grund = eingaberegeln::Stand(p.ToreHeim, p.ToreGast);
    if (grund.getCount()) return grund;
    if ((p.Fertig || p.Laeuft) && (!p.Heim || !p.Gast))
        return KvStringW(L"das Spiel ist fertig oder läuft ohne beide Mannschaften");
    if (playoff && (p.GruppenIndex == 1 || p.GruppenIndex == 2) && !p.Fertig)
        return KvStringW(L"Los oder Entscheidung an einem Spiel, das nicht fertig ist");
    return KvStringW(L"");
}

} // namespace

// Was eine Eingabe nicht anlegt: alles aus Dateibruch und die Regeln jedes Spiels für Dialog, Import und
// Abgleich. Ein Team zweimal an einem Spieltag und dasselbe Team auf beiden Seiten weisen die einzelnen
// Eingaben ab (SetzeTeilnehmer, die Paarungsimporte), das Ganze hier nicht.
KvStringW CL8SPTurnierDok::Eingabebruch(const CL8Daten& d) {
    KvStringW grund = Dateibruch(d);
    if (grund.getCount()) return grund;
    // Mehr als drei Ziffern nimmt keine Eingabe hier.
    grund = eingaberegeln::Punkte(d.PunkteSieg, d.PunkteUnentschieden);
    if (grund.getCount()) return grund;
    return ErsterSpielbruch(d.Tln.get(), d.Spieltage.get(), d.Playoff.get(), &SpielEingabebruch);
}

// Was ein Weg des Programms in die Datei schreibt, obwohl eine Eingabe hier es abweist. Der Leser nimmt es,
// wie es steht, der Schreiber schreibt es so zurück:
//
// Zustand                                       | Weg, der ihn schreibt                    | Leser
// ----------------------------------------------+------------------------------------------+-------------
// Stand über 999 (offen, laufend, fertig)       | Ergebnisdialog "+" (Spieltag, Playoff)   | wie er steht
// Stand als jede 32-Bit-Zahl, auch negativ      | Ergebnisimport (die Zahlen um ":")       | wie er steht
// ein Team zweimal an einem Spieltag            | Spieltagsimport                          | wie er steht
// dasselbe Team auf beiden Seiten eines Spiels  | Spieltagsimport                          | wie er steht
// dasselbe Team auf beiden Seiten eines Duells  | Playoffimport                            | wie er steht
// Spieltagsspiel fertig oder laufend mit leerer | "Feld löschen" der Spieltagsansicht      | wie er steht
// Seite                                         |                                          |
// Playoffspiel fertig mit leerer Seite          | "Check Runden", Team des Dienstes ohne   | wie er steht
//                                               | Teilnehmer                               |
// Los oder Entscheidung am offenen Playoffspiel | Playoffimport über ein Rückspiel, das    | wie er steht
//                                               | der Ergebnisimport entschied             |
// Sieger eines Duells bei gleicher Summe        | Ergebnisimport, Abgleich, "Check Runden" | wie er steht
// Sieger eines Duells mit offenem Spiel         | Ergebnisimport (Sieger nach jeder Zeile) | wie er steht
// Sieger entgegen den Toren                     | Seitentausch eines entschiedenen Duells  | wie er steht
// Torstand über 999                             | Tordialog (fünf Ziffern), Torzeilen des  | wie er steht
//                                               | Ergebnisimports, Abgleich                |
// Punkte für Sieg oder Remis über 999           | Einstellungen (nur Ziffern, ohne Grenze) | wie sie stehen
//
// Gezählt wird es, wie es steht: jeder Stand und jeder Punktwert als Zahl (in 32 Bit), ein Team zweimal am
// Tag mit beiden Spielen, dasselbe Team auf beiden Seiten für beide Seiten; ein Ergebnis mit leerer Seite
// zählt nie und bleibt bei den offenen Spielen. Der Sieger eines Duells ist, was sein Schritt eintrug; ihn
// rechnet niemand aus den Toren nach.
//
// Abgewiesen bleibt, was kein Weg schreibt: ein Plan ohne Teile, ein Tabellentyp oder eine K.-o.-Art, die
// kein Dialog anbietet, negative Punkte, eine Tabelle, die nicht jeden Teilnehmer genau einmal nennt, ein Team
// außerhalb der Liste und was SpielDateibruch nennt.
KvStringW CL8SPTurnierDok::Dateibruch(const CL8Daten& d) {
    if (!d.Tln || !d.Reihen || !d.Spieltage || !d.Playoff || !d.Folgeplaetze)
        return KvStringW(L"die Ligaphase hat keinen Plan");
    if (d.TabellenTyp < 0 || d.TabellenTyp > MaxTabellenTyp || d.KoArt > MaxKoArt)
        return KvStringW(L"Tabellentyp oder K.-o.-Art hat einen Wert, den kein Dialog setzt");
    // Die Einstellungen nehmen nur Ziffern: negative Punkte schreibt kein Weg, jede Zahl darüber schon.
    if (d.PunkteSieg < 0 || d.PunkteUnentschieden < 0) {
        KvStringW grund;
        grund.Format(L"die Punkte %d für einen Sieg und %d für ein Unentschieden sind negativ", d.PunkteSieg,
                     d.PunkteUnentschieden);
        return grund;
    }
    if (!turnierdatei::JedeZeileEinTeilnehmer(d.Reihen.get(), d.Tln.get(), AnzahlTeilnehmer))
        return KvStringW(L"die Tabelle nennt nicht jeden Teilnehmer genau einmal");
    return ErsterSpielbruch(d.Tln.get(), d.Spieltage.get(), d.Playoff.get(), &SpielDateibruch);
}

bool CL8SPTurnierDok::IstLesbar(const CL8Daten& d) {
    return Dateibruch(d).getCount() == 0;
}

// Zähler, Punkte, Plätze und Folgeplätze hat das Lesen schon neu gezählt (ZaehleNeu). Was gerade läuft, sagt
// die Uhr, nicht die Datei; das allein ist keine Änderung.
void CL8SPTurnierDok::NachDemOeffnen() {
    const SYSTEMTIME jetzt = LiveSteuerung::Jetzt();
    int index = -1;
    bool geaendert = false;
    SetzeLaufmarken(jetzt, index, geaendert);
    if (geaendert) Benachrichtige(aenderung::Plan);
}
