// Der Rundweg je Turnierart: zufällige Folgen dessen, was ein Benutzer über die Operationen des Dokuments
// tut (Ergebnis eintragen, zurücknehmen, ändern, umbenennen, Seiten tauschen, einen Teilnehmer tauschen,
// Einstellungen und Platzierungsfolge ändern, importieren), nach jedem Schritt gespeichert, in ein frisches
// Dokument geöffnet und wieder gespeichert: das Öffnen gelingt, das Geöffnete hält dieselben Daten, und das
// zweite Speichern gibt dieselben Bytes. Feste Saat im CI; von Hand mit KV_WEG_SAAT, KV_WEG_SCHRITTE (und
// KV_WEG_FOLGE zum Abspielen einer ausgegebenen Folge).
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/freeform/IndividuellAnmeldung.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/SatzJgJAnmeldung.h"
#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/openliga/OpenligaAnmeldung.h"
#include "app/openliga/OpenligaDok.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "tests/support/KvArtRundweg.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvRundweg.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cwchar>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kvtest::ArtGang;
using kvtest::OpenligaStartplan;
using kvtest::RundwegGang;
using kvtest::U8;
using kvtest::Wuerfel;
using kvtest::ZaehlerZeile;
// Walks four kinds of tournament document through random user steps and then tests the walking
// machinery on a plain counter. The four document classes build a small starting tournament in
// their constructor, keep it in the inherited m_Dok and perform one numbered step per call of Tue,
// mostly on matches and names picked from the document's current state. A step takes its random
// values from the generator it is handed and returns a text of what it tried and mostly what the
// document answered, so the same step number and generator state repeat it on the same document.
// Daten and Tabellen turn a document into text, which makes two documents comparable without
// looking at their files.
constexpr auto& Namen = kvtest::WegNamen;

// ------------------------------------------------------------------------------------- Jeder gegen Jeden

