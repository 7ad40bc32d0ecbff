// KvDialogAnsicht: eine Dialogseite, die rollt wie eine Ansicht. Ihre Steuerelemente liegen auf einem
// Inhaltsbereich (SetClientRange), der größer sein darf als das Fenster; die Seite zeigt und bemisst
// ihre Rollbalken selbst und schiebt beim Rollen die Steuerelemente mit. Wie eine Ansicht trägt sie
// einen Zeiger auf ihr Dokument (nicht besessen). Der Einstellungsrahmen (KvEinstellung) führt solche
// Seiten, etwa die Seite des Assistenten für ein neues Turnier.
#pragma once

#include "gantrel/window/KvDialog.h"

class KvDokument;

class GANTREL_API KvDialogAnsicht : public KvDialog {
public:
    explicit KvDialogAnsicht(unsigned int id);
    explicit KvDialogAnsicht(const wchar_t* name);
    KvDialogAnsicht();
    // Übernimmt Vorlage und Elternfenster des Dialogs, kein Fenster.
    explicit KvDialogAnsicht(const KvDialog& dialog);
    ~KvDialogAnsicht() override;

    // ---- überschriebene Fächer ----
    void OnDestroy() override;
    long long OnHScroll(int anforderung, int position, HWND rollbalken) override;
    long long OnMouseWheel(short delta, short tasten, POINTS pt) override;
    long long OnSize(unsigned long long art, SIZE* groesse) override;
    long long OnVScroll(int anforderung, int position, HWND rollbalken) override;
    // Rollt immer weich (SW_SMOOTHSCROLL dazu).
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                     RECT* clip) override;

    KvDokument* GetDokument() const { return m_pDokument; }
    void SetDokument(KvDokument* dokument) { m_pDokument = dokument; }

protected:
    // Solange ein Größendurchgang läuft: das Zeigen oder Verstecken eines Balkens schickt ein
    // weiteres WM_SIZE, das nichts tun darf.
    bool m_bBeschaeftigt = false;
    KvDokument* m_pDokument = nullptr;
};
