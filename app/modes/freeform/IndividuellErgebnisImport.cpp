// Import der Ergebnisse in die Spiele, die der Plan schon hat (UTF-16LE, Felder mit Komma; mehrere Kommas
// hintereinander trennen wie eines). Fußballrunden lesen "Datum,Zeit,Heim,Gast,h:g", Eishockeyrunden
// "Datum,Zeit,Heim,Gast,1. Drittel,2. Drittel,3. Drittel,Endstand,Penalty,Overtime" (die Marken gesetzt, wenn
// "true" darin steht; fehlende Felder sind 0). Nach einer Zeile darf ein Torblock stehen: "Treffer,n", n
// Torzeilen, "End". Gefunden wird ein Spiel an beiden Namen (ohne Leerzeichen) und am Anstoß. Ein Torblock
// ohne "End" hält das Lesen an: was davor stand, wird gebucht, von der Zeile des Blocks nur seine Tore, und
// die Meldung sagt es. In einer CR-LF-Datei ist eine leere Zeile eine Zeile ohne Felder: sie beendet den
// Fußballimport und trifft im Eishockey kein Spiel.
#include "app/modes/freeform/IndividuellErgebnisImport.h"

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Teilnehmer.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using namespace importtext;

using Ergebniszeile = IndividuellErgebnisImport::Zeile;

