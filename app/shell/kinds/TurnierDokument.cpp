/*
 * Carries a tournament document through opening, changing, importing, saving and closing, and
 * keeps its observers informed. Opening takes hold of the file, lets LeseTurnier read it and
 * adopts the path only on success; saving releases the file, has it written and takes hold of it
 * again. Changes run through Geaendert, which recounts, marks and notifies in that order, or
 * collects while a bundle is open. The link between document and observer is stored on both sides,
 * so MeldeAn and MeldeAb update both together. Messages and file dialogs go through the
 * TurnierUmgebung, which may be null.
 */
#include "app/shell/kinds/TurnierDokument.h"

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvDateiStream.h"
#include "gantrel/base/KvFile.h"

#include <algorithm>

namespace {

constexpr unsigned HalteModus = 0x202; // lesen und schreiben, die Datei muss es geben, exklusiv
constexpr unsigned NormaleDatei = 128;

// "Zeile 7 der Importdatei wurde nicht übernommen." oder für mehrere "Die Zeilen 7, 9–12 ...".
KvStringW NichtGebuchtText(const std::vector<int>& zeilen) {
    const KvStringW liste = importtext::ZeilenText(zeilen);
    KvStringW text;
    if (zeilen.size() == 1)
        text.Format(L"Zeile %s der Importdatei wurde nicht übernommen.", liste.getData());
    else
        text.Format(L"Die Zeilen %s der Importdatei wurden nicht übernommen.", liste.getData());
    return text;
}

} // namespace

TurnierDokument::TurnierDokument(TurnierUmgebung* umgebung) : m_pUmgebung(umgebung), m_DateiPfad(Unbenannt) {}

// Clears the observers' pointers directly, since MeldeAb would erase from the list while the loop
// walks it. An observer destroyed later finds null and no longer reaches for this document.
TurnierDokument::~TurnierDokument() {
    // Wer noch zusieht, zeigt ab jetzt nichts mehr.
    for (DokumentBeobachter* b : m_Beobachter)
        b->m_pBeobachtet = nullptr;
    SchliesseDatei();
}

void TurnierDokument::MeldeAn(DokumentBeobachter* beobachter) {
    // An observer already registered here is left alone, so it cannot stand in the list twice and
    // be notified twice.
    if (!beobachter || beobachter->m_pBeobachtet == this) return;
    // Leaves the previous document first; otherwise that one would keep a pointer to an observer
    // that no longer knows about it.
    if (beobachter->m_pBeobachtet) beobachter->m_pBeobachtet->MeldeAb(beobachter);
    m_Beobachter.push_back(beobachter);
    beobachter->m_pBeobachtet = this;
}

void TurnierDokument::MeldeAb(DokumentBeobachter* beobachter) {
    const auto stelle = std::find(m_Beobachter.begin(), m_Beobachter.end(), beobachter);
    // An observer of another document keeps its connection: only one found in this list has its
    // pointer cleared.
    if (stelle == m_Beobachter.end()) return;
    m_Beobachter.erase(stelle);
    beobachter->m_pBeobachtet = nullptr;
}

// Die Seite des Beobachters steht hier neben der des Dokuments: beide halten eine Verbindung, und der
// Beobachter kennt das Dokument sonst nur vorwärts deklariert.
DokumentBeobachter::~DokumentBeobachter() {
    // Takes the observer off the document's list, so that no notification goes to a destroyed
    // object.
    Beobachte(nullptr);
}

void DokumentBeobachter::Beobachte(TurnierDokument* dok) {
    if (dok == m_pBeobachtet) return;
    if (m_pBeobachtet) m_pBeobachtet->MeldeAb(this);
    m_pBeobachtet = nullptr;
    if (dok) dok->MeldeAn(this);
}

// Walks a copy, because DokumentGeaendert may change the list. An observer destroyed meanwhile has
// left the list, so its old pointer is only compared, not followed. One that registers during the
// loop is first notified by the next change.
void TurnierDokument::Benachrichtige(unsigned was) {
    // Ein Beobachter kann sich beim Neuzeichnen abmelden; gefragt wird nur, wer dann noch da ist.
    const std::vector<DokumentBeobachter*> alle = m_Beobachter;
    for (DokumentBeobachter* b : alle)
        if (std::find(m_Beobachter.begin(), m_Beobachter.end(), b) != m_Beobachter.end())
            b->DokumentGeaendert(was);
}

