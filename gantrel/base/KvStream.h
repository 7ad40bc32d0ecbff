// KvStream: ein COM-IStream über einem KvDateiStream, damit Systemfunktionen, die auf einen IStream
// schreiben oder von ihm lesen (ImageList_Write/ImageList_Read), direkt im Archiv arbeiten. Der Adapter
// lebt für die Dauer eines Aufrufs auf dem Stack des Aufrufers; der Referenzzähler steuert seine
// Lebensdauer nicht, Release löscht ihn nie.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <objidl.h>

class KvDateiStream;

class GANTREL_API KvStream : public IStream {
public:
    explicit KvStream(KvDateiStream* archiv);
    KvStream(const KvStream& andere) = default;
    KvStream& operator=(const KvStream& andere) = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& iid, void** objekt) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE Read(void* ziel, ULONG anzahl, ULONG* gelesen) override;
    HRESULT STDMETHODCALLTYPE Write(const void* quelle, ULONG anzahl, ULONG* geschrieben) override;
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER distanz, DWORD herkunft, ULARGE_INTEGER* neu) override;
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER groesse) override;
    HRESULT STDMETHODCALLTYPE CopyTo(IStream* ziel, ULARGE_INTEGER anzahl, ULARGE_INTEGER* gelesen,
                                     ULARGE_INTEGER* geschrieben) override;
    HRESULT STDMETHODCALLTYPE Commit(DWORD flags) override;
    HRESULT STDMETHODCALLTYPE Revert() override;
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER start, ULARGE_INTEGER anzahl, DWORD art) override;
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER start, ULARGE_INTEGER anzahl, DWORD art) override;
    HRESULT STDMETHODCALLTYPE Stat(STATSTG* stat, DWORD flags) override;
    HRESULT STDMETHODCALLTYPE Clone(IStream** kopie) override;
    virtual ~KvStream();

    long GetReferenzen() const { return m_Referenzen; }

private:
    KvDateiStream* m_pArchiv;
    long m_Referenzen;
};
