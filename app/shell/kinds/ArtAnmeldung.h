// ArtAnmeldung: die eine Vorlage, über die jede Art ihre Anmeldung (TurnierArtAnmeldung) einträgt. Die Art
// nennt getippt, was ihr eigen ist: ihr Fach, ihre Ansichten, die Zahlen ihrer Statusleiste, was der
// Einstellungsdialog über den Titel hinaus zeigt und übernimmt, ihre besonderen Haken. Was für jede Art
// gleich ist, tut die Vorlage: das Dokument anlegen, es über sein Fach wiederfinden und prüfen, dass es ihres
// ist, die Ersteller der Importe, die der Importweg der Beschreibung nennt, Titel und Titelleiste der
// Einstellungen, die offenen Partien in der Statusleiste.
//
//     constexpr ArtAnmeldung<KOTurnierDok> KO{.Slot = SlotKO, .Zeige = &Zeige, .EinstellungsTitel = L"KO"};
//     MeldeAn<KO>({.DokumentKlasse = L"KOTurnierDok", ...});
#pragma once

#include "app/shell/kinds/OffenesTurnier.h"
#include "app/shell/kinds/TurnierArt.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/TurnierUmgebung.h"
#include "app/shell/kinds/EinstellungsFelder.h"
#include "app/shell/kinds/ArtRahmen.h"
#include "app/shell/records/OpenligaDaten.h"
#include "app/shell/records/Teilnehmer.h"

#include <memory>
#include <new>
#include <type_traits>

template <class Dok> struct ArtAnmeldung {
    using Dokument = Dok;
    using Zahl = int (Dok::*)() const;

    TurnierSlot Slot;
    // Ein frisches Dokument; null: new Dok(), mit Umgebung new Dok(*Umgebung).
    TurnierDokument* (*Erzeuge)() = nullptr;
    // Die Umgebung, die neue Dokumente bekommen (Tests setzen ihre eigene); null: die des Rahmens.
    TurnierUmgebung* const* Umgebung = nullptr;
    // Baut die Ansichten (TurnierArtAnmeldung::ZeigeAnsichten); null: die Art hat keine.
    bool (*Zeige)(ArtRahmen& rahmen, OffeneArt& art, Dok& dok, bool geoeffnet) = nullptr;
    void (*NachDemZeigen)(ArtRahmen& rahmen, OffeneArt& art, bool geoeffnet) = nullptr;
    bool SpeichermangelSchliesst = false;
    // Die Ansicht als Seite im Fenster eines Wirts; null: keine.
    std::unique_ptr<CFenster> (*Seite)(Dok& dok, AnsichtsRahmen& rahmen, HWND eltern) = nullptr;
    ModusPruefung PruefeNeu = nullptr;
    // Die Zahlen der Statustexte (TurnierArt::Status), der Reihe nach; null: keine.
    Zahl Status[3] = {};
    // Die offenen Partien, die die Leiste nach jedem Ergebnis zeigt (ArtStatus::OffenePartien); negativ: die
    // Leiste bleibt. null: alle offenen Partien des Dokuments.
    int (*Offene)(ArtRahmen& rahmen, const Dok& dok) = nullptr;
    // Einstellungen: die Überschrift des Dialogs (null: die Art hat keinen), was er über den Titel hinaus
    // zeigt und was er übernimmt (null: nur den Titel, und das Dokument gilt als geändert).
    const wchar_t* EinstellungsTitel = nullptr;
    void (*Fuelle)(const Dok& dok, EinstellungsFelder& dialog) = nullptr;
    void (*Uebernimm)(ArtRahmen& rahmen, Dok& dok, const EinstellungsFelder& dialog) = nullptr;
    CFenster* (*DruckZiel)(ArtRahmen& rahmen, OffeneArt& art, bool vorschau) = nullptr;
    bool (*NachSpeichern)(ArtRahmen& rahmen) = nullptr;
    bool (*Befehl)(ArtRahmen& rahmen, Dok& dok, int id) = nullptr;
    // Die Brücke in den Live-Abgleich eines Wirts, wenn die Art als K.-o.-Phase abgleicht; null: nicht.
    std::unique_ptr<KoAbgleich> (*PhasenAbgleich)(KvDokument& dok) = nullptr;
};

