// Der Rundweg über die vier Eishockey-Arten (Liga mit Playoffs, Ligaphase, Gruppen, Runden): zufällige
// Folgen von Ergebnissen, Zurücknahmen, Seiten, Namen, Toren, Serien, Best of, Tabellenart und Importen
// über die Operationen der Dokumente; nach jedem Schritt gespeichert, in ein frisches Dokument geöffnet und
// wieder gespeichert. Feste Saat im CI; von Hand mit KV_WEG_SAAT, KV_WEG_SCHRITTE und KV_WEG_FOLGE.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/modes/icehockeyleague/DELAnmeldung.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/shell/records/Trefferliste.h"
#include "tests/support/KvArtRundweg.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kvtest::ArtGang;
using kvtest::U8;
using kvtest::Wuerfel;
using kvtest::ZaehlerZeile;
// Refers to the shared name pool instead of copying it, so std::size(Namen) still gives the number
// of entries. Names are drawn independently of the ones already in use, so a renaming can give two
// participants the same name.
constexpr auto& Namen = kvtest::WegNamen;

// Meist ein kleiner Stand, selten einer über 999, den jede Eingabe abweist.
int Tore(std::mt19937& z) {
    // The first roll hits 0 in one case out of 20 and yields 1000; the other 19 lead to a second
    // roll from 0 to 4. Both bounds of Wuerfel are inclusive, which is why index rolls below end
    // at the count minus one.
    return Wuerfel(z, 0, 19) == 0 ? 1000 : Wuerfel(z, 0, 4);
}

// Casts a roll from 0 to 2 straight into the enum, so an enumerator with a higher value would not
// be drawn until the upper bound is raised.
DelEntscheidung Art(std::mt19937& z) {
    return static_cast<DelEntscheidung>(Wuerfel(z, 0, 2));
}

// A side can be unset, so a null pointer prints as "-" instead of being dereferenced.
std::string Seite(const Teilnehmer* t) {
    return t ? U8(t->Name) : "-";
}

// Puts one game on one line. The flags follow each other without separators in the order Fertig,
// Laeuft, Overtime, Penalty: a finished 3:2 after overtime between A and B gives "A-B 3:2 1010
// Tore 0". Of the goals only the count appears, so a changed scorer with an equal count leaves
// this line as it was.
std::string Zeile(const DelPartie& p) {
    std::ostringstream s;
    s << Seite(p.Heim) << '-' << Seite(p.Gast) << ' ' << p.ToreHeim << ':' << p.ToreGast << ' ' << p.Fertig
      << p.Laeuft << p.Overtime << p.Penalty << " Tore " << p.Treffer.GetAnzahlElemente() << '\n';
    return s.str();
}

// Lists place and name for the first n rows, such as "1.A 2.B ". A null r skips the loop and
// leaves just the newline; otherwise r must point to at least n rows.
std::string Reihen(const Tabellenreihe* r, int n) {
    std::ostringstream s;
    for (int i = 0; r && i < n; ++i) s << r[i].Platz << '.' << Seite(r[i].Tln) << ' ';
    return s.str() + '\n';
}

// Builds a goal whose name comes from the same pool as the participants' names and whose three
// numbers are small rolls, so equal goals can turn up repeatedly.
Trefferliste ZufallsTor(std::mt19937& z) {
    return kvtest::Tor(Namen[Wuerfel(z, 0, std::size(Namen) - 1)], Wuerfel(z, 1, 2), Wuerfel(z, 0, 3),
                       Wuerfel(z, 0, 3));
}

// ------------------------------------------------------------------------------------ Liga mit Playoffs

