#include "app/modes/rounds/RundenText.h"

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/RundenHilfe.h"

#include "gantrel/base/KvArray.h"

#include <memory>
#include <string>
#include <utility>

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
    return LesePaarungMitLeeren(zeile, p) && p.Heim.getCount() > 0 && p.Gast.getCount() > 0;
}

bool LesePaarungMitLeeren(std::wstring_view zeile, Paarung& p) {
    if (LeereZeile(zeile)) {
        p = Paarung{};
        p.OhneAnstoss = true;
        return true;
    }
    std::wstring_view rest;
    if (!RestNach(Trimme(zeile, L"\n\""), 3, rest)) return false;
    Spielzeile s;
    // false hieße hier nur: ein Name ist leer; Anstoß und Namen sind trotzdem gelesen.
    LeseSpielzeile(zeile, s);
    p.Heim = eingaberegeln::Name(s.Heim);
    p.Gast = eingaberegeln::Name(s.Gast);
    p.Anstoss = s.Anstoss();
    return true;
}

void LesePaarungTeilweise(std::wstring_view zeile, Paarung& p) {
    std::wstring voll(zeile);
    // Fehlende Felder als leere hinten angefügt: die Zeile liest sich dann wie eine vollständige.
    for (std::wstring_view rest; !RestNach(voll, 3, rest);)
        voll += L',';
    LesePaarungMitLeeren(voll, p);
}

bool LeseRundenplan(const KvStringW& text, Rundenplan& plan, int& zeile, KvStringW& grund) {
    KvArray<Zeile> zeilen(64);
    // Eine leere Zeile belegt ihren Platz unter den angekündigten Spielzeilen.
    ZerlegeMitCrLfLeeren(text, zeilen);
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
            zeile = zeilen[i].Nummer;
            // Ohne beide Namen belegt die Zeile nur ihren Platz unter den angekündigten.
            if (!LesePaarung(zeilen[i].Text, p)) continue;
            grund = eingaberegeln::SeitenNamen(p.Heim, p.Gast);
            if (grund.getCount()) return false;
            runde.Partien.push_back(p);
        }
        ++i;
        neu.Runden.push_back(std::move(runde));
    }
    plan = std::move(neu);
    return true;
}

importtext::Import<Paarung> RundendateiImport(Rundendatei& datei, Rundenregel regel) {
    Import<Paarung> imp;
    // Die leere Zeile einer CR-LF-Datei ist eine Paarung ohne Namen und ohne Anstoß.
    imp.LeereCrLfZeilen = true;
    imp.Kopf = [&datei](Leser& l) {
        if (!l.Nimm() || !LeseKopf(l.Text(), L"Runde", datei.Runde))
            return l.Falsch(L"die erste Zeile muss \"Runde,<Nummer>\" lauten");
        return true;
    };
    imp.Lies = [&datei, regel = std::move(regel)](Leser& l, std::vector<Paarung>& paare) {
        // Kopf hat die Runde schon gelesen. Nach den Paarungen der Runde endet die Datei.
        const int plaetze = regel.Plaetze ? regel.Plaetze(datei.Runde) : -1;
        if (plaetze >= 0 && static_cast<int>(datei.Paare.size()) >= plaetze) return l.Beende();
        Paarung p;
        if (datei.Runde >= regel.TeilweiseAb)
            LesePaarungTeilweise(l.Text(), p);
        else if (!LesePaarung(l.Text(), p))
            return l.Falsch(L"die Spielzeile braucht Datum, Uhrzeit, Heim und Gast");
        const KvStringW grund =
            p.Heim.getCount() && p.Gast.getCount() ? eingaberegeln::SeitenNamen(p.Heim, p.Gast) : KvStringW(L"");
        if (grund.getCount()) return l.Falsch(grund.getData());
        paare.push_back(p);
        datei.Paare.push_back(p);
        datei.Zeilen.push_back(l.Nummer());
        return true;
    };
    return imp;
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
        name = eingaberegeln::Name(name);
        zeile = zeilen[i].Nummer;
        // Ein leerer oder doppelter Name gäbe einen Platz, den keine Paarung wiederfindet.
        if (name.getCount() == 0) {
            grund = L"der Name ist leer";
            return false;
        }
        for (const KvStringW& da : namen)
            if (rundenname::GleichBeschnitten(da, name)) {
                grund = L"der Name steht schon in der Liste";
                return false;
            }
        namen.push_back(name);
    }
    return true;
}