class JgJGang : public ArtGang {
public:
    // Builds a double round of six teams, with the first six pool names handed over at creation.
    // If the document has the wrong type or ErstelleNeu refuses, m_Dok is emptied; Tue
    // dereferences Dok() without a test, so no step may run after that.
    explicit JgJGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotJgJ, ordner) {
        m_Dok = Erzeuge(m_U);
        auto* dok = Dok();
        ModusEinstellungen e;
        e.Modus = JgJTurnierDok::ModusHinRueck;
        e.AnzahlTeilnehmer = 6;
        e.PunkteSieg = 3;
        e.PunkteUnentschieden = 1;
        e.Titel = L"Rundweg";
        KvArray<KvStringW> namen;
        for (int i = 0; i < e.AnzahlTeilnehmer; ++i) namen.AddElement(KvStringW(Namen[i]));
        // The null test has to come first, because the cast in Dok() yields null when Erzeuge gave
        // nothing or another kind of document.
        if (!dok || !dok->ErstelleNeu(e, &namen)) m_Dok.reset();
    }

    // The position in this list is the number Tue switches on: "Ergebnis" is case 0, "Import
    // Spieltage" case 9. Append new steps at the end together with their case; inserting one in
    // the middle renumbers those after it, and a sequence code printed earlier would then replay
    // different steps.
    std::vector<std::string> Schrittarten() const override {
        return {"Ergebnis",        "Zurücknehmen", "Ändern",   "Umbenennen",      "Seiten tauschen",
                "Teilnehmer",      "Platzierung",  "Punkte",   "Import Ergebnisse", "Import Spieltage"};
    }

    // Draws a random match first, even for steps that don't use one, then lets the case draw the
    // rest. Changing the number or order of the draws changes what a given generator state does,
    // so recorded sequences would no longer replay the same way.
    std::string Tue(int art, std::mt19937& z) override {
        JgJTurnierDok& d = *Dok();
        const int n = d.GetAnzahlPartien();
        // Both bounds count as possible results, hence n - 1. The plan must hold at least one
        // match, which the constructor's successful creation provides.
        Partie* p = d.GetPartie(Wuerfel(z, 0, n - 1));
        std::ostringstream s;
        switch (art) {
        case 0: { // ein Ergebnis, fertig oder laufend
            const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 3);
            // Three of the four values mean finished, so later steps that need a finished match
            // usually find one. The last two arguments of SetzeErgebnis are opposites here: not
            // finished means running.
            const bool fertig = Wuerfel(z, 0, 3) > 0;
            s << "Partie " << Index(p) << ' ' << h << ':' << g << (fertig ? " fertig" : " läuft") << " -> "
              << d.SetzeErgebnis(p, h, g, fertig, !fertig);
            break;
        }
        case 1: // ein fertiges Ergebnis zurücknehmen: der Stand bleibt stehen
            p = Fertige(z);
            if (!p) return "-";
            // Passes the match's present goals back in with both flags false, so a 2:1 is reopened
            // as 2:1 and not as 0:0.
            s << "Partie " << Index(p) << " -> " << d.SetzeErgebnis(p, p->ToreHeim, p->ToreGast, false, false);
            break;
        case 2: { // ein fertiges Ergebnis ändern
            // Picks among finished matches and gives up with "-" if there are none, so a sequence
            // that starts with this step is still valid and simply does nothing.
            p = Fertige(z);
            if (!p) return "-";
            const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 3);
            s << "Partie " << Index(p) << ' ' << h << ':' << g << " -> " << d.SetzeErgebnis(p, h, g, true, false);
            break;
        }
        case 3: { // umbenennen, auch auf einen vergebenen Namen
            Teilnehmer* t = d.GetTeilnehmer(Wuerfel(z, 0, d.GetAnzahlTeilnehmer() - 1));
            const wchar_t* name = Namen[Wuerfel(z, 0, std::size(Namen) - 1)];
            // The old name is read before the rename because C++17 evaluates a chain of << from
            // left to right. Renaming in a separate statement above would log the new name twice.
            s << U8(t->Name) << " -> " << kvtest::Utf8(name) << " -> " << d.BenenneTeilnehmer(t, KvStringW(name));
            break;
        }
        case 4:
            // The first Fertige call merely tests whether a finished match exists; the second
            // draws again and may pick another one. It can't return null, since nothing changes in
            // between. Without a finished match, p stays the random one from above.
            if (Wuerfel(z, 0, 1)) p = Fertige(z) ? Fertige(z) : p;
            s << "Partie " << Index(p) << " -> " << d.TauscheSeiten(p);
            break;
        case 5: { // einen Platz neu besetzen oder leeren, auch in einem fertigen Spiel
            // Prefers a finished match about half the time, because replacing a team there also
            // touches a result that has already been counted. As in the step before, testing and
            // picking are two separate draws.
            if (Wuerfel(z, 0, 1) && Fertige(z)) p = Fertige(z);
            const int seite = Wuerfel(z, 1, 2);
            // -1 stands for an empty place and is passed on as nullptr. Matches can therefore lack
            // a team from here on, which is why the import steps and Daten test Heim and Gast.
            const int t = Wuerfel(z, -1, d.GetAnzahlTeilnehmer() - 1);
            s << "Partie " << Index(p) << " Seite " << seite << " -> "
              << (t < 0 ? std::string("leer") : U8(d.GetTeilnehmer(t)->Name)) << " -> "
              << d.SetzeTeilnehmer(p, seite, t < 0 ? nullptr : d.GetTeilnehmer(t));
            break;
        }
        case 6: {
            const int folge = Wuerfel(z, 0, 2);
            s << "Folge " << folge << " -> " << d.WaehlePlatzierungsfolge(folge);
            break;
        }
        case 7: { // die Einstellungen, wie ihr Dialog sie übernimmt
            const int sieg = Wuerfel(z, 2, 3), remis = Wuerfel(z, 0, 1);
            d.SetPunkte(sieg, remis);
            // Sorting comes after the points are set, so that the table is ordered by the new
            // values; Tabellen reads the rows as they stand and doesn't sort.
            d.SortiereTabelle();
            s << "Sieg " << sieg << " Remis " << remis;
            break;
        }
        case 8: { // Ergebnisse einer Datei: Spiele, die im Plan stehen
            std::wostringstream t;
            // Writes one to three lines such as "A,B,2:1". A match with an empty side has no name
            // to write and is skipped, so the file may end up empty; the same match may also be
            // drawn twice with different scores.
            for (int k = Wuerfel(z, 1, 3); k > 0; --k) {
                const Partie* q = d.GetPartie(Wuerfel(z, 0, n - 1));
                if (!q->Heim || !q->Gast) continue;
                t << kvtest::Text(q->Heim->Name) << L',' << kvtest::Text(q->Gast->Name) << L',' << Wuerfel(z, 0, 3)
                  << L':' << Wuerfel(z, 0, 3) << L"\r\n";
            }
            const std::wstring text = t.str();
            s << kvtest::Utf8(text) << "-> " << d.ImportiereErgebnisse(ImportDatei(L"erg.csv", text).c_str());
            break;
        }
        case 9: { // Anstoßzeiten eines Spieltags aus einer Datei
            // The index counts from 0, the header line in the file from 1.
            const int runde = Wuerfel(z, 0, d.GetAnzahlRunden() - 1);
            std::wostringstream t;
            t << L"Spieltag " << runde + 1 << L"\r\n";
            for (int k = 0; k < d.GetPartienProRunde(); ++k) {
                // Relies on the matches lying round after round: with three matches per round,
                // runde 2 covers the indices 6 to 8 under the header "Spieltag 3".
                const Partie* q = d.GetPartie(runde * d.GetPartienProRunde() + k);
                if (!q->Heim || !q->Gast) continue;
                // Days stop at 28 so that the date exists in whichever month is drawn, and months
                // stop at 9 because the leading 0 is fixed text: 5 gives ".05.2026".
                t << Wuerfel(z, 1, 28) << L".0" << Wuerfel(z, 1, 9) << L".2026," << Wuerfel(z, 10, 20) << L":30,"
                  << kvtest::Text(q->Heim->Name) << L',' << kvtest::Text(q->Gast->Name) << L"\r\n";
            }
            const std::wstring text = t.str();
            s << kvtest::Utf8(text) << "-> " << d.ImportiereSpieltage(ImportDatei(L"tage.csv", text).c_str());
            break;
        }
        }
        return s.str();
    }

protected:
    // Takes the document as a parameter instead of using m_Dok, so the same text can be made from
    // a freshly opened one. Any stored value that should survive saving has to be printed here,
    // otherwise its loss goes unnoticed. The reference cast throws std::bad_cast on a document of
    // another kind.
    std::string Daten(TurnierDokument& dok) override {
        auto& d = dynamic_cast<JgJTurnierDok&>(dok);
        std::ostringstream s;
        s << "Offen " << d.GetOffenePartien() << " Folge " << d.GetTabellenOption() << " Punkte "
          << d.GetPunkteSieg() << '/' << d.GetPunkteUnentschieden() << '\n';
        for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i) s << ZaehlerZeile(*d.GetTeilnehmer(i));
        for (int i = 0; i < d.GetAnzahlPartien(); ++i) {
            const Partie* p = d.GetPartie(i);
            // Teams appear by name and not by pointer, since addresses differ between two
            // documents. An empty place prints as "-".
            s << i << ' ' << (p->Heim ? U8(p->Heim->Name) : "-") << '-' << (p->Gast ? U8(p->Gast->Name) : "-")
              << ' ' << p->ToreHeim << ':' << p->ToreGast << ' ' << p->Fertig << p->Laeuft << '\n';
        }
        return s.str();
    }
    // Prints place and name in row order, for example "1.A 2.B ", so a changed order shows up even
    // when the counters in Daten agree.
    std::string Tabellen(TurnierDokument& dok) override {
        auto& d = dynamic_cast<JgJTurnierDok&>(dok);
        std::ostringstream s;
        const Tabellenreihe* r = d.GetTabelle();
        for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i)
            s << r[i].Platz << '.' << (r[i].Tln ? U8(r[i].Tln->Name) : "-") << ' ';
        return s.str();
    }

