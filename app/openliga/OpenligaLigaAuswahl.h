// Was die Ligaauswahl ohne Fenster weiß: die Ligen des Dienstes mit ihren Saisons, und für eine gewählte
// Liga deren Teams, Spieltage (Gruppen), Ligapfad und Namen. Der Dialog "Liga wählen" zeigt diese Listen
// an und gibt nach "Übernehmen" genau diese Ergebnisse weiter. Dazu die Leser der Liga- und der
// Gruppenliste, die sonst niemand braucht.
#pragma once

#include "app/shell/records/OpenligaDaten.h"
#include "gantrel/base/KvStringA.h"

// Eine Liga der Liste "/getavailableleagues/".
struct Liga {
    KvStringW Name;
    KvStringW Kuerzel;
    KvStringW Saison;
    KvStringW Sportart;
};

class OpenligaLigaAuswahl {
public:
    // Hängen an; bei false bleibt das Ziel unverändert. Namen verlieren Anführungszeichen, Kommas,
    // Doppelpunkte und Punkte ("1. Bundesliga" wird "1 Bundesliga").
    static bool ParseLigen(const KvStringA& antwort, KvArray<Liga>& ligen, KvStringW* meldung = nullptr);
    static bool ParseGruppen(const KvStringA& antwort, KvArray<GroupData>& gruppen, KvStringW* meldung = nullptr);
    // Eine Zeile der Spieltagsliste: der Name auf 40 Zeichen aufgefüllt, Tab, " ID: ", Reihenfolge-ID.
    static KvStringW SpieltagZeile(const GroupData& gruppe);
    // Das laufende Jahr (Ortszeit) als Zahl in Text, wie die Saisons heißen.
    static KvStringW AktuellesJahr();

    // Holt alle Ligen; false: keine Liste (das Abrufen hat seine Meldung gezeigt oder meldung sagt es).
    bool LadeLigen(KvStringW* meldung = nullptr);
    // Jede Saison einmal, in der Reihenfolge der Liste.
    KvArray<KvStringW> Saisons() const;
    // Die Ligen, deren Saison genau diesen Text hat.
    KvArray<Liga> LigenDerSaison(const KvStringW& saison) const;

    // Holt Teams und Spieltage einer Liga. Scheitert schon die Teamliste, bleibt alles, wie es war;
    // scheitern die Spieltage, sind die Teamnamen leer und der Rest bleibt.
    bool WaehleLiga(const Liga& liga, KvStringW* meldung = nullptr);
    // Eine andere Saison wurde gewählt: Teams und Spieltage gelten nicht mehr.
    void LeereAuswahl();

    const KvArray<Liga>& GetLigen() const { return m_Ligen; }
    const KvArray<KvStringW>& GetTeamNamen() const { return m_TeamNamen; }
    const KvArray<GroupData>& GetGruppen() const { return m_Gruppen; }
    const KvStringW& GetLigaPfad() const { return m_LigaPfad; }
    const KvStringW& GetLigaName() const { return m_LigaName; }

private:
    KvArray<Liga> m_Ligen;
    KvArray<KvStringW> m_TeamNamen;
    KvArray<GroupData> m_Gruppen;
    KvStringW m_LigaPfad;       // Kürzel "/" Saison
    KvStringW m_LigaName;
};
