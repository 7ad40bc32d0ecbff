// GruppenLiveDokument: was die Gruppenarten (Gruppenturnier, Satzmodus Gruppe) mit OpenligaDB gemeinsam
// haben. Gruppe g des Plans ist Gruppe g + 1 der Liga; die Endrunden-Gruppen der Liga bekommt die K.-o.-Phase,
// die mit dem Abgleich startet und endet. Teamprüfung, Ligagruppen, die Schleifen über die Gruppen und der
// Start stehen hier; die Art sagt, welche Gruppe offen oder fällig ist und was ein Spiel der Liga bei ihr
// ändert.
#pragma once

#include "app/openliga/LiveDokument.h"
#include "app/openliga/LiveStart.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <functional>
#include <vector>

class GruppenLiveDokument : public LiveDokument {
public:
    using LiveDokument::LiveDokument;

    // Die K.-o.-Phase, die mit abgleicht: sie bekommt Ligapfad und die Endrunden-Gruppen der Liga.
    using KoAbgleich = ::KoAbgleich;
    // Anstoßzeiten eines Takts: höchstens vier Gruppen; "Check Zeiten": alle.
    static constexpr int ZeitenGruppenTakt = 5;
    static constexpr int ZeitenGruppenAlle = 1000;

    bool IstOpenligaAktiv() const { return IstOpenligaSyncAktiv(); }
    const KvArray<GroupData>& GetOpenligaGruppen() const { return m_OpenligaGruppen; }
    // Teams der Liga, die kein Teilnehmer sind (letzte Teamprüfung).
    const KvArray<KvStringW>& GetOpenligaFremdTeams() const { return m_OpenligaFremdTeams; }
    bool PruefeOpenligaPlan(const KvStringW& ligaPfad, int* abweichungen);
    bool HoleOpenligaGruppen(const KvStringW& ligaPfad);
    void BeendeOpenligaSync(KoAbgleich* ko = nullptr);

    virtual int GetAnzahlTeilnehmer() const = 0;
    virtual int FindeTeilnehmer(const wchar_t* name) const = 0;

protected:
    using JeSpiel = std::function<void(int gruppe, const matcholgdb& spiel)>;

    // Ohne Liga zuerst die Wahl (waehle, false: keine), die Teamprüfung ("Falsche Plan") und die Gruppen der
    // Liga. true: weiter mit den Spielen; sonst ist ergebnis das der Anstoßprüfung.
    bool HatLigaFuerZeiten(KvStringW& liga, const std::function<bool()>& waehle, bool& geaendert, bool& ergebnis);
    // Die Anstoßzeiten: je Gruppe mit offenem Spiel (offen) bis zur maxGruppen-ten (ausschließlich) den
    // Spieltag holen und jedes Spiel an jeSpiel geben. Ein Spieltag, der sich nicht lesen ließ, wird
    // übersprungen; false: ein Abruf scheiterte oder das Dokument ist weg.
    bool HoleOffeneGruppen(const KvStringW& liga, int gruppen, int maxGruppen, const std::function<bool(int)>& offen,
                           const JeSpiel& jeSpiel);
    // Der Abgleich: je fällige Gruppe den Spieltag, wenn er sich seit dem letzten Mal geändert hat.
    bool HoleFaelligeGruppen(const KvStringW& liga, int gruppen, const std::function<bool(int)>& faellig,
                             const JeSpiel& jeSpiel);
    // Liga, Teamprüfung, Gruppen, K.-o.-Phase und der erste Abgleich (mit frischen Änderungsstempeln für
    // gruppen Gruppen); was danach geschieht, ergänzt die Art.
    LiveStart GruppenStart(KvStringW& liga, int gruppen, const SYSTEMTIME& jetzt, KoAbgleich* ko,
                           std::function<bool(bool&)> abgleich);

    KvArray<GroupData> m_OpenligaGruppen;
    KvArray<KvStringW> m_OpenligaFremdTeams;
    std::vector<tm> m_OpenligaAenderungen; // je Gruppe
};
