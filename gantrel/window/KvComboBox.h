// KvComboBox: Hülle des Kombinationsfelds, durch das jede Auswahlliste des Programms geht (Runden,
// Gruppen, Ligen, Reihenfolgen, Teilnehmer). KvComboExBox: das erweiterte Kombinationsfeld mit
// Bildern, dessen inneres Kombinationsfeld wieder ein KvComboBox ist.
#pragma once

#include "gantrel/window/CFenster.h"

// Shows the control's state without storing any: indices count from 0, and a result of -1 (CB_ERR)
// reports an error or the absence of a selection. Adding, inserting or deleting entries shifts
// indices, so an index kept from earlier may then mean another entry.
class GANTREL_API KvComboBox : public CFenster {
public:
    // Größter Eintragstext, den GetText liefert; längere Einträge geben einen leeren Text.
    static constexpr int MaxText = 511;

    KvComboBox();
    // Takes a non-const reference and gives a second object for the same window, not a second
    // control.
    KvComboBox(KvComboBox& anderes);
    ~KvComboBox() override;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    int Create(unsigned long stil, unsigned long exStil, const KvRect& platz, HWND parent,
               unsigned long long id);

    // An empty result may mean an empty entry, a bad index or a text that is too long;
    // GetLbTextLen tells them apart.
    KvStringW GetText(int index);
    KvStringW GetCueBanner();
    KvRect GetDroppedControlRect();

    int AddString(const wchar_t* text);
    int InsertString(int index, const wchar_t* text);
    int DeleteString(int index);
    void ResetContent();
    int Dir(unsigned int attribute, const wchar_t* muster);
    int FindString(int anfang, const wchar_t* text);
    int FindStringExact(int anfang, const wchar_t* text);
    int SelectString(int anfang, const wchar_t* text);
    int GetCount();
    int GetCurSel();
    int SetCurSel(int index);
    // Length in characters without the terminator, CB_ERR for a bad index.
    int GetLbTextLen(int index);
    // The value is wide enough for a pointer. The control only stores it and never frees what it
    // points to.
    long long GetItemData(int index);
    int SetItemData(int index, long long wert);
    int GetItemHeight(int index);
    int SetItemHeight(int index, int hoehe);
    int GetComboBoxInfo(COMBOBOXINFO* info);
    int SetCueBanner(const wchar_t* text);
    int GetDroppedState();
    int ShowDropDown(int zeigen);
    int GetDroppedWidth();
    int SetDroppedWidth(int breite);
    unsigned long GetEditSel(unsigned long* anfang, unsigned long* ende);
    int SetEditSel(int anfang, int ende);
    int LimitText(int maximum);
    int GetExtendedUI();
    int SetExtendedUI(int merkmal);
    int GetHorizontalExtent();
    void SetHorizontalExtent(int breite);
    unsigned long GetLocale();
    unsigned long SetLocale(unsigned long gebiet);
    int GetMinVisible();
    int SetMinVisible(int anzahl);
    int GetTopIndex();
    int SetTopIndex(int index);
    int InitStorage(int eintraege, unsigned long bytes);
};

// Is itself a KvComboBox, so counting and selecting go through the inherited methods, while
// entries with pictures go through the item methods. Its Create methods hide those of the base and
// make a ComboBoxEx window instead.
class GANTREL_API KvComboExBox : public KvComboBox {
public:
    // Größe des Textpuffers der Eintragsoperationen, Abschluss eingeschlossen.
    static constexpr int MaxItemText = 256;

    KvComboExBox();
    KvComboExBox(KvComboExBox& anderes);
    ~KvComboExBox() override;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    int Create(unsigned long stil, unsigned long exStil, const KvRect& platz, HWND parent,
               unsigned long long id);

    // Returned by value; the object refers to the existing inner control and creates none.
    KvComboBox GetComboControl();
    HWND GetEditControl();
    HIMAGELIST GetImageList();
    HIMAGELIST SetImageList(HIMAGELIST bilder);
    unsigned long GetExtendedStyle();
    unsigned long SetExtendedStyle(unsigned long maske, unsigned long stil);
    int HasEditChange();
    int DeleteItem(int index);
    KvStringW GetItem(int index);
    // The caller sets mask and iItem, and for text also the buffer and its size. A null record
    // gives 0 without any message.
    int GetItem(COMBOBOXEXITEMW* eintrag);
    int InsertItem(COMBOBOXEXITEMW* eintrag);
    int SetItem(COMBOBOXEXITEMW* eintrag);
    int InsertItem(int index, const wchar_t* text);
    int SetItem(int index, const wchar_t* text);
    // Der erste Wert ist ohne Bedeutung; Maske nur CBEIF_TEXT, Bild 0.
    int InsertItem(int unbenutzt, const wchar_t* text, int index, int auswahlBild, int ueberlagerung,
                   int einzug, long long daten);
    // Here index is the third value, after the text, unlike in the short overload where it comes
    // first.
    int SetItem(int unbenutzt, const wchar_t* text, int index, int auswahlBild, int ueberlagerung, int einzug,
                long long daten);
    // Gibt den Fokus dem Elternfenster, wenn er im Feld liegt.
    void KillComboFocus();
    int GetUnicodeFormat();
    int SetUnicodeFormat(int merkmal);
    void SetWindowTheme(const wchar_t* name);
};
