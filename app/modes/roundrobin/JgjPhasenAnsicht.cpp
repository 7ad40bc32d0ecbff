#include "app/modes/roundrobin/JgjPhasenAnsicht.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/dialogs/PlatzierungsWahl.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/JgJZeitplan.h"
#include "app/modes/roundrobin/JgjPunkt.h"
#include "app/openliga/TorEingabe.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/kinds/ErgebnisWeg.h"
#include "app/shell/views/AnzeigeTrefferListe.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/standings/Platzierungsfolgen.h"

#include "gantrel/window/KvFensterListe.h"

#include <commctrl.h>

#include <cwchar>
#include <vector>

namespace {

// Ohne Leerzeichen an den Enden, zum Vergleich der Namen eines Spieltags.
KvStringW Getrimmt(const KvStringW& name) {
    KvStringW t(name);
    t.Trim(L" ");
    return t;
}

bool GleicherName(const KvStringW& a, const KvStringW& b) {
    const KvStringW x = Getrimmt(a), y = Getrimmt(b);
    return wcscmp(x.getCount() ? x.getData() : L"", y.getCount() ? y.getData() : L"") == 0;
}

} // namespace

JgjPhasenAnsicht::JgjPhasenAnsicht(JgJTurnierDok& dok, SeitenWirt<JgjPhasenAnsicht>* wirt)
    : m_Dok(dok), m_pWirt(wirt) {
    SetDokument(&dok);
}

JgjPhasenAnsicht::~JgjPhasenAnsicht() {
    StoppeLiveTakt();
    GibRessourcenFrei();
    // Der Reitercontainer darf kein gelöschtes Fenster behalten: er vergisst den Reiter jetzt.
    if (m_pWirt && m_hTab && ::IsWindow(m_hTab)) m_pWirt->EntferneSeite(*this);
    m_hTab = nullptr;
}

JgJTurnierDok* JgjPhasenAnsicht::GetJgJ() const {
    return &m_Dok;
}

void JgjPhasenAnsicht::GibRessourcenFrei() {
    Beobachte(nullptr);
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
    if (m_Kontextmenue.GetHandle()) m_Kontextmenue.DestroyMenu();
    m_Steuerung.GibFrei();
    m_pRahmen = nullptr;
    m_pKontextpartie = nullptr;
    m_Hover = false;
    m_Suchposition = 0;
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Größe

long long JgjPhasenAnsicht::OnCreate(CREATESTRUCTW* cs) {
    m_pRahmen = GetFrameParent();
    JgJTurnierDok* dok = GetJgJ();
    if (!m_pRahmen || !dok) return -1;
    if (m_pWirt) m_hTab = ::GetParent(m_hWnd);
    const int runden = dok->GetAnzahlRunden();
    const int haelfte = runden / 2;
    std::vector<KvStringW> namen;
    for (int i = 0; i < runden; ++i) {
        KvStringW text;
        if (dok->GetModus() == JgJTurnierDok::ModusHinRueck && i >= haelfte)
            text.Format(L"Rückrunde %d(Runde %d)", i - haelfte + 1, i + 1);
        else if (dok->GetModus() == JgJTurnierDok::ModusHinRueck)
            text.Format(L"Hinrunde %d", i + 1);
        else
            text.Format(L"Runde %d", i + 1);
        namen.push_back(text);
    }
    m_Steuerung.Erzeuge(m_hWnd, RundenplanSteuerung::Art(), namen, dok->GetAktuelleRunde());
    const HINSTANCE modul = ::GetModuleHandleW(nullptr);

    ::SetFocus(m_hWnd);
    m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_JGJ_KONTEXT), modul);
    SetScrollFaktor(SB_VERT, 16, 48, 1);
    StarteLiveTakt();
    Beobachte(dok);
    (void)cs;
    return 1;
}

// Was das Dokument geändert hat, zeigt der Plan neu; die Legende zeigt er nicht.
void JgjPhasenAnsicht::DokumentGeaendert(unsigned was) {
    if (!m_hWnd || !::IsWindow(m_hWnd) || was == aenderung::Legende) return;
    PositioniereRunde();
    AktualisiereBereich();
    NeuZeichnen((was & aenderung::Live) != 0);
}

