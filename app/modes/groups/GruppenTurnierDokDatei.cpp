// Die Datei ".grp" des Gruppenturniers. Geschrieben wird immer die neueste Version, gelesen werden fünf;
// was eine ältere nicht kennt, behält die Werte eines frischen Dokuments (Halbzeit 45, Spielzeit 90, keine
// Farben, leere Legende, keine Tore, aktive Gruppe 0). Der Leser prüft Zahlen und Verweise, bevor er ihnen
// folgt, liest in ein frisches Objekt und übernimmt es nur, wenn alles zusammenpasst; Zähler, offene Spiele
// und die Folge der Zeilen rechnet danach ZaehleNeu aus den Spielen neu.
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/openliga/LiveSteuerung.h"

#include "app/shell/kinds/TurnierDateiTeile.h"
#include "app/shell/standings/Rangfolge.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/base/KvDateiStream.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {

using namespace turnierdatei;

const wchar_t* const Versionen[] = {L"Version 04.00.04.25", L"Version 04.00.05.02", L"Version 04.00.05.03",
                                    L"Version 04.00.05.04", L"Version 04.00.05.05"};
enum Version { V0425, V0502, V0503, V0504, V0505 };
constexpr int AnzahlVersionen = 5;

static_assert(sizeof(Gdiplus::RectF) == 16, "Rechtecke stehen als vier float in der Datei");
static_assert(sizeof(long) == 4 && sizeof(int) == 4, "int32 in der Datei");

// Mindestgrößen in Bytes: Teilnehmer samt Zeile, und ein Spiel.
size_t MinTeilnehmer(int v) {
    return (2 + 1 + 4 + 2 + 32) + (4 + 1 + 4 + 8 * 16 + 2 * 16) + (v >= V0504 ? 4 : 0);
}
size_t MinPartie(int v) {
    return 2 * 4 + 3 + 2 * 4 + 16 + 4 * 4 + 6 * 4 + (v >= V0503 ? 2 * 16 + 8 : 0);
}

void SchreibeReihe(KvDateiStream& a, const Tabellenreihe& r, int teilnehmer) {
    a << teilnehmer << r.Flag << r.Platz;
    a.Write(r.SpaltenBoxen, sizeof(r.SpaltenBoxen));
    a << r.NameBox << r.LogoBox << static_cast<unsigned long>(r.Farbe);
}

void LeseReihe(DateiLeser& l, int v, Teilnehmer* feld, int n, Tabellenreihe& r) {
    r.Tln = nullptr;
    LeseVerweis(l, feld, n, r.Tln);
    l >> r.Flag >> r.Platz;
    l.LeseBlock(r.SpaltenBoxen, sizeof(r.SpaltenBoxen));
    l >> r.NameBox >> r.LogoBox;
    if (v >= V0504) r.Farbe = LeseFarbe(l);
}

void SchreibePartie(KvDateiStream& a, const Partie& p, int heim, int gast, bool& ok) {
    const tm& z = p.Anstoss;
    a << heim << gast << p.Fertig << p.Laeuft << p.AnstossBekannt << p.ZweiterIndex << p.GruppenIndex << p.Rechteck
      << p.ToreHeim << p.ZweitwertHeim << p.ToreGast << p.ZweitwertGast << z.tm_wday << z.tm_mday << z.tm_mon
      << z.tm_year << z.tm_hour << z.tm_min << p.BildRechteck1 << p.BildRechteck2;
    SchreibeTore(a, p.Treffer, ok);
}

// false, wenn der Speicher fehlte.
bool LesePartie(DateiLeser& l, int v, Teilnehmer* feld, int n, Partie& p) {
    LeseVerweis(l, feld, n, p.Heim);
    LeseVerweis(l, feld, n, p.Gast);
    tm& z = p.Anstoss;
    l >> p.Fertig >> p.Laeuft >> p.AnstossBekannt >> p.ZweiterIndex >> p.GruppenIndex >> p.Rechteck >> p.ToreHeim >>
        p.ZweitwertHeim >> p.ToreGast >> p.ZweitwertGast >> z.tm_wday >> z.tm_mday >> z.tm_mon >> z.tm_year >>
        z.tm_hour >> z.tm_min;
    if (v < V0503) return true;
    l >> p.BildRechteck1 >> p.BildRechteck2;
    return LeseTore(l, p.Treffer);
}

} // namespace