class DelGang : public ArtGang {
public:
    // Sets up a league of four teams with playoff series of best of 5. If creation fails, m_Dok is
    // emptied, and that null pointer is the only sign of failure the constructor leaves behind.
    explicit DelGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotDEL, ordner) {
        m_Dok = Erzeuge(m_U);
        // The prepared answer has to be in place before ErstelleNeu and the later steps, so that a
        // question put through m_U finds IDYES.
        m_U.Antworten = {IDYES};
        ModusEinstellungen e = kvtest::EishockeyLiga(4, L"Rundweg");
        e.BestOfPlayoff = 5;
        // Dok() is null both for an empty m_Dok and for a document of another type, so this one
        // test covers both before ErstelleNeu is called.
        if (!Dok() || !Dok()->ErstelleNeu(e)) m_Dok.reset();
    }

    // The position of a name is the number that Tue switches on: "Ergebnis" is case 0, "Import
    // Playoff" is case 15. Insert or move a name only together with its case, otherwise the label
    // and the operation drift apart.
    std::vector<std::string> Schrittarten() const override {
        return {"Ergebnis",  "Zurücknehmen", "Teilnehmer", "Seiten tauschen", "Umbenennen", "Serie",
                "Serienspiel", "Serienspiel zurück", "Best of", "Tabellenart", "Punkte", "Tor",
                "Serientor", "Import Ergebnisse", "Import Spieltag", "Import Playoff"};
    }

    // Rolls the targets first, then runs the operation chosen by art and returns a log text with
    // the target, the input and, after "->", what the operation returned. A refused input is an
    // ordinary step here; nothing is asserted in this method. It dereferences Dok() unchecked, so
    // it relies on the constructor having kept m_Dok.
    std::string Tue(int art, std::mt19937& z) override {
        DELDok& d = *Dok();
        const int tag = Wuerfel(z, 0, d.GetAnzahlSpieltage() - 1);
        const int m = Wuerfel(z, 0, d.GetSpieleProSpieltag() - 1);
        const int s = Wuerfel(z, 0, DELDok::AnzahlStufen - 1);
        // The order of these rolls matters: the range of k depends on stage s, and the range of g
        // on series k of that stage. They are read from the document at every step because earlier
        // steps may have changed the lists. Each list needs at least one element, or the upper
        // bound would be -1.
        const int k = Wuerfel(z, 0, d.GetStufe(s)->Serien.GetAnzahlElemente() - 1);
        const int g = Wuerfel(z, 0, d.GetSerie(s, k)->Spiele.GetAnzahlElemente() - 1);
        std::ostringstream o;
        o << "Tag " << tag << " Spiel " << m << " Serie " << s << '/' << k << '/' << g << ' ';
        switch (art) {
        case 0: {
            DelStand st;
            st.Heim = Tore(z);
            st.Gast = Tore(z);
            // Three out of four games are entered as finished. Laeuft is the exact opposite, so a
            // state is never both finished and running, nor neither of the two.
            st.Fertig = Wuerfel(z, 0, 3) > 0;
            st.Laeuft = !st.Fertig;
            st.Art = Art(z);
            o << st.Heim << ':' << st.Gast << " -> " << d.TrageStandEin(tag, m, st);
            break;
        }
        case 1: o << "-> " << d.OeffneErgebnis(tag, m); break;
        case 2: {
            // The range starts at -1, one below the first team index, so the step also passes a
            // value that belongs to no team. The team already on the other side is not excluded.
            const int t = Wuerfel(z, -1, d.GetAnzahlTeams() - 1);
            o << "Seite -> " << t << " -> " << d.SetzeTeilnehmer(tag, m, Wuerfel(z, 1, 2), t);
            break;
        }
        case 3: o << "-> " << d.TauscheSeiten(tag, m); break;
        case 4: { // auch wie beim Verlassen des Namensfelds: das Logo bleibt
            const wchar_t* name = Namen[Wuerfel(z, 0, std::size(Namen) - 1)];
            const bool logoBleibt = Wuerfel(z, 0, 1);
            o << kvtest::Utf8(name) << (logoBleibt ? " Logo bleibt" : "") << " -> "
              << d.BenenneMitPlayoffs(Wuerfel(z, 0, 3), KvStringW(name), logoBleibt);
            break;
        }
        case 5: {
            // Both teams are rolled independently from the four, so in one case out of four a
            // series is requested between a team and itself. SetzeSerie takes names, whereas
            // SetzeTeilnehmer above takes an index.
            const Teilnehmer* a = d.GetTeam(Wuerfel(z, 0, 3));
            const Teilnehmer* b = d.GetTeam(Wuerfel(z, 0, 3));
            o << U8(a->Name) << '/' << U8(b->Name) << " -> " << d.SetzeSerie(s, k, a->Name, b->Name);
            break;
        }
        case 6: {
            // Uses the same rolls as the league result, but aims at game g of series k in stage s.
            DelStand st;
            st.Heim = Tore(z);
            st.Gast = Tore(z);
            st.Fertig = Wuerfel(z, 0, 3) > 0;
            st.Laeuft = !st.Fertig;
            st.Art = Art(z);
            o << st.Heim << ':' << st.Gast << " -> " << d.TrageSerienStandEin(s, k, g, st);
            break;
        }
        case 7: o << "-> " << d.OeffneSerienspiel(s, k, g); break;
        case 8: {
            // The range covers even lengths and values far from the 5 set in the constructor. The
            // length applies to the whole stage s, not just to series k.
            const int b = Wuerfel(z, 1, 17);
            o << "Best of " << b << " -> " << d.SetzeBestOfStufe(s, b);
            break;
        }
        case 9: {
            const int typ = Wuerfel(z, 0, 1), folge = Wuerfel(z, 0, 2);
            o << "Typ " << typ << " Folge " << folge << " -> " << d.SetzeTabellenart(typ, folge);
            break;
        }
        case 10: {
            // Starts from the values now in force, so only the points for a win change and the
            // others keep what the document holds.
            EishockeyPunktwerte w = d.GetPunktwerte();
            w.Sieg = Wuerfel(z, 2, 3);
            o << "Sieg " << w.Sieg << " -> " << d.SetzePunktwerte(w, Wuerfel(z, 0, 1));
            break;
        }
        case 11: o << "-> " << d.FuegeTorHinzu(tag, m, ZufallsTor(z)); break;
        // The three indices select the overload for a series game; the call with tag and m above
        // adds to a league game.
        case 12: o << "-> " << d.FuegeTorHinzu(s, k, g, ZufallsTor(z)); break;
        case 13: { // Ergebnisse der Liga mit Anstoß, wie sie im Plan stehen
            const DelPartie* p = d.GetPartie(tag, m);
            // Without both names and a known start time no row can be written, so the step ends
            // with "-" as its whole log text and leaves the document alone.
            if (!p->Heim || !p->Gast || !p->AnstossBekannt) return "-";
            std::wostringstream t;
            // The date fields go out exactly as stored, without the shifts of month and year usual
            // for std::tm, so the row carries the start time as the plan holds it. The three pairs
            // before the result are fixed at 1:0, 0:0 and 0:0; only the final score is rolled and
            // can therefore contradict them or reach 1000.
            t << L"Liga\r\n" << p->Anstoss.tm_mday << L'.' << p->Anstoss.tm_mon << L'.' << p->Anstoss.tm_year
              << L',' << p->Anstoss.tm_hour << L':' << p->Anstoss.tm_min << L',' << kvtest::Text(p->Heim->Name)
              << L',' << kvtest::Text(p->Gast->Name) << L",1:0,0:0,0:0," << Tore(z) << L':' << Tore(z)
              << L",false,false\r\n";
            o << "-> " << d.ImportiereErgebnisse(ImportDatei(L"erg.csv", t.str()).c_str());
            break;
        }
        case 14: { // Anstöße und Paarungen eines Spieltags, manchmal eine Mannschaft gegen sich selbst
            std::wostringstream t;
            // The heading counts from 1 while tag counts from 0, so tag 0 becomes "Spieltag 1".
            t << L"Spieltag " << tag + 1 << L"\r\n";
            // This k counts games and hides the series index k from above; h and g in the loop are
            // team indices as well, not the series game.
            for (int k = 0; k < d.GetSpieleProSpieltag(); ++k) {
                // One row in five copies h on purpose. The remaining rolls hit h by chance in one
                // case out of four, so 1/5 + 4/5 * 1/4 = 2/5 of the rows pair a team with itself.
                // Rows are rolled independently, so a team may also appear several times on one
                // day.
                const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 4) == 0 ? h : Wuerfel(z, 0, 3);
                // Days stop at 28 so that the date exists in every month, and the month gets its
                // leading zero from ".0" because it has one digit. A row starts like
                // "7.03.2026,15:30,".
                t << Wuerfel(z, 1, 28) << L".0" << Wuerfel(z, 1, 9) << L".2026," << Wuerfel(z, 10, 20) << L":30,"
                  << kvtest::Text(d.GetTeam(h)->Name) << L',' << kvtest::Text(d.GetTeam(g)->Name) << L"\r\n";
            }
            o << kvtest::Utf8(t.str()) << "-> " << d.ImportiereSpieltag(ImportDatei(L"tag.csv", t.str()).c_str());
            break;
        }
        case 15: { // Spiele einer Serie, manchmal eine Mannschaft gegen sich selbst
            // Indexed by stage s, so there must be an entry for every value below
            // DELDok::AnzahlStufen, in the order of the stages. A further stage needs a further
            // heading here, otherwise the access runs past the array.
            const wchar_t* marken[] = {L"PrePlayoff", L"Viertelfinale", L"Halbfinale", L"Finale"};
            std::wostringstream t;
            t << marken[s] << L"\r\nPartie Nr. " << k + 1 << L"\r\n";
            for (int i = 0; i < 2; ++i) {
                const int h = Wuerfel(z, 0, 3), gast = Wuerfel(z, 0, 4) == 0 ? h : Wuerfel(z, 0, 3);
                // The game numbers are g + 1 and g + 2. If g is the last game, the second number
                // lies one past the current list: with five games and g = 4 the file names games 5
                // and 6.
                t << L"Spiel Nr. " << g + i + 1 << L"\r\n" << Wuerfel(z, 1, 28) << L".04.2026,19:30,"
                  << kvtest::Text(d.GetTeam(h)->Name) << L',' << kvtest::Text(d.GetTeam(gast)->Name) << L"\r\n";
            }
            o << kvtest::Utf8(t.str()) << "-> "
              << d.ImportierePlayoffPartien(ImportDatei(L"playoff.csv", t.str()).c_str());
            break;
        }
        }
        return o.str();
    }