private:
    JgJTurnierDok* Dok() const { return dynamic_cast<JgJTurnierDok*>(m_Dok.get()); }
    // Subtracting pointers works only while the matches lie in one contiguous array that starts at
    // GetPartie(0). p must come from the current document and must not be null.
    int Index(const Partie* p) const { return static_cast<int>(p - Dok()->GetPartie(0)); }
    // Gathers the finished matches anew on each call, as earlier steps may have changed them. With
    // none it returns null and draws nothing from z.
    Partie* Fertige(std::mt19937& z) const {
        std::vector<Partie*> fertig;
        for (int i = 0; i < Dok()->GetAnzahlPartien(); ++i)
            if (Dok()->GetPartie(i)->Fertig) fertig.push_back(Dok()->GetPartie(i));
        return fertig.empty() ? nullptr : fertig[Wuerfel(z, 0, static_cast<int>(fertig.size()) - 1)];
    }
};

// ------------------------------------------------------------------------------------ Individueller Plan

class IndividuellGang : public ArtGang {
public:
    // Fills a free plan in dependency order: the table "Liga" and the participant exist before
    // SetzeInTabelle joins them by name and table index 0. The closing round matters as well,
    // because Tue draws a round index between 0 and the number of rounds minus 1.
    explicit IndividuellGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotIndividuell, ordner) {
        m_Dok = Erzeuge(m_U);
        auto* d = Dok();
        if (!d) return;
        d->ErstelleNeu(kvtest::FreierPlan(0, 0));
        d->FuegeTabelleHinzu(KvStringW(L"Liga"));
        for (int i = 0; i < 5; ++i) {
            d->FuegeTeilnehmerHinzu(KvStringW(Namen[i]));
            d->SetzeInTabelle(KvStringW(Namen[i]), 0);
        }
        d->FuegeRundeHinzu(KvStringW(L"1. Runde"));
    }

    // Seventeen names for the cases 0 to 16 of Tue, matched by position. "Langer Name" and
    // "Umbenennen" are separate entries although both end in BenenneTeilnehmerUm, so a sequence
    // shows which kind of name was used.
    std::vector<std::string> Schrittarten() const override {
        return {"Spiel anlegen", "Ergebnis",        "Zurücknehmen", "Umbenennen", "Seiten tauschen",
                "Teilnehmer",    "Platzierung",     "Punkte",       "Runde",      "Spiel löschen",
                "In Tabelle",    "Import Ergebnisse", "Plätze", "Auslage", "Langer Name",
                "Stand",         "Tabellenzeile"};
    }

    std::string Tue(int art, std::mt19937& z) override {
        IndividuellesTurnierDok& d = *Dok();
        const int runden = d.GetAnzahlAktuelleRunden();
        const int runde = Wuerfel(z, 0, runden - 1);
        const int partien = d.GetAnzahlPartien(runde);
        // An empty round gives -1, and the steps below pass it on unchecked. The document has to
        // refuse such an index itself; its answer goes into the step text.
        const int partie = partien > 0 ? Wuerfel(z, 0, partien - 1) : -1;
        std::ostringstream s;
        s << "Runde " << runde << " Spiel " << partie << ": ";
        switch (art) {
        case 0: {
            // The two names are drawn independently, so a participant may be paired with itself or
            // a name may be missing from the plan. Whether that is accepted shows in the logged
            // result.
            const KvStringW heim(Name(z).c_str()), gast(Name(z).c_str());
            tm anstoss{};
            anstoss.tm_mday = Wuerfel(z, 1, 28);
            anstoss.tm_mon = 3;
            anstoss.tm_year = 2026;
            anstoss.tm_hour = 15;
            s << U8(heim) << '-' << U8(gast) << " -> " << d.FuegePartieHinzu(runde, heim, gast, true, anstoss);
            break;
        }
        case 1: {
            const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 3);
            const bool fertig = Wuerfel(z, 0, 3) > 0;
            s << h << ':' << g << (fertig ? " fertig" : " offen") << " -> "
              << d.SetzeErgebnis(runde, partie, h, g, fertig);
            break;
        }
        case 2:
            s << "-> " << d.OeffneErgebnis(runde, partie);
            break;
        case 3: {
            // Both names come from the same source, so the target may already belong to somebody
            // or equal the old name, and the old name may not exist.
            const KvStringW alt(Name(z).c_str()), neu(Name(z).c_str());
            s << U8(alt) << " -> " << U8(neu) << " -> " << d.BenenneTeilnehmerUm(alt, neu);
            break;
        }
        case 4:
            s << "-> " << d.TauscheSeiten(runde, partie);
            break;
        case 5: {
            const int seite = Wuerfel(z, 1, 2);
            // One of the five values, 0, empties the side; the other four put a name there.
            const KvStringW name = Wuerfel(z, 0, 4) ? KvStringW(Name(z).c_str()) : KvStringW(L"");
            s << "Seite " << seite << ' ' << U8(name) << " -> " << d.SetzeSeite(runde, partie, seite, name);
            break;
        }
        case 6: {
            const int folge = Wuerfel(z, 0, 2);
            s << "Folge " << folge << " -> " << d.WaehlePlatzierungsfolge(folge);
            break;
        }
        case 7: {
            const int sieg = Wuerfel(z, 2, 3), remis = Wuerfel(z, 0, 1);
            s << "Sieg " << sieg << " Remis " << remis << " -> " << d.SetzePunktwerte(sieg, remis, d.GetEisPunkte());
            break;
        }
        case 8:
            // Names the new round after the count before the call: with one round present it
            // becomes "Runde 2".
            s << "neue Runde -> " << d.FuegeRundeHinzu(KvStringW((L"Runde " + std::to_wstring(runden + 1)).c_str()));
            break;
        case 9:
            s << "-> " << d.LoeschePartie(runde, partie);
            break;
        case 10: {
            const bool zaehlt = Wuerfel(z, 0, 1);
            s << "zählt " << zaehlt << " -> " << d.SetzeInTabelle(runde, partie, zaehlt);
            break;
        }
        case 11: {
            std::wostringstream t;
            IndividuellesTurnierDok::SpielSicht sicht;
            // The test on partien must stay in the loop condition: with an empty round the range 0
            // to -1 would leave nothing to draw. The file is then empty and is imported all the
            // same.
            for (int k = Wuerfel(z, 1, 3); k > 0 && partien > 0; --k)
                if (d.GetSpiel(runde, Wuerfel(z, 0, partien - 1), sicht))
                    t << kvtest::Text(sicht.Heim) << L',' << kvtest::Text(sicht.Gast) << L',' << Wuerfel(z, 0, 3)
                      << L':' << Wuerfel(z, 0, 3) << L"\r\n";
            const std::wstring text = t.str();
            s << kvtest::Utf8(text) << "-> " << d.ImportiereErgebnisse(ImportDatei(L"frei.csv", text).c_str());
            break;
        }
        case 12: {
            // Auch Plätze hinter den Zeilen; ab und zu die eigene Legende noch einmal.
            if (Wuerfel(z, 0, 3) == 0) {
                // Input and target may be the same list here. A SetzeTabellenplaetze that emptied
                // its own list before reading the argument would lose the places in that case.
                s << "eigene Legende -> " << d.SetzeTabellenplaetze(d.GetLegende());
                break;
            }
            KvArray<TabPtzLegende> liste(20);
            // Counts down, so two entries come out as "Abstieg" then "Meister", one entry as
            // "Meister" alone, and zero hands over an empty list. Places are drawn independently,
            // so both entries may name the same one.
            for (int k = Wuerfel(z, 0, 2); k > 0; --k)
                liste.AddElement({Wuerfel(z, 1, 7), KvStringW(k == 1 ? L"Meister" : L"Abstieg"),
                                  Wuerfel(z, 0, 1) ? 0x0000FF : 0x00FF00});
            s << liste.GetAnzahlElemente() << " Plätze -> " << d.SetzeTabellenplaetze(liste);
            break;
        }
        case 13: {
            // Was die Ansichten auslegen, auch eine Runde hinter den Runden.
            const int gezeigt = Wuerfel(z, 0, runden + 1);
            // These three calls set what a view would set, not match data. They belong in the walk
            // because a round number or size remembered by the document must not upset saving and
            // opening.
            d.ZeigeRunde(gezeigt);
            d.MerkeRundenGroesse(SIZE{820, Wuerfel(z, 20, 900)});
            d.MerkeTabellenGroesse(SIZE{630, Wuerfel(z, 65, 900)});
            s << "Runde " << gezeigt;
            break;
        }
        case 14: {
            const KvStringW alt(Name(z).c_str());
            // Gives 41 characters: forty times L and one digit. The ten possible names differ only
            // in the last character, so cutting them to 40 would make them all equal.
            const std::wstring neu = std::wstring(40, L'L') + std::to_wstring(Wuerfel(z, 0, 9));
            s << U8(alt) << " -> lang -> " << d.BenenneTeilnehmerUm(alt, KvStringW(neu.c_str()));
            break;
        }
        case 15: {
            // Wie der Ergebnisdialog: laufend, fertig oder offen.
            IndividuellesTurnierDok::Stand stand;
            stand.Heim = Wuerfel(z, 0, 3);
            stand.Gast = Wuerfel(z, 0, 3);
            stand.Laeuft = Wuerfel(z, 0, 2) == 0;
            // Fertig is drawn only when Laeuft is false, so a match can't be running and finished
            // at once. Because of the short circuit a running match also uses one random number
            // fewer.
            stand.Fertig = !stand.Laeuft && Wuerfel(z, 0, 1);
            s << stand.Heim << ':' << stand.Gast << (stand.Laeuft ? " läuft" : stand.Fertig ? " fertig" : " offen")
              << " -> " << d.TrageStandEin(runde, partie, stand);
            break;
        }
        case 16: {
            // Eine Zeile geht aus der Tabelle oder kommt hinein.
            const KvStringW name(Name(z).c_str());
            // Reads the membership before changing it and does the opposite, so repeating the step
            // on the same name moves it out and in again. Names return to table 0, the one the
            // constructor created.
            const bool drin = d.IstTeilnehmerInTabelle(name);
            s << U8(name) << (drin ? " heraus -> " : " hinein -> ")
              << (drin ? d.EntferneAusTabelle(name) : d.SetzeInTabelle(name, 0));
            break;
        }
        }
        return s.str();
    }

