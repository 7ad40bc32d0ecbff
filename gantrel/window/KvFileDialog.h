// KvFileDialog: der klassische Öffnen- und Speichern-Dialog (GetOpenFileNameW, GetSaveFileNameW) im
// Explorer-Stil. Eine Hakenprozedur bindet das Objekt an das Kinddialogfenster, das das System in den
// Dateidialog setzt, und gibt dessen Meldungen an virtuelle Funktionen; Ordner und Auswahl merkt sich
// das Objekt bei jedem Wechsel. Datensatz und Puffer liegen im Objekt.
#pragma once

#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvDialog.h"

#include <commdlg.h>
#include <shtypes.h>

class GANTREL_API KvFileDialog : public KvDialog {
public:
    // Speichern (nicht 0) oder Öffnen, Standardendung, Anfangsname, Filter (Texte mit Abschluss, am Ende
    // ein leerer), Titel, Besitzer, Merkmale. Endung, Filter und Titel werden nicht kopiert. Ein Filter
    // mit 256 Zeichen oder mehr fällt weg.
    KvFileDialog(int speichern, const wchar_t* endung, const wchar_t* dateiname, const wchar_t* filter,
                 const wchar_t* titel, HWND besitzer, DWORD merkmale);
    // Der Datensatz zeigt in die eigenen Puffer und auf das eigene Objekt.
    KvFileDialog(const KvFileDialog&) = delete;
    KvFileDialog& operator=(const KvFileDialog&) = delete;
    ~KvFileDialog() override;

    // ---- eigene Fächer hinter denen von KvDialog ----
    virtual UINT_PTR OnFileOKString(OPENFILENAMEW* ofn);
    virtual void On_InitDone(HWND dialog, UINT_PTR id);
    virtual UINT On_FileOK(HWND dialog, UINT_PTR id);
    virtual UINT On_IncludeItem(HWND dialog, UINT_PTR id, void* ordner, const ITEMIDLIST* element);
    virtual void On_FolderChange(HWND dialog, UINT_PTR id);
    virtual void On_SelChange(HWND dialog, UINT_PTR id);
    virtual void On_TypeChange(HWND dialog, UINT_PTR id, DWORD filterIndex);
    virtual void On_Help(HWND dialog, UINT_PTR id);
    virtual UINT On_ShareViolation(HWND dialog, UINT_PTR id, const wchar_t* datei);
    virtual UINT_PTR OnHook(UINT message, WPARAM wParam, LPARAM lParam);

    // 1, wenn eine Datei gewählt wurde, sonst 2 (Abbruch und jeder Fehler des Dialogs).
    INT_PTR DoModal();
    void Create() {}

    KvStringW GetFullPathNameW() const;
    KvStringW GetFileName() const;
    // Der Ordner der Wahl, ohne den letzten Trenner.
    KvStringW GetFilePath() const;
    WORD GetFileOffset() const { return m_ofn.nFileOffset; }
    WORD GetExtOffset() const { return m_ofn.nFileExtension; }
    // Über den Datensatz dürfen Aufrufer vor DoModal Felder ändern.
    OPENFILENAMEW* GetOFN() { return &m_ofn; }
    const KvStringW& GetAktuellerOrdner() const { return m_Ordner; }
    const KvStringW& GetAuswahlPfad() const { return m_AuswahlPfad; }
    const KvStringW& GetAuswahlName() const { return m_AuswahlName; }
    // Nur solange der Dialog offen ist.
    void SetDefExt(const wchar_t* endung);

    static UINT_PTR CALLBACK OFNHookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    KvStringW m_Ordner;
    KvStringW m_AuswahlPfad;
    KvStringW m_AuswahlName;
    wchar_t m_Titel[MAX_PATH] = {};
    wchar_t m_Datei[MAX_PATH] = {};
    int m_nSpeichern = 0;
    OPENFILENAMEW m_ofn{};

private:
    // Das Dateidialogfenster, in dem das gebundene Kindfenster sitzt.
    HWND Dateidialog() const;
    UINT_PTR Meldung(const OFNOTIFYW* meldung);
};
