// AnsichtsRahmen: was eine Ansicht vom Hauptfenster erfragen darf. Der Rahmen reicht es jeder Ansicht, die er
// über die Anmeldung ihrer Art anlegt, ein Container reicht es an seine Seiten weiter; keine Ansicht sucht ihren
// Rahmen selbst. Was nicht hier steht (Menüs, Dateien, das offene Turnier als Ganzes), bleibt Sache des Rahmens.
//
// Die Zugriffe auf Ansichten und Dokumente lesen das offene Turnier (OffenesTurnier::GetBereich ...): ein
// Rahmen sagt nur, welches es ist, und Rahmen wie Stellvertreter in Tests fragen dasselbe.
#pragma once

#include "app/shell/kinds/TurnierArt.h"

#include <memory>

class CFenster;
class KoAbgleich;
class KvDokument;
class OffenesTurnier;
class TurnierDokument;

class AnsichtsRahmen {
public:
    virtual ~AnsichtsRahmen() = default;

    // Schreibt die Zahl offener Partien der offenen Art in die Statusleiste (die Art weiß, welche).
    virtual void ZeigeOffenePartien() = 0;
    // Die Ansicht, die der Benutzer vor sich hat (unter dem gewählten Reiter); null ohne Turnier.
    virtual CFenster* GewaehlteAnsicht() const = 0;
    // Die Ansichten einer Art des offenen Turniers: am Rand angedockt oder über dem Client-Bereich; null, wenn
    // die Art nicht offen ist oder keine solche Ansicht hat.
    CFenster* GetBereich(TurnierSlot slot) const;
    CFenster* GetHauptAnsicht(TurnierSlot slot) const;
    // Das Dokument einer Art des offenen Turniers; null, wenn ihr Fach leer ist.
    TurnierDokument* DokumentIm(TurnierSlot slot) const;
    // Die Ansichten des Teils, dem dok gehört: so findet eine Ansicht ihre Nachbarn, ohne das Fach ihrer Art zu
    // nennen; null, wenn dok nicht zum offenen Turnier gehört oder der Teil keine solche Ansicht hat.
    CFenster* BereichVon(const KvDokument& dok) const;
    CFenster* HauptAnsichtVon(const KvDokument& dok) const;
    // Das Dokument des anderen Teils neben dem Wirt wirt (seine K.-o.-Phase); null, wenn es keinen gibt.
    TurnierDokument* DokumentNeben(const KvDokument& wirt) const;
    // Die Brücke in den Live-Abgleich der K.-o.-Phase phase; null, wenn phase nicht zum offenen Turnier gehört
    // oder nicht abgleicht.
    std::unique_ptr<KoAbgleich> PhasenAbgleich(const KvDokument* phase);
    // Dieselbe Brücke für die Phase, die der Wirt wirt trägt (der andere Teil des offenen Turniers).
    std::unique_ptr<KoAbgleich> PhasenAbgleichNeben(const KvDokument& wirt);

protected:
    // Das offene Turnier, aus dem die Zugriffe lesen; eine Ansicht bekommt es nicht als Ganzes.
    virtual OffenesTurnier& GetTurnier() = 0;
    virtual const OffenesTurnier& GetTurnier() const = 0;
};