void TurnierDokument::Geaendert(unsigned was) {
    // AendereZusammen raises tiefe from 0 to 1, so calls made by its steps end here and only add
    // their bits. It restores the outer bundle before its own final call: at depth 0 that call
    // goes through, while a nested one lands in the outer bundle.
    if (m_Buendel.tiefe > 0) {
        m_Buendel.geaendert = true;
        m_Buendel.was |= was;
        return;
    }
    // Recounting comes first so that the observers redraw from tables that already match the
    // results.
    ZaehleNeu();
    SetAenderungsStatus(1);
    Benachrichtige(was);
}

bool TurnierDokument::BenenneTeilnehmerUm(Teilnehmer& t, const KvStringW& name) {
    const KvStringW neu = eingaberegeln::Name(name);
    // Compares the name after the input rule was applied, so an entry that the rule turns into the
    // present name counts as no change.
    if (neu.getCount() == 0 || neu == t.Name) return false;
    t.Name = neu;
    t.ImageListName = KvStringW(L"");
    t.IndexIcon = -1;
    Geaendert(aenderung::Namen);
    return true;
}

// "Cup 1/2 Nr.3" becomes "Cup 1-2 Nr_3". The dot is replaced too, so no part of the title can pass
// for a file extension.
KvStringW TurnierDokument::DateinameAusTitel(const KvStringW& titel) {
    KvStringW name(titel);
    name.Replace(L'\\', L'-');
    name.Replace(L'/', L'-');
    name.Replace(L'.', L'_');
    return name;
}

bool TurnierDokument::SchreibeText(KvDateiStream& archiv, const KvStringW& text) {
    // Tested before writing, so a refused text leaves nothing in the archive, not even its NUL. A
    // writer that gets false must let the save fail.
    if (text.getCount() > DateiLeser::MaxText) return false;
    // Ein leerer KvStringW hat keinen Puffer; das Archiv schriebe dann gar nichts, auch keine NUL.
    archiv << (text.getData() ? text.getData() : L"");
    return true;
}

int TurnierDokument::Melde(const wchar_t* text, const wchar_t* titel, unsigned typ) {
    // The 0 without an environment differs from IDYES, so a question nobody can see counts as not
    // confirmed.
    return m_pUmgebung ? m_pUmgebung->Meldung(text, titel, typ) : 0;
}

bool TurnierDokument::Verweigere(const KvStringW& grund) {
    if (grund.getCount() == 0) return false;
    KvStringW text;
    text.Format(L"Die Eingabe wurde nicht übernommen: %s.", grund.getData());
    Melde(text, L"Eingabe nicht möglich", MB_OK | MB_ICONWARNING);
    return true;
}

// The fixed false lets a writer refuse and leave in one return statement. SpeichereTurnier empties
// the reason before each attempt, so an old one does not linger.
bool TurnierDokument::SpeichernVerweigert(const KvStringW& grund) const {
    m_SpeicherGrund = grund;
    return false;
}

void TurnierDokument::MeldeKeinSpeicher() {
    Melde(L"Nicht genug Speicher frei für die Anwendung. Das Programm wird geschlossen", L"Speicherfehler",
          MB_OK | MB_ICONERROR);
}

