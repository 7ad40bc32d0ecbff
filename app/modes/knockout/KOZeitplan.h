// Die Zeitplan-Dialoge des K.-o.-Baums (DialogKOZeitplan, Modus 4 und 5) und von xWeiter / xRaus
// (DialogXWTZeitplan, Modus 7): je eine ZeitplanQuelle über dem Dokument. Beide zeigen den ganzen Plan in
// einer Liste, die Rundenauswahl bleibt grau.
#pragma once

#include "app/dialogs/DialogZeitplan.h"

class KOTurnierDok;
class xWeiterDoc;

// Alle Spiele des Baums, Nummer = Index + 1; Namen offener Plätze bleiben leer.
class KOZeitplanQuelle : public ZeitplanQuelle {
public:
    explicit KOZeitplanQuelle(KOTurnierDok* dok = nullptr) : m_pDok(dok) {}
    void SetDokument(KOTurnierDok* dok) { m_pDok = dok; }

    KvDokument* Dokument() override;
    std::vector<ZeitplanRunde> Runden() override { return {}; }
    long long InitAntwort() const override { return 0; }
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    ZeitplanImportRegeln ImportRegeln() const override;
    // Beide Namen in beliebiger Folge.
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;

private:
    KOTurnierDok* m_pDok;
};

// Nur Spiele, deren beide Teams feststehen; die Nummern behalten ihre Lücken. "Anwenden" lässt den
// Wochentag, wie er war.
class XWTZeitplanQuelle : public ZeitplanQuelle {
public:
    explicit XWTZeitplanQuelle(xWeiterDoc* dok = nullptr) : m_pDok(dok) {}
    void SetDokument(xWeiterDoc* dok) { m_pDok = dok; }

    KvDokument* Dokument() override;
    std::vector<ZeitplanRunde> Runden() override { return {}; }
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    bool MitWochentag() const override { return false; }
    ZeitplanImportRegeln ImportRegeln() const override;
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;

private:
    xWeiterDoc* m_pDok;
};

class DialogKOZeitplan : public DialogZeitplan {
public:
    void SetDokument(KOTurnierDok* dok) {
        m_Quelle.SetDokument(dok);
        SetQuelle(dok ? &m_Quelle : nullptr);
    }

private:
    KOZeitplanQuelle m_Quelle;
};

class DialogXWTZeitplan : public DialogZeitplan {
public:
    void SetDokument(xWeiterDoc* dok) {
        m_Quelle.SetDokument(dok);
        SetQuelle(dok ? &m_Quelle : nullptr);
    }

private:
    XWTZeitplanQuelle m_Quelle;
};