bool LeseTextplan(const KvStringW& text, bool namen, Textplan& plan, int& zeile, KvStringW& grund) {
    KvArray<Zeile> zeilen(64);
    ZerlegeMitCrLfLeeren(text, zeilen);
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
        name = eingaberegeln::Name(name);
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
        zeile = zeilen[i].Nummer;
        LesePaarungTeilweise(zeilen[i].Text, p);
        if (p.Heim.getCount() && p.Gast.getCount()) {
            grund = eingaberegeln::SeitenNamen(p.Heim, p.Gast);
            if (grund.getCount()) return false;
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

namespace {

// Die Felder einer Zeile; leere Felder fallen weg, ein Wagenrücklauf an den Enden auch.
std::vector<std::wstring_view> Felder(std::wstring_view zeile) {
    std::vector<std::wstring_view> felder;
    zeile = Trimme(zeile, L"\r");
    size_t anfang = 0;
    while (anfang <= zeile.size()) {
        size_t komma = zeile.find(L',', anfang);
        if (komma == std::wstring_view::npos) komma = zeile.size();
        if (komma > anfang) felder.push_back(zeile.substr(anfang, komma - anfang));
        anfang = komma + 1;
    }
    return felder;
}

std::wstring_view FeldOderLeer(const std::vector<std::wstring_view>& f, size_t i) {
    return i < f.size() ? f[i] : std::wstring_view();
}

// "a:b": a und b als Zahl (führende Leerzeichen, Vorzeichen, dann Ziffern); false ohne beide Teile.
bool LeseStand(std::wstring_view feld, int& a, int& b) {
    const size_t doppelpunkt = feld.find(L':');
    if (doppelpunkt == std::wstring_view::npos) return false;
    const std::wstring_view links = Trimme(feld.substr(0, doppelpunkt), L" \t");
    const std::wstring_view rechts = Trimme(feld.substr(doppelpunkt + 1), L" \t");
    if (links.empty() || rechts.empty()) return false;
    a = Zahl(links);
    b = Zahl(rechts);
    return true;
}

KvStringW Name(std::wstring_view s) {
    return eingaberegeln::Name(Text(Trimme(s, L" \t")));
}

KvStringW NameOhneKommas(std::wstring_view s) {
    std::wstring ohne;
    for (wchar_t c : s)
        if (c != L',') ohne += c;
    return Name(ohne);
}

// Eine Zeile nur aus Kommas und Leerzeichen trägt kein Feld: sie zählt nicht. Leer bis auf Leerzeichen ist
// nur die leere Zeile einer CR-LF-Datei (die übrigen leeren Zeilen zerlegt das Gerüst gar nicht erst).
bool OhneFelder(std::wstring_view zeile) {
    return Trimme(zeile, L" \t,\r").empty();
}
bool LeereCrLfZeile(std::wstring_view zeile) {
    return Trimme(zeile, L" \t").empty();
}

// Ein Torblock nach der Ergebniszeile: n Torzeilen, dann "End". false, wenn ein Tor nicht passt; fehlt "End"
// (auch weil die Datei vorher endet), bleibt e.OhneEnde mit den gelesenen Toren.
bool LeseTorblock(Leser& l, int anzahl, Ergebnis& e) {
    e.MitToren = true;
    for (int t = 0; t < anzahl; ++t) {
        if (!l.Folgende()) {
            e.OhneEnde = true;
            return true;
        }
        l.Nimm();
        // Leere Felder fallen weg: hinter zwei leeren Marken ist die dritte Ziffer das Eigentor.
        std::wstring ohneLeere;
        for (std::wstring_view f : Felder(l.Text()))
            ohneLeere.append(f).push_back(L',');
        Trefferliste tor = LeseTorzeile(ohneLeere);
        tor.Torschuetze = Text(Trimme(Feld(ohneLeere, 0), L" \t"));
        if (!PruefeTorstand(l, tor)) return false;
        e.Tore.push_back(tor);
    }
    e.OhneEnde = !l.Nimm() || !Enthaelt(l.Text(), L"End");
    return true;
}

} // namespace

importtext::Import<Ergebnis>
ErgebnisImport(std::function<bool(const KvStringW&, const KvStringW&)> spielBekannt, int& zeileOhneEnde) {
    Import<Ergebnis> imp;
    imp.Weise = Buchung::Zeilenweise;
    imp.LeereCrLfZeilen = true;
    zeileOhneEnde = 0;
    imp.Lies = [bekannt = std::move(spielBekannt), &zeileOhneEnde](Leser& l,
                                                                   std::vector<Ergebnis>& ergebnisse) {
        if (LeereCrLfZeile(l.Text())) return l.Beende();
        if (OhneFelder(l.Text())) return true;
        const std::vector<std::wstring_view> f = Felder(l.Text());
        Ergebnis e;
        e.Heim = Name(FeldOderLeer(f, 0));
        e.Gast = Name(FeldOderLeer(f, 1));
        // Eine Zeile ohne Namen oder Ergebnis beendet die Liste; was davor stand, gilt.
        if (e.Heim.getCount() == 0 || e.Gast.getCount() == 0 || !LeseStand(FeldOderLeer(f, 2), e.ToreHeim, e.ToreGast))
            return l.Beende();
        e.Entscheidung = Ziffern(FeldOderLeer(f, 3)) != 0;
        const int nummer = l.Nummer();
        const bool kennt = bekannt(e.Heim, e.Gast);
        // Eine Zeile ohne Spiel des Plans bucht nichts; ihre Zeile "Treffer" auch nicht. Die Torzeilen danach
        // liest die Schleife als Ergebniszeilen (ohne Ergebnis beenden sie die Liste).
        if (!kennt) l.Uebergehe();
        const Zeile* naechste = l.Folgende();
        if (naechste && Enthaelt(naechste->Text, L"Treffer")) {
            l.Nimm();
            if (!kennt) return l.Uebergehe();
            const int anzahl = Ziffern(FeldOderLeer(Felder(l.Text()), 1));
            if (anzahl > 0 && !LeseTorblock(l, anzahl, e)) return false;
        }
        if (!kennt) return true;
        if (e.OhneEnde) {
            zeileOhneEnde = l.Nummer();
            ergebnisse.push_back(std::move(e));
            return l.Beende();
        }
        // Was der Ergebnisdialog nicht annähme, nimmt auch der Import nicht.
        const KvStringW grund = eingaberegeln::Stand(e.ToreHeim, e.ToreGast);
        if (grund.getCount()) return l.Falsch(nummer, grund.getData());
        ergebnisse.push_back(std::move(e));
        return true;
    };
    return imp;
}

importtext::Import<SatzErgebnis>
SatzErgebnisImport(std::function<bool(const KvStringW&, const KvStringW&, int)> kennt) {
    Import<SatzErgebnis> imp;
    imp.Weise = Buchung::Zeilenweise;
    imp.LeereCrLfZeilen = true;
    auto paarung = std::make_shared<std::pair<KvStringW, KvStringW>>();
    imp.Lies = [paarung, kennt = std::move(kennt)](Leser& l, std::vector<SatzErgebnis>& ergebnisse) {
        if (LeereCrLfZeile(l.Text())) return l.Beende();
        if (OhneFelder(l.Text())) return true;
        const std::wstring_view z = Trimme(l.Text(), L"\r");
        if (!Enthaelt(z, L"Satz")) {
            const size_t komma = z.find(L',');
            paarung->first = NameOhneKommas(z.substr(0, komma));
            paarung->second = komma == std::wstring_view::npos ? KvStringW() : NameOhneKommas(z.substr(komma + 1));
            // Eine Paarung, die der Plan nicht hat (auch eine Notiz), bucht nichts: sie wird genannt.
            if (!kennt(paarung->first, paarung->second, -1)) return l.Uebergehe();
            return true;
        }
        const std::vector<std::wstring_view> f = Felder(z);
        const int satz = Ziffern(FeldOderLeer(f, 0));
        if (satz < 1) return l.Beende();
        if (!kennt(paarung->first, paarung->second, satz - 1)) return l.Uebergehe();
        SatzErgebnis e;
        e.Heim = paarung->first;
        e.Gast = paarung->second;
        e.Satz = satz - 1;
        const std::wstring_view stand = FeldOderLeer(f, 1);
        const size_t doppelpunkt = stand.find(L':');
        e.PunkteHeim = Ziffern(stand.substr(0, doppelpunkt));
        e.PunkteGast = doppelpunkt == std::wstring_view::npos ? 0 : Ziffern(stand.substr(doppelpunkt + 1));
        const KvStringW grund = eingaberegeln::Stand(e.PunkteHeim, e.PunkteGast);
        if (grund.getCount()) return l.Falsch(grund.getData());
        if (e.PunkteHeim == e.PunkteGast) return l.Falsch(L"gleiche Punkte entscheiden keinen Satz");
        ergebnisse.push_back(e);
        return true;
    };
    return imp;
}

} // namespace rundentext
