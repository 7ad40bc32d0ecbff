#include "app/modes/rounds/RundenText.h"

#include "gantrel/base/KvArray.h"

namespace rundentext {

using namespace importtext;

bool LeseKopf(std::wstring_view zeile, const wchar_t* wort, int& zahl) {
    const size_t komma = zeile.find(L',');
    if (komma == std::wstring_view::npos) return false;
    if (Trimme(zeile.substr(0, komma), L" \t,") != std::wstring_view(wort)) return false;
    const std::wstring_view rest = Trimme(zeile.substr(komma + 1), L" \t,\r");
    if (rest.empty() || NurZiffern(rest).size() != rest.size()) return false;
    zahl = Ziffern(rest);
    return true;
}

bool LesePaarung(std::wstring_view zeile, Paarung& p) {
    Spielzeile s;
    if (!LeseSpielzeile(zeile, s)) return false;
    p.Heim = s.Heim.getCount() > MaxNamensLaenge ? s.Heim.left(MaxNamensLaenge) : s.Heim;
    p.Gast = s.Gast.getCount() > MaxNamensLaenge ? s.Gast.left(MaxNamensLaenge) : s.Gast;
    p.Anstoss = s.Anstoss();
    return true;
}

bool LeseRundenplan(const KvStringW& text, Rundenplan& plan, int& zeile, KvStringW& grund) {
    KvArray<Zeile> zeilen(64);
    ZerlegeZeilen(text, zeilen);
    const long long n = zeilen.GetAnzahlElemente();
    long long i = 0;
    while (i < n && !Enthaelt(zeilen[i].Text, L"Rundenteilnehmer")) ++i;
    if (i == n) {
        zeile = 1;
        grund = L"es fehlt die Zeile \"Rundenteilnehmer\" mit der Zahl der Teilnehmer";
        return false;
    }
    Rundenplan neu;
    neu.AnzahlTeilnehmer = Ziffern(zeilen[i].Text.substr(zeilen[i].Text.find(L"Rundenteilnehmer")));
    for (++i;;) {
        while (i < n && !Enthaelt(zeilen[i].Text, L"Runde")) ++i;
        if (i == n) break;
        Runde runde;
        runde.Nummer = Ziffern(zeilen[i].Text.substr(zeilen[i].Text.find(L"Runde")));
        // Die Zeile "Rundenpartien" enthält selbst "Runde": sie kann gleich die Rundenzeile sein.
        while (i < n && !Enthaelt(zeilen[i].Text, L"Rundenpartien")) ++i;
        if (i == n) break;
        runde.AnzahlPartien = Ziffern(zeilen[i].Text.substr(zeilen[i].Text.find(L"Rundenpartien")));
        for (int k = 0; k < runde.AnzahlPartien; ++k) {
            ++i;
            if (i >= n) {
                zeile = n > 0 ? zeilen[n - 1].Nummer + 1 : 1;
                grund = L"es fehlen angekündigte Spielzeilen";
                return false;
            }
            Paarung p;
            if (!LesePaarung(zeilen[i].Text, p)) {
                zeile = zeilen[i].Nummer;
                grund = L"die Spielzeile braucht Datum, Uhrzeit, Heim und Gast";
                return false;
            }
            runde.Partien.push_back(p);
        }
        ++i;
        neu.Runden.push_back(std::move(runde));
    }
    plan = std::move(neu);
    return true;
}

bool LeseRundendatei(const KvStringW& text, Rundendatei& datei, int& zeile, KvStringW& grund) {
    KvArray<Zeile> zeilen(64);
    ZerlegeZeilen(text, zeilen);
    Rundendatei neu;
    if (zeilen.GetAnzahlElemente() == 0 || !LeseKopf(zeilen[0].Text, L"Runde", neu.Runde)) {
        zeile = zeilen.GetAnzahlElemente() ? zeilen[0].Nummer : 1;
        grund = L"die erste Zeile muss \"Runde,<Nummer>\" lauten";
        return false;
    }
    for (long long i = 1; i < zeilen.GetAnzahlElemente(); ++i) {
        Paarung p;
        if (!LesePaarung(zeilen[i].Text, p)) {
            zeile = zeilen[i].Nummer;
            grund = L"die Spielzeile braucht Datum, Uhrzeit, Heim und Gast";
            return false;
        }
        neu.Paare.push_back(p);
        neu.Zeilen.push_back(zeilen[i].Nummer);
    }
    datei = std::move(neu);
    return true;
}

bool LeseTeilnehmerdatei(const KvStringW& text, size_t maxZeichen, int plan, std::vector<KvStringW>& namen,
                         int& zeile, KvStringW& grund) {
    KvArray<Zeile> zeilen(64);
    ZerlegeZeilen(text, zeilen);
    int anzahl = 0;
    zeile = zeilen.GetAnzahlElemente() ? zeilen[0].Nummer : 1;
    if (zeilen.GetAnzahlElemente() == 0 || !LeseKopf(zeilen[0].Text, L"Rundenteilnehmer", anzahl)) {
        grund = L"die erste Zeile muss \"Rundenteilnehmer,<Anzahl>\" lauten";
        return false;
    }
    if (anzahl < 8 || !IstZweierpotenz(anzahl) || anzahl != plan) {
        grund.Format(L"die Datei nennt %d Teilnehmer, der Plan hat %d (8, 16, 32, 64 oder 128)", anzahl, plan);
        return false;
    }
    namen.clear();
    for (long long i = 1; i < zeilen.GetAnzahlElemente() && static_cast<int>(namen.size()) < anzahl; ++i) {
        const std::wstring_view roh = zeilen[i].Text;
        if (roh.size() < 3 || roh.size() > maxZeichen) break;
        KvStringW name = OhneKommas(roh);
        name.Trim(L" \t");
        namen.push_back(name.getCount() > MaxNamensLaenge ? name.left(MaxNamensLaenge) : name);
    }
    return true;
}

bool LeseTextplan(const KvStringW& text, bool namen, Textplan& plan, int& zeile, KvStringW& grund) {
    KvArray<Zeile> zeilen(64);
    ZerlegeZeilen(text, zeilen);
    Textplan neu;
    zeile = zeilen.GetAnzahlElemente() ? zeilen[0].Nummer : 1;
    if (zeilen.GetAnzahlElemente() == 0 || !LeseKopf(zeilen[0].Text, L"Rundenteilnehmer", neu.AnzahlTeilnehmer)) {
        grund = L"die erste Zeile muss \"Rundenteilnehmer,<Anzahl>\" lauten";
        return false;
    }
    long long i = 1;
    for (; namen && i <= neu.AnzahlTeilnehmer && i <= MaxTeilnehmer; ++i) {
        if (i >= zeilen.GetAnzahlElemente()) {
            zeile = zeilen[zeilen.GetAnzahlElemente() - 1].Nummer + 1;
            grund = L"es fehlen Teilnehmernamen";
            return false;
        }
        zeile = zeilen[i].Nummer;
        KvStringW name = OhneKommas(zeilen[i].Text);
        name.Trim(L" \t");
        if (name.getCount() > MaxNamensLaenge) name = name.left(MaxNamensLaenge);
        if (name.getCount() == 0) {
            grund = L"der Name ist leer";
            return false;
        }
        for (const KvStringW& da : neu.Namen)
            if (da == name) {
                grund = L"der Name steht schon in der Liste";
                return false;
            }
        neu.Namen.push_back(name);
    }
    for (; i < zeilen.GetAnzahlElemente(); ++i) {
        Paarung p;
        if (!LesePaarung(zeilen[i].Text, p)) {
            zeile = zeilen[i].Nummer;
            grund = L"die Spielzeile braucht Datum, Uhrzeit, Heim und Gast";
            return false;
        }
        neu.Paare.push_back(p);
        neu.Zeilen.push_back(zeilen[i].Nummer);
    }
    plan = std::move(neu);
    return true;
}

bool IstZweierpotenz(int n) {
    for (int g = 2; g <= 128; g *= 2)
        if (n == g) return true;
    return false;
}

} // namespace rundentext