void JgjPhasenAnsicht::OnDestroy() {
    StoppeLiveTakt();
    GibRessourcenFrei();
    KvAnsicht::OnDestroy();
}

void JgjPhasenAnsicht::PositioniereRunde() {
    JgJTurnierDok* dok = GetJgJ();
    if (!dok) return;
    const float w = planbild::KastenBreite(GetClientRect().right);
    KvArray<int> folge;
    dok->SortiereRundeNachZeit(dok->GetAktuelleRunde(), folge);
    float y = KopfHoehe;
    for (long long n = 0; n < folge.GetAnzahlElemente(); ++n) {
        Partie* p = dok->GetPartie(folge[n]);
        y = p ? planbild::LegeSpielAus(*p, y, w) : y + 80;
    }
    dok->SetAnsichtGroesse(820, static_cast<int>(y) + 20);
}

void JgjPhasenAnsicht::AktualisiereBereich() {
    if (JgJTurnierDok* dok = GetJgJ()) SetClientRange(dok->GetAnsichtBreite(), dok->GetAnsichtHoehe());
}

void JgjPhasenAnsicht::Aktualisiere() {
    PositioniereRunde();
    AktualisiereBereich();
    NeuZeichnen(false);
}

long long JgjPhasenAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    VersteckeTeilnehmerWahl();
    if (!GetJgJ()) return KvAnsicht::OnSize(art, groesse);
    PositioniereRunde();
    const long long ergebnis = KvAnsicht::OnSize(art, groesse);
    AktualisiereBereich();
    m_Steuerung.Verschiebe(GetClientRect().right);
    return ergebnis;
}

void JgjPhasenAnsicht::VersteckeTeilnehmerWahl() {
    m_Steuerung.VersteckeWahl();
}

void JgjPhasenAnsicht::Melde(const wchar_t* text, const wchar_t* titel, unsigned typ) {
    ::MessageBoxW(m_hWnd, text, titel, typ);
}

// ---------------------------------------------------------------------------------------------
// Blättern

int JgjPhasenAnsicht::AktuelleRunde() const {
    return GetJgJ()->GetAktuelleRunde();
}

void JgjPhasenAnsicht::SetzeRunde(int runde) {
    GetJgJ()->SetAktuelleRunde(runde);
}

void JgjPhasenAnsicht::ZeigeRunde(int runde) {
    JgJTurnierDok* dok = GetJgJ();
    if (!dok) return;
    VersteckeTeilnehmerWahl();
    if (runde < 0) runde = 0;
    if (runde >= dok->GetAnzahlRunden()) runde = dok->GetAnzahlRunden() - 1;
    if (runde == dok->GetAktuelleRunde()) return;
    dok->SetAktuelleRunde(runde);
    m_Steuerung.Rundenauswahl.SetCurSel(runde);
    Aktualisiere();
}

// ---------------------------------------------------------------------------------------------
// Maus

bool JgjPhasenAnsicht::Bereit() const {
    return GetJgJ() && m_pRahmen;
}

SpieltagSeite::Treffer JgjPhasenAnsicht::Triff(const KvPoint& punkt) {
    JgJTurnierDok* dok = GetJgJ();
    Treffer t;
    int art = JgJTurnierDok::PunktNichts;
    const int runde = dok->GetAktuelleRunde(), k = dok->GetPartienProRunde();
    Partie* p = jgjpunkt::PartieAnPunkt(*dok, runde, punkt, art, t.Tor, &t.Seite);
    for (int i = runde * k; p && i < runde * k + k; ++i)
        if (dok->GetPartie(i) == p) t.Spiel = i;
    if (t.Spiel < 0) return Treffer{};
    t.Art = ZoneVon(art);
    return t;
}

