// Die Textimporte des Satzmodus Gruppe: die Namen aller Teilnehmer und Satzergebnisse. Beide buchen Zeile für
// Zeile: eine gute Zeile gilt, sobald sie gelesen ist, die erste falsche hält an und wird mit ihrer Nummer
// gemeldet, was davor gebucht wurde, bleibt. Eine leere Zeile einer CR-LF-Datei beendet die Datei, leere
// Zeilen aus bloßen Zeilenvorschüben zählen nicht. Was nichts ändert, ist kein Erfolg: false mit Meldung.
#include "app/modes/groups/SatzGrpDok.h"

#include "app/shell/kinds/GruppenImport.h"
#include "app/shell/kinds/ImportText.h"
#include "app/shell/kinds/SatzSpiele.h"

#include <string>
#include <vector>

namespace {

using namespace importtext;
using satzspiele::Satzzeile;

constexpr unsigned long MaxTeilnehmerBytes = 16384;
constexpr unsigned long MaxErgebnisBytes = 8388606;

} // namespace

// ---------------------------------------------------------------- Teilnehmer

// Die Namen aller Teilnehmer in Listenfolge; gefragt wird vor dem Lesen. Eine leere Zeile oder das Ende der
// Datei beendet die Liste, die Namen davor gelten. Die Marke eines Teilnehmers bleibt im Satzmodus stehen.
bool SatzGrpDok::ImportiereTeilnehmer(const wchar_t* pfad) {
    if (Melde(L"Es werden alle Teilnehmer überschrieben, sind Sie sich sicher?", L"Import",
              MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    gruppenimport::NamenZeilen imp(m_D.Tln.get(), m_D.AnzahlTeilnehmer, false, [this] {
        Geaendert(aenderung::Namen | aenderung::Plan | aenderung::Tabelle);
    });
    Import<KvStringW> basis = gruppenimport::MannschaftenImport(m_D.AnzahlTeilnehmer, m_D.AnzahlTeilnehmer);
    basis.LeereCrLfZeilen = true;
    if (!Importiere(pfad, {MaxTeilnehmerBytes, true, true}, Schritte<KvStringW>(imp, basis))) return false;
    if (imp.Geaendert()) return true;
    Melde(L"Die Datei ändert keinen Namen.", L"Import", MB_OK | MB_ICONINFORMATION);
    return false;
}

// ---------------------------------------------------------------- Ergebnisse

// Jede Zeile ist ein fertiger Satz eines Spiels der Gruppen: Heim, Gast, "Spiel g", "Satz s", "h:a" (ohne
// Doppelpunkt gegen 0), gebucht, sobald sie gelesen ist; Kommas hintereinander trennen wie eines. Ein Satz
// ohne Sieger hält an; ein Satz, den sein Spiel nicht mehr nimmt, steht mit seinen Punkten offen da. Die Partien findet ein Verzeichnis der Namenspaare (ohne jedes
// Leerzeichen), einmal angelegt: eine Zeile kostet so nicht den ganzen Plan.
class SatzGrpDok::ErgebnisImport {
public:
    using Satz = Satzzeile;
    static constexpr Buchung Weise = Buchung::Zeilenweise;
    // Eine Zeile prüft nur ihr Spiel (und dessen Sätze), nie die Tabellen: gezählt wird einmal am Ende.
    static constexpr bool ZaehltJeZeile = false;
    explicit ErgebnisImport(SatzGrpDok& dok);

    bool Lies(Leser& l, std::vector<Satzzeile>& saetze);
    bool Buche(std::vector<Satzzeile>& saetze);
    bool Geaendert() const { return m_Geaendert; }
    // Eine falsche Zeile hielt an (sie ist schon gemeldet).
    bool Angehalten() const { return m_Angehalten; }
    // Zeilen, deren Punkte im Satz stehen, ohne dass er zählt.
    const std::vector<int>& Ungewertet() const { return m_Ungewertet; }

private:
    bool LiesSatz(Leser& l, std::vector<Satzzeile>& saetze);

    SatzGrpDok& m_Dok;
    satzspiele::PartienVerzeichnis m_Partien;
    bool m_Geaendert = false;
    bool m_Angehalten = false;
    std::vector<int> m_Ungewertet;
};

SatzGrpDok::ErgebnisImport::ErgebnisImport(SatzGrpDok& dok) : m_Dok(dok) {
    // Die erste Partie eines Paars in Gruppen- und Partienfolge gilt, wie FindePartie sie fände.
    satzspiele::Verzeichne(m_Dok.m_D.Gruppen.get(), m_Dok.m_D.AnzahlGruppen, m_Partien);
}

bool SatzGrpDok::ErgebnisImport::Lies(Leser& l, std::vector<Satzzeile>& saetze) {
    // Die leere Zeile einer CR-LF-Datei beendet die Sätze.
    if (LeereZeile(l.Text())) return l.Beende();
    m_Angehalten = !LiesSatz(l, saetze);
    return !m_Angehalten;
}

bool SatzGrpDok::ErgebnisImport::LiesSatz(Leser& l, std::vector<Satzzeile>& saetze) {
    const Daten& d = m_Dok.m_D;
    Satzzeile s;
    satzspiele::Satzfelder f;
    if (!satzspiele::LiesSatzzeile(l, m_Partien, s, f)) return false;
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

// Nicht über SetzeSatz: der Import meldet selbst, mit der Zeile. Nimmt das Spiel den Satz jetzt nicht (es ist
// ohne ihn schon entschieden, die Partie ist komplett, der letzte Satz ist noch nicht dran), stehen seine
// Punkte im offenen Satz, gewertet wird nichts, und es geht weiter; die Meldung am Ende nennt die Zeile. Die
// Stände der Partie folgen aus ihren Sätzen.
bool SatzGrpDok::ErgebnisImport::Buche(std::vector<Satzzeile>& saetze) {
    for (const Satzzeile& s : saetze) {
        SatzJgjSpiele& spiel = s.Partie->Spiele[s.Spiel - 1];
        SatzPartien& satz = spiel.Saetze[s.Satz - 1];
        if (satz.SatzFertig && satz.PunkteHeim == s.Heim && satz.PunkteGast == s.Gast) continue;
        const SatzPartien vorher = satz;
        if (m_Dok.AendereSatz(s.Partie, &spiel, &satz, s.Heim, s.Gast, Satzstand::Fertig) && satz.SatzFertig) {
            m_Geaendert = true;
            m_Dok.Geaendert(aenderung::Plan | aenderung::Tabelle);
            continue;
        }
        satz = vorher;
        satz.PunkteHeim = s.Heim;
        satz.PunkteGast = s.Gast;
        satz.SatzFertig = satz.SatzLaeuft = false;
        satz.Overtime = satz.Penalty = false;
        satzspiele::SchreibeStaende(Wertung(m_Dok.m_D), *s.Partie);
        m_Ungewertet.push_back(s.Nummer);
        if (vorher.PunkteHeim == satz.PunkteHeim && vorher.PunkteGast == satz.PunkteGast &&
            vorher.SatzFertig == satz.SatzFertig && vorher.SatzLaeuft == satz.SatzLaeuft)
            continue;
        m_Geaendert = true;
        m_Dok.Geaendert(aenderung::Plan | aenderung::Tabelle);
    }
    return true;
}

bool SatzGrpDok::ImportiereErgebnisse(const wchar_t* pfad) {
    ErgebnisImport imp(*this);
    Import<Satzzeile> basis;
    basis.LeereCrLfZeilen = true;
    // Auch ein Import, der anhielt, hat geändert, was er davor buchte.
    const bool gelesen = Importiere(pfad, {MaxErgebnisBytes, true, true}, Schritte<Satzzeile>(imp, basis));
    if (!imp.Ungewertet().empty()) {
        const KvStringW zeilen = ZeilenText(imp.Ungewertet());
        KvStringW text;
        text.Format(imp.Ungewertet().size() == 1
                        ? L"Der Satz aus Zeile %s steht mit seinen Punkten im Plan, zählt aber nicht: sein Spiel "
                          L"nimmt ihn jetzt nicht (schon entschieden, oder ein Satz davor fehlt)."
                        : L"Die Sätze aus den Zeilen %s stehen mit ihren Punkten im Plan, zählen aber nicht: ihr "
                          L"Spiel nimmt sie jetzt nicht (schon entschieden, oder ein Satz davor fehlt).",
                    zeilen.getData());
        Melde(text, L"Import", MB_OK | MB_ICONINFORMATION);
    }
    if (imp.Geaendert()) return true;
    if (!gelesen || imp.Angehalten()) return false;
    Melde(L"Die Datei ändert kein Ergebnis.", L"Import", MB_OK | MB_ICONINFORMATION);
    return false;
}
