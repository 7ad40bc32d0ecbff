// Der Rundweg der K.-o.-Arten: Runden mit einem Spiel, mit Hin- und Rückspiel, im Satzmodus, der K.-o.-Baum
// und xWeiter / xRaus. Zufällige Folgen dessen, was Ansichten, Dialoge und Importe über die Operationen des
// Dokuments tun, nach jedem Schritt gespeichert, in ein frisches Dokument geöffnet und wieder gespeichert
// (kvtest::ArtGang). Feste Saat im CI; von Hand mit KV_WEG_SAAT, KV_WEG_SCHRITTE und KV_WEG_FOLGE.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/knockout/xWeiterAnmeldung.h"
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "tests/support/KvArtRundweg.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

using kvtest::Text;

namespace {

using kvtest::ArtGang;
using kvtest::U8;
using kvtest::Wuerfel;
// The reference keeps the array type of the list, so std::size in NeuerName can count the entries.
// A pointer to the first entry would not compile there.
constexpr auto& Namen = kvtest::WegNamen;

// Mal ein Name aus der Liste der Benutzer, mal einer, der zu lang ist.
KvStringW NeuerName(std::mt19937& z) {
    // One of the six values 0 to 5 yields the overlong name, so every place that takes a name also
    // meets one that may not fit its field.
    if (Wuerfel(z, 0, 5) == 0) return KvStringW(L"Ein sehr langer Vereinsname, länger als jede Zeile erlaubt");
    // The upper bound is the last valid index, because Wuerfel is used throughout with both limits
    // included.
    return KvStringW(Namen[Wuerfel(z, 0, static_cast<int>(std::size(Namen)) - 1)]);
}

std::string Anstoss(const tm& t) {
    std::ostringstream s;
    s << t.tm_mday << '.' << t.tm_mon << '.' << t.tm_year << ' ' << t.tm_hour << ':' << t.tm_min;
    return s.str();
}

// Writes every goal with scorer, side, running score, minute and the two flags, in list order, so
// a changed order shows up as well. An empty list gives an empty string, which leaves the line of
// the match as it is.
std::string Treffer(const KvArray<Trefferliste>& t) {
    std::ostringstream s;
    for (long long i = 0; i < t.GetAnzahlElemente(); ++i)
        s << " (" << U8(t[i].Torschuetze) << ' ' << t[i].Seite << ' ' << t[i].StandHeim << ':' << t[i].StandGast
          << ' ' << U8(t[i].Minute) << t[i].Elfmeter << t[i].Eigentor << ')';
    return s.str();
}

// Eine Runde als Datei des Rundenimports: "Runde,n", dann je Platz eine Spielzeile.
std::wstring Rundendatei(int runde, const std::vector<std::wstring>& namen, std::mt19937& z) {
    // The number in the header counts from 1, while the callers index their rounds from 0.
    std::wostringstream t;
    t << L"Runde," << runde << L"\r\n";
    // Names are taken in pairs, home then away: eight names give four lines, and an odd last name
    // is dropped. Writing k + 1 < size() rather than k < size() - 1 also keeps an empty list from
    // wrapping around in unsigned arithmetic. Days stop at 28; month, year and time are fixed.
    for (size_t k = 0; k + 1 < namen.size(); k += 2)
        t << Wuerfel(z, 1, 28) << L".5.2026, 18:00, " << namen[k] << L", " << namen[k + 1] << L"\r\n";
    return t.str();
}

// Eine Ergebniszeile der Runden, manchmal mit Torblock.
std::wstring Ergebniszeile(const std::wstring& heim, const std::wstring& gast, std::mt19937& z) {
    std::wostringstream t;
    // Separate declarators are evaluated in order, so h is drawn before g. The order of draws
    // matters everywhere here: the same seed only repeats a sequence if each step takes its
    // numbers in the same order.
    const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 3);
    t << heim << L',' << gast << L',' << h << L':' << g << L',' << Wuerfel(z, 0, 1) << L"\r\n";
    // A goal block is written only if there were goals, so 0:0 never gets one. The count in its
    // header equals the number of lines that follow, and "End" closes the block.
    if (h + g > 0 && Wuerfel(z, 0, 2) == 0) {
        t << L"Treffer," << h + g << L"\r\n";
        // All home goals come first, then the away goals, each with the running score. For 2:1 the
        // lines carry 1,0 then 2,0 then 2,1 at minutes 10, 20 and 30. The last line therefore
        // matches the final score above it.
        for (int k = 0; k < h + g; ++k)
            t << L"Schütze" << k << L',' << (k < h ? k + 1 : h) << L',' << (k < h ? 0 : k - h + 1) << L','
              << 10 * (k + 1) << L",0,0,0\r\n";
        t << L"End\r\n";
    }
    return t.str();
}

// Eine Teilnehmerdatei der Runden: halb neue, halb vorhandene oder erfundene Namen.
std::wstring Teilnehmerdatei(int n, std::mt19937& z) {
    std::wostringstream t;
    t << L"Rundenteilnehmer," << n << L"\r\n";
    // Exactly n lines follow, matching the number in the header. "Neu0", "Neu1" and so on are
    // unique within one file but return in later files, so a second import can meet names that the
    // first one brought in. The names from NeuerName can also repeat within a file.
    for (int i = 0; i < n; ++i)
        t << (Wuerfel(z, 0, 1) ? L"Neu" + std::to_wstring(i) : Text(NeuerName(z))) << L"\r\n";
    return t.str();
}

// Die Antwort auf die Rückfrage eines Imports: meist Ja.
int Antwort(std::mt19937& z) {
    // The values 1 to 3 mean yes and only 0 means no, so declined imports are covered too and must
    // leave a document that still survives saving and opening.
    return Wuerfel(z, 0, 3) ? IDYES : IDNO;
}

// Ein Spiel mit beiden Namen, wenn es eines gibt: dort passiert das meiste.
template <class Dok> void WaehleBesetzt(const Dok& d, std::mt19937& z, int& r, int& m) {
    // Collects the positions of all matches with two names and picks one of them. It needs a
    // document whose matches hold Heim and Gast as strings, so it serves RndGang and
    // SatzTurnierGang but not RndHRGang, where a match holds participant indices.
    std::vector<std::pair<int, int>> besetzt;
    for (int rr = 0; rr < d.GetAnzahlRunden(); ++rr)
        for (int mm = 0; mm < d.GetAnzahlPartien(rr); ++mm)
            if (d.GetPartie(rr, mm)->Heim.getCount() && d.GetPartie(rr, mm)->Gast.getCount())
                besetzt.emplace_back(rr, mm);
    // Without such a match r and m keep the values the caller has drawn, and no further random
    // number is used up.
    if (besetzt.empty()) return;
    const auto& [rr, mm] = besetzt[static_cast<size_t>(Wuerfel(z, 0, static_cast<int>(besetzt.size()) - 1))];
    r = rr;
    m = mm;
}

