/*
 * Forwards the steps of a round view to the document m_Dok and settles at compile time what a kind
 * can do. Calls on a single match use the document's current round, so changing that round
 * redirects them. The goal steps exist for documents derived from SpielTore<int, int>; for other
 * kinds they do nothing or give null.
 */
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

template <class D> TurnierDokument& RundenArtAnsicht<D>::Dok() const {
    return m_Dok;
}

template <class D> bool RundenArtAnsicht<D>::LiveAktiv() const {
    return m_Dok.IstOpenligaSyncAktiv();
}

template <class D> int RundenArtAnsicht<D>::AnzahlRunden() const {
    return m_Dok.GetAnzahlRunden();
}

template <class D> int RundenArtAnsicht<D>::AktuelleRunde() const {
    return m_Dok.GetAktuelleRunde();
}

template <class D> void RundenArtAnsicht<D>::SetzeAktuelleRunde(int r) {
    m_Dok.SetAktuelleRunde(r);
}

// A document with its own LegeAus(breite) does the layout. Otherwise the matches of the current
// round are stacked in kickoff order: y starts at KopfHoehe, and each LegeSpielAus returns the y
// for the next match.
template <class D> void RundenArtAnsicht<D>::LegeAus(float breite) {
    if constexpr (requires { m_Dok.LegeAus(breite); }) {
        m_Dok.LegeAus(breite);
    } else {
        const int r = m_Dok.GetAktuelleRunde();
        std::vector<int> folge;
        m_Dok.GetPartienNachAnstoss(r, folge);
        float y = KopfHoehe;
        for (int m : folge)
            y = planbild::LegeSpielAus(*m_Dok.GetPartie(r, m), y, breite);
        // The canvas is a fixed 820 wide, whatever breite is. The height drops the fraction of y
        // and adds 20, so y = 540.7 gives 560.
        m_Dok.SetZeichenGroesse(820, static_cast<int>(y) + 20);
    }
}

template <class D> int RundenArtAnsicht<D>::ZeichenBreite() const {
    return m_Dok.GetZeichenBreite();
}

template <class D> int RundenArtAnsicht<D>::ZeichenHoehe() const {
    return m_Dok.GetZeichenHoehe();
}

template <class D> int RundenArtAnsicht<D>::AnzahlPartien() const {
    const auto* runde = m_Dok.GetRunde(AktuelleRunde());
    return runde ? static_cast<int>(runde->Partien.size()) : 0;
}

template <class D> SpielTore<int, int>* RundenArtAnsicht<D>::Torschritte() const {
    if constexpr (MitToren<D>)
        return static_cast<SpielTore<int, int>*>(&m_Dok);
    else
        return nullptr;
}

template <class D> void RundenArtAnsicht<D>::KlappeTore(int partie) {
    // if constexpr drops the call for kinds without goals, so their documents need no such method
    // to compile.
    if constexpr (MitToren<D>) m_Dok.KlappeTore(AktuelleRunde(), partie);
}

template <class D> void RundenArtAnsicht<D>::SetzeKnopfAuswahl(int partie, bool an) {
    if constexpr (MitToren<D>) m_Dok.SetzeKnopfAuswahl(AktuelleRunde(), partie, an);
}

template <class D> void RundenArtAnsicht<D>::ErstelleTrefferListe(KvArray<TlnTore>& liste) const {
    if constexpr (MitToren<D>) m_Dok.ErstelleTrefferListe(liste);
}

template <class D> bool RundenArtAnsicht<D>::LiveTakt(const SYSTEMTIME& jetzt) {
    return m_Dok.OpenligaSyncTakt(jetzt);
}

// The header declares these instantiations extern, so a further kind needs a line both there and
// here.
template class RundenArtAnsicht<RndDok>;
template class RundenArtAnsicht<RndHRDok>;
template class RundenArtAnsicht<SatzTurnierDok>;
