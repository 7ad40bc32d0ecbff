/*
 * Feeds the schedule dialogs with rounds, rows and import targets from the league document, either
 * for match days or for playoff series, depending on m_Playoffs. Runden gives each series a packed
 * number, which Zeilen receives back and splits again. Rows and import hits carry pointers to the
 * kickoff fields inside the document, so what is written through them changes the document itself.
 * A missing document gives empty results.
 */
#include "app/modes/icehockeyleague/DELZeitplan.h"

#include "app/dialogs/ZeitplanSpieltage.h"
#include "app/modes/icehockeyleague/DELDok.h"

namespace {

// Works on a copy, so the name in the document keeps its blanks.
KvStringW Beschnitten(const KvStringW& name) {
    KvStringW t(name);
    t.Trim(L" ");
    return t;
}

bool Gleich(const KvStringW& a, const KvStringW& b) {
    return teilnehmername::GleicherName(Beschnitten(a), Beschnitten(b));
}

} // namespace

KvDokument* DELZeitplanQuelle::Dokument() {
    return m_pDok;
}

// Asking for index 0 is enough to tell whether there is a first stage or match day.
bool DELZeitplanQuelle::HatRunden() {
    return m_pDok && (m_Playoffs ? m_pDok->GetStufe(0) != nullptr : m_pDok->GetSpieltag(0) != nullptr);
}

std::vector<ZeitplanRunde> DELZeitplanQuelle::Runden() {
    std::vector<ZeitplanRunde> runden;
    if (!m_pDok) return runden;
    if (!m_Playoffs) return zeitplan::Spieltage(m_pDok->GetAnzahlSpieltage());
    for (int s = 0; s < DELDok::AnzahlStufen; ++s) {
        const PlayoffRunde* stufe = m_pDok->GetStufe(s);
        for (int k = 0; stufe && k < stufe->Serien.GetAnzahlElemente(); ++k) {
            KvStringW name;
            name.Format(L"%s Spiel %d", stufe->Name.getData() ? stufe->Name.getData() : L"", k);
            // Series count from 0 here, and a stage without a name contributes an empty text
            // instead of a null pointer to Format.
            runden.push_back({name, SerienDaten(s, k)});
        }
    }
    return runden;
}

std::vector<ZeitplanZeile> DELZeitplanQuelle::Zeilen(int eintrag, long long daten, bool beimOeffnen) {
    std::vector<ZeitplanZeile> zeilen;
    // A negative entry means nothing is selected; that is accepted just while the dialog opens.
    if (!m_pDok || (eintrag < 0 && !beimOeffnen)) return zeilen;
    if (!m_Playoffs) return zeitplan::SpieltagZeilen(m_pDok->GetSpieltagKaesten(static_cast<int>(daten)));
    // Reverses SerienDaten: 203 becomes stage 2, series 3. This holds as long as a stage has fewer
    // than 100 series.
    Satz* serie = m_pDok->GetSerieKaesten(static_cast<int>(daten / 100), static_cast<int>(daten % 100));
    for (int g = 0; serie && g < serie->Spiele.GetAnzahlElemente(); ++g) {
        SatzPartien& spiel = serie->Spiele[g];
        ZeitplanZeile z;
        z.Stil = ZeitplanStil::Serie;
        z.Nummer = g + 1;
        z.Heim = spiel.Heim;
        z.Gast = spiel.Gast;
        z.HatDaten = true;
        z.Daten = daten;
        // Points into serie->Spiele, so the row is valid only while that array is not rebuilt.
        z.Anstoss = {&spiel.AnstossBekannt, &spiel.Anstoss};
        zeilen.push_back(z);
    }
    return zeilen;
}

ZeitplanImportRegeln DELZeitplanQuelle::ImportRegeln() const {
    if (!m_Playoffs) return zeitplan::SpieltagRegeln(m_pDok ? m_pDok->GetAnzahlSpieltage() : -1);
    ZeitplanImportRegeln r;
    r.Schema = ZeitplanSchema::Abschnitte;
    r.Kopf = L"Playoff";
    r.Abschnitt = L"Spiel Nr.";
    return r;
}

// Spieltag: Heim und Gast in dieser Folge am Tag des Abschnitts. Playoffs: das Spiel mit der Nummer des
// Abschnitts in der Serie dieser beiden, in jeder Folge.
ZeitplanAnstoss DELZeitplanQuelle::FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) {
    if (!m_pDok || abschnitt < 0) return {};
    if (!m_Playoffs) {
        const DELSpieltage* tag = m_pDok->GetSpieltag(abschnitt);
        for (int m = 0; tag && m < tag->Partien.GetAnzahlElemente(); ++m) {
            DelPartie* p = m_pDok->GetPartieKaesten(abschnitt, m);
            if (p->Heim && p->Gast && Gleich(p->Heim->Name, heim) && Gleich(p->Gast->Name, gast))
                return {&p->AnstossBekannt, &p->Anstoss};
        }
        return {};
    }
    for (int s = 0; s < DELDok::AnzahlStufen; ++s) {
        const PlayoffRunde* stufe = m_pDok->GetStufe(s);
        for (int k = 0; stufe && k < stufe->Serien.GetAnzahlElemente(); ++k) {
            Satz* serie = m_pDok->GetSerieKaesten(s, k);
            const bool paar = (Gleich(serie->Team1, heim) && Gleich(serie->Team2, gast)) ||
                              (Gleich(serie->Team1, gast) && Gleich(serie->Team2, heim));
            // An empty first team marks an open pairing and must not match empty import names.
            // abschnitt is a zero-based index: 2 picks the game that Zeilen numbers 3. A series
            // too short for it is passed over and the search goes on.
            if (!paar || !serie->Team1.getCount() || abschnitt >= serie->Spiele.GetAnzahlElemente()) continue;
            SatzPartien& spiel = serie->Spiele[abschnitt];
            return {&spiel.AnstossBekannt, &spiel.Anstoss};
        }
    }
    return {};
}