// ---------------------------------------------------------------- Schreiben

int GruppenTurnierDok::OnSpeichernDokument(const wchar_t* pfad) {
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return SchreibeGrp(a); }) ? 1 : 0;
}

bool GruppenTurnierDok::SchreibeGrp(KvDateiStream& a) const {
    const Daten& d = m_D;
    // Was der Leser abwiese, wird nicht geschrieben; die Meldung nennt die Stelle.
    const KvStringW grund = Dateibruch(d);
    if (grund.getCount()) return SpeichernVerweigert(grund);
    bool ok = SchreibeText(a, Versionen[V0505]);
    a << (d.KoReiter ? d.AnzahlGruppen : d.AktiveGruppe) << d.Reserve;
    ok = SchreibeText(a, d.LigaPfad) && ok;
    a << d.KOPhase << d.TabellenKriterium << d.AnzahlGruppen << d.OffenePartien << d.AnzahlPartien
      << d.AnzahlTeilnehmer << d.PartienProGruppe << d.Modus << d.PunkteSieg << d.PunkteUnentschieden
      << d.TabellenArt << d.TeilnehmerProGruppe << d.TabellenBreite << d.TabellenHoehe << d.PhasenBreite
      << d.PhasenHoehe;
    ok = SchreibeText(a, d.Einheit1) && SchreibeText(a, d.Einheit2) && SchreibeText(a, d.Titel) && ok;
    a << d.Halbzeit << d.Spielzeit;
    SchreibeTabellenRumpf(a, d, SchreibeReihe, SchreibePartie, ok);
    return ok;
}

// ---------------------------------------------------------------- Lesen

DateiLeser::Ergebnis GruppenTurnierDok::LeseTurnier(DateiLeser& leser) {
    Daten neu;
    // Was die Datei nicht hält, bleibt vom bisherigen Stand.
    neu.Legende = m_D.Legende;
    return LeseInFrisches(std::move(neu), [&](Daten& d) { return LeseGrp(leser, d); },
                          [this](Daten& d) { Uebernehme(d); });
}

void GruppenTurnierDok::NachDemOeffnen() {
    const SYSTEMTIME jetzt = LiveSteuerung::Jetzt();
    int laufend = -1;
    MarkiereLaufendePartien(jetzt, laufend);
    SetAenderungsStatus(0);
}

