// KvApp: das Anwendungsobjekt der Bibliothek. Das Programm leitet seine Anwendung davon ab, legt
// genau eine globale Instanz an und ruft AppInit aus seinem Einstiegspunkt. AppInit bereitet die
// Plattform vor (gepuffertes Zeichnen, Common Controls, Rich-Edit, Fensterklassen, GDI+, COM), ruft
// OnInit, lässt die Nachrichtenschleife laufen und endet immer mit AppExit.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

class KvFrameFenster;

// Meldet die Fensterklassen der Bibliothek an, wie AppInit es tut (eine schon angemeldete bleibt, wie sie
// ist). Für Fenster, die ohne Anwendungsobjekt entstehen, etwa in Tests.
GANTREL_API void KvXRegistriereFensterKlassen();

class GANTREL_API KvApp {
public:
    KvApp();
    KvApp(const KvApp& andere);
    KvApp& operator=(const KvApp& andere);

    // ---- virtuelle Funktionen, feste Reihenfolge ----
    virtual ~KvApp();
    virtual bool OnInit();
    virtual bool OnExit();
    virtual int OnCommand(int id, int code, HWND steuerelement);
    virtual int OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom);
    virtual int Run();
    virtual bool OnIdle(unsigned int zaehler);

    int AppInit(wchar_t* befehlszeile, int anzeige, HINSTANCE instanz);
    void AppExit();
    // GDI+ und COM für diesen Thread, einmal; AppInit ruft es vor OnInit, außer die Anwendung hat
    // m_bGdiplusUndComSpaeter gesetzt: dann ruft sie es selbst, bevor sie eines davon braucht.
    void StarteGdiplusUndCom();

    bool LoadAcceleratorsW(unsigned int id);
    void SetAppName(const wchar_t* name);
    KvStringW GetAppName() const;
    wchar_t* GetCmdLine() const { return m_pCmdLine; }
    int GetCommandShow() const { return m_nCmdShow; }
    KvStringW GetThreadPath() const;
    HINSTANCE GetHinstance() const;
    HINSTANCE GetDllHandle() const;
    unsigned long GetThreadID() const;
    KvFrameFenster* GetFrame() const { return m_pFrame; }

protected:
    HACCEL m_hAccel = nullptr;
    MSG m_Msg{};
    wchar_t* m_pCmdLine = nullptr;
    int m_nCmdShow = 0;
    KvStringW m_ThreadPath;
    HINSTANCE m_hInstance = nullptr;
    KvStringW m_AppName;
    // Ein Programm, dessen erstes Bild ohne GDI+ und COM auskommt, lädt deren DLLs erst danach.
    bool m_bGdiplusUndComSpaeter = false;

public:
    // Das Programm setzt den Rahmen direkt nach dessen Anlegen; gehört nicht der Anwendung.
    KvFrameFenster* m_pFrame = nullptr;
};
