// Der Rundweg der Gruppenarten: Gruppenturnier, Satzmodus Gruppe und Ligaphase mit Playoff. Zufällige Folgen
// dessen, was Ansichten, Dialoge und Importe über die Operationen des Dokuments tun, nach jedem Schritt
// gespeichert, in ein frisches Dokument geöffnet und wieder gespeichert (kvtest::ArtGang). Feste Saat im CI;
// von Hand mit KV_WEG_SAAT, KV_WEG_SCHRITTE und KV_WEG_FOLGE.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "tests/app/modes/groups/GruppenTestHilfe.h"
#include "tests/app/modes/leaguephase/CL8TestHilfe.h"
#include "tests/support/KvArtRundweg.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using kvtest::ArtGang;
using kvtest::U8;
using kvtest::Wuerfel;
using kvtest::ZaehlerZeile;
// Binding by reference keeps the real type of the list. Plain auto would turn an array into a
// pointer, and std::size in NeuerName would no longer compile.
constexpr auto& Namen = kvtest::WegNamen;

// Writes n rows as rank and name, so a row with Platz 1 held by G3 becomes "1.G3 " and a row
// without a participant shows "-" as its name. A null table gives an empty text. The caller must
// make sure that r really has n rows, since nothing here can check it.
std::string TabelleText(const Tabellenreihe* r, int n) {
    std::ostringstream s;
    for (int i = 0; r && i < n; ++i)
        s << r[i].Platz << '.' << (r[i].Tln ? U8(r[i].Tln->Name) : "-") << ' ';
    return s.str();
}

// Mal ein Name aus der Liste der Benutzer, mal einer, der zu lang ist.
KvStringW NeuerName(std::mt19937& z) {
    // Wuerfel includes both ends, as the draws up to size - 1 elsewhere show, so one of the six
    // values picks the long name. The names are drawn with no look at those already in use, so
    // duplicates can come up.
    if (Wuerfel(z, 0, 5) == 0)
        return KvStringW(L"Ein sehr langer Vereinsname, länger als jede Zeile erlaubt");
    return KvStringW(Namen[Wuerfel(z, 0, static_cast<int>(std::size(Namen)) - 1)]);
}

// ------------------------------------------------------------------------------------------ Gruppenturnier

