// Die Datei des OpenligaDB-Plans (".kvt"): Kennung "OpenligaDB", Version, Kopf, Teams, Spieltage mit ihren
// Spielen; keine Tore, die bringt der Abgleich nach dem Öffnen zurück. Gelesen wird in frische Felder, die
// erst übernommen werden, wenn die ganze Datei stimmte.
#include "app/openliga/OpenligaDok.h"

#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/base/KvDateiStream.h"

#include <new>
#include <utility>
#include <vector>

namespace {

// Mindestgrößen in Bytes; so viel muss für jeden weiteren Eintrag noch in der Datei stehen.
constexpr size_t MinTeam = 1 + 4 + 2 + 2 + 8 * 4;
constexpr size_t MinSpieltag = 4 + 2 + 8;
constexpr size_t MinPartie = 6 + 6 * 4 + 16 + 7 * 4;
constexpr int MaxTeams = 4096;
constexpr int MaxSpieltage = 4096;

static_assert(sizeof(Gdiplus::RectF) == 16, "Rechtecke stehen als vier float in der Datei");

void SchreibePartie(KvDateiStream& a, const RndHRPartie& p) {
    const tm& z = p.Anstoss;
    a << p.Laeuft << p.NachEntscheidung << p.Fertig << p.NachLos << p.PaarungEntschieden << p.AnstossBekannt
      << p.ZusatzHeim << p.ZusatzGast << p.ToreHeim << p.ToreGast << p.Heim << p.Gast << p.Rechteck << z.tm_year
      << z.tm_mon << z.tm_mday << z.tm_wday << z.tm_hour << z.tm_min << z.tm_sec;
}

void LesePartie(DateiLeser& l, int teams, RndHRPartie& p) {
    tm& z = p.Anstoss;
    l >> p.Laeuft >> p.NachEntscheidung >> p.Fertig >> p.NachLos >> p.PaarungEntschieden >> p.AnstossBekannt >>
        p.ZusatzHeim >> p.ZusatzGast >> p.ToreHeim >> p.ToreGast;
    l.LeseIndex(p.Heim, teams);
    l.LeseIndex(p.Gast, teams);
    l >> p.Rechteck >> z.tm_year >> z.tm_mon >> z.tm_mday >> z.tm_wday >> z.tm_hour >> z.tm_min >> z.tm_sec;
    z.tm_yday = 0;
    z.tm_isdst = 0;
}

} // namespace

int OpenligaDok::OnSpeichernDokument(const wchar_t* pfad) {
    const KvStringW titel(m_Titel);
    return SpeichereTurnier(pfad, DateiTyp, titel, [this](KvDateiStream& a) { return SchreibeDatei(a); }) ? 1 : 0;
}

bool OpenligaDok::SchreibeDatei(KvDateiStream& a) const {
    // Was der Leser abwiese, wird nicht geschrieben.
    if (!IstLesbar(m_Teams.get(), m_AnzahlTeams, m_Spieltage.get(), m_AnzahlSpieltage, m_AktuellerSpieltag)) {
        const KvStringW grund = Dateibruch(m_Spieltage.get(), m_AnzahlSpieltage);
        return SpeichernVerweigert(grund.getCount() ? grund : KvStringW(L"der Plan passt nicht zu seinen Zahlen"));
    }
    bool ok = SchreibeText(a, DateiKennung) && SchreibeText(a, DateiVersion);
    a << m_AktuellerSpieltag << m_AnzahlSpieltage << m_AnzahlTeams << m_AnsichtBreite << m_AnsichtHoehe;
    ok = SchreibeText(a, m_LigaPfad) && SchreibeText(a, m_Titel) && ok;
    // In die Datei kommen die Zähler des ganzen Felds, wie der Leser sie neu zählt.
    std::vector<Teilnehmer> feld(m_Teams.get(), m_Teams.get() + m_AnzahlTeams);
    ZaehleSpiele(feld.data(), m_AnzahlTeams, m_Spieltage.get(), 0, m_AnzahlSpieltage);
    for (const Teilnehmer& t : feld) {
        a << t.Flag << t.IndexIcon;
        ok = SchreibeText(a, t.Name) && SchreibeText(a, t.ImageListName) && ok;
        a.Write(t.Zaehler, 8 * sizeof(int));
    }
    for (int s = 0; s < m_AnzahlSpieltage; ++s) {
        const OldbSpieltag& tag = m_Spieltage[s];
        a << tag.GruppenOrderId;
        ok = SchreibeText(a, tag.Name) && ok;
        const long long n = tag.Partien.GetAnzahlElemente();
        a << n;
        for (long long k = 0; k < n; ++k) SchreibePartie(a, tag.Partien[k]);
    }
    return ok;
}