protected:
    std::string Daten(TurnierDokument& dok) override {
        auto& d = dynamic_cast<IndividuellesTurnierDok&>(dok);
        std::ostringstream s;
        s << "Folge " << d.GetFolge() << " Punkte " << d.GetPunkteSieg() << '/' << d.GetPunkteRemis() << '\n';
        for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i) s << ZaehlerZeile(*d.GetTeilnehmer(i));
        for (int r = 0; r < d.GetAnzahlAktuelleRunden(); ++r)
            for (int p = 0; p < d.GetAnzahlPartien(r); ++p) {
                // A fresh view per match, so that nothing left from the previous match can appear
                // in this line if GetSpiel leaves a field untouched.
                IndividuellesTurnierDok::SpielSicht v;
                d.GetSpiel(r, p, v);
                s << r << '/' << p << ' ' << U8(v.Heim) << '-' << U8(v.Gast) << ' ' << v.ToreHeim << ':'
                  << v.ToreGast << ' ' << v.Fertig << v.InTabelle << '\n';
            }
        return s.str();
    }
    // One line per table, starting with its name, so that a row which moves to another table
    // changes the text even if its place stays the same.
    std::string Tabellen(TurnierDokument& dok) override {
        auto& d = dynamic_cast<IndividuellesTurnierDok&>(dok);
        std::ostringstream s;
        for (int i = 0; i < d.GetAnzahlTabellen(); ++i) {
            s << U8(d.GetTabelle(i)->Name) << ':';
            for (const InvidTabellenreihe& r : d.GetTabelle(i)->Reihen) s << ' ' << r.Platz << '.' << U8(r.Name);
            s << '\n';
        }
        return s.str();
    }