// ------------------------------------------------------------------------------- Runden mit einem Spiel

class RndGang : public ArtGang {
public:
    // Creates a field of eight, enters R1 to R8 and seats them in the first round. If the document
    // has the wrong type or creation fails, m_Dok is left empty; Tue dereferences Dok() unchecked
    // and so relies on a filled m_Dok.
    explicit RndGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotRnd, ordner) {
        m_Dok = Erzeuge(m_U);
        RndDok* d = Dok();
        ModusEinstellungen e;
        e.Modus = RndDok::Modus;
        e.FeldGroesse = 8;
        e.Titel = L"Rundweg";
        // Prepares one yes in case ErstelleNeu asks a question. The list is cleared after success
        // so that an unused answer cannot reach a later step.
        m_U.Antworten.assign(1, IDYES);
        if (!d || !d->ErstelleNeu(e)) {
            m_Dok.reset();
            return;
        }
        m_U.Antworten.clear();
        // Index i maps to match i / 2 and side 1 + i % 2, with side 1 as home and side 2 as away.
        // For i = 5 that is "R6" in match 2 on side 2. Each name is registered before it is
        // seated.
        for (int i = 0; i < 8; ++i) {
            const KvStringW name((L"R" + std::to_wstring(i + 1)).c_str());
            d->AddTeilnehmer(name);
            d->SetzePlatz(0, i / 2, 1 + i % 2, name);
        }
    }

    // The position in this list is the case number in Tue, here 0 to 10. A new kind of step needs
    // its entry and its case at the same position, or the names no longer fit what is done.
    std::vector<std::string> Schrittarten() const override {
        return {"Ergebnis",       "Zwischenstand",    "Öffnen",           "Ändern",
                "Platz",          "Umbenennen",       "Feld leeren",      "Stand zu hoch",
                "Import Runde",   "Import Teilnehmer", "Import Ergebnisse"};
    }

    // Carries out one step and returns a line describing it with the document's answer. "-" means
    // that the drawn step does not fit the current state, and it is returned before the document
    // is changed. Every choice comes from z, so an added or removed draw shifts all later steps of
    // a seed.
    std::string Tue(int art, std::mt19937& z) override {
        RndDok& d = *Dok();
        int r = Wuerfel(z, 0, d.GetAnzahlRunden() - 1);
        int m = Wuerfel(z, 0, d.GetAnzahlPartien(r) - 1);
        // Three of the four values move the step to a match with two names. The fourth keeps the
        // position drawn above, so empty and half-filled matches are used as well.
        if (Wuerfel(z, 0, 3)) WaehleBesetzt(d, z, r, m);
        const RndPartie* p = d.GetPartie(r, m);
        std::ostringstream s;
        s << "Runde " << r << " Spiel " << m << ' ';
        switch (art) {
        case 0:
        case 3: {
            // Changing requires a finished match. Case 0 has no such check, so a plain entry may
            // also hit a match that already has a result.
            if (art == 3 && !p->Fertig) return "-";
            const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 3);
            // The values 0 to 2 give Normal, 3 gives Entscheidung and 4 gives Los, so ordinary
            // results are the most frequent.
            const int a = Wuerfel(z, 0, 4);
            const RndEntscheidung wie = a == 3 ? RndEntscheidung::Entscheidung
                                        : a == 4 ? RndEntscheidung::Los
                                                 : RndEntscheidung::Normal;
            // Only for Los is the winner drawn independently of the score. Otherwise it follows
            // from the goals: 2:1 names the home side, while 1:1 gives false, also for
            // Entscheidung.
            const bool heimSiegt = wie == RndEntscheidung::Los ? Wuerfel(z, 0, 1) : h > g;
            s << h << ':' << g << " Art " << a << " -> " << d.TrageErgebnisEin(r, m, h, g, wie, heimSiegt);
            break;
        }
        case 1: {
            const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 3);
            s << h << ':' << g << " läuft -> " << d.SetzeLaufend(r, m, h, g);
            break;
        }
        case 2:
            s << "offen -> " << d.OeffnePartie(r, m);
            break;
        case 4: { // aus der Teilnehmerwahl in ein leeres Feld
            const int seite = Wuerfel(z, 1, 2);
            // The seat must be free and somebody must be registered. The second condition also
            // protects the draw below, whose upper bound would be -1 for an empty list.
            if ((seite == 1 ? p->Heim : p->Gast).getCount() || d.GetTeilnehmer().empty()) return "-";
            const KvStringW name =
                d.GetTeilnehmer()[Wuerfel(z, 0, static_cast<int>(d.GetTeilnehmer().size()) - 1)].Name;
            s << "Seite " << seite << " -> " << U8(name) << " -> " << d.SetzePlatz(r, m, seite, name);
            break;
        }
        case 5: { // ein Name im Namensfeld: angemeldete Namen lehnt das Dokument ab
            // The old name is held in a string of its own, so the log line below still shows it
            // after the rename.
            const KvStringW alt = Wuerfel(z, 0, 1) ? p->Heim : p->Gast;
            // An empty seat has no name that could be replaced.
            if (!alt.getCount()) return "-";
            const KvStringW neu = NeuerName(z);
            d.BenenneTeilnehmerUm(alt, neu, 0);
            s << U8(alt) << " -> " << U8(neu);
            break;
        }
        case 6: { // "Feld löschen"
            const int seite = Wuerfel(z, 1, 2);
            const KvStringW alt = seite == 1 ? p->Heim : p->Gast;
            // The name is read from the seat first, then replaced by an empty one with r as the
            // third argument, where the plain rename above passes 0; after that the seat itself is
            // emptied. There is no early exit for an empty seat, so clearing one twice is also a
            // possible step.
            d.BenenneTeilnehmerUm(alt, KvStringW(L""), r);
            s << "Seite " << seite << ' ' << U8(alt) << " -> " << d.SetzePlatz(r, m, seite, KvStringW(L""));
            break;
        }
        case 7: {
            // A score of 1000 has to be refused. Any answer other than Abgelehnt is reported
            // through the suffix "angenommen" in the returned line.
            const RndDok::Eingabe e = d.TrageErgebnisEin(r, m, 1000, 1, RndEntscheidung::Normal, true);
            s << "1000:1 -> " << e;
            if (e != RndDok::Abgelehnt) return s.str() + " angenommen";
            break;
        }
        case 8: {
            // Leaves out the last round, and needs at least two rounds for a valid range. The file
            // number counts from 1, hence runde - 1 wherever the document is asked.
            const int runde = Wuerfel(z, 1, d.GetAnzahlRunden() - 1);
            std::vector<std::wstring> namen;
            // Two names per match of the target round: four matches need eight names. Usually they
            // come from NeuerName, otherwise from the registered participants. The check for an
            // empty list sits in the condition, so no index is drawn from an empty list. The same
            // name can appear several times in one file.
            for (int k = 0; k < 2 * d.GetAnzahlPartien(runde - 1); ++k)
                namen.push_back(
                    Wuerfel(z, 0, 3) || d.GetTeilnehmer().empty()
                        ? Text(NeuerName(z))
                        : Text(
                              d.GetTeilnehmer()[Wuerfel(z, 0, static_cast<int>(d.GetTeilnehmer().size()) - 1)]
                                  .Name));
            if (runde > 1) namen.resize(2 * d.GetAnzahlPartien(runde - 1));
            const std::wstring t = Rundendatei(runde, namen, z);
            // The answer must be ready before the import asks, and the list is emptied afterwards
            // because an import that asks nothing would leave it for the next one.
            m_U.Antworten.assign(1, Antwort(z));
            // The whole file content goes into the log line, so a failing step can be followed
            // without the file. The temporary returned by ImportDatei lives until the end of the
            // statement, which keeps the pointer from c_str() valid during the import.
            s << kvtest::Utf8(t) << "-> " << d.ImportiereRunde(ImportDatei(L"runde.csv", t).c_str());
            m_U.Antworten.clear();
            break;
        }
        case 9: {
            // The file names as many participants as the document has, so the header and the
            // number of lines fit the tournament.
            const std::wstring t = Teilnehmerdatei(d.GetAnzahlTeilnehmer(), z);
            m_U.Antworten.assign(1, Antwort(z));
            s << kvtest::Utf8(t) << "-> " << d.ImportiereTeilnehmer(ImportDatei(L"tln.csv", t).c_str());
            m_U.Antworten.clear();
            break;
        }
        case 10: {
            std::wstring t;
            // One to three attempts, each with any match of any round. Matches without two names
            // are skipped, so the text can stay empty and an empty file is imported. The same
            // match can also be drawn twice and then appears with two results.
            for (int k = Wuerfel(z, 1, 3); k > 0; --k) {
                const int rr = Wuerfel(z, 0, d.GetAnzahlRunden() - 1);
                const RndPartie* q = d.GetPartie(rr, Wuerfel(z, 0, d.GetAnzahlPartien(rr) - 1));
                if (q->Heim.getCount() && q->Gast.getCount())
                    t += Ergebniszeile(Text(q->Heim), Text(q->Gast), z);
            }
            s << kvtest::Utf8(t) << "-> " << d.ImportiereErgebnisse(ImportDatei(L"erg.txt", t).c_str());
            break;
        }
        }
        return s.str();
    }

