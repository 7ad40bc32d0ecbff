/*
 * Drives the result dialog of a finished game through its exits and checks what each one leaves in
 * the document. Both checks keep the saved bytes, queue the dialog steps, then let art.klicke()
 * open the dialogs, and at the end compare change flag and bytes. Schritte turns a Weg into the
 * callback that FuehreDialog gets. The ways run one after the other on the same document, so each
 * relies on the one before having left it unchanged.
 */
#include "tests/support/KvErgebnisWeg.h"

#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

namespace kvtest::ergebnisweg {

// Press and release go out in one SendInput call, so no other input falls between them. The key
// reaches the foreground window, which is why the callers here set that first.
void DrueckeEscape() {
    INPUT tasten[2] = {};
    tasten[0].type = tasten[1].type = INPUT_KEYBOARD;
    tasten[0].ki.wVk = tasten[1].ki.wVk = VK_ESCAPE;
    tasten[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, tasten, sizeof(INPUT));
}

// Posted, not sent: the step callback ends first, and the dialog's own loop then handles SC_CLOSE.
void Schliessknopf(HWND fenster) {
    ::PostMessageW(fenster, WM_SYSCOMMAND, SC_CLOSE, 0);
}

namespace {

enum class Weg { Escape, Schliessknopf, AblehnungDannEscape, FertigUnveraendert, Offen };

const char* Name(Weg w) {
    switch (w) {
    case Weg::Escape: return "Escape";
    case Weg::Schliessknopf: return "Schließknopf";
    case Weg::AblehnungDannEscape: return "Ablehnung, dann Escape";
    case Weg::FertigUnveraendert: return "Fertig ohne neue Eingabe";
    case Weg::Offen: return "Offen";
    }
    return "";
}

// Die Schritte im Ergebnisdialog: sie kehren sofort zurück, damit die Schleife des Dialogs die Taste deutet.
std::function<void(HWND)> Schritte(const Art& art, Weg w) {
    switch (w) {
    case Weg::Escape:
        return [](HWND d) {
            ::SetForegroundWindow(d);
            DrueckeEscape();
        };
    case Weg::Schliessknopf:
        return [](HWND d) { Schliessknopf(d); };
    case Weg::AblehnungDannEscape:
        return [&art](HWND d) {
            const auto escape = [](HWND offen) {
                ::SetForegroundWindow(offen);
                DrueckeEscape();
            };
            if (HWND offen = art.ablehnen(d))
                escape(offen);
            else
                FuehreDialog(escape);
        };
    case Weg::FertigUnveraendert:
        return [](HWND d) { Druecke(d, IDOK); };
    case Weg::Offen:
        return [](HWND d) { Druecke(d, IDCANCEL); };
    }
    return {};
}

} // namespace

void PruefeAlleWege(const Art& art) {
    SCOPED_TRACE(art.name);
    ASSERT_NE(art.dok, nullptr);
    // Cleared first, so a set flag later comes from a way under test. The loop does not clear it
    // again.
    art.dok->SetAenderungsStatus(0);
    const std::vector<unsigned char> vorher = art.bytes();
    ASSERT_FALSE(vorher.empty());
    ASSERT_FALSE(art.offen());
    for (Weg w : {Weg::Escape, Weg::Schliessknopf, Weg::AblehnungDannEscape, Weg::FertigUnveraendert, Weg::Offen}) {
        SCOPED_TRACE(Name(w));
        // Calling an empty std::function throws, so a kind that refuses nothing skips this way.
        if (w == Weg::AblehnungDannEscape && !art.ablehnen) continue;
        LeereDialoge();
        if (!art.ohneFrage) AntworteMit(IDYES);
        FuehreDialog(Schritte(art, w));
        art.klicke();
        PumpeNachrichten();
        // At least, not exactly: a refusal can add dialogs of its own. The ASSERT ends the whole
        // check.
        ASSERT_GE(Dialoge().size(), art.ohneFrage ? 1u : 2u) << "Frage und Ergebnisdialog";
        if (w == Weg::Offen && !art.offenLaesst) {
            EXPECT_TRUE(art.offen());
            EXPECT_TRUE(art.dok->GetAenderungsStatus());
            continue;
        }
        EXPECT_FALSE(art.offen());
        EXPECT_FALSE(art.dok->GetAenderungsStatus());
        EXPECT_EQ(art.bytes(), vorher);
    }
}

void PruefeAblehnungNachDialog(const Art& art, const std::function<void(HWND)>& tippe,
                               const std::function<void(HWND)>& wieder, const wchar_t* titel,
                               const wchar_t* grund) {
    SCOPED_TRACE(art.name);
    ASSERT_NE(art.dok, nullptr);
    art.dok->SetAenderungsStatus(0);
    const std::vector<unsigned char> vorher = art.bytes();
    LeereDialoge();
    if (!art.ohneFrage) AntworteMit(IDYES);
    RECT erster{}, zweiter{};
    int dialoge = 0;
    // The answer to the message and the steps for the returning dialog are queued before this
    // dialog's OK, in the order in which they are needed.
    FuehreDialog([&](HWND d) {
        ++dialoge;
        ::GetWindowRect(d, &erster);
        tippe(d);
        AntworteMit(IDOK); // die Meldung des Dokuments
        FuehreDialog([&](HWND wiederDa) {
            ++dialoge;
            ::GetWindowRect(wiederDa, &zweiter);
            wieder(wiederDa);
            ::SetForegroundWindow(wiederDa);
            DrueckeEscape();
        });
        Druecke(d, IDOK);
    });
    art.klicke();
    PumpeNachrichten();
    EXPECT_EQ(dialoge, 2) << "der Ergebnisdialog kommt nach der Meldung wieder";
    // If only the first dialog came, zweiter is still all zero and this fails too.
    EXPECT_TRUE(::EqualRect(&erster, &zweiter)) << "an seinem Ort";
    bool gemeldet = false;
    for (const DialogEintrag& e : Dialoge())
        if (e.titel == titel && e.text.find(grund) != std::wstring::npos) gemeldet = true;
    EXPECT_TRUE(gemeldet) << "Meldung \"" << Utf8(titel) << "\" mit \"" << Utf8(grund) << "\"";
    EXPECT_FALSE(art.dok->GetAenderungsStatus());
    EXPECT_EQ(art.bytes(), vorher);
}

} // namespace kvtest::ergebnisweg
