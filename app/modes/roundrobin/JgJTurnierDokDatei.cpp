// Die Datei ".jgj" von Jeder gegen Jeden und die Seitendatei ".fly".
//
// Geschrieben wird immer die neueste Version, gelesen werden die vier bekannten; Felder, die eine ältere
// Version nicht kennt, behalten die Werte eines frischen Dokuments. Teilnehmer stehen in Zeilen und
// Spielen als Index in die Teilnehmerliste (-1: keiner). Der Leser prüft Zahlen und Indizes, bevor er
// ihnen folgt, und liest in ein frisches Objekt: eine beschädigte Datei ändert nichts. Zähler, offene Spiele
// und die Folge der Zeilen rechnet danach ZaehleNeu aus den Ergebnissen; was die Datei dazu hielt, gilt
// nicht. Leser und Schreiber prüfen dieselbe Linie (Dateibruch): alles, was ein Weg des Programms schreibt,
// öffnet und wird so zurückgeschrieben, auch was die Eingaben heute nicht mehr annehmen (die Liste dort).
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "app/shell/kinds/TurnierDateiTeile.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/base/KvDateiStream.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>

namespace {

using namespace turnierdatei;

const wchar_t* const Versionen[] = {L"Version 4.0.0.1", L"Version 4.0.0.2", L"Version 4.0.0.3",
                                    L"Version 4.0.0.4"};
enum Version { V1, V2, V3, V4 };
constexpr int AnzahlVersionen = 4;

// Mindestgrößen der Einträge in Bytes: so viel muss für jeden noch in der Datei stehen.
constexpr unsigned long long MaxSeitendatei = 64 * 1024;

size_t MinTeilnehmer(int version) {
    const size_t teilnehmer = 2 + 1 + 4 + 2 + 8 * 4;
    const size_t reihe = 1 + 2 * 4 + 2 * 16 + 8 * 16;
    return teilnehmer + reihe + (version >= V3 ? 4 : 0);
}

size_t MinPartie(int version) {
    const size_t kern = 3 + 6 * 4 + 2 * 4 + 16 + 4 * 4 + 2 * 4;
    return version >= V2 ? kern + 2 * 16 + 8 : kern;
}

static_assert(sizeof(Gdiplus::RectF) == 16, "Rechtecke stehen als vier float in der Datei");

void SchreibeReihe(KvDateiStream& a, const Tabellenreihe& r, int teilnehmer) {
    a << r.Flag << r.Platz << teilnehmer << r.NameBox << r.LogoBox << static_cast<unsigned long>(r.Farbe);
    a.Write(r.SpaltenBoxen, sizeof(r.SpaltenBoxen));
}

void SchreibePartie(KvDateiStream& a, const Partie& p, int heim, int gast, bool& ok) {
    const tm& z = p.Anstoss;
    a << p.Fertig << p.Laeuft << p.AnstossBekannt << z.tm_wday << z.tm_mday << z.tm_mon << z.tm_year << z.tm_hour
      << z.tm_min << p.ZweiterIndex << p.GruppenIndex << p.Rechteck << p.ToreHeim << p.ZweitwertHeim << p.ToreGast
      << p.ZweitwertGast << heim << gast << p.TrefferRechteck << p.BildRechteck1;
    SchreibeTore(a, p.Treffer, ok);
}

void LeseReihe(DateiLeser& l, int version, Teilnehmer* feld, int n, Tabellenreihe& r) {
    l >> r.Flag >> r.Platz;
    LeseVerweis(l, feld, n, r.Tln);
    l >> r.NameBox >> r.LogoBox;
    if (version >= V3) r.Farbe = LeseFarbe(l);
    l.LeseBlock(r.SpaltenBoxen, sizeof(r.SpaltenBoxen));
}

// false, wenn der Speicher fehlte.
bool LesePartie(DateiLeser& l, int version, Teilnehmer* feld, int n, Partie& p) {
    tm& z = p.Anstoss;
    l >> p.Fertig >> p.Laeuft >> p.AnstossBekannt >> z.tm_wday >> z.tm_mday >> z.tm_mon >> z.tm_year >> z.tm_hour >>
        z.tm_min >> p.ZweiterIndex >> p.GruppenIndex >> p.Rechteck >> p.ToreHeim >> p.ZweitwertHeim >> p.ToreGast >>
        p.ZweitwertGast;
    LeseVerweis(l, feld, n, p.Heim);
    LeseVerweis(l, feld, n, p.Gast);
    // Ältere Dateien halten Spiele, die fertig sind und laufen (Liste bei Dateibruch): ein fertiges Spiel
    // läuft nicht mehr.
    if (p.Fertig) p.Laeuft = false;
    if (version == V1) return true;
    l >> p.TrefferRechteck >> p.BildRechteck1;
    return LeseTore(l, p.Treffer);
}

} // namespace

