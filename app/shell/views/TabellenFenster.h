// TabellenFenster: ein eigenes Fenster mit einer Tabelle aus eigenen Kopien der Teilnehmer und Zeilen (die
// Teiltabellen: Heim, Auswärts, Hin- und Rückrunde, vorläufig). Was es zeigt,
// bleibt der Stand beim Öffnen. Die Kopien gehören dem Fenster, bis es zerstört wird; das Objekt selbst
// gehört dem Dokument, das die Fenster beim eigenen Ende schließt: so malt keines mehr mit einem
// gelöschten Dokument.
#pragma once

#include "app/shell/records/Teilnehmer.h"
#include "app/shell/views/TabellenBild.h"

#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvAnsicht.h"

#include <memory>
#include <vector>

class TabellenFenster : public KvAnsicht {
public:
    static constexpr int BreiteInhalt = 630;

    TabellenFenster() = default;
    ~TabellenFenster() override;
    TabellenFenster(const TabellenFenster&) = delete;
    TabellenFenster& operator=(const TabellenFenster&) = delete;

    long long OnCreate(CREATESTRUCTW* /*cs*/) override { return 1; }
    void OnDestroy() override;
    long long OnEraseBkGnd(HDC /*hdc*/) override { return 1; }
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;
    long long WM_Paint(HWND hwnd) override;

    // Übernimmt die Kopien (reihen zeigen in tln) samt Tabellentyp und Einheit zum Zeichnen.
    void UebernehmeDaten(std::unique_ptr<Teilnehmer[]> tln, std::unique_ptr<Tabellenreihe[]> reihen,
                         int anzahl, int tabellenTyp, const KvStringW& einheit);
    int GetAnzahl() const { return m_Anzahl; }
    const Tabellenreihe* GetReihen() const { return m_Reihen.get(); }
    int GetTabellenTyp() const { return m_TabellenTyp; }
    // Eigene Spalten einer anderen Art (Kopf und Werte einer Zeile, wie tabellenbild::Inhalt sie nimmt).
    void SetzeSpalten(decltype(tabellenbild::Inhalt::EigenerKopf) kopf, decltype(tabellenbild::Inhalt::EigeneWerte) werte) {
        m_Kopf = kopf;
        m_Werte = werte;
    }

    // Die Fenster, die ein Dokument hält: Oeffne legt ein neues über die Kopien an (Größe breite x hoehe an
    // x, y, Zeichenbreite inhaltBreite) und hängt es an; geschlossene von früher gehen dabei. null, wenn es
    // nicht aufgeht. Das Dokument schließt seine Fenster mit SchliesseAlle, bevor es geht.
    struct Rahmen {
        const wchar_t* titel;
        int x, y, breite, hoehe, inhaltBreite;
    };
    using Liste = std::vector<std::unique_ptr<TabellenFenster>>;
    static TabellenFenster* Oeffne(Liste& fenster, KvDokument* dok, const Rahmen& rahmen,
                              std::unique_ptr<Teilnehmer[]> tln, std::unique_ptr<Tabellenreihe[]> reihen,
                              int anzahl, int tabellenTyp, decltype(tabellenbild::Inhalt::EigenerKopf) kopf,
                              decltype(tabellenbild::Inhalt::EigeneWerte) werte);
    static std::vector<TabellenFenster*> Offene(const Liste& fenster);
    static void SchliesseAlle(Liste& fenster);

private:
    void LoescheDaten();

    std::unique_ptr<Teilnehmer[]> m_Tln;
    std::unique_ptr<Tabellenreihe[]> m_Reihen;
    int m_Anzahl = 0;
    int m_TabellenTyp = 0;
    KvStringW m_Einheit;
    decltype(tabellenbild::Inhalt::EigenerKopf) m_Kopf = nullptr;
    decltype(tabellenbild::Inhalt::EigeneWerte) m_Werte = nullptr;
};