class GruppenGang : public ArtGang {
public:
    // A failed setup leaves m_Dok empty, which is the only sign of the failure. Tue dereferences
    // the document without a test, so it may run only after a successful setup. The names G1, G2
    // and so on give each participant a distinct name before the first step.
    explicit GruppenGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotGruppen, ordner) {
        m_Dok = Erzeuge(m_U);
        GruppenTurnierDok* d = Dok();
        if (!d || !d->ErstelleNeu(grptest::Einstellungen(2, 4))) {
            m_Dok.reset();
            return;
        }
        for (int i = 0; i < d->GetAnzahlTeilnehmer(); ++i)
            d->BenenneTeilnehmer(d->GetTeilnehmer(i), KvStringW((L"G" + std::to_wstring(i + 1)).c_str()));
    }

    // The position of a name is the case number in Tue: entry 0, "Ergebnis", belongs to case 0,
    // and entry 9, "Import Teilnehmer", to case 9. Adding or moving a step means changing both
    // places together.
    std::vector<std::string> Schrittarten() const override {
        return {"Ergebnis", "Zurücknehmen", "Ändern",        "Umbenennen",        "Seiten tauschen",
                "Punkte",   "Platzierung",  "Stand zu hoch", "Import Ergebnisse", "Import Teilnehmer"};
    }

    // Carries out one step on m_Dok and returns a text with the drawn values and what the
    // operation returned. A refused operation is a normal outcome and simply shows up in that
    // text.
    std::string Tue(int art, std::mt19937& z) override {
        GruppenTurnierDok& d = *Dok();
        // The match is drawn before the switch, even for steps that don't use it. Moving this draw
        // into the cases would shift all later draws and turn the same seed into another sequence.
        Partie* p = d.GetPartie(Wuerfel(z, 0, d.GetAnzahlPartien() - 1));
        std::ostringstream s;
        switch (art) {
        case 0: {
            const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 3);
            // Three of four draws finish the match. Otherwise it is set as running, because the
            // last two arguments of SetzeErgebnis are always opposites here.
            const bool fertig = Wuerfel(z, 0, 3) > 0;
            s << "Partie " << d.IndexVon(p) << ' ' << h << ':' << g << (fertig ? " fertig" : " läuft")
              << " -> " << d.SetzeErgebnis(p, h, g, fertig, !fertig);
            break;
        }
        case 1:
            p = Fertige(z);
            if (!p) return "-";
            // With both flags false the match is neither finished nor running. Its present goals
            // are passed along unchanged, so only the state is meant to go back.
            s << "Partie " << d.IndexVon(p) << " -> "
              << d.SetzeErgebnis(p, p->ToreHeim, p->ToreGast, false, false);
            break;
        case 2: {
            p = Fertige(z);
            // Without a finished match there is nothing to change, so the step ends as "-" and
            // leaves the document alone.
            if (!p) return "-";
            const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 3);
            s << "Partie " << d.IndexVon(p) << ' ' << h << ':' << g << " -> "
              << d.SetzeErgebnis(p, h, g, true, false);
            break;
        }
        case 3: {
            Teilnehmer* t = d.GetTeilnehmer(Wuerfel(z, 0, d.GetAnzahlTeilnehmer() - 1));
            const KvStringW name = NeuerName(z);
            // The old name has to be written before BenenneTeilnehmer runs. This holds because
            // C++17 evaluates the operands of a chain of << from left to right.
            s << U8(t->Name) << " -> " << U8(name) << " -> " << d.BenenneTeilnehmer(t, name);
            break;
        }
        case 4:
            // About half of the swaps aim at a finished match. Fertige runs twice and draws anew
            // each time, so the match tested and the match taken can differ. The second call can't
            // return null, as nothing changes the document in between.
            if (Wuerfel(z, 0, 1) && Fertige(z)) p = Fertige(z);
            s << "Partie " << d.IndexVon(p) << " -> " << d.TauscheSeiten(p);
            break;
        case 5: {
            // A win is worth 2 or 3 and a draw 0 or 1, so the drawn scoring always ranks a win
            // above a draw.
            const int sieg = Wuerfel(z, 2, 3), remis = Wuerfel(z, 0, 1);
            s << "Sieg " << sieg << " Remis " << remis << " -> " << d.SetzePunkte(sieg, remis);
            break;
        }
        case 6: {
            const int folge = Wuerfel(z, 0, 2);
            s << "Folge " << folge << " -> " << d.WaehlePlatzierungsfolge(folge);
            break;
        }
        case 7: { // ein Stand über dem, was der Dialog nimmt: abgewiesen, nichts ändert sich
            const bool ok = d.SetzeErgebnis(p, 1000, Wuerfel(z, 0, 3), true, false);
            s << "Partie " << d.IndexVon(p) << " 1000 -> " << ok;
            // Only an accepted score gets the suffix, for example "Partie 4 1000 -> 1 angenommen".
            // A refusal ends in 0 and leaves through the common return.
            if (ok) return s.str() + " angenommen";
            break;
        }
        case 8: {
            std::wostringstream t;
            // Builds one to three lines such as "G1,G2,2:1" from the names currently in the
            // document, so earlier renames are included. The matches are drawn independently, so
            // one import can hold the same match twice with different scores.
            for (int k = Wuerfel(z, 1, 3); k > 0; --k) {
                const Partie* q = d.GetPartie(Wuerfel(z, 0, d.GetAnzahlPartien() - 1));
                t << kvtest::Text(q->Heim->Name) << L',' << kvtest::Text(q->Gast->Name) << L','
                  << Wuerfel(z, 0, 3) << L':' << Wuerfel(z, 0, 3) << L"\r\n";
            }
            // c_str() is taken inside the call, so a temporary string from ImportDatei lives until
            // the import has returned. Keeping only the pointer in a variable beforehand could
            // leave it dangling.
            s << kvtest::Utf8(t.str()) << "-> "
              << d.ImportiereErgebnisse(ImportDatei(L"grp.csv", t.str()).c_str());
            break;
        }
        case 9: {
            std::wostringstream t;
            t << L"Mannschaften," << d.GetAnzahlTeilnehmer() << L"\r\n";
            // Two of three lines keep the participant's present name and the rest get a drawn one.
            // The list thus mixes known, new and sometimes repeated names, while its length
            // matches the count in the header line.
            for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i)
                t << (Wuerfel(z, 0, 2) ? kvtest::Text(d.GetTeilnehmer(i)->Name) : kvtest::Text(NeuerName(z)))
                  << L"\r\n";
            // Puts exactly one "yes" in place for a question during the import. The list is
            // cleared afterwards, so an answer that was not needed can't reach a later step.
            m_U.Antworten.assign(1, IDYES);
            s << kvtest::Utf8(t.str()) << "-> "
              << d.ImportiereTeilnehmer(ImportDatei(L"tln.csv", t.str()).c_str());
            m_U.Antworten.clear();
            break;
        }
        }
        return s.str();
    }