void OpenligaDok::NachDemOeffnen() {
    m_ImportAktiv = false;
    // Geändert ist der Plan danach nur, wenn der Abgleich wirklich etwas nachholte; Laufmarken, die sich
    // beim Öffnen umstellen, zählen nicht.
    AktualisiereSpieltage();
    bool laufmarken = false;
    SetzeLaufmarken(GetJetzt(), laufmarken);
}

DateiLeser::Ergebnis OpenligaDok::LeseDatei(DateiLeser& l) {
    // Die Kennung darf fehlen: dann steht die Version vorn.
    KvStringW text;
    l >> text;
    if (text == DateiKennung) l >> text;
    if (!l.Ok()) return DateiLeser::Beschaedigt;
    if (!(text == DateiVersion)) return DateiLeser::FalscheVersion;

    int aktuell = 0, spieltage = 0, teams = 0, breite = 0, hoehe = 0;
    KvStringW ligaPfad, titel;
    l >> aktuell >> spieltage >> teams >> breite >> hoehe >> ligaPfad >> titel;
    if (!l.PruefeAnzahl(teams, 0, MaxTeams, MinTeam) || !l.PruefeAnzahl(spieltage, 0, MaxSpieltage, MinSpieltag))
        return DateiLeser::Beschaedigt;
    if (aktuell < 0 || (spieltage > 0 ? aktuell >= spieltage : aktuell != 0)) return DateiLeser::Beschaedigt;

    std::unique_ptr<Teilnehmer[]> neueTeams(new (std::nothrow) Teilnehmer[teams]);
    std::unique_ptr<OldbSpieltag[]> neueTage(new (std::nothrow) OldbSpieltag[spieltage]);
    if (!neueTeams || !neueTage) return DateiLeser::KeinSpeicher;
    for (int i = 0; i < teams && l.Ok(); ++i) {
        Teilnehmer& t = neueTeams[i];
        l >> t.Flag >> t.IndexIcon;
        l.LeseText(t.Name, MaxNamensLaenge);
        l >> t.ImageListName;
        l.LeseBlock(t.Zaehler, 8 * sizeof(int));
    }
    for (int s = 0; s < spieltage && l.Ok(); ++s) {
        OldbSpieltag& tag = neueTage[s];
        long long n = 0;
        l >> tag.GruppenOrderId >> tag.Name;
        if (!l.LeseAnzahl(n, 1 << 20, MinPartie)) break;
        for (long long k = 0; k < n && l.Ok(); ++k) {
            RndHRPartie p;
            LesePartie(l, teams, p);
            if (tag.Partien.AddElement(p) < 0) return DateiLeser::KeinSpeicher;
        }
    }
    // Was hinter dem letzten Spieltag steht, gehört zu keiner Datei dieses Aufbaus.
    if (!l.Ok() || l.Rest() != 0 || !IstLesbar(neueTeams.get(), teams, neueTage.get(), spieltage, aktuell))
        return DateiLeser::Beschaedigt;

    m_Teams = std::move(neueTeams);
    m_Spieltage = std::move(neueTage);
    m_AnzahlTeams = teams;
    m_AnzahlSpieltage = spieltage;
    m_AktuellerSpieltag = aktuell;
    m_AnsichtBreite = breite;
    m_AnsichtHoehe = hoehe;
    m_LigaPfad = ligaPfad;
    m_Titel = titel;
    return DateiLeser::Gelesen;
}

bool OpenligaDok::IstStimmig() const {
    return IstStimmig(m_Teams.get(), m_AnzahlTeams, m_Spieltage.get(), m_AnzahlSpieltage,
                      m_AktuellerSpieltag);
}

bool OpenligaDok::IstLesbar(const Teilnehmer* teams, int anzahlTeams, const OldbSpieltag* tage, int anzahlTage,
                            int aktuell) {
    if (anzahlTeams < 0 || anzahlTage < 0 || (anzahlTeams > 0 && !teams) || (anzahlTage > 0 && !tage) ||
        aktuell < 0 || (anzahlTage > 0 ? aktuell >= anzahlTage : aktuell != 0))
        return false;
    for (int s = 0; s < anzahlTage; ++s) {
        const KvArray<RndHRPartie>& partien = tage[s].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
            const RndHRPartie& p = partien[k];
            // Losentscheid und Entscheidung setzt der Ergebnisdialog, auch über ein Ergebnis des Abgleichs:
            // beides liest sich.
            if (p.Heim < -1 || p.Heim >= anzahlTeams || p.Gast < -1 || p.Gast >= anzahlTeams || p.ZusatzHeim != 0 ||
                p.ZusatzGast != 0)
                return false;
        }
    }
    return Dateibruch(tage, anzahlTage).getCount() == 0;
}

