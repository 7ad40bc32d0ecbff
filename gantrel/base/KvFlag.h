// Feste Menge nummerierter Ein/Aus-Merker, in Bytes gepackt (Merker i: Byte i / 8, Bit i % 8 von unten),
// und darauf aufbauend die Vergabe eindeutiger Kennungen aus einem festen Bereich, etwa für die
// Steuerelement-IDs von Leisten, Rahmen und Teilungsfenstern.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <memory>

class GANTREL_API KvFlag {
public:
    // Angelegt werden anzahl / 8 + 1 Bytes, also immer mindestens anzahl + 1 Merker, alle aus.
    explicit KvFlag(unsigned __int64 anzahl);
    KvFlag(const KvFlag& andere);
    KvFlag& operator=(const KvFlag& andere);
    ~KvFlag();

    // 1 bei Erfolg; status 1 schaltet ein, jeder andere Wert aus. 0 außerhalb des Bereichs.
    int setFlag(__int64 nummer, int status);
    int getFlagStatus(__int64 nummer) const;
    // Niedrigster gesetzte bzw. freie Merker über den ganzen Block, -1 wenn keiner.
    __int64 getErsteTrueFlag() const;
    __int64 getErsteFalseFlag() const;
    unsigned __int64 getGroesse() const;

private:
    void Copy(const KvFlag& andere);
    bool Gueltig(__int64 nummer) const;
    __int64 SucheErstes(bool gesetzt) const;

    std::unique_ptr<BYTE[]> m_pDaten;
    unsigned __int64 m_Groesse = 0;
};

class GANTREL_API KvIDManager {
public:
    // Bereich erster … letzter einschließlich; Kennung erster + k steht auf Merker k.
    KvIDManager(unsigned __int64 erster = 0, unsigned __int64 letzter = 10);
    KvIDManager(const KvIDManager& andere);
    KvIDManager& operator=(const KvIDManager& andere);
    ~KvIDManager();

    // Niedrigste freie Kennung, gleich als belegt markiert; -1 wenn der Bereich voll ist.
    __int64 GetId();
    bool GetIdStatus(unsigned __int64 id) const;
    void SetId(unsigned __int64 id, int status);
    void LoescheId(unsigned __int64 id);

private:
    bool ImBereich(unsigned __int64 id) const;

    unsigned __int64 m_Erster;
    unsigned __int64 m_Letzter;
    std::unique_ptr<KvFlag> m_pFlags;
};

// Schlichter Wertesatz; die Bibliothek liest und schreibt seine Felder nicht selbst.
struct GANTREL_API KvES {
    GUID Kennung{};
    double Wert = 0.0;
    __int64 Zahl64 = 0;
    int Zahl32 = 0;
    BYTE Merker = 0;

    KvES() = default;
    KvES(const KvES& andere) = default;
    KvES& operator=(const KvES& andere);
    KvES& operator=(KvES&& andere);
};