protected:
    // Writes the state of the document passed in, not of m_Dok, so texts of different instances
    // can be compared. Whatever is not printed here cannot show up as a difference in this text; a
    // new stored field should therefore be added. A document of another type makes the reference
    // cast throw std::bad_cast.
    std::string Daten(TurnierDokument& dok) override {
        auto& d = dynamic_cast<DELDok&>(dok);
        std::ostringstream s;
        s << "Offen " << d.GetOffenePartien() << " Typ " << d.GetTabellenTyp() << " Folge " << d.GetFolge()
          << " Best of " << d.GetBestOfPre() << '/' << d.GetBestOfPlayoff() << '\n';
        for (int i = 0; i < d.GetAnzahlTeams(); ++i) s << ZaehlerZeile(*d.GetTeam(i));
        // The inner loop has no count of its own: it ends when GetPartie returns null for the
        // first m past the end. The stages below are walked in the same way.
        for (int t = 0; t < d.GetAnzahlSpieltage(); ++t)
            for (int m = 0; d.GetPartie(t, m); ++m) s << t << '/' << m << ' ' << Zeile(*d.GetPartie(t, m));
        for (int st = 0; d.GetStufe(st); ++st) {
            const PlayoffRunde& r = *d.GetStufe(st);
            s << "Stufe " << st << " Sieger";
            for (long long q = 0; q < r.Qualifiziert.GetAnzahlElemente(); ++q) s << ' ' << U8(r.Qualifiziert[q]);
            s << '\n';
            for (long long k = 0; k < r.Serien.GetAnzahlElemente(); ++k) {
                const Satz& serie = r.Serien[k];
                s << U8(serie.Team1) << '-' << U8(serie.Team2) << ' ' << serie.SiegeTeam1 << ':' << serie.SiegeTeam2
                  << " Bo" << serie.BestOf << ' ' << kvtest::Gebraucht(serie) << '\n';
                for (long long g = 0; g < serie.Spiele.GetAnzahlElemente(); ++g) {
                    // Series games carry their sides as names rather than as pointers to
                    // participants, so Zeile cannot be used and the line is built here.
                    const SatzPartien& sp = serie.Spiele[g];
                    s << ' ' << U8(sp.Heim) << '-' << U8(sp.Gast) << ' ' << sp.PunkteHeim << ':' << sp.PunkteGast
                      << ' ' << sp.SatzFertig << sp.SatzLaeuft << " Tore " << sp.Treffer.GetAnzahlElemente() << '\n';
                }
            }
        }
        return s.str();
    }
    // Gives the order of table 0, separately from the raw data, so a difference in ranking can be
    // told apart from one in the games.
    std::string Tabellen(TurnierDokument& dok) override {
        auto& d = dynamic_cast<DELDok&>(dok);
        return Reihen(d.GetReihe(0), d.GetAnzahlTeams());
    }

