// Die beiden Dialoge, mit denen der Benutzer die rechnerweiten Listen des Teilnehmerspeichers von Hand
// pflegt: DialogGlobaleListe benennt Teilnehmer mit gespeichertem Logo um oder löscht sie,
// DialogTrefferliste ändert Namen und Torzahl lokaler Schützen und löscht lokale Schützen und die Schützen
// importierter Tore. Beide arbeiten über die Verbindungen und die Schlüsselregel des Speichers; was gelöscht
// wird, sind genau die Zeilen der gewählten Einträge. Einen leeren neuen Namen nehmen sie nicht an: er
// gäbe einen leeren Schlüssel, und den schreibt der Speicher nie.
#pragma once

#include "gantrel/window/KvDialog.h"
#include "gantrel/window/KvEdit.h"
#include "gantrel/window/KvListBox.h"

#include <vector>

class TeilnehmerSpeicher;

class DialogGlobaleListe : public KvDialog {
public:
    explicit DialogGlobaleListe(TeilnehmerSpeicher& speicher);
    ~DialogGlobaleListe() override;
    DialogGlobaleListe(const DialogGlobaleListe&) = delete;
    DialogGlobaleListe& operator=(const DialogGlobaleListe&) = delete;

    long long OnInitDialog(LPARAM lParam) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;

private:
    void FuelleListe();
    void Loesche();
    void BenenneUm();
    void Gewaehlt();

    TeilnehmerSpeicher& m_Speicher;
    KvListBox m_Liste;
    KvEdit m_Name;
    KvEdit m_Anzahl;
};

class DialogTrefferliste : public KvDialog {
public:
    explicit DialogTrefferliste(TeilnehmerSpeicher& speicher);
    ~DialogTrefferliste() override;
    DialogTrefferliste(const DialogTrefferliste&) = delete;
    DialogTrefferliste& operator=(const DialogTrefferliste&) = delete;

    long long OnInitDialog(LPARAM lParam) override;
    long long OnCommand(int id, int code, HWND steuerelement) override;
    void OnDestroy() override;

    // Ein Eintrag der Importliste: "4711 | Name". false, wenn er nicht so aussieht.
    static bool TeileImportEintrag(const wchar_t* eintrag, long long& idTor, KvStringW& name);

private:
    void FuelleLokal();
    void FuelleImport();
    void Loesche();
    void LoescheLokal(const std::vector<int>& wahl);
    void LoescheImport(const std::vector<int>& wahl);
    void Uebernimm();
    void LokalGewaehlt();
    void ImportGewaehlt();

    TeilnehmerSpeicher& m_Speicher;
    KvListBox m_Lokal;
    KvListBox m_Import;
    KvEdit m_Name;
    KvEdit m_Tore;
    KvEdit m_AnzahlLokal;
    KvEdit m_AnzahlImport;
};