namespace artanmeldung {

// Der Teil des Fachs im offenen Turnier; null, wenn die Art nicht dazugehört.
const OffeneArt* TeilIm(ArtRahmen& rahmen, TurnierSlot slot);
// Ob die Art im Fach gerade die K.-o.-Phase eines offenen Wirts ist.
bool IstKoPhase(const ArtRahmen& rahmen, TurnierSlot slot);
// Schreibt den Teil der Statusleiste, den die Beschreibung für die offenen Partien nennt.
void SchreibeOffenePartien(KvStatusBar& leiste, const ArtStatus& status, int offen);
// Die Eishockeypunkte aus dem Dialog (Sieg, OTS, OTN, PS, PN).
EishockeyPunktwerte EishockeyPunkte(const EinstellungsFelder& dialog);

} // namespace artanmeldung

// Das Dokument als eines der Art Dok (auch const Dok); null, wenn es keines ist. Die eine geprüfte
// Abwärtswandlung der Anmeldungen: eine Art darf ihr Dokument selbst erzeugen (Erzeuge), und Tests legen
// eigene in ein Fach.
template <class Dok, class Basis> Dok* DokumentDerArt(Basis* dok) {
    return dynamic_cast<Dok*>(dok);
}

// Das Dokument im Fach, wenn es eines der Art Dok ist; sonst null.
template <class Dok> Dok* OffenesDokument(ArtRahmen& rahmen, TurnierSlot slot) {
    return DokumentDerArt<Dok>(rahmen.DokumentIm(slot));
}

// Was die Art im Fach beim Bauen ihrer Ansichten als S merkte (OffeneArt::Merke); null, wenn sie nicht offen
// ist oder anderes merkte.
template <class S> const S* GemerkteSicht(ArtRahmen& rahmen, TurnierSlot slot) {
    const OffeneArt* teil = artanmeldung::TeilIm(rahmen, slot);
    return teil ? teil->Gemerkt<S>() : nullptr;
}