bool TurnierDokument::LeseImportDatei(const wchar_t* pfad, bool nurCsv, unsigned long maxBytes, KvStringW& text,
                                      bool nurBom) {
    constexpr const wchar_t* TitelImport = L"Fehler Import";
    if (!pfad) return false;
    if (nurCsv) {
        const KvStringW p(pfad);
        // Takes what follows the last dot: "a.csv.txt" gives "txt" and is refused, as is a path
        // without a dot. Lower-casing the copy lets "A.CSV" through.
        const size_t punkt = p.FindLast(L'.');
        KvStringW endung = punkt == KvStringW::npos ? KvStringW(L"") : p.mid(punkt + 1);
        endung.LowerCase();
        if (!(endung == L"csv")) {
            Melde(L"Importiert werden nur Dateien mit der Endung \".csv\".", TitelImport, MB_OK | MB_ICONERROR);
            return false;
        }
    }
    KvFile datei;
    if (!datei.Open(pfad, 0x200, 128)) {
        Melde(L"Datei konnte nicht geöffnet werden. Schließen Sie alle anderen Anwendungen die auf die Datei "
              L"zugreifen",
              L"Dateifehler", MB_OK);
        return false;
    }
    const unsigned long long groesse = datei.GetFileSize();
    KvStringW gelesen;
    // The size is checked first, so ReadString is not called for an empty or oversized file, and
    // the cast cannot cut anything off because maxBytes is itself an unsigned long. The text has
    // two bytes per character: 20 bytes ask for 20 / 2 + 1 = 11.
    if (groesse < 1 || groesse > maxBytes ||
        datei.ReadString(gelesen, static_cast<unsigned long>(groesse / 2 + 1)) < 2) {
        KvStringW meldung;
        meldung.Format(L"Die Importdatei ist leer oder größer als %lu Bytes.", maxBytes);
        Melde(meldung, TitelImport, MB_OK | MB_ICONERROR);
        return false;
    }
    // Das erste Zeichen ist die Byte-Order-Mark; mit nurBom fällt es nur weg, wenn es wirklich eine ist.
    text = !nurBom || gelesen.GetChar(0) == 0xFEFF ? gelesen.mid(1) : gelesen;
    return true;
}

void TurnierDokument::MeldeImportFehler(int zeile, const wchar_t* grund, bool zeilenDavor) {
    KvStringW text;
    text.Format(L"Falsches Format der Importdatei in Zeile %d: %s\n%s", zeile, grund,
                zeilenDavor ? L"Die Zeilen davor wurden übernommen." : L"Es wurde nichts übernommen.");
    Melde(text, L"Fehler Import", MB_OK | MB_ICONERROR);
}

void TurnierDokument::MeldeImportFehler(const importtext::Fehler& f, bool zeilenDavor) {
    if (f.Was == importtext::Fehler::InZeile && zeilenDavor && !f.NichtGebucht.empty()) {
        // Was davor übergangen wurde, ist auch nicht übernommen, obwohl "die Zeilen davor" es sonst sagten.
        KvStringW text;
        text.Format(L"Falsches Format der Importdatei in Zeile %d: %s\nDie Zeilen davor wurden übernommen, "
                    L"außer diesen: %s.",
                    f.Zeile, f.Grund.getData() ? f.Grund.getData() : L"",
                    importtext::ZeilenText(f.NichtGebucht).getData());
        Melde(text, L"Fehler Import", MB_OK | MB_ICONERROR);
    } else if (f.Was == importtext::Fehler::InZeile) {
        // An empty KvStringW yields null from getData, but %s needs a string, hence the
        // replacement by L"".
        MeldeImportFehler(f.Zeile, f.Grund.getData() ? f.Grund.getData() : L"", zeilenDavor);
    } else if (f.Was == importtext::Fehler::Speicher) {
        MeldeKeinSpeicher();
    }
}

void TurnierDokument::MeldeNichtGebucht(const std::vector<int>& zeilen) {
    if (!zeilen.empty()) Melde(NichtGebuchtText(zeilen), L"Import", MB_OK | MB_ICONWARNING);
}

void TurnierDokument::MeldeUnbekanntesTeam(const KvStringW& heim, const KvStringW& gast, int partie) {
    KvStringW text;
    text.Format(L"Eine der Mannschaften %s - %s bei Partie %d konnte nicht gefunden werden, Bitte schreibweise "
                L"kontrolliern",
                heim.getData() ? heim.getData() : L"", gast.getData() ? gast.getData() : L"", partie);
    Melde(text, L"Mannschaft nicht gefunden", MB_OK | MB_ICONERROR);
}

void TurnierDokument::SchliesseDatei() {
    if (m_Datei.IsFileOpen()) m_Datei.Close();
}

bool TurnierDokument::HalteDatei(const wchar_t* pfad) {
    // Files are held exclusively, so the document's own hold has to end before the same path can
    // be opened again.
    SchliesseDatei();
    return m_Datei.Open(pfad, HalteModus, NormaleDatei) != 0;
}

