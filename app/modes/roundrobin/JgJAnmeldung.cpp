#include "app/modes/roundrobin/JgJAnmeldung.h"

#include "app/modes/roundrobin/JgJTabAnsicht.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/JgjPhasenAnsicht.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/shell/TurnierApp.h"
#include "app/shell/TurnierArten.h"
#include "app/shell/TurnierFrame.h"
#include "app/shell/TurnierUmgebung.h"

#include "gantrel/window/KvDateiWahl.h"

#include <new>

namespace {

// Die Umgebung im Programm: Meldungen über dem Rahmen, die Dateiwahl, der Torschützenspeicher.
class ProgrammUmgebung : public TurnierUmgebung {
public:
    ModusEinstellungen Einstellungen;
    bool Vorgegeben = false;

    const ModusEinstellungen& GetEinstellungen() override { return Einstellungen; }

    int Meldung(const wchar_t* text, const wchar_t* titel, unsigned typ, bool mitRahmen) override {
        TurnierApp* app = TurnierApp::Get();
        HWND besitzer = mitRahmen && app && app->GetTurnierFrame() ? static_cast<HWND>(*app->GetTurnierFrame())
                                                                   : nullptr;
        return ::MessageBoxW(besitzer, text, titel, typ);
    }

    bool FrageSpeicherPfad(const TurnierDateiTyp& typ, const wchar_t* titel, const wchar_t* vorschlag,
                           KvStringW& pfad) override {
        TurnierApp* app = TurnierApp::Get();
        const COMDLG_FILTERSPEC typen[] = {{typ.Name, typ.Muster}};
        KvDateiAnfrage anfrage;
        anfrage.bSpeichern = true;
        anfrage.hBesitzer = app && app->GetTurnierFrame() ? static_cast<HWND>(*app->GetTurnierFrame()) : nullptr;
        anfrage.pTypen = typen;
        anfrage.nTypen = 1;
        anfrage.pEndung = typ.Endung;
        anfrage.pTitel = titel;
        anfrage.pDateiname = vorschlag;
        return KvXWaehleDatei(anfrage, pfad);
    }

    // Der Teilnehmerdialog gehört zum Assistenten; ohne ihn sagt das Programm, dass die Namen fehlen.
    bool FrageTeilnehmerNamen(KvArray<KvStringW>&) override {
        Meldung(L"Die Eingabe der Teilnehmer ist in dieser Version noch nicht verfügbar.", L"Noch nicht verfügbar",
                MB_OK | MB_ICONINFORMATION, true);
        return false;
    }

    void LegeTrefferAn(const KvStringW& name) override {
        if (TurnierApp* app = TurnierApp::Get()) app->GetSpeicher().LegeTrefferAn(name);
    }

    void ErfasseImportTor(const KvStringW& name, int torId) override {
        if (TurnierApp* app = TurnierApp::Get()) {
            app->GetSpeicher().LegeTrefferAn(name);
            app->GetSpeicher().SpeichereImportTor(name, torId);
        }
    }
};

ProgrammUmgebung& Programm() {
    static ProgrammUmgebung umgebung;
    return umgebung;
}

TurnierUmgebung* g_pUmgebung = nullptr;

TurnierUmgebung* Umgebung() {
    return g_pUmgebung ? g_pUmgebung : &Programm();
}

KvDokument* ErzeugeDokument() {
    return new (std::nothrow) JgJTurnierDok(Umgebung());
}

JgJTurnierDok* NeuesDokument(TurnierFrame& rahmen) {
    TurnierApp& app = rahmen.GetApp();
    if (!app.ErzeugeDokument(SlotJgJ)) return nullptr;
    auto* dok = dynamic_cast<JgJTurnierDok*>(app.GetDokument(SlotJgJ));
    if (dok) dok->SetUmgebung(Umgebung());
    return dok;
}

// Das Menü der Art hinter "&Datei" (einmal) und die Dateibefehle frei.
void ZeigeMenue(TurnierFrame& rahmen) {
    HMENU menue = ::GetMenu(rahmen);
    if (!menue) return;
    if (::GetMenuState(menue, ID_JGJ_ERGEBNISSE_TLN, MF_BYCOMMAND) == static_cast<UINT>(-1)) {
        if (HMENU art = ::LoadMenuW(rahmen.GetApp().GetHinstance(), MAKEINTRESOURCEW(IDR_JGJ_MENUE))) {
            wchar_t text[64] = {};
            ::GetMenuStringW(art, 0, text, 64, MF_BYPOSITION);
            HMENU popup = ::GetSubMenu(art, 0);
            ::RemoveMenu(art, 0, MF_BYPOSITION);
            ::InsertMenuW(menue, 1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text);
            ::DestroyMenu(art);
        }
    }
    for (unsigned befehl : {TurnierFrame::BefehlSchliessen, TurnierFrame::BefehlSpeichern,
                            TurnierFrame::BefehlSpeichernAls, TurnierFrame::BefehlEinstellungen,
                            TurnierFrame::BefehlSeitenansicht, TurnierFrame::BefehlDrucken})
        ::EnableMenuItem(menue, befehl, MF_BYCOMMAND | MF_ENABLED);
    ::DrawMenuBar(rahmen);
}

// Reitercontainer und Rundenplan im Rahmen; false, wenn ein Fenster nicht entsteht (dann ist nichts offen).
bool ZeigeAnsichten(TurnierFrame& rahmen, JgJTurnierDok& dok) {
    OffeneArt& art = rahmen.GetOffeneArt(SlotJgJ);
    auto tab = std::make_unique<JgJTabAnsicht>();
    const KvRect client = rahmen.GetClientRect();
    // Wie TurnierFrame::OnSize: Lage und Größe des Client-Bereichs neben den Leisten.
    if (!tab->Create(0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, client.left, client.top,
                     client.right, client.bottom, rahmen, JgJTabAnsicht::Id))
        return false;
    auto plan = std::make_unique<JgjPhasenAnsicht>();
    plan->SetDokument(&dok);
    if (!plan->Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 200, 200, *tab,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(JgjPhasenAnsicht::Id)))) {
        tab->DestroyWindow();
        return false;
    }
    tab->AddTab(plan.get(), JgJTurnierDok::PlanReiter, false, 1);
    tab->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    art.Offen = true;
    art.Haupt = std::move(tab);
    art.Weitere = std::move(plan);
    // Hier legt die Tabellenansicht ihre angedockte Tabelle an (art.Bereich); der Rundenplan frischt sie
    // über TurnierFrame::GetJgjAnsicht auf.
    ZeigeMenue(rahmen);
    auto* ansicht = static_cast<JgjPhasenAnsicht*>(art.Weitere.get());
    ansicht->Aktualisiere();
    rahmen.SetAktiveAnsicht(ansicht);
    return true;
}

