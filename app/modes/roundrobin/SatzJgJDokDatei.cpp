// Die Datei "kvt" des Satzmodus Jeder gegen Jeden: vorn die Kennung "JgJ Satz", dann die Version.
//
// Geschrieben wird immer "Version 1.0.1"; "Version 1.0.0" kennt keine Zeilenfarbe und keine Legende.
// Teilnehmer stehen in Zeilen und Partien als Index in die Teilnehmerliste (-1: keiner); Daten als fünf
// int (Jahr, Monat, Tag, Stunde, Minute). Der Leser prüft Zahlen und Indizes, bevor er ihnen folgt, und
// liest in ein frisches Objekt: eine beschädigte Datei ändert nichts. Leser und Schreiber prüfen dieselbe
// Linie (Dateibruch): alles, was ein Weg des Programms schreibt, öffnet und wird so zurückgeschrieben, auch
// was die Eingaben heute nicht mehr annehmen (die Liste dort).
#include "app/modes/roundrobin/SatzJgJDok.h"

#include "app/shell/kinds/TurnierDateiTeile.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/base/KvDateiStream.h"

#include <memory>
#include <new>

namespace {

using namespace turnierdatei;

// Die Kennung steht vor der Version; eine Datei, die gleich mit der Version beginnt, wird auch gelesen.
const wchar_t* const Kopf[] = {SatzJgJDok::Kennung, L"Version 1.0.0", L"Version 1.0.1"};
enum KopfIndex { Art = 0, V100 = 1, V101 = 2 };

// Mindestgrößen der Einträge in Bytes: so viel muss für jeden noch in der Datei stehen.
constexpr size_t MinTeilnehmer = 1 + 4 + 2 + 2 + 64;
constexpr size_t MinPartie = 4 + 1 + 2 * 4 + 16 + 2 * 4 + 5 * 4 + 8;

static_assert(sizeof(Gdiplus::RectF) == 16, "Rechtecke stehen als vier float in der Datei");
static_assert(sizeof(Teilnehmer::Zaehler) == 64, "die Zähler stehen als 64 Bytes in der Datei");

void SchreibePartie(KvDateiStream& a, const SatzJgJRundenPartie& p, int heim, int gast, bool& ok) {
    a << p.BestOf << p.AnstossBekannt << p.SpieleHeim << p.SpieleGast << p.Rechteck << heim << gast;
    SchreibeDatum(a, p.Anstoss);
    SchreibeSpiele(a, p.Spiele, ok);
}

bool LesePartie(DateiLeser& l, int maxSpiele, int maxSaetze, Teilnehmer* feld, int n, SatzJgJRundenPartie& p) {
    l >> p.BestOf >> p.AnstossBekannt >> p.SpieleHeim >> p.SpieleGast >> p.Rechteck;
    LeseVerweis(l, feld, n, p.Heim);
    LeseVerweis(l, feld, n, p.Gast);
    LeseDatum(l, p.Anstoss);
    return LeseSpiele(l, p.Spiele, maxSpiele, maxSaetze);
}

} // namespace

// ---------------------------------------------------------------- Schreiben

int SatzJgJDok::OnSpeichernDokument(const wchar_t* pfad) {
    // Ohne Runden entstünde eine Datei, die kein Leser annimmt.
    if (!m_D.Runden || m_D.AnzahlRunden < 1) return 0;
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return SchreibeDatei(a); }) ? 1 : 0;
}

bool SatzJgJDok::SchreibeDatei(KvDateiStream& a) const {
    const Daten& d = m_D;
    // Was der Leser abwiese, wird nicht geschrieben: ohne Plan oder mit einem Zustand, den kein Weg schreibt.
    if (!IstLesbar(d)) {
        const KvStringW grund = d.Tln && d.Reihen && d.Runden ? Dateibruch(d) : KvStringW(L"");
        return SpeichernVerweigert(grund.getCount() ? grund : KvStringW(L"der Plan ist unvollständig"));
    }
    bool ok = SchreibeText(a, Kopf[Art]) && SchreibeText(a, Kopf[V101]);
    a << d.BestOf << d.LetzterSatzTiebreak << d.Rueckrunde << d.AnzahlTeilnehmer << d.TabellenOption << d.Modus
      << d.PunkteSieg << d.PunkteUnentschieden << d.SpieleProPartie << d.TabellenTyp << d.AktuelleRunde
      << d.OffenePartien << d.AnzahlPartien << d.AnzahlRunden << d.PartienProRunde;
    ok = SchreibeText(a, d.OpenligaImportText) && SchreibeText(a, d.Titel) && SchreibeText(a, d.Einheit) && ok;

    a << static_cast<long long>(d.AnzahlTeilnehmer);
    for (int i = 0; i < d.AnzahlTeilnehmer; ++i) SchreibeSatzTeilnehmer(a, d.Tln[i], ok);
    for (int i = 0; i < d.AnzahlTeilnehmer; ++i) {
        const Tabellenreihe& r = d.Reihen[i];
        a << r.Flag << r.Platz << d.IndexVon(r.Tln);
        a.Write(r.SpaltenBoxen, sizeof(r.SpaltenBoxen));
        a << r.NameBox << r.LogoBox << static_cast<unsigned long>(r.Farbe);
    }
    SchreibeLegende(a, d.Legende, ok);
    for (int r = 0; r < d.AnzahlRunden; ++r) {
        const SatzJgJRunden& runde = d.Runden[r];
        ok = SchreibeText(a, runde.Name) && ok;
        a << runde.Index << static_cast<long long>(runde.Partien.GetAnzahlElemente());
        for (long long j = 0; j < runde.Partien.GetAnzahlElemente(); ++j) {
            const SatzJgJRundenPartie& p = runde.Partien[j];
            SchreibePartie(a, p, d.IndexVon(p.Heim), d.IndexVon(p.Gast), ok);
        }
    }
    return ok;
}

