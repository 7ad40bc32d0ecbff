// Was die Ligaphase über ihre Tabelle hinaus auswertet: Suchen, Anstoßfolge, Torschützen, direkter Vergleich,
// vorläufige Tabelle und die besonderen Tabellenplätze. Gerechnet wird mit den Regeln aller Eishockeyarten
// (EishockeyTabelle); die Fenster der Teiltabellen zeigen die Spalten des Eishockeys (EishockeySpalten).
#include "app/modes/icehockey/ChlDok.h"

#include "app/dialogs/Tabellenplatzart.h"
#include "app/shell/views/EishockeySpalten.h"
#include "app/shell/views/TabellenFenster.h"

#include <utility>

namespace {

// Die Spalten der Teiltabellen: wie bei der Liga ohne "Ø", gleich welcher Tabellentyp.
std::vector<tabellenbild::Zelle> Kopf(int /*typ*/) {
    return eishockeyspalten::Kopf(false);
}

std::vector<tabellenbild::Zelle> Werte(const Teilnehmer& t, int /*typ*/) {
    return eishockeyspalten::Werte(t, false);
}

} // namespace

// Hier, wo die Fenster der Teiltabellen vollständig bekannt sind.
ChlDok::ChlDok(TurnierUmgebung* umgebung) : LiveDokument(umgebung), EishockeySpiel(this) {}

// The windows opened by ZeigeVorlaeufigeTabelle were given this document, so they have to be
// closed before it goes away.
ChlDok::~ChlDok() {
    TabellenFenster::SchliesseAlle(m_Teiltabellen);
}

// Gives one entry per matchday, days without games included. The entries point into m_D.Spieltage,
// so they hold only as long as that list is not changed.
std::vector<const KvArray<DelPartie>*> ChlDok::Spiellisten() const {
    std::vector<const KvArray<DelPartie>*> listen;
    for (const DELSpieltage& tag : m_D.Spieltage)
        listen.push_back(&tag.Partien);
    return listen;
}

int ChlDok::FindeTeilnehmerIndex(const KvStringW& name) const {
    return teilnehmername::Suche(m_D.Teams.data(), GetAnzahlTeams(), name, true);
}

int ChlDok::SucheTeilnehmer(const KvStringW& name) const {
    return teilnehmername::Suche(m_D.Teams.data(), GetAnzahlTeams(), name, false);
}

const DelPartie* ChlDok::FindePartie(int d, const KvStringW& heim, const KvStringW& gast, int& tag) const {
    tag = -1;
    using teilnehmername::Traegt;
    // A negative d starts at the number of matchdays, so the loop does not run and nothing is
    // found. With five matchdays and d = 3, days 3 and 4 are searched; d = 5 finds nothing either,
    // and tag stays -1.
    for (int t = d < 0 ? GetAnzahlSpieltage() : d; t < GetAnzahlSpieltage(); ++t) {
        const KvArray<DelPartie>& liste = m_D.Spieltage[t].Partien;
        for (long long m = 0; m < liste.GetAnzahlElemente(); ++m) {
            const DelPartie& p = liste[m];
            // The pairing counts in either order, so a return game matches as well; the earliest
            // matchday with such a game wins.
            if ((Traegt(p.Heim, heim) && Traegt(p.Gast, gast)) ||
                (Traegt(p.Heim, gast) && Traegt(p.Gast, heim))) {
                // The result points into the document's own list and is good only until that list
                // changes. tag tells the caller where to fetch the same game again for writing.
                tag = t;
                return &p;
            }
        }
    }
    return nullptr;
}

const DelPartie* ChlDok::SuchePartieAb(int d, const KvStringW& name, int& tag) const {
    tag = -1;
    for (int t = d < 0 ? GetAnzahlSpieltage() : d; t < GetAnzahlSpieltage(); ++t) {
        const KvArray<DelPartie>& liste = m_D.Spieltage[t].Partien;
        for (long long m = 0; m < liste.GetAnzahlElemente(); ++m) {
            const DelPartie& p = liste[m];
            // Both sides must be set: a game that still lacks an opponent is passed over even if
            // the name fits the other side.
            if (p.Heim && p.Gast &&
                (teilnehmername::Traegt(p.Heim, name) || teilnehmername::Traegt(p.Gast, name))) {
                tag = t;
                return &p;
            }
        }
    }
    return nullptr;
}