private:
    IndividuellesTurnierDok* Dok() const { return dynamic_cast<IndividuellesTurnierDok*>(m_Dok.get()); }
    // Meist ein Teilnehmer des Plans, manchmal einer, den es nicht gibt.
    std::wstring Name(std::mt19937& z) const {
        // The upper bound is one past the last participant on purpose. With five participants, 0
        // to 4 pick one of them and 5 falls through to the name pool, which may by chance hold a
        // present name too.
        const int i = Wuerfel(z, 0, Dok()->GetAnzahlTeilnehmer());
        if (i == Dok()->GetAnzahlTeilnehmer()) return Namen[Wuerfel(z, 0, std::size(Namen) - 1)];
        return kvtest::Text(Dok()->GetTeilnehmer(i)->Name);
    }
};

// ------------------------------------------------------------------------------------ Satz: Jeder gegen Jeden

class SatzJgJGang : public ArtGang {
public:
    // Creates five teams with two games per match, best of three sets. Unlike the goal-based plan,
    // ErstelleNeu gets no names here, so they are assigned afterwards, once the participants
    // exist. e refers into m_U, so the settings stay there after the constructor ends.
    explicit SatzJgJGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotSatzJgJ, ordner) {
        m_Dok = Erzeuge(m_U);
        auto* dok = Dok();
        ModusEinstellungen& e = m_U.Einstellungen;
        e.Modus = SatzJgJDok::Modus;
        e.AnzahlTeilnehmer = 5;
        e.SatzBestOf = 3;
        e.SpieleProPartie = 2;
        e.PunkteSieg = 2;
        e.Titel = L"Rundweg";
        if (!dok || !dok->ErstelleNeu(e)) {
            m_Dok.reset();
            return;
        }
        for (int i = 0; i < e.AnzahlTeilnehmer; ++i) dok->BenenneTeilnehmer(dok->GetTeilnehmer(i), Namen[i]);
    }

    // Position equals case number in Tue. "Satz" and "Zurücknehmen" share one block there and are
    // told apart by art.
    std::vector<std::string> Schrittarten() const override {
        return {"Satz",       "Zurücknehmen", "Umbenennen",        "Seiten tauschen", "Platz",
                "Platzierung", "Punkte",      "Import Ergebnisse", "Import Spieltage"};
    }

    std::string Tue(int art, std::mt19937& z) override {
        SatzJgJDok& d = *Dok();
        const int r = Wuerfel(z, 0, d.GetAnzahlRunden() - 1);
        // Has to be a reference: p points into this array and is handed to the document, so a copy
        // would send the change to a match that doesn't belong to the plan.
        KvArray<SatzJgJRundenPartie>& partien = d.GetRunde(r)->Partien;
        const int j = Wuerfel(z, 0, static_cast<int>(partien.GetAnzahlElemente()) - 1);
        SatzJgJRundenPartie* p = &partien[j];
        std::ostringstream s;
        s << "Runde " << r << " Partie " << j << ": ";
        switch (art) {
        case 0:
        case 1: { // ein Satz eintragen, laufen lassen oder zurücknehmen
            // A match without games offers no set to choose, and drawing from 0 to -1 has no valid
            // result.
            if (p->Spiele.GetAnzahlElemente() == 0) return "-";
            const int k = Wuerfel(z, 0, static_cast<int>(p->Spiele.GetAnzahlElemente()) - 1);
            SatzJgjSpiele* spiel = &p->Spiele[k];
            const int n = static_cast<int>(spiel->Saetze.GetAnzahlElemente());
            const int t = Wuerfel(z, 0, n - 1);
            SatzPartien* satz = &spiel->Saetze[t];
            using St = SatzJgJDok::Satzstand;
            // Taking back always means Offen and keeps the set's points. Otherwise 1 to 3 give
            // Fertig and 0 gives Laeuft, with both scores drawn freely from 0 to 11, so that
            // unusual sets such as 3:3 finished are tried as well.
            const St stand = art == 1 ? St::Offen : Wuerfel(z, 0, 3) ? St::Fertig : St::Laeuft;
            const int h = art == 1 ? satz->PunkteHeim : Wuerfel(z, 0, 11);
            const int g = art == 1 ? satz->PunkteGast : Wuerfel(z, 0, 11);
            s << "Spiel " << k << " Satz " << t << ' ' << h << ':' << g << ' ' << static_cast<int>(stand) << " -> "
              << d.SetzeSatz(p, spiel, satz, h, g, stand);
            break;
        }
        case 2: {
            Teilnehmer* t = d.GetTeilnehmer(Wuerfel(z, 0, d.GetAnzahlTeilnehmer() - 1));
            const wchar_t* name = Namen[Wuerfel(z, 0, std::size(Namen) - 1)];
            s << U8(t->Name) << " -> " << kvtest::Utf8(name) << " -> " << d.BenenneTeilnehmer(t, name);
            break;
        }
        case 3:
            s << "-> " << d.TauscheSeiten(p);
            break;
        case 4: { // einen Platz neu besetzen oder leeren
            const int seite = Wuerfel(z, 1, 2);
            const int t = Wuerfel(z, -1, d.GetAnzahlTeilnehmer() - 1);
            s << "Seite " << seite << ' ' << (t < 0 ? std::string("leer") : U8(d.GetTeilnehmer(t)->Name)) << " -> "
              << d.SetzeTeilnehmer(p, seite, t < 0 ? nullptr : d.GetTeilnehmer(t));
            break;
        }
        case 5: {
            const int folge = Wuerfel(z, 0, 1);
            s << "Folge " << folge << " -> " << d.WaehlePlatzierungsfolge(folge);
            break;
        }
        case 6: { // die Einstellungen, wie ihr Dialog sie übernimmt
            // A win may be worth as little as a draw here: sieg 1 and remis 1 is a possible pair,
            // which leaves the order to the other criteria.
            const int sieg = Wuerfel(z, 1, 3), remis = Wuerfel(z, 0, 1);
            d.SetPunkte(sieg, remis);
            d.SortiereTabelle();
            s << "Sieg " << sieg << " Remis " << remis;
            break;
        }
        case 7: { // Satzergebnisse von Partien des Plans, manchmal ein Satz, den es nicht gibt
            std::wostringstream t;
            for (int k = Wuerfel(z, 1, 3); k > 0; --k) {
                const int rr = Wuerfel(z, 0, d.GetAnzahlRunden() - 1);
                const KvArray<SatzJgJRundenPartie>& q = d.GetRunde(rr)->Partien;
                const SatzJgJRundenPartie& x = q[Wuerfel(z, 0, static_cast<int>(q.GetAnzahlElemente()) - 1)];
                if (!x.Heim || !x.Gast) continue;
                // A line looks like "A,B,Spiel 2,Satz 3,11:7". The game number stays within the
                // two games per match, while set 4 lies beyond best of three and tests how the
                // import treats it.
                t << kvtest::Text(x.Heim->Name) << L',' << kvtest::Text(x.Gast->Name) << L",Spiel "
                  << Wuerfel(z, 1, 2) << L",Satz " << Wuerfel(z, 1, 4) << L',' << Wuerfel(z, 0, 11) << L':'
                  << Wuerfel(z, 0, 11) << L"\r\n";
            }
            const std::wstring text = t.str();
            s << kvtest::Utf8(text) << "-> " << d.ImportiereErgebnisse(ImportDatei(L"saetze.csv", text).c_str());
            break;
        }
        case 8: { // Paarungen und Anstoß einer Runde
            std::wostringstream t;
            t << L"Spieltag " << r + 1 << L"\r\n";
            // Both names of a line are drawn freely from the participants, so a team may meet
            // itself or turn up twice in a round. That differs from the goal-based plan, where the
            // file repeats the existing pairings.
            for (int k = 0; k < d.GetPartienProRunde(); ++k)
                t << Wuerfel(z, 1, 28) << L".0" << Wuerfel(z, 1, 9) << L".2026," << Wuerfel(z, 10, 20) << L":30,"
                  << kvtest::Text(d.GetTeilnehmer(Wuerfel(z, 0, d.GetAnzahlTeilnehmer() - 1))->Name) << L','
                  << kvtest::Text(d.GetTeilnehmer(Wuerfel(z, 0, d.GetAnzahlTeilnehmer() - 1))->Name) << L"\r\n";
            const std::wstring text = t.str();
            s << kvtest::Utf8(text) << "-> " << d.ImportiereSpieltage(ImportDatei(L"runden.csv", text).c_str());
            break;
        }
        }
        return s.str();
    }