DateiLeser::Ergebnis GruppenTurnierDok::LeseGrp(DateiLeser& l, Daten& d) {
    const int v = l.LeseVersion(Versionen, AnzahlVersionen);
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    if (v < 0) return DateiLeser::FalscheVersion;

    if (v >= V0502) l >> d.AktiveGruppe;
    l >> d.Reserve >> d.LigaPfad >> d.KOPhase >> d.TabellenKriterium >> d.AnzahlGruppen >> d.OffenePartien >>
        d.AnzahlPartien >> d.AnzahlTeilnehmer >> d.PartienProGruppe >> d.Modus >> d.PunkteSieg >>
        d.PunkteUnentschieden >> d.TabellenArt >> d.TeilnehmerProGruppe >> d.TabellenBreite >> d.TabellenHoehe >>
        d.PhasenBreite >> d.PhasenHoehe >> d.Einheit1 >> d.Einheit2 >> d.Titel;
    if (v >= V0505) l >> d.Halbzeit >> d.Spielzeit;

    // Gruppen, Teilnehmer und Spiele müssen zueinander passen, bevor etwas angelegt wird.
    const int g = d.AnzahlGruppen;
    const int n = d.TeilnehmerProGruppe;
    if (!l.Ok() || g < 1 || g > MaxGruppen || n < MinProGruppe || n > MaxProGruppe ||
        !l.PruefeAnzahl(d.AnzahlTeilnehmer, g * n, std::min(g * n, MaxTeilnehmer), MinTeilnehmer(v)) ||
        d.PartienProGruppe != PartienFuer(n, d.Modus) ||
        !l.PruefeAnzahl(d.AnzahlPartien, g * d.PartienProGruppe, g * d.PartienProGruppe, MinPartie(v)) ||
        d.AktiveGruppe < 0 || d.AktiveGruppe > g)
        return DateiLeser::Beschaedigt;
    // Gespeichert auf dem Reiter der K.-o.-Phase (der Index hinter der letzten Gruppe): geöffnet wird dort,
    // ohne Phase auf der ersten Gruppe.
    if (d.AktiveGruppe == g) {
        d.KoReiter = d.KOPhase > 0;
        d.AktiveGruppe = 0;
    }
    if (!d.LegeAn(g, n, d.AnzahlPartien)) return DateiLeser::KeinSpeicher;

    const int t = d.AnzahlTeilnehmer;
    for (int i = 0; i < t; ++i)
        LeseTeilnehmer(l, d.Tln[i]);
    for (int i = 0; i < t; ++i)
        LeseReihe(l, v, d.Tln.get(), t, d.Reihen[i]);
    if (v >= V0504) {
        d.Legende.DeleteAllElemente();
        if (!LeseLegende(l, d.Legende)) return DateiLeser::KeinSpeicher;
    }
    for (int i = 0; i < d.AnzahlPartien && l.Ok(); ++i)
        if (!LesePartie(l, v, d.Tln.get(), t, d.Partien[i])) return DateiLeser::KeinSpeicher;
    // Bereinigt (siehe die Liste bei Dateibruch): fertig und laufend unter Tabellentyp 2 ist fertig.
    for (int i = 0; d.TabellenArt == TabellenArtOhneTabelle && i < d.AnzahlPartien; ++i)
        if (d.Partien[i].Fertig) d.Partien[i].Laeuft = false;
    return l.Ok() && l.Rest() == 0 && IstLesbar(d) ? DateiLeser::Gelesen : DateiLeser::Beschaedigt;
}

// Die Eingabelinie: alles, was auch eine Datei nicht halten darf, und dazu, was keine Eingabe annimmt.
KvStringW GruppenTurnierDok::Eingabebruch(const Daten& d) {
    KvStringW grund = Dateibruch(d);
    if (grund.getCount()) return grund;
    grund = eingaberegeln::Punkte(d.PunkteSieg, d.PunkteUnentschieden);
    if (grund.getCount()) return grund;
    const int m = d.PartienProGruppe;
    for (int i = 0; i < d.AnzahlPartien; ++i) {
        const Partie& p = d.Partien[i];
        if (!eingaberegeln::BrichtStand(p.ToreHeim, p.ToreGast)) continue;
        KvStringW stelle;
        stelle.Format(L"%s, Partie %d: %s", GruppenName(i / m).getData(), i % m + 1,
                      eingaberegeln::Stand(p.ToreHeim, p.ToreGast).getData());
        return stelle;
    }
    return KvStringW(L"");
}

