#include "gantrel/window/KvPanel.h"

#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvFrameFenster.h"

namespace {

// Über die Fensterliste, nie über einen gemerkten Zeiger: ein Rahmen, dessen Fenster schon geht, hat
// sich dort ausgetragen.
KvFrameFenster* RahmenVon(HWND parent) {
    CFenster* objekt = KvXFindeWinObjekt(parent);
    return objekt && objekt->IsFrame() ? static_cast<KvFrameFenster*>(objekt) : nullptr;
}

} // namespace

KvPanel& KvPanel::operator=(KvPanel& anderes) {
    if (&anderes == this) return *this;
    CFenster::operator=(anderes);
    m_hParent = anderes.m_hParent;
    return *this;
}

// Ein Alias meldet nichts ab: das Panel gehört dem Objekt, das es angelegt hat.
KvPanel::~KvPanel() {
    if (!IsAttached()) MeldeAb();
}

void KvPanel::OnDestroy() {
    MeldeAb();
}

void KvPanel::MeldeAn(HWND parent) {
    m_hParent = parent;
    if (KvFrameFenster* rahmen = RahmenVon(parent)) rahmen->AddPanel(this);
}

void KvPanel::MeldeAb() {
    if (!m_hParent) return;
    HWND parent = m_hParent;
    m_hParent = nullptr;
    if (KvFrameFenster* rahmen = RahmenVon(parent)) rahmen->DeletePanel(this);
}