protected:
    std::string Daten(TurnierDokument& dok) override {
        auto& d = dynamic_cast<SatzJgJDok&>(dok);
        std::ostringstream s;
        s << "Offen " << d.GetOffenePartien() << " Folge " << d.GetTabellenOption() << " Punkte "
          << d.GetPunkteSieg() << '/' << d.GetPunkteUnentschieden() << '\n';
        for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i) s << ZaehlerZeile(*d.GetTeilnehmer(i));
        for (int r = 0; r < d.GetAnzahlRunden(); ++r) {
            const KvArray<SatzJgJRundenPartie>& q = d.GetRunde(r)->Partien;
            for (long long j = 0; j < q.GetAnzahlElemente(); ++j) {
                const SatzJgJRundenPartie& p = q[j];
                // Nests match, games and sets in one line. Flags follow the score without a gap: a
                // game at 2:1 with Fertig set reads "2:11", and a set at 11:5 that is finished and
                // not running reads "11:510".
                s << r << '/' << j << ' ' << (p.Heim ? U8(p.Heim->Name) : "-") << '-'
                  << (p.Gast ? U8(p.Gast->Name) : "-") << ' ' << p.SpieleHeim << ':' << p.SpieleGast;
                for (long long k = 0; k < p.Spiele.GetAnzahlElemente(); ++k) {
                    const SatzJgjSpiele& sp = p.Spiele[k];
                    s << " [" << sp.SaetzeHeim << ':' << sp.SaetzeGast << sp.Fertig;
                    for (long long t = 0; t < sp.Saetze.GetAnzahlElemente(); ++t) {
                        const SatzPartien& x = sp.Saetze[t];
                        s << ' ' << x.PunkteHeim << ':' << x.PunkteGast << x.SatzFertig << x.SatzLaeuft;
                    }
                    s << ']';
                }
                s << '\n';
            }
        }
        return s.str();
    }
    std::string Tabellen(TurnierDokument& dok) override {
        auto& d = dynamic_cast<SatzJgJDok&>(dok);
        std::ostringstream s;
        const Tabellenreihe* r = d.GetTabelle();
        // Without a table the loop doesn't start and the text stays empty.
        for (int i = 0; r && i < d.GetAnzahlTeilnehmer(); ++i)
            s << r[i].Platz << '.' << (r[i].Tln ? U8(r[i].Tln->Name) : "-") << ' ';
        return s.str();
    }

