// Was die Runden-Arten und ihre Wirte gleich tun: Namen vergleichen (an den Enden beschnitten und genau; ein leerer Name
// gleicht keinem; das Freilos heißt "Freilos" und wird ohne Rücksicht auf Groß- und Kleinschreibung erkannt),
// die Spiele einer Runde nach Anstoß ordnen, Anstoß und Tore eines Spielrecords setzen.
#pragma once

#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <cstddef>
#include <cwctype>
#include <utility>
#include <vector>

namespace rundenname {

inline KvStringW Beschnitten(const KvStringW& name) {
    return teilnehmername::Beschnitten(name);
}

// Genau gleich und nicht leer.
inline bool Gleich(const KvStringW& a, const KvStringW& b) {
    return a.getCount() != 0 && b.getCount() != 0 && a == b;
}

inline bool GleichBeschnitten(const KvStringW& a, const KvStringW& b) {
    return Gleich(Beschnitten(a), Beschnitten(b));
}

inline bool IstFreilos(const KvStringW& name) {
    const KvStringW b = Beschnitten(name);
    static constexpr wchar_t wort[] = L"freilos";
    if (b.getCount() != 7) return false;
    for (size_t i = 0; i < 7; ++i)
        if (static_cast<wchar_t>(std::towlower(b[i])) != wort[i]) return false;
    return true;
}

} // namespace rundenname

// Die Teilnehmerliste beider Runden-Arten (Einträge mit Name, ImageListe und IconIndex) und die Plätze der
// Runden. Was je Art anders ist (Kürzen, Freilos doppelt, Vergleich beim Suchen), gibt der Aufrufer mit.
namespace teilnehmerliste {

enum class Aufnahme { Leer, Voll, Doppelt, Neu };

// Was der Anwender liest, wenn die Liste voll ist.
inline constexpr const wchar_t* VollText =
    L"Maximale Anzahl Teilnehmer überschritten, bitte Teilnehmer kontrollieren";
inline constexpr const wchar_t* VollTitel = L"Teilnehmeranzahl zu  groß";

// Hängt den Namen an; ein Freilos darf mehrfach stehen, wenn freilosDoppelt.
template <class Tln>
Aufnahme NimmAuf(std::vector<Tln>& liste, int hoechstens, const KvStringW& name, bool freilosDoppelt) {
    if (name.getCount() == 0) return Aufnahme::Leer;
    if (static_cast<int>(liste.size()) >= hoechstens) return Aufnahme::Voll;
    if (!(freilosDoppelt && rundenname::IstFreilos(name)))
        for (const Tln& t : liste)
            if (rundenname::Gleich(t.Name, name)) return Aufnahme::Doppelt;
    Tln neu;
    neu.Name = name;
    liste.push_back(neu);
    return Aufnahme::Neu;
}

// Der erste Eintrag, den gleich(Eintragsname, name) trifft.
template <class Tln, class Vergleich>
const Tln* Finde(const std::vector<Tln>& liste, const KvStringW& name, Vergleich gleich) {
    for (const Tln& t : liste)
        if (gleich(t.Name, name)) return &t;
    return nullptr;
}

// Angemeldet heißt: kein Freilos und an den Enden beschnitten gleich.
template <class Tln> bool Enthaelt(const std::vector<Tln>& liste, const KvStringW& name) {
    return !rundenname::IstFreilos(name) && Finde(liste, name, rundenname::GleichBeschnitten) != nullptr;
}

// Der erste Eintrag mit genau dem alten Namen heißt neu; sein Logo fällt weg.
template <class Tln> void BenenneUm(std::vector<Tln>& liste, const KvStringW& alt, const KvStringW& neu) {
    for (Tln& t : liste) {
        if (!rundenname::Gleich(t.Name, alt)) continue;
        t.Name = neu;
        t.ImageListe.Empty();
        t.IconIndex = -1;
        return;
    }
}

// Nimmt den ersten Eintrag mit genau diesem Namen heraus.
template <class Tln> bool Entferne(std::vector<Tln>& liste, const KvStringW& name) {
    for (auto it = liste.begin(); it != liste.end(); ++it) {
        if (!rundenname::Gleich(it->Name, name)) continue;
        liste.erase(it);
        return true;
    }
    return false;
}

} // namespace teilnehmerliste

