#include "app/shell/program/RahmenUmgebung.h"

#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"

#include "gantrel/window/KvDateiWahl.h"

const ModusEinstellungen& RahmenUmgebung::GetEinstellungen() {
    return m_Rahmen.GetEinstellungen();
}

int RahmenUmgebung::Meldung(const wchar_t* text, const wchar_t* titel, unsigned typ, bool mitRahmen) {
    HWND besitzer = mitRahmen ? static_cast<HWND>(m_Rahmen) : nullptr;
    if (besitzer && !::IsWindow(besitzer)) besitzer = nullptr;
    return ::MessageBoxW(besitzer, text, titel, typ);
}

bool RahmenUmgebung::FrageSpeicherPfad(const TurnierDateiTyp& typ, const wchar_t* titel, const wchar_t* vorschlag,
                                       KvStringW& pfad) {
    const COMDLG_FILTERSPEC typen[] = {{typ.Name, typ.Muster}};
    KvDateiAnfrage anfrage;
    anfrage.bSpeichern = true;
    anfrage.hBesitzer = ::IsWindow(m_Rahmen) ? static_cast<HWND>(m_Rahmen) : nullptr;
    anfrage.pTypen = typen;
    anfrage.nTypen = 1;
    anfrage.pEndung = typ.Endung;
    anfrage.pTitel = titel;
    anfrage.pDateiname = vorschlag;
    if (KvXWaehleDatei(anfrage, pfad) && pfad.getCount() > 0) return true;
    m_SpeichernAbgebrochen = true;
    return false;
}

void RahmenUmgebung::LegeTrefferAn(const KvStringW& name) {
    m_Rahmen.GetApp().GetSpeicher().LegeTrefferAn(name);
}

void RahmenUmgebung::ErfasseImportTor(const KvStringW& name, int torId) {
    TeilnehmerSpeicher& speicher = m_Rahmen.GetApp().GetSpeicher();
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
    return g_LigaWahl && g_LigaWahl(wahl, besitzer);
}

bool RahmenUmgebung::HoleTeilnehmerIcon(const KvStringW& name, KvStringW& imageListName, int& indexIcon) {
    int listenIndex = -1;
    return m_Rahmen.GetApp().GetSpeicher().HoleTeilnehmerIcon(name, imageListName, indexIcon, listenIndex);
}