private:
    // Casts anew on each call instead of keeping a pointer, so it cannot outlive a replaced m_Dok.
    // The base's m_Dok holds the document; the result is only borrowed.
    DELDok* Dok() const { return dynamic_cast<DELDok*>(m_Dok.get()); }
};

// ------------------------------------------------------------------------------------------- Ligaphase

class ChlGang : public ArtGang {
public:
    // Follows the same pattern as the league: create, prepare the answer, fill with six teams, and
    // empty m_Dok if any of that fails.
    explicit ChlGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotChl, ordner) {
        m_Dok = Erzeuge(m_U);
        m_U.Antworten = {IDYES};
        if (!Dok() || !Dok()->ErstelleNeu(kvtest::Ligaphase(6), true)) m_Dok.reset();
    }

    // Nine names for cases 0 to 8 of Tue, again tied together by position alone.
    std::vector<std::string> Schrittarten() const override {
        return {"Ergebnis", "Zurücknehmen", "Teilnehmer", "Seiten tauschen", "Umbenennen",
                "Folge",    "Punkte",       "Tor",        "Laufend"};
    }

    std::string Tue(int art, std::mt19937& z) override {
        ChlDok& d = *Dok();
        const int tag = Wuerfel(z, 0, d.GetAnzahlSpieltage() - 1);
        // Every team plays at most once per matchday, so there are half as many games as teams:
        // six teams give m from 0 to 2.
        const int m = Wuerfel(z, 0, d.GetAnzahlTeams() / 2 - 1);
        std::ostringstream o;
        o << "Tag " << tag << " Spiel " << m << ' ';
        switch (art) {
        case 0: {
            const int h = Tore(z), g = Tore(z);
            // SetzeErgebnis takes two flags instead of the enum. Comparing one rolled value twice
            // means that at most one flag is set; the remaining value sets neither.
            const DelEntscheidung a = Art(z);
            o << h << ':' << g << " -> "
              << d.SetzeErgebnis(tag, m, h, g, a == DelEntscheidung::Overtime, a == DelEntscheidung::Penalty);
            break;
        }
        case 1: o << "-> " << d.OeffneErgebnis(tag, m); break;
        case 2: {
            const int t = Wuerfel(z, -1, d.GetAnzahlTeams() - 1);
            o << "Seite -> " << t << " -> " << d.SetzeTeilnehmer(tag, m, Wuerfel(z, 1, 2), t);
            break;
        }
        case 3: o << "-> " << d.TauscheSeiten(tag, m); break;
        case 4: {
            const wchar_t* name = Namen[Wuerfel(z, 0, std::size(Namen) - 1)];
            o << kvtest::Utf8(name) << " -> "
              << d.BenenneTeilnehmer(Wuerfel(z, 0, d.GetAnzahlTeams() - 1), KvStringW(name));
            break;
        }
        case 5: {
            const int f = Wuerfel(z, 0, 2);
            o << "Folge " << f << " -> " << d.SetzeFolge(f);
            break;
        }
        case 6: {
            // Starts from a default-constructed set rather than from the document's current values
            // as in the league, so only Sieg is chosen here.
            EishockeyPunktwerte w;
            w.Sieg = Wuerfel(z, 2, 3);
            o << "Sieg " << w.Sieg << " -> " << d.SetzePunktwerte(w, Wuerfel(z, 0, 1));
            break;
        }
        case 7: o << "-> " << d.FuegeTorHinzu(tag, m, ZufallsTor(z)); break;
        case 8: {
            // A running score has its own operation here and carries no kind of decision, unlike
            // the league, where a flag in DelStand tells running from finished.
            const int h = Tore(z), g = Tore(z);
            o << h << ':' << g << " läuft -> " << d.SetzeLaufend(tag, m, h, g);
            break;
        }
        }
        return o.str();
    }

