// Die Textimporte des Satzmodus Gruppe: die Namen aller Teilnehmer und Satzergebnisse. Jeder Import liest erst
// die ganze Datei und prüft jede Zeile; eine fehlerhafte Zeile meldet er mit ihrer Nummer und ändert nichts.
// Was nichts ändern würde, ist auch kein Erfolg: false mit Meldung.
#include "app/modes/groups/SatzGrpDok.h"

#include "app/shell/kinds/GruppenImport.h"
#include "app/shell/kinds/ImportText.h"
#include "app/shell/kinds/SatzSpiele.h"

#include <vector>

namespace {

using namespace importtext;
using satzspiele::Satzzeile;

constexpr unsigned long MaxTeilnehmerBytes = 16384;
constexpr unsigned long MaxErgebnisBytes = 8388606;

// Was ein Satz vor dem Import war, um ihn wiederherzustellen.
struct Vorher {
    SatzJgJRundenPartie* Partie;
    SatzPartien* Satz;
    SatzPartien Alt;
};

} // namespace

// ---------------------------------------------------------------- Teilnehmer

// Die Namen aller Teilnehmer; gebucht wird nach Rückfrage, und nur, wenn sich ein Name ändert.
class SatzGrpDok::TeilnehmerImport {
public:
    explicit TeilnehmerImport(SatzGrpDok& dok) : m_Dok(dok) {}


    bool Buche(const std::vector<KvStringW>& namen);

private:
    SatzGrpDok& m_Dok;
};

bool SatzGrpDok::TeilnehmerImport::Buche(const std::vector<KvStringW>& namen) {
    if (m_Dok.Melde(L"Es werden alle Teilnehmer überschrieben, sind Sie sich sicher?", L"Import",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // Die Marke eines Teilnehmers bleibt im Satzmodus stehen.
    if (!gruppenimport::UebernimmNamen(m_Dok.m_D.Tln.get(), namen, false)) {
        m_Dok.Melde(L"Die Datei ändert keinen Namen.", L"Import", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    m_Dok.Geaendert(aenderung::Namen | aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool SatzGrpDok::ImportiereTeilnehmer(const wchar_t* pfad) {
    TeilnehmerImport teilnehmer(*this);
    const Import<KvStringW> namen = gruppenimport::MannschaftenImport(m_D.AnzahlTeilnehmer, m_D.AnzahlTeilnehmer);
    return Importiere(pfad, {MaxTeilnehmerBytes, true, true}, Schritte(teilnehmer, namen));
}

// ---------------------------------------------------------------- Ergebnisse

// Jede Zeile ist ein fertiger Satz eines Spiels der Gruppen. Gebucht wird Zeile für Zeile; lässt sich ein Satz
// nicht buchen (sein Spiel ist schon entschieden, der letzte Satz ist noch nicht dran), steht jeder Satz
// wieder, wie er war, in umgekehrter Folge, und die Stände jeder Partie folgen aus ihren Sätzen: so steht
// danach wieder genau der alte Stand. Nicht über AendereSatz: ein Satz, ohne den sein Spiel schon entschieden
// ist, ließe sich nicht wieder buchen.
class SatzGrpDok::ErgebnisImport {
public:
    explicit ErgebnisImport(SatzGrpDok& dok) : m_Dok(dok) {}

    static bool PruefeAlle(Leser& l, const std::vector<Satzzeile>& saetze) {
        return !saetze.empty() || l.Falsch(L"die Datei enthält kein Satzergebnis");
    }

    bool Lies(Leser& l, std::vector<Satzzeile>& saetze);
    bool Buche(const std::vector<Satzzeile>& saetze);
    // Stellt jeden Satz in vorher wieder her und meldet die Zeile, die nicht ging.
    void NimmZurueck(const std::vector<Vorher>& vorher, int zeile);

private:
    SatzGrpDok& m_Dok;
};

bool SatzGrpDok::ErgebnisImport::Lies(Leser& l, std::vector<Satzzeile>& saetze) {
    const Daten& d = m_Dok.m_D;
    Satzzeile s;
    satzspiele::Satzfelder f;
    if (!satzspiele::LiesSatzzeile(l, d.Gruppen.get(), d.AnzahlGruppen, s, f)) return false;
    const std::wstring_view spiel = f.Spiel, satz = f.Satz, punkte = f.Punkte;
    const size_t doppelpunkt = punkte.find(L':');
    const std::wstring_view heim = punkte.substr(0, doppelpunkt);
    const std::wstring_view gast =
        doppelpunkt == std::wstring_view::npos ? std::wstring_view() : punkte.substr(doppelpunkt + 1);
    if (!Enthaelt(spiel, L"Spiel") || s.Spiel < 1 || s.Spiel > d.AnzahlSpiele || !Enthaelt(satz, L"Satz") ||
        s.Satz < 1 || s.Satz > d.BestOf || NurZiffern(heim).empty())
        return l.Falsch(L"erwartet werden Heim, Gast, \"Spiel n\", \"Satz n\" und Punkte \"h:a\"");
    // Ohne Doppelpunkt stehen die Heimpunkte gegen 0.
    s.Heim = Ziffern(heim);
    s.Gast = Ziffern(gast);
    if (s.Heim == s.Gast) return l.Falsch(L"ein Satz braucht einen Sieger");
    return satzspiele::NimmSatzzeile(l, s, saetze);
}

void SatzGrpDok::ErgebnisImport::NimmZurueck(const std::vector<Vorher>& vorher, int zeile) {
    const SatzWertung w = Wertung(m_Dok.m_D);
    for (auto v = vorher.rbegin(); v != vorher.rend(); ++v) *v->Satz = v->Alt;
    for (const Vorher& v : vorher) satzspiele::SchreibeStaende(w, *v.Partie);
    m_Dok.MeldeImportFehler(zeile, L"der Satz kann jetzt nicht gebucht werden (Spiel entschieden oder Satz noch "
                                   L"nicht dran)");
}

bool SatzGrpDok::ErgebnisImport::Buche(const std::vector<Satzzeile>& saetze) {
    std::vector<Vorher> vorher;
    bool geaendert = false;
    for (const Satzzeile& s : saetze) {
        SatzJgjSpiele& spiel = s.Partie->Spiele[s.Spiel - 1];
        SatzPartien& satz = spiel.Saetze[s.Satz - 1];
        const bool gleich = satz.SatzFertig && satz.PunkteHeim == s.Heim && satz.PunkteGast == s.Gast;
        if (gleich) continue;
        vorher.push_back({s.Partie, &satz, satz});
        if (m_Dok.AendereSatz(s.Partie, &spiel, &satz, s.Heim, s.Gast, Satzstand::Fertig) && satz.SatzFertig) {
            geaendert = true;
            continue;
        }
        NimmZurueck(vorher, s.Nummer);
        return false;
    }
    if (!geaendert) {
        m_Dok.Melde(L"Die Datei ändert kein Ergebnis.", L"Import", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    m_Dok.Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool SatzGrpDok::ImportiereErgebnisse(const wchar_t* pfad) {
    ErgebnisImport ergebnisse(*this);
    return Importiere(pfad, {MaxErgebnisBytes, true, true}, Schritte<Satzzeile>(ergebnisse));
}
