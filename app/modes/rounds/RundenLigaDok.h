// RundenLigaDok: was die drei K.-o.-Runden (ein Spiel, Hin- und Rückspiel, Sätze) mit einer Liga bei
// OpenligaDB gleich tun, einmal: Gruppen holen, Teams prüfen, Liga wählen, "Check Runden", die Anstoßzeiten,
// der Abgleich der fälligen Einträge und der Start des Live-Abgleichs. Eintrag e (eine Runde oder ein Hin-
// bzw. Rückspiel-Eintrag) gehört zur Gruppe e der Liga. Was ein Dienstspiel in einem Eintrag bewirkt, welche
// Spiele offen, fällig oder laufend sind, gibt die Art über ihre Haken.
#pragma once

#include "app/openliga/LiveDokument.h"
#include "app/openliga/RundenAbruf.h"
#include "app/shell/records/OpenligaDaten.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <functional>
#include <vector>

namespace openligaspieltag {
class ImportDienst;
}

class RundenLigaDok : public LiveDokument {
public:
    using LiveDokument::LiveDokument;

    bool IstKOPhase() const { return m_IstKOPhase; }
    void SetIstKoPhase(bool phase) override { m_IstKOPhase = phase; }

    void SetOpenligaGruppen(const KvArray<GroupData>& gruppen) { m_OpenligaGruppen = gruppen; }
    const KvArray<GroupData>& GetOpenligaGruppen() const { return m_OpenligaGruppen; }
    // Teams der Liga, die kein Teilnehmer sind (letzte Teamprüfung).
    const KvArray<KvStringW>& GetAbweichungen() const { return m_Abweichungen; }
    // Holt die Gruppen der Liga; eine K.-o.-Phase behält nur die Endrunden.
    bool HoleOpenligaGruppen(const KvStringW& ligaPfad);
    // Teamprüfung: eine K.-o.-Phase besteht immer.
    bool PruefeOpenligaPlan(const KvStringW& ligaPfad, int* abweichungen);
    // "Check Runden": ohne Liga erst Wahl und Teamprüfung, dann jeder Eintrag mit offenem Spiel von seiner
    // Gruppe.
    void UebernehmeOpenligaPlan();
    // Laufmarken nach der Uhr; true, wenn sich eine änderte.
    bool MarkiereLaufendePartien(const SYSTEMTIME& jetzt);
    // Ein Abgleich der fälligen Einträge; false: ein Abruf scheiterte (der Abgleich endet).
    bool AktualisiereVonOpenliga(const SYSTEMTIME& jetzt);
    // Anstoßzeiten aller Einträge mit offenen Spielen, als eigener Durchgang.
    void PruefeAnstosszeiten();
    // Der Befehl "Import OpenligaDB": Liga, Teamprüfung, erster Abgleich, Plan, Laufmarken. true: läuft.
    bool StarteOpenligaSync(const SYSTEMTIME& jetzt);
    void BeendeOpenligaSync() { SchalteLiveAus(); }
    // Ein Takt (alle 30 Sekunden): Laufmarken, Abgleich, jeden fünften Takt die Anstoßzeiten (TaktZeiten).
    // false: der Abgleich ist aus.
    bool OpenligaSyncTakt(const SYSTEMTIME& jetzt);

protected:
    static constexpr int ZeitenJedenTakt = 5;

    // Das Ende jeder ändernden Operation: markiert und sagt es den Ansichten.
    virtual void Markiere(unsigned was = aenderung::Plan) { Geaendert(was); }

    // ---- Haken der Art
    virtual KvStringW& LigaPfadFeld() = 0;
    virtual int LigaEintraege() const = 0;
    virtual int LigaTeilnehmerZahl() const = 0;
    virtual bool IstLigaTeilnehmer(const KvStringW& name) const = 0;
    // Ein Plan mit Vorrunde nimmt Teams auf, die nicht angemeldet sind: ein Unterschied zählt dann nicht.
    virtual bool NimmtFremdeTeams() const { return false; }
    // Ob die Teams auch als K.-o.-Phase nach der Ligawahl von "Check Runden" geprüft werden.
    virtual bool PrueftTeamsAlsPhase() const { return false; }
    // Wie der Abweichungsbericht beim Start endet.
    virtual const wchar_t* AbweichungsSchluss() const { return L"\n"; }
    // Ob die Art der Liga jetzt folgen kann; sonst hat sie gesagt, warum nicht.
    virtual bool LigaGeht() { return true; }
    // Nach der Ligawahl von "Check Runden" (passt: die Teams passten).
    virtual void NachLigaWahl(bool /*passt*/) {}
    virtual bool HatOffenesSpiel(int e) const = 0;
    // Der Spieltag der Gruppe e für Eintrag e.
    virtual void FuelleEintrag(int e, const KvArray<matcholgdb>& spiele, bool& geaendert) = 0;
    // Jeder offene Eintrag von seiner Gruppe; false, wenn das Dokument ging.
    virtual bool FuelleOffeneEintraege(bool& geaendert) { return FuelleEintraege(geaendert, nullptr); }
    // Der Anstoß eines Dienstspiels aus der Gruppe e für das Spiel der Art.
    virtual void NimmAnstoss(int e, const matcholgdb& s, bool& geaendert) = 0;
    // Ein Spiel von Eintrag e hat einen Anstoß, der einen Abruf fällig macht.
    virtual bool IstFaellig(int e, const SYSTEMTIME& jetzt) const = 0;
    // Ein Dienstspiel eines fälligen Eintrags im Abgleich.
    virtual void GleicheSpielAb(openligaspieltag::ImportDienst& dienst, const matcholgdb& s,
                                const SYSTEMTIME& jetzt, bool& geaendert) = 0;
    virtual void SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) = 0;
    // Der erste Abgleich des Starts (die Änderungsstempel sind frisch).
    virtual bool ErsterAbgleich(const SYSTEMTIME& jetzt, bool& geaendert) {
        return Abgleichen(jetzt, geaendert);
    }
    // Die Anstoßzeiten; ohne Liga erst Wahl und Teamprüfung. false: ein Abruf scheiterte oder das Dokument
    // ging.
    virtual bool PruefeAnstoesse(bool& geaendert);
    // Was jeder fünfte Takt nach dem Abgleich prüft (false: der Abgleich endet) und was ein Takt markiert.
    virtual bool TaktZeiten(const SYSTEMTIME& jetzt, bool& geaendert);
    virtual unsigned TaktMarke() const { return aenderung::Plan; }

    // ---- Für die Art
    // Steht schon eine Liga, gilt sie (mit frageNachLetzter erst nach Rückfrage); sonst wählt der Anwender.
    bool WaehleLiga(bool frageNachLetzter);
    // Die Gruppen der Liga, eine K.-o.-Phase nur die Endrunden; true, wenn es für jeden Eintrag eine gibt.
    bool SichereGruppen();
    // Füllt die Einträge, die offen sind (offen leer: HatOffenesSpiel); false, wenn das Dokument ging.
    bool FuelleEintraege(bool& geaendert, const std::function<bool(int)>& offen);
    // Holt die Anstöße der offenen Einträge (nach SichereGruppen).
    bool HoleAnstoesse(bool& geaendert);
    bool Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert);
    rundenabruf::Liga Liga();

    bool m_IstKOPhase = false;
    KvArray<GroupData> m_OpenligaGruppen;
    KvArray<KvStringW> m_Abweichungen;
    std::vector<tm> m_AenderungsZeiten; // je Eintrag
};