protected:
    // Same idea as in the league, without series: counters of all teams first, then each matchday
    // until GetPartie returns null.
    std::string Daten(TurnierDokument& dok) override {
        auto& d = dynamic_cast<ChlDok&>(dok);
        std::ostringstream s;
        s << "Offen " << d.GetOffenePartien() << '\n';
        for (int i = 0; i < d.GetAnzahlTeams(); ++i) s << ZaehlerZeile(*d.GetTeam(i));
        for (int t = 0; t < d.GetAnzahlSpieltage(); ++t)
            for (int m = 0; d.GetPartie(t, m); ++m) s << t << '/' << m << ' ' << Zeile(*d.GetPartie(t, m));
        return s.str();
    }
    std::string Tabellen(TurnierDokument& dok) override {
        auto& d = dynamic_cast<ChlDok&>(dok);
        return Reihen(d.GetReihe(0), d.GetAnzahlTeams());
    }

private:
    ChlDok* Dok() const { return dynamic_cast<ChlDok*>(m_Dok.get()); }
};

// ---------------------------------------------------------------------------------------------- Gruppen

class GruppenGang : public ArtGang {
public:
    // Two groups of four are created. No answers are prepared here, in contrast to the two walks
    // above.
    explicit GruppenGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotEishockeyGruppe, ordner) {
        m_Dok = Erzeuge(m_U);
        if (!Dok() || !Dok()->ErstelleNeu(kvtest::EishockeyGruppen(2, 4))) m_Dok.reset();
    }

    std::vector<std::string> Schrittarten() const override {
        return {"Ergebnis", "Zurücknehmen", "Seiten tauschen", "Umbenennen", "Platzierung", "Punkte", "Tor"};
    }

    std::string Tue(int art, std::mt19937& z) override {
        EishockeyGruppeDok& d = *Dok();
        const int g = Wuerfel(z, 0, d.GetAnzahlGruppen() - 1);
        // The number of games comes from the document as a whole, not from group g, so one range
        // serves all groups.
        const int m = Wuerfel(z, 0, d.GetSpieleProGruppe() - 1);
        std::ostringstream o;
        o << "Gruppe " << g << " Spiel " << m << ' ';
        switch (art) {
        case 0: {
            // The guest's goals are called t because g is already the group index.
            const int h = Tore(z), t = Tore(z);
            const DelEntscheidung a = Art(z);
            o << h << ':' << t << " -> "
              << d.SetzeErgebnis(g, m, h, t, a == DelEntscheidung::Overtime, a == DelEntscheidung::Penalty);
            break;
        }
        case 1: o << "-> " << d.OeffneErgebnis(g, m); break;
        case 2: o << "-> " << d.TauscheSeiten(g, m); break;
        case 3: {
            // The participant is addressed by group and position within it, so the second index
            // runs up to GetProGruppe() and not over all participants.
            const wchar_t* name = Namen[Wuerfel(z, 0, std::size(Namen) - 1)];
            o << kvtest::Utf8(name) << " -> "
              << d.SetTeilnehmerName(g, Wuerfel(z, 0, d.GetProGruppe() - 1), KvStringW(name));
            break;
        }
        case 4: {
            const int f = Wuerfel(z, 0, 2);
            o << "Folge " << f << " -> " << d.WaehlePlatzierung(f);
            break;
        }
        case 5: {
            EishockeyPunktwerte w;
            w.Sieg = Wuerfel(z, 2, 3);
            o << "Sieg " << w.Sieg << " -> " << d.SetzePunktwerte(w, Wuerfel(z, 0, 1));
            break;
        }
        case 6: o << "-> " << d.FuegeTorHinzu(g, m, ZufallsTor(z)); break;
        }
        return o.str();
    }