// ---------------------------------------------------------------- Lesen

DateiLeser::Ergebnis SatzJgJDok::LeseTurnier(DateiLeser& leser) {
    return LeseInFrisches(Daten(), [&](Daten& d) { return LeseDatei(leser, d); }, [this](Daten& d) {
        // Die ältere Version hat keine Legende: die des Dokuments bleibt.
        if (!d.LegendeGelesen) d.Legende = m_D.Legende;
        Uebernehme(d);
    });
}

DateiLeser::Ergebnis SatzJgJDok::LeseDatei(DateiLeser& l, Daten& d) {
    int v = l.LeseVersion(Kopf, 3);
    if (v == Art) v = l.LeseVersion(Kopf, 3);
    if (!l.Ok()) return DateiLeser::Beschaedigt; // leer, unlesbar oder schon in der Kennung zu Ende
    if (v != V100 && v != V101) return DateiLeser::FalscheVersion;

    l >> d.BestOf >> d.LetzterSatzTiebreak >> d.Rueckrunde >> d.AnzahlTeilnehmer >> d.TabellenOption >> d.Modus >>
        d.PunkteSieg >> d.PunkteUnentschieden >> d.SpieleProPartie >> d.TabellenTyp >> d.AktuelleRunde >>
        d.OffenePartien >> d.AnzahlPartien >> d.AnzahlRunden >> d.PartienProRunde >> d.OpenligaImportText >>
        d.Titel >> d.Einheit;

    // Die Zahlen müssen zu einem Plan dieser Teilnehmerzahl passen, bevor etwas angelegt wird.
    const int n = d.AnzahlTeilnehmer;
    if (!l.PruefeAnzahl(n, 2, MaxTeilnehmer, MinTeilnehmer)) return DateiLeser::Beschaedigt;
    Daten soll;
    soll.SetzeZahlen(n, d.Rueckrunde);
    if (d.AnzahlRunden != soll.AnzahlRunden || d.AnzahlPartien != soll.AnzahlPartien ||
        d.PartienProRunde != soll.PartienProRunde || d.AktuelleRunde < 0 || d.AktuelleRunde >= d.AnzahlRunden ||
        d.BestOf < 1 || d.BestOf > MaxBestOf || d.SpieleProPartie < 1 || d.SpieleProPartie > MaxSpieleProPartie)
        return DateiLeser::Beschaedigt;

    long long teilnehmer = 0;
    if (!l.LeseAnzahl(teilnehmer, n, MinTeilnehmer) || teilnehmer != n) return DateiLeser::Beschaedigt;
    if (!d.LegeAn()) return DateiLeser::KeinSpeicher;
    for (int i = 0; i < n; ++i) LeseSatzTeilnehmer(l, d.Tln[i]);
    for (int i = 0; i < n; ++i) {
        Tabellenreihe& r = d.Reihen[i];
        r.Tln = nullptr;
        l >> r.Flag >> r.Platz;
        LeseVerweis(l, d.Tln.get(), n, r.Tln);
        l.LeseBlock(r.SpaltenBoxen, sizeof(r.SpaltenBoxen));
        l >> r.NameBox >> r.LogoBox;
        r.Farbe = v >= V101 ? LeseFarbe(l) : -1;
    }
    if (v >= V101) {
        if (!LeseLegende(l, d.Legende)) return DateiLeser::KeinSpeicher;
        d.LegendeGelesen = true;
    }
    for (int r = 0; r < d.AnzahlRunden && l.Ok(); ++r) {
        SatzJgJRunden& runde = d.Runden[r];
        long long partien = 0;
        l >> runde.Name >> runde.Index;
        l.LeseAnzahl(partien, d.PartienProRunde, MinPartie);
        for (long long j = 0; j < partien && l.Ok(); ++j) {
            if (runde.Partien.AddElement(SatzJgJRundenPartie()) < 0 ||
                !LesePartie(l, MaxSpieleProPartie, MaxBestOf, d.Tln.get(), n, runde.Partien[j]))
                return DateiLeser::KeinSpeicher;
        }
    }
    // Was hinter der letzten Runde steht, gehört zu keiner Datei dieses Aufbaus.
    return l.Ok() && l.Rest() == 0 && IstLesbar(d) ? DateiLeser::Gelesen : DateiLeser::Beschaedigt;
}

