/*
 * Turns a menu choice into a logo assignment or removal, and paints a participant's logo into a
 * bitmap that the caller then owns. Both need the shared Zeichenvorrat; without it the choice
 * returns false and the bitmap is empty.
 */
#include "app/shell/store/TeilnehmerLogo.h"

#include "app/shell/records/Teilnehmer.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/base/MemZeichenDC.h"

bool WaehleTeilnehmerLogo(const KvStringW& name, bool zuweisen, KvStringW& liste, int& icon) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!vorrat) return false;
    if (zuweisen) return vorrat->WaehleTeilnehmerIcon(name, liste, icon);
    // Removal still succeeds when the database is closed or has no row for the name, because the
    // caller must clear its own record anyway.
    liste = KvStringW(L"");
    icon = -1;
    if (vorrat->GetSpeicher().IstTeilnehmerDbOffen()) vorrat->GetSpeicher().LoescheTeilnehmerIcon(name);
    return true;
}

void LogoBildLoescher::operator()(HBITMAP bild) const {
    if (bild) ::DeleteObject(bild);
}

LogoBild ErzeugeLogoBild(const Teilnehmer* tln) {
    const Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!tln || !vorrat || tln->IndexIcon < 0) return nullptr;
    const int liste = vorrat->FindeImageListe(tln->ImageListName);
    if (liste < 0 || tln->IndexIcon >= vorrat->GetAnzahlIcons(liste)) return nullptr;
    const ClientDC schirm(nullptr);
    LogoBild bild(::CreateCompatibleBitmap(schirm, 24, 24));
    const KvDCHalter dc(::CreateCompatibleDC(schirm));
    if (bild && !dc.IstLeer()) {
        // GDI does not delete a bitmap that is selected into a DC, so the old object goes back
        // before the bitmap leaves.
        HGDIOBJ alt = ::SelectObject(dc, bild.get());
        RECT r{0, 0, 24, 24};
        ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
        vorrat->ZeichneIcon(liste, tln->IndexIcon, dc, 0, 0);
        ::SelectObject(dc, alt);
    }
    return bild;
}
