// Befehle des Hauptmenüs, die eine Ansicht oder die Shell erreichen: Seitenansicht und Drucken der offenen
// Art und die Webseiten des Hilfe-Menüs.
#include "app/shell/program/TurnierFrame.h"

#include "app/shell/update/DialogUpdateProgramm.h"

#include <shellapi.h>

namespace {

constexpr wchar_t WebDatei[] = L"Webseiten.ini";
constexpr wchar_t WebAbschnitt[] = L"Web";
constexpr wchar_t StandardOpenligaSeite[] = L"https://www.openligadb.de";

// ShellExecuteW does not return a real module handle: a value above 32 means success, smaller
// values are error codes. That is why the result is compared as a number and not tested for null.
bool ShellOeffnet(HWND besitzer, const wchar_t* adresse) {
    const HINSTANCE ergebnis = ::ShellExecuteW(besitzer, L"open", adresse, nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(ergebnis) > 32;
}

// Shared by all frames of the process. Null means that OeffneWebseite uses ShellOeffnet.
TurnierFrame::WebOeffner g_WebOeffner = nullptr;

KvStringW LeseEinstellung(const KvStringW& datenOrdner, const wchar_t* schluessel, const wchar_t* vorgabe) {
    // Folder and file name are joined without a separator, so the folder must already end in one.
    // A null folder becomes an empty string.
    KvStringW datei(datenOrdner.getData() ? datenOrdner.getData() : L"");
    datei += WebDatei;
    // Longer values are cut to 1023 characters plus the terminating null. The default applies only
    // if the key is missing; a key that is present but empty yields an empty string.
    wchar_t puffer[1024] = {};
    ::GetPrivateProfileStringW(WebAbschnitt, schluessel, vorgabe, puffer, 1024, datei.getData());
    KvStringW wert(puffer);
    wert.Trim(L" \t");
    return wert;
}

} // namespace

// ---------------------------------------------------------------------------------------------- Drucken

CFenster* TurnierFrame::DruckZiel(bool vorschau) {
    // Erst das Hauptdokument, dann seine K.-o.-Phase: die erste Art, die etwas zeigt, entscheidet.
    TurnierSlot haupt;
    if (!FindeHauptArt(haupt)) return nullptr;
    // The main part takes slot 0, so the loop below starts filling at k = 1 and skips that part by
    // comparing addresses. The other open parts follow in slot order; unused entries stay null.
    OffeneArt* teile[OffenesTurnier::MaxTeile] = {Teil(haupt), nullptr};
    for (int i = 0, k = 1; i < OffenesTurnier::MaxTeile; ++i)
        if (OffeneArt& t = m_App.GetTurnier()[i]; t.Art && &t != teile[0] && t.Offen) teile[k++] = &t;
    for (OffeneArt* teil : teile) {
        if (!teil) continue;
        const TurnierArt& art = *teil->Art;
        // Only Keine moves on to the next part. Every other case ends the search, even if the
        // pointer it returns is null. Example: with Keine for the main part and Bereich for the
        // second, the second part's Bereich is the target.
        switch (vorschau ? art.Vorschau : art.Drucken) {
        case DruckAnsicht::Keine:
            continue;
        case DruckAnsicht::Bereich:
            return teil->Bereich.get();
        case DruckAnsicht::Haupt:
            return teil->Haupt.get();
        case DruckAnsicht::Eigene:
            return art.Anmeldung.DruckZiel ? art.Anmeldung.DruckZiel(*this, *teil, vorschau) : nullptr;
        }
    }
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

// An empty result means that no address is set; OeffneWebseite turns it into a message. The
// Programmseite key has no default, while OpenligaSeite falls back to the built-in page.
KvStringW TurnierFrame::WebAdresse(int befehl) const {
    const KvStringW& ordner = m_App.GetDatenOrdner();
    if (befehl == BefehlInfo) return LeseEinstellung(ordner, L"Programmseite", L"");
    if (befehl != BefehlOpenligaSeite) return KvStringW(L"");
    KvStringW seite = LeseEinstellung(ordner, L"OpenligaSeite", StandardOpenligaSeite);
    // Removes all trailing slashes so that exactly one stands before the path: "x//" becomes
    // "x/Leagues?season=2024". A value made only of slashes ends up empty and stays so.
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
    // Chosen only after the address check, so a replaced opener also receives nothing but web
    // addresses.
    const WebOeffner oeffner = g_WebOeffner ? g_WebOeffner : &ShellOeffnet;
    if (oeffner(m_hWnd, adresse.getData())) return true;
    text.Format(L"Die Webseite \"%ls\" konnte nicht geöffnet werden.", adresse.getData());
    Melde(text, L"Webseite", MB_OK | MB_ICONWARNING);
    return false;
}
