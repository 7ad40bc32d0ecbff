// Wie ein Turnier kommt und geht: Neu, Laden, Speichern, Speichern als und Schließen, über die Tabelle der
// Arten; dazu die Schritte, die alle Neu- und Öffnen-Routinen der Arten gleich machen.
#include "app/shell/program/TurnierFrame.h"

#include "app/dialogs/FolgeplanDialoge.h"
#include "app/dialogs/NeuesTurnierFrage.h"
#include "app/shell/program/TurnierAnsicht.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/kinds/TurnierBegleitDateien.h"
#include "app/shell/kinds/TurnierDokument.h"

#include "gantrel/window/KvDateiWahl.h"
#include "gantrel/window/KvDokument.h"
#include "gantrel/window/KvMenue.h"

namespace {

constexpr wchar_t KeinStatus[] = L"---";
constexpr wchar_t NichtVerfuegbar[] = L"Noch nicht verfügbar";

// Reihenfolge, in der Speichern und Schließen die Art des offenen Turniers suchen. Eine Art, die gerade
// die K.-o.-Phase eines offenen Wirts ist, zählt nicht: der Wirt speichert und schließt sie mit.
constexpr TurnierSlot HauptReihenfolge[] = {
    SlotIndividuell, SlotChl, SlotEishockeyGruppe, SlotEishockeyRunden, SlotSatzGrp, SlotSatzJgJ,
    SlotSatzTurnier, SlotDEL, SlotGruppen,         SlotCL8SP,           SlotJgJ,     SlotKO,
    SlotRnd,         SlotRndHR, SlotXWeiter,       SlotOpenliga,
};

// Die Befehle, die nur mit offenem Turnier gelten; Menü 100 bringt sie grau mit.
constexpr unsigned DateiBefehle[] = {TurnierFrame::BefehlSpeichern,      TurnierFrame::BefehlSpeichernAls,
                                     TurnierFrame::BefehlSeitenansicht,  TurnierFrame::BefehlDrucken,
                                     TurnierFrame::BefehlSchliessen,     TurnierFrame::BefehlEinstellungen};

const COMDLG_FILTERSPEC LadeTypen[] = {
    {L"KvRozevavuzezidozir", L"*.grp; *.jgj; *.ko; *.rnd; *.cl8; *.del; *.stz; *.sgr; *.egr; *.chl; *kvt;"},
    {L"Alle", L"*.*"},
};

const wchar_t* Text(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

} // namespace

// ---------------------------------------------------------------------------------------------- Neu

void TurnierFrame::Neu() {
    ModusEinstellungen einstellungen = m_Einstellungen;
    if (!FrageNeuesTurnier(m_hWnd, einstellungen)) return;
    NeuesTurnier(einstellungen);
}

bool TurnierFrame::NeuesTurnier(const ModusEinstellungen& einstellungen) {
    const TurnierArt* art = TurnierArten::NachModus(einstellungen.Modus);
    if (!art) return false;
    if (!art->IstVerfuegbar()) {
        Melde(TurnierArten::NichtVerfuegbarText(*art), NichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (!SchliesseTurnier()) return false;
    m_Einstellungen = einstellungen;
    art->Anmeldung.Neu(*this, einstellungen.Modus);
    return IstTurnierOffen();
}

// ---------------------------------------------------------------------------------------------- Laden

void TurnierFrame::SetBefehlszeile(bool marke, const KvStringW& pfad) {
    m_BefehlszeilenMarke = marke;
    m_DateiPfad = pfad;
}

void TurnierFrame::Laden() {
    KvStringW pfad;
    if (m_BefehlszeilenMarke) {
        pfad = m_DateiPfad;
    } else {
        if (!KvXWaehleOeffnen(m_hWnd, LadeTypen, 2, TurnierArten::KvtEndung, pfad) || pfad.getCount() == 0) return;
    }
    OeffneDatei(pfad);
}

bool TurnierFrame::OeffneDatei(const KvStringW& pfad) {
    const KvStringW endung = DateiEndung(pfad);
    const TurnierArt* art = nullptr;
    if (endung == TurnierArten::KvtEndung) {
        // Erst schließen: die Datei kann die des offenen Turniers sein, das sie exklusiv hält.
        if (!SchliesseTurnier()) return false;
        KvStringW kennung;
        if (!TurnierArten::LeseKvtKennung(pfad, kennung)) {
            Melde(L"Datei kann nicht geöffnet werden, falsche Name oder Datei schon woanders geöffnet",
                  L"Datei kann nicht geöffnet werden", MB_OK);
            return false;
        }
        art = TurnierArten::NachKvtKennung(kennung);
        if (!art) {
            KvStringW text;
            text.Format(L"Die Datei \"%ls\" enthält kein Turnier, das dieses Programm kennt (Kennung \"%ls\"). "
                        L"Sie wurde nicht geöffnet.",
                        Text(pfad), Text(kennung));
            Melde(text, L"Unbekannte Turnierdatei", MB_OK | MB_ICONINFORMATION);
            return false;
        }
    } else {
        // Eine Endung, die keine Art kennt, öffnet nichts; das offene Turnier bleibt offen.
        art = endung.getCount() ? TurnierArten::NachEndung(endung) : nullptr;
        if (!art) {
            KvStringW text;
            text.Format(L"Der Dateityp der Datei \"%ls\" ist nicht bekannt. Sie wurde nicht geöffnet.", Text(pfad));
            Melde(text, L"Unbekannter Dateityp", MB_OK | MB_ICONINFORMATION);
            return false;
        }
    }
    if (!art->IstVerfuegbar()) {
        Melde(TurnierArten::NichtVerfuegbarText(*art), NichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (!SchliesseTurnier()) return false;
    art->Anmeldung.Oeffne(*this, pfad);
    return IstTurnierOffen();
}

// ---------------------------------------------------------------------------------------------- Speichern

bool TurnierFrame::FindeHauptArt(TurnierSlot& slot) const {
    int anzahl = 0;
    const KoBegleiter* begleiter = KoBegleiterListe(anzahl);
    for (TurnierSlot kandidat : HauptReihenfolge) {
        if (!m_Arten[kandidat].Offen) continue;
        bool istPhase = false;
        for (int i = 0; i < anzahl; ++i)
            if (begleiter[i].Ko == kandidat && m_Arten[begleiter[i].Wirt].Offen) istPhase = true;
        if (istPhase) continue;
        slot = kandidat;
        return true;
    }
    return false;
}

namespace {

// Ruft f(dokument, endung) für jede offene K.-o.-Phase des Wirts, deren Dokument es gibt.
template <class F> void FuerKoPhasen(const TurnierFrame& rahmen, TurnierApp& app, TurnierSlot wirt, F&& f) {
    int anzahl = 0;
    const KoBegleiter* begleiter = KoBegleiterListe(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        if (begleiter[i].Wirt != wirt || !rahmen.IstOffen(begleiter[i].Ko)) continue;
        if (KvDokument* dok = app.GetDokument(begleiter[i].Ko)) f(*dok, begleiter[i].Endung);
    }
}

} // namespace

KvStringW TurnierFrame::Speichern() {
    return Speichere(false);
}

void TurnierFrame::SpeichernAls() {
    Speichere(true);
}

KvStringW TurnierFrame::Speichere(bool als) {
    KvStringW pfad;
    TurnierSlot haupt;
    if (!FindeHauptArt(haupt)) return pfad;
    KvDokument* dok = m_App.GetDokument(haupt);
    if (!dok) return pfad;
    auto* turnier = dynamic_cast<TurnierDokument*>(dok);
    if (als && turnier) turnier->SetSpeichernAls(true);

    m_Umgebung.SetzeSpeichernZurueck();
    bool gespeichert = dok->OnSpeichernDokument(nullptr) != 0;
    if (turnier) {
        pfad = turnier->GetDateiPfad();
        SetzeTitel(turnier->GetTurnierTitel(), pfad);
        // Ein abgebrochenes "Speichern als" fragt beim nächsten Speichern nicht wieder nach dem Namen.
        if (!gespeichert) turnier->SetSpeichernAls(false);
    }
    // Die K.-o.-Phase liegt neben der Hauptdatei, geschrieben, ob sie Änderungen hat oder nicht.
    if (gespeichert && pfad.getCount())
        FuerKoPhasen(*this, m_App, haupt, [&](KvDokument& phase, const wchar_t* endung) {
            if (!phase.OnSpeichernDokument(BegleitDateiName(pfad, endung))) gespeichert = false;
        });
    const TurnierArt& art = TurnierArten::Art(haupt);
    if (gespeichert && pfad.getCount() && art.Anmeldung.NachSpeichern && !art.Anmeldung.NachSpeichern(*this))
        gespeichert = false;
    if (!gespeichert && !m_Umgebung.GetSpeichernAbgebrochen())
        Melde(L"Das Turnier konnte nicht gespeichert werden. Die Änderungen sind noch nicht gesichert; bitte "
              L"unter einem anderen Namen oder an einem anderen Ort speichern.",
              L"Speichern fehlgeschlagen", MB_OK | MB_ICONERROR);
    return pfad;
}

// ---------------------------------------------------------------------------------------------- Schließen

bool TurnierFrame::IstTurnierOffen() const {
    for (const OffeneArt& art : m_Arten)
        if (art.Offen) return true;
    return false;
}

bool TurnierFrame::HatAenderungen(TurnierSlot haupt) {
    KvDokument* dok = m_App.GetDokument(haupt);
    bool geaendert = dok && dok->GetAenderungsStatus();
    FuerKoPhasen(*this, m_App, haupt, [&](KvDokument& phase, const wchar_t*) {
        if (phase.GetAenderungsStatus()) geaendert = true;
    });
    return geaendert;
}

// Eine Frage für Hauptdokument und K.-o.-Phase. Anders als die Frage der Dokumente selbst kennt sie
// "Abbrechen", und ein Ja, dessen Speichern nicht gelingt, schließt nichts: so gehen Änderungen nie still
// verloren.
bool TurnierFrame::FrageSpeichernVorSchliessen(bool mitAbbrechen) {
    TurnierSlot haupt;
    if (!FindeHauptArt(haupt)) return true;
    KvDokument* dok = m_App.GetDokument(haupt);
    if (!dok || !HatAenderungen(haupt)) return true;
    dok->SetAenderungsStatus(1);

    auto* turnier = dynamic_cast<TurnierDokument*>(dok);
    const wchar_t* frage = turnier ? turnier->GetSchliessFrage() : TurnierDokument::StandardSchliessFrage;
    const int antwort =
        Melde(frage, L"Änderung !", (mitAbbrechen ? MB_YESNOCANCEL : MB_YESNO) | MB_ICONINFORMATION);
    if (antwort == IDCANCEL) return false;
    if (antwort != IDYES) {
        // Nein: verwerfen, und die Dokumente fragen beim Schließen nicht noch einmal.
        dok->SetAenderungsStatus(0);
        FuerKoPhasen(*this, m_App, haupt, [](KvDokument& phase, const wchar_t*) { phase.SetAenderungsStatus(0); });
        return true;
    }
    Speichere(false);
    return !HatAenderungen(haupt) || !mitAbbrechen;
}

bool TurnierFrame::SchliesseTurnier() {
    return SchliesseTurnier(true);
}

bool TurnierFrame::SchliesseTurnier(bool mitAbbrechen) {
    if (!FrageSpeichernVorSchliessen(mitAbbrechen)) return false;

    for (OffeneArt& art : m_Arten) {
        for (std::unique_ptr<CFenster>* ansicht : {&art.Weitere, &art.Haupt, &art.Bereich}) {
            if (*ansicht && **ansicht) (*ansicht)->DestroyWindow();
            ansicht->reset();
        }
    }
    // Erst das Hauptdokument, dann seine K.-o.-Phase, die neben der gespeicherten Hauptdatei liegt.
    TurnierSlot haupt;
    if (FindeHauptArt(haupt)) {
        if (KvDokument* dok = m_App.GetDokument(haupt)) {
            dok->OnCloseDokument();
            auto* turnier = dynamic_cast<TurnierDokument*>(dok);
            const KvStringW pfad(turnier ? turnier->GetDateiPfad() : L"");
            const bool gesichert = !dok->GetAenderungsStatus() && pfad.getCount() && !(pfad == TurnierDokument::Unbenannt);
            FuerKoPhasen(*this, m_App, haupt, [&](KvDokument& phase, const wchar_t* endung) {
                if (gesichert && phase.GetAenderungsStatus()) phase.OnSpeichernDokument(BegleitDateiName(pfad, endung));
                phase.OnCloseDokument();
            });
        }
    }
    for (int slot = 0; slot < AnzahlSlots; ++slot) {
        m_Arten[slot].Offen = false;
        m_App.LoescheDokument(static_cast<TurnierSlot>(slot));
    }
    m_DateiPfad = KvStringW(L"");

    if (!m_hWnd || !::IsWindow(m_hWnd)) return true;
    ZeigeStartAnsicht();
    RecalcLayout(nullptr, nullptr);
    // Das Hauptmenü kehrt zurück; ein eingefügtes Menü einer Art geht mit ihr.
    if (HMENU menue = ::LoadMenuW(m_App.GetHinstance(), MAKEINTRESOURCEW(MenueHaupt))) {
        for (unsigned befehl : DateiBefehle) ::EnableMenuItem(menue, befehl, MF_BYCOMMAND | MF_GRAYED);
        HMENU alt = ::GetMenu(m_hWnd);
        if (::SetMenu(m_hWnd, menue) && alt && alt != menue) ::DestroyMenu(alt);
        ::DrawMenuBar(m_hWnd);
    }
    SetWindowTextW(m_App.GetAppName());
    SetzeStatus(KeinStatus, KeinStatus);
    return true;
}

// ---------------------------------------------------------------------------------------------- Schritte der Arten

KvDokument* TurnierFrame::LegeDokumentAn(TurnierSlot slot) {
    if (!m_App.ErzeugeDokument(slot)) return nullptr;
    KvDokument* dok = m_App.GetDokument(slot);
    if (auto* turnier = dynamic_cast<TurnierDokument*>(dok)) turnier->SetUmgebung(&m_Umgebung);
    return dok;
}

bool TurnierFrame::FuelleNeuesDokument(TurnierSlot slot) {
    KvDokument* dok = m_App.GetDokument(slot);
    if (dok && dok->OnNeuesDokument()) return true;
    m_App.LoescheDokument(slot);
    SetzeStatus(KeinStatus, KeinStatus);
    return false;
}

void TurnierFrame::ZeigeTurnierAn(TurnierSlot slot, const ArtAnzeige& anzeige) {
    if (m_pStartAnsicht && *m_pStartAnsicht) m_pStartAnsicht->DestroyWindow();
    m_Arten[slot].Offen = true;

    HMENU leiste = ::GetMenu(m_hWnd);
    if (leiste && anzeige.Menue) {
        KvMenue ressource;
        if (ressource.LoadMenuW(MAKEINTRESOURCEW(anzeige.Menue), m_App.GetHinstance())) {
            // Das Untermenü wandert in die Menüleiste; die leere Hülle der Ressource geht.
            // Ohne eigenen Titel gilt der des Untermenüs in der Ressource.
            wchar_t titel[64] = {};
            if (!anzeige.MenueTitel) ::GetMenuStringW(ressource, 0, titel, 64, MF_BYPOSITION);
            HMENU popup = ressource.GetSubMenu(0);
            if (popup && ::RemoveMenu(ressource, 0, MF_BYPOSITION))
                ::InsertMenuW(leiste, 1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
                              anzeige.MenueTitel ? anzeige.MenueTitel : titel);
        }
    }
    if (leiste) {
        for (unsigned befehl : {BefehlSpeichern, BefehlSpeichernAls, BefehlSchliessen})
            ::EnableMenuItem(leiste, befehl, MF_BYCOMMAND | MF_ENABLED);
        const struct {
            unsigned befehl;
            bool an;
        } frei[] = {{BefehlEinstellungen, anzeige.Einstellungen},
                    {BefehlSeitenansicht, anzeige.Seitenansicht},
                    {BefehlDrucken, anzeige.Drucken}};
        for (const auto& f : frei)
            if (f.an) ::EnableMenuItem(leiste, f.befehl, MF_BYCOMMAND | MF_ENABLED);
        ::DrawMenuBar(m_hWnd);
    }
    if (auto* turnier = dynamic_cast<TurnierDokument*>(m_App.GetDokument(slot)))
        SetzeTitel(turnier->GetTurnierTitel(), turnier->GetDateiPfad());
    RecalcLayout(nullptr, nullptr);
    ::RedrawWindow(m_hWnd, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

TurnierFrame::ImportQuelle TurnierFrame::FrageImport(ImportWeg weg, OpenligaLigaWahl& wahl, KvStringW& csvPfad) {
    if (weg != ImportWeg::NurCsv &&
        Melde(L"Soll ein Plan von OpenligaDB importiert werden?", L"Import", MB_YESNO | MB_ICONINFORMATION) ==
            IDYES &&
        m_Umgebung.WaehleOpenligaLiga(wahl, m_hWnd))
        return ImportQuelle::Openliga;
    if (weg == ImportWeg::NurOpenliga) return ImportQuelle::OhneImport;
    const COMDLG_FILTERSPEC typen[] = {{L"DFL Spielplan als csv", L"*.csv"}, {L"Text", L"*.txt"}};
    KvStringW pfad;
    if (!KvXWaehleOeffnen(m_hWnd, typen, 2, L"csv", pfad) || pfad.getCount() == 0) return ImportQuelle::Keine;
    csvPfad = pfad;
    return ImportQuelle::Csv;
}

bool TurnierFrame::FrageFolgeplan(TurnierSlot wirt, FolgeplanWahl& wahl) {
    switch (wirt) {
    case SlotGruppen:
    case SlotCL8SP: {
        DialogFolgeplan dialog;
        dialog.SatzRundeErlaubt = wirt == SlotGruppen;
        if (dialog.DoModal(m_hWnd) != IDOK) return false;
        wahl = {dialog.Code, dialog.Teilnehmer, dialog.AuswaertsDoppelt, 1};
        return true;
    }
    case SlotSatzGrp: {
        DialogFolgeplanSatz dialog;
        if (dialog.DoModal(m_hWnd) != IDOK) return false;
        wahl = {dialog.Code, dialog.Teilnehmer, false, dialog.SatzBestOf};
        return true;
    }
    case SlotChl:
    case SlotEishockeyGruppe: {
        DialogFolgeplanEishockey dialog;
        if (dialog.DoModal(m_hWnd) != IDOK) return false;
        wahl = {dialog.Code, dialog.Teilnehmer, false, 1};
        return true;
    }
    default:
        return false;
    }
}

bool TurnierFrame::LegeKoPhaseAn(TurnierSlot wirt, const FolgeplanWahl& wahl) {
    if (wahl.Code == 0) return true;
    TurnierSlot ko;
    if (!KoPhasenArt(wirt, wahl.Code, ko)) return false;
    if (!LegeDokumentAn(ko)) {
        m_App.LoescheDokument(wirt);
        return false;
    }
    // Das Dokument der K.-o.-Phase liest beim Anlegen dieselben Einstellungen wie jedes neue Dokument.
    SetzeKoPhasenEinstellungen(wirt, wahl, m_Einstellungen);
    m_Arten[ko].Offen = true;
    if (m_App.GetDokument(ko)->OnNeuesDokument()) return true;
    m_App.LoescheDokument(ko);
    m_App.LoescheDokument(wirt);
    SchliesseTurnier(false);
    return false;
}

void TurnierFrame::SetzeTitel(const KvStringW& titel, const wchar_t* pfad) {
    KvStringW text(Text(titel));
    text += L" - Datei: ";
    text += pfad ? pfad : L"";
    SetWindowTextW(text);
}

void TurnierFrame::SetzeStatus(const wchar_t* teil1, const wchar_t* teil2) {
    if (!m_StatusLeiste) return;
    m_StatusLeiste.SetText(1, 0, teil1);
    m_StatusLeiste.SetText(2, 0, teil2);
}