// Was Wege des Programms schreiben, eine Eingabe hier aber abwiese, und wie der Leser es nimmt:
//
// | Zustand                                 | Weg                                      | Leser              |
// |-----------------------------------------|------------------------------------------|--------------------|
// | Stand negativ oder über 999, auch offen | Ergebnisimport (jede Zahl, auch -5),     | wie er steht: die  |
// | oder laufend                            | Ergebnisdialog "+", OpenLigaDB-Abgleich  | Tabelle zählt ihn  |
// | Torstand über 999 oder unter -999       | Ergebnisimport, Tordialog (bis 99999),   | wie er steht       |
// |                                         | Löschen eines Tors                       |                    |
// | Punkte je Sieg oder Remis über 999      | Einstellungen (Ziffern ohne Grenze)      | wie sie stehen     |
// | fertig und laufend unter Tabellentyp 2  | OpenLigaDB-Abgleich (bucht dort nicht,   | bereinigt: Laeuft  |
// |                                         | also bleibt die Laufmarke)               | fällt, gezeigt war |
// |                                         |                                          | es schon fertig    |
KvStringW GruppenTurnierDok::Dateibruch(const Daten& d) {
    const int g = d.AnzahlGruppen;
    const int n = d.TeilnehmerProGruppe;
    const int m = d.PartienProGruppe;
    if (!d.Tln || !d.Reihen || g < 1 || g > MaxGruppen || n < MinProGruppe || n > MaxProGruppe ||
        d.AnzahlTeilnehmer != g * n || m != PartienFuer(n, d.Modus) || d.AnzahlPartien != g * m ||
        (d.AnzahlPartien > 0 && !d.Partien))
        return KvStringW(L"Gruppen, Teilnehmer und Spiele passen nicht zueinander");
    // Tabellentyp und Platzierung, wie die Auswahl des Assistenten sie setzt; ein anderer Typ zählte nichts,
    // und die fertigen Spiele stünden ohne Tabelle.
    if (d.TabellenArt < 0 || d.TabellenArt > MaxTabellenArt || d.TabellenKriterium < 0 ||
        d.TabellenKriterium > MaxTabellenKriterium)
        return KvStringW(L"Tabellentyp oder Platzierung hat einen Wert, den kein Dialog setzt");
    // Die Einstellungen nehmen nur Ziffern: keine negativen Punkte.
    if (d.PunkteSieg < 0 || d.PunkteUnentschieden < 0)
        return KvStringW(L"Punkte für Sieg oder Unentschieden sind negativ");
    // In der Gruppe des Blocks: für Zeilen und Spiele ein Teilnehmer von dort (oder keiner).
    auto inGruppe = [&](const Teilnehmer* t, int gruppe) {
        const int i = d.IndexVon(t);
        return !t || (i >= gruppe * n && i < (gruppe + 1) * n);
    };
    std::vector<bool> gesehen(static_cast<size_t>(d.AnzahlTeilnehmer));
    for (int i = 0; i < d.AnzahlTeilnehmer; ++i) {
        const Teilnehmer* t = d.Reihen[i].Tln;
        if (!inGruppe(t, i / n) || (t && gesehen[d.IndexVon(t)])) {
            KvStringW stelle;
            stelle.Format(L"%s, Zeile %d: ein Teilnehmer einer anderen Gruppe oder zweimal",
                          GruppenName(i / n).getData(), i % n + 1);
            return stelle;
        }
        if (t) gesehen[d.IndexVon(t)] = true;
    }
    for (int i = 0; i < d.AnzahlPartien; ++i) {
        const Partie& p = d.Partien[i];
        KvStringW grund = eingaberegeln::Seiten(p.Heim, p.Gast);
        if (!inGruppe(p.Heim, i / m) || !inGruppe(p.Gast, i / m))
            grund = L"ein Teilnehmer aus einer anderen Gruppe";
        if (!grund.getCount() && p.Fertig && p.Laeuft) grund = L"das Spiel ist fertig und läuft zugleich";
        if (!grund.getCount() && (p.Fertig || p.Laeuft) && (!p.Heim || !p.Gast))
            grund = L"das Spiel ist fertig oder läuft ohne beide Teilnehmer";
        if (!grund.getCount()) continue;
        KvStringW stelle;
        stelle.Format(L"%s, Partie %d: %s", GruppenName(i / m).getData(), i % m + 1, grund.getData());
        return stelle;
    }
    return KvStringW(L"");
}

bool GruppenTurnierDok::IstLesbar(const Daten& d) {
    return Dateibruch(d).getCount() == 0;
}

bool GruppenTurnierDok::IstStimmig(const Daten& d) {
    if (!IstLesbar(d)) return false;
    // Die Zähler, wie die fertigen Spiele sie buchen.
    std::unique_ptr<Teilnehmer[]> soll(new (std::nothrow) Teilnehmer[d.AnzahlTeilnehmer]);
    if (!soll) return false;
    int offen = d.AnzahlPartien;
    for (int i = 0; i < d.AnzahlPartien; ++i) {
        const Partie& p = d.Partien[i];
        if (!Zaehlt(d, p)) continue;
        Partie kopie;
        kopie.Heim = &soll[d.IndexVon(p.Heim)];
        kopie.Gast = &soll[d.IndexVon(p.Gast)];
        kopie.ToreHeim = p.ToreHeim;
        kopie.ToreGast = p.ToreGast;
        Buche(d, kopie);
        --offen;
    }
    if (offen != d.OffenePartien) return false;
    return rangfolge::GruppenStimmen(d, soll.get(), [&](int g, Tabellenreihe* r) { OrdneGruppe(d, g, r); });
}