protected:
    // Works on the document passed in and not on m_Dok, so the same print can be made of another
    // instance and compared. A document of the wrong type makes the reference cast throw
    // std::bad_cast.
    std::string Daten(TurnierDokument& dok) override {
        return grptest::Abdruck(dynamic_cast<GruppenTurnierDok&>(dok));
    }
    // Joins the tables in group order. Each group adds one entry per place, so two groups of four
    // give eight entries in a row.
    std::string Tabellen(TurnierDokument& dok) override {
        auto& d = dynamic_cast<GruppenTurnierDok&>(dok);
        std::string s;
        for (int g = 0; g < d.GetAnzahlGruppen(); ++g)
            s += TabelleText(d.GetTabelle(g), d.GetTeilnehmerProGruppe());
        return s;
    }

private:
    // Gives null both for an empty m_Dok and for a document of another type. The constructor
    // relies on this to catch either case with one test.
    GruppenTurnierDok* Dok() const { return dynamic_cast<GruppenTurnierDok*>(m_Dok.get()); }
    // Collects the finished matches afresh on each call, since any step may have changed them.
    // With none it returns null and uses up no random number.
    Partie* Fertige(std::mt19937& z) const {
        std::vector<Partie*> fertig;
        for (int i = 0; i < Dok()->GetAnzahlPartien(); ++i)
            if (Dok()->GetPartie(i)->Fertig) fertig.push_back(Dok()->GetPartie(i));
        return fertig.empty() ? nullptr : fertig[Wuerfel(z, 0, static_cast<int>(fertig.size()) - 1)];
    }
};

// ---------------------------------------------------------------------------------------- Satzmodus Gruppe