void JgjPhasenAnsicht::FuerJedenKnopf(const KnopfBesuch& f) {
    JgJTurnierDok* dok = GetJgJ();
    const int runde = dok->GetAktuelleRunde(), k = dok->GetPartienProRunde();
    for (int i = runde * k; i < runde * k + k; ++i)
        if (Partie* q = dok->GetPartie(i)) f(i, q->TrefferAuswahl, q->TrefferKnopf);
}

// Solange der Live-Abgleich läuft, bleiben Teilnehmer und Ergebnisse, wie sie sind.
bool JgjPhasenAnsicht::Gesperrt() {
    if (!GetJgJ()->IstOpenligaSyncAktiv()) return false;
    Melde(NurOhneImport, L"Achtung");
    return true;
}

bool JgjPhasenAnsicht::NamenWaehlbar(int spiel) {
    return !GetJgJ()->GetPartie(spiel)->Fertig;
}

void JgjPhasenAnsicht::SchalteTorliste(int spiel) {
    Partie* p = GetJgJ()->GetPartie(spiel);
    p->TrefferOffen = !p->TrefferOffen;
    PositioniereRunde();
    AktualisiereBereich();
}

// Ein Klick auf den Namen einer Seite eines offenen Spiels: die Teilnehmer, die an diesem Spieltag noch
// nicht spielen, zur Wahl unter dem Namen.
void JgjPhasenAnsicht::KlickeNamensfeld(int spiel, int seite) {
    JgJTurnierDok* dok = GetJgJ();
    const Partie* p = dok->GetPartie(spiel);
    const int k = dok->GetPartienProRunde();
    const int erstes = dok->GetAktuelleRunde() * k;
    for (int t = 0; t < dok->GetAnzahlTeilnehmer(); ++t) {
        Teilnehmer* tln = dok->GetTeilnehmer(t);
        if (!tln || Getrimmt(tln->Name).getCount() == 0) continue;
        bool spielt = false;
        for (int i = erstes; i < erstes + k && !spielt; ++i) {
            Partie* q = dok->GetPartie(i);
            if (!q) continue;
            spielt = (q->Heim && GleicherName(q->Heim->Name, tln->Name)) ||
                     (q->Gast && GleicherName(q->Gast->Name, tln->Name));
        }
        if (!spielt) m_Steuerung.Teilnehmerauswahl.AddString(tln->Name);
    }
    if ((seite == 1 && p->Heim) || (seite == 2 && p->Gast)) m_Steuerung.Teilnehmerauswahl.AddString(FeldLoeschen);
    ZeigeNamenWahl(m_Steuerung.Teilnehmerauswahl, p->Rechteck, seite, 27);
}

// Der Dialog zeigt das Spiel, wie es steht; weist das Dokument sein Ergebnis ab, kommt er mit dem Getippten
// wieder. Nur ein neues Ergebnis oder "Offen" ändert das Spiel.
void JgjPhasenAnsicht::FrageErgebnis(int spiel) {
    JgJTurnierDok* dok = GetJgJ();
    Partie* p = dok->GetPartie(spiel);
    if (!p->Heim || !p->Gast) return;
    JgJTurnierDok::DialogSperre sperre(*dok);
    SpielErgebnis e{true, p->ToreHeim, p->ToreGast, false, false};
    ergebnisweg::Trage(
        p->Fertig, [this] { return FragePartieAendern(m_hWnd); },
        [&] {
            return FrageSpielErgebnisBisAngenommen(
                m_hWnd, dok->GetEinheit(), *p, e, [&](const SpielErgebnis& x) {
                    return dok->VerweigertErgebnis(p, x.ToreHeim, x.ToreGast, x.Fertig, x.Aktiv);
                });
        },
        [&] { return dok->SetzeErgebnis(p, e.ToreHeim, e.ToreGast, e.Fertig, e.Aktiv); },
        [&] { return dok->SetzeErgebnis(p, e.ToreHeim, e.ToreGast, false, false); });
}

void JgjPhasenAnsicht::NeuesTor(int spiel, int seite) {
    JgJTurnierDok* dok = GetJgJ();
    Partie* p = dok->GetPartie(spiel);
    JgJTurnierDok::DialogSperre sperre(*dok);
    toreingabe::NeuesTor(m_hWnd, p->Treffer, p->ToreHeim, p->ToreGast, seite,
                         [&](const Trefferliste& t) { dok->FuegeTorHinzu(p, t); });
}