namespace artanmeldung {

// Was die Fußballarten mit Einheiten, Liga und Spielzeiten über den Titel hinaus zeigen.
template <class Dok> void FuelleFussball(const Dok& dok, EinstellungsFelder& dialog) {
    dialog.Bezeichnung1 = dok.GetEinheit();
    dialog.Bezeichnung2 = dok.GetEinheit2();
    dialog.PunkteSieg = dok.GetPunkteSieg();
    dialog.PunkteUnentschieden = dok.GetPunkteUnentschieden();
    dialog.OpenligaImport = dok.GetLigaPfad();
    dialog.Halbzeit = dok.GetHalbzeit();
    dialog.Spielzeit = dok.GetSpielzeit();
}

// Was die Eishockeyarten mit Punktwerten zeigen: Kürzel und alle Punkte.
template <class Dok> void FuelleEishockey(const Dok& dok, EinstellungsFelder& dialog) {
    dialog.Bezeichnung1 = dok.GetKuerzel();
    dialog.PunkteSieg = dok.GetPunktwerte().Sieg;
    dialog.PunkteUnentschieden = dok.GetPunkteUnentschieden();
    dialog.PunkteOTS = dok.GetPunktwerte().OvertimeSieg;
    dialog.PunkteOTN = dok.GetPunktwerte().OvertimeNiederlage;
    dialog.PunktePS = dok.GetPunktwerte().PenaltySieg;
    dialog.PunktePN = dok.GetPunktwerte().PenaltyNiederlage;
}

// ---------------------------------------------------------------------------------------------- die Vorlage

template <auto& A> using DokumentVon = typename std::remove_cvref_t<decltype(A)>::Dokument;

// Die Pläne nach "Import": aus einer CSV-Datei (manche Dokumente nehmen dazu die Einstellungen des
// Assistenten) oder aus der Liga, die der Benutzer gewählt hat.
template <class Dok>
concept CsvAllein = requires(Dok& d, const KvStringW& pfad) {
    d.ErstelleAusCsv(pfad);
};
template <class Dok>
concept CsvMitEinstellungen = requires(Dok& d, const KvStringW& pfad, const ModusEinstellungen& e) {
    d.ErstelleAusCsv(pfad, e);
};
template <class Dok>
concept LigaAlsWahl = requires(Dok& d, const OpenligaLigaWahl& w) {
    d.ErstelleVonOpenliga(w);
};
template <class Dok>
concept LigaAlsName = requires(Dok& d, const OpenligaLigaWahl& w) {
    d.SetOpenligaGruppen(w.Gruppen);
    d.SetOpenligaTeilnehmer(w.TeamNamen);
    d.ErstelleVonOpenliga(w.LigaName, w.LigaPfad);
};

template <class Dok> bool ErstelleAusCsv(KvDokument& dok, const KvStringW& pfad) {
    auto* eigenes = DokumentDerArt<Dok>(&dok);
    if (!eigenes) return false;
    if constexpr (CsvAllein<Dok>)
        return eigenes->ErstelleAusCsv(pfad);
    else
        return eigenes->GetUmgebung() &&
               eigenes->ErstelleAusCsv(pfad, eigenes->GetUmgebung()->GetEinstellungen());
}

template <class Dok> bool ErstelleVonOpenliga(KvDokument& dok, const OpenligaLigaWahl& wahl) {
    auto* eigenes = DokumentDerArt<Dok>(&dok);
    if (!eigenes) return false;
    if constexpr (LigaAlsWahl<Dok>) {
        return eigenes->ErstelleVonOpenliga(wahl) != 0;
    } else {
        eigenes->SetOpenligaGruppen(wahl.Gruppen);
        eigenes->SetOpenligaTeilnehmer(wahl.TeamNamen);
        return eigenes->ErstelleVonOpenliga(wahl.LigaName, wahl.LigaPfad);
    }
}

// Die Ersteller, die der Importweg nennt, soweit das Dokument sie hat (was fehlt, fällt aus dem Importweg:
// TurnierArt::TragenderImport).
template <class Dok> void SetzeImporte(TurnierArtAnmeldung& a, ImportWeg weg) {
    const bool csv = weg == ImportWeg::OpenligaOderCsv || weg == ImportWeg::NurCsv;
    const bool liga = weg == ImportWeg::OpenligaOderCsv || weg == ImportWeg::NurOpenliga;
    if constexpr (CsvAllein<Dok> || CsvMitEinstellungen<Dok>)
        if (csv) a.ErstelleAusCsv = &ErstelleAusCsv<Dok>;
    if constexpr (LigaAlsWahl<Dok> || LigaAlsName<Dok>)
        if (liga) a.ErstelleVonOpenliga = &ErstelleVonOpenliga<Dok>;
}

template <auto& A> TurnierDokument* Erzeuge() {
    if constexpr (A.Umgebung != nullptr)
        return new (std::nothrow) DokumentVon<A>(*A.Umgebung);
    else
        return new (std::nothrow) DokumentVon<A>();
}

template <auto& A> bool ZeigeAnsichten(ArtRahmen& rahmen, OffeneArt& art, bool geoeffnet) {
    auto* dok = DokumentDerArt<DokumentVon<A>>(art.Dokument.get());
    return dok && A.Zeige(rahmen, art, *dok, geoeffnet);
}

template <auto& A> bool Befehl(ArtRahmen& rahmen, OffeneArt& teil, int id) {
    auto* dok = DokumentDerArt<DokumentVon<A>>(teil.Dokument.get());
    return dok && A.Befehl(rahmen, *dok, id);
}

template <auto& A> std::unique_ptr<CFenster> ErzeugeSeite(KvDokument& dok, AnsichtsRahmen& rahmen, HWND eltern) {
    auto* eigenes = DokumentDerArt<DokumentVon<A>>(&dok);
    return eigenes ? A.Seite(*eigenes, rahmen, eltern) : nullptr;
}

template <auto& A> void StatusWerte(const KvDokument& dok, int werte[3]) {
    const auto* eigenes = DokumentDerArt<const DokumentVon<A>>(&dok);
    for (int i = 0; eigenes && i < 3; ++i)
        if (A.Status[i]) werte[i] = (eigenes->*A.Status[i])();
}

// Als K.-o.-Phase schreibt die Art nichts: die Zahl in der Leiste ist die ihres Wirts.
template <auto& A> void ZeigeOffenePartien(ArtRahmen& rahmen, KvStatusBar& leiste) {
    const auto* dok = OffenesDokument<DokumentVon<A>>(rahmen, A.Slot);
    if (!dok || IstKoPhase(rahmen, A.Slot)) return;
    int offen = 0;
    if constexpr (A.Offene != nullptr)
        offen = A.Offene(rahmen, *dok);
    else
        offen = dok->GetOffenePartien();
    if (offen >= 0) SchreibeOffenePartien(leiste, TurnierArten::Art(A.Slot).Status, offen);
}

template <auto& A> void FuelleEinstellungen(ArtRahmen& rahmen, EinstellungsFelder& dialog) {
    const auto* dok = OffenesDokument<DokumentVon<A>>(rahmen, A.Slot);
    if (!dok) return;
    dialog.FensterTitel = A.EinstellungsTitel;
    dialog.Titel = dok->GetTitel();
    if constexpr (A.Fuelle != nullptr) A.Fuelle(*dok, dialog);
}

// Die Titelleiste zeigt das Hauptdokument: die K.-o.-Phase eines Wirts lässt sie, wie sie ist.
template <auto& A> void UebernimmEinstellungen(ArtRahmen& rahmen, EinstellungsFelder& dialog) {
    auto* dok = OffenesDokument<DokumentVon<A>>(rahmen, A.Slot);
    if (!dok) return;
    if constexpr (A.Uebernimm != nullptr) {
        A.Uebernimm(rahmen, *dok, dialog);
    } else {
        dok->SetTitel(dialog.Titel);
        // Ein neuer Titel ist eine Änderung: sonst ginge er beim Schließen ohne Frage verloren.
        dok->SetAenderungsStatus(1);
    }
    if (!IstKoPhase(rahmen, A.Slot)) rahmen.SetzeTitel(dok->GetTitel(), dok->GetDateiPfad());
}

// Die Anmeldung, die A beschreibt, zur Beschreibung art.
template <auto& A> TurnierArtAnmeldung AnmeldungAus(const TurnierArt& art) {
    using Dok = DokumentVon<A>;
    TurnierArtAnmeldung a;
    if constexpr (A.Erzeuge != nullptr)
        a.ErzeugeDokument = A.Erzeuge;
    else
        a.ErzeugeDokument = &Erzeuge<A>;
    if constexpr (A.Zeige != nullptr) a.ZeigeAnsichten = &ZeigeAnsichten<A>;
    a.NachDemZeigen = A.NachDemZeigen;
    a.SpeichermangelSchliesst = A.SpeichermangelSchliesst;
    SetzeImporte<Dok>(a, art.Import);
    a.PruefeNeu = A.PruefeNeu;
    if constexpr (A.Status[0] != nullptr || A.Status[1] != nullptr || A.Status[2] != nullptr)
        a.StatusWerte = &StatusWerte<A>;
    if constexpr (requires(const Dok& d) { d.GetOffenePartien(); })
        if (art.Status.OffenePartien == 1 || art.Status.OffenePartien == 2)
            a.ZeigeOffenePartien = &ZeigeOffenePartien<A>;
    a.DruckZiel = A.DruckZiel;
    if constexpr (A.EinstellungsTitel != nullptr) {
        a.FuelleEinstellungen = &FuelleEinstellungen<A>;
        a.UebernimmEinstellungen = &UebernimmEinstellungen<A>;
    }
    a.NachSpeichern = A.NachSpeichern;
    if constexpr (A.Seite != nullptr) a.ErzeugeSeite = &ErzeugeSeite<A>;
    if constexpr (A.Befehl != nullptr) a.Befehl = &Befehl<A>;
    a.PhasenAbgleich = A.PhasenAbgleich;
    return a;
}

} // namespace artanmeldung

// Trägt die Beschreibung art mit der Anmeldung A in ihr Fach A.Slot ein.
template <auto& A> void MeldeAn(TurnierArt art) {
    art.Slot = A.Slot;
    art.Anmeldung = artanmeldung::AnmeldungAus<A>(art);
    TurnierArten::Melde(art);
}