class SatzGrpGang : public ArtGang {
public:
    explicit SatzGrpGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotSatzGrp, ordner) {
        m_Dok = Erzeuge(m_U);
        SatzGrpDok* d = Dok();
        ModusEinstellungen e;
        e.Modus = SatzGrpDok::Modus;
        // The three counts have to agree: 2 groups of 3 make 6 participants. Changing one of them
        // means adjusting the others.
        e.AnzahlGruppen = 2;
        e.TeilnehmerProGruppe = 3;
        e.AnzahlTeilnehmer = 6;
        e.SatzBestOf = 3;
        e.SpieleProPartie = 2;
        e.PunkteSieg = 2;
        e.PunkteUnentschieden = 1;
        e.Titel = L"Rundweg";
        if (!d || !d->ErstelleNeu(e)) {
            m_Dok.reset();
            return;
        }
        for (int i = 0; i < d->GetAnzahlTeilnehmer(); ++i)
            d->BenenneTeilnehmer(d->GetTeilnehmer(i), KvStringW((L"S" + std::to_wstring(i + 1)).c_str()));
    }

    std::vector<std::string> Schrittarten() const override {
        // These eight names follow the cases 0 to 7 in Tue, in the same order.
        return {"Satz",   "Satz öffnen",   "Umbenennen",   "Seiten tauschen",
                "Punkte", "Stand zu hoch", "Import Sätze", "Import Teilnehmer"};
    }

    std::string Tue(int art, std::mt19937& z) override {
        SatzGrpDok& d = *Dok();
        const int g = Wuerfel(z, 0, d.GetAnzahlGruppen() - 1);
        KvArray<SatzJgJRundenPartie>& partien = d.GetGruppenRunde(g)->Partien;
        const int nr = Wuerfel(z, 0, static_cast<int>(partien.GetAnzahlElemente()) - 1);
        // p, sp and sa point straight into the document's arrays, from match to game to set. They
        // are fetched anew in each step, because an import or another operation may have rebuilt
        // the arrays since the last one.
        SatzJgJRundenPartie* p = &partien[nr];
        // The bounds come from the document's settings and not from the arrays themselves. Each
        // match must therefore hold GetAnzahlSpiele games and each game GetBestOf sets, or the
        // next two lines would reach past the end.
        const int spiel = Wuerfel(z, 0, d.GetAnzahlSpiele() - 1), satz = Wuerfel(z, 0, d.GetBestOf() - 1);
        SatzJgjSpiele* sp = &p->Spiele[spiel];
        SatzPartien* sa = &sp->Saetze[satz];
        std::ostringstream s;
        s << "Gruppe " << g << " Partie " << nr << " Spiel " << spiel << " Satz " << satz << ' ';
        switch (art) {
        case 0: {
            // Both scores are drawn without regard to the rules of a set, so even 7:7 can be
            // submitted as finished. The value returned by SetzeSatz shows in the text how the
            // document took it.
            const int h = Wuerfel(z, 0, 25), a = Wuerfel(z, 0, 25);
            const int stand = Wuerfel(z, 0, 3);
            // Only 0 means running and 1 to 3 mean finished, so three of four sets are submitted
            // as finished. The text below uses the same test on stand.
            const auto st = stand == 0 ? SatzGrpDok::Satzstand::Laeuft : SatzGrpDok::Satzstand::Fertig;
            s << h << ':' << a << (stand ? " fertig" : " läuft") << " -> "
              << d.SetzeSatz(p, sp, sa, h, a, st);
            break;
        }
        case 1:
            // The set's own points are passed back in, so the call asks only for the change of
            // state to open.
            s << "offen -> "
              << d.SetzeSatz(p, sp, sa, sa->PunkteHeim, sa->PunkteGast, SatzGrpDok::Satzstand::Offen);
            break;
        case 2: {
            Teilnehmer* t = d.GetTeilnehmer(Wuerfel(z, 0, d.GetAnzahlTeilnehmer() - 1));
            const KvStringW name = NeuerName(z);
            s << U8(t->Name) << " -> " << U8(name) << " -> " << d.BenenneTeilnehmer(t, name);
            break;
        }
        case 3:
            s << "tauschen -> " << d.TauscheSeiten(p);
            break;
        case 4: {
            const int sieg = Wuerfel(z, 2, 3), remis = Wuerfel(z, 0, 1);
            s << "Sieg " << sieg << " Remis " << remis << " -> " << d.SetzePunkte(sieg, remis);
            break;
        }
        case 5: {
            // Uses a score far above the 0 to 25 of the ordinary step. Acceptance is marked in the
            // returned text in the same way as in GruppenGang.
            const bool ok = d.SetzeSatz(p, sp, sa, 1000, 2, SatzGrpDok::Satzstand::Fertig);
            s << "1000:2 -> " << ok;
            if (ok) return s.str() + " angenommen";
            break;
        }
        case 6: {
            std::wostringstream t;
            for (int k = Wuerfel(z, 1, 3); k > 0; --k) {
                const SatzJgJRundenPartie& q =
                    partien[Wuerfel(z, 0, static_cast<int>(partien.GetAnzahlElemente()) - 1)];
                const int h = Wuerfel(z, 0, 25);
                // Game and set count from 1 in the text, unlike the indices drawn above. The away
                // side gets 11 unless the home side has 11 already, so a tie never arises: 4 gives
                // 4:11, 25 gives 25:11 and 11 gives 11:9.
                t << kvtest::Text(q.Heim->Name) << L',' << kvtest::Text(q.Gast->Name) << L",Spiel "
                  << Wuerfel(z, 1, d.GetAnzahlSpiele()) << L",Satz " << Wuerfel(z, 1, d.GetBestOf()) << L','
                  << h << L':' << (h == 11 ? 9 : 11) << L"\r\n";
            }
            s << kvtest::Utf8(t.str()) << "-> "
              << d.ImportiereErgebnisse(ImportDatei(L"saetze.csv", t.str()).c_str());
            break;
        }
        case 7: {
            std::wostringstream t;
            t << L"Mannschaften," << d.GetAnzahlTeilnehmer() << L"\r\n";
            for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i)
                t << (Wuerfel(z, 0, 2) ? kvtest::Text(d.GetTeilnehmer(i)->Name) : kvtest::Text(NeuerName(z)))
                  << L"\r\n";
            // The answer must be in place before the import on the next lines starts, and it is
            // removed again right after it.
            m_U.Antworten.assign(1, IDYES);
            s << kvtest::Utf8(t.str()) << "-> "
              << d.ImportiereTeilnehmer(ImportDatei(L"stln.csv", t.str()).c_str());
            m_U.Antworten.clear();
            break;
        }
        }
        return s.str();
    }