void Neu(TurnierFrame& rahmen, int modus) {
    ProgrammUmgebung& programm = Programm();
    if (!programm.Vorgegeben) {
        programm.Einstellungen = ModusEinstellungen{};
        programm.Einstellungen.PunkteSieg = 3;
        programm.Einstellungen.PunkteUnentschieden = 1;
        programm.Einstellungen.Einheit[0] = L'X';
    }
    programm.Einstellungen.Modus = modus;
    programm.Vorgegeben = false;
    JgJTurnierDok* dok = NeuesDokument(rahmen);
    if (!dok) return;
    if (!dok->OnNeuesDokument() || !ZeigeAnsichten(rahmen, *dok)) {
        rahmen.GetApp().LoescheDokument(SlotJgJ);
        return;
    }
}

void Oeffne(TurnierFrame& rahmen, KvStringW pfad) {
    JgJTurnierDok* dok = NeuesDokument(rahmen);
    if (!dok) return;
    if (!dok->OnOpenDokument(pfad) || !ZeigeAnsichten(rahmen, *dok)) {
        rahmen.GetApp().LoescheDokument(SlotJgJ);
        return;
    }
    // Die Ergebnisreiter der Seitendatei, nicht aktiviert; das Dokument bleibt ungeändert.
    auto* tab = dynamic_cast<JgJTabAnsicht*>(rahmen.GetJgJTabAnsicht());
    KvArray<Teilnehmer*> namen;
    dok->LeseSeitenDatei(namen);
    for (long long i = 0; tab && i < namen.GetAnzahlElemente(); ++i)
        if (namen[i]) tab->NeuerErgebnisReiter(*dok, *namen[i]);
}

} // namespace

void SetzeJgJUmgebung(TurnierUmgebung* umgebung) {
    g_pUmgebung = umgebung;
}

void SetzeJgJEinstellungen(const ModusEinstellungen& einstellungen) {
    Programm().Einstellungen = einstellungen;
    Programm().Vorgegeben = true;
}

bool SchreibeJgJSeitenDatei(TurnierFrame& rahmen) {
    auto* tab = dynamic_cast<JgJTabAnsicht*>(rahmen.GetJgJTabAnsicht());
    auto* dok = dynamic_cast<JgJTurnierDok*>(rahmen.GetApp().GetDokument(SlotJgJ));
    if (!tab || !dok) return false;
    return dok->SchreibeSeitenDatei(tab->ReiterNamen());
}

void MeldeJgJAn() {
    TurnierArtAnmeldung anmeldung;
    anmeldung.ErzeugeDokument = &ErzeugeDokument;
    anmeldung.Neu = &Neu;
    anmeldung.Oeffne = &Oeffne;
    anmeldung.Menue = IDR_JGJ_MENUE;
    TurnierArten::Melde(SlotJgJ, anmeldung);
}
