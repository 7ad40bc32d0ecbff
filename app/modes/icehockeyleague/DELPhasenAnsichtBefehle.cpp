// Die Befehle des Menüs "DEL Option" (140), die der Rahmen an den Spieltag gibt: Teiltabellen, Best-of je Stufe,
// Tabellenplatz Findung, Torschützen und die CSV-Importe; "Zeitplan Partien" bekommt die Seite des gewählten
// Reiters (DELSeite). Jede Änderung macht das Dokument selbst.
#include "app/dialogs/SuchDialoge.h"
#include "app/modes/icehockeyleague/DELAnmeldung.h"
#include "app/modes/icehockeyleague/DELPhasenAnsicht.h"
#include "app/modes/icehockeyleague/DELZeitplan.h"
#include "app/resources/DELAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/views/AnzeigeTrefferListe.h"

#include "gantrel/window/KvFensterListe.h"

// DELPlatzierungsWahl.cpp
int WaehleDELPlatzierung(HWND besitzer, int tabellenTyp, int aktuell);

void DELPhasenAnsicht::AktualisiereAktive() {
    // The refresh goes through the tab container because the page the user sees may be another one
    // than this. Without a container nothing happens.
    if (m_pWirt) m_pWirt->AktualisiereAktive();
}

void DELPhasenAnsicht::ZeigeZeitplan(DELDok& dok) {
    DialogDELZeitPlan dialog;
    dialog.SetDokument(&dok);
    dialog.DoModal(m_hWnd);
}

// True means the command is dealt with, even if the user cancelled or there is no container;
// OnCommand then stops. False comes only from OpenligaBefehl and sends the command on to the base
// class.
bool DELPhasenAnsicht::MenueBefehl(int id) {
    switch (id) {
    case ID_DEL_VORL_TABELLE:
        m_Dok.ZeigeTeiltabelle(DelTeiltabelle::Vorlaeufig);
        return true;
    case ID_DEL_HEIM:
        m_Dok.ZeigeTeiltabelle(DelTeiltabelle::Heim);
        return true;
    case ID_DEL_AUSWAERTS:
        m_Dok.ZeigeTeiltabelle(DelTeiltabelle::Auswaerts);
        return true;
    case ID_DEL_ERGEBNISSE_TLN:
        if (m_pWirt) m_pWirt->ZeigeErgebnisseTln();
        return true;
    case ID_DEL_TABPLATZART: {
        // Der Dialog über der Tabelle am Rand; die legt sich über die Meldung des Dokuments neu aus.
        CFenster* tabelle = m_Rahmen.GetBereich(SlotDEL);
        m_Dok.BearbeiteTabellenplaetze(tabelle ? static_cast<HWND>(*tabelle) : m_hWnd);
        return true;
    }
    case ID_DEL_SUCHEN:
        if (m_pWirt) m_pWirt->OeffneSuche();
        return true;
    case ID_DEL_BESTOF_RUNDE:
        FrageBestOfRunde();
        return true;
    case ID_DEL_TABPL_FINDUNG: {
        const int wahl = WaehleDELPlatzierung(m_hWnd, m_Dok.GetTabellenTyp(), m_Dok.GetFolge());
        // A cancelled dialog gives -1 and keeps the current order. 0 is a valid choice: type 0
        // offers one order, type 1 two.
        if (wahl >= 0) m_Dok.SetzeTabellenart(m_Dok.GetTabellenTyp(), wahl);
        return true;
    }
    case ID_DEL_TREFFER: {
        KvArray<TlnTore> liste(20);
        m_Dok.SammleTorschuetzen(liste);
        AnzeigeTrefferListe::Oeffne(liste);
        return true;
    }
    case ID_DEL_IMPORT_SPIELTAG:
    case ID_DEL_IMPORT_PO:
    case ID_DEL_IMPORT_ERG: {
        KvStringW pfad;
        // A cancelled file choice still counts as handled, so the command does not travel on.
        if (!WaehleImportDatei(pfad)) return true;
        // The three case labels admit just these ids, so exactly one of the imports runs. The page
        // is laid out anew afterwards whatever the import brought.
        if (id == ID_DEL_IMPORT_SPIELTAG) m_Dok.ImportiereSpieltag(pfad);
        if (id == ID_DEL_IMPORT_PO) m_Dok.ImportierePlayoffPartien(pfad);
        if (id == ID_DEL_IMPORT_ERG) m_Dok.ImportiereErgebnisse(pfad);
        AktualisiereAktive();
        return true;
    }
    default:
        return OpenligaBefehl(id);
    }
}

// Erst die Warnung, dann der Dialog, bis ein Best-of von 3 bis 15 kommt oder abgebrochen wird.
void DELPhasenAnsicht::FrageBestOfRunde() {
    if (::MessageBoxW(m_hWnd,
                      L"Die Einstellungen verändert die Struktur der Partien, am Besten vor der Änderung die "
                      L"betroffenen Partien in der Runde auf offen stellen, wollen Sie fortfahren ?",
                      L"Partien ändern sich", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    KvArray<KvStringW> stufen(20);
    // The position in this list is the stage number: dialog.Auswahl goes to SetzeBestOfStufe
    // unchanged. The order must therefore match the stages of the document, from 0 for the
    // pre-playoffs to 3 for the final.
    for (const wchar_t* name : {L"Pre-Playoff maximal 15", L"Viertelfinale maximal 15", L"Halbfinale maximal 15",
                                L"Finale maximal 15"})
        stufen.AddElement(KvStringW(name));
    for (;;) {
        // Built anew in each round, so after a rejected value the dialog starts from its defaults
        // again. Cancelling is the way out without a change.
        DialogSaetzeproRunde dialog(IDD_SAETZEPRORUNDE);
        dialog.SetRunden(stufen);
        if (dialog.DoModal(m_hWnd) != IDOK) return;
        // Only the range is tested here: 3 and 15 pass, 2 and 16 bring the message and another
        // round.
        if (dialog.BestOf < DELDok::MinBestOf || dialog.BestOf > DELDok::MaxBestOf) {
            ::MessageBoxW(m_hWnd, L"Best of kann nicht größer als 15 sein oder kleiner 3", L"Best of zu groß", MB_OK);
            continue;
        }
        // The pages are laid out anew only if the document took the change; the question ends
        // either way.
        if (m_Dok.SetzeBestOfStufe(dialog.Auswahl, dialog.BestOf)) AktualisiereAktive();
        return;
    }
}