// Die Felder einer Zeile; leere Felder gibt es nicht, sie verschwinden zwischen zwei Kommas.
std::vector<std::wstring_view> Felder(std::wstring_view zeile) {
    std::vector<std::wstring_view> felder;
    size_t anfang = 0;
    while (anfang <= zeile.size()) {
        size_t ende = zeile.find(L',', anfang);
        if (ende == std::wstring_view::npos) ende = zeile.size();
        if (ende > anfang) felder.push_back(zeile.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return felder;
}

// Ungekürzt: die Spiele nennen ihre Teilnehmer mit dem ganzen Namen.
KvStringW Name(std::wstring_view feld) {
    return OhneKommas(Trimme(feld, L" ,"));
}

// "h:g": h vor dem ersten Doppelpunkt, g die Zahl dahinter ("2:1:0" ist 2:1). false, wenn eine Seite leer
// ist.
bool Stand(std::wstring_view feld, int& heim, int& gast) {
    const std::wstring_view s = Trimme(feld, L" ,\r\n");
    const size_t doppelpunkt = s.find(L':');
    if (doppelpunkt == std::wstring_view::npos) return false;
    const std::wstring_view h = Trimme(s.substr(0, doppelpunkt), L" ,");
    const std::wstring_view g = Trimme(s.substr(doppelpunkt + 1), L" ,");
    if (h.empty() || g.empty()) return false;
    heim = Zahl(h);
    gast = Zahl(g);
    return true;
}

// Eishockey: "h:g" mit jeder Seite beschnitten; was fehlt (das Feld, eine Seite, der Doppelpunkt), ist 0.
void StandOderNull(std::wstring_view feld, int& heim, int& gast) {
    const size_t doppelpunkt = feld.find(L':');
    heim = Zahl(Trimme(feld.substr(0, doppelpunkt), L" ,"));
    gast = doppelpunkt == std::wstring_view::npos ? 0 : Zahl(Trimme(feld.substr(doppelpunkt + 1), L" ,"));
}

// Der Teil nr (ab 0) von text zwischen den Trennzeichen; leer, wenn es ihn nicht gibt.
std::wstring_view Teil(std::wstring_view text, wchar_t trenner, int nr) {
    for (; nr > 0; --nr) {
        const size_t stelle = text.find(trenner);
        if (stelle == std::wstring_view::npos) return {};
        text.remove_prefix(stelle + 1);
    }
    return text.substr(0, text.find(trenner));
}

// "TT.MM.JJJJ" und "hh:mm"; ein fehlender Teil ist 0 (das Spiel findet sich dann nicht, die Zeilen danach
// zählen weiter).
void Anstoss(std::wstring_view datum, std::wstring_view zeit, tm& anstoss) {
    const std::wstring_view d = Trimme(datum, L" ,");
    const std::wstring_view z = Trimme(zeit, L" ,");
    anstoss = tm{};
    anstoss.tm_mday = Zahl(Teil(d, L'.', 0));
    anstoss.tm_mon = Zahl(Teil(d, L'.', 1));
    anstoss.tm_year = Zahl(Teil(d, L'.', 2));
    anstoss.tm_hour = Zahl(Teil(z, L':', 0));
    anstoss.tm_min = Zahl(Teil(z, L':', 1));
}

bool LeseFussball(std::wstring_view zeile, Ergebniszeile& e) {
    const std::vector<std::wstring_view> f = Felder(zeile);
    if (f.size() < 5) return false;
    Anstoss(f[0], f[1], e.Anstoss);
    e.Heim = Name(f[2]);
    e.Gast = Name(f[3]);
    return e.Heim.getCount() && e.Gast.getCount() && Stand(f[4], e.ToreHeim, e.ToreGast);
}

// Jede Zeile liest sich: ein fehlendes Feld ist 0 oder eine nicht gesetzte Marke. Ohne beide Namen trifft sie
// kein Spiel.
void LeseEishockey(std::wstring_view zeile, Ergebniszeile& e) {
    const std::vector<std::wstring_view> f = Felder(zeile);
    const auto feld = [&f](size_t i) { return i < f.size() ? f[i] : std::wstring_view(); };
    Anstoss(feld(0), feld(1), e.Anstoss);
    e.Heim = Name(feld(2));
    e.Gast = Name(feld(3));
    for (int d = 0; d < 3; ++d)
        StandOderNull(feld(4 + d), e.Drittel[2 * d], e.Drittel[2 * d + 1]);
    StandOderNull(feld(7), e.ToreHeim, e.ToreGast);
    e.Penalty = Enthaelt(feld(8), L"true");
    e.Overtime = Enthaelt(feld(9), L"true");
}

Trefferliste LeseTor(std::wstring_view zeile, bool fussball) {
    const std::vector<std::wstring_view> f = Felder(zeile);
    auto feld = [&](size_t i) { return i < f.size() ? f[i] : std::wstring_view(); };
    Trefferliste t;
    t.Torschuetze = OhneKommas(Trimme(feld(0), L" "));
    t.StandHeim = Ziffern(feld(1));
    t.StandGast = Ziffern(feld(2));
    t.Minute = ZiffernText(feld(3));
    t.Seite = 0;
    if (fussball) {
        t.Eigentor = Ziffern(feld(4)) != 0;
        t.Elfmeter = Ziffern(feld(5)) != 0;
        t.Nachspielzeit = Ziffern(feld(6)) != 0;
    }
    return t;
}

// Ein Torblock nach der Zeile: "Treffer,n", n Torzeilen, "End". Hat die Zeile kein Spiel oder der Block keine
// Tore, fällt nur die Zeile "Treffer" weg; was danach kommt, liest sich wieder als Ergebniszeile. Die Tore
// werden einmal nach dem Block nach Stand geordnet (stabil: gleiche Stände bleiben in der Folge der Datei),
// nicht nach jeder Torzeile: ein langer Block kostet so nur n log n. false, wenn "End" fehlt; die gelesenen
// Tore stehen dann in e.
bool LeseTorblock(Leser& l, Ergebniszeile& e, bool fussball) {
    const Zeile* treffer = l.Folgende();
    if (!treffer || !Enthaelt(treffer->Text, L"Treffer")) return true;
    l.Nimm();
    const std::vector<std::wstring_view> f = Felder(l.Text());
    const int tore = f.size() > 1 ? Ziffern(f[1]) : 0;
    if (e.Runde < 0 || tore <= 0) return true;
    e.Tore.DeleteAllElemente();
    e.Tore.SetGroesse(std::min<long long>(tore, l.Rest()));
    for (int i = 0; i < tore && l.Folgende(); ++i) {
        l.Nimm();
        e.Tore.AddElement(LeseTor(l.Text(), fussball));
    }
    Trefferliste::OrdneBlockNachStand(e.Tore);
    Trefferliste::SetzeSeitenNachStand(e.Tore);
    e.MitToren = true;
    const Zeile* ende = l.Folgende();
    l.Nimm();
    return ende && Enthaelt(ende->Text, L"End");
}

} // namespace

// Die Spiele der geltenden Art nach beiden Namen ohne Leerzeichen, jedes mit Runde und Spiel in der Folge, in
// der FindePartie sucht: der Import sucht jede Zeile hier, statt alle Runden zu durchlaufen.
class IndividuellErgebnisImport::Spielindex {
public:
    template <class Runden> explicit Spielindex(const Runden& runden) {
        for (size_t r = 0; r < runden.size(); ++r)
            for (size_t m = 0; m < runden[r].Partien.size(); ++m) {
                const auto& p = runden[r].Partien[m];
                m_Spiele[Schluessel(p.Heim, p.Gast)].push_back(
                    {static_cast<int>(r), static_cast<int>(m), p.Anstoss});
            }
    }
    // Das erste Spiel Heim gegen Gast mit diesem Anstoß; false ohne.
    bool Finde(const KvStringW& heim, const KvStringW& gast, const tm& anstoss, int& runde,
               int& partie) const {
        runde = partie = -1;
        const auto it = m_Spiele.find(Schluessel(heim, gast));
        if (it == m_Spiele.end()) return false;
        for (const Spiel& s : it->second)
            if (individuell::GleicherAnstoss(s.Anstoss, anstoss)) {
                runde = s.Runde;
                partie = s.Partie;
                return true;
            }
        return false;
    }

private:
    struct Spiel {
        int Runde, Partie;
        tm Anstoss;
    };
    static std::wstring Schluessel(const KvStringW& heim, const KvStringW& gast) {
        std::wstring h, g;
        teilnehmername::OhneLeerzeichen(heim.getData() ? heim.getData() : L"", h);
        teilnehmername::OhneLeerzeichen(gast.getData() ? gast.getData() : L"", g);
        return h + L'\n' + g;
    }
    std::unordered_map<std::wstring, std::vector<Spiel>> m_Spiele;
};

// Die Teilnehmer nach ihrem genauen Namen (der erste des Namens, wie FindeTeilnehmer), einmal je Import
// gebaut: zwei Suchen je Zeile durch alle Teilnehmer wüchsen mit Plan und Datei zugleich.
class IndividuellErgebnisImport::Teilnehmerindex {
public:
    explicit Teilnehmerindex(const std::vector<Teilnehmer>& tln) {
        for (const Teilnehmer& t : tln)
            m_Index.try_emplace(Schluessel(t.Name), &t);
    }
    const Teilnehmer* operator()(const KvStringW& name) const {
        const auto it = m_Index.find(Schluessel(name));
        return it == m_Index.end() ? nullptr : it->second;
    }

private:
    static std::wstring Schluessel(const KvStringW& name) { return name.getData() ? name.getData() : L""; }
    std::unordered_map<std::wstring, const Teilnehmer*> m_Index;
};

IndividuellErgebnisImport::IndividuellErgebnisImport(TurnierDokument& dok, IndividuellDaten& d, bool fussball)
    : m_Dok(dok), m_D(d), m_Fussball(fussball),
      m_Index(fussball ? std::make_unique<Spielindex>(d.Runden) : std::make_unique<Spielindex>(d.EHRunden)),
      m_Teilnehmer(std::make_unique<Teilnehmerindex>(d.Tln)) {}

IndividuellErgebnisImport::~IndividuellErgebnisImport() = default;

bool IndividuellErgebnisImport::LiesFussball(Leser& l, std::vector<Ergebniszeile>& saetze) {
    Ergebniszeile e;
    // Die Datei endet an einer Zeile ohne Namen oder Stand (etwa einer Überschrift).
    if (!LeseFussball(l.Text(), e)) return l.Beende();
    return Nimm(l, e, saetze);
}

bool IndividuellErgebnisImport::LiesEishockey(Leser& l, std::vector<Ergebniszeile>& saetze) {
    Ergebniszeile e;
    LeseEishockey(l.Text(), e);
    return Nimm(l, e, saetze);
}

// Ein Teilnehmer auf beiden Seiten trifft kein Spiel des Plans. Ein Stand über drei Ziffern übergeht nur
// diese Zeile; ihr Spiel wird trotzdem gesucht, damit ihr Torblock mitgeht und seine Zeilen nicht als
// Ergebniszeilen gelesen werden. Ebenso ein Tor, dessen Zwischenstand der Tordialog nicht annähme: gebucht
// ließe es sich speichern, aber nicht wieder öffnen.
bool IndividuellErgebnisImport::Nimm(Leser& l, Ergebniszeile& e, std::vector<Ergebniszeile>& saetze) {
    const bool beideSeiten = eingaberegeln::BrichtSeiten((*m_Teilnehmer)(e.Heim), (*m_Teilnehmer)(e.Gast));
    if (!beideSeiten && e.Heim.getCount() && e.Gast.getCount())
        m_Index->Finde(e.Heim, e.Gast, e.Anstoss, e.Runde, e.Partie);
    const int nummer = l.Nummer();
    KvStringW grund = eingaberegeln::Stand(e.ToreHeim, e.ToreGast);
    if (grund.getCount()) Uebergehe(nummer, grund);
    // Eine Zeile, deren Spiel es nicht gibt, nennt die Meldung am Ende, ebenso ihre "Treffer"-Zeile; eine ohne
    // Inhalt (die leere Zeile einer CR-LF-Datei) nennt sie nicht.
    const bool ohneSpiel = e.Runde < 0 && !grund.getCount() && !LeereZeile(l.Text());
    if (ohneSpiel) l.Uebergehe();
    const bool mitEnd = LeseTorblock(l, e, m_Fussball);
    if (ohneSpiel && l.Nummer() != nummer) l.Uebergehe();
    for (long long k = 0; !grund.getCount() && k < e.Tore.GetAnzahlElemente(); ++k) {
        grund = eingaberegeln::Stand(e.Tore[k].StandHeim, e.Tore[k].StandGast);
        if (grund.getCount()) Uebergehe(nummer, grund);
    }
    // Ohne "End" bleiben die gelesenen Tore im Spiel, sein Ergebnis bleibt, wie es war; dann endet der
    // Import.
    e.NurTore = !mitEnd;
    if (e.Runde >= 0 && !grund.getCount() && (mitEnd || e.Tore.GetAnzahlElemente() > 0))
        saetze.push_back(std::move(e));
    if (mitEnd) return true;
    m_OhneEnd = true;
    return l.Beende();
}

void IndividuellErgebnisImport::Uebergehe(int nummer, const KvStringW& grund) {
    KvStringW zeile;
    zeile.Format(L"Zeile %d: %s\n", nummer, grund.getData());
    m_Uebergangen = m_Uebergangen + zeile;
}

bool IndividuellErgebnisImport::Buche(const std::vector<Ergebniszeile>& saetze) {
    m_Dok.AendereZusammen(aenderung::Plan | aenderung::Tabelle, [&] {
        for (const Ergebniszeile& e : saetze)
            BucheZeile(e);
        return true;
    });
    return true;
}

void IndividuellErgebnisImport::Melde(const std::weak_ptr<int>& lebt,
                                      const individuell::Meldung& melde) const {
    if (!lebt.expired() && m_OhneEnd)
        melde(L"Falsches Format der Importdatei", L"Fehler Import", MB_OK | MB_ICONERROR);
    if (!lebt.expired() && m_Uebergangen.getCount())
        melde(m_Uebergangen + L"Diese Zeilen wurden nicht gebucht.", L"Import", MB_OK | MB_ICONWARNING);
}

void IndividuellErgebnisImport::BucheEishockey(EHPartie& es, const Zeile& e) {
    es.Fertig = true;
    es.Laeuft = false;
    es.ToreHeim = e.ToreHeim;
    es.ToreGast = e.ToreGast;
    for (int d = 0; d < 6; ++d)
        es.Drittel[d] = e.Drittel[d];
    // Höchstens eine Entscheidung; Penalty geht vor.
    es.Penalty = e.Penalty;
    es.Overtime = e.Overtime && !e.Penalty;
    DelPartie::SetzeEntscheidung(es.ToreHeim, es.ToreGast, es.Overtime, es.Penalty, es.Drittel);
    // Das Paar der Entscheidung hat einen Sieger: Heim nur mit mehr Toren, sonst der Gast, auch bei Gleichstand.
    if (es.ToreHeim == es.ToreGast && (es.Overtime || es.Penalty)) {
        const int paar = es.Overtime ? DwOvertimeHeim : DwPenaltyHeim;
        es.Drittel[paar] = 0;
        es.Drittel[paar + 1] = 1;
    }
}

void IndividuellErgebnisImport::BucheZeile(const Ergebniszeile& e) {
    IndividuelleRnd* fr = m_Fussball ? individuell::Bei(m_D.Runden, e.Runde) : nullptr;
    IndividuelleEHRnd* er = m_Fussball ? nullptr : individuell::Bei(m_D.EHRunden, e.Runde);
    RndPartie* fs = fr ? individuell::Bei(fr->Partien, e.Partie) : nullptr;
    EHPartie* es = er ? individuell::Bei(er->Partien, e.Partie) : nullptr;
    TurnierUmgebung* u = m_Dok.GetUmgebung();
    if (e.MitToren) {
        for (long long i = 0; u && i < e.Tore.GetAnzahlElemente(); ++i)
            if (e.Tore[i].Torschuetze.getCount()) u->LegeTrefferAn(e.Tore[i].Torschuetze);
        if (fs) fs->Treffer = e.Tore;
        if (es) es->Treffer = e.Tore;
    }
    if (e.NurTore) return;
    // Ein fertiges Fußballspiel ohne seine Teilnehmer bleibt, wie es war.
    const bool fussballBleibt = fs && fs->Fertig && !((*m_Teilnehmer)(fs->Heim) && (*m_Teilnehmer)(fs->Gast));
    if (fs && !fussballBleibt) {
        fs->Fertig = true;
        fs->Laeuft = false;
        fs->ToreHeim = e.ToreHeim;
        fs->ToreGast = e.ToreGast;
    }
    if (es) BucheEishockey(*es, e);
}