protected:
    // Writes the state as text for comparison. It reads the document passed in, not m_Dok, so the
    // same function serves any document of this kind; a wrong type makes the reference cast throw.
    // A field that is not written here cannot show a difference, so new saved fields of a match or
    // round belong in this text.
    std::string Daten(TurnierDokument& dok) override {
        auto& d = dynamic_cast<RndDok&>(dok);
        std::ostringstream s;
        s << U8(d.GetTitel()) << ' ' << d.GetAnzahlTeilnehmer() << ' ' << d.GetAktuelleRunde() << '\n';
        for (const RndTln& t : d.GetTeilnehmer()) s << U8(t.Name) << ';';
        s << '\n';
        for (int r = 0; r < d.GetAnzahlRunden(); ++r) {
            // The winners of the round are written in addition to the matches, so a list that no
            // longer fits the results is noticed.
            s << "R" << d.GetRunde(r)->RundenNummer << ':';
            for (const KvStringW& g : d.GetRunde(r)->Gewinner) s << U8(g) << ',';
            s << '\n';
            for (const RndPartie& p : d.GetRunde(r)->Partien)
                s << U8(p.Heim) << '-' << U8(p.Gast) << ' ' << p.ToreHeim << ':' << p.ToreGast << ' ' << p.Fertig
                  << p.Laeuft << p.NormalesErgebnis << p.NachEntscheidung << p.NachLos << p.Platz3Spiel
                  << p.AnstossBekannt << ' ' << Anstoss(p.Anstoss) << Treffer(p.Treffer) << '\n';
        }
        return s.str();
    }

private:
    // A null result means either that m_Dok is empty or that it holds another type. The
    // constructor checks this once, and Tue then relies on it.
    RndDok* Dok() const { return dynamic_cast<RndDok*>(m_Dok.get()); }
};

// ------------------------------------------------------------------------- Runden mit Hin- und Rückspiel

