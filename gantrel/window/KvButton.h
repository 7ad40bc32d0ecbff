// KvButton: Hülle des System-Knopfs (Druckknopf, Kontrollkästchen, Optionsfeld, Gruppenfeld, selbst
// gezeichnete Knöpfe) mit einem Hover-Effekt: außer einfachen Druck- und Optionsknöpfen zeigt jeder
// Knopf den gedrückten Zustand, solange die Maus über ihm steht. KvButton_ImageList hält die
// Bildlisten-Beschreibung eines Knopfs.
#pragma once

#include "gantrel/window/CFenster.h"

// Holds one BUTTON_IMAGELIST by value and hands out either a const reference or a writable pointer
// to it. KvButton::SetImageList takes such a pointer, so a filled object can be passed there
// directly through its conversion operator.
class GANTREL_API KvButton_ImageList {
public:
    KvButton_ImageList();
    KvButton_ImageList(const KvButton_ImageList& anderes);
    KvButton_ImageList& operator=(const KvButton_ImageList& anderes);
    // Takes over a bare system structure, such as the one KvButton::GetImageList returns by value.
    KvButton_ImageList& operator=(const BUTTON_IMAGELIST& liste);
    virtual ~KvButton_ImageList();

    void Attach(HIMAGELIST bilder, RECT rand, unsigned int ausrichtung);
    const BUTTON_IMAGELIST& GetImageList() const { return m_ImageList; }
    // The pointer leads to the private member itself, so writes through it change this object, and
    // it must not be used after the object is gone.
    operator BUTTON_IMAGELIST*() { return &m_ImageList; }

private:
    BUTTON_IMAGELIST m_ImageList;
};

// Wraps a system button as a CFenster and adds one piece of state of its own, the hover flag. The
// hover subclass procedure is static because the system calls it without an object; its reference
// data lets it find its way back to the button.
class GANTREL_API KvButton : public CFenster {
public:
    // Kennung der Hover-Unterklasse.
    static constexpr unsigned long long HoverKennung = 5007;

    KvButton();
    // Takes a non-const reference, so a temporary or a const button cannot be copied.
    KvButton(KvButton& anderes);
    KvButton& operator=(KvButton& anderes);
    ~KvButton() override;

    int Create(const wchar_t* titel, unsigned long stil, unsigned long exStil, int x, int y, int breite,
               int hoehe, HWND parent, unsigned long long id);
    int Create(const wchar_t* titel, unsigned long stil, unsigned long exStil, const KvRect& platz,
               HWND parent, unsigned long long id);

    bool IsHover() const { return m_bHover; }

    void ButtonClick();
    int GetCheck();
    void SetCheck(int zustand);
    int GetState();
    void SetState(int zustand);
    void SetButtonStyle(unsigned int stil, int neuZeichnen);
    void SetDontClick(int merkmal);
    HBITMAP GetBitmap();
    HBITMAP SetBitmap(HBITMAP bitmap);
    HICON GetIcon();
    HICON SetIcon(HICON icon);
    int GetIdealSize(SIZE* groesse);
    BUTTON_IMAGELIST GetImageList();
    int SetImageList(BUTTON_IMAGELIST* liste);
    int GetNote(unsigned long* laenge, wchar_t* puffer);
    int GetNoteLength();
    int SetNote(const wchar_t* text);
    int GetSplitInfo(BUTTON_SPLITINFO* info);
    int SetSplittInfo(BUTTON_SPLITINFO* info);
    int SetDropDownState(int zustand);
    int SetShield(int merkmal);
    int GetTextMargin(RECT* rand);
    int SetTextMargin(RECT* rand);
    // Same margins as the RECT overload, given as single values in the order of the RECT fields.
    int SetTextMargin(int links, int oben, int rechts, int unten);

    // Hover-Unterklasse 5007, Referenzdaten: die Kennung des Knopfs.
    static LRESULT CALLBACK SC_Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR kennung,
                                    DWORD_PTR daten);

private:
    // False from construction on, so IsHover is already defined before a window exists.
    bool m_bHover = false;
};