bool TurnierDokument::BereiteSpeichernVor(const wchar_t* pfad, const TurnierDateiTyp& typ, const KvStringW& titel) {
    if (pfad) {
        const KvStringW neu(pfad); // pfad darf auf den eigenen Pfad zeigen
        m_DateiPfad = neu;
    }
    // The mark forces the dialog even when a usable path is known or was just passed in.
    if (m_DateiPfad == Unbenannt || m_DateiPfad.getCount() == 0 || m_SpeichernAls) {
        if (!m_pUmgebung) return false;
        KvStringW gewaehlt;
        const wchar_t* dialogTitel = m_SpeichernAls ? L"Datei speichern als" : L"Datei speichern";
        if (!m_pUmgebung->FrageSpeicherPfad(typ, dialogTitel, DateinameAusTitel(titel), gewaehlt) ||
            gewaehlt.getCount() == 0)
            return false;
        m_DateiPfad = gewaehlt;
    }
    // Cleared only once a name is settled; after a cancelled dialog the next save asks again.
    m_SpeichernAls = false;
    // Die gehaltene Datei muss zu sein, sonst lässt sie sich nicht ersetzen.
    SchliesseDatei();
    return true;
}

bool TurnierDokument::BeendeSpeichern(bool geschrieben) {
    if (!geschrieben) {
        // With this name the next save under the document's own path ends up in the file dialog
        // instead of trying the failed path again.
        m_DateiPfad = Unbenannt;
        return false;
    }
    // Gespeichert ist gespeichert, auch wenn ein anderer die Datei in diesem Augenblick geöffnet hat.
    HalteDatei(m_DateiPfad);
    return true;
}

bool TurnierDokument::OeffneTurnierDatei(const wchar_t* pfad) {
    // A null path is caught before HalteDatei, so the file held so far stays open in that case.
    if (pfad && HalteDatei(pfad)) return true;
    Melde(L"Datei kann nicht geöffnet werden, falsche Name oder Datei schon woanders geöffnet",
          L"Datei kann nicht geöffnet werden", MB_OK);
    return false;
}

void TurnierDokument::MeldeKeinSpeicherBeimOeffnen() {
    Melde(L"Nicht genug Speicher um das Programm zu starten !", L"Speicher Fehler", MB_OK | MB_ICONERROR);
}

bool TurnierDokument::BeendeOeffnen(const wchar_t* pfad, DateiLeser::Ergebnis ergebnis) {
    switch (ergebnis) {
    case DateiLeser::Gelesen: {
        // Copied first, because pfad may come from GetDateiPfad and point into the very string
        // being assigned.
        const KvStringW neu(pfad);
        m_DateiPfad = neu;
        return true;
    }
    case DateiLeser::FalscheVersion:
        // Closed before the message appears, so the file is not kept locked while the window waits
        // for the user.
        SchliesseDatei();
        Melde(GetVersionsText(), L"Falsche Version", MB_OK | MB_ICONINFORMATION);
        return false;
    case DateiLeser::KeinSpeicher:
        SchliesseDatei();
        MeldeKeinSpeicherBeimOeffnen();
        return false;
    case DateiLeser::Beschaedigt:
        // Leaves the switch for the shared ending below, which closes the file and reports the
        // damage.
        break;
    }
    SchliesseDatei();
    Melde(L"Die Datei ist beschädigt oder unvollständig und wurde nicht geöffnet.", L"Datei beschädigt",
          MB_OK | MB_ICONERROR);
    return false;
}

int TurnierDokument::OnOpenDokument(const wchar_t* pfad) {
    if (!OeffneTurnierDatei(pfad)) return 0;
    DateiLeser leser(GetDatei());
    if (!BeendeOeffnen(pfad, LeseTurnier(leser))) return 0;
    // Both marks are reset before NachDemOeffnen, so a change reported from there through
    // Geaendert still leaves the document marked as changed.
    SetSpeichernAls(false);
    SetAenderungsStatus(0);
    NachDemOeffnen();
    return 1;
}

int TurnierDokument::OnCloseDokument() {
    FrageSpeichernUndSchliesse(GetSchliessFrage());
    return 1;
}

void TurnierDokument::FrageSpeichernUndSchliesse(const wchar_t* frage) {
    if (GetAenderungsStatus() &&
        Melde(frage, L"Änderung !", MB_YESNO | MB_ICONINFORMATION) == IDYES) {
        // A copy, because saving may assign m_DateiPfad anew while the passed pointer is still in
        // use. For a document never saved this passes "unbenannt", which makes BereiteSpeichernVor
        // ask for a name.
        const KvStringW pfad(m_DateiPfad);
        OnSpeichernDokument(pfad);
    }
    SchliesseDatei();
}
