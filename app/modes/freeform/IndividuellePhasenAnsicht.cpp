#include "app/modes/freeform/IndividuellePhasenAnsicht.h"

#include "app/modes/freeform/IndividuellBild.h"
#include "app/modes/freeform/IndividuellDialoge.h"
#include "app/modes/freeform/IndividuellPartieBefehle.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/Partie.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SpielZeichnen.h"

#include "gantrel/base/MemZeichenDC.h"

namespace {

// Eine Seite zum Zeichnen: nur wenn der Name einem Teilnehmer gehört (eine Kopie, das Bild merkt sich Logos).
Teilnehmer* Seite(const IndividuellesTurnierDok& dok, const KvStringW& name, Teilnehmer& ablage) {
    const Teilnehmer* t = dok.FindeTeilnehmer(name);
    if (!t) return nullptr;
    ablage.Name = t->Name;
    ablage.ImageListName = t->ImageListName;
    ablage.IndexIcon = t->IndexIcon;
    return &ablage;
}

} // namespace

IndividuellePhasenAnsicht::~IndividuellePhasenAnsicht() {
    Beobachte(nullptr);
}

IndividuellesTurnierDok* IndividuellePhasenAnsicht::Dok() const {
    return dynamic_cast<IndividuellesTurnierDok*>(GetDokument());
}

long long IndividuellePhasenAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    IndividuellesTurnierDok* dok = Dok();
    if (!dok) return 1;
    // Neue Spiele beginnen beim Anstoß "jetzt" (UTC), solange keiner eingegeben wurde.
    individuellpartie::MerkeJetzt();
    const int aktiv = dok->GetAktiveRunde();
    m_Runde = aktiv >= 0 && aktiv < dok->GetAnzahlAktuelleRunden() ? aktiv : 0;
    std::vector<KvStringW> namen;
    m_Steuerung.Erzeuge(m_hWnd, RundenplanSteuerung::Art(), namen, 0);
    FuelleRunden();
    m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_IND_KONTEXT), ::GetModuleHandleW(nullptr));
    Beobachte(dok);
    PositioniereRunde();
    return 1;
}

void IndividuellePhasenAnsicht::OnDestroy() {
    Beobachte(nullptr);
    m_Steuerung.GibFrei();
    m_Kaesten.clear();
    m_Kontextpartie = -1;
    KvAnsicht::OnDestroy();
}

void IndividuellePhasenAnsicht::FuelleRunden() {
    IndividuellesTurnierDok* dok = Dok();
    KvComboBox& wahl = m_Steuerung.Rundenauswahl;
    if (!dok || !wahl) return;
    wahl.ResetContent();
    for (int r = 0; r < dok->GetAnzahlAktuelleRunden(); ++r) {
        const KvStringW name = dok->GetRundenArt() == RundenArt::Eishockey ? dok->GetEHRunde(r)->Name
                                                                            : dok->GetRunde(r)->Name;
        wahl.SetItemData(wahl.AddString(name), r);
    }
    if (m_Runde >= dok->GetAnzahlAktuelleRunden()) m_Runde = 0;
    wahl.SetCurSel(m_Runde);
}

void IndividuellePhasenAnsicht::WaehleRunde(int runde) {
    IndividuellesTurnierDok* dok = Dok();
    if (!dok || runde < 0 || runde >= dok->GetAnzahlAktuelleRunden()) return;
    m_Runde = runde;
    m_Steuerung.Rundenauswahl.SetCurSel(runde);
    PositioniereRunde();
    NeuZeichnen(true);
}

void IndividuellePhasenAnsicht::PositioniereRunde() {
    m_Kaesten.clear();
    IndividuellesTurnierDok* dok = Dok();
    if (!dok || !m_hWnd) return;
    const float w = planbild::KastenBreite(GetClientRect().right);
    float y = KopfHoehe;
    for (const int p : dok->RundeNachAnstoss(m_Runde)) {
        m_Kaesten.push_back({p, Gdiplus::RectF(0, y, w, 80)});
        y += 80;
    }
    SetClientRange(820, static_cast<long>(y) + 20);
}