bool SatzJgJDok::IstLesbar(const Daten& d) {
    const int n = d.AnzahlTeilnehmer;
    if (!d.Tln || !d.Reihen || !d.Runden || n < 2 || n > MaxTeilnehmer) return false;
    Daten soll;
    soll.SetzeZahlen(n, d.Rueckrunde);
    if (d.AnzahlRunden != soll.AnzahlRunden || d.AnzahlPartien != soll.AnzahlPartien ||
        d.PartienProRunde != soll.PartienProRunde || d.BestOf < 1 || d.BestOf > MaxBestOf ||
        d.BestOf % 2 == 0 || d.SpieleProPartie < 1 || d.SpieleProPartie > MaxSpieleProPartie)
        return false;
    if (!JedeZeileEinTeilnehmer(d.Reihen.get(), d.Tln.get(), n)) return false;
    for (int r = 0; r < d.AnzahlRunden; ++r) {
        const SatzJgJRunden& runde = d.Runden[r];
        if (runde.Index != r || runde.Partien.GetAnzahlElemente() != d.PartienProRunde) return false;
        for (long long j = 0; j < runde.Partien.GetAnzahlElemente(); ++j) {
            const SatzJgJRundenPartie& p = runde.Partien[j];
            if ((p.Heim && d.IndexVon(p.Heim) < 0) || (p.Gast && d.IndexVon(p.Gast) < 0) ||
                (p.BestOf != 0 && p.BestOf != d.BestOf) ||
                p.Spiele.GetAnzahlElemente() != d.SpieleProPartie)
                return false;
            for (long long k = 0; k < p.Spiele.GetAnzahlElemente(); ++k)
                if (p.Spiele[k].Saetze.GetAnzahlElemente() != d.BestOf) return false;
        }
    }
    return Dateibruch(d).getCount() == 0;
}

KvStringW SatzJgJDok::Eingabebruch(const Daten& d) {
    const SatzWertung w = Wertung(d);
    for (int r = 0; r < d.AnzahlRunden; ++r) {
        const KvArray<SatzJgJRundenPartie>& partien = d.Runden[r].Partien;
        for (long long j = 0; j < partien.GetAnzahlElemente(); ++j) {
            const SatzJgJRundenPartie& p = partien[j];
            KvStringW grund = eingaberegeln::Seiten(p.Heim, p.Gast);
            if (!grund.getCount() && HatSaetze(p)) grund = eingaberegeln::ErgebnisOhneSeite(p.Heim, p.Gast);
            for (const Teilnehmer* t : {p.Heim, p.Gast})
                if (!grund.getCount() && SpieltInRunde(d, r, t, &p))
                    grund = eingaberegeln::SpieltSchon(t->Name, r + 1);
            for (long long k = 0; !grund.getCount() && k < p.Spiele.GetAnzahlElemente(); ++k) {
                const KvArray<SatzPartien>& saetze = p.Spiele[k].Saetze;
                int gewonnen[2] = {0, 0};
                for (long long s = 0; !grund.getCount() && s < saetze.GetAnzahlElemente(); ++s) {
                    const SatzPartien& satz = saetze[s];
                    // Die Texte nur beim Verstoß: je Satz angelegt kosteten sie mehr als das Lesen des Satzes.
                    if (eingaberegeln::BrichtStand(satz.PunkteHeim, satz.PunkteGast))
                        grund = eingaberegeln::Stand(satz.PunkteHeim, satz.PunkteGast);
                    if (grund.getCount() || !satz.SatzFertig) continue;
                    if (eingaberegeln::BrichtSatzUnentschieden(satz.PunkteHeim, satz.PunkteGast))
                        grund = eingaberegeln::SatzUnentschieden(satz.PunkteHeim, satz.PunkteGast);
                    if (!grund.getCount() && w.IstSpielEntschieden(gewonnen[0], gewonnen[1]))
                        grund = KvStringW(L"ein Satz ist gebucht, obwohl sein Spiel schon entschieden war");
                    // Gleiche Punkte gewinnen keiner Seite einen Satz, wie in der Wertung.
                    if (satz.PunkteHeim != satz.PunkteGast)
                        ++gewonnen[satz.PunkteHeim > satz.PunkteGast ? 0 : 1];
                }
            }
            if (grund.getCount()) return eingaberegeln::Stelle(L"Spieltag", r + 1, static_cast<int>(j) + 1, grund);
        }
    }
    return KvStringW(L"");
}