void JgjPhasenAnsicht::LoescheTor(int spiel, int j) {
    Partie* p = GetJgJ()->GetPartie(spiel);
    toreingabe::LoescheTor(p->Treffer, j, [&](int i) { return GetJgJ()->LoescheTor(p, i); });
}

// Der Dialog bearbeitet eine Kopie: der Live-Takt wartet, bis er zu ist, und das Dokument übernimmt das Tor
// nur, wenn es das Spiel und das Tor dann noch gibt.
void JgjPhasenAnsicht::AendereTor(int spiel, int j) {
    JgJTurnierDok* dok = GetJgJ();
    Partie* p = dok->GetPartie(spiel);
    JgJTurnierDok::DialogSperre sperre(*dok);
    toreingabe::AendereTor(m_hWnd, p->Treffer, j,
                           [&](int i, const Trefferliste& tor) { dok->AendereTor(p, i, tor); });
}

// Die Wahl der Teilnehmerliste landet auf der Seite, deren Namen die Liste verdeckt.
void JgjPhasenAnsicht::WaehleTeilnehmer() {
    JgJTurnierDok* dok = GetJgJ();
    RECT r{};
    ::GetWindowRect(m_Steuerung.Teilnehmerauswahl, &r);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    const POINT pt{r.left + GetScrollPosx() + 50, r.top + GetScrollPosy() + 10};
    int art = 0, tor = -1, seite = 0;
    Partie* p = jgjpunkt::PartieAnPunkt(*dok, dok->GetAktuelleRunde(), pt, art, tor, &seite);
    const int wahl = m_Steuerung.Teilnehmerauswahl.GetCurSel();
    const KvStringW text = wahl >= 0 ? m_Steuerung.Teilnehmerauswahl.GetText(wahl) : KvStringW(L"");
    if (p && !p->Fertig && (seite == 1 || seite == 2)) {
        // Genau der angebotene Name, und nur wer an diesem Spieltag noch frei ist.
        Teilnehmer* tln =
            text.getCount() ? dok->FindeFreienTeilnehmer(dok->GetAktuelleRunde(), text) : nullptr;
        if (GleicherName(text, FeldLoeschen))
            dok->SetzeTeilnehmer(p, seite, nullptr);
        else if (tln)
            dok->SetzeTeilnehmer(p, seite, tln);
    }
    VersteckeTeilnehmerWahl();
}

void JgjPhasenAnsicht::ZeigeKontext(const POINT& client) {
    m_pKontextpartie = nullptr;
    const KvPoint punkt = Zeichenpunkt(client);
    const Treffer t = Triff(punkt);
    if (t.Art == Zone::Nichts) return;
    m_pKontextpartie = GetJgJ()->GetPartie(t.Spiel);
    m_Kontextpunkt = punkt;
    ZeigeKontextmenue(m_Kontextmenue, client);
}

// ---------------------------------------------------------------------------------------------
// Befehle

long long JgjPhasenAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    if (!GetJgJ()) {
        VersteckeTeilnehmerWahl();
        return 0;
    }
    if (m_Steuerung.Befehl(id, code, *this)) return 0;
    if (id == ID_JGJ_VERTAUSCHEN || id == ID_JGJ_LOGO_ZUWEISEN || id == ID_JGJ_LOGO_ENTFERNEN) {
        KontextBefehl(id);
        return 0;
    }
    if (!m_pRahmen) return KvAnsicht::OnCommand(id, code, steuerelement);
    MenueBefehl(id);
    return 0;
}

