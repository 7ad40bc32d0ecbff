// Die Datei ".sgr" des Satzmodus Gruppe, eine Version: "Version 1.0.0.0". Kopf, Teilnehmer, die Zeilen jeder
// Gruppe, dann die Partienlisten der Gruppen mit Spielen und Sätzen. Teilnehmer stehen als Index in die
// Teilnehmerliste (-1: keiner), Zeiten als ganzes tm. Der Leser prüft jede Anzahl und jeden Index, bevor er
// ihnen folgt, und liest in ein frisches Objekt: eine beschädigte Datei ändert nichts. Der Pfad im Kopf
// wird gelesen und nicht verwendet; es gilt der Pfad, unter dem geöffnet wurde.
#include "app/modes/groups/SatzGrpDok.h"

#include "app/shell/kinds/TurnierDateiTeile.h"

#include "gantrel/base/KvDateiStream.h"

#include <new>

namespace {

using namespace turnierdatei;

const wchar_t* const Versionen[] = {SatzGrpDok::Version};

// Mindestgrößen der Einträge in Bytes: so viel muss für jeden noch in der Datei stehen.
constexpr size_t MinTeilnehmer = 1 + 4 + 2 + 2 + 64;
constexpr size_t MinReihe = 4 + 1 + 4 + 2 * 16 + 128;
constexpr size_t MinGruppe = 2 + 4 + 8;
constexpr size_t MinPartie = 4 + 1 + 2 * 4 + 16 + 36 + 2 * 4 + 8;

static_assert(sizeof(Gdiplus::RectF) == 16, "Rechtecke stehen als vier float in der Datei");
static_assert(sizeof(Tabellenreihe::SpaltenBoxen) == 128, "die Spalten stehen als 128 Bytes in der Datei");
static_assert(sizeof(Teilnehmer::Zaehler) == 64, "die Zähler stehen als 64 Bytes in der Datei");

void SchreibePartie(KvDateiStream& a, const SatzJgJRundenPartie& p, int heim, int gast, bool& ok) {
    a << p.BestOf << p.AnstossBekannt << p.SpieleHeim << p.SpieleGast << p.Rechteck << p.Anstoss << heim << gast;
    SchreibeSpiele(a, p.Spiele, ok, true);
}

bool LesePartie(DateiLeser& l, Teilnehmer* feld, int n, SatzJgJRundenPartie& p) {
    l >> p.BestOf >> p.AnstossBekannt >> p.SpieleHeim >> p.SpieleGast >> p.Rechteck >> p.Anstoss;
    LeseVerweis(l, feld, n, p.Heim);
    LeseVerweis(l, feld, n, p.Gast);
    return LeseSpiele(l, p.Spiele, SatzGrpDok::MaxSpiele, SatzGrpDok::MaxBestOf, true);
}

} // namespace

// ---------------------------------------------------------------- Schreiben

int SatzGrpDok::OnSpeichernDokument(const wchar_t* pfad) {
    // Ohne Gruppen entstünde eine Datei, die kein Leser annimmt; gefragt wird dann gar nicht erst.
    if (!m_D.Gruppen || m_D.AnzahlGruppen < 1) return SpeichernVerweigert(L"das Turnier hat keinen Plan") ? 1 : 0;
    const KvStringW titel(m_D.Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return SchreibeDatei(a); }) ? 1 : 0;
}