int IndividuellePhasenAnsicht::SpielBei(float x, float y) const {
    for (const Kasten& k : m_Kaesten)
        if (k.Box.Contains(x, y)) return k.Partie;
    return -1;
}

Gdiplus::RectF IndividuellePhasenAnsicht::KastenVon(int partie) const {
    for (const Kasten& k : m_Kaesten)
        if (k.Partie == partie) return k.Box;
    return {};
}

void IndividuellePhasenAnsicht::DokumentGeaendert(unsigned was) {
    if (!m_hWnd || !::IsWindow(m_hWnd) || !(was & (aenderung::Plan | aenderung::Namen | aenderung::Live))) return;
    FuelleRunden();
    PositioniereRunde();
    NeuZeichnen(true);
}

long long IndividuellePhasenAnsicht::OnSize(unsigned long long /*art*/, SIZE* groesse) {
    if (groesse) m_Steuerung.Verschiebe(groesse->cx);
    PositioniereRunde();
    return 0;
}

void IndividuellePhasenAnsicht::NachAenderung() {
    m_Kontextpartie = -1;
    FuelleRunden();
    PositioniereRunde();
    NeuZeichnen(true);
}

long long IndividuellePhasenAnsicht::OnRButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    IndividuellesTurnierDok* dok = Dok();
    if (!dok || !pt) return 0;
    const float x = static_cast<float>(pt->x + GetScrollPosx()), y = static_cast<float>(pt->y + GetScrollPosy());
    m_Kontextpartie = SpielBei(x, y);
    const UINT spiel = m_Kontextpartie >= 0 ? MF_ENABLED : MF_GRAYED;
    const UINT nurOhneTabelle = dok->GetTabellenModus() == 3 ? MF_ENABLED : MF_GRAYED;
    if (HMENU popup = m_Kontextmenue.GetSubMenu(0)) {
        ::EnableMenuItem(popup, ID_IND_PARTIE_BEARBEITEN, MF_BYCOMMAND | spiel);
        ::EnableMenuItem(popup, ID_IND_PARTIE_ENTFERNEN, MF_BYCOMMAND | spiel);
        ::EnableMenuItem(popup, ID_IND_TABELLEN, MF_BYCOMMAND | MF_GRAYED);
        ::EnableMenuItem(popup, ID_IND_TEILNEHMER, MF_BYCOMMAND | nurOhneTabelle);
    }
    ZeigeKontextmenue(m_Kontextmenue, *pt);
    return 0;
}

long long IndividuellePhasenAnsicht::OnCommand(int id, int code, HWND /*steuerelement*/) {
    IndividuellesTurnierDok* dok = Dok();
    if (!dok) return -1;
    switch (id) {
    case RundenplanSteuerung::RundenWahlId:
        if (code == CBN_SELCHANGE) {
            const int eintrag = m_Steuerung.Rundenauswahl.GetCurSel();
            if (eintrag >= 0) WaehleRunde(static_cast<int>(m_Steuerung.Rundenauswahl.GetItemData(eintrag)));
            ::SetFocus(m_hWnd);
        }
        return 0;
    case RundenplanSteuerung::KnopfWeiter:
        if (code == BN_CLICKED) WaehleRunde(m_Runde + 1);
        return 0;
    case RundenplanSteuerung::KnopfZurueck:
        if (code == BN_CLICKED) WaehleRunde(m_Runde - 1);
        return 0;
    case ID_IND_PARTIE_BEARBEITEN:
        // Der Index stammt vom Rechtsklick; die Befehle prüfen ihn gegen das Dokument.
        if (m_Kontextpartie >= 0) individuellpartie::Bearbeite(m_hWnd, *dok, m_Runde, m_Kontextpartie);
        NachAenderung();
        return 0;
    case ID_IND_PARTIE_ENTFERNEN:
        if (m_Kontextpartie >= 0) individuellpartie::Entferne(m_hWnd, *dok, m_Runde, m_Kontextpartie);
        NachAenderung();
        return 0;
    case ID_IND_PARTIE_HINZU:
        individuellpartie::FuegeHinzu(m_hWnd, *dok, m_Runde);
        NachAenderung();
        return 0;
    case ID_IND_RUNDEN: {
        DialogTabRunden dialog(dok, DialogTabRunden::Art::Runden);
        dialog.DoModal(m_hWnd);
        m_Runde = 0;
        NachAenderung();
        return 0;
    }
    case ID_IND_TEILNEHMER:
        ZeigeTeilnehmerDialog(m_hWnd, *dok);
        NachAenderung();
        return 0;
    default:
        return 0;
    }
}

