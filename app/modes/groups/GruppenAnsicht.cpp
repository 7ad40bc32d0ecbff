#include "app/modes/groups/GruppenAnsicht.h"

#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/roundrobin/TabellenBereichAndocken.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvDruckDialog.h"
#include "gantrel/window/tag_pi.h"

#include <algorithm>

GruppenTurnierDok* GruppenAnsicht::Dok() const {
    return static_cast<GruppenTurnierDok*>(m_pDokument);
}

// Alle Gruppen untereinander: die Zeilen liegen im Dokument Gruppe für Gruppe hintereinander.
Tabellenreihe* GruppenAnsicht::Reihen() const {
    return Dok() ? Dok()->GetTabelle(0) : nullptr;
}

int GruppenAnsicht::AnzahlReihen() const {
    return Dok() && Dok()->GetTabelle(0) ? Dok()->GetAnzahlGruppen() * Dok()->GetTeilnehmerProGruppe() : 0;
}

int GruppenAnsicht::ZeileOben(int zeile) const {
    return jgjbild::GruppenZeileOben(zeile, Dok() ? Dok()->GetTeilnehmerProGruppe() : 0);
}

int GruppenAnsicht::ZeileBei(int x, int y) const {
    return jgjbild::GruppenZeileBei(x, y, AnzahlReihen(), Dok() ? Dok()->GetTeilnehmerProGruppe() : 0);
}

void GruppenAnsicht::ZeichneBild(Gdiplus::Graphics& g, int breite, int hoehe, int w, int oben) {
    GruppenTurnierDok* dok = Dok();
    if (!dok) return;
    std::vector<KvStringW> titel;
    for (int gr = 0; gr < dok->GetAnzahlGruppen(); ++gr)
        titel.push_back(GruppenTurnierDok::GruppenName(gr));
    jgjbild::ZeichneGruppen(g, BildInhalt(), dok->GetTeilnehmerProGruppe(), titel, breite, hoehe, w, oben);
}

long GruppenAnsicht::BereichBreiteFuer(int tabellenArt) {
    const int spalten = jgjbild::AnzahlWerte(tabellenArt);
    return spalten ? jgjbild::WerteLinks + jgjbild::WerteBreite * spalten + 10 : 350;
}

int GruppenAnsicht::NamensIndex(const wchar_t* name) const {
    return Dok() ? Dok()->FindeTeilnehmer(name) : -1;
}

Teilnehmer* GruppenAnsicht::TeilnehmerBei(int index) const {
    return Dok() ? Dok()->GetTeilnehmer(index) : nullptr;
}

void GruppenAnsicht::SortiereDokument() {
    if (GruppenTurnierDok* dok = Dok()) dok->SortiereTabellen();
}

void GruppenAnsicht::BenenneUm(Teilnehmer& tln, const KvStringW& name) {
    if (GruppenTurnierDok* dok = Dok()) dok->BenenneTeilnehmer(&tln, name);
}

jgjbild::Inhalt GruppenAnsicht::BildInhalt() const {
    GruppenTurnierDok* dok = Dok();
    jgjbild::Inhalt inhalt;
    inhalt.Reihen = Reihen();
    inhalt.Anzahl = AnzahlReihen();
    inhalt.TabellenTyp = dok->GetTabellenArt();
    inhalt.Einheit = dok->GetEinheit();
    inhalt.Legende = &dok->GetLegende();
    inhalt.Farbbalken = true;
    return inhalt;
}

void GruppenAnsicht::SetzeBereich() {
    GruppenTurnierDok* dok = Dok();
    if (!dok) return;
    const long legende = static_cast<long>(dok->GetLegende().GetAnzahlElemente());
    const long breite = BereichBreiteFuer(dok->GetTabellenArt());
    const long hoehe = legende * 30 + 5 + dok->GetAnzahlGruppen() * jgjbild::GruppenSchritt(dok->GetTeilnehmerProGruppe());
    dok->SetTabellenGroesse(breite, hoehe);
    SetClientRange(breite, hoehe);
}

// ---------------------------------------------------------------- Drucken

std::vector<GruppenAnsicht::DruckTeil> GruppenAnsicht::DruckLayout(const GruppenTurnierDok& dok, float h,
                                                                   bool mitPartien) {
    std::vector<DruckTeil> teile;
    const float nutzbar = h - DruckFuss;
    const float block = static_cast<float>(dok.GetTeilnehmerProGruppe() * 50 + 91);
    int seite = 1;
    float y = 10;
    // Ein Teil der Höhe schritt kommt auf diese Seite, wenn er passt oder die Seite noch leer ist.
    const auto platz = [&](float schritt) {
        if (y > 10 && y + schritt > nutzbar) {
            ++seite;
            y = 10;
        }
        const float oben = y;
        y += schritt;
        return oben;
    };
    // Erst den Platz nehmen, dann die Seite lesen: platz kann eine neue Seite beginnen.
    const auto lege = [&](int g, int spiel, float schritt) {
        const float oben = platz(schritt);
        teile.push_back({seite, g, spiel, oben});
    };
    for (int g = 0; g < dok.GetAnzahlGruppen(); ++g)
        lege(g, -1, block);
    if (!teile.empty()) {
        ++seite;
        y = 10;
    }
    for (int i = 0; mitPartien && i < dok.GetAnzahlPartien(); ++i) {
        const int g = i / dok.GetPartienProGruppe();
        // Vor dem ersten Spiel einer Gruppe ihr Name in einer eigenen Zeile.
        if (i % dok.GetPartienProGruppe() == 0) lege(g, -2, DruckZeile * 1.5f);
        lege(g, i, DruckZeile);
    }
    return teile;
}