void JgjPhasenAnsicht::KontextBefehl(int id) {
    if (m_Steuerung.Teilnehmerauswahl && ::IsWindowVisible(m_Steuerung.Teilnehmerauswahl)) VersteckeTeilnehmerWahl();
    Partie* p = m_pKontextpartie;
    m_pKontextpartie = nullptr;
    JgJTurnierDok* dok = GetJgJ();
    if (!p || !dok) return;
    if (id == ID_JGJ_VERTAUSCHEN) {
        dok->TauscheSeiten(p);
        return;
    }
    // Die Seite ergibt sich aus dem Punkt des Rechtsklicks: linke Hälfte Heim, rechte Gast.
    Teilnehmer* tln = m_Kontextpunkt.x <= p->Rechteck.X + p->Rechteck.Width / 2 ? p->Heim : p->Gast;
    KvStringW liste;
    int icon = -1;
    if (tln && WaehleTeilnehmerLogo(tln->Name, id == ID_JGJ_LOGO_ZUWEISEN, liste, icon))
        dok->SetzeLogo(tln, liste, icon);
}

void JgjPhasenAnsicht::MenueBefehl(int id) {
    JgJTurnierDok* dok = GetJgJ();
    switch (id) {
    case ID_JGJ_ERGEBNISSE_TLN:
        if (m_pWirt) m_pWirt->ZeigeErgebnisseTln();
        break;
    case ID_JGJ_TABPL_FINDUNG: {
        const int wahl = platzierungswahl::Waehle(m_hWnd, platzierungsfolgen::Fussball);
        if (wahl >= 0) dok->WaehlePlatzierungsfolge(wahl);
        break;
    }
    case ID_JGJ_SUCHEN: {
        m_Suche.Leere();
        for (int t = 0; t < dok->GetAnzahlTeilnehmer(); ++t)
            if (Teilnehmer* tln = dok->GetTeilnehmer(t)) m_Suche.Namen.AddElement(tln->Name);
        m_Suche.ZeigeUeber(m_hWnd, false);
        break;
    }
    case ID_JGJ_IMPORT_TAGE:
    case ID_JGJ_IMPORT_ERG:
        ImportiereDatei(id == ID_JGJ_IMPORT_TAGE);
        break;
    case ID_JGJ_OPENLIGA:
        SchalteLiveAbgleich();
        break;
    case ID_JGJ_ZEITPLAN: {
        DialogJGJZeitPlan dialog;
        dialog.SetDokument(dok);
        dialog.DoModal(m_hWnd);
        Aktualisiere();
        AktualisiereReiter();
        break;
    }
    case ID_JGJ_CHECK_ZEITEN: {
        const std::weak_ptr<int> lebt = dok->GetLebenszeichen();
        dok->SetSyncRundenLimit(1000);
        dok->PruefeZeiten();
        if (lebt.expired()) return;
        dok->SetSyncRundenLimit(10);
        AktualisiereReiter();
        break;
    }
    case ID_JGJ_VORL_TABELLE:
        dok->ZeigeVorlaeufigeTabelle();
        break;
    case ID_JGJ_HEIM:
        dok->ZeigeHeimTabelle();
        break;
    case ID_JGJ_AUSWAERTS:
        dok->ZeigeAuswaertsTabelle();
        break;
    case ID_JGJ_HINRUNDE:
        dok->ZeigeHinrundenTabelle();
        break;
    case ID_JGJ_RUECKRUNDE:
        dok->ZeigeRueckrundenTabelle();
        break;
    case ID_JGJ_TABPLATZART:
        dok->BearbeiteTabellenplatzart(this);
        break;
    case ID_JGJ_TREFFER: {
        KvArray<TlnTore> liste(20);
        dok->ErstelleTrefferliste(liste);
        // Das Fenster gehört sich selbst; eine leere Liste öffnet keines.
        AnzeigeTrefferListe::Oeffne(liste);
        break;
    }
    default:
        break;
    }
}

void JgjPhasenAnsicht::ImportiereDatei(bool spieltage) {
    JgJTurnierDok* dok = GetJgJ();
    KvStringW pfad;
    if (!WaehleImportDatei(pfad)) return;
    if (spieltage)
        dok->ImportiereSpieltage(pfad);
    else
        dok->ImportiereErgebnisse(pfad);
    AktualisiereReiter();
}