// ---------------------------------------------------------------- Schreiben

int JgJTurnierDok::OnSpeichernDokument(const wchar_t* pfad) {
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return SchreibeJgJ(a); }) ? 1 : 0;
}

bool JgJTurnierDok::SchreibeJgJ(KvDateiStream& a) const {
    const JgJDaten& d = m_D;
    // Was der Leser abwiese, wird nicht geschrieben: ohne Plan oder mit einem Zustand, den kein Weg schreibt.
    if (!IstLesbar(d)) {
        const KvStringW grund = d.Tln && d.Reihen && d.Partien ? Dateibruch(d) : KvStringW(L"");
        return SpeichernVerweigert(grund.getCount() ? grund : KvStringW(L"der Plan ist unvollständig"));
    }
    bool ok = SchreibeText(a, Versionen[V4]);
    a << d.TabellenOption << d.AnzahlTeilnehmer << d.Modus << d.PunkteSieg << d.PunkteUnentschieden
      << d.TabellenTyp << d.OffenePartien << d.AnzahlPartien << d.AnzahlRunden << d.PartienProRunde
      << d.AktuelleRunde << d.Reserviert1 << d.AnsichtBreite << d.Reserviert2 << d.AnsichtHoehe << d.ReserviertFlag
      << d.Reserviert3;
    ok = SchreibeText(a, d.Einheit) && SchreibeText(a, d.Einheit2) && SchreibeText(a, d.Titel) &&
         SchreibeText(a, d.LigaPfad) && ok;
    a << d.Halbzeit << d.Spielzeit;
    SchreibeTabellenRumpf(a, d, SchreibeReihe, SchreibePartie, ok);
    return ok;
}

// ---------------------------------------------------------------- Lesen

DateiLeser::Ergebnis JgJTurnierDok::LeseTurnier(DateiLeser& leser) {
    return LeseInFrisches(JgJDaten(), [&](JgJDaten& d) { return LeseJgJ(leser, d); },
                          [this](JgJDaten& d) { Uebernehme(d); });
}

void JgJTurnierDok::NachDemOeffnen() {
    SchalteLiveAus();
    SetAenderungsStatus(0);
    PruefeLaufendePartien(nullptr);
}

DateiLeser::Ergebnis JgJTurnierDok::LeseJgJ(DateiLeser& l, JgJDaten& d) {
    const int v = l.LeseVersion(Versionen, AnzahlVersionen);
    if (!l.Ok()) return DateiLeser::Beschaedigt; // leer, unlesbar oder schon in der Kennung zu Ende
    if (v < 0) return DateiLeser::FalscheVersion;

    l >> d.TabellenOption >> d.AnzahlTeilnehmer >> d.Modus >> d.PunkteSieg >> d.PunkteUnentschieden >>
        d.TabellenTyp >> d.OffenePartien >> d.AnzahlPartien >> d.AnzahlRunden >> d.PartienProRunde >>
        d.AktuelleRunde >> d.Reserviert1 >> d.AnsichtBreite >> d.Reserviert2 >> d.AnsichtHoehe >>
        d.ReserviertFlag >> d.Reserviert3 >> d.Einheit >> d.Einheit2 >> d.Titel;
    if (v >= V2) l >> d.LigaPfad;
    if (v >= V4) l >> d.Halbzeit >> d.Spielzeit;

    // Was die Ansichten zum Blättern und Zugreifen brauchen, muss zusammenpassen, bevor etwas angelegt wird.
    // Jeder Plan hat genau so viele Spiele und Spieltage, wie Teilnehmerzahl und Modus sagen; gerechnet wird
    // nur mit der schon begrenzten Teilnehmerzahl, verglichen wird jede Zahl der Datei für sich.
    const int n = d.AnzahlTeilnehmer;
    const int m = d.AnzahlPartien;
    if (!l.PruefeAnzahl(n, 2, v == V1 ? 32 : MaxTeilnehmer, MinTeilnehmer(v)) ||
        (d.Modus != ModusEinfach && d.Modus != ModusHinRueck))
        return DateiLeser::Beschaedigt;
    const int einfach = n * (n - 1) / 2;
    const int partien = d.Modus == ModusHinRueck ? 2 * einfach : einfach;
    if (!l.PruefeAnzahl(m, partien, partien, MinPartie(v)) || d.PartienProRunde != n / 2 ||
        d.AnzahlRunden != partien / (n / 2) || d.AktuelleRunde < 0 || d.AktuelleRunde >= d.AnzahlRunden)
        return DateiLeser::Beschaedigt;
    if (!d.LegeAn(n, m)) return DateiLeser::KeinSpeicher;

    for (int i = 0; i < n; ++i)
        LeseTeilnehmer(l, d.Tln[i]);
    for (int i = 0; i < n; ++i)
        LeseReihe(l, v, d.Tln.get(), n, d.Reihen[i]);
    if (v >= V3 && !LeseLegende(l, d.Legende)) return DateiLeser::KeinSpeicher;
    for (int i = 0; i < m && l.Ok(); ++i)
        if (!LesePartie(l, v, d.Tln.get(), n, d.Partien[i])) return DateiLeser::KeinSpeicher;
    // Was hinter dem letzten Spiel steht, gehört zu keiner Datei dieses Aufbaus.
    return l.Ok() && l.Rest() == 0 && IstLesbar(d) ? DateiLeser::Gelesen : DateiLeser::Beschaedigt;
}