protected:
    // Prints everything that has to survive saving and opening: open matches, points, participant
    // counters and each match down to its sets. A field left out here could get lost without the
    // comparison of this text noticing.
    std::string Daten(TurnierDokument& dok) override {
        auto& d = dynamic_cast<SatzGrpDok&>(dok);
        std::ostringstream s;
        s << "Offen " << d.GetOffenePartien() << " Punkte " << d.GetPunkteSieg() << '/'
          << d.GetPunkteUnentschieden() << '\n';
        for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i)
            s << ZaehlerZeile(*d.GetTeilnehmer(i));
        for (int g = 0; g < d.GetAnzahlGruppen(); ++g) {
            const KvArray<SatzJgJRundenPartie>& partien = d.GetGruppenRunde(g)->Partien;
            for (long long i = 0; i < partien.GetAnzahlElemente(); ++i) {
                const SatzJgJRundenPartie& p = partien[i];
                s << g << '/' << i << ' ' << (p.Heim ? U8(p.Heim->Name) : "-") << '-'
                  << (p.Gast ? U8(p.Gast->Name) : "-") << ' ' << p.SpieleHeim << ':' << p.SpieleGast;
                // Runs over the real length of the arrays and not over the configured counts, so a
                // missing or surplus game or set changes the text.
                for (long long k = 0; k < p.Spiele.GetAnzahlElemente(); ++k) {
                    const SatzJgjSpiele& sp = p.Spiele[k];
                    s << " [" << sp.SaetzeHeim << ':' << sp.SaetzeGast << (sp.Fertig ? 'F' : '.');
                    // Two marks follow each score, the first for finished and the second for
                    // running. A finished set reads "11:4F.", a running one "11:4.L" and one that
                    // is neither "0:0..".
                    for (long long j = 0; j < sp.Saetze.GetAnzahlElemente(); ++j)
                        s << ' ' << sp.Saetze[j].PunkteHeim << ':' << sp.Saetze[j].PunkteGast
                          << (sp.Saetze[j].SatzFertig ? 'F' : '.') << (sp.Saetze[j].SatzLaeuft ? 'L' : '.');
                    s << ']';
                }
                s << '\n';
            }
        }
        return s.str();
    }
    std::string Tabellen(TurnierDokument& dok) override {
        auto& d = dynamic_cast<SatzGrpDok&>(dok);
        std::string s;
        for (int g = 0; g < d.GetAnzahlGruppen(); ++g)
            s += TabelleText(d.GetTabelle(g), d.GetTeilnehmerProGruppe());
        return s;
    }

