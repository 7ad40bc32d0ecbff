/*
 * Shared helpers that clean texts, check the root of a reply and report errors. The reporting
 * functions return false, so a reader can set the message and fail in one return statement.
 */
#include "app/openliga/OpenligaLeserHilfe.h"

#include <initializer_list>

namespace openligaleser {

KvStringW Beschnitten(KvStringW text, size_t grenze) {
    // Trims before cutting, so leading blanks do not use up the limit: "  Bayern" with limit 3
    // gives "Bay".
    if (text.getCount() > 0) text.Trim(L" ");
    return grenze ? text.left(grenze) : text;
}

bool Melde(KvStringW* meldung, const wchar_t* text) {
    if (meldung) *meldung = text;
    return false;
}

bool PruefeWurzel(const AntwortText& t, AntwortWert& wurzel, KvStringW* meldung) {
    if (t.Leer()) return Melde(meldung, L"Die Antwort von OpenligaDB ist leer.");
    if (!t.Wurzel(wurzel))
        return Melde(meldung,
                     L"Die Antwort von OpenligaDB ist unvollständig oder fehlerhaft. Es wurde nichts übernommen.");
    return true;
}

bool MeldeFehlerobjekt(const AntwortText& t, const AntwortWert& objekt, KvStringW* meldung) {
    // The order decides: the first key with a text that is not blank wins, and later ones are not
    // looked at.
    for (const char* schluessel : {"message", "Message", "title", "error", "Error"}) {
        KvStringW text = Beschnitten(t.Text(t.Feld(objekt, schluessel)), 200);
        if (text.getCount() == 0) continue;
        KvStringW gesamt;
        gesamt.Format(L"OpenligaDB meldet einen Fehler: %s", text.getData());
        return Melde(meldung, gesamt);
    }
    return Melde(meldung, L"Die Antwort von OpenligaDB enthält nicht die erwarteten Daten.");
}

} // namespace openligaleser
