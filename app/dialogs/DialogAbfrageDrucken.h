// DialogAbfrageDrucken (Vorlage 116): fragt vor Seitenansicht oder Drucken, welches von zwei Dingen gemeint
// ist. Frage, Überschrift und die Texte der beiden Knöpfe gibt der Aufrufer vor. DoModal liefert 5024 für
// den ersten Knopf, 5029 für den zweiten und 2, wenn der Dialog ohne Wahl geschlossen wurde.
#pragma once

#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvDialog.h"

class DialogAbfrageDrucken : public KvDialog {
public:
    static constexpr unsigned Vorlage = 116;
    enum : int { IdKnopf1 = 5024, IdKnopf2 = 5029, IdFrage = 5030 };

    DialogAbfrageDrucken(const wchar_t* frage = nullptr, const wchar_t* titel = nullptr,
                         const wchar_t* text1 = nullptr, const wchar_t* text2 = nullptr);
    ~DialogAbfrageDrucken() override;

    long long OnCommand(int id, int code, HWND steuerelement) override;
    long long OnInitDialog(LPARAM lParam) override;

    KvStringW Frage;
    KvStringW Titel;
    KvStringW Text1;
    KvStringW Text2;
};