protected:
    // Participants and games are written group by group, so a participant that ended up in another
    // group changes the text even if its counters are the same.
    std::string Daten(TurnierDokument& dok) override {
        auto& d = dynamic_cast<EishockeyGruppeDok&>(dok);
        std::ostringstream s;
        s << "Offen " << d.GetOffenePartien() << '\n';
        for (int g = 0; g < d.GetAnzahlGruppen(); ++g) {
            for (int i = 0; i < d.GetProGruppe(); ++i) s << ZaehlerZeile(*d.GetTeilnehmer(g, i));
            for (int m = 0; d.GetPartie(g, m); ++m) s << g << '/' << m << ' ' << Zeile(*d.GetPartie(g, m));
        }
        return s.str();
    }
    std::string Tabellen(TurnierDokument& dok) override {
        auto& d = dynamic_cast<EishockeyGruppeDok&>(dok);
        std::string s;
        // Adds one line per group. A missing table still contributes its newline, which keeps the
        // lines in step with the group numbers.
        for (int g = 0; g < d.GetAnzahlGruppen(); ++g) s += Reihen(d.GetReihe(g, 0), d.GetProGruppe());
        return s;
    }

private:
    EishockeyGruppeDok* Dok() const { return dynamic_cast<EishockeyGruppeDok*>(m_Dok.get()); }
};

