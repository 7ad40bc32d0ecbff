/*
 * Builds the display texts of a goal, edits a game's goal list by its running score and condenses
 * goal lists into a scorer table. Adding or replacing a goal ends in a re-sort; removing one
 * lowers the later scores of its side instead and leaves the order as it stands. The side stored
 * with a goal therefore decides which of the two numbers changes. The scorer table is filled goal
 * by goal and put in order by a separate call once counting is done. No state is kept between
 * calls: everything lives in the lists passed in.
 */
#include "app/shell/records/Trefferliste.h"

#include "app/shell/records/Teilnehmer.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <utility>
#include <vector>

KvStringW Trefferliste::GetMarken(const wchar_t* drittesZeichen) const {
    KvStringW marken;
    if (Elfmeter) marken = L"|EM";
    if (Eigentor) marken += L"|ET";
    if (Nachspielzeit && drittesZeichen) marken += drittesZeichen;
    return marken;
}

// With 45 and 90 as limits, minute 47 becomes "45' + 2" and 93 becomes "90' + 3". Both ends are
// exclusive: 45, 90 and 105 come back as the stored text, as does any goal without the
// Nachspielzeit mark.
KvStringW Trefferliste::GetMinutenText(int halbzeit, int spielzeit) const {
    // wcstol reads only the leading digits and yields 0 for text without any, so an unreadable
    // minute normally matches neither range and is shown as stored.
    const int minute = static_cast<int>(std::wcstol(Minute.getData() ? Minute.getData() : L"", nullptr, 10));
    // Halbzeit und Spielzeit nehmen die Einstellungen ohne Grenze: gerechnet wird ohne Überlauf.
    long long basis = -1;
    if (Nachspielzeit && minute > halbzeit && minute < spielzeit)
        basis = halbzeit;
    else if (Nachspielzeit && minute > spielzeit && minute < spielzeit + 15LL)
        basis = spielzeit;
    if (basis < 0) return Minute;
    KvStringW text;
    text.Format(L"%d' + %d", static_cast<int>(basis), static_cast<int>(minute - basis));
    return text;
}

KvStringW Trefferliste::GetZeile(unsigned treffer, const KvStringW& minutenText,
                                 const wchar_t* drittesZeichen) const {
    KvStringW zeile;
    const KvStringW marken = GetMarken(drittesZeichen);
    const wchar_t* minute = minutenText.getData() ? minutenText.getData() : L"";
    const wchar_t* name = Torschuetze.getData() ? Torschuetze.getData() : L"";
    // Side 1 puts the score last and side 2 puts it first. Any other side formats nothing, so the
    // line stays empty.
    if (Seite == 1)
        zeile.Format(L"%s(%u)  %s' %s|  %d : %d", name, treffer, minute, marken.getData(), StandHeim,
                     StandGast);
    else if (Seite == 2)
        zeile.Format(L"%d : %d  %s(%u)  %s' %s|", StandHeim, StandGast, name, treffer, minute,
                     marken.getData());
    return zeile;
}

void Trefferliste::TauscheSeite() {
    if (Seite == 1)
        Seite = 2;
    else if (Seite == 2)
        Seite = 1;
    // Der Stand gilt immer Heim gegen Gast, auch wenn die Seite des Tors unbekannt ist.
    std::swap(StandHeim, StandGast);
}

void Trefferliste::TauscheSeiten(KvArray<Trefferliste>& tore) {
    for (long long i = 0; i < tore.GetAnzahlElemente(); ++i)
        tore[i].TauscheSeite();
}

void Trefferliste::SortiereNachStand(KvArray<Trefferliste>& tore) {
    const long long n = tore.GetAnzahlElemente();
    // In a running score neither side's number falls, so both tests agree. For 2:0 before 1:0 the
    // first test swaps, and the second then compares 0 with 0 and leaves the pair alone.
    for (long long i = 0; i < n; ++i)
        for (long long j = i + 1; j < n; ++j) {
            if (tore[j].StandHeim < tore[i].StandHeim) tore.TauscheElemente(i, j);
            if (tore[j].StandGast < tore[i].StandGast) tore.TauscheElemente(i, j);
        }
}

