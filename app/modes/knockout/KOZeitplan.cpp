/*
 * Builds the rows of the schedule dialogs from the matches of the two knockout documents. Each row
 * carries two pointers into its match, one to the "kickoff is set" flag and one to the kickoff
 * value, so a write through them changes the document itself. FindeImport hands out the same pair
 * for a match found by its two team names, or an empty pair if there is none. Without a document
 * the rows stay empty too.
 */
#include "app/modes/knockout/KOZeitplan.h"

#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/knockout/xWeiterDoc.h"

// ---- K.-o.-Baum

KvDokument* KOZeitplanQuelle::Dokument() {
    return m_pDok;
}

std::vector<ZeitplanZeile> KOZeitplanQuelle::Zeilen(int /*eintrag*/, long long /*daten*/,
                                                    bool /*beimOeffnen*/) {
    std::vector<ZeitplanZeile> zeilen;
    for (int i = 0; m_pDok && i < m_pDok->GetAnzahlPartien(); ++i) {
        KOPartie* p = m_pDok->GetPartie(i);
        // A missing match ends the list here, whereas the xWeiter version below skips it and
        // carries on.
        if (!p) break;
        ZeitplanZeile z;
        z.Stil = ZeitplanStil::Baum;
        z.Nummer = i + 1;
        z.Heim = m_pDok->GetTeilnehmerName(p->TeilnehmerA);
        z.Gast = m_pDok->GetTeilnehmerName(p->TeilnehmerB);
        z.Anstoss = {&p->DatumGesetzt, &p->Anstoss};
        zeilen.push_back(z);
    }
    return zeilen;
}

ZeitplanImportRegeln KOZeitplanQuelle::ImportRegeln() const {
    ZeitplanImportRegeln regeln;
    regeln.OhneKommas = false;
    return regeln;
}

ZeitplanAnstoss KOZeitplanQuelle::FindeImport(const KvStringW& heim, const KvStringW& gast,
                                              int /*abschnitt*/) {
    KOPartie* p = m_pDok ? m_pDok->FindePartie(heim, gast) : nullptr;
    if (!p) return {};
    return {&p->DatumGesetzt, &p->Anstoss};
}

// ---- xWeiter / xRaus

KvDokument* XWTZeitplanQuelle::Dokument() {
    return m_pDok;
}

std::vector<ZeitplanZeile> XWTZeitplanQuelle::Zeilen(int /*eintrag*/, long long /*daten*/,
                                                     bool /*beimOeffnen*/) {
    std::vector<ZeitplanZeile> zeilen;
    for (int i = 0; m_pDok && i < m_pDok->GetAnzahlPartien(); ++i) {
        XWeiterPartie* p = m_pDok->GetPartie(i);
        // A match with an open slot (index below 0) gets no row, but still uses up its number: if
        // match 0 is open and match 1 is filled, the first row shows 2.
        if (!p || p->TeamA < 0 || p->TeamB < 0) continue;
        ZeitplanZeile z;
        z.Stil = ZeitplanStil::Zeit;
        z.Nummer = i + 1;
        m_pDok->GetTeilnehmerName(p->TeamA, z.Heim);
        m_pDok->GetTeilnehmerName(p->TeamB, z.Gast);
        z.HatDaten = true;
        // Once matches are skipped, row position and match index differ, so the row carries the
        // index itself.
        z.Daten = i;
        z.Anstoss = {&p->AnstossBekannt, &p->Anstoss};
        zeilen.push_back(z);
    }
    return zeilen;
}

ZeitplanImportRegeln XWTZeitplanQuelle::ImportRegeln() const {
    return ZeitplanImportRegeln{};
}

ZeitplanAnstoss XWTZeitplanQuelle::FindeImport(const KvStringW& heim, const KvStringW& gast,
                                               int /*abschnitt*/) {
    XWeiterPartie* p = m_pDok ? m_pDok->FindePartie(heim, gast) : nullptr;
    if (!p) return {};
    return {&p->AnstossBekannt, &p->Anstoss};
}
