// Befehle des Hauptmenüs, die eine Ansicht oder die Shell erreichen: Seitenansicht und Drucken der offenen
// Art und die Webseiten des Hilfe-Menüs.
#include "app/shell/program/TurnierFrame.h"

#include "app/shell/program/DialogAbfrageDrucken.h"
#include "app/shell/update/DialogUpdateProgramm.h"
#include "app/shell/program/TurnierApp.h"

#include "gantrel/window/KvFensterTab.h"

#include <shellapi.h>

namespace {

// Der Reiter des Rundenplans von Jeder gegen Jeden; jeder andere Reiter zeigt die Ergebnisse eines
// Teilnehmers.
constexpr wchar_t PlanReiter[] = L"JgJ Runden";

constexpr wchar_t WebDatei[] = L"Webseiten.ini";
constexpr wchar_t WebAbschnitt[] = L"Web";
constexpr wchar_t StandardOpenligaSeite[] = L"https://www.openligadb.de";

bool ShellOeffnet(HWND besitzer, const wchar_t* adresse) {
    const HINSTANCE ergebnis = ::ShellExecuteW(besitzer, L"open", adresse, nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(ergebnis) > 32;
}

TurnierFrame::WebOeffner g_WebOeffner = nullptr;

KvStringW LeseEinstellung(const KvStringW& datenOrdner, const wchar_t* schluessel, const wchar_t* vorgabe) {
    KvStringW datei(datenOrdner.getData() ? datenOrdner.getData() : L"");
    datei += WebDatei;
    wchar_t puffer[1024] = {};
    ::GetPrivateProfileStringW(WebAbschnitt, schluessel, vorgabe, puffer, 1024, datei.getData());
    KvStringW wert(puffer);
    wert.Trim(L" \t");
    return wert;
}

} // namespace

// ---------------------------------------------------------------------------------------------- Drucken

CFenster* TurnierFrame::DruckZiel(bool vorschau) {
    if (m_Arten[SlotGruppen].Offen) return m_Arten[SlotGruppen].Bereich.get();
    if (m_Arten[SlotJgJ].Offen) {
        OffeneArt& jgj = m_Arten[SlotJgJ];
        auto* reiter = dynamic_cast<KvFensterTab*>(jgj.Haupt.get());
        if (!reiter || !*reiter) return nullptr;
        const wchar_t* name = reiter->GetTabName(reiter->GetAktivTabIndex());
        // Ein Ergebnisreiter wird ohne Frage gezeigt oder gedruckt.
        if (!name || wcscmp(name, PlanReiter) != 0) return reiter->GetAktivTabFenster();
        DialogAbfrageDrucken frage(vorschau ? L"Was soll angezeigt werden" : L"Was soll gedruckt werden",
                                   vorschau ? L"Seitenansicht" : L"Drucken", L"Tabelle", L"Runden");
        switch (frage.DoModal(m_hWnd)) {
        case DialogAbfrageDrucken::IdKnopf1:
            return jgj.Bereich.get();
        case DialogAbfrageDrucken::IdKnopf2:
            return jgj.Weitere.get();
        default:
            return nullptr;
        }
    }
    // Die Runden drucken sich nur; ihre Seitenansicht gibt es nicht.
    if (!vorschau && m_Arten[SlotRnd].Offen) return m_Arten[SlotRnd].Haupt.get();
    return nullptr;
}

void TurnierFrame::SeitenansichtOderDrucken(bool vorschau) {
    // Während einer Seitenansicht gehört der Befehl der gezeigten Ansicht.
    if (IsSeitenAnsicht()) return;
    CFenster* ziel = DruckZiel(vorschau);
    if (!ziel || !*ziel) return;
    if (vorschau)
        ziel->SeitenAnsicht();
    else
        ziel->Drucken();
}

// ---------------------------------------------------------------------------------------------- Webseiten

void TurnierFrame::SetzeWebOeffner(WebOeffner oeffner) {
    g_WebOeffner = oeffner;
}

KvStringW TurnierFrame::WebAdresse(int befehl) const {
    const KvStringW& ordner = m_App.GetDatenOrdner();
    if (befehl == BefehlInfo) return LeseEinstellung(ordner, L"Programmseite", L"");
    if (befehl != BefehlOpenligaSeite) return KvStringW(L"");
    KvStringW seite = LeseEinstellung(ordner, L"OpenligaSeite", StandardOpenligaSeite);
    while (seite.getCount() && seite[seite.getCount() - 1] == L'/')
        seite.Delete(seite.getCount() - 1, 1);
    if (seite.getCount()) seite += L"/Leagues?season=2024";
    return seite;
}

bool TurnierFrame::OeffneWebseite(int befehl) {
    const KvStringW adresse = WebAdresse(befehl);
    KvStringW text;
    if (adresse.getCount() == 0) {
        text.Format(L"Für diese Webseite ist keine Adresse eingestellt (Datei \"%ls\" im Datenordner).",
                    WebDatei);
        Melde(text, L"Webseite", MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // Nur Webadressen gehen an die Shell: eine andere würde ein Programm oder eine Datei öffnen.
    if (!DialogUpdateProgramm::IstWebAdresse(adresse)) {
        text.Format(L"Die Adresse \"%ls\" ist keine Webadresse (http oder https) und wird nicht geöffnet.",
                    adresse.getData());
        Melde(text, L"Webseite", MB_OK | MB_ICONWARNING);
        return false;
    }
    const WebOeffner oeffner = g_WebOeffner ? g_WebOeffner : &ShellOeffnet;
    if (oeffner(m_hWnd, adresse.getData())) return true;
    text.Format(L"Die Webseite \"%ls\" konnte nicht geöffnet werden.", adresse.getData());
    Melde(text, L"Webseite", MB_OK | MB_ICONWARNING);
    return false;
}