class RndHRGang : public ArtGang {
public:
    // ErstelleNeu already provides the participants here, so they are only named by index, H1
    // onwards, and no seats are set. No answer is prepared for a question either.
    explicit RndHRGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotRndHR, ordner) {
        m_Dok = Erzeuge(m_U);
        RndHRDok* d = Dok();
        ModusEinstellungen e;
        e.Modus = RndHRDok::Modus;
        e.FeldGroesse = 8;
        e.TabellenOption = RndHRDok::AuswaertsDoppelt;
        e.Titel = L"Rundweg";
        if (!d || !d->ErstelleNeu(e)) {
            m_Dok.reset();
            return;
        }
        for (int n = 0; n < d->GetAnzahlTeilnehmer(); ++n)
            d->BenenneTeilnehmer(n, KvStringW((L"H" + std::to_wstring(n + 1)).c_str()));
    }

    // Twelve names for cases 0 to 11 in Tue, in the same order.
    std::vector<std::string> Schrittarten() const override {
        return {"Ergebnis",      "Zwischenstand", "Öffnen",       "Löschen",          "Seite",
                "Umbenennen",    "Maskieren",     "Auswärtstore", "Stand zu hoch",    "Import Runde",
                "Import Teilnehmer", "Import Ergebnisse"};
    }

    std::string Tue(int art, std::mt19937& z) override {
        RndHRDok& d = *Dok();
        // An entry is one leg, not a whole round: first and second legs have their own index. The
        // match is drawn without preferring occupied ones.
        const int e = Wuerfel(z, 0, d.GetAnzahlRunden() - 1);
        const int m = Wuerfel(z, 0, static_cast<int>(d.GetRunde(e)->Partien.size()) - 1);
        std::ostringstream s;
        s << "Eintrag " << e << " Spiel " << m << ' ';
        switch (art) {
        case 0: {
            const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 3);
            const int a = Wuerfel(z, 0, 4);
            const RndEntscheidung wie = a == 3 ? RndEntscheidung::Entscheidung
                                        : a == 4 ? RndEntscheidung::Los
                                                 : RndEntscheidung::Normal;
            // For Normal the home flag follows from the goals, otherwise it is drawn. Unlike in
            // RndGang this also covers Entscheidung, so 2:2 can come with either side as the
            // winner.
            s << h << ':' << g << " Art " << a << " -> "
              << d.TrageErgebnisEin(e, m, h, g, wie, wie == RndEntscheidung::Normal ? h > g : Wuerfel(z, 0, 1));
            break;
        }
        case 1: {
            const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 3);
            s << h << ':' << g << " läuft -> " << d.SetzeLaufend(e, m, h, g);
            break;
        }
        case 2:
            s << "offen -> " << d.OeffnePartie(e, m);
            break;
        case 3:
            s << "löschen -> " << d.LoescheErgebnis(e, m);
            break;
        case 4: {
            // The range starts at -1, the value below the valid indices that stands for no team,
            // so this case both fills and empties seats.
            const int seite = Wuerfel(z, 1, 2), n = Wuerfel(z, -1, d.GetAnzahlTeilnehmer() - 1);
            s << "Seite " << seite << " -> " << n << " -> " << d.SetzeSeite(e, m, seite, n);
            break;
        }
        case 5: {
            const int n = Wuerfel(z, 0, d.GetAnzahlTeilnehmer() - 1);
            const KvStringW name = NeuerName(z);
            s << n << " -> " << U8(name) << " -> " << d.BenenneTeilnehmer(n, name);
            break;
        }
        case 6: {
            const bool an = Wuerfel(z, 0, 1);
            s << "maskiert " << an << " -> " << d.SetzeMaskiert(e, m, an);
            break;
        }
        case 7: {
            const bool doppelt = Wuerfel(z, 0, 1);
            // The setter returns nothing, so the log line only carries the value that was set. It
            // affects the whole tournament, not the match drawn above.
            d.SetAuswaertstoreDoppelt(doppelt);
            s << "doppelt " << doppelt;
            break;
        }
        case 8: {
            const RndHRDok::Eingabe a = d.TrageErgebnisEin(e, m, 1000, 1, RndEntscheidung::Normal, true);
            s << "1000:1 -> " << a;
            if (a != RndHRDok::Abgelehnt) return s.str() + " angenommen";
            break;
        }
        case 9: {
            // Hinspieleinträge sind 1, 3, 5, ...; die erste Runde ersetzt Namen, spätere nehmen Teilnehmer.
            const int runde = 2 * Wuerfel(z, 0, d.GetAnzahlRunden() / 2) + 1;
            // The file number minus 1 is the index of the entry. With six entries the draw yields
            // 1, 3, 5 or 7; 7 would be index 6 and lies outside, so the number of pairs is taken
            // from entry 0 while the file keeps its 7. That way a round that does not exist is
            // tried as well.
            const int ziel = runde - 1 < d.GetAnzahlRunden() ? runde - 1 : 0;
            std::vector<std::wstring> namen;
            // Only a file for round 1 may contain new names, about every second one. Later rounds
            // use registered participants, and one of them may be drawn more than once.
            for (size_t k = 0; k < 2 * d.GetRunde(ziel)->Partien.size(); ++k)
                namen.push_back(runde == 1 && Wuerfel(z, 0, 1)
                                    ? L"Neu" + std::to_wstring(k)
                                    : Text(d.GetTeilnehmerName(Wuerfel(z, 0, d.GetAnzahlTeilnehmer() - 1))));
            const std::wstring t = Rundendatei(runde, namen, z);
            m_U.Antworten.assign(1, Antwort(z));
            s << kvtest::Utf8(t) << "-> " << d.ImportiereRunde(ImportDatei(L"hrrunde.csv", t).c_str());
            m_U.Antworten.clear();
            break;
        }
        case 10: {
            const std::wstring t = Teilnehmerdatei(d.GetAnzahlTeilnehmer(), z);
            m_U.Antworten.assign(1, Antwort(z));
            s << kvtest::Utf8(t) << "-> " << d.ImportiereTeilnehmer(ImportDatei(L"hrtln.csv", t).c_str());
            m_U.Antworten.clear();
            break;
        }
        case 11: {
            std::wstring t;
            for (int k = Wuerfel(z, 1, 3); k > 0; --k) {
                const int ee = Wuerfel(z, 0, d.GetAnzahlRunden() - 1);
                const RndHRPartie& q = d.GetRunde(ee)->Partien[Wuerfel(
                    z, 0, static_cast<int>(d.GetRunde(ee)->Partien.size()) - 1)];
                // Matches hold participant indices here, and a negative one means an empty seat,
                // so the check must come before the names are looked up.
                if (q.Heim >= 0 && q.Gast >= 0)
                    t += Ergebniszeile(Text(d.GetTeilnehmerName(q.Heim)), Text(d.GetTeilnehmerName(q.Gast)),
                                       z);
            }
            s << kvtest::Utf8(t) << "-> " << d.ImportiereErgebnisse(ImportDatei(L"hrerg.csv", t).c_str());
            break;
        }
        }
        return s.str();
    }

