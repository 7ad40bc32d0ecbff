/*
 * Packs on/off flags into a zeroed byte block and builds an ID allocator on it that takes the
 * lowest clear flag. The flag layer checks an index only against the block's byte size, so the ID
 * layer enforces its own range and subtracts the lower bound to get an index. Finding and marking
 * a free ID are separate steps without a lock, so threads sharing a manager must serialise their
 * calls.
 */
#include "gantrel/base/KvFlag.h"

#include <cstring>
#include <new>

// ---------------------------------------------------------------- KvFlag

KvFlag::KvFlag(unsigned __int64 anzahl) {
    // For anzahl 10 this gives 2 bytes, flags 0 to 15. The extra byte keeps index anzahl itself
    // valid, which KvIDManager needs because it passes letzter - erster.
    const unsigned __int64 bytes = anzahl / 8 + 1;
    // Kein Wurf bei zu großem Wunsch: ohne Block meldet jede Abfrage einfach 0 bzw. -1.
    m_pDaten.reset(new (std::nothrow) BYTE[bytes]());
    m_Groesse = m_pDaten ? bytes : 0;
}

KvFlag::KvFlag(const KvFlag& andere) {
    if (andere.m_Groesse == 0) return;
    m_pDaten.reset(new (std::nothrow) BYTE[andere.m_Groesse]());
    m_Groesse = m_pDaten ? andere.m_Groesse : 0;
    Copy(andere);
}

KvFlag& KvFlag::operator=(const KvFlag& andere) {
    // Bei Selbstzuweisung würde das Freigeben die eigenen Merker zerstören.
    if (this == &andere) return *this;
    // The old block goes first, so a failed allocation leaves this object empty rather than with
    // its former flags.
    m_pDaten.reset();
    m_Groesse = 0;
    if (andere.m_Groesse != 0) {
        m_pDaten.reset(new (std::nothrow) BYTE[andere.m_Groesse]());
        m_Groesse = m_pDaten ? andere.m_Groesse : 0;
        Copy(andere);
    }
    return *this;
}

KvFlag::~KvFlag() = default;

void KvFlag::Copy(const KvFlag& andere) {
    if (!andere.m_pDaten || andere.m_Groesse == 0 || !m_pDaten || m_Groesse < andere.m_Groesse) return;
    std::memcpy(m_pDaten.get(), andere.m_pDaten.get(), andere.m_Groesse);
}

// The sign test must precede the cast, which would turn a negative number into a huge index.
bool KvFlag::Gueltig(__int64 nummer) const {
    return m_pDaten && nummer >= 0 && static_cast<unsigned __int64>(nummer) / 8 < m_Groesse;
}

int KvFlag::setFlag(__int64 nummer, int status) {
    if (!Gueltig(nummer)) return 0;
    // Flag 10 lies in byte 1 under mask 0x04.
    const BYTE maske = static_cast<BYTE>(1u << (nummer % 8));
    if (status == 1)
        m_pDaten[nummer / 8] |= maske;
    else
        m_pDaten[nummer / 8] &= static_cast<BYTE>(~maske);
    return 1;
}

int KvFlag::getFlagStatus(__int64 nummer) const {
    if (!Gueltig(nummer)) return 0;
    return (m_pDaten[nummer / 8] >> (nummer % 8)) & 1;
}

__int64 KvFlag::SucheErstes(bool gesetzt) const {
    if (!m_pDaten) return -1;
    // A byte equal to this value cannot hold a match and is skipped whole. Searching for a clear
    // flag in FF 05 skips the first byte and returns 9.
    const BYTE uebergehen = gesetzt ? 0x00 : 0xFF;
    for (unsigned __int64 i = 0; i < m_Groesse; ++i) {
        if (m_pDaten[i] == uebergehen) continue;
        for (int bit = 0; bit < 8; ++bit) {
            if (((m_pDaten[i] >> bit) & 1) == (gesetzt ? 1 : 0)) return static_cast<__int64>(i * 8 + bit);
        }
    }
    return -1;
}

__int64 KvFlag::getErsteTrueFlag() const {
    return SucheErstes(true);
}
__int64 KvFlag::getErsteFalseFlag() const {
    return SucheErstes(false);
}
unsigned __int64 KvFlag::getGroesse() const {
    return m_Groesse;
}

// ---------------------------------------------------------------- KvIDManager

KvIDManager::KvIDManager(unsigned __int64 erster, unsigned __int64 letzter)
    : m_Erster(erster), m_Letzter(letzter),
      // Verkehrter Bereich: kein riesiger Block aus der unterlaufenen Differenz, GetId liefert dann -1.
      m_pFlags(new (std::nothrow) KvFlag(letzter >= erster ? letzter - erster : 0)) {}

KvIDManager::KvIDManager(const KvIDManager& andere)
    : m_Erster(andere.m_Erster), m_Letzter(andere.m_Letzter),
      m_pFlags(andere.m_pFlags ? new (std::nothrow) KvFlag(*andere.m_pFlags) : nullptr) {}

KvIDManager& KvIDManager::operator=(const KvIDManager& andere) {
    if (this == &andere) return *this;
    m_pFlags.reset();
    m_Erster = andere.m_Erster;
    m_Letzter = andere.m_Letzter;
    if (andere.m_pFlags) m_pFlags.reset(new (std::nothrow) KvFlag(*andere.m_pFlags));
    return *this;
}

KvIDManager::~KvIDManager() = default;

// Callers subtract m_Erster only after this check, so the unsigned difference cannot wrap.
bool KvIDManager::ImBereich(unsigned __int64 id) const {
    return m_pFlags && id >= m_Erster && id <= m_Letzter;
}

__int64 KvIDManager::GetId() {
    if (!m_pFlags || m_Letzter < m_Erster) return -1;
    const __int64 flag = m_pFlags->getErsteFalseFlag();
    // The block is rounded up to whole bytes, so a clear flag may lie beyond the range: with 0 to
    // 10 all taken, flag 11 is found and rejected.
    if (flag < 0 || static_cast<unsigned __int64>(flag) > m_Letzter - m_Erster) return -1;
    m_pFlags->setFlag(flag, 1);
    return static_cast<__int64>(m_Erster + flag);
}

bool KvIDManager::GetIdStatus(unsigned __int64 id) const {
    return ImBereich(id) && m_pFlags->getFlagStatus(static_cast<__int64>(id - m_Erster)) == 1;
}

void KvIDManager::SetId(unsigned __int64 id, int status) {
    if (ImBereich(id)) m_pFlags->setFlag(static_cast<__int64>(id - m_Erster), status);
}

// A released ID is handed out again as soon as it is the lowest free one.
void KvIDManager::LoescheId(unsigned __int64 id) {
    SetId(id, 0);
}

// ---------------------------------------------------------------- KvES

KvES& KvES::operator=(const KvES& andere) {
    Kennung = andere.Kennung;
    Wert = andere.Wert;
    Zahl64 = andere.Zahl64;
    Zahl32 = andere.Zahl32;
    Merker = andere.Merker;
    return *this;
}

// The cast selects the copy assignment, so the source keeps its values.
KvES& KvES::operator=(KvES&& andere) {
    return *this = static_cast<const KvES&>(andere);
}