void JgjPhasenAnsicht::SchalteLiveAbgleich() {
    JgJTurnierDok* dok = GetJgJ();
    int laufend = -1;
    const LiveSteuerung::Folge folge = m_Live.Schalte(
        m_hWnd, *dok, m_Live.HatHaken(m_hWnd),
        [&](const SYSTEMTIME& jetzt) { return dok->StarteOpenligaSync(jetzt, &laufend); },
        [&] { dok->BeendeOpenligaSync(); });
    if (folge == LiveSteuerung::Folge::An && laufend >= 0) RolleZuSpiel(laufend);
}

void JgjPhasenAnsicht::RolleZuSpiel(int index) {
    JgJTurnierDok* dok = GetJgJ();
    Partie* p = dok->GetPartie(index);
    const int k = dok->GetPartienProRunde();
    if (!p || k <= 0) return;
    dok->SetAktuelleRunde(index / k);
    m_Steuerung.Rundenauswahl.SetCurSel(dok->GetAktuelleRunde());
    PositioniereRunde();
    AktualisiereBereich();
    NeuZeichnen(true);
    RolleNachOben(p->Rechteck.Y);
}

void JgjPhasenAnsicht::AktualisiereReiter() {
    if (!m_pWirt) {
        Aktualisiere();
        return;
    }
    m_pWirt->AktualisiereAktive();
}

void JgjPhasenAnsicht::LegeAusUnterReiter() {
    PositioniereRunde();
    AktualisiereBereich();
}

// ---------------------------------------------------------------------------------------------
// Suche und Zeitgeber

long long JgjPhasenAnsicht::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    if (message != 0 && message == DialogOLDBSuchen::SuchNachricht()) {
        const auto* anfrage = reinterpret_cast<const SuchAnfrage*>(lParam);
        if (!GetJgJ() || !anfrage) return 0;
        Suche(anfrage->Name1, anfrage->Name2, anfrage->VonAnfang);
        return 0;
    }
    return KvAnsicht::WndProc(message, wParam, lParam);
}

void JgjPhasenAnsicht::Suche(const wchar_t* name1, const wchar_t* name2, bool vonAnfang) {
    JgJTurnierDok* dok = GetJgJ();
    if (vonAnfang) m_Suchposition = 0;
    const int a = dok->FindeTeilnehmerIndex(KvStringW(name1 ? name1 : L""));
    const int b = dok->FindeTeilnehmerIndex(KvStringW(name2 ? name2 : L""));
    int treffer = -1;
    if (a >= 0 && b >= 0) {
        Teilnehmer* ta = dok->GetTeilnehmer(a);
        Teilnehmer* tb = dok->GetTeilnehmer(b);
        for (int i = m_Suchposition; i < dok->GetAnzahlPartien() && treffer < 0; ++i) {
            Partie* p = dok->GetPartie(i);
            if (p && ((p->Heim == ta && p->Gast == tb) || (p->Heim == tb && p->Gast == ta))) treffer = i;
        }
    }
    if (treffer < 0) {
        m_Suchposition = 0;
        m_Suche.SetSucheVonAnfang();
        Melde(L"Kein weiteres Suchergebnis", L"Suche");
        return;
    }
    RolleZuSpiel(treffer);
    m_Suchposition = treffer + 1;
    UmrandeSuchtreffer(dok->GetPartie(treffer)->Rechteck);
}

long long JgjPhasenAnsicht::OnTimer(unsigned long long id) {
    JgJTurnierDok* dok = GetJgJ();
    if (!dok || !m_pRahmen) return 0;
    if (id == TimerBlinken) {
        Blinke(dok->IstOpenligaSyncAktiv());
        return 0;
    }
    // Der Takt des Dokuments: laufende Spiele, Abgleich und jeden fünften Takt die Anstoßzeiten. Was er
    // ändert, meldet das Dokument; gezeichnet wird dann über DokumentGeaendert.
    if (id == TimerSync)
        m_Live.Takt(m_hWnd, *dok, dok->IstOpenligaSyncAktiv(),
                    [&](const SYSTEMTIME& jetzt) { return dok->OpenligaSyncTakt(jetzt); });
    return 0;
}