bool SatzGrpDok::SchreibeDatei(KvDateiStream& a) const {
    const Daten& d = m_D;
    // Was der Leser abwiese, wird nicht geschrieben; die Meldung nennt die Stelle.
    const KvStringW grund = Dateibruch(d);
    if (grund.getCount()) return SpeichernVerweigert(grund);
    // Die Datei zählt offen wie gewohnt: alle Partien, weniger je gebuchtem Satz. Gelesen wird es nicht.
    int offen = d.AnzahlGruppen * d.PartienProGruppe;
    for (int g = 0; g < d.AnzahlGruppen; ++g) {
        const KvArray<SatzJgJRundenPartie>& partien = d.Gruppen[g].Partien;
        for (long long j = 0; j < partien.GetAnzahlElemente(); ++j)
            for (long long k = 0; k < partien[j].Spiele.GetAnzahlElemente(); ++k) {
                const KvArray<SatzPartien>& saetze = partien[j].Spiele[k].Saetze;
                for (long long s = 0; s < saetze.GetAnzahlElemente(); ++s) offen -= saetze[s].SatzFertig ? 1 : 0;
            }
    }
    bool ok = SchreibeText(a, Version);
    a << d.BestOf << IstOpenligaSyncAktiv() << d.Reserve << d.MitRueckrunde << d.LetzterSatzTiebreak << d.KOPhase
      << d.AnzahlTeilnehmer << d.TabellenKriterium << d.Modus << d.PunkteSieg << d.PunkteUnentschieden
      << d.AnzahlSpiele << d.TabellenArt << d.TeilnehmerProGruppe << d.AnzahlGruppen << offen
      << d.PartienProGruppe << d.TabellenBreite << d.PhasenBreite << d.TabellenHoehe << d.PhasenHoehe;
    // Der Pfad beim Speichern wird nie gelesen; leer verrät er keinen Ordner, und eine gespeicherte Kopie
    // gleicht ihrem Original Byte für Byte.
    const KvStringW pfad(L"");
    ok = SchreibeText(a, d.OpenligaLiga) && SchreibeText(a, pfad) && SchreibeText(a, d.Titel) &&
         SchreibeText(a, d.Ergebnisbezeichnung1) && SchreibeText(a, d.Ergebnisbezeichnung2) && ok;

    a << static_cast<long long>(d.AnzahlTeilnehmer);
    for (int i = 0; i < d.AnzahlTeilnehmer; ++i) SchreibeSatzTeilnehmer(a, d.Tln[i], ok);
    const int n = d.TeilnehmerProGruppe;
    for (int g = 0; g < d.AnzahlGruppen; ++g) {
        a << static_cast<long long>(n);
        for (int k = 0; k < n; ++k) {
            const Tabellenreihe& r = d.Reihen[g * n + k];
            a << d.IndexVon(r.Tln) << r.Flag << r.Platz << r.NameBox << r.LogoBox;
            a.Write(r.SpaltenBoxen, sizeof(r.SpaltenBoxen));
        }
    }
    a << static_cast<long long>(d.AnzahlGruppen);
    for (int g = 0; g < d.AnzahlGruppen; ++g) {
        const SatzJgJRunden& gruppe = d.Gruppen[g];
        ok = SchreibeText(a, gruppe.Name) && ok;
        a << gruppe.Index << static_cast<long long>(gruppe.Partien.GetAnzahlElemente());
        for (long long j = 0; j < gruppe.Partien.GetAnzahlElemente(); ++j) {
            const SatzJgJRundenPartie& p = gruppe.Partien[j];
            SchreibePartie(a, p, d.IndexVon(p.Heim), d.IndexVon(p.Gast), ok);
        }
    }
    return ok;
}

// ---------------------------------------------------------------- Lesen

DateiLeser::Ergebnis SatzGrpDok::LeseTurnier(DateiLeser& leser) {
    return LeseInFrisches(Bleibendes(), [&](Daten& d) { return LeseDatei(leser, d); },
                          [this](Daten& d) { Uebernehme(d); });
}

