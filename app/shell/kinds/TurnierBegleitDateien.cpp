#include "app/shell/kinds/TurnierBegleitDateien.h"

#include <initializer_list>

namespace {

// Wo der Dateiname beginnt: hinter dem letzten Trenner (auch "/" und dem Laufwerk).
size_t NamensAnfang(const KvStringW& pfad) {
    size_t anfang = 0;
    for (wchar_t trenner : {L'\\', L'/', L':'}) {
        const size_t pos = pfad.FindLast(trenner);
        if (pos != KvStringW::npos && pos + 1 > anfang) anfang = pos + 1;
    }
    return anfang;
}

// Der letzte Punkt im Dateinamen; npos, wenn er keinen hat.
size_t LetzterPunkt(const KvStringW& pfad) {
    if (!pfad.getData()) return KvStringW::npos;
    const size_t punkt = pfad.FindLast(L'.');
    if (punkt == KvStringW::npos || punkt < NamensAnfang(pfad)) return KvStringW::npos;
    return punkt;
}

constexpr KoBegleiter Begleiter[] = {
    {SlotChl, SlotEishockeyRunden, L"chr"},
    {SlotEishockeyGruppe, SlotEishockeyRunden, L"gre"},
    {SlotSatzGrp, SlotSatzTurnier, L"gst"},
    {SlotGruppen, SlotKO, L"gko"},
    {SlotGruppen, SlotRnd, L"gr"},
    {SlotGruppen, SlotRndHR, L"gh"},
    {SlotGruppen, SlotSatzTurnier, L"gsz"},
    {SlotCL8SP, SlotKO, L"cko"},
    {SlotCL8SP, SlotRnd, L"c8r"},
    {SlotCL8SP, SlotRndHR, L"c8h"},
};

} // namespace

KvStringW DateiEndung(const KvStringW& pfad) {
    const size_t punkt = LetzterPunkt(pfad);
    if (punkt == KvStringW::npos) return KvStringW(L"");
    KvStringW endung = pfad.mid(punkt + 1);
    if (!endung.getData()) return KvStringW(L"");
    endung.LowerCase();
    return endung;
}

KvStringW BegleitDateiName(const KvStringW& pfad, const wchar_t* endung) {
    const size_t punkt = LetzterPunkt(pfad);
    KvStringW name = punkt == KvStringW::npos ? pfad + L"." : pfad.left(punkt + 1);
    name += endung;
    return name;
}

const KoBegleiter* KoBegleiterListe(int& anzahl) {
    anzahl = static_cast<int>(sizeof(Begleiter) / sizeof(Begleiter[0]));
    return Begleiter;
}

const wchar_t* KoBegleitEndung(TurnierSlot wirt, TurnierSlot ko) {
    for (const KoBegleiter& b : Begleiter)
        if (b.Wirt == wirt && b.Ko == ko) return b.Endung;
    return nullptr;
}

bool IstKoPhasenArt(TurnierSlot wirt, TurnierSlot slot) {
    return KoBegleitEndung(wirt, slot) != nullptr;
}

bool KoPhasenArt(TurnierSlot wirt, int code, TurnierSlot& ko) {
    switch (wirt) {
    case SlotGruppen:
    case SlotCL8SP: {
        const TurnierSlot arten[] = {SlotKO, SlotKO, SlotRnd, SlotRndHR, SlotSatzTurnier};
        // Satzrunden gibt es nur hinter der Gruppenphase.
        const int hoechster = wirt == SlotGruppen ? 5 : 4;
        if (code < 1 || code > hoechster) return false;
        ko = arten[code - 1];
        return true;
    }
    case SlotChl:
    case SlotEishockeyGruppe:
        if (code < 1 || code > 2) return false;
        ko = SlotEishockeyRunden;
        return true;
    case SlotSatzGrp:
        if (code < 1 || code > 2) return false;
        ko = SlotSatzTurnier;
        return true;
    default:
        return false;
    }
}

bool SetzeKoPhasenEinstellungen(TurnierSlot wirt, const FolgeplanWahl& wahl, ModusEinstellungen& e) {
    TurnierSlot ko;
    if (!KoPhasenArt(wirt, wahl.Code, ko)) return false;
    e.FeldGroesse = wahl.Teilnehmer;
    auto setzeSaetze = [&e](int bestOf) {
        e.SatzBestOf = bestOf;
        e.BestOf3 = bestOf == 3;
        e.BestOf5 = bestOf == 5;
        e.BestOf7 = bestOf == 7;
        e.BestOfFrei = !(e.BestOf3 || e.BestOf5 || e.BestOf7);
    };
    switch (ko) {
    case SlotKO:
        e.Modus = wahl.Code == 1 ? 4 : 5;
        break;
    case SlotRnd:
    case SlotRndHR:
        // Bei Runden trägt die Platzierungsfolge die Auswärtstorregel: 10 einfach, 11 doppelt.
        e.Modus = ko == SlotRnd ? 6 : 8;
        e.TabellenOption = wahl.AuswaertsDoppelt ? 11 : 10;
        break;
    case SlotSatzTurnier:
        e.Modus = 11;
        if (wirt == SlotGruppen) {
            e.Rueckrunde = false;
            e.TabellenOption = 0;
            setzeSaetze(1);
        } else {
            e.Rueckrunde = wahl.Code == 2;
            setzeSaetze(wahl.SatzBestOf);
        }
        break;
    case SlotEishockeyRunden:
        e.Modus = 15;
        e.RueckspielGruppeRunde = wahl.Code == 2;
        break;
    default:
        return false;
    }
    return true;
}
