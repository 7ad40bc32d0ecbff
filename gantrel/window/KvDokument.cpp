/*
 * Implements the base document: a change status, neutral answers for commands and document
 * operations, and a save that works on a file beside the target. SpeichereSicher opens an archive
 * on a KvSicherDatei, lets the caller's function fill it, and replaces the target only after both
 * the function and the closing of the archive succeeded.
 */
#include "gantrel/window/KvDokument.h"

#include "gantrel/base/KvDateiStream.h"
#include "gantrel/base/KvFile.h"

KvDokument::KvDokument() = default;

KvDokument::KvDokument(KvAnsicht* /*ansicht*/) {}

KvDokument::KvDokument(const KvDokument& anderes) : m_nAenderungsStatus(anderes.m_nAenderungsStatus) {}

KvDokument& KvDokument::operator=(const KvDokument& anderes) {
    m_nAenderungsStatus = anderes.m_nAenderungsStatus;
    return *this;
}

KvDokument::~KvDokument() = default;

int KvDokument::GetAenderungsStatus() {
    return m_nAenderungsStatus;
}

void KvDokument::SetAenderungsStatus(int status) {
    m_nAenderungsStatus = status;
}

long long KvDokument::OnCommand(int /*id*/, int /*code*/, HWND /*steuerelement*/) {
    return -1;
}

long long KvDokument::OnNotify(unsigned long long /*idFrom*/, unsigned int /*code*/, void* /*kopf*/,
                               HWND /*hwndFrom*/) {
    return -1;
}

int KvDokument::OnNeuesDokument() {
    return 1;
}

int KvDokument::OnOpenDokument(const wchar_t* /*pfad*/) {
    return 0;
}

int KvDokument::OnCloseDokument() {
    return 0;
}

int KvDokument::OnSpeichernDokument(const wchar_t* /*pfad*/) {
    return 0;
}

// Das Archiv merkt sich jedes verlorene Schreiben; erst wenn es sauber schließt und die Datei auf der
// Platte ist, weicht die alte Datei.
bool KvDokument::SpeichereSicher(const wchar_t* pfad, Schreiber schreibe, void* daten) {
    if (!pfad || !schreibe) return false;
    KvSicherDatei datei;
    if (!datei.Beginne(pfad)) return false;
    bool ok = false;
    {
        // The inner block ends the archive's life before datei is discarded or swapped in, so
        // nothing can still write through it.
        KvDateiStream archiv;
        if (archiv.Open(&datei, KvDateiStream::Speichern, 4096, nullptr)) {
            ok = schreibe(archiv, daten);
            // Close stands left of && so that it runs even after schreibe failed.
            ok = archiv.Close() && ok;
        }
    }
    if (!ok) {
        datei.Verwerfe();
        return false;
    }
    if (!datei.Ersetze()) return false;
    SetAenderungsStatus(0);
    return true;
}
