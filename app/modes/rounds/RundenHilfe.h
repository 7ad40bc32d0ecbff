// Was beide Runden-Arten gleich tun: Namen vergleichen (an den Enden beschnitten und genau; ein leerer Name
// gleicht keinem; das Freilos heißt "Freilos" und wird ohne Rücksicht auf Groß- und Kleinschreibung erkannt),
// die Spiele einer Runde nach Anstoß ordnen, Anstoß und Tore eines Spielrecords setzen.
#pragma once

#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvStringW.h"

#include <ctime>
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

namespace rundenplan {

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

// Ein Tor dazu oder an Stelle t ersetzt, danach nach Stand geordnet; false ohne Speicher oder Stelle.
template <class Spiel> bool SetzeTor(Spiel& p, int t, const Trefferliste& tor) {
    if (t < 0) {
        if (p.Treffer.AddElement(tor) < 0) return false;
    } else if (t < p.Treffer.GetAnzahlElemente()) {
        p.Treffer[t] = tor;
    } else {
        return false;
    }
    Trefferliste::SortiereNachStand(p.Treffer);
    return true;
}

// Löscht Tor t; die Stände dieses und aller späteren Tore seiner Seite sinken um eins.
template <class Spiel> bool LoescheTor(Spiel& p, int t) {
    if (t < 0 || t >= p.Treffer.GetAnzahlElemente()) return false;
    const int seite = p.Treffer[t].Seite;
    for (long long i = t; i < p.Treffer.GetAnzahlElemente(); ++i) {
        if (seite == 1) --p.Treffer[i].StandHeim;
        if (seite == 2) --p.Treffer[i].StandGast;
    }
    p.Treffer.DeleteElement(t);
    return true;
}

} // namespace rundenplan