long long IndividuellePhasenAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    const IndividuellesTurnierDok* dok = Dok();
    if (!dok || !TurnierApp::Get() || dok->GetRundenArt() == RundenArt::Keine) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    planbild::Leinwand leinwand(dc, client, sx, sy);
    if (dok->IstOpenligaSyncAktiv()) leinwand.LiveBild(m_Blinkphase, client.right / 2 - 60, 65, m_Blinkbereich);
    leinwand.SchliesseKopfAus(KopfHoehe);
    Gdiplus::Graphics& g = leinwand.G();
    for (const Kasten& k : m_Kaesten) {
        Teilnehmer heim, gast;
        if (const RndPartie* p = dok->GetRundenArt() == RundenArt::Fussball ? dok->GetPartie(m_Runde, k.Partie) : nullptr) {
            Partie bild;
            bild.Heim = Seite(*dok, p->Heim, heim);
            bild.Gast = Seite(*dok, p->Gast, gast);
            bild.ToreHeim = p->ToreHeim;
            bild.ToreGast = p->ToreGast;
            bild.Fertig = p->Fertig;
            bild.Laeuft = p->Laeuft;
            bild.Rechteck = k.Box;
            bild.TrefferKnopf = Gdiplus::RectF(5, k.Box.Y + 44, 32, 32);
            planbild::ZeichneSpiel(g, bild, sx, sy, dok->GetHalbzeit(), dok->GetSpielzeit(),
                                   individuellbild::Zustand(*p));
        } else if (const EHPartie* e = dok->GetRundenArt() == RundenArt::Eishockey ? dok->GetEHPartie(m_Runde, k.Partie)
                                                                                   : nullptr) {
            DelPartie bild;
            bild.Heim = Seite(*dok, e->Heim, heim);
            bild.Gast = Seite(*dok, e->Gast, gast);
            bild.ToreHeim = e->ToreHeim;
            bild.ToreGast = e->ToreGast;
            bild.Fertig = e->Fertig;
            bild.Laeuft = e->Laeuft;
            bild.Overtime = e->Overtime;
            bild.Penalty = e->Penalty;
            bild.AnstossBekannt = e->AnstossBekannt;
            bild.Anstoss = e->Anstoss;
            for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i) bild.Drittel[i] = e->Drittel[i];
            bild.Rechteck = k.Box;
            bild.TrefferKnopf = Gdiplus::RectF(5, k.Box.Y + 44, 32, 32);
            planbild::ZeichneSpiel(g, bild, sx, sy);
        }
    }
    return 0;
}

IndividuellePhasenAnsicht* ErzeugeIndividuellePhasenAnsicht(TurnierFrame& rahmen, IndividuellesTurnierDok& dok) {
    OffeneArt& art = rahmen.GetOffeneArt(SlotIndividuell);
    auto ansicht = LegeAnsichtAn<IndividuellePhasenAnsicht>(art);
    if (!ansicht) return nullptr;
    ansicht->SetDokument(&dok);
    const KvRect client = rahmen.GetClientRect();
    if (!ansicht->Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                         client.left, client.top, client.right, client.bottom, rahmen,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IndividuellePhasenAnsicht::Id))))
        return nullptr;
    IndividuellePhasenAnsicht* zeiger = ansicht.get();
    art.Haupt = std::move(ansicht);
    return zeiger;
}