protected:
    // Besides the stored fields this text contains derived values: the places, the current round
    // and the winner of each pairing. A reopened document must therefore arrive at the same
    // outcome, not just hold the same goals.
    std::string Daten(TurnierDokument& dok) override {
        auto& d = dynamic_cast<RndHRDok&>(dok);
        std::ostringstream s;
        s << U8(d.GetTitel()) << ' ' << d.GetAuswaertstoreModus() << ' ' << d.GetSieger() << '/' << d.GetZweiter()
          << '/' << d.GetDritter() << ' ' << d.GetAktuelleRunde() << '\n';
        for (int n = 0; n < d.GetAnzahlTeilnehmer(); ++n) s << U8(d.GetTeilnehmer(n)->Name) << ';';
        for (int e = 0; e < d.GetAnzahlRunden(); ++e) {
            const RndHRRunde* r = d.GetRunde(e);
            s << '\n' << U8(r->Name) << ' ' << r->IstHinspiel << r->RueckspielIndex << r->HinspielIndex << '\n';
            // Runs over an index rather than over the elements because PaarungsSieger needs the
            // position of the match.
            for (int m = 0; m < static_cast<int>(r->Partien.size()); ++m) {
                const RndHRPartie& p = r->Partien[static_cast<size_t>(m)];
                s << p.Heim << '-' << p.Gast << ' ' << p.ToreHeim << ':' << p.ToreGast << ' ' << p.Fertig << p.Laeuft
                  << p.NachEntscheidung << p.NachLos << p.PaarungEntschieden << p.Maskiert << p.AnstossBekannt
                  << ' ' << Anstoss(p.Anstoss) << " Sieger " << d.PaarungsSieger(e, m) << Treffer(p.Treffer)
                  << '\n';
            }
        }
        return s.str();
    }

private:
    RndHRDok* Dok() const { return dynamic_cast<RndHRDok*>(m_Dok.get()); }
};

// ------------------------------------------------------------------------------------------- Satzrunden

class SatzTurnierGang : public ArtGang {
public:
    // Sets up best of three as the starting value, which the step "Best-of" later changes for
    // single rounds. Registration and seating work as in RndGang, but no answer is prepared for
    // creation.
    explicit SatzTurnierGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotSatzTurnier, ordner) {
        m_Dok = Erzeuge(m_U);
        SatzTurnierDok* d = Dok();
        ModusEinstellungen e;
        e.Modus = SatzTurnierDok::Modus;
        e.FeldGroesse = 8;
        e.SatzBestOf = 3;
        e.Titel = L"Rundweg";
        if (!d || !d->ErstelleNeu(e)) {
            m_Dok.reset();
            return;
        }
        for (int i = 0; i < 8; ++i) {
            const KvStringW name((L"S" + std::to_wstring(i + 1)).c_str());
            d->AddTeilnehmer(name);
            d->SetzePlatz(0, i / 2, 1 + i % 2, name);
        }
    }

    // Twelve names for cases 0 to 11 in Tue, in the same order.
    std::vector<std::string> Schrittarten() const override {
        return {"Satz",    "Satz läuft", "Satz offen", "Satz öffnen",    "Satz ändern",  "Platz",
                "Umbenennen", "Feld leeren", "Best-of", "Stand zu hoch", "Import Runde", "Import Sätze"};
    }

    std::string Tue(int art, std::mt19937& z) override {
        SatzTurnierDok& d = *Dok();
        int r = Wuerfel(z, 0, d.GetAnzahlRunden() - 1);
        int m = Wuerfel(z, 0, d.GetAnzahlPartien(r) - 1);
        if (Wuerfel(z, 0, 3)) WaehleBesetzt(d, z, r, m);
        const SatzRundenPartie* p = d.GetPartie(r, m);
        // The index goes up to BestOf - 1 and is used below to access Saetze directly, so the list
        // has to hold at least BestOf sets.
        int satz = Wuerfel(z, 0, p->BestOf - 1);
        // Looks for the first set that is active and not finished. A new number is drawn before
        // every pass, and a 0 ends the search, so the randomly chosen set often remains and
        // finished or inactive sets are tried too.
        for (int k = 0; Wuerfel(z, 0, 2) && k < p->Saetze.GetAnzahlElemente(); ++k)
            if (p->Saetze[k].Aktiv && !p->Saetze[k].SatzFertig) {
                satz = k;
                break;
            }
        std::ostringstream s;
        s << "Runde " << r << " Paarung " << m << " Satz " << satz << ' ';
        // Drawn before the switch, so these two numbers are used up even by steps that need no
        // score.
        const int h = Wuerfel(z, 0, 25), g = Wuerfel(z, 0, 25);
        switch (art) {
        case 0:
            s << h << ':' << g << " -> " << d.TrageSatzEin(r, m, satz, h, g);
            break;
        case 1:
            s << h << ':' << g << " läuft -> " << d.SetzeSatzLaufend(r, m, satz, h, g);
            break;
        case 2:
            s << h << ':' << g << " offen -> " << d.SetzeSatzOffen(r, m, satz, h, g);
            break;
        case 3:
            s << "öffnen -> " << d.ZaehleSaetze(r, m, satz);
            break;
        case 4: // ein fertiger Satz wird geändert: erst geöffnet, dann neu eingetragen
            // Without a finished set there is nothing to change.
            if (!p->Saetze[satz].SatzFertig) return "-";
            // The operands of << are evaluated from left to right, so the set is opened before the
            // new score is entered. Both answers appear next to each other in the log.
            s << h << ':' << g << " ändern -> " << d.OeffneSatz(r, m, satz) << d.TrageSatzEin(r, m, satz, h, g);
            break;
        case 5: {
            const int seite = Wuerfel(z, 1, 2);
            // As with the single matches: only a free seat is filled, and the check for
            // participants keeps the index range below valid.
            if ((seite == 1 ? p->Heim : p->Gast).getCount() || d.GetTeilnehmer().empty()) return "-";
            const KvStringW name =
                d.GetTeilnehmer()[Wuerfel(z, 0, static_cast<int>(d.GetTeilnehmer().size()) - 1)].Name;
            s << "Seite " << seite << " -> " << U8(name) << " -> " << d.SetzePlatz(r, m, seite, name);
            break;
        }
        case 6: {
            const KvStringW alt = Wuerfel(z, 0, 1) ? p->Heim : p->Gast;
            if (!alt.getCount()) return "-";
            const KvStringW neu = NeuerName(z);
            s << U8(alt) << " -> " << U8(neu) << " -> " << d.BenenneTeilnehmerUm(alt, neu, 0);
            break;
        }
        case 7: {
            const int seite = Wuerfel(z, 1, 2);
            // Here the seat is emptied directly, without a rename beforehand, and an already empty
            // seat is not excluded.
            s << "Seite " << seite << " leeren -> " << d.SetzePlatz(r, m, seite, KvStringW(L""));
            break;
        }
        case 8: {
            // Yields only the odd values 1, 3, 5 and 7, so a pairing can always be decided. The
            // value may be smaller than the number of sets already played.
            const int b = 2 * Wuerfel(z, 0, 3) + 1;
            s << "Best-of " << b << " -> " << d.SetBestOfRunde(r, b);
            break;
        }
        case 9: {
            // A set score of 1000 must be refused, whichever set was picked.
            const SatzTurnierDok::Eingabe e = d.TrageSatzEin(r, m, satz, 1000, 2);
            s << "1000:2 -> " << e;
            if (e != SatzTurnierDok::Abgelehnt) return s.str() + " angenommen";
            break;
        }
        case 10: {
            // Unlike in RndGang the last round is included. Only for round 1 are new names mixed
            // in; later rounds name registered participants as long as there are any.
            const int runde = Wuerfel(z, 1, d.GetAnzahlRunden());
            std::vector<std::wstring> namen;
            for (int k = 0; k < 2 * d.GetAnzahlPartien(runde - 1); ++k)
                namen.push_back(
                    (runde == 1 && Wuerfel(z, 0, 1)) || d.GetTeilnehmer().empty()
                        ? L"Neu" + std::to_wstring(k)
                        : Text(
                              d.GetTeilnehmer()[Wuerfel(z, 0, static_cast<int>(d.GetTeilnehmer().size()) - 1)]
                                  .Name));
            const std::wstring t = Rundendatei(runde, namen, z);
            m_U.Antworten.assign(1, Antwort(z));
            s << kvtest::Utf8(t) << "-> " << d.ImportiereRunde(ImportDatei(L"satzrunde.csv", t).c_str());
            m_U.Antworten.clear();
            break;
        }
        case 11: {
            std::wostringstream t;
            for (int k = Wuerfel(z, 1, 2); k > 0; --k) {
                const int rr = Wuerfel(z, 0, d.GetAnzahlRunden() - 1);
                const SatzRundenPartie* q = d.GetPartie(rr, Wuerfel(z, 0, d.GetAnzahlPartien(rr) - 1));
                // A pairing needs both names as its heading in the file. The skip happens before
                // anything is written, so no sets without a heading arise.
                if (!q->Heim.getCount() || !q->Gast.getCount()) continue;
                t << Text(q->Heim) << L',' << Text(q->Gast) << L"\r\n";
                // One to three set lines per pairing. Set numbers count from 1 and are drawn
                // freely, so they may repeat or come out of order.
                for (int j = Wuerfel(z, 1, 3); j > 0; --j) {
                    // If a is 11 the set reads 11:7, otherwise a:11, for example 4:11. One side
                    // thus always has exactly 11 and a tie cannot occur.
                    const int a = Wuerfel(z, 0, 11);
                    t << L"Satz " << Wuerfel(z, 1, q->BestOf) << L',' << a << L':' << (a == 11 ? 7 : 11) << L"\r\n";
                }
            }
            s << kvtest::Utf8(t.str()) << "-> " << d.ImportiereErgebnisse(ImportDatei(L"saetze.csv", t.str()).c_str());
            break;
        }
        }
        return s.str();
    }