bool JgJTurnierDok::IstLesbar(const JgJDaten& d) {
    const int n = d.AnzahlTeilnehmer;
    const int m = d.PartienProRunde;
    if (!d.Tln || !d.Reihen || n < 2 || n > MaxTeilnehmer || m != n / 2 || d.AnzahlPartien < 0 ||
        (d.AnzahlPartien > 0 && !d.Partien))
        return false;
    if (!JedeZeileEinTeilnehmer(d.Reihen.get(), d.Tln.get(), n)) return false;
    for (int i = 0; i < d.AnzahlPartien; ++i) {
        const Partie& p = d.Partien[i];
        if ((p.Heim && d.IndexVon(p.Heim) < 0) || (p.Gast && d.IndexVon(p.Gast) < 0)) return false;
    }
    return Dateibruch(d).getCount() == 0;
}

KvStringW JgJTurnierDok::Eingabebruch(const JgJDaten& d) {
    const int m = d.PartienProRunde;
    using namespace eingaberegeln;
    for (int i = 0; m > 0 && i < d.AnzahlPartien; ++i) {
        const Partie& p = d.Partien[i];
        // Die Texte erst beim Verstoß: je Spiel angelegt kosteten sie bei einem großen Plan mehr als das
        // Lesen selbst.
        KvStringW grund;
        if (BrichtSeiten(p.Heim, p.Gast))
            grund = Seiten(p.Heim, p.Gast);
        else if (BrichtStand(p.ToreHeim, p.ToreGast))
            grund = Stand(p.ToreHeim, p.ToreGast);
        else if (BrichtFertigUndLaeuft(p.Fertig, p.Laeuft))
            grund = FertigUndLaeuft(p.Fertig, p.Laeuft);
        else if (p.Fertig && BrichtErgebnisOhneSeite(p.Heim, p.Gast))
            grund = ErgebnisOhneSeite(p.Heim, p.Gast);
        else if (d.SpieltInRunde(i / m, p.Heim, i))
            grund = SpieltSchon(p.Heim->Name, i / m + 1);
        else if (d.SpieltInRunde(i / m, p.Gast, i))
            grund = SpieltSchon(p.Gast->Name, i / m + 1);
        else
            continue;
        return Stelle(L"Spieltag", i / m + 1, i % m + 1, grund);
    }
    return KvStringW(L"");
}

// Zwischen den Linien: was ein Weg des Programms schreibt, die Eingaben aber nicht annehmen.
//
//   Zustand                          Weg, der ihn schreibt                       Leser
//   Team zweimal an einem Spieltag   Planimport (CSV), Spieltagsimport,          wie er steht: beide Spiele
//                                    OpenligaDB-Import (Folge des Dienstes)      zählen
//   Team gegen sich selbst           Planimport (CSV), Spieltagsimport,          wie er steht: zählt für das
//                                    OpenligaDB-Import (Folge des Dienstes)      Team als Heim und als Gast
//   Stand negativ (-5:1), über 999   Ergebnisimport (jede 32-Bit-Zahl mit        wie er steht: zählt als
//                                    Vorzeichen), Ergebnisdialog "+" (1000:0),   Zahl
//                                    OpenligaDB-Import und -Abgleich
//   fertiges Spiel, leere Seite      OpenligaDB-Import (Team des Dienstes ohne   wie er steht: zählt nie,
//                                    Teilnehmer; Stand und Tore des Dienstes)    bleibt bei den offenen
//   fertiges Spiel mit Laufmarke     ältere Programmstände                       bereinigt: die Laufmarke
//                                                                                geht (LesePartie)
//
// Abgewiesen bleibt, was kein Weg schreibt: Zahlen, die nicht zu Teilnehmerzahl und Modus passen, Verweise
// außerhalb der Liste, zwei Zeilen auf einem Teilnehmer (IstLesbar) und ein fertiges Spiel, das läuft.
KvStringW JgJTurnierDok::Dateibruch(const JgJDaten& d) {
    const int m = d.PartienProRunde;
    for (int i = 0; m > 0 && i < d.AnzahlPartien; ++i) {
        const Partie& p = d.Partien[i];
        if (!eingaberegeln::BrichtFertigUndLaeuft(p.Fertig, p.Laeuft)) continue;
        return eingaberegeln::Stelle(L"Spieltag", i / m + 1, i % m + 1,
                                     eingaberegeln::FertigUndLaeuft(p.Fertig, p.Laeuft));
    }
    return KvStringW(L"");
}

