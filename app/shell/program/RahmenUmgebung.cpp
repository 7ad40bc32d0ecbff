/*
 * Serves a document's requests from the main window and the application's participant store.
 * Message boxes and file dialogs take their owner from Besitzer, while goals and logos go to the
 * store behind m_Anwendung. The league dialog is reached through a function pointer that
 * SetzeLigaWahl must set beforehand.
 */
#include "app/shell/program/RahmenUmgebung.h"

#include "app/shell/program/RahmenAnwendung.h"
#include "app/shell/store/TeilnehmerSpeicher.h"

#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvDateiWahl.h"

const ModusEinstellungen& RahmenUmgebung::GetEinstellungen() {
    return m_Einstellungen;
}

HWND RahmenUmgebung::Besitzer() const {
    HWND rahmen = m_Rahmen;
    if (!rahmen || !::IsWindow(rahmen)) return nullptr;
    // Ist das Hauptfenster gesperrt, steht ein modaler Dialog darüber: dann gehört das Fenster ihm.
    if (::IsWindowEnabled(rahmen)) return rahmen;
    HWND oben = ::GetLastActivePopup(rahmen);
    // Without an open popup GetLastActivePopup returns the frame itself, which is disabled here,
    // so the frame remains the owner.
    return oben && ::IsWindowEnabled(oben) ? oben : rahmen;
}

int RahmenUmgebung::Meldung(const wchar_t* text, const wchar_t* titel, unsigned typ) {
    return ::MessageBoxW(Besitzer(), text, titel, typ);
}

bool RahmenUmgebung::FrageSpeicherPfad(const TurnierDateiTyp& typ, const wchar_t* titel, const wchar_t* vorschlag,
                                       KvStringW& pfad) {
    const COMDLG_FILTERSPEC typen[] = {{typ.Name, typ.Muster}};
    KvDateiAnfrage anfrage;
    anfrage.bSpeichern = true;
    anfrage.hBesitzer = Besitzer();
    anfrage.pTypen = typen;
    anfrage.nTypen = 1;
    anfrage.pEndung = typ.Endung;
    anfrage.pTitel = titel;
    anfrage.pDateiname = vorschlag;
    // An empty path counts as cancelled too; the flag is set in both cases and is not reset here
    // on success.
    if (KvXWaehleDatei(anfrage, pfad) && pfad.getCount() > 0) return true;
    m_SpeichernAbgebrochen = true;
    return false;
}

void RahmenUmgebung::LegeTrefferAn(const KvStringW& name) {
    m_Anwendung.GetSpeicher().LegeTrefferAn(name);
}

void RahmenUmgebung::ErfasseImportTor(const KvStringW& name, int torId) {
    TeilnehmerSpeicher& speicher = m_Anwendung.GetSpeicher();
    speicher.LegeTrefferAn(name);
    speicher.SpeichereImportTor(name, torId);
}

namespace {

RahmenUmgebung::LigaWahl g_LigaWahl = nullptr;

} // namespace

void RahmenUmgebung::SetzeLigaWahl(LigaWahl wahl) {
    g_LigaWahl = wahl;
}

bool RahmenUmgebung::WaehleOpenligaLiga(OpenligaLigaWahl& wahl, HWND besitzer) {
    // With no function set the result is false, the same as a cancelled choice.
    return g_LigaWahl && g_LigaWahl(wahl, besitzer ? besitzer : Besitzer());
}

bool RahmenUmgebung::HoleTeilnehmerIcon(const KvStringW& name, KvStringW& imageListName, int& indexIcon) {
    // The store also reports a list index, which this interface does not pass on.
    int listenIndex = -1;
    return m_Anwendung.GetSpeicher().HoleTeilnehmerIcon(name, imageListName, indexIcon, listenIndex);
}