bool ChlDok::SortiereNachAnstoss(int d, std::vector<int>& folge) const {
    const DELSpieltage* tag = GetSpieltag(d);
    // Without the matchday, folge keeps what the caller had in it.
    if (!tag) return false;
    folge = DelPartie::NachAnstoss(tag->Partien);
    return true;
}

void ChlDok::ErstelleTrefferListe(KvArray<TlnTore>& liste) const {
    // Emptied first, because the loop adds to the list: a second call would otherwise count each
    // goal twice. The sorting waits until all matchdays are in, since a scorer's total can still
    // grow up to the last one.
    liste.DeleteAllElemente();
    for (const DELSpieltage& tag : m_D.Spieltage)
        for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m) {
            const DelPartie& p = tag.Partien[m];
            TlnTore::ZaehleTore(liste, p.Treffer, p.Heim, p.Gast);
        }
    TlnTore::Sortiere(liste);
}

bool ChlDok::DirekterVergleich(int a, int b, Teilnehmer& ka, Teilnehmer& kb) const {
    const Teilnehmer* ta = GetTeam(a);
    const Teilnehmer* tb = GetTeam(b);
    // A team cannot be compared with itself. In this case, as with an unknown index, ka and kb
    // stay untouched.
    if (!ta || !tb || ta == tb) return false;
    eishockeytabelle::DirekterVergleich(Spiellisten(), true, ta, tb, GetWertung(), ka, kb);
    return true;
}

bool ChlDok::BaueVorlaeufigeTabelle(eishockeytabelle::TabellenKopie& kopie) const {
    const eishockeytabelle::Tabellenstand stand{
        m_D.Teams,    m_D.Reihen, m_D.Spieltage,
        GetWertung(), Zaehlt(),   eishockeytabelle::FolgeLigaphase(m_D.TabellenTyp, m_D.Folge)};
    return eishockeytabelle::BaueTeiltabelle(eishockeytabelle::Teil::Vorlaeufig, stand, kopie);
}

TabellenFenster* ChlDok::ZeigeVorlaeufigeTabelle() {
    eishockeytabelle::TabellenKopie kopie;
    if (!BaueVorlaeufigeTabelle(kopie)) return nullptr;
    const TabellenFenster::Rahmen rahmen{L"vorläufige Tabelle", 600, 10, 810, 600, 790};
    // Participants and rows are moved out of the local copy, so kopie must not be read after this
    // call. Kopf and Werte ignore the table type handed over here and give the same columns for
    // each type.
    return TabellenFenster::Oeffne(m_Teiltabellen, this, rahmen, std::move(kopie.Tln), std::move(kopie.Reihen),
                              kopie.Anzahl, m_D.TabellenTyp, &Kopf, &Werte);
}

std::vector<TabellenFenster*> ChlDok::GetOffeneTeiltabellen() const {
    return TabellenFenster::Offene(m_Teiltabellen);
}

bool ChlDok::BearbeiteTabellenplaetze(HWND besitzer) {
    // The checks run from left to right: without an owner window or without table rows the dialog
    // does not open at all. If the dialog returns false, no change is reported.
    if (!besitzer || m_D.Reihen.empty() ||
        !tabellenplatzart::Bearbeite(besitzer, m_D.Reihen.data(), static_cast<int>(m_D.Reihen.size()),
                                     m_D.Legende))
        return false;
    Geaendert(aenderung::Legende | aenderung::Tabelle);
    return true;
}

bool ChlDok::SetzeTabellenplaetze(const KvArray<TabPtzLegende>& liste) {
    // All colours go back to -1 first, so that a row the new list does not mention loses its old
    // colour. An empty list is therefore reported as a change too.
    for (Tabellenreihe& r : m_D.Reihen)
        r.Farbe = -1;
    tabellenplatzart::UebernehmeListe(liste, m_D.Reihen.data(), static_cast<int>(m_D.Reihen.size()),
                                      m_D.Legende);
    Geaendert(aenderung::Legende | aenderung::Tabelle);
    return true;
}
