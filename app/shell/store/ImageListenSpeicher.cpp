/*
 * Holds named image lists in memory and exchanges them with the ".iml" files of m_Ordner. Lade
 * replaces m_Listen with what the folder contains, and Speichere writes the undamaged lists back.
 * Creating a list and changing its images touch only memory until the next Speichere, while
 * LoescheListe removes the file at once. A list is addressed by its place in m_Listen, so an index
 * is good only until the next load or deletion. The three methods that touch files run under a
 * DatenSperre and collect what went wrong in m_Meldung.
 */
#include "app/shell/store/ImageListenSpeicher.h"

#include "app/shell/store/DatenSperre.h"

#include "gantrel/base/KvDateiStream.h"
#include "gantrel/base/KvFile.h"
#include "gantrel/window/KvImageList.h"

#include <cwchar>
#include <cwctype>
#include <new>
#include <string>

namespace {

constexpr unsigned PufferGroesse = 4096;
constexpr unsigned LesenAllein = 0;       // nur lesen, vorhandene Datei, mit niemandem geteilt
constexpr unsigned SchreibenAllein = 258; // lesen und schreiben, neu anlegen, mit niemandem geteilt
constexpr wchar_t Endung[] = L".iml";
// Länge eines Listennamens, damit Ordner, Name und Endung in einen Pfad passen.
constexpr size_t MaxDateiName = 200;

// Turns a null data pointer into an empty string, because wcscmp, wcslen and %ls need a real one.
// The pointer comes from s and should be used only while s lives unchanged.
const wchar_t* Roh(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

bool IstGeraetename(const wchar_t* name) {
    // Windows liest "CON.iml" oder "com1 .iml" als Gerät: zählt der Teil vor dem ersten Punkt ohne
    // folgende Leerzeichen.
    std::wstring basis(name);
    // With no dot in the name, basis stays whole and the entire name is compared.
    const size_t punkt = basis.find(L'.');
    if (punkt != std::wstring::npos) basis.resize(punkt);
    while (!basis.empty() && basis.back() == L' ') basis.pop_back();
    // Upper case makes the comparison below independent of spelling. Only the copy changes, so the
    // caller's name keeps its letters.
    for (wchar_t& z : basis) z = static_cast<wchar_t>(std::towupper(z));
    static const wchar_t* const geraete[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$", L"CLOCK$"};
    for (const wchar_t* g : geraete)
        if (basis == g) return true;
    // The length must be exactly four: "LPT1" is refused, while "COM10" has five characters and
    // passes.
    if (basis.size() == 4 && (basis.compare(0, 3, L"COM") == 0 || basis.compare(0, 3, L"LPT") == 0) &&
        basis[3] >= L'0' && basis[3] <= L'9')
        return true;
    return false;
}

} // namespace

// The loop runs before the vector destroys its entries, so that RemoveALL and Destroy are called
// while each KvImageList still exists.
ImageListenSpeicher::~ImageListenSpeicher() {
    for (Eintrag& e : m_Listen) GibFrei(e);
}

// Null and empty names go first, since wcslen needs a string. A name of 200 characters passes and
// one of 201 does not. The character loop stops "..\x" at its backslash, and the wcsspn test
// refuses names made only of dots and spaces: ". ." gives 3 of 3 characters, "a." gives 0 of 2 and
// passes.
bool ImageListenSpeicher::IstErlaubterName(const wchar_t* name) {
    if (!name || !*name) return false;
    const size_t laenge = std::wcslen(name);
    if (laenge > MaxDateiName) return false;
    for (const wchar_t* z = name; *z; ++z)
        if (*z < 32 || std::wcschr(L"\\/:*?\"<>|", *z)) return false;
    // Nur Punkte ("..") wären zusammen mit der Endung zwar eine Datei im Ordner, aber kein sinnvoller Name.
    if (std::wcsspn(name, L". ") == laenge) return false;
    return !IstGeraetename(name);
}

// Only joins the three parts, so folder "D:\Daten\" and name "Logos" give "D:\Daten\Logos.iml". It
// does not check the name: callers ask IstErlaubterName first.
KvStringW ImageListenSpeicher::Pfad(const KvStringW& name) const {
    KvStringW pfad(m_Ordner);
    pfad += Roh(name);
    pfad += Endung;
    return pfad;
}

// Adds a line instead of replacing the text, so one run can report several lists. Lade, Speichere
// and LoescheListe therefore empty m_Meldung at their start.
void ImageListenSpeicher::Merke(const KvStringW& zeile) {
    if (m_Meldung.getCount()) m_Meldung += L"\n";
    m_Meldung += Roh(zeile);
}

// Satz.pBildliste and Liste point to the same object, so RemoveALL and Destroy must come before
// reset deletes it. Clearing the raw pointer afterwards makes IstGueltig refuse the entry and a
// second call do nothing.
void ImageListenSpeicher::GibFrei(Eintrag& eintrag) {
    if (KvImageList* liste = eintrag.Satz.pBildliste) {
        liste->RemoveALL();
        liste->Destroy();
    }
    eintrag.Liste.reset();
    eintrag.Satz.pBildliste = nullptr;
}

bool ImageListenSpeicher::Lade() {
    DatenSperre sperre(m_Mutex, m_pAbschnitt, DatenSperre::LeseWarteMs);
    m_Meldung.Empty();
    if (!sperre.Gehalten()) {
        Merke(L"Die Logo-Bilderlisten wurden nicht geladen: eine andere Instanz arbeitet gerade im "
              L"Datenordner. Sie werden geladen, sobald eine Instanz sie wieder speichert, spätestens beim "
              L"nächsten Start.");
        return false;
    }
    if (m_Ordner.getCount() == 0) return false;

    // Reached only with the lock held and a folder set, so the earlier exits leave the old lists
    // in place. From here on, pointers handed out by GetListe are invalid.
    for (Eintrag& e : m_Listen) GibFrei(e);
    m_Listen.clear();

    KvFile suche;
    WIN32_FIND_DATAW fund{};
    const KvStringW muster = m_Ordner + L"*" + Endung;
    // No matching file counts as a successful load with zero lists.
    if (!suche.FindFirstFileW(muster, &fund)) return true;
    do {
        // A directory can also be called "x.iml". In a do-while loop, continue jumps to the
        // condition, so the next entry is still fetched.
        if (fund.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        LadeDatei(KvStringW(fund.cFileName));
    } while (suche.FindNextFileW(&fund));
    suche.FindClose();
    return true;
}

// Reads in the order SchreibeListe writes: first the name, then the images. The list is called
// what the file's content says, not what the file is called. Nothing is returned, so one bad file
// does not stop Lade from reading the rest.
void ImageListenSpeicher::LadeDatei(const KvStringW& dateiName) {
    KvFile datei;
    KvStringW pfad(m_Ordner);
    pfad += Roh(dateiName);
    if (!datei.Open(pfad, LesenAllein, 0)) return;
    KvDateiStream archiv(&datei, KvDateiStream::Laden, PufferGroesse, nullptr);
    KvStringW name;
    archiv.ReadString(name, MaxNamensLaenge);
    if (name.getCount() == 0) {
        KvStringW zeile;
        zeile.Format(L"Die Datei \"%ls\" enthält keine lesbare Bilderliste und wurde übersprungen.",
                     Roh(dateiName));
        Merke(zeile);
        return;
    }
    Eintrag eintrag;
    eintrag.Liste.reset(new (std::nothrow) KvImageList);
    KvImageList* liste = eintrag.Liste.get();
    if (!liste) return;
    eintrag.Satz.Name = name;
    eintrag.Satz.pBildliste = liste;
    if (!liste->Read(&archiv)) {
        // Eine leere Liste unter dem gelesenen Namen, damit Verweise darauf gültig bleiben; die Datei
        // bleibt, wie sie ist.
        liste->Create(IconGroesse, IconGroesse, ILC_COLOR32, 0, Zuwachs);
        // This flag makes Speichere skip the list and makes FuegeIconHinzu and ErsetzeIcon refuse
        // it.
        eintrag.Beschaedigt = true;
        KvStringW zeile;
        zeile.Format(L"Die Bilder der Liste \"%ls\" (Datei \"%ls\") sind beschädigt. Die Liste bleibt leer, "
                     L"die Datei wird nicht überschrieben.",
                     Roh(name), Roh(dateiName));
        Merke(zeile);
    }
    // Moving the entry hands over the unique_ptr but leaves the KvImageList at its address, so
    // Satz.pBildliste still points to it.
    m_Listen.push_back(std::move(eintrag));
}

// One failing list does not stop the others: with three lists and a bad name on the second, the
// first and third are still tried and the result is Teilweise.
ImageListenSpeicher::Gespeichert ImageListenSpeicher::Speichere() {
    DatenSperre sperre(m_Mutex, m_pAbschnitt, DatenSperre::SchreibWarteMs);
    m_Meldung.Empty();
    // Ohne den Mutex schriebe diese Instanz womöglich gleichzeitig mit einer anderen in dieselben Dateien.
    if (!sperre.Gehalten()) {
        Merke(L"Die Bilderlisten wurden nicht gespeichert: eine andere Instanz arbeitet gerade im "
              L"Datenordner. Bitte später noch einmal speichern.");
        return Gespeichert::Nichts;
    }
    if (m_Ordner.getCount() == 0) {
        Merke(L"Die Bilderlisten wurden nicht gespeichert: der Datenordner fehlt.");
        return Gespeichert::Nichts;
    }
    bool alle = true;
    for (const Eintrag& e : m_Listen) {
        // A damaged list is passed over without a message and does not count as a failure, so the
        // result can still be Alle.
        if (!e.Satz.pBildliste || e.Beschaedigt) continue;
        KvStringW zeile;
        // NeueListe has checked its names already, but a name read by LadeDatei comes from file
        // content and is checked here for the first time.
        if (!IstErlaubterName(Roh(e.Satz.Name))) {
            zeile.Format(L"Die Liste \"%ls\" wurde nicht gespeichert: der Name ist als Dateiname nicht erlaubt.",
                         Roh(e.Satz.Name));
        } else if (!SchreibeListe(e)) {
            zeile.Format(L"Die Liste \"%ls\" konnte nicht gespeichert werden; ihre Datei blieb unverändert.",
                         Roh(e.Satz.Name));
        } else {
            continue;
        }
        Merke(zeile);
        alle = false;
    }
    return alle ? Gespeichert::Alle : Gespeichert::Teilweise;
}

bool ImageListenSpeicher::SchreibeListe(const Eintrag& eintrag) {
    KvSicherDatei datei;
    if (!datei.Beginne(Pfad(eintrag.Satz.Name), SchreibenAllein)) return false;
    bool ok;
    {
        // The inner block ends the stream's life before the file below it is discarded or put in
        // place.
        KvDateiStream archiv(&datei, KvDateiStream::Speichern, PufferGroesse, nullptr);
        archiv << Roh(eintrag.Satz.Name);
        ok = eintrag.Satz.pBildliste->Write(&archiv) != 0;
        // Close stands to the left of && so that it runs even after a failed Write. A failed Close
        // also counts, since buffered data may only go out then.
        ok = archiv.Close() != 0 && ok;
    }
    if (!ok) {
        datei.Verwerfe();
        return false;
    }
    return datei.Ersetze() != 0;
}

// The duplicate check comes before the name rules, so an existing name reports Doppelt. An empty
// name that no list bears gives Unerlaubt, not KeinName, and KeinName also covers a list that
// could not be allocated or created.
ImageListenSpeicher::Neu ImageListenSpeicher::NeueListe(const wchar_t* name) {
    if (!name) return Neu::KeinName;
    if (Finde(name) != -1) return Neu::Doppelt;
    if (!IstErlaubterName(name)) return Neu::Unerlaubt;
    Eintrag eintrag;
    eintrag.Liste.reset(new (std::nothrow) KvImageList);
    if (!eintrag.Liste) return Neu::KeinName;
    if (!eintrag.Liste->Create(IconGroesse, IconGroesse, ILC_COLOR32, 0, Zuwachs)) return Neu::KeinName;
    eintrag.Satz.Name = name;
    eintrag.Satz.pBildliste = eintrag.Liste.get();
    m_Listen.push_back(std::move(eintrag));
    return Neu::Angelegt;
}

bool ImageListenSpeicher::LoescheListe(int n) {
    m_Meldung.Empty();
    // Checked before taking the lock, so a wrong index does not wait for another instance.
    if (m_Ordner.getCount() == 0 || !IstGueltig(n)) return false;
    DatenSperre sperre(m_Mutex, m_pAbschnitt, DatenSperre::SchreibWarteMs);
    if (!sperre.Gehalten()) {
        Merke(L"Die Liste wurde nicht gelöscht: eine andere Instanz arbeitet gerade im Datenordner. Bitte "
              L"später noch einmal löschen.");
        return false;
    }
    Eintrag& eintrag = m_Listen[n];
    // Ein Name, der aus dem Ordner führt, löscht keine Datei; eine solche Liste hat nie eine geschrieben.
    if (IstErlaubterName(Roh(eintrag.Satz.Name))) ::DeleteFileW(Pfad(eintrag.Satz.Name));
    GibFrei(eintrag);
    // Later lists move down by one: after deleting list 1, the former list 2 is list 1. Indexes
    // held elsewhere must be looked up again.
    m_Listen.erase(m_Listen.begin() + n);
    return true;
}

// A damaged list takes no images because Speichere would not write them. The mask is null since
// the lists are created with ILC_COLOR32 and no mask.
int ImageListenSpeicher::FuegeIconHinzu(int n, HBITMAP bild) {
    if (!IstGueltig(n) || m_Listen[n].Beschaedigt) return -1;
    return m_Listen[n].Satz.pBildliste->Add(bild, nullptr);
}

bool ImageListenSpeicher::ErsetzeIcon(int n, int i, HBITMAP bild) {
    if (!IstGueltig(n) || m_Listen[n].Beschaedigt) return false;
    KvImageList* liste = m_Listen[n].Satz.pBildliste;
    // With three images, only 0 to 2 can be replaced; appending is left to FuegeIconHinzu.
    if (i < 0 || i >= liste->GetImageCount()) return false;
    return liste->Replace(i, bild, nullptr) != 0;
}

// The -1 that Finde returns for an unknown name may be passed as n; nothing is drawn then.
void ImageListenSpeicher::ZeichneIcon(int n, int i, HDC dc, int x, int y) const {
    if (i < 0 || !IstGueltig(n)) return;
    m_Listen[n].Satz.pBildliste->DrawEx(i, dc, x, y, IconGroesse, IconGroesse, CLR_DEFAULT, CLR_NONE,
                                        ILD_NORMAL);
}

int ImageListenSpeicher::GetAnzahlIcons(int n) const {
    return IstGueltig(n) ? m_Listen[n].Satz.pBildliste->GetImageCount() : -1;
}

// The entry keeps ownership. The pointer ends with Lade, with the deletion of this list or with
// the store itself.
KvImageList* ImageListenSpeicher::GetListe(int n) const {
    return IstGueltig(n) ? m_Listen[n].Satz.pBildliste : nullptr;
}

// Null gives the same -1 as an unknown name, which is why NeueListe tests for null before asking.
int ImageListenSpeicher::Finde(const wchar_t* name) const {
    if (!name) return -1;
    for (size_t i = 0; i < m_Listen.size(); ++i)
        if (std::wcscmp(Roh(m_Listen[i].Satz.Name), name) == 0) return static_cast<int>(i);
    return -1;
}

// Checks only the range and not the image list, unlike the methods that go through IstGueltig.
KvStringW ImageListenSpeicher::GetName(int n) const {
    if (n < 0 || n >= GetAnzahl()) return KvStringW();
    return m_Listen[n].Satz.Name;
}

bool ImageListenSpeicher::IstBeschaedigt(int n) const {
    return n >= 0 && n < GetAnzahl() && m_Listen[n].Beschaedigt;
}