protected:
    // Best of is written for the tournament and again for each pairing, since single rounds can
    // differ from the setting at creation.
    std::string Daten(TurnierDokument& dok) override {
        auto& d = dynamic_cast<SatzTurnierDok&>(dok);
        std::ostringstream s;
        s << U8(d.GetTitel()) << ' ' << d.GetAnzahlTeilnehmer() << ' ' << d.GetBestOf() << ' ' << d.GetAktuelleRunde()
          << '\n';
        for (const RndTln& t : d.GetTeilnehmer()) s << U8(t.Name) << ';';
        s << '\n';
        for (int r = 0; r < d.GetAnzahlRunden(); ++r) {
            s << U8(d.GetRunde(r)->Name) << '\n';
            for (const SatzRundenPartie& p : d.GetRunde(r)->Partien) {
                s << U8(p.Heim) << '-' << U8(p.Gast) << ' ' << p.BestOf << ' ' << p.SaetzeHeim << ':' << p.SaetzeGast
                  << ' ' << p.AnstossBekannt << ' ' << Anstoss(p.Anstoss);
                // Every set is written with its state flags, including inactive ones, so a lost or
                // additional set is noticed even without points.
                for (long long i = 0; i < p.Saetze.GetAnzahlElemente(); ++i) {
                    const SatzPartien& x = p.Saetze[i];
                    s << " (" << x.Aktiv << x.SatzFertig << x.SatzLaeuft << ' ' << x.PunkteHeim << ':' << x.PunkteGast
                      << ')';
                }
                s << '\n';
            }
        }
        return s.str();
    }

private:
    SatzTurnierDok* Dok() const { return dynamic_cast<SatzTurnierDok*>(m_Dok.get()); }
};

// -------------------------------------------------------------------------------------------- K.-o.-Baum