// Wie Aufbau, Abgleich und Ergebnisdialog es halten: kein Team auf beiden Seiten, Stände 0 bis 999, kein
// Spiel zugleich fertig und laufend.
KvStringW OpenligaDok::Eingabebruch(const OldbSpieltag* tage, int anzahlTage) {
    for (int s = 0; tage && s < anzahlTage; ++s) {
        const KvArray<RndHRPartie>& partien = tage[s].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
            const RndHRPartie& p = partien[k];
            // Teams stehen als Index; -1 ist kein Team und stört auf beiden Seiten nicht.
            KvStringW grund = p.Heim >= 0 && p.Heim == p.Gast ? eingaberegeln::Seiten(&p.Heim, &p.Heim)
                                                                : KvStringW(L"");
            if (!grund.getCount()) grund = eingaberegeln::Stand(p.ToreHeim, p.ToreGast);
            if (!grund.getCount()) grund = eingaberegeln::FertigUndLaeuft(p.Fertig, p.Laeuft);
            if (grund.getCount()) return eingaberegeln::Stelle(L"Spieltag", s + 1, static_cast<int>(k) + 1, grund);
        }
    }
    return KvStringW(L"");
}

// Zwischen den Linien: was ein Weg des Programms schreibt, eine Eingabe aber nicht annähme. Je Zeile der
// Stand | der Weg, der ihn schreibt | wie der Leser ihn nimmt. Bereinigt wird nichts; die Tabellen zählen es,
// wie das Programm es zählt.
// - Stand außerhalb 0 bis 999, auch negativ | Ergebnisdialog ("+" ohne Obergrenze, Felder ohne
//   Längengrenze, ein eingefügtes Vorzeichen), Aufbau und Abgleich (die Zahlen des Dienstes) | wie er steht,
//   zählt als Zahl
// - ein Team auf beiden Seiten | Aufbau aus OpenligaDB (ein Spiel X - X des Dienstes) | wie es steht, zählt
//   für das Team als Heim und als Gast
// Kein Weg setzt ein fertiges Spiel auf "läuft": der Ergebnisdialog, die Laufmarken und der Abgleich nehmen
// die Laufmarke eines fertigen Spiels weg.
KvStringW OpenligaDok::Dateibruch(const OldbSpieltag* tage, int anzahlTage) {
    for (int s = 0; tage && s < anzahlTage; ++s) {
        const KvArray<RndHRPartie>& partien = tage[s].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
            const KvStringW grund = eingaberegeln::FertigUndLaeuft(partien[k].Fertig, partien[k].Laeuft);
            if (grund.getCount()) return eingaberegeln::Stelle(L"Spieltag", s + 1, static_cast<int>(k) + 1, grund);
        }
    }
    return KvStringW(L"");
}

bool OpenligaDok::IstStimmig(const Teilnehmer* teams, int anzahlTeams, const OldbSpieltag* tage,
                             int anzahlTage, int aktuell) {
    if (!IstLesbar(teams, anzahlTeams, tage, anzahlTage, aktuell)) return false;
    // Wie oft jedes Team in einem Spiel mit zwei Teams steht: mehr Spiele kann keine Tabelle zählen.
    std::vector<long long> spiele(static_cast<size_t>(anzahlTeams));
    for (int s = 0; s < anzahlTage; ++s) {
        const KvArray<RndHRPartie>& partien = tage[s].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k) {
            const RndHRPartie& p = partien[k];
            if (p.Heim < 0 || p.Gast < 0) continue;
            ++spiele[p.Heim];
            ++spiele[p.Gast];
        }
    }
    // Die Zähler stammen aus der letzten Tabelle (ganzes Feld oder ein Spieltag); zueinander passen sie
    // immer.
    for (int t = 0; t < anzahlTeams; ++t) {
        const int* z = teams[t].Zaehler;
        const auto u = [z](int i) { return static_cast<unsigned>(z[i]); };
        if (z[TzSpiele] < 0 || z[TzSpiele] > spiele[t] || z[TzSiege] < 0 || z[TzUnentschieden] < 0 ||
            z[TzNiederlagen] < 0 || u(TzSpiele) != u(TzSiege) + u(TzUnentschieden) + u(TzNiederlagen) ||
            u(TzDifferenz) != u(TzToreFuer) - u(TzToreGegen) ||
            u(TzPunkte) != 3 * u(TzSiege) + u(TzUnentschieden))
            return false;
        for (int i = TzPunkte + 1; i < Teilnehmer::AnzahlZaehler; ++i)
            if (z[i] != 0) return false;
    }
    return true;
}
