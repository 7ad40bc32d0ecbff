// LiveDokument: ein Turnierdokument, das einer Liga bei OpenligaDB live folgt. Der Ablauf ist für jede Art
// derselbe und steht hier einmal: ein Start, der erst nach dem ersten gelungenen Abgleich einschaltet; ein
// Takt (alle 30 Sekunden aus dem Zeitgeber der Ansicht) als eigener Durchgang, der jeden n-ten Takt auch die
// Anstoßzeiten prüft; ein Fehlschlag schaltet ab und wird einmal gesagt; eine Antwort, die sich nicht lesen
// ließ, wird einmal gesagt, bis ein Takt wieder ohne auskommt; ein Dokument, das während eines Abrufs
// geschlossen wurde, wird nicht mehr angefasst. Was abgeglichen wird, gibt die Art.
#pragma once

#include "app/openliga/OpenligaDurchgang.h"
#include "app/shell/kinds/TurnierDokument.h"

struct LiveStart;

class LiveDokument : public TurnierDokument {
public:
    using TurnierDokument::TurnierDokument;

    bool IstOpenligaSyncAktiv() const { return m_LiveAktiv; }
    // Setzt nur den Stand, ohne Abruf und ohne Ansichten zu benachrichtigen (Prüfungen der Ansichten).
    void SetOpenligaSyncAktiv(bool aktiv) { m_LiveAktiv = aktiv; }

protected:
    // Was ein Takt ergab: er läuft weiter, er hat abgeschaltet (und es gesagt), oder das Dokument ist weg.
    enum class Takt { Weiter, Aus, Weg };

    // Schaltet ein, nachdem der erste Abgleich im Durchgang des Starts gelang; eine Beanstandung dieses
    // Durchgangs wird gesagt. false, wenn das Dokument darüber geschlossen wurde.
    bool SchalteLiveEin(const OpenligaDurchgang& durchgang);
    // Ein Start, der nicht einschaltet: sagt die Meldung des Durchgangs, falls es eine gibt. Immer false.
    bool LiveNichtAn(const OpenligaDurchgang& durchgang);
    // Schaltet ab und sagt es den Ansichten; false, wenn nichts lief.
    bool SchalteLiveAus();

    // Ein Takt: gleicheAb(mitZeiten, geaendert) gleicht im eigenen Durchgang ab (mitZeiten jeden
    // zeitenJedenTakt-ten Takt) und sagt false bei einem Fehlschlag; danach markiere(), wenn sich etwas
    // geändert hat. wiederholt sagt, was nach einer Beanstandung geschieht ("… wird beim nächsten Abgleich
    // wieder geholt.").
    template <class GleicheAb, class Markiere>
    Takt LiveTakt(int zeitenJedenTakt, const wchar_t* wiederholt, GleicheAb&& gleicheAb,
                  Markiere&& markiere) {
        if (!m_LiveAktiv) return Takt::Aus;
        OpenligaDurchgang durchgang;
        const std::weak_ptr<int> lebt = GetLebenszeichen();
        bool geaendert = false;
        const bool mitZeiten = zeitenJedenTakt > 0 && ++m_LiveTakte % zeitenJedenTakt == 0;
        const bool ok = gleicheAb(mitZeiten, geaendert);
        if (lebt.expired()) return Takt::Weg;
        if (geaendert) markiere();
        return NachDemTakt(durchgang, ok, wiederholt, lebt);
    }

    // Ein Befehl als eigener Durchgang (etwa "Check Zeiten"): schritt(geaendert), danach markiere(), wenn
    // sich etwas geändert hat, und die Meldung des Durchgangs mit folge ("… wurden nicht vollständig
    // geprüft.").
    template <class Schritt, class Markiere>
    void EinDurchgang(const wchar_t* folge, Schritt&& schritt, Markiere&& markiere) {
        OpenligaDurchgang durchgang;
        const std::weak_ptr<int> lebt = GetLebenszeichen();
        bool geaendert = false;
        schritt(geaendert);
        if (lebt.expired()) return;
        if (geaendert) markiere();
        SageDurchgang(durchgang, folge);
    }
    // Ein Abgleich außerhalb des Takts: gleicheAb(geaendert) sagt false bei einem Fehlschlag; danach
    // markiere(), wenn sich etwas geändert hat. false auch, wenn das Dokument darüber geschlossen wurde.
    template <class GleicheAb, class Markiere>
    bool GleicheEinmalAb(GleicheAb&& gleicheAb, Markiere&& markiere) {
        const std::weak_ptr<int> lebt = GetLebenszeichen();
        bool geaendert = false;
        const bool ok = gleicheAb(geaendert);
        if (lebt.expired()) return false;
        if (geaendert) markiere();
        return ok;
    }
    // Die Meldung des Durchgangs (wenn es eine gibt) mit folge.
    void SageDurchgang(const OpenligaDurchgang& durchgang, const wchar_t* folge);
    // Melde als Frage für Schritte, die den Anwender fragen dürfen (etwa die Ligawahl: Text, Titel, Knöpfe).
    auto Frage() {
        return [this](const wchar_t* text, const wchar_t* titel, unsigned typ) { return Melde(text, titel, typ); };
    }

    // Der Start des Live-Abgleichs mit den Schritten der Art (siehe LiveStart): true, wenn er eingeschaltet
    // hat oder die K.-o.-Phase der Art läuft.
    bool StarteLive(const LiveStart& start);

private:
    Takt NachDemTakt(const OpenligaDurchgang& durchgang, bool ok, const wchar_t* wiederholt,
                     const std::weak_ptr<int>& lebt);

    bool m_LiveAktiv = false;
    bool m_LiveMeldungGesagt = false;
    int m_LiveTakte = 0;
};