private:
    SatzGrpDok* Dok() const { return dynamic_cast<SatzGrpDok*>(m_Dok.get()); }
};

// --------------------------------------------------------------------------------------------- Ligaphase

class LigaphasenGang : public ArtGang {
public:
    using Dok8 = CL8SPTurnierDok;

    explicit LigaphasenGang(const kvtest::TempOrdner& ordner) : ArtGang(SlotCL8SP, ordner) {
        m_Dok = Erzeuge(m_U);
        Dok8* d = Dok();
        if (!d || !d->ErstelleNeu(cl8test::Einstellungen(), true)) {
            m_Dok.reset();
            return;
        }
        // The number of participants is a constant of the document class here and not a setting,
        // which is why the loop needs no query to the document.
        for (int i = 0; i < Dok8::AnzahlTeilnehmer; ++i)
            d->BenenneTeilnehmer(d->GetTeilnehmer(i), KvStringW((L"T" + std::to_wstring(i + 1)).c_str()));
    }

    std::vector<std::string> Schrittarten() const override {
        // The seventeen names stand in the order of cases 0 to 16 in Tue. The playoff steps mix
        // freely with those of the league, so they can also come up while league matches are still
        // open.
        return {"Ergebnis",
                "Öffnen",
                "Teilnehmer",
                "Seiten tauschen",
                "Umbenennen",
                "Punkte",
                "Stand zu hoch",
                "Import Ergebnisse",
                "Import Spieltag",
                "Liga beenden",
                "Playoff-Team",
                "Playoff-Ergebnis",
                "Playoff öffnen",
                "Import Playoff",
                "Import Playoff-Ergebnisse",
                "Playoff tauschen",
                "Folgeplatz von Hand"};
    }