// ----------------------------------------------------------------------------------------------- Runden

class RundenGang : public ArtGang {
public:
    // Sets up a cup with a field of eight and return games switched on, so that the steps can
    // address first and second games. As above, a failed creation leaves m_Dok empty.
    explicit RundenGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotEishockeyRunden, ordner) {
        m_Dok = Erzeuge(m_U);
        ModusEinstellungen e;
        e.Modus = EishockeyRundenDok::Modus;
        e.FeldGroesse = 8;
        e.RueckspielGruppeRunde = true;
        e.Titel = L"Cup";
        if (!Dok() || !Dok()->ErstelleNeu(e)) m_Dok.reset();
    }

    std::vector<std::string> Schrittarten() const override {
        return {"Ergebnis", "Zurücknehmen", "Teilnehmer", "Seiten tauschen", "Umbenennen", "Tor", "Import Runde"};
    }

    std::string Tue(int art, std::mt19937& z) override {
        EishockeyRundenDok& d = *Dok();
        const int r = Wuerfel(z, 0, d.GetAnzahlRunden() - 1);
        const bool zweite = Wuerfel(z, 0, 1) == 1;
        // The range is taken from Hinspiele even when zweite is true. If a round has fewer second
        // games, the index can point past them and the operation is called with a game that does
        // not exist.
        const int m = Wuerfel(z, 0, static_cast<int>(d.GetRunde(r)->Hinspiele.GetAnzahlElemente()) - 1);
        std::ostringstream o;
        o << "Runde " << r << (zweite ? " zweite " : " erste ") << m << ' ';
        switch (art) {
        case 0: {
            const int h = Tore(z), g = Tore(z);
            const DelEntscheidung a = Art(z);
            o << h << ':' << g << " -> "
              << d.SetzeErgebnis(r, zweite, m, h, g, a == DelEntscheidung::Overtime, a == DelEntscheidung::Penalty);
            break;
        }
        case 1: o << "-> " << d.OeffneErgebnis(r, zweite, m); break;
        case 2: {
            const int t = Wuerfel(z, -1, d.GetFeld() - 1);
            o << "Seite -> " << t << " -> " << d.WaehleTeilnehmer(r, zweite, m, Wuerfel(z, 1, 2), t);
            break;
        }
        case 3: o << "-> " << d.TauscheSeiten(r, zweite, m); break;
        case 4: {
            const wchar_t* name = Namen[Wuerfel(z, 0, std::size(Namen) - 1)];
            o << kvtest::Utf8(name) << " -> " << d.BenenneTeilnehmer(Wuerfel(z, 0, d.GetFeld() - 1), KvStringW(name));
            break;
        }
        case 5: o << "-> " << d.FuegeTorHinzu(r, zweite, m, ZufallsTor(z)); break;
        case 6: { // Paarungen und Rückspielanstöße einer späteren Runde, manchmal eine Mannschaft gegen sich selbst
            // n is the round number as written in the file, counted from 1, while GetRunde counts
            // from 0: n = 2 reads index 1. The first round is left out, and at least two rounds
            // must exist for the range to be valid.
            const int n = Wuerfel(z, 2, d.GetAnzahlRunden());
            const EishockeyRunde& runde = *d.GetRunde(n - 1);
            // The file gets one row per first game and one per second game: two of each would give
            // four rows.
            const long long zeilen = runde.Hinspiele.GetAnzahlElemente() + runde.Zweite.GetAnzahlElemente();
            std::wostringstream t;
            t << L"Runde," << n << L"\r\n";
            for (long long i = 0; i < zeilen; ++i) {
                const int h = Wuerfel(z, 0, d.GetFeld() - 1);
                // One roll in seven copies h on purpose; with a field of eight chance adds 6/7 *
                // 1/8, so 1/7 + 6/56 = 1/4 of the rows pair a team with itself.
                const int g = Wuerfel(z, 0, 6) == 0 ? h : Wuerfel(z, 0, d.GetFeld() - 1);
                t << Wuerfel(z, 1, 28) << L".05.2026," << Wuerfel(z, 10, 20) << L":00,"
                  << kvtest::Text(d.GetTeilnehmer(h)->Name) << L',' << kvtest::Text(d.GetTeilnehmer(g)->Name)
                  << L"\r\n";
            }
            o << kvtest::Utf8(t.str()) << "-> " << d.ImportiereRunde(ImportDatei(L"runde.csv", t.str()).c_str());
            break;
        }
        }
        return o.str();
    }