class KOGang : public ArtGang {
public:
    // Creates a bracket of eight in the mode ModusDoppelt, with a yes prepared for a possible
    // question. On failure m_Dok stays empty, as in the other classes.
    explicit KOGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotKO, ordner) {
        m_Dok = Erzeuge(m_U);
        KOTurnierDok* d = Dok();
        ModusEinstellungen e;
        e.Modus = KOTurnierDok::ModusDoppelt;
        e.FeldGroesse = 8;
        e.TabellenTyp = 3;
        e.Titel = L"Rundweg";
        m_U.Antworten.assign(1, IDYES);
        if (!d || !d->ErstelleNeu(e)) {
            m_Dok.reset();
            return;
        }
        m_U.Antworten.clear();
        // Ein Freilos, dann gestartet: das meiste geschieht im laufenden Baum.
        for (int i = 0; i < d->GetAnzahlTeilnehmer(); ++i)
            d->SetTeilnehmerName(i, KvStringW(i == 5 ? KOTurnierDok::Freilos : (L"K" + std::to_wstring(i + 1)).c_str()));
        // Comes after all names are set, including the bye at index 5, which is the sixth
        // participant. Later renames therefore hit a running bracket.
        d->Starte();
    }

    // Eight names for cases 0 to 7 in Tue, in the same order.
    std::vector<std::string> Schrittarten() const override {
        return {"Ergebnis", "Zwischenstand", "Offen", "Ändern", "Ändern abgebrochen", "Seiten tauschen",
                "Umbenennen", "Stand zu hoch"};
    }

    std::string Tue(int art, std::mt19937& z) override {
        KOTurnierDok& d = *Dok();
        int m = Wuerfel(z, 0, d.GetAnzahlPartien() - 1);
        // Searches from m onwards, wrapping around at the end, for a match that can take a result.
        // With 14 matches, m = 12 and k = 3, match 1 is tested. A number is drawn before each pass
        // and 0 ends the search, so a match that is not playable can remain; the cases below check
        // for that again.
        for (int k = 0; Wuerfel(z, 0, 3) && k < d.GetAnzahlPartien(); ++k)
            if (d.KannErgebnisEintragen((m + k) % d.GetAnzahlPartien())) {
                m = (m + k) % d.GetAnzahlPartien();
                break;
            }
        // Fetched only after the search, since m may have moved.
        const KOPartie* p = d.GetPartie(m);
        const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 3);
        std::ostringstream s;
        s << "Spiel " << m << ' ';
        switch (art) {
        case 0:
            // KannErgebnisEintragen alone does not exclude finished matches, so Fertig is checked
            // separately. Changing a finished match is the task of cases 3 and 4.
            if (!d.KannErgebnisEintragen(m) || p->Fertig) return "-";
            s << h << ':' << g << " -> " << d.TrageErgebnisEin(m, h, g);
            break;
        case 1:
            if (!d.KannErgebnisEintragen(m) || p->Fertig) return "-";
            s << h << ':' << g << " läuft -> " << d.SetzeLaufend(m, h, g);
            break;
        case 2:
            // Does not ask whether the match is running, so ending is also tried on a match
            // without an interim score.
            if (!d.KannErgebnisEintragen(m)) return "-";
            d.BeendeLaufend(m);
            s << "offen";
            break;
        case 3:
        case 4:
            if (!d.KannErgebnisEintragen(m) || !p->Fertig) return "-";
            // Both cases open the finished result first. Case 4 closes it again without an entry,
            // like a cancelled dialog, and case 3 enters a new score, which can also turn the
            // winner around.
            d.OeffneErgebnis(m);
            if (art == 4) {
                d.SchliesseErgebnis(m);
                s << "ändern abgebrochen";
            } else {
                s << h << ':' << g << " ändern -> " << d.TrageErgebnisEin(m, h, g);
            }
            break;
        case 5:
            // Tried on any match without a check beforehand; the answer of the document goes into
            // the log.
            s << "tauschen -> " << d.TauscheSeiten(m);
            break;
        case 6: {
            const int i = Wuerfel(z, 0, d.GetAnzahlTeilnehmer() - 1);
            const KvStringW name = NeuerName(z);
            s << i << " -> " << U8(name) << " -> " << d.SetTeilnehmerName(i, name);
            break;
        }
        case 7: {
            // Without this check a refusal could stem from the match not being playable and would
            // say nothing about the limit for goals.
            if (!d.KannErgebnisEintragen(m)) return "-";
            const KOTurnierDok::Eingabe e = d.TrageErgebnisEin(m, 1000, 1);
            s << "1000:1 -> " << e;
            if (e != KOTurnierDok::Abgelehnt) return s.str() + " angenommen";
            break;
        }
        }
        return s.str();
    }

protected:
    // Matches are written with participant indices and their position, names only once in the list
    // above. This also shows a team that moved to another place in the bracket.
    std::string Daten(TurnierDokument& dok) override {
        auto& d = dynamic_cast<KOTurnierDok&>(dok);
        std::ostringstream s;
        s << U8(d.GetTitel()) << ' ' << d.GetModus() << ' ' << d.IstGestartet() << d.GetFinaleZweimal() << '\n';
        for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i)
            s << U8(d.GetTeilnehmerName(i)) << ' ' << d.GetTeilnehmer(i)->Platzierung << ';';
        s << '\n';
        for (int i = 0; i < d.GetAnzahlPartien(); ++i) {
            const KOPartie& p = *d.GetPartie(i);
            s << i << ' ' << p.TeilnehmerA << '-' << p.TeilnehmerB << ' ' << p.ToreA << ':' << p.ToreB << ' '
              << p.SeitenwertA << '/' << p.SeitenwertB << ' ' << p.SiegerSeite << p.Fertig << p.Laeuft << '\n';
        }
        return s.str();
    }
    // The ranking is kept apart from Daten because it is a sorted list of its own. Its order is
    // written as delivered, so ties that are resolved differently show up.
    std::string Tabellen(TurnierDokument& dok) override {
        auto& d = dynamic_cast<KOTurnierDok&>(dok);
        std::ostringstream s;
        const KOTeilnehmer* r = d.GetRangliste();
        // A missing ranking gives an empty string. The null check stands in the loop condition,
        // before the first access.
        for (int i = 0; r && i < d.GetAnzahlTeilnehmer(); ++i) s << r[i].Platzierung << '.' << U8(r[i].Name) << ' ';
        return s.str();
    }

private:
    KOTurnierDok* Dok() const { return dynamic_cast<KOTurnierDok*>(m_Dok.get()); }
};

// ----------------------------------------------------------------------------------------- xWeiter/xRaus