private:
    SatzJgJDok* Dok() const { return dynamic_cast<SatzJgJDok*>(m_Dok.get()); }
};

// ------------------------------------------------------------------------------------ OpenligaDB-Plan

class OpenligaGang : public ArtGang {
public:
    // This kind starts from a file instead of ErstelleNeu: the plan is written into the temporary
    // folder and opened like a saved document. The conditions run from left to right, so opening
    // is tried only after the type is right and the file is written; any answer but 1 counts as
    // failure and empties m_Dok.
    explicit OpenligaGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotOpenliga, ordner) {
        m_Dok = Erzeuge(m_U);
        const std::vector<unsigned char> b = OpenligaStartplan();
        const std::wstring pfad = ordner.Datei(L"start.kvt");
        if (!Dok() || !kvtest::SchreibeDatei(pfad, b.data(), b.size()) || Dok()->OnOpenDokument(pfad.c_str()) != 1)
            m_Dok.reset();
    }

    std::vector<std::string> Schrittarten() const override {
        return {"Ergebnis", "Tor dazu", "Tor löschen", "Logo", "Spieltag", "Tabelle"};
    }

    std::string Tue(int art, std::mt19937& z) override {
        OpenligaDok& d = *Dok();
        const int tag = Wuerfel(z, 0, d.GetAnzahlSpieltage() - 1);
        // Needs at least one match on the chosen day; the start plan must keep to that, as no step
        // here adds or removes matches.
        const int nr = Wuerfel(z, 0, static_cast<int>(d.GetSpieltag(tag)->Partien.GetAnzahlElemente()) - 1);
        RndHRPartie* p = d.GetPartie(tag, nr);
        std::ostringstream s;
        s << "Spieltag " << tag << " Spiel " << nr << ": ";
        switch (art) {
        case 0: {
            const int h = Wuerfel(z, 0, 4), g = Wuerfel(z, 0, 4);
            // Score, outcome and winner are drawn independently, so contradictions occur, such as
            // 3:1 with heimSiegt false. SetzeErgebnis has to settle or refuse them, and the answer
            // is logged.
            const auto ausgang = static_cast<OpenligaDok::Ausgang>(Wuerfel(z, 0, 4));
            const bool heimSiegt = Wuerfel(z, 0, 1);
            s << h << ':' << g << " Ausgang " << static_cast<int>(ausgang) << " -> "
              << d.SetzeErgebnis(p, h, g, ausgang, heimSiegt);
            break;
        }
        case 1: {
            Trefferliste tor;
            tor.Torschuetze = Namen[Wuerfel(z, 0, std::size(Namen) - 1)];
            tor.Seite = Wuerfel(z, 1, 2);
            tor.Minute = L"10";
            s << "-> " << d.FuegeTorHinzu(p, tor);
            break;
        }
        case 2:
            // Aims at the first goal without checking that there is one, so deleting from an empty
            // list is tried too.
            s << "-> " << d.LoescheTor(p, 0);
            break;
        case 3: {
            Teilnehmer* t = d.GetTeam(Wuerfel(z, 0, d.GetAnzahlTeams() - 1));
            // -1 goes with an empty logo name, 0 to 3 with "Wappen", so both setting and clearing
            // a logo occur.
            const int icon = Wuerfel(z, -1, 3);
            s << U8(t->Name) << " Logo " << icon << " -> "
              << d.SetzeLogo(t, icon < 0 ? KvStringW(L"") : KvStringW(L"Wappen"), icon);
            break;
        }
        case 4:
            s << "-> " << d.SetAktuellerSpieltag(tag);
            break;
        case 5: { // die Tabelle, wie die Ansicht sie zeigt: der aktuelle Spieltag oder das ganze Feld
            const bool gruppe = Wuerfel(z, 0, 1);
            // Asks for the table in the middle of a sequence and logs its number of rows. Should
            // calculating it alter stored data, the following comparison can reveal it.
            s << "Gruppe " << gruppe << " Zeilen " << d.BerechneTabelle(gruppe).Reihen.size();
            break;
        }
        }
        return s.str();
    }