// Zwischen den Linien: was ein Weg des Programms schreibt, die Eingaben aber nicht annehmen.
//
//   Zustand                          Weg, der ihn schreibt                       Leser
//   Satzpunkte außerhalb 0 bis 999   Ergebnisimport (die Ziffern, gewandelt zu   wie er steht: zählt als
//                                    jeder 32-Bit-Zahl), Ergebnisdialog "+"      Zahl
//   fertiger Satz unentschieden      Ergebnisimport (bucht ihn)                  wie er steht: die Punkte
//                                                                                zählen, den Satz gewinnt
//                                                                                keiner
//   fertiger Satz nach der           Ergebnisimport (mehr Sätze, als das Spiel   wie er steht: Punkte und
//   Entscheidung seines Spiels       brauchte)                                   Satz zählen, das Spiel
//                                                                                einmal
//   Teilnehmer gegen sich selbst     Spieltagsimport (beide Namen gleich);       wie er steht: zählt für
//                                    Planimport und Teilnehmerwahl, wenn sich    den Teilnehmer als Heim
//                                    Namen nur in inneren Leerzeichen            und als Gast
//                                    unterscheiden
//   Teilnehmer zweimal in einer      Planimport und Teilnehmerwahl (Namen, die   wie er steht: beide
//   Runde                            sich nur in inneren Leerzeichen             Partien zählen
//                                    unterscheiden)
//
// Abgewiesen bleibt, was kein Weg schreibt: Zahlen, die nicht zu Teilnehmerzahl und Rückrunde passen,
// Partien, Spiele und Sätze in anderer Zahl, Verweise außerhalb der Liste, zwei Zeilen auf einem
// Teilnehmer (IstLesbar) und gebuchte oder laufende Sätze in einer Partie mit leerem Platz.
KvStringW SatzJgJDok::Dateibruch(const Daten& d) {
    for (int r = 0; r < d.AnzahlRunden; ++r) {
        const KvArray<SatzJgJRundenPartie>& partien = d.Runden[r].Partien;
        for (long long j = 0; j < partien.GetAnzahlElemente(); ++j) {
            const SatzJgJRundenPartie& p = partien[j];
            if (!HatSaetze(p) || !eingaberegeln::BrichtErgebnisOhneSeite(p.Heim, p.Gast)) continue;
            return eingaberegeln::Stelle(L"Spieltag", r + 1, static_cast<int>(j) + 1,
                                         eingaberegeln::ErgebnisOhneSeite(p.Heim, p.Gast));
        }
    }
    return KvStringW(L"");
}

bool SatzJgJDok::IstStimmig(const Daten& d) {
    if (!IstLesbar(d)) return false;
    const int n = d.AnzahlTeilnehmer;
    // Jede Partie neu ausgewertet: ihre Stände, ihr Beitrag zu den Zählern, ob sie komplett ist.
    const SatzWertung w = Wertung(d);
    std::unique_ptr<Teilnehmer[]> zaehler(new (std::nothrow) Teilnehmer[n]);
    if (!zaehler) return false;
    int offen = d.AnzahlPartien;
    for (int r = 0; r < d.AnzahlRunden; ++r) {
        const SatzJgJRunden& runde = d.Runden[r];
        for (long long j = 0; j < runde.Partien.GetAnzahlElemente(); ++j) {
            const SatzJgJRundenPartie& p = runde.Partien[j];
            const int h = d.IndexVon(p.Heim);
            const int g = d.IndexVon(p.Gast);
            // Gebucht wird nur zwischen zwei Teilnehmern.
            Teilnehmer ohne[2];
            const bool beide = h >= 0 && g >= 0;
            const SatzWertung::Nachrechnung nach =
                w.RechneNach(p, beide ? zaehler[h] : ohne[0], beide ? zaehler[g] : ohne[1]);
            if (!nach.StaendeStimmen) return false;
            if (nach.Komplett) --offen;
        }
    }
    if (offen != d.OffenePartien) return false;
    // Auch die Punkte: die Rechnung nimmt immer die Punktwerte, die gerade gelten.
    for (int t = 0; t < n; ++t)
        for (int z = 0; z < Teilnehmer::AnzahlZaehler; ++z)
            if (zaehler[t].Zaehler[z] != d.Tln[t].Zaehler[z]) return false;
    return true;
}