class XWeiterGang : public ArtGang {
public:
    // Creates a field of 16 with the option for two wins and names the existing participants X1
    // onwards by index. Matches are not filled here; that is left to the step "Feld".
    explicit XWeiterGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotXWeiter, ordner) {
        m_Dok = Erzeuge(m_U);
        xWeiterDoc* d = Dok();
        ModusEinstellungen e;
        e.Modus = xWeiterDoc::Modus;
        e.FeldGroesse = 16;
        e.ZweiSiege = true;
        e.Titel = L"Rundweg";
        if (!d || !d->ErstelleNeu(e)) {
            m_Dok.reset();
            return;
        }
        for (int i = 0; i < d->GetAnzahlTeilnehmer(); ++i)
            d->BenenneTeilnehmer(i, KvStringW((L"X" + std::to_wstring(i + 1)).c_str()));
    }

    // Six names for cases 0 to 5 in Tue, in the same order. Position 0 must stay "Feld", because
    // Tue uses art == 0 to choose the kind of match.
    std::vector<std::string> Schrittarten() const override {
        return {"Feld", "Ergebnis", "Ändern", "Feld leeren", "Umbenennen", "Stand zu hoch"};
    }

    std::string Tue(int art, std::mt19937& z) override {
        xWeiterDoc& d = *Dok();
        int m = Wuerfel(z, 0, d.GetAnzahlPartien() - 1);
        // Three of four values look for a suitable match; the fourth keeps any match, so steps
        // that do not fit are tried too.
        if (Wuerfel(z, 0, 3)) m = Gespielt(d, z, art == 0, m);
        const XWeiterPartie* p = d.GetPartie(m);
        const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 3);
        std::ostringstream s;
        s << "Spiel " << m << ' ';
        switch (art) {
        case 0: { // aus der Wahl der freien Mitglieder der Gruppe
            const int seite = Wuerfel(z, 1, 2);
            KvArray<int> frei;
            d.FreieMitglieder(d.GruppeVonPartie(m), frei);
            // A finished match gets no new team, and with nobody free the index range for the draw
            // below would be empty.
            if (p->Fertig || frei.GetAnzahlElemente() == 0) return "-";
            KvStringW name;
            d.GetTeilnehmerName(frei[Wuerfel(z, 0, static_cast<int>(frei.GetAnzahlElemente()) - 1)], name);
            s << "Seite " << seite << " -> " << U8(name) << " -> " << d.SetzeFeld(m, seite, name);
            break;
        }
        case 1:
            if (p->Fertig) return "-";
            s << h << ':' << g << " -> " << d.TrageErgebnisEin(m, h, g);
            break;
        case 2:
            if (!p->Fertig) return "-";
            // Opened first, then entered anew; the left-to-right evaluation of << guarantees this
            // order.
            s << h << ':' << g << " ändern -> " << d.OeffnePartie(m) << d.TrageErgebnisEin(m, h, g);
            break;
        case 3: {
            const int seite = Wuerfel(z, 1, 2);
            // Has no check for a finished match or an empty seat, so both go to the document, and
            // its answer is logged.
            s << "Seite " << seite << " leeren -> " << d.LoescheFeld(m, seite);
            break;
        }
        case 4: {
            const int i = Wuerfel(z, 0, d.GetAnzahlTeilnehmer() - 1);
            const KvStringW name = NeuerName(z);
            s << i << " -> " << U8(name) << " -> " << d.BenenneTeilnehmer(i, name);
            break;
        }
        case 5: {
            if (p->Fertig) return "-";
            // The answer is a plain bool here instead of an Eingabe value, so true is the case
            // that gets reported.
            const bool ok = d.TrageErgebnisEin(m, 1000, 1);
            s << "1000:1 -> " << ok;
            if (ok) return s.str() + " angenommen";
            break;
        }
        }
        return s.str();
    }

protected:
    // Wins, losses and the two flags are written next to the results they stem from, together with
    // the members of each group. A team that ends up in another group after opening is visible
    // that way.
    std::string Daten(TurnierDokument& dok) override {
        auto& d = dynamic_cast<xWeiterDoc&>(dok);
        std::ostringstream s;
        s << U8(d.GetTitel()) << ' ' << d.GetAnzahlTeilnehmer() << ' ' << d.GetZweiSiege() << '\n';
        for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i) {
            const XWeiterTeilnehmer& t = *d.GetTeilnehmer(i);
            s << U8(t.Name) << ' ' << t.Siege << ':' << t.Niederlagen << t.Weiter << t.Raus << ';';
        }
        s << '\n';
        for (int g = 0; g < d.GetAnzahlGruppen(); ++g) {
            const XWeiterGruppe& gr = *d.GetGruppe(g);
            s << U8(gr.Name) << ':';
            for (long long k = 0; k < gr.Mitglieder.GetAnzahlElemente(); ++k) s << gr.Mitglieder[k] << ',';
            s << '\n';
        }
        for (int i = 0; i < d.GetAnzahlPartien(); ++i) {
            const XWeiterPartie& p = *d.GetPartie(i);
            s << i << ' ' << p.TeamA << '-' << p.TeamB << ' ' << p.ToreA << ':' << p.ToreB << ' ' << p.Fertig << '\n';
        }
        // Both lists are read up to half the number of participants: with 16 teams that is eight
        // entries each, written in pairs as Weiter/Raus.
        for (int i = 0; i < d.GetAnzahlTeilnehmer() / 2; ++i)
            s << d.GetWeiterListe()[i] << '/' << d.GetRausListe()[i] << ' ';
        return s.str();
    }

private:
    xWeiterDoc* Dok() const { return dynamic_cast<xWeiterDoc*>(m_Dok.get()); }
    // Für ein Feld ein offenes Spiel einer Gruppe mit wartenden Teams, sonst ein Spiel mit zwei Teams.
    static int Gespielt(xWeiterDoc& d, std::mt19937& z, bool feld, int m) {
        // Collects all suitable matches and draws one of them.
        std::vector<int> kandidaten;
        for (int i = 0; i < d.GetAnzahlPartien(); ++i) {
            const XWeiterPartie& p = *d.GetPartie(i);
            KvArray<int> frei;
            // The free members are only asked for when a seat is to be filled; otherwise frei
            // stays empty and is not used.
            if (feld) d.FreieMitglieder(d.GruppeVonPartie(i), frei);
            // For a seat the match must be open and somebody must be waiting. Otherwise two teams
            // suffice, finished or not, because the same call serves both entering and changing
            // results.
            if (feld ? !p.Fertig && frei.GetAnzahlElemente() > 0 : p.TeamA >= 0 && p.TeamB >= 0)
                kandidaten.push_back(i);
        }
        // Without a candidate the match of the caller is kept and nothing is drawn.
        return kandidaten.empty() ? m : kandidaten[static_cast<size_t>(Wuerfel(z, 0, static_cast<int>(kandidaten.size()) - 1))];
    }
};

// ---------------------------------------------------------------------------------------------- Läufe

using RundenRundweg = kvtest::ArtRundweg;

// The alias above gives the suite its name, so these runs are listed under RundenRundweg. Laufe
// takes the class as a template argument, so a further kind of tournament needs only its own
// ArtGang class and one more test.
TEST_F(RundenRundweg, EinSpiel) {
    Laufe<RndGang>();
}

TEST_F(RundenRundweg, HinUndRueckspiel) {
    Laufe<RndHRGang>();
}

TEST_F(RundenRundweg, Satzrunden) {
    Laufe<SatzTurnierGang>();
}

TEST_F(RundenRundweg, KOBaum) {
    Laufe<KOGang>();
}

TEST_F(RundenRundweg, XWeiter) {
    Laufe<XWeiterGang>();
}

} // namespace
