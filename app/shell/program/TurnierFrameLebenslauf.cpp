// Wie ein Turnier kommt und geht: Neu, Laden, Zeigen, Speichern, Speichern als und Schließen, einmal für
// jede Art, gelenkt von ihrer Beschreibung. Was eine Art anders macht, ruft der Rahmen aus ihrer Anmeldung.
#include "app/shell/program/TurnierFrame.h"

#include "app/shell/program/Speichermangel.h"
#include "app/shell/program/TurnierAnsicht.h"
#include "app/shell/kinds/DateiNamen.h"
#include "app/shell/kinds/KoAbgleich.h"
#include "app/shell/kinds/TurnierBegleitDateien.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/wizard/FolgeplanDialoge.h"
#include "app/shell/wizard/NeuesTurnierFrage.h"

#include "gantrel/window/KvDateiWahl.h"
#include "gantrel/window/KvDokument.h"
#include "gantrel/window/KvMenue.h"

namespace {

constexpr wchar_t KeinStatus[] = L"---";
constexpr wchar_t NichtVerfuegbar[] = L"Noch nicht verfügbar";
constexpr wchar_t NichtZuOeffnen[] =
    L"Datei kann nicht geöffnet werden, falsche Name oder Datei schon woanders geöffnet";
constexpr wchar_t TitelNichtZuOeffnen[] = L"Datei kann nicht geöffnet werden";

// Die Befehle, die nur mit offenem Turnier gelten; Menü 100 bringt sie grau mit.
constexpr unsigned DateiBefehle[] = {TurnierFrame::BefehlSpeichern,     TurnierFrame::BefehlSpeichernAls,
                                     TurnierFrame::BefehlSeitenansicht, TurnierFrame::BefehlDrucken,
                                     TurnierFrame::BefehlSchliessen,    TurnierFrame::BefehlEinstellungen};

const wchar_t* Text(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

// Ob zwei Pfade dieselbe Datei nennen, gleich wie geschrieben (Groß/klein, relativ).
bool GleicheDatei(const wchar_t* a, const wchar_t* b) {
    wchar_t voll[2][MAX_PATH * 2] = {};
    const wchar_t* pfade[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        const DWORD n = pfade[i] ? ::GetFullPathNameW(pfade[i], MAX_PATH * 2, voll[i], nullptr) : 0;
        if (n == 0 || n >= MAX_PATH * 2) return false;
    }
    return ::CompareStringOrdinal(voll[0], -1, voll[1], -1, TRUE) == CSTR_EQUAL;
}

// Wie viele Zahlen ein Statusformat nimmt.
int Platzhalter(const wchar_t* format) {
    int n = 0;
    for (const wchar_t* z = format; z && *z; ++z)
        if (z[0] == L'%' && z[1] == L'd') ++n;
    return n;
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
    // Erst prüfen, dann schließen: was das Dokument ablehnen würde, lässt das offene Turnier stehen.
    KvStringW text, titel;
    if (art->Anmeldung.PruefeNeu && !art->Anmeldung.PruefeNeu(einstellungen, text, titel)) {
        Melde(text, titel, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Auch der Folgeplan vor dem Schließen: wer ihn wegklickt, behält das offene Turnier.
    FolgeplanWahl wahl;
    if (art->Wirt && !FrageFolgeplan(art->Slot, wahl)) return false;
    if (!SchliesseTurnier()) return false;
    m_Einstellungen = einstellungen;
    return LegeNeuAn(*art, wahl);
}

bool TurnierFrame::NeuUeberBefehl(unsigned befehl) {
    const TurnierArt* art = TurnierArten::NachBefehl(befehl);
    if (!art) return false;
    if (!art->IstVerfuegbar()) {
        Melde(TurnierArten::NichtVerfuegbarText(*art), NichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // Erst die Liga, dann (wenn gewählt) das offene Turnier zu, der Plan geholt und gezeigt.
    OpenligaLigaWahl wahl;
    if (!art->Anmeldung.ErstelleVonOpenliga || !m_Umgebung.WaehleOpenligaLiga(wahl, m_hWnd)) return false;
    if (!SchliesseTurnier()) return false;
    TurnierDokument* dok = LegeDokumentAn(art->Slot);
    if (!dok) return false;
    // Ein gescheiterter Aufbau hat es gesagt; einen halben Plan zeigen wir nicht.
    if (!art->Anmeldung.ErstelleVonOpenliga(*dok, wahl)) {
        m_App.GetTurnier().Loesche(art->Slot);
        return false;
    }
    GetOffeneArt(art->Slot).Offen = true;
    return ZeigeTurnier(false);
}

bool TurnierFrame::LegeNeuAn(const TurnierArt& art, const FolgeplanWahl& wahl) {
    TurnierDokument* dok = LegeDokumentAn(art.Slot);
    if (!dok) return false;
    if (!FuelleNeu(art, *dok)) {
        m_App.GetTurnier().Loesche(art.Slot);
        SetzeStatus(KeinStatus, KeinStatus);
        return false;
    }
    GetOffeneArt(art.Slot).Offen = true;
    if (art.Wirt) {
        dok->SetKoArt(wahl.Code);
        if (!LegeKoPhaseAn(art.Slot, wahl)) return false;
    }
    return ZeigeTurnier(false);
}

bool TurnierFrame::FuelleNeu(const TurnierArt& art, KvDokument& dok) {
    if (!m_Einstellungen.Import || art.Import == ImportWeg::Keiner) return dok.OnNeuesDokument() != 0;
    // Die Seite bot "Import" an, die Art kann aber (noch) keinen Plan einlesen: sagen, statt still abzubrechen.
    const ImportWeg weg = art.TragenderImport();
    if (weg == ImportWeg::Keiner) {
        Melde(L"Für diese Turnierart ist der Import in dieser Version noch nicht verfügbar.", L"Import",
              MB_OK | MB_ICONINFORMATION);
        return false;
    }
    OpenligaLigaWahl wahl;
    KvStringW csv;
    switch (FrageImport(weg, wahl, csv)) {
    case ImportQuelle::Openliga:
        return art.Anmeldung.ErstelleVonOpenliga && art.Anmeldung.ErstelleVonOpenliga(dok, wahl);
    case ImportQuelle::Csv:
        return art.Anmeldung.ErstelleAusCsv && art.Anmeldung.ErstelleAusCsv(dok, csv);
    case ImportQuelle::OhneImport:
        return dok.OnNeuesDokument() != 0;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------- Laden

void TurnierFrame::SetBefehlszeile(bool marke, const KvStringW& pfad) {
    m_BefehlszeilenMarke = marke;
    m_DateiPfad = pfad;
}

// Über den Befehl, damit die Datei denselben Weg nimmt wie "Laden" aus dem Menü.
void TurnierFrame::LadeBefehlszeile(const KvStringW& pfad) {
    SetBefehlszeile(true, pfad);
    SendMessageW(WM_COMMAND, BefehlLaden, 0);
    SetBefehlszeile(false, pfad);
}

void TurnierFrame::Laden() {
    KvStringW pfad;
    if (m_BefehlszeilenMarke) {
        pfad = m_DateiPfad;
    } else {
        const KvStringW muster = TurnierArten::LadeMuster();
        const COMDLG_FILTERSPEC typen[] = {{L"KvRozevavuzezidozir", muster.getData()}, {L"Alle", L"*.*"}};
        if (!KvXWaehleOeffnen(m_hWnd, typen, 2, TurnierArten::KvtEndung, pfad) || pfad.getCount() == 0)
            return;
    }
    OeffneDatei(pfad);
}

const TurnierArt* TurnierFrame::PruefeDatei(const KvStringW& pfad) {
    const KvStringW endung = DateiEndung(pfad);
    KvStringW text;
    if (!(endung == TurnierArten::KvtEndung)) {
        const TurnierArt* art = endung.getCount() ? TurnierArten::NachEndung(endung) : nullptr;
        if (art) return art;
        text.Format(L"Der Dateityp der Datei \"%ls\" ist nicht bekannt. Sie wurde nicht geöffnet.",
                    Text(pfad));
        Melde(text, L"Unbekannter Dateityp", MB_OK | MB_ICONINFORMATION);
        return nullptr;
    }
    KvStringW kennung;
    TurnierArten::Kennung gelesen = TurnierArten::LeseKvtKennung(pfad, kennung);
    // Die Datei kann die des offenen Turniers sein, das sie für sich hält: dann erst schließen und noch
    // einmal lesen. Hält sie jemand anderes, bleibt das offene Turnier stehen.
    if (gelesen == TurnierArten::Kennung::NichtZuOeffnen && IstEigeneDatei(pfad)) {
        if (!SchliesseTurnier()) return nullptr;
        gelesen = TurnierArten::LeseKvtKennung(pfad, kennung);
    }
    switch (gelesen) {
    case TurnierArten::Kennung::NichtZuOeffnen:
        Melde(NichtZuOeffnen, TitelNichtZuOeffnen, MB_OK);
        return nullptr;
    case TurnierArten::Kennung::Beschaedigt:
        text.Format(L"Die Datei \"%ls\" ist beschädigt oder unvollständig und wurde nicht geöffnet.",
                    Text(pfad));
        Melde(text, L"Datei beschädigt", MB_OK | MB_ICONERROR);
        return nullptr;
    case TurnierArten::Kennung::Gelesen:
        break;
    }
    if (const TurnierArt* art = TurnierArten::NachKvtKennung(kennung)) return art;
    text.Format(L"Die Datei \"%ls\" enthält kein Turnier, das dieses Programm kennt (Kennung \"%ls\"). "
                L"Sie wurde nicht geöffnet.",
                Text(pfad), Text(kennung));
    Melde(text, L"Unbekannte Turnierdatei", MB_OK | MB_ICONINFORMATION);
    return nullptr;
}

bool TurnierFrame::IstEigeneDatei(const KvStringW& pfad) const {
    for (int i = 0; i < OffenesTurnier::MaxTeile; ++i) {
        const TurnierDokument* t = m_App.GetTurnier()[i].Dokument.get();
        if (t && GleicheDatei(t->GetDateiPfad(), pfad.getData())) return true;
    }
    return false;
}

bool TurnierFrame::OeffneDatei(const KvStringW& pfad) {
    // Erst wissen, welche Art die Datei öffnet; eine Datei, die keine öffnen kann, lässt das offene Turnier
    // stehen.
    const TurnierArt* art = PruefeDatei(pfad);
    if (!art) return false;
    if (!art->IstVerfuegbar()) {
        Melde(TurnierArten::NichtVerfuegbarText(*art), NichtVerfuegbar, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (!SchliesseTurnier()) return false;
    return Oeffne(*art, pfad);
}

bool TurnierFrame::Oeffne(const TurnierArt& art, const KvStringW& pfad) {
    TurnierDokument* dok = LegeDokumentAn(art.Slot);
    if (!dok) return false;
    if (!dok->OnOpenDokument(pfad)) {
        m_App.GetTurnier().Loesche(art.Slot);
        SetzeStatus(KeinStatus, KeinStatus);
        return false;
    }
    GetOffeneArt(art.Slot).Offen = true;
    if (art.Wirt && !OeffneKoPhase(art, *dok, pfad)) return false;
    return ZeigeTurnier(true);
}

bool TurnierFrame::OeffneKoPhase(const TurnierArt& wirt, TurnierDokument& dok, const KvStringW& pfad) {
    const KoPhase* phase = wirt.Phase(dok.GetKoArt());
    if (!phase) return true; // ohne K.-o.-Phase
    TurnierDokument* ko = LegeDokumentAn(phase->Ko);
    if (ko) {
        GetOffeneArt(phase->Ko).Offen = true;
        if (phase->PhasenMarke) ko->SetIstKoPhase(true);
    }
    const KvStringW begleiter = BegleitDateiName(pfad, phase->Endung);
    if (ko && DateiFehlt(begleiter)) {
        // Wer nur die Hauptdatei bekam, soll lesen, welche Datei fehlt, statt zu raten, ob der Name falsch ist.
        RaeumeAb();
        KvStringW text;
        text.Format(L"Zu diesem Turnier gehört die Datei der K.-o.-Phase \"%s\". Sie fehlt neben der "
                    L"Turnierdatei; das Turnier wurde nicht geöffnet.",
                    begleiter.getData());
        Melde(text, L"Datei fehlt", MB_OK | MB_ICONERROR);
        return false;
    }
    if (ko && ko->OnOpenDokument(begleiter)) return true;
    // Eine Begleitdatei, die sich nicht lesen ließ, hat ihr Dokument schon gemeldet; offen bleibt nichts, auch
    // die Hauptdatei nicht.
    RaeumeAb();
    return false;
}

// ---------------------------------------------------------------------------------------------- Zeigen

bool TurnierFrame::ZeigeTurnier(bool geoeffnet) {
    TurnierSlot slot;
    if (!FindeHauptArt(slot)) return false;
    OffeneArt& haupt = GetOffeneArt(slot);
    const TurnierArt& art = *haupt.Art;
    if (m_pStartAnsicht && *m_pStartAnsicht) m_pStartAnsicht->DestroyWindow();
    const bool gebaut = !art.Anmeldung.ZeigeAnsichten || art.Anmeldung.ZeigeAnsichten(*this, haupt, geoeffnet);
    if (FehlteSpeicher() && !art.Anmeldung.SpeichermangelSchliesst) BeendeOhneSpeicher(m_hWnd);
    if (!gebaut || FehlteSpeicher()) {
        RaeumeAb();
        return false;
    }

    // Das Menü der K.-o.-Phase zuerst, damit das der Art hinter "&Datei" steht.
    for (int i = 0; i < OffenesTurnier::MaxTeile; ++i) {
        const OffeneArt& teil = m_App.GetTurnier()[i];
        const KoPhase* phase = teil.Art && &teil != &haupt ? art.PhaseDerArt(teil.Slot()) : nullptr;
        if (!phase || !phase->MenueRessource) continue;
        FuegeMenueEin(phase->MenueRessource, geoeffnet ? phase->MenueTitelOffen : phase->MenueTitelNeu,
                      geoeffnet ? phase->MenuePositionOffen : 1, phase->Grau);
        if (teil.Dokument) SetzeHaken(phase->Haken, *teil.Dokument);
    }
    if (art.Menue.Ressource)
        FuegeMenueEin(art.Menue.Ressource, geoeffnet ? art.Menue.TitelOffen : art.Menue.TitelNeu, 1, 0);
    if (HMENU leiste = ::GetMenu(m_hWnd)) {
        const struct {
            unsigned befehl;
            bool an;
        } frei[] = {{BefehlSpeichern, true},
                    {BefehlSpeichernAls, true},
                    {BefehlSchliessen, true},
                    {BefehlEinstellungen, art.Befehle.Einstellungen},
                    {BefehlSeitenansicht, art.Befehle.Seitenansicht},
                    {BefehlDrucken, art.Befehle.Drucken}};
        for (const auto& f : frei)
            if (f.an) ::EnableMenuItem(leiste, f.befehl, MF_BYCOMMAND | MF_ENABLED);
        ::DrawMenuBar(m_hWnd);
    }
    ZeigeStatus(art, *haupt.Dokument);
    if (TurnierDokument* turnier = haupt.Dokument.get())
        SetzeTitel(turnier->GetTurnierTitel(), turnier->GetDateiPfad());
    RecalcLayout(nullptr, nullptr);
    ::RedrawWindow(m_hWnd, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    if (art.Anmeldung.NachDemZeigen) art.Anmeldung.NachDemZeigen(*this, haupt, geoeffnet);
    return true;
}

void TurnierFrame::FuegeMenueEin(unsigned ressource, const wchar_t* titel, int position, unsigned grau) {
    HMENU leiste = ::GetMenu(m_hWnd);
    KvMenue menue;
    if (!leiste || !menue.LoadMenuW(MAKEINTRESOURCEW(ressource), m_App.GetHinstance())) return;
    // Das Untermenü wandert in die Menüleiste; die leere Hülle der Ressource geht. Ohne eigenen Titel gilt
    // der des Untermenüs in der Ressource.
    wchar_t eigener[64] = {};
    if (!titel) ::GetMenuStringW(menue, 0, eigener, 64, MF_BYPOSITION);
    HMENU popup = menue.GetSubMenu(0);
    if (popup && ::RemoveMenu(menue, 0, MF_BYPOSITION))
        ::InsertMenuW(leiste, position, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
                      titel ? titel : eigener);
    if (grau) ::EnableMenuItem(leiste, grau, MF_BYCOMMAND | MF_GRAYED);
}

void TurnierFrame::SetzeHaken(const MenueHaken& haken, const KvDokument& dok) {
    HMENU leiste = ::GetMenu(m_hWnd);
    if (!leiste || !haken.Befehl || !haken.Gesetzt) return;
    ::CheckMenuItem(leiste, haken.Befehl, MF_BYCOMMAND | (haken.Gesetzt(dok) ? MF_CHECKED : MF_UNCHECKED));
}

void TurnierFrame::ZeigeStatus(const TurnierArt& art, const KvDokument& dok) {
    if (!m_StatusLeiste) return;
    int werte[3] = {};
    if (art.Anmeldung.StatusWerte) art.Anmeldung.StatusWerte(dok, werte);
    int naechster = 0;
    const wchar_t* teile[2] = {art.Status.Teil1, art.Status.Teil2};
    for (int i = 0; i < 2; ++i) {
        if (!teile[i]) continue;
        int w[3] = {};
        for (int k = 0; k < 3 && naechster + k < 3; ++k)
            w[k] = werte[naechster + k];
        naechster += Platzhalter(teile[i]);
        KvStringW text;
        text.Format(teile[i], w[0], w[1], w[2]);
        m_StatusLeiste.SetText(i + 1, 0, text);
    }
}

// ---------------------------------------------------------------------------------------------- Speichern

OffeneArt* TurnierFrame::Teil(TurnierSlot slot) const {
    return m_App.GetTurnier().Teil(slot);
}

bool TurnierFrame::FindeHauptArt(TurnierSlot& slot) const {
    // Eine Art, die gerade die K.-o.-Phase eines offenen Wirts ist, zählt nicht: der Wirt speichert und
    // schließt sie mit.
    const TurnierArt* reihe[AnzahlSlots];
    const int n = TurnierArten::Reihe(&ArtRaenge::Haupt, reihe);
    for (int i = 0; i < n; ++i) {
        if (!IstOffen(reihe[i]->Slot)) continue;
        bool istPhase = false;
        for (int k = 0; k < OffenesTurnier::MaxTeile; ++k) {
            const OffeneArt& wirt = m_App.GetTurnier()[k];
            if (wirt.Art && wirt.Offen && wirt.Art->PhaseDerArt(reihe[i]->Slot)) istPhase = true;
        }
        if (istPhase) continue;
        slot = reihe[i]->Slot;
        return true;
    }
    return false;
}

namespace {

// Ruft f(dokument, endung) für jede offene K.-o.-Phase des Wirts, deren Dokument es gibt.
template <class F> void FuerKoPhasen(RahmenAnwendung& app, TurnierSlot wirt, F&& f) {
    const TurnierArt& art = TurnierArten::Art(wirt);
    for (int i = 0; i < OffenesTurnier::MaxTeile; ++i) {
        OffeneArt& teil = app.GetTurnier()[i];
        const KoPhase* phase = teil.Art ? art.PhaseDerArt(teil.Slot()) : nullptr;
        if (phase && teil.Offen && teil.Dokument) f(*teil.Dokument, phase->Endung);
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
    TurnierDokument* dok = m_App.GetDokument(haupt);
    if (!dok) return pfad;
    if (als) dok->SetSpeichernAls(true);

    m_Umgebung.SetzeSpeichernZurueck();
    bool gespeichert = dok->OnSpeichernDokument(nullptr) != 0;
    pfad = dok->GetDateiPfad();
    SetzeTitel(dok->GetTurnierTitel(), pfad);
    // Ein abgebrochenes "Speichern als" fragt beim nächsten Speichern nicht wieder nach dem Namen.
    if (!gespeichert) dok->SetSpeichernAls(false);
    // Die K.-o.-Phase liegt neben der Hauptdatei, geschrieben, ob sie Änderungen hat oder nicht.
    // Scheitert es am Dokument selbst, hilft kein anderer Name: die Meldung sagt dann, was und wo.
    KvStringW grund(dok->GetSpeicherGrund());
    if (gespeichert && pfad.getCount())
        FuerKoPhasen(m_App, haupt, [&](TurnierDokument& phase, const wchar_t* endung) {
            if (phase.OnSpeichernDokument(BegleitDateiName(pfad, endung))) return;
            gespeichert = false;
            if (grund.getCount() == 0) grund = phase.GetSpeicherGrund();
        });
    const TurnierArt& art = TurnierArten::Art(haupt);
    if (gespeichert && pfad.getCount() && art.Anmeldung.NachSpeichern && !art.Anmeldung.NachSpeichern(*this))
        gespeichert = false;
    if (gespeichert || m_Umgebung.GetSpeichernAbgebrochen()) return pfad;
    if (grund.getCount()) {
        KvStringW text;
        text.Format(L"Das Turnier konnte nicht gespeichert werden. %s.\nDie Änderungen sind noch nicht "
                    L"gesichert.",
                    grund.getData());
        Melde(text, L"Speichern fehlgeschlagen", MB_OK | MB_ICONERROR);
    } else {
        Melde(L"Das Turnier konnte nicht gespeichert werden. Die Änderungen sind noch nicht gesichert; bitte "
              L"unter einem anderen Namen oder an einem anderen Ort speichern.",
              L"Speichern fehlgeschlagen", MB_OK | MB_ICONERROR);
    }
    return pfad;
}

// ---------------------------------------------------------------------------------------------- Schließen

bool TurnierFrame::IstTurnierOffen() const {
    return m_App.GetTurnier().IstOffen();
}

bool TurnierFrame::HatAenderungen(TurnierSlot haupt) {
    TurnierDokument* dok = m_App.GetDokument(haupt);
    bool geaendert = dok && dok->GetAenderungsStatus();
    FuerKoPhasen(m_App, haupt, [&](TurnierDokument& phase, const wchar_t*) {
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
    TurnierDokument* dok = m_App.GetDokument(haupt);
    if (!dok || !HatAenderungen(haupt)) return true;

    const wchar_t* frage = dok->GetSchliessFrage();
    const int antwort =
        Melde(frage, L"Änderung !", (mitAbbrechen ? MB_YESNOCANCEL : MB_YESNO) | MB_ICONINFORMATION);
    // "Abbrechen" lässt jede Marke, wie sie jetzt ist: auch eine, die ein Abgleich setzte, während die Frage
    // offen war.
    if (antwort == IDCANCEL) return false;
    if (antwort != IDYES) {
        // Nein: verwerfen, und die Dokumente fragen beim Schließen nicht noch einmal.
        dok->SetAenderungsStatus(0);
        FuerKoPhasen(m_App, haupt, [](KvDokument& phase, const wchar_t*) { phase.SetAenderungsStatus(0); });
        return true;
    }
    // Geändert markiert, damit das Ja auch die Hauptdatei schreibt, wenn nur die K.-o.-Phase geändert ist.
    // Gelingt das Speichern nicht, bleibt die Marke: das Turnier hat dann ja ungesicherte Änderungen.
    dok->SetAenderungsStatus(1);
    Speichere(false);
    return !HatAenderungen(haupt) || !mitAbbrechen;
}

bool TurnierFrame::SchliesseTurnier() {
    return SchliesseTurnier(true);
}

bool TurnierFrame::SchliesseTurnier(bool mitAbbrechen) {
    if (!FrageSpeichernVorSchliessen(mitAbbrechen)) return false;

    OffenesTurnier& turnier = m_App.GetTurnier();
    for (int i = OffenesTurnier::MaxTeile - 1; i >= 0; --i)
        turnier[i].LoescheAnsichten();
    // Erst das Hauptdokument, dann seine K.-o.-Phase, die neben der gespeicherten Hauptdatei liegt.
    TurnierSlot haupt;
    if (FindeHauptArt(haupt)) {
        if (TurnierDokument* dok = m_App.GetDokument(haupt)) {
            dok->OnCloseDokument();
            const KvStringW pfad(dok->GetDateiPfad());
            const bool gesichert =
                !dok->GetAenderungsStatus() && pfad.getCount() && !(pfad == TurnierDokument::Unbenannt);
            FuerKoPhasen(m_App, haupt, [&](TurnierDokument& phase, const wchar_t* endung) {
                if (gesichert && phase.GetAenderungsStatus())
                    phase.OnSpeichernDokument(BegleitDateiName(pfad, endung));
                phase.OnCloseDokument();
            });
        }
    }
    RaeumeAb();
    return true;
}

bool TurnierFrame::FehlteSpeicher() {
    for (int i = 0; i < OffenesTurnier::MaxTeile; ++i)
        if (m_App.GetTurnier()[i].OhneSpeicher) return true;
    return false;
}

void TurnierFrame::RaeumeAb() {
    m_App.GetTurnier().Leere();
    m_DateiPfad = KvStringW(L"");

    if (!m_hWnd || !::IsWindow(m_hWnd)) return;
    // Die Startansicht über den ganzen Client-Bereich, auch wenn danach keine Größenänderung kommt (ein
    // maximiertes Fenster bekommt keine).
    ZeigeStartAnsicht();
    RecalcLayoutSize(nullptr);
    // Das Hauptmenü kehrt zurück; ein eingefügtes Menü einer Art geht mit ihr.
    if (HMENU menue = ::LoadMenuW(m_App.GetHinstance(), MAKEINTRESOURCEW(MenueHaupt))) {
        for (unsigned befehl : DateiBefehle)
            ::EnableMenuItem(menue, befehl, MF_BYCOMMAND | MF_GRAYED);
        HMENU alt = ::GetMenu(m_hWnd);
        if (::SetMenu(m_hWnd, menue) && alt && alt != menue) ::DestroyMenu(alt);
        ::DrawMenuBar(m_hWnd);
    }
    SetWindowTextW(m_App.GetAppName());
    SetzeStatus(KeinStatus, KeinStatus);
}

// ---------------------------------------------------------------------------------------------- Schritte

TurnierDokument* TurnierFrame::LegeDokumentAn(TurnierSlot slot) {
    if (!m_App.GetTurnier().ErzeugeDokument(slot, &m_Umgebung)) return nullptr;
    return m_App.GetDokument(slot);
}

OffeneArt& TurnierFrame::GetOffeneArt(TurnierSlot slot) {
    return m_App.GetTurnier().Belege(slot);
}

OffenesTurnier& TurnierFrame::GetTurnier() {
    return m_App.GetTurnier();
}

const OffenesTurnier& TurnierFrame::GetTurnier() const {
    return m_App.GetTurnier();
}

bool TurnierFrame::IstOffen(TurnierSlot slot) const {
    const OffeneArt* teil = m_App.GetTurnier().Teil(slot);
    return teil && teil->Offen;
}

CFenster* TurnierFrame::GetWeitereAnsicht(TurnierSlot slot) const {
    return m_App.GetTurnier().GetWeitereAnsicht(slot);
}

bool TurnierFrame::DockeRechtsAn(CFenster& fenster) {
    constexpr unsigned long rechts = 2;
    return DockeFensterAn(&fenster, rechts);
}

void TurnierFrame::SetzeAndockBreite(CFenster& fenster, long breite) {
    SetAndockGroesse(&fenster, breite);
}

TurnierFrame::ImportQuelle TurnierFrame::FrageImport(ImportWeg weg, OpenligaLigaWahl& wahl,
                                                     KvStringW& csvPfad) {
    if (weg == ImportWeg::Keiner) return ImportQuelle::OhneImport;
    if (weg != ImportWeg::NurCsv &&
        Melde(L"Soll ein Plan von OpenligaDB importiert werden?", L"Import", MB_YESNO | MB_ICONINFORMATION) ==
            IDYES &&
        m_Umgebung.WaehleOpenligaLiga(wahl, m_hWnd))
        return ImportQuelle::Openliga;
    if (weg == ImportWeg::NurOpenliga) return ImportQuelle::OhneImport;
    // Jeder Plan aus einer Datei liest nur ".csv": mehr bietet der Dialog nicht an.
    const COMDLG_FILTERSPEC typen[] = {{L"DFL Spielplan als csv", L"*.csv"}};
    KvStringW pfad;
    if (!KvXWaehleOeffnen(m_hWnd, typen, 1, L"csv", pfad) || pfad.getCount() == 0) return ImportQuelle::Keine;
    csvPfad = pfad;
    return ImportQuelle::Csv;
}

bool TurnierFrame::FrageFolgeplan(TurnierSlot wirt, FolgeplanWahl& wahl) {
    const KoWirt* daten = TurnierArten::Art(wirt).Wirt;
    return daten && FrageFolgeplanDialog(m_hWnd, *daten, wahl);
}

bool TurnierFrame::LegeKoPhaseAn(TurnierSlot wirt, const FolgeplanWahl& wahl) {
    if (wahl.Code == 0) return true;
    const KoPhase* phase = TurnierArten::Art(wirt).Phase(wahl.Code);
    if (!phase) {
        // Ein Wirt ohne seine Phase hätte keine Ansichten; er geht wie bei jedem anderen Fehlschlag.
        RaeumeAb();
        return false;
    }
    if (!LegeDokumentAn(phase->Ko)) {
        m_App.GetTurnier().Loesche(wirt);
        return false;
    }
    // Das Dokument der K.-o.-Phase liest beim Anlegen dieselben Einstellungen wie jedes neue Dokument.
    SetzeKoPhasenEinstellungen(wirt, wahl, m_Einstellungen);
    OffeneArt& teil = GetOffeneArt(phase->Ko);
    teil.Offen = true;
    if (phase->PhasenMarke) teil.Dokument->SetIstKoPhase(true);
    if (teil.Dokument->OnNeuesDokument()) return true;
    RaeumeAb();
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