void Trefferliste::OrdneBlockNachStand(KvArray<Trefferliste>& tore) {
    // Geordnet werden nur die Stände mit ihrer Stelle; die Tore selbst stellt danach ein Durchgang um, Byte
    // für Byte wie KvArray seine Elemente verschiebt. Ein Tor zu kopieren hieße zwei Texte neu anzulegen (ein
    // leerer Text belegt schon 257 Zeichen), und das je Schritt des Ordnens: ein langer Block wuchs so
    // schneller als seine Zeilen.
    struct Stelle {
        int heim, gast;
        long long index;
    };
    const long long n = tore.GetAnzahlElemente();
    std::vector<Stelle> folge;
    folge.reserve(static_cast<size_t>(n));
    for (long long i = 0; i < n; ++i)
        folge.push_back({tore[i].StandHeim, tore[i].StandGast, i});
    // The sort has to be stable: goals with equal scores keep the order in which the block listed
    // them.
    std::stable_sort(folge.begin(), folge.end(), [](const Stelle& a, const Stelle& b) {
        return a.heim != b.heim ? a.heim < b.heim : a.gast < b.gast;
    });
    // Skips the leading goals that already stand in their place. For 1:0, 3:0, 2:0 the order is 0,
    // 2, 1, so moving starts at index 1.
    long long erste = 0;
    while (erste < n && folge[static_cast<size_t>(erste)].index == erste)
        ++erste;
    // Also covers the empty list, so the address of element 0 below is taken only when there is
    // one.
    if (erste == n) return;
    // The bytes are copied out first because a slot may be overwritten before its old content has
    // been moved. Since folge names each index exactly once, every goal's bytes land in exactly
    // one slot and no text ends up with two owners.
    std::vector<unsigned char> alt(static_cast<size_t>(n) * sizeof(Trefferliste));
    Trefferliste* anfang = &tore[0];
    std::memcpy(alt.data(), static_cast<const void*>(anfang), alt.size());
    for (long long i = erste; i < n; ++i)
        std::memcpy(static_cast<void*>(anfang + i),
                    alt.data() + static_cast<size_t>(folge[static_cast<size_t>(i)].index) * sizeof(Trefferliste),
                    sizeof(Trefferliste));
}

bool Trefferliste::FuegeTorEin(KvArray<Trefferliste>& tore, const Trefferliste& tor) {
    // A negative result means the goal could not be added; the list is then not sorted either.
    if (tore.AddElement(tor) < 0) return false;
    SortiereNachStand(tore);
    return true;
}

bool Trefferliste::ErsetzeTor(KvArray<Trefferliste>& tore, int index, const Trefferliste& tor) {
    if (index < 0 || index >= tore.GetAnzahlElemente()) return false;
    tore[index] = tor;
    // The new score may move the goal, so index need not point to it after this call.
    SortiereNachStand(tore);
    return true;
}

bool Trefferliste::EntferneTor(KvArray<Trefferliste>& tore, int index) {
    if (index < 0 || index >= tore.GetAnzahlElemente()) return false;
    // The side is read once up front, because it applies to all later goals whichever side they
    // belong to.
    const int seite = tore[index].Seite;
    // Ein Stand, wie eine Datei ihn halten kann, läuft am Rand über wie die 32-Bit-Zahl der Datei.
    const auto senke = [](int& stand) { stand = static_cast<int>(static_cast<unsigned>(stand) - 1u); };
    // Removing the first goal from 1:0, 1:1, 2:1 lowers the home score throughout to 0:0, 0:1,
    // 1:1, and deleting it leaves 0:1, 1:1. With side 0 no score changes and the goal is simply
    // deleted.
    for (long long i = index; i < tore.GetAnzahlElemente(); ++i) {
        if (seite == 1) senke(tore[i].StandHeim);
        if (seite == 2) senke(tore[i].StandGast);
    }
    tore.DeleteElement(index);
    return true;
}

