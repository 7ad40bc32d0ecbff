/*
 * Translates IStream calls into calls on an archive that the adapter only points to and does not
 * own. Reading, writing and seeking keep no position here, so calls through the adapter and direct
 * calls on the archive move the same one. The region locks report success without doing anything,
 * and the remaining optional operations answer E_NOTIMPL.
 */
#include "gantrel/base/KvStream.h"

#include "gantrel/base/KvDateiStream.h"
#include "gantrel/base/KvFile.h"

#include <cstring>

KvStream::KvStream(KvDateiStream* archiv) : m_pArchiv(archiv), m_Referenzen(0) {}

KvStream::~KvStream() = default;

HRESULT KvStream::QueryInterface(const GUID& iid, void** objekt) {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IStream)) {
        if (!objekt) return E_POINTER;
        *objekt = static_cast<IStream*>(this);
        return S_OK;
    }
    // COM expects a null result pointer when an interface is refused, so that the caller does not
    // use an old value.
    if (objekt) *objekt = nullptr;
    return E_NOINTERFACE;
}

ULONG KvStream::AddRef() {
    return static_cast<ULONG>(++m_Referenzen);
}

ULONG KvStream::Release() {
    return static_cast<ULONG>(--m_Referenzen);
}

HRESULT KvStream::Read(void* ziel, ULONG anzahl, ULONG* gelesen) {
    if (!ziel || !m_pArchiv) return E_POINTER;
    unsigned n = m_pArchiv->Read(ziel, anzahl);
    // 0xFFFFFFFF is the archive's special value; it becomes 0 so that the caller does not take it
    // for a count of about four billion bytes.
    if (gelesen) *gelesen = (n == 0xFFFFFFFFu) ? 0 : n;
    return S_OK;
}

HRESULT KvStream::Write(const void* quelle, ULONG anzahl, ULONG* geschrieben) {
    if (!quelle || !m_pArchiv) return E_POINTER;
    unsigned n = m_pArchiv->Write(quelle, anzahl);
    if (geschrieben) *geschrieben = (n == 0xFFFFFFFFu) ? 0 : n;
    return S_OK;
}

HRESULT KvStream::Seek(LARGE_INTEGER distanz, DWORD herkunft, ULARGE_INTEGER* neu) {
    if (!m_pArchiv) return E_POINTER;
    // Any origin other than END or CUR counts from the start.
    unsigned long methode = (herkunft == STREAM_SEEK_END) ? 2 : (herkunft == STREAM_SEEK_CUR) ? 1 : 0;
    unsigned long long pos = m_pArchiv->Seek(distanz.QuadPart, methode);
    if (neu) neu->QuadPart = pos;
    return S_OK;
}

HRESULT KvStream::SetSize(ULARGE_INTEGER) {
    return E_NOTIMPL;
}

HRESULT KvStream::CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) {
    return E_NOTIMPL;
}

HRESULT KvStream::Commit(DWORD) {
    return E_NOTIMPL;
}

HRESULT KvStream::Revert() {
    return E_NOTIMPL;
}

HRESULT KvStream::LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) {
    return S_OK;
}

HRESULT KvStream::UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) {
    return S_OK;
}

HRESULT KvStream::Clone(IStream**) {
    return E_NOTIMPL;
}

HRESULT KvStream::Stat(STATSTG* stat, DWORD flags) {
    if (!stat || !m_pArchiv) return E_POINTER;
    // Clears everything first, so the name stays null when it is not requested and the times stay
    // 0 without a file.
    std::memset(stat, 0, sizeof(STATSTG));
    KvFile* datei = m_pArchiv->GetFile();
    if (flags == STATFLAG_DEFAULT) {
        // name must live until the copy is made, since text points into it.
        KvStringW name = datei ? datei->GetFileName() : KvStringW(L"");
        const wchar_t* text = name.getData();
        size_t laenge = text ? wcslen(text) : 0;
        // The caller frees the name with CoTaskMemFree, so it has to come from this allocator.
        // Five characters take (5 + 1) * 2 = 12 bytes.
        auto* kopie = static_cast<wchar_t*>(CoTaskMemAlloc((laenge + 1) * sizeof(wchar_t)));
        if (!kopie) return STG_E_INSUFFICIENTMEMORY;
        if (laenge) std::memcpy(kopie, text, laenge * sizeof(wchar_t));
        kopie[laenge] = 0;
        stat->pwcsName = kopie;
    }
    stat->type = STGTY_STREAM;
    stat->cbSize.QuadPart = datei ? datei->GetFileSize() : 0;
    // Ohne gültiges Handle (etwa bei einer Speicherdatei) bleiben die Zeiten 0.
    if (datei) {
        HANDLE h = datei->GetFileHandle();
        if (h != INVALID_HANDLE_VALUE && h != nullptr)
            ::GetFileTime(h, &stat->ctime, &stat->atime, &stat->mtime);
    }
    stat->grfMode = 0;
    stat->grfLocksSupported = LOCK_EXCLUSIVE;
    return S_OK;
}