bool JgJTurnierDok::IstStimmig(const JgJDaten& d) {
    if (!IstLesbar(d)) return false;
    const int n = d.AnzahlTeilnehmer;
    // Die Zähler, wie die fertigen Spiele sie buchen.
    std::unique_ptr<Teilnehmer[]> soll(new (std::nothrow) Teilnehmer[n]);
    if (!soll) return false;
    int offen = d.AnzahlPartien;
    for (int i = 0; i < d.AnzahlPartien; ++i) {
        const Partie& p = d.Partien[i];
        if (!Zaehlt(d, p)) continue;
        Buche(d, soll[d.IndexVon(p.Heim)], soll[d.IndexVon(p.Gast)], p.ToreHeim, p.ToreGast);
        --offen;
    }
    if (offen != d.OffenePartien) return false;
    for (int t = 0; t < n; ++t)
        if (!std::equal(std::begin(soll[t].Zaehler), std::end(soll[t].Zaehler), std::begin(d.Tln[t].Zaehler)))
            return false;
    return true;
}

// ---------------------------------------------------------------- Seitendatei

KvStringW JgJTurnierDok::SeitenDateiPfad(const wchar_t* turnierPfad) {
    KvStringW pfad(turnierPfad);
    // Nur ein Punkt im Dateinamen trennt die Endung ab, nicht einer im Ordnernamen.
    size_t punkt = KvStringW::npos;
    for (size_t i = 0; i < pfad.getCount(); ++i) {
        const wchar_t z = pfad[i];
        if (z == L'.') punkt = i;
        if (z == L'\\' || z == L'/') punkt = KvStringW::npos;
    }
    KvStringW ergebnis = punkt == KvStringW::npos ? pfad : pfad.left(punkt);
    ergebnis += L".fly";
    return ergebnis;
}

bool JgJTurnierDok::SchreibeSeitenDatei(const KvArray<KvStringW>& reiterNamen) const {
    const KvStringW pfad(GetDateiPfad());
    if (pfad.getCount() == 0 || pfad == Unbenannt) return false;
    // Über ein eigenes Dokument: das sichere Speichern soll den Änderungsstatus des Turniers nicht anfassen.
    KvDokument seitendatei;
    return seitendatei.SpeichereSicher(SeitenDateiPfad(pfad), [&](KvDateiStream& a) {
        bool ok = true;
        for (long long i = 0; i < reiterNamen.GetAnzahlElemente(); ++i) {
            const KvStringW& name = reiterNamen[i];
            if (name.getCount() == 0 || name.getCount() > MaxNamensLaenge || name == PlanReiter) continue;
            ok = SchreibeText(a, name) && ok;
        }
        return ok;
    });
}

void JgJTurnierDok::LeseSeitenDatei(KvArray<Teilnehmer*>& teilnehmer) {
    teilnehmer.DeleteAllElemente();
    const KvStringW pfad(GetDateiPfad());
    if (m_D.AnzahlTeilnehmer == 0 || pfad.getCount() == 0 || pfad == Unbenannt) return;
    KvFile datei;
    if (!datei.Open(SeitenDateiPfad(pfad), 0x200, 128)) return;
    DateiLeser l(datei, MaxSeitendatei);
    KvStringW name;
    while (l.Rest() > 0 && l.LeseText(name, MaxNamensLaenge)) {
        if (name.getCount() == 0) continue;
        for (int i = 0; i < m_D.AnzahlTeilnehmer; ++i) {
            Teilnehmer* t = &m_D.Tln[i];
            if (!(t->Name == name)) continue;
            // Ein Reiter je Teilnehmer, auch wenn die Datei ihn zweimal nennt.
            if (teilnehmer.FindeElement(0, t) < 0) teilnehmer.AddElement(t);
            break;
        }
    }
}