bool Trefferliste::GleicheTore(const KvArray<Trefferliste>& a, const KvArray<Trefferliste>& b) {
    if (a.GetAnzahlElemente() != b.GetAnzahlElemente()) return false;
    // Compared position by position, so the same goals in a different order count as different
    // lists.
    for (long long i = 0; i < a.GetAnzahlElemente(); ++i) {
        const Trefferliste& x = a[i];
        const Trefferliste& y = b[i];
        if (!(x.Torschuetze == y.Torschuetze) || !(x.Minute == y.Minute) || x.Seite != y.Seite ||
            x.StandHeim != y.StandHeim || x.StandGast != y.StandGast || x.Eigentor != y.Eigentor ||
            x.Elfmeter != y.Elfmeter || x.Nachspielzeit != y.Nachspielzeit)
            return false;
    }
    return true;
}

void Trefferliste::SetzeSeitenNachStand(KvArray<Trefferliste>& tore) {
    int heim = 0;
    int gast = 0;
    for (long long i = 0; i < tore.GetAnzahlElemente(); ++i) {
        Trefferliste& tor = tore[i];
        // Each goal is measured against the one directly before it, so the list must already be in
        // order: 1:0, 1:1, 2:1 gives sides 1, 2, 1. The guest test comes second and therefore wins
        // when both numbers rise.
        if (tor.StandHeim > heim) tor.Seite = 1;
        if (tor.StandGast > gast) tor.Seite = 2;
        heim = tor.StandHeim;
        gast = tor.StandGast;
    }
}

KvStringW TlnTore::GetZeile() const {
    KvStringW schuetze;
    // The name is held in the ANSI code page and has to become wide text before the wide format
    // can take it.
    schuetze = Torschuetze.getData();
    KvStringW zeile;
    zeile.Format(L"%s : %s hat %d Treffer", Team.getData() ? Team.getData() : L"",
                 schuetze.getData() ? schuetze.getData() : L"", Treffer);
    return zeile;
}

void TlnTore::ZaehleTor(KvArray<TlnTore>& liste, const Trefferliste& tor, const Teilnehmer* heim,
                        const Teilnehmer* gast) {
    if (tor.Torschuetze.getCount() == 0) return;
    // The name is converted before searching, because the list compares in ANSI. Names that become
    // the same there share one line.
    KvStringA name;
    name = tor.Torschuetze.getData();
    for (long long i = 0; i < liste.GetAnzahlElemente(); ++i) {
        if (liste[i].Torschuetze == name) {
            // Only the count changes here; the team stays the one from the scorer's first counted
            // goal.
            ++liste[i].Treffer;
            return;
        }
    }
    TlnTore zeile;
    zeile.Torschuetze = name;
    zeile.Treffer = 1;
    const Teilnehmer* team = tor.Seite == 1 ? heim : tor.Seite == 2 ? gast : nullptr;
    if (team) {
        zeile.Team = team->Name;
        zeile.TeamImageListName = team->ImageListName;
        zeile.TeamIndexIcon = team->IndexIcon;
    } else {
        // The field starts at 0, which could be a real icon index, so the missing team is marked
        // explicitly.
        zeile.TeamIndexIcon = -1;
    }
    liste.AddElement(zeile);
}

void TlnTore::ZaehleTore(KvArray<TlnTore>& liste, const KvArray<Trefferliste>& tore, const Teilnehmer* heim,
                         const Teilnehmer* gast) {
    for (long long i = 0; i < tore.GetAnzahlElemente(); ++i)
        ZaehleTor(liste, tore[i], heim, gast);
}

void TlnTore::Sortiere(KvArray<TlnTore>& liste) {
    // Die Reihenfolge gleich vieler Treffer ist die dieses Tauschens; alle Arten zeigen dieselbe Liste.
    const long long n = liste.GetAnzahlElemente();
    // With hits A 1, B 1, C 2 the swap of A and C gives C, B, A: equal counts can change their
    // order.
    for (long long i = 0; i < n; ++i)
        for (long long j = i + 1; j < n; ++j)
            if (liste[i].Treffer < liste[j].Treffer) liste.TauscheElemente(i, j);
}
