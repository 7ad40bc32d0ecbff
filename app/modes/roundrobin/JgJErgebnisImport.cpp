#include "app/modes/roundrobin/JgJErgebnisImport.h"

#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/shell/records/EingabeRegeln.h"

#include <algorithm>
#include <string_view>

namespace {

using namespace importtext;
using Ergebnis = JgJErgebnisImport::Satz;

// "Heim, Gast, h:a"; false, wenn etwas fehlt oder ein Stand negativ ist.
bool LeseErgebniszeile(std::wstring_view zeile, Ergebnis& erg) {
    std::wstring_view stand;
    if (Enthaelt(zeile, L"Treffer") || !RestNach(zeile, 2, stand)) return false;
    erg.Heim = eingaberegeln::Name(Text(Trimme(Feld(zeile, 0), L" ")));
    erg.Gast = eingaberegeln::Name(Text(Trimme(Feld(zeile, 1), L" ")));
    const KvStringW ohneKommas = OhneKommas(stand);
    const std::wstring_view s =
        Trimme(std::wstring_view(ohneKommas.getData() ? ohneKommas.getData() : L"", ohneKommas.getCount()), L" \n");
    const size_t doppelpunkt = s.find(L':');
    if (doppelpunkt == std::wstring_view::npos) return false;
    const std::wstring_view h = Trimme(s.substr(0, doppelpunkt), L" ");
    const std::wstring_view g = Trimme(s.substr(doppelpunkt + 1), L" ");
    erg.ToreHeim = Zahl(h);
    erg.ToreGast = Zahl(g);
    return erg.Heim.getCount() > 0 && erg.Gast.getCount() > 0 && !h.empty() && !g.empty() && erg.ToreHeim >= 0 &&
           erg.ToreGast >= 0;
}

// Ein Torblock nach der Ergebniszeile: "Treffer,G", G Torzeilen, "End". Der Leser steht danach auf seiner
// letzten Zeile; ohne Torblock bleibt er. Ist G nicht positiv, darf gleich "End" folgen. Fehlt "End", behält
// das Ergebnis die gelesenen Tore und ist OhneEnde (Zeile: wo "End" fehlt).
bool LeseTorblock(Leser& l, Ergebnis& erg) {
    const Zeile* kopf = l.Folgende();
    if (!kopf || !Enthaelt(kopf->Text, L"Treffer")) return true;
    l.Nimm();
    const int tore = Ziffern(Feld(l.Text(), 1));
    if (tore <= 0) {
        l.NimmFolgendeMit(L"End");
        return true;
    }
    erg.MitToren = true;
    // Platz für den ganzen Block auf einmal: Tor für Tor wüchse die Liste in kleinen Schritten und würde bei
    // jedem umkopiert. Mehr Tore, als Zeilen folgen, kann der Block nicht haben.
    if (!erg.Tore.SetGroesse(std::min<long long>(tore, l.Rest()))) return l.OhneSpeicher();
    for (int k = 0; k < tore; ++k) {
        // Zu wenige Torzeilen: was gelesen ist, bleibt.
        if (!l.Nimm() || Enthaelt(l.Text(), L"End")) {
            erg.OhneEnde = true;
            erg.Zeile = l.Nummer();
            return true;
        }
        const Trefferliste tor = LeseTorzeile(l.Text());
        if (!PruefeTorstand(l, tor)) return false;
        if (erg.Tore.AddElement(tor) < 0) return l.OhneSpeicher();
    }
    if (!l.Nimm() || !Enthaelt(l.Text(), L"End")) {
        erg.OhneEnde = true;
        erg.Zeile = l.Nummer();
    }
    return true;
}

const wchar_t* const FehltEnd = L"Nach den Torzeilen muss eine Zeile \"End\" kommen.";

} // namespace

JgJErgebnisImport::JgJErgebnisImport(JgJTurnierDok& dok, JgJDaten& plan) : m_Dok(dok), m_D(plan) {
    for (int i = 0; i < m_D.AnzahlPartien; ++i)
        if (m_D.Partien[i].Heim && m_D.Partien[i].Gast)
            m_Paarungen.Trage(m_D.Partien[i].Heim->Name.getData(), m_D.Partien[i].Gast->Name.getData(),
                              &m_D.Partien[i]);
}

bool JgJErgebnisImport::Lies(Leser& l, std::vector<Satz>& ergebnisse) {
    if (LeereZeile(l.Text())) return l.Beende();
    Ergebnis erg;
    erg.Zeile = l.Nummer();
    if (!LeseErgebniszeile(l.Text(), erg)) return l.Falsch(L"Erwartet wird Heim, Gast, Ergebnis (etwa 2:1).");
    const KvStringW grund = eingaberegeln::Stand(erg.ToreHeim, erg.ToreGast);
    if (grund.getCount()) return l.Falsch(grund);
    const Partie* p = m_Paarungen.Finde(erg.Heim.getData(), erg.Gast.getData());
    erg.Partie = p ? static_cast<int>(p - m_D.Partien.get()) : -1;
    // Ein Spiel, das es nicht gibt (auch Heim und Gast vertauscht), wird samt Torblock übergangen, und die
    // Meldung am Ende nennt seine Zeile; fehlt dem Block "End", hält es trotzdem an.
    if (erg.Partie < 0) l.Uebergehe();
    if (!LeseTorblock(l, erg)) return false;
    if (erg.Partie < 0 && erg.OhneEnde) return l.Falsch(erg.Zeile, FehltEnd);
    if (erg.Partie >= 0) ergebnisse.push_back(std::move(erg));
    return true;
}

void JgJErgebnisImport::BucheTore(Partie& p, const Satz& erg) {
    TurnierUmgebung* u = m_Dok.GetUmgebung();
    p.Treffer = erg.Tore;
    for (long long k = 0; u && k < erg.Tore.GetAnzahlElemente(); ++k)
        u->LegeTrefferAn(erg.Tore[k].Torschuetze);
    // Ein Block darf so lang sein wie die Datei: einmal geordnet, nicht Tor für Tor.
    Trefferliste::OrdneBlockNachStand(p.Treffer);
    Trefferliste::SetzeSeitenNachStand(p.Treffer);
}

bool JgJErgebnisImport::Buche(const std::vector<Satz>& ergebnisse) {
    for (const Satz& erg : ergebnisse) {
        Partie& p = m_D.Partien[erg.Partie];
        if (erg.MitToren) BucheTore(p, erg);
        if (erg.OhneEnde) {
            KvStringW grund;
            grund.Format(L"%s Das Spiel behält die gelesenen Tore, sein Stand bleibt.", FehltEnd);
            m_Dok.MeldeImportFehler(erg.Zeile, grund.getData(), true);
            return false;
        }
        p.Laeuft = false;
        p.Fertig = true;
        p.ToreHeim = erg.ToreHeim;
        p.ToreGast = erg.ToreGast;
    }
    return true;
}