float GruppenAnsicht::DruckHoehe(ZeichenDC* dc) {
    RECT bereich{};
    GetDruckBereich(dc, &bereich);
    const int dpi = dc->GetDeviceCaps(LOGPIXELSY) > 0 ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    return static_cast<float>(bereich.bottom) * 96.0f / static_cast<float>(dpi);
}

int GruppenAnsicht::OnInitDruckDialog(tag_pi* pi) {
    KvAnsicht::OnInitDruckDialog(pi);
    if (!IsSeitenAnsicht())
        m_DruckMitPartien = ::MessageBoxW(GetFrameParent() ? static_cast<HWND>(*GetFrameParent()) : m_hWnd,
                                          L"Sollen die Partien mit ausgedruckt werden ?", L"Drucken",
                                          MB_YESNO | MB_ICONQUESTION) == IDYES;
    return 1;
}

bool GruppenAnsicht::MitPartien(ZeichenDC* dc) const {
    return m_DruckMitPartien || !dc->IsPrinting();
}

int GruppenAnsicht::OnStartDrucken(ZeichenDC* dc, tag_pi* pi) {
    GruppenTurnierDok* dok = Dok();
    if (!dok || !dc || !pi) return 0;
    const std::vector<DruckTeil> teile = DruckLayout(*dok, DruckHoehe(dc), MitPartien(dc));
    m_DruckSeiten = teile.empty() ? 1 : teile.back().Seite;
    if (KvCommonPrint* dialog = pi->m_pDruckDialog) {
        dialog->SetMaxPage(m_DruckSeiten);
        dialog->SetFromPage(1, 0);
        dialog->SetToPage(m_DruckSeiten, 0);
    }
    pi->SetDokumentName(L"Gruppe");
    return 1;
}

// Tabellen wie am Bildschirm (ohne Farbbalken und Legende), Spiele als Textzeilen, unten die Seitenzahl.
int GruppenAnsicht::OnDrucken(ZeichenDC* dc, tag_pi* pi) {
    GruppenTurnierDok* dok = Dok();
    if (!dok || !dc || !pi) return 0;
    const int seite = static_cast<int>(pi->GetCurrentPage());
    const float h = DruckHoehe(dc);
    Gdiplus::Graphics g(static_cast<HDC>(*dc));
    g.SetPageUnit(Gdiplus::UnitPixel);
    const int dpiX = dc->GetDeviceCaps(LOGPIXELSX) > 0 ? dc->GetDeviceCaps(LOGPIXELSX) : 96;
    const int dpiY = dc->GetDeviceCaps(LOGPIXELSY) > 0 ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    if (!IsSeitenAnsicht()) g.ScaleTransform(dpiX / 96.0f, dpiY / 96.0f);
    Gdiplus::Font schrift(L"Verdana", 10.0f * 96.0f / 72.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::SolidBrush schwarz(Gdiplus::Color(0xFF000000));
    const auto schreibe = [&](const KvStringW& text, float x, float y) {
        g.DrawString(text.getData() ? text.getData() : L"", static_cast<int>(text.getCount()), &schrift,
                     Gdiplus::PointF(x, y), &schwarz);
    };
    const int block = dok->GetTeilnehmerProGruppe() * 50 + 91;
    const std::vector<DruckTeil> teile = DruckLayout(*dok, h, MitPartien(dc));
    for (const DruckTeil& t : teile) {
        if (t.Seite != seite) continue;
        if (t.Spiel == -1) {
            jgjbild::Inhalt inhalt = BildInhalt();
            inhalt.Reihen = dok->GetTabelle(t.Gruppe);
            inhalt.Anzahl = dok->GetTeilnehmerProGruppe();
            inhalt.Legende = nullptr;
            inhalt.Farbbalken = false;
            const Gdiplus::GraphicsState stand = g.Save();
            g.TranslateTransform(0, t.Y);
            jgjbild::Zeichne(g, inhalt, BereichBreite, block, BereichBreite, 0, false);
            g.Restore(stand);
            schreibe(GruppenTurnierDok::GruppenName(t.Gruppe), 10, t.Y + 10);
        } else if (t.Spiel == -2) {
            schreibe(GruppenTurnierDok::GruppenName(t.Gruppe), 10, t.Y + 4);
        } else {
            const Partie* p = dok->GetPartie(t.Spiel);
            KvStringW zeile;
            KvStringW stand;
            if (p->Fertig || p->Laeuft)
                stand.Format(L"%d:%d", p->ToreHeim, p->ToreGast);
            else
                stand = L"-:-";
            // Mit bekanntem Anstoß steht er hinter der Nummer.
            KvStringW anstoss;
            if (p->AnstossBekannt)
                anstoss.Format(L" --- %02d.%02d.%04d  %02d:%02d", p->Anstoss.tm_mday, p->Anstoss.tm_mon,
                               p->Anstoss.tm_year, p->Anstoss.tm_hour, p->Anstoss.tm_min);
            zeile.Format(L"Partie %02d%s  %s gegen %s  %s", t.Spiel % dok->GetPartienProGruppe() + 1,
                         anstoss.getData() ? anstoss.getData() : L"",
                         p->Heim && p->Heim->Name.getData() ? p->Heim->Name.getData() : L"",
                         p->Gast && p->Gast->Name.getData() ? p->Gast->Name.getData() : L"", stand.getData());
            schreibe(zeile, 30, t.Y);
        }
    }
    KvStringW fuss;
    fuss.Format(L"Seite %d von %d", seite, teile.empty() ? 1 : teile.back().Seite);
    schreibe(fuss, 10, h - DruckFuss + 8);
    return 1;
}

GruppenAnsicht* ErzeugeGruppenBereich(TurnierFrame& rahmen, GruppenTurnierDok& dok) {
    return ErzeugeTabellenBereich<GruppenAnsicht>(rahmen, dok, SlotGruppen);
}
