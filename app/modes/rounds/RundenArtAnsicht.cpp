#include "app/modes/rounds/RundenArtAnsicht.h"

#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/shell/views/PlanZeichnen.h"

#include <type_traits>

namespace {

// Arten mit Toren führen die Torschritte im Dokument.
template <class D> constexpr bool MitToren = std::is_base_of_v<SpielTore<int, int>, D>;

} // namespace

template <class D> TurnierDokument* RundenArtAnsicht<D>::Dok() const {
    return ArtDok();
}

template <class D> bool RundenArtAnsicht<D>::LiveAktiv() const {
    return m_Dok.IstOpenligaSyncAktiv();
}

template <class D> int RundenArtAnsicht<D>::AnzahlRunden() const {
    return ArtDok() ? ArtDok()->GetAnzahlRunden() : 0;
}

template <class D> int RundenArtAnsicht<D>::AktuelleRunde() const {
    return ArtDok() ? ArtDok()->GetAktuelleRunde() : -1;
}

template <class D> void RundenArtAnsicht<D>::SetzeAktuelleRunde(int r) {
    ArtDok()->SetAktuelleRunde(r);
}

template <class D> void RundenArtAnsicht<D>::LegeAus(float breite) {
    D* dok = ArtDok();
    if constexpr (requires { dok->LegeAus(breite); }) {
        dok->LegeAus(breite);
    } else {
        const int r = dok->GetAktuelleRunde();
        std::vector<int> folge;
        dok->GetPartienNachAnstoss(r, folge);
        float y = KopfHoehe;
        for (int m : folge)
            y = planbild::LegeSpielAus(*dok->GetPartie(r, m), y, breite);
        dok->SetZeichenGroesse(820, static_cast<int>(y) + 20);
    }
}

template <class D> int RundenArtAnsicht<D>::ZeichenBreite() const {
    return ArtDok()->GetZeichenBreite();
}

template <class D> int RundenArtAnsicht<D>::ZeichenHoehe() const {
    return ArtDok()->GetZeichenHoehe();
}

template <class D> int RundenArtAnsicht<D>::AnzahlPartien() const {
    const auto* runde = ArtDok() ? ArtDok()->GetRunde(AktuelleRunde()) : nullptr;
    return runde ? static_cast<int>(runde->Partien.size()) : 0;
}

template <class D> SpielTore<int, int>* RundenArtAnsicht<D>::Torschritte() const {
    if constexpr (MitToren<D>)
        return ArtDok();
    else
        return nullptr;
}

template <class D> void RundenArtAnsicht<D>::KlappeTore(int partie) {
    if constexpr (MitToren<D>) ArtDok()->KlappeTore(AktuelleRunde(), partie);
}

template <class D> void RundenArtAnsicht<D>::SetzeKnopfAuswahl(int partie, bool an) {
    if constexpr (MitToren<D>) ArtDok()->SetzeKnopfAuswahl(AktuelleRunde(), partie, an);
}

template <class D> void RundenArtAnsicht<D>::ErstelleTrefferListe(KvArray<TlnTore>& liste) const {
    if constexpr (MitToren<D>) ArtDok()->ErstelleTrefferListe(liste);
}

template <class D> bool RundenArtAnsicht<D>::LiveTakt(const SYSTEMTIME& jetzt) {
    return ArtDok()->OpenligaSyncTakt(jetzt);
}

template class RundenArtAnsicht<RndDok>;
template class RundenArtAnsicht<RndHRDok>;
template class RundenArtAnsicht<SatzTurnierDok>;
