/*
 * Forwards print queries and settings to a borrowed dialog object through one pointer and answers
 * with a neutral value while that pointer is null. Counts and page numbers then come back as -1,
 * flags and yes/no questions as 0, handles and arrays as nullptr, texts as empty strings, and
 * setters do nothing. Dialog values are not cached here, so a query after a setter goes to the
 * dialog again. Document name, output file and current page live in the object itself and work
 * without a dialog.
 */
#include "gantrel/window/tag_pi.h"

#include "gantrel/window/KvDruckDialog.h"

tag_pi::tag_pi() : m_DokumentName(L""), m_AusgabeDatei(L"") {}

// Copies the pointer, not the dialog: both objects then steer the same dialog, which must outlive
// them both. The current page is separate from then on.
tag_pi::tag_pi(const tag_pi& anderer)
    : m_pDruckDialog(anderer.m_pDruckDialog), m_SeitenRect(anderer.m_SeitenRect),
      m_nAktuelleSeite(anderer.m_nAktuelleSeite), m_DokumentName(anderer.m_DokumentName),
      m_AusgabeDatei(anderer.m_AusgabeDatei) {}

tag_pi& tag_pi::operator=(const tag_pi& anderer) {
    if (&anderer == this) return *this;
    m_pDruckDialog = anderer.m_pDruckDialog;
    m_SeitenRect = anderer.m_SeitenRect;
    m_nAktuelleSeite = anderer.m_nAktuelleSeite;
    m_DokumentName = anderer.m_DokumentName;
    m_AusgabeDatei = anderer.m_AusgabeDatei;
    return *this;
}

INT_PTR tag_pi::DoModal() {
    return m_pDruckDialog ? m_pDruckDialog->DoModal() : 0;
}
// -1 stands for the missing dialog, so a real count of 0 can still be told apart.
int tag_pi::GetAnzahlPageNums() {
    return m_pDruckDialog ? static_cast<int>(m_pDruckDialog->GetAnzahlPageRanges()) : -1;
}
int tag_pi::GetMaxAnzahlPageNums() {
    return m_pDruckDialog ? static_cast<int>(m_pDruckDialog->GetMaxPageRanges()) : -1;
}
int tag_pi::GetCopyCount() {
    return m_pDruckDialog ? m_pDruckDialog->GetCopyCount() : -1;
}
int tag_pi::GetvonSeite(int bereich) {
    return m_pDruckDialog ? m_pDruckDialog->GetFromPage(bereich) : -1;
}
int tag_pi::GetbisSeite(int bereich) {
    return m_pDruckDialog ? m_pDruckDialog->GetToPage(bereich) : -1;
}
int tag_pi::GetminPage() {
    return m_pDruckDialog ? m_pDruckDialog->GetMinPage() : -1;
}
int tag_pi::GetmaxPage() {
    return m_pDruckDialog ? m_pDruckDialog->GetMaxPage() : -1;
}
DWORD tag_pi::GetFlags() {
    return m_pDruckDialog ? m_pDruckDialog->GetFlags() : 0;
}
BOOL tag_pi::IsAllButton() {
    return m_pDruckDialog ? m_pDruckDialog->IsAllButton() : 0;
}
BOOL tag_pi::IsPageNums() {
    return m_pDruckDialog ? m_pDruckDialog->IsPageNums() : 0;
}
HDC tag_pi::GetPrintDC() {
    return m_pDruckDialog ? m_pDruckDialog->GetPrintDC() : nullptr;
}
PRINTPAGERANGE* tag_pi::GetPageRangeArray() {
    return m_pDruckDialog ? m_pDruckDialog->GetPrintPageRanges() : nullptr;
}
KvStringW tag_pi::GetDeviceDriver() {
    return m_pDruckDialog ? m_pDruckDialog->GetDeviceDriver() : KvStringW(L"");
}
KvStringW tag_pi::GetDeviceName() {
    return m_pDruckDialog ? m_pDruckDialog->GetDeviceName() : KvStringW(L"");
}
KvStringW tag_pi::GetOutputPort() {
    return m_pDruckDialog ? m_pDruckDialog->GetOutputPort() : KvStringW(L"");
}
DEVMODEW* tag_pi::GetDevMode() {
    return m_pDruckDialog ? m_pDruckDialog->GetDevMode() : nullptr;
}
void tag_pi::GetDefaultDrucker() {
    if (m_pDruckDialog) m_pDruckDialog->GetDefaultDrucker();
}
// The cast to DWORD passes negative numbers on as huge ones: the -1 that GetAnzahlPageNums returns
// without a dialog would become 4294967295, so it must not be fed back here.
void tag_pi::SetAnzahlPageNums(int anzahl) {
    if (m_pDruckDialog) m_pDruckDialog->SetPageRangeInit(static_cast<DWORD>(anzahl));
}
void tag_pi::SetCopyCount(int kopien) {
    if (m_pDruckDialog) m_pDruckDialog->SetCopyCount(kopien);
}
void tag_pi::SetFlags(DWORD merkmale) {
    if (m_pDruckDialog) m_pDruckDialog->SetFlags(merkmale);
}
void tag_pi::SetDrucker(HGLOBAL devMode, HGLOBAL devNames) {
    if (m_pDruckDialog) m_pDruckDialog->SetDrucker(devMode, devNames);
}
void tag_pi::SetPageRangeArray(PRINTPAGERANGE* bereiche, int anzahl) {
    if (m_pDruckDialog) m_pDruckDialog->SetPrintPageRanges(bereiche, static_cast<DWORD>(anzahl));
}
void tag_pi::SetminPage(int seite) {
    if (m_pDruckDialog) m_pDruckDialog->SetMinPage(seite);
}
void tag_pi::SetmaxPage(int seite) {
    if (m_pDruckDialog) m_pDruckDialog->SetMaxPage(seite);
}
// Page first, range second: both are int, so swapped arguments compile without a word.
void tag_pi::SetvonSeite(int seite, int bereich) {
    if (m_pDruckDialog) m_pDruckDialog->SetFromPage(seite, bereich);
}
void tag_pi::SetvbisSeite(int seite, int bereich) {
    if (m_pDruckDialog) m_pDruckDialog->SetToPage(seite, bereich);
}
