// Die Zeitplan-Dialoge der K.-o.-Runden: DialogRNDZeitplan (ein Spiel je Paarung; Runden "Runde %d", die
// Spiele über alle Runden durchgezählt), DialogHRRNDZeitplan (je Rundeneintrag; Spiele lassen sich aus-
// und einmaskieren) und DialogSatzZeitplan (Satzrunden unter ihren Rundennamen, je Runde ab 1 gezählt).
// Jeder ist eine ZeitplanQuelle über dem Dokument; der gemeinsame Dialog tut den Rest.
#pragma once

#include "app/dialogs/DialogZeitplan.h"

class RndDok;
class RndHRDok;
class SatzTurnierDok;

class RNDZeitplanQuelle : public ZeitplanQuelle {
public:
    explicit RNDZeitplanQuelle(RndDok* dok = nullptr) : m_pDok(dok) {}
    void SetDokument(RndDok* dok) { m_pDok = dok; }

    KvDokument* Dokument() override;
    bool HatRunden() override;
    std::vector<ZeitplanRunde> Runden() override;
    long long InitAntwort() const override { return 0; }
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    ZeitplanImportRegeln ImportRegeln() const override;
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;

private:
    RndDok* m_pDok;
};

class HRRNDZeitplanQuelle : public ZeitplanQuelle {
public:
    explicit HRRNDZeitplanQuelle(RndHRDok* dok = nullptr) : m_pDok(dok) {}
    void SetDokument(RndHRDok* dok) { m_pDok = dok; }

    KvDokument* Dokument() override;
    bool HatRunden() override;
    std::vector<ZeitplanRunde> Runden() override;
    long long InitAntwort() const override { return 0; }
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    bool MitWochentag() const override { return false; }
    bool KannMaskieren() const override { return true; }
    // In Rückspielen jedes markierte Spiel, im Endspiel nur das Spiel um Platz 3.
    bool Maskiere(long long eintragDaten, const std::vector<long long>& zeilenDaten, bool maskieren) override;
    ZeitplanImportRegeln ImportRegeln() const override;
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;

private:
    RndHRDok* m_pDok;
};

class DialogRNDZeitplan : public DialogZeitplan {
public:
    void SetDokument(RndDok* dok) {
        m_Quelle.SetDokument(dok);
        SetQuelle(dok ? &m_Quelle : nullptr);
    }

private:
    RNDZeitplanQuelle m_Quelle;
};

class DialogHRRNDZeitplan : public DialogZeitplan {
public:
    void SetDokument(RndHRDok* dok) {
        m_Quelle.SetDokument(dok);
        SetQuelle(dok ? &m_Quelle : nullptr);
    }

private:
    HRRNDZeitplanQuelle m_Quelle;
};

class SatzZeitplanQuelle : public ZeitplanQuelle {
public:
    explicit SatzZeitplanQuelle(SatzTurnierDok* dok = nullptr) : m_pDok(dok) {}
    void SetDokument(SatzTurnierDok* dok) { m_pDok = dok; }

    KvDokument* Dokument() override;
    bool HatRunden() override;
    std::vector<ZeitplanRunde> Runden() override;
    std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) override;
    bool MitWochentag() const override { return false; }
    ZeitplanImportRegeln ImportRegeln() const override;
    ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) override;

private:
    SatzTurnierDok* m_pDok;
};

class DialogSatzZeitplan : public DialogZeitplan {
public:
    void SetDokument(SatzTurnierDok* dok) {
        m_Quelle.SetDokument(dok);
        SetQuelle(dok ? &m_Quelle : nullptr);
    }

private:
    SatzZeitplanQuelle m_Quelle;
};
