#include "app/shell/store/TeilnehmerLogo.h"

#include "app/shell/program/TurnierApp.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/store/TeilnehmerSpeicher.h"

bool WaehleTeilnehmerLogo(const KvStringW& name, bool zuweisen, KvStringW& liste, int& icon) {
    TurnierApp* app = TurnierApp::Get();
    if (!app) return false;
    if (zuweisen) return app->WaehleTeilnehmerIcon(name, liste, icon);
    liste = KvStringW(L"");
    icon = -1;
    if (app->GetSpeicher().IstTeilnehmerDbOffen()) app->GetSpeicher().LoescheTeilnehmerIcon(name);
    return true;
}

void LogoBildLoescher::operator()(HBITMAP bild) const {
    if (bild) ::DeleteObject(bild);
}

LogoBild ErzeugeLogoBild(const Teilnehmer* tln) {
    TurnierApp* app = TurnierApp::Get();
    if (!tln || !app || tln->IndexIcon < 0) return nullptr;
    const int liste = app->FindeImageListe(tln->ImageListName);
    if (liste < 0 || tln->IndexIcon >= app->GetAnzahlIcons(liste)) return nullptr;
    HDC schirm = ::GetDC(nullptr);
    LogoBild bild(::CreateCompatibleBitmap(schirm, 24, 24));
    HDC dc = ::CreateCompatibleDC(schirm);
    if (bild && dc) {
        HGDIOBJ alt = ::SelectObject(dc, bild.get());
        RECT r{0, 0, 24, 24};
        ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
        app->ZeichneIcon(liste, tln->IndexIcon, dc, 0, 0);
        ::SelectObject(dc, alt);
    }
    if (dc) ::DeleteDC(dc);
    ::ReleaseDC(nullptr, schirm);
    return bild;
}