    std::string Tue(int art, std::mt19937& z) override {
        Dok8& d = *Dok();
        const int tag = Wuerfel(z, 0, Dok8::AnzahlSpieltage - 1);
        const int nr = Wuerfel(z, 0, Dok8::PartienProTag - 1);
        Partie* p = d.GetPartie(tag, nr);
        // The playoff page is addressed as a flat list with two matches per duel. Cases 11, 12 and
        // 14 work on this match, so the prefix with day and match below does not describe their
        // target.
        Partie* po = d.GetSeitenSpiel(Dok8::PlayoffSeite, Wuerfel(z, 0, 2 * Dok8::AnzahlDuelle - 1));
        std::ostringstream s;
        s << "Tag " << tag << " Spiel " << nr << ' ';
        switch (art) {
        case 0: {
            const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 3);
            const bool fertig = Wuerfel(z, 0, 3) > 0;
            s << h << ':' << g << (fertig ? " fertig" : " läuft") << " -> "
              << d.SetzeErgebnis(p, h, g, fertig, !fertig);
            break;
        }
        case 1:
            s << "öffnen -> " << d.OeffneErgebnis(p);
            break;
        case 2: {
            const int seite = Wuerfel(z, 1, 2);
            // The range starts at -1, which stands for no participant and passes null to empty the
            // side. Later steps therefore have to expect matches with a missing side.
            const int t = Wuerfel(z, -1, Dok8::AnzahlTeilnehmer - 1);
            Teilnehmer* tln = t < 0 ? nullptr : d.GetTeilnehmer(t);
            s << "Seite " << seite << " -> " << (tln ? U8(tln->Name) : "leer") << " -> "
              << d.SetzeTeilnehmer(p, seite, tln);
            break;
        }
        case 3:
            s << "tauschen -> " << d.TauscheSeiten(p);
            break;
        case 4: {
            Teilnehmer* t = d.GetTeilnehmer(Wuerfel(z, 0, Dok8::AnzahlTeilnehmer - 1));
            const KvStringW name = NeuerName(z);
            s << U8(t->Name) << " -> " << U8(name) << " -> " << d.BenenneTeilnehmer(t, name);
            break;
        }
        case 5: {
            const int sieg = Wuerfel(z, 2, 3), remis = Wuerfel(z, 0, 1);
            s << "Sieg " << sieg << " Remis " << remis << " -> " << d.SetzePunkte(sieg, remis);
            break;
        }
        case 6: {
            const bool ok = d.SetzeErgebnis(p, 1000, 1, true, false);
            s << "1000:1 -> " << ok;
            if (ok) return s.str() + " angenommen";
            break;
        }
        case 7: {
            std::wostringstream t;
            // The day counts from 0 in the code and from 1 in the text, so tag 2 is written as
            // "Spieltag 3".
            t << L"Spieltag " << tag + 1 << L"\r\n";
            for (int k = Wuerfel(z, 1, 3); k > 0; --k) {
                const Partie* q = d.GetPartie(tag, Wuerfel(z, 0, Dok8::PartienProTag - 1));
                // Case 2 can empty a side, and its name must not be read then. If all drawn
                // matches are skipped, the file holds only the header line.
                if (!q->Heim || !q->Gast) continue;
                t << kvtest::Text(q->Heim->Name) << L',' << kvtest::Text(q->Gast->Name) << L','
                  << Wuerfel(z, 0, 3) << L':' << Wuerfel(z, 0, 3) << L"\r\n";
            }
            s << kvtest::Utf8(t.str()) << "-> "
              << d.ImportiereErgebnisse(ImportDatei(L"cl8.txt", t.str()).c_str());
            break;
        }
        case 8: {
            std::wostringstream t;
            // Home and away are drawn independently for each line. A team can appear several times
            // on the day or even against itself, so the import also meets schedules that
            // contradict themselves.
            for (int k = 0; k < Dok8::PartienProTag; ++k) {
                const int h = Wuerfel(z, 0, Dok8::AnzahlTeilnehmer - 1),
                          g = Wuerfel(z, 0, Dok8::AnzahlTeilnehmer - 1);
                t << Wuerfel(z, 1, 28) << L".10.2026,21:00," << kvtest::Text(d.GetTeilnehmer(h)->Name) << L','
                  << kvtest::Text(d.GetTeilnehmer(g)->Name) << L"\r\n";
            }
            s << "-> " << d.ImportiereSpieltag(ImportDatei(L"tag.csv", t.str()).c_str(), tag);
            break;
        }
        case 9: { // alle offenen Spiele der Liga beenden, damit das Playoff gehen kann
            int n = 0;
            for (int t = 0; t < Dok8::AnzahlSpieltage; ++t)
                for (int k = 0; k < Dok8::PartienProTag; ++k) {
                    Partie* q = d.GetPartie(t, k);
                    // Matches with an empty side stay open, so the league can remain unfinished
                    // after this step. n grows only by what SetzeErgebnis returns, so a refused
                    // result does not count as finished.
                    if (!q->Fertig && q->Heim && q->Gast)
                        n += d.SetzeErgebnis(q, Wuerfel(z, 0, 3), Wuerfel(z, 0, 3), true, false);
                }
            s << n << " beendet";
            break;
        }
        case 10: {
            const std::vector<KvStringW> kandidaten = d.PlayoffKandidaten();
            const int duell = Wuerfel(z, 0, Dok8::AnzahlDuelle - 1), seite = Wuerfel(z, 1, 2);
            // The cast to int has to come before the subtraction. With no candidates the range is
            // then -1 to -1, k becomes -1 and the side is emptied, whereas an unsigned size would
            // wrap around at 0 - 1.
            const int k = Wuerfel(z, -1, static_cast<int>(kandidaten.size()) - 1);
            Teilnehmer* tln = k < 0 ? nullptr : d.FindeTeilnehmer(kandidaten[k]);
            s << "Duell " << duell << " Seite " << seite << " -> " << (tln ? U8(tln->Name) : "leer") << " -> "
              << static_cast<int>(d.SetzePlayoffTeam(duell, seite, tln));
            break;
        }
        case 11: {
            const int h = Wuerfel(z, 0, 3), g = Wuerfel(z, 0, 3);
            // The number is cast to Ausgang without a check, so the range 0 to 4 must follow any
            // change to that enumeration. It is drawn independently of the score, so the two need
            // not fit together.
            const int a = Wuerfel(z, 0, 4);
            s << "Playoff " << h << ':' << g << " Ausgang " << a << " -> "
              << static_cast<int>(
                     d.SetzePlayoffErgebnis(po, h, g, static_cast<Dok8::Ausgang>(a), Wuerfel(z, 0, 2)));
            break;
        }
        case 12:
            s << "Playoff öffnen -> " << d.OeffnePlayoff(po);
            break;
        case 13: {
            const std::vector<KvStringW> kandidaten = d.PlayoffKandidaten();
            std::wostringstream t;
            // Pairs neighbouring candidates, at most one pair per duel. Of five candidates the
            // first four can form two pairs and the fifth is left over. Writing k + 1 < size()
            // avoids size() - 1, which would wrap around for an empty list.
            for (size_t k = 0; k + 1 < kandidaten.size() && k < 2 * Dok8::AnzahlDuelle; k += 2)
                t << L"01.02.2027,21:00," << kvtest::Text(kandidaten[k]) << L','
                  << kvtest::Text(kandidaten[k + 1]) << L"\r\n";
            s << kvtest::Utf8(t.str()) << "-> "
              << d.ImportierePlayoff(ImportDatei(L"po.csv", t.str()).c_str());
            break;
        }
        case 14: {
            std::wostringstream t;
            t << L"Playoff\r\n";
            // Without both teams the file consists of the header alone, and the import still runs
            // on it. Otherwise a line has a third field from 0 to 2 after the score.
            if (po->Heim && po->Gast)
                t << kvtest::Text(po->Heim->Name) << L',' << kvtest::Text(po->Gast->Name) << L','
                  << Wuerfel(z, 0, 3) << L':' << Wuerfel(z, 0, 3) << L',' << Wuerfel(z, 0, 2) << L"\r\n";
            s << kvtest::Utf8(t.str()) << "-> "
              << d.ImportiereErgebnisse(ImportDatei(L"poerg.txt", t.str()).c_str());
            break;
        }
        case 15: {
            const int duell = Wuerfel(z, 0, Dok8::AnzahlDuelle - 1);
            s << "Duell " << duell << " tauschen -> " << d.TauschePlayoff(duell);
            break;
        }
        case 16: {
            const int platz = Wuerfel(z, 0, Dok8::AnzahlFolgeplaetze - 1);
            // The name comes from the general list and need not belong to a participant. It can
            // also be the overlong one, so a refusal is possible here too.
            const KvStringW name = NeuerName(z);
            s << "Folgeplatz " << platz << " -> " << U8(name) << " -> " << d.SetzeFolgeplatz(platz, name);
            break;
        }
        }
        return s.str();
    }

protected:
    std::string Daten(TurnierDokument& dok) override { return cl8test::Abdruck(dynamic_cast<Dok8&>(dok)); }
    // The league has one table for all participants, so there is no loop over groups as in the
    // other two classes.
    std::string Tabellen(TurnierDokument& dok) override {
        return TabelleText(dynamic_cast<Dok8&>(dok).GetTabelle(), Dok8::AnzahlTeilnehmer);
    }

private:
    Dok8* Dok() const { return dynamic_cast<Dok8*>(m_Dok.get()); }
};

// ---------------------------------------------------------------------------------------------- Läufe

using GruppenRundweg = kvtest::ArtRundweg;

// The alias makes the tests appear under the suite name GruppenRundweg, while kvtest::ArtRundweg
// remains the fixture. The template argument alone decides which kind of tournament is walked
// through.
TEST_F(GruppenRundweg, Gruppenturnier) {
    Laufe<GruppenGang>();
}

TEST_F(GruppenRundweg, SatzmodusGruppe) {
    Laufe<SatzGrpGang>();
}

TEST_F(GruppenRundweg, LigaphaseMitPlayoff) {
    Laufe<LigaphasenGang>();
}

} // namespace