DateiLeser::Ergebnis SatzGrpDok::LeseDatei(DateiLeser& l, Daten& d) const {
    const int v = l.LeseVersion(Versionen, 1);
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    if (v != 0) return DateiLeser::FalscheVersion;

    KvStringW gespeicherterPfad;
    l >> d.BestOf >> d.OpenligaAktiv >> d.Reserve >> d.MitRueckrunde >> d.LetzterSatzTiebreak >> d.KOPhase >>
        d.AnzahlTeilnehmer >> d.TabellenKriterium >> d.Modus >> d.PunkteSieg >> d.PunkteUnentschieden >>
        d.AnzahlSpiele >> d.TabellenArt >> d.TeilnehmerProGruppe >> d.AnzahlGruppen >> d.OffenePartien >>
        d.PartienProGruppe >> d.TabellenBreite >> d.PhasenBreite >> d.TabellenHoehe >> d.PhasenHoehe >>
        d.OpenligaLiga >> gespeicherterPfad >> d.Titel >> d.Ergebnisbezeichnung1 >> d.Ergebnisbezeichnung2;
    // Ein Abgleich läuft nach dem Öffnen nie weiter.
    d.OpenligaAktiv = false;

    // Die Zahlen müssen zueinander passen, bevor etwas angelegt wird: höchstens 32 Gruppen.
    const int n = d.TeilnehmerProGruppe;
    if (!l.Ok() || d.AnzahlGruppen < 1 || d.AnzahlGruppen > MaxGruppen || n < MinProGruppe || n > MaxProGruppe ||
        d.AnzahlTeilnehmer != d.AnzahlGruppen * n ||
        d.PartienProGruppe != (d.MitRueckrunde ? n * (n - 1) : n * (n - 1) / 2) ||
        !l.PruefeAnzahl(d.AnzahlTeilnehmer, 1, MaxTeilnehmer, MinTeilnehmer))
        return DateiLeser::Beschaedigt;

    long long anzahl = 0;
    if (!l.LeseAnzahl(anzahl, d.AnzahlTeilnehmer, MinTeilnehmer) || anzahl != d.AnzahlTeilnehmer)
        return DateiLeser::Beschaedigt;
    if (!d.LegeAn()) return DateiLeser::KeinSpeicher;
    for (int i = 0; i < d.AnzahlTeilnehmer; ++i) LeseSatzTeilnehmer(l, d.Tln[i]);
    for (int g = 0; g < d.AnzahlGruppen && l.Ok(); ++g) {
        if (!l.LeseAnzahl(anzahl, n, MinReihe) || anzahl != n) return DateiLeser::Beschaedigt;
        for (int k = 0; k < n; ++k) {
            Tabellenreihe& r = d.Reihen[g * n + k];
            r.Tln = nullptr;
            LeseVerweis(l, d.Tln.get(), d.AnzahlTeilnehmer, r.Tln);
            l >> r.Flag >> r.Platz >> r.NameBox >> r.LogoBox;
            l.LeseBlock(r.SpaltenBoxen, sizeof(r.SpaltenBoxen));
            r.Farbe = -1;
        }
    }
    if (!l.LeseAnzahl(anzahl, d.AnzahlGruppen, MinGruppe) || anzahl != d.AnzahlGruppen)
        return DateiLeser::Beschaedigt;
    for (int g = 0; g < d.AnzahlGruppen && l.Ok(); ++g) {
        SatzJgJRunden& gruppe = d.Gruppen[g];
        l >> gruppe.Name >> gruppe.Index;
        if (!l.LeseAnzahl(anzahl, d.PartienProGruppe, MinPartie)) return DateiLeser::Beschaedigt;
        for (long long j = 0; j < anzahl && l.Ok(); ++j) {
            if (gruppe.Partien.AddElement(SatzJgJRundenPartie()) < 0 ||
                !LesePartie(l, d.Tln.get(), d.AnzahlTeilnehmer, gruppe.Partien[j]))
                return DateiLeser::KeinSpeicher;
        }
    }
    // Was hinter der letzten Gruppe steht, gehört zu keiner Datei dieses Aufbaus.
    return l.Ok() && l.Rest() == 0 && IstLesbar(d) ? DateiLeser::Gelesen : DateiLeser::Beschaedigt;
}
