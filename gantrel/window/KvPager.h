// KvPager, KvHotKey, KvIPAdress und KvSyslink: dünne Hüllen um den Pager ("SysPager", ein rollender
// Rahmen um ein breiteres Kind), das Tastenkürzelfeld ("msctls_hotkey32"), das IPv4-Adressfeld
// ("SysIPAddress32") und den Text mit Links ("SysLink"). Jede Methode schickt eine Nachricht an das
// Steuerelement und gibt seine Antwort zurück.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/window/CFenster.h"

struct IDropTarget;

class GANTREL_API KvPager : public CFenster {
public:
    KvPager() = default;
    KvPager(KvPager& anderes) : CFenster(anderes) {}
    ~KvPager() override = default;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    int Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent, unsigned long long id);

    void SetChild(HWND kind);
    void RecalcSize();
    void ForwardMouse(int weiterleiten);
    unsigned long SetBKColor(unsigned long farbe);
    unsigned long GetBKColor();
    int SetBorder(int rand);
    int GetBorder();
    int SetPos(int position);
    int GetPos();
    int SetButtonSize(int groesse);
    int GetButtonSize();
    unsigned long GetButtonState(int knopf);
    void GetDropTarget(IDropTarget** ziel);
};

class GANTREL_API KvHotKey : public CFenster {
public:
    KvHotKey() = default;
    explicit KvHotKey(HWND hwnd);
    KvHotKey(KvHotKey& anderes) : CFenster(anderes) {}
    ~KvHotKey() override = default;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    int Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent, unsigned long long id);

    // Taste und Umschalter (HOTKEYF_...). Das Steuerelement liest nur ein Wort: Taste im unteren,
    // Umschalter im oberen Byte. Ein schon gepacktes Wort mit 0 als zweitem Wert bleibt, wie es ist.
    void SetHotKey(unsigned short taste, unsigned short umschalter);
    // Taste im unteren, Umschalter im oberen Byte.
    unsigned short GetHotKey();
    void SetRules(unsigned long ungueltig, unsigned short ersatz);
};

class GANTREL_API KvIPAdress : public CFenster {
public:
    KvIPAdress() = default;
    KvIPAdress(KvIPAdress& anderes) : CFenster(anderes) {}
    ~KvIPAdress() override = default;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    int Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent, unsigned long long id);

    void ClearAddress();
    void SetAddress(unsigned long adresse);
    // Die gepackte Adresse (MAKEIPADDRESS); 0 für ein leeres Feld.
    unsigned long GetAddress();
    int SetRange(int feld, unsigned char unten, unsigned char oben);
    void SetFocus(int feld);
    int IsBlank();
};

class GANTREL_API KvSyslink : public CFenster {
public:
    KvSyslink() = default;
    KvSyslink(KvSyslink& anderes) : CFenster(anderes) {}
    ~KvSyslink() override = default;

    // Der Text trägt die Links als <a>-Auszeichnung.
    int Create(const wchar_t* text, unsigned long stil, unsigned long exStil, int x, int y, int breite,
               int hoehe, HWND parent, unsigned long long id);
    int Create(const wchar_t* text, unsigned long stil, unsigned long exStil, KvRect rect, HWND parent,
               unsigned long long id);

    int HitTest(LHITTESTINFO* info);
    int GetIdealHeight();
    // Die Größe landet als cx/cy in left/top des Rechtecks.
    int GetIdealSize(int maxBreite, RECT* groesse);
    int SetItem(LITEM* eintrag);
    int GetItem(LITEM* eintrag);
};