protected:
    std::string Daten(TurnierDokument& dok) override {
        auto& d = dynamic_cast<EishockeyRundenDok&>(dok);
        std::ostringstream s;
        s << "Offen " << d.GetOffenePartien() << '\n';
        for (int r = 0; r < d.GetAnzahlRunden(); ++r) {
            // The open games are also written per round, so a count that moved between rounds is
            // visible even when the total stays the same.
            s << "Runde " << r << " offen " << d.GetOffeneDerRunde(r) << '\n';
            // First games are marked h and second games z, so "1z0" is the first of the second
            // games in round index 1.
            for (bool zweite : {false, true})
                for (int m = 0; d.GetPartie(r, zweite, m); ++m)
                    s << r << (zweite ? 'z' : 'h') << m << ' ' << Zeile(*d.GetPartie(r, zweite, m));
        }
        return s.str();
    }
    // This mode has no ranking to list, so the text is empty for every document.
    std::string Tabellen(TurnierDokument&) override { return ""; }

private:
    EishockeyRundenDok* Dok() const { return dynamic_cast<EishockeyRundenDok*>(m_Dok.get()); }
};

// ---------------------------------------------------------------------------------------------- Läufe

using EishockeyRundweg = kvtest::ArtRundweg;

// TEST_F takes the suite name from the alias, so these tests are reported as EishockeyRundweg
// although the fixture is the general kvtest::ArtRundweg. Laufe receives only the type of the
// walk; everything specific to a mode sits in that class.
TEST_F(EishockeyRundweg, LigaMitPlayoffs) {
    Laufe<DelGang>();
}

TEST_F(EishockeyRundweg, Ligaphase) {
    Laufe<ChlGang>();
}

TEST_F(EishockeyRundweg, Gruppen) {
    Laufe<GruppenGang>();
}

TEST_F(EishockeyRundweg, Runden) {
    Laufe<RundenGang>();
}

} // namespace