namespace rundenplan {

// Runde r des Plans oder null.
template <class Runden> auto* RundeAus(Runden& runden, int r) {
    return r >= 0 && r < static_cast<int>(runden.size()) ? &runden[static_cast<size_t>(r)] : nullptr;
}

// Spiel m der Runde oder null.
template <class Runde> auto* PartieAus(Runde* runde, int m) {
    return runde && m >= 0 && m < static_cast<int>(runde->Partien.size()) ? &runde->Partien[static_cast<size_t>(m)]
                                                                          : nullptr;
}

// Steht der Name (an den Enden beschnitten) auf einem Platz der Runde?
template <class Runde> bool StehtInRunde(const Runde& runde, const KvStringW& name) {
    for (const auto& p : runde.Partien)
        if (rundenname::GleichBeschnitten(p.Heim, name) || rundenname::GleichBeschnitten(p.Gast, name)) return true;
    return false;
}

// Ab Runde ab wird jeder Platz mit genau dem alten Namen neu besetzt; danach(p) für jeden ersetzten Platz.
template <class Runden, class Danach>
void ErsetzePlaetze(Runden& runden, const KvStringW& alt, const KvStringW& neu, int ab, Danach danach) {
    for (size_t r = static_cast<size_t>(ab < 0 ? 0 : ab); r < runden.size(); ++r)
        for (auto& p : runden[r].Partien)
            for (KvStringW* seite : {&p.Heim, &p.Gast}) {
                if (!rundenname::Gleich(*seite, alt)) continue;
                *seite = neu;
                danach(p);
            }
}

// Die Nummern der Spiele nach Anstoß (Jahr, Monat, Tag, Stunde, Minute), durch Tauschen: für jede Stelle j
// und jede spätere k wird getauscht, wenn k früher anstößt.
template <class Spiele> void OrdneNachAnstoss(const Spiele& partien, std::vector<int>& folge) {
    folge.clear();
    for (int i = 0; i < static_cast<int>(partien.size()); ++i)
        folge.push_back(i);
    const auto schluessel = [&](int i) {
        const tm& t = partien[static_cast<size_t>(i)].Anstoss;
        return ((((static_cast<long long>(t.tm_year) * 13 + t.tm_mon) * 32 + t.tm_mday) * 24 + t.tm_hour) * 60) +
               t.tm_min;
    };
    for (size_t j = 0; j < folge.size(); ++j)
        for (size_t k = j + 1; k < folge.size(); ++k)
            if (schluessel(folge[k]) < schluessel(folge[j])) std::swap(folge[j], folge[k]);
}

// Der Anstoß als einfache Kalenderwerte (Monat 1 bis 12, volles Jahr).
template <class Spiel> void SetzeAnstoss(Spiel& p, int tag, int monat, int jahr, int stunde, int minute) {
    p.Anstoss = tm{};
    p.Anstoss.tm_mday = tag;
    p.Anstoss.tm_mon = monat;
    p.Anstoss.tm_year = jahr;
    p.Anstoss.tm_hour = stunde;
    p.Anstoss.tm_min = minute;
    p.AnstossBekannt = true;
}

// Ersetzt die Torliste durch tore (nach Stand geordnet, Seiten aus dem Stand) und meldet jeden Schützen an
// den Torschützenspeicher der Umgebung.
template <class Spiel, class Umgebung>
void ErsetzeTore(Spiel& p, const std::vector<Trefferliste>& tore, Umgebung* umgebung) {
    p.Treffer.DeleteAllElemente();
    for (const Trefferliste& tor : tore) {
        p.Treffer.AddElement(tor);
        if (umgebung && tor.Torschuetze.getCount() > 0) umgebung->LegeTrefferAn(tor.Torschuetze);
    }
    Trefferliste::SortiereNachStand(p.Treffer);
    Trefferliste::SetzeSeitenNachStand(p.Treffer);
}

} // namespace rundenplan