protected:
    // Tore stehen nicht in der Datei; der Abgleich holt sie nach dem Öffnen zurück.
    std::string Daten(TurnierDokument& dok) override {
        auto& d = dynamic_cast<OpenligaDok&>(dok);
        std::ostringstream s;
        s << "Aktuell " << d.GetAktuellerSpieltag() << '\n';
        for (int t = 0; t < d.GetAnzahlTeams(); ++t)
            s << U8(d.GetTeam(t)->Name) << ' ' << U8(d.GetTeam(t)->ImageListName) << d.GetTeam(t)->IndexIcon << '\n';
        for (int tag = 0; tag < d.GetAnzahlSpieltage(); ++tag) {
            const KvArray<RndHRPartie>& q = d.GetSpieltag(tag)->Partien;
            for (long long k = 0; k < q.GetAnzahlElemente(); ++k) {
                const RndHRPartie& p = q[k];
                s << tag << '/' << k << ' ' << p.Heim << '-' << p.Gast << ' ' << p.ToreHeim << ':' << p.ToreGast
                  << ' ' << p.Fertig << p.Laeuft << p.NachEntscheidung << p.NachLos << p.PaarungEntschieden << '\n';
            }
        }
        return s.str();
    }
    std::string Tabellen(TurnierDokument& dok) override {
        auto& d = dynamic_cast<OpenligaDok&>(dok);
        std::ostringstream s;
        // Covers both values of the switch, so an error that affects just one of the two tables is
        // still seen.
        for (bool gruppe : {false, true}) {
            // Looping directly over the member Reihen keeps a returned temporary alive for the
            // whole loop. Reaching the rows through a getter on that temporary would not, before
            // C++23.
            for (const Tabellenreihe& r : d.BerechneTabelle(gruppe).Reihen)
                s << r.Platz << '.' << U8(r.Tln->Name) << ' ' << ZaehlerZeile(*r.Tln);
            s << '\n';
        }
        return s.str();
    }

private:
    OpenligaDok* Dok() const { return dynamic_cast<OpenligaDok*>(m_Dok.get()); }
};

// ---------------------------------------------------------------------------------------------- Läufe

using Rundweg = kvtest::ArtRundweg;

// The four tests differ only in the class they pass to Laufe, so the name of a failing test tells
// the tournament kind. A new kind needs its own Gang class and one such test.
TEST_F(Rundweg, JederGegenJeden) {
    Laufe<JgJGang>();
}

TEST_F(Rundweg, IndividuellerPlan) {
    Laufe<IndividuellGang>();
}

TEST_F(Rundweg, SatzJederGegenJeden) {
    Laufe<SatzJgJGang>();
}

TEST_F(Rundweg, OpenligaPlan) {
    Laufe<OpenligaGang>();
}

// Der Rundweg selbst: er findet den Fehler, verkürzt die Folge auf die Schritte, die ihn brauchen, und
// spielt den ausgegebenen Code genau so wieder ab.
class ZaehlGang : public RundwegGang {
public:
    std::vector<std::string> Schrittarten() const override { return {"a", "b", "c"}; }
    // Returns a digit drawn from z, so the text depends on the generator and not just on the step.
    // A replay that ran the right steps with other random numbers would therefore differ in its
    // texts.
    std::string Tue(int art, std::mt19937& z) override {
        ++zaehler[art];
        return std::to_string(z() % 10);
    }
    // Scheitert, sobald b zweimal und c einmal kam.
    std::string Pruefe() override { return zaehler[1] >= 2 && zaehler[2] >= 1 ? "b zweimal, c einmal" : ""; }
    // Counts per instance from zero. The tries while shortening must not inherit counts from one
    // another, which is why the test passes a factory and not a finished object.
    int zaehler[3] = {};
};

TEST(RundwegSelbst, VerkuerztUndSpieltAb) {
    const kvtest::RundwegFabrik fabrik = [] { return std::make_unique<ZaehlGang>(); };
    const kvtest::RundwegBefund b = kvtest::LaufeRundweg(fabrik, 7, 60);
    // ASSERT and not EXPECT: without a found error there is no shortened sequence, and the checks
    // below would mean nothing.
    ASSERT_FALSE(b.ok);
    EXPECT_EQ(b.fehler, "b zweimal, c einmal");
    // The error needs two b and one c, so 2 + 1 = 3 steps are the least that can fail. A remaining
    // a, or a third b, would make the sequence longer; the order of the three is left open.
    ASSERT_EQ(b.folge.size(), 3u);
    int arten[3] = {};
    for (const kvtest::RundwegSchritt& s : b.folge) ++arten[s.art];
    EXPECT_EQ(arten[1], 2);
    EXPECT_EQ(arten[2], 1);

    std::vector<kvtest::RundwegSchritt> gelesen;
    // Sends the sequence through its text form and back, as someone replaying a printed code
    // would, instead of reusing b.folge directly.
    ASSERT_TRUE(kvtest::LeseRundwegCode(kvtest::RundwegCode(b.folge), gelesen));
    const kvtest::RundwegBefund wieder = kvtest::SpieleRundweg(fabrik, gelesen);
    EXPECT_FALSE(wieder.ok);
    // Equal texts show more than an equal error: each step also received the same random digit as
    // in the shortened run.
    EXPECT_EQ(wieder.texte, b.texte);
    const std::string text = kvtest::BeschreibeRundweg(b, fabrik()->Schrittarten(), 7);
    // Looks for the setting in its exact quoted form, so that the printed line can be copied as it
    // is.
    EXPECT_NE(text.find("KV_WEG_FOLGE=\"" + kvtest::RundwegCode(b.folge) + "\""), std::string::npos);

    // One defect each: no colon, no second number, no first number, a letter in place of a number,
    // and a stray character after a valid pair. Reading must fail as a whole and not accept the
    // good part of "1:2y".
    for (const char* kaputt : {"1", "1:", ":5", "x:1", "1:2y"}) {
        // Adds the current input to a failure message; otherwise the five passes of the loop would
        // look alike.
        SCOPED_TRACE(kaputt);
        EXPECT_FALSE(kvtest::LeseRundwegCode(kaputt, gelesen));
    }
}

} // namespace
