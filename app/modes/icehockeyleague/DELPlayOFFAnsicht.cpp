/*
 * Shows one playoff stage: the active games of each series as boxes in kick-off order, with the
 * series score above them. LegeAus writes the rectangles into the game records in content
 * coordinates; TesteStufe looks up mouse points in them and WM_Paint draws from them, so all three
 * rely on the same layout. Changes go to the document by stage, series and game number. Choosing a
 * team takes two steps: KlickeNamensfeld fills the picker and notes the target in m_WahlSerie,
 * m_WahlSpiel and m_WahlSeite, and WaehleTeilnehmer uses it once an entry is confirmed.
 */
#include "app/modes/icehockeyleague/DELPlayOFFAnsicht.h"

#include "app/modes/icehockeyleague/DELZeitplan.h"
#include "app/openliga/TorEingabe.h"
#include "app/resources/DELAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/records/EishockeyKasten.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SpielZeichnen.h"

#include <algorithm>
#include <iterator>

namespace {

// Unlike CBN_SELCHANGE this one does not arrive while the user moves through the open list with
// the arrow keys, so browsing sets no team.
constexpr int NotifyAuswahlBestaetigt = 9; // CBN_SELENDOK

// Trifft der Punkt (Inhaltskoordinaten) ein gebrauchtes Spiel einer Serie der Stufe? Die Kästen legt LegeAus.
DelTreffer TesteStufe(const PlayoffRunde* stufe, float x, float y) {
    for (long long k = 0; stufe && k < stufe->Serien.GetAnzahlElemente(); ++k) {
        const Satz& serie = stufe->Serien[k];
        for (long long g = 0; g < serie.Spiele.GetAnzahlElemente(); ++g) {
            const SatzPartien& spiel = serie.Spiele[g];
            // LegeAus skips inactive games too, so their rectangles may be left over from an
            // earlier layout and must not catch a click.
            if (!spiel.Aktiv) continue;
            DelTreffer t = eishockeykasten::TesteSerienspiel(spiel, x, y);
            if (t.Ziel == DelZiel::Nichts) continue;
            // The test of a single game cannot know where that game stands, so its numbers are
            // added here. They are record positions, not places in the kick-off order, and can be
            // given to the document as they are.
            t.Serie = static_cast<int>(k);
            t.Spiel = static_cast<int>(g);
            return t;
        }
    }
    return {};
}

} // namespace

// Ohne Spiel am Punkt sind Serie und Spiel null; sonst gehören sie zu Ort.Serie und Ort.Spiel.
struct DELPlayOFFAnsicht::Serientreffer {
    DelTreffer Ort;
    // Both pointers lead into the records of the document and hold only as long as those are not
    // rebuilt. The callbacks in FrageErgebnis therefore work with the numbers from Ort.
    Satz* Serie = nullptr;
    SatzPartien* Spiel = nullptr;
};

DELPlayOFFAnsicht::Serientreffer DELPlayOFFAnsicht::Triff(float x, float y) {
    const int s = m_Dok.GetAktStufe();
    Serientreffer t{TesteStufe(m_Dok.GetStufe(s), x, y)};
    Satz* serie = m_Dok.GetSerieKaesten(s, t.Ort.Serie);
    // Both pointers are set together or not at all, so callers need to test only Spiel.
    if (serie && t.Ort.Spiel >= 0 && t.Ort.Spiel < serie->Spiele.GetAnzahlElemente()) {
        t.Serie = serie;
        t.Spiel = &serie->Spiele[t.Ort.Spiel];
    }
    return t;
}

long long DELPlayOFFAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    return LegeSteuerungAn(true) ? 1 : -1;
}

void DELPlayOFFAnsicht::LegeAus() {
    const PlayoffRunde* stufe = m_Dok.GetStufe(m_Dok.GetAktStufe());
    if (!stufe) return;
    const float w = Breite();
    // Example: a series with two active games and closed goal lists gets boxes at 120 and 200. The
    // next series then starts at 280 + 80 = 360, and WM_Paint puts its score at 340, into the gap.
    float y = 120;
    for (int k = 0; k < stufe->Serien.GetAnzahlElemente(); ++k) {
        Satz* serie = m_Dok.GetSerieKaesten(m_Dok.GetAktStufe(), k);
        // Nach Anstoß ausgelegt, die Records bleiben: Spiel 0 bleibt das erste der Serie, wie es gezählt wird.
        for (int g : serie->FolgeNachAnstoss()) {
            SatzPartien& spiel = serie->Spiele[g];
            if (!spiel.Aktiv) continue;
            spiel.SatzBox = Gdiplus::RectF(0, y, w, 80);
            spiel.TrefferKnopf = Gdiplus::RectF(5, y + 44, 32, 32);
            y += 80;
            if (spiel.TrefferOffen) {
                // An open goal list takes 50 plus 30 per goal, so three goals need 140, and it
                // pushes down everything below. Any change in the number of goals or in
                // TrefferOffen therefore needs a new layout.
                const float hoehe = 50.0f + 30.0f * static_cast<float>(spiel.Treffer.GetAnzahlElemente());
                spiel.TrefferRechteck = Gdiplus::RectF(0, y, w, hoehe);
                y += hoehe;
            }
        }
        // The gap also follows a series without active games, which then leaves just an empty
        // strip.
        y += 80;
    }
    m_Groesse = SIZE{820, static_cast<long>(y)};
}

void DELPlayOFFAnsicht::ZeigeStufe(int s) {
    // If the document does not take the stage, the page stays as it is. Otherwise the picker has
    // to go, since it belongs to a box of the old stage.
    if (!m_Dok.SetzeAktStufe(s)) return;
    VersteckeNamenWahl();
    SetScrollPos(0, SB_VERT, TRUE);
    Aktualisiere();
}

// Die offene Namenswahl rollt mit dem Inhalt, bis sie in den Kopf geriete.
int DELPlayOFFAnsicht::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                    RECT* rollen, RECT* clip) {
    KvComboBox& wahl = GetNamenWahl();
    if (!wahl || !::IsWindowVisible(wahl))
        return EishockeySeite::ScrollWindow(dx, dy, merkmale, update, updateRegion, rollen, clip);
    RECT platz{};
    ::GetWindowRect(wahl, &platz);
    // GetWindowRect gives screen coordinates, while MoveWindow on a child window expects those of
    // its parent.
    POINT oben{platz.left, platz.top};
    ::ScreenToClient(m_hWnd, &oben);
    // With its top 10 below the edge of the header and dy = -40 the picker would land 30 inside
    // the header, so it is hidden instead.
    if (oben.y + dy >= KopfHoehe)
        wahl.MoveWindow(oben.x + dx, oben.y + dy, 250, 50, TRUE);
    else
        VersteckeNamenWahl();
    InvalidateRect(nullptr, TRUE);
    // The picker has already been moved above. With SW_SCROLLCHILDREN Windows would shift it a
    // second time and take the header buttons along. The call goes straight to KvAnsicht and
    // passes over the version in EishockeySeite.
    return KvAnsicht::ScrollWindow(dx, dy, merkmale & ~static_cast<unsigned>(SW_SCROLLCHILDREN), update,
                                   updateRegion, rollen, clip);
}

long long DELPlayOFFAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    VersteckeNamenWahl();
    // The boxes take the full width, so a new window size needs a new layout, and SetClientRange
    // below needs the height that comes out of it.
    LegeAus();
    const long long ergebnis = KvAnsicht::OnSize(art, groesse);
    SetClientRange(m_Groesse.cx, m_Groesse.cy);
    const int w = GetClientRect().right;
    // The buttons are placed around the middle: in a client area 800 wide they start at 270 and
    // 530.
    if (m_Zurueck) m_Zurueck.MoveWindow(w / 2 - 130, 25, 80, 36, TRUE);
    if (m_Weiter) m_Weiter.MoveWindow(w / 2 + 130, 25, 80, 36, TRUE);
    return ergebnis;
}

// ---------------------------------------------------------------------------------------------- Maus

long long DELPlayOFFAnsicht::OnLButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    if (!m_pRahmen || !pt) return 0;
    VersteckeNamenWahl();
    // Forgets the target of an earlier click before anything else, so a click into the header or
    // beside the games also ends a pending choice.
    m_WahlSerie = m_WahlSpiel = m_WahlSeite = -1;
    // Compared without the scroll position, since the header does not scroll. Games that have
    // moved under it cannot be hit there.
    if (pt->y <= KopfHoehe) return 0;
    const int s = m_Dok.GetAktStufe();
    const Serientreffer treffer =
        Triff(static_cast<float>(pt->x + GetScrollPosx()), static_cast<float>(pt->y + GetScrollPosy()));
    if (!treffer.Spiel) return 0;
    const DelTreffer& t = treffer.Ort;
    SatzPartien& spiel = *treffer.Spiel;
    switch (t.Ziel) {
    case DelZiel::Feld:
        // Side 1 is home and 2 is away; any other hit inside the box counts as the score and opens
        // the result dialog. KlickeNamensfeld checks the lock itself.
        if (t.Seite == 1 || t.Seite == 2)
            KlickeNamensfeld(treffer);
        else if (!Gesperrt())
            FrageErgebnis(treffer);
        return 0;
    case DelZiel::Torknopf: {
        m_Dok.KlappeTore(s, t.Serie, t.Spiel);
        Aktualisiere();
        const Gdiplus::PointF maus = MausImInhalt();
        // Opening or closing the list lays the page out anew, so another spot may now lie under
        // the resting mouse. If it is no longer a goal button of this series, the hover state is
        // cleared here, as no mouse move has to follow.
        const DelTreffer noch = TesteStufe(m_Dok.GetStufe(s), maus.X, maus.Y);
        if (noch.Serie != t.Serie || noch.Ziel != DelZiel::Torknopf) {
            spiel.TrefferAuswahl = false;
            m_Hover = false;
        }
        return 0;
    }
    case DelZiel::TorHeim:
    case DelZiel::TorGast:
        // Starts from the current score of the game and the side that was clicked; the finished
        // goal is added by the document, not to the list here.
        NeuesTor(spiel.Treffer, t.Ziel == DelZiel::TorHeim ? 1 : 2, spiel.PunkteHeim, spiel.PunkteGast,
                 [&](const Trefferliste& tor) { m_Dok.FuegeTorHinzu(s, t.Serie, t.Spiel, tor); });
        return 0;
    case DelZiel::TorLoeschen:
        toreingabe::LoescheTor(spiel.Treffer, t.Tor,
                               [&](int i) { return m_Dok.LoescheTor(s, t.Serie, t.Spiel, i); });
        return 0;
    case DelZiel::TorZeile:
        toreingabe::AendereTor(m_hWnd, spiel.Treffer, t.Tor, [&](int i, const Trefferliste& neu) {
            m_Dok.AendereTor(s, t.Serie, t.Spiel, i, neu);
        });
        return 0;
    default:
        return 0;
    }
}

// Spiel 0 bestimmt die Mannschaften der Serie: angeboten wird, wer in dieser Stufe noch nicht steht. In einem
// späteren offenen Spiel stehen nur die beiden der Serie zur Wahl.
void DELPlayOFFAnsicht::KlickeNamensfeld(const Serientreffer& treffer) {
    const Satz& serie = *treffer.Serie;
    const SatzPartien& spiel = *treffer.Spiel;
    const int k = treffer.Ort.Serie, g = treffer.Ort.Spiel, seite = treffer.Ort.Seite;
    // Game 0 stays open to a click even when finished, because it carries the teams of the whole
    // series; WaehleTeilnehmer asks before a series already played is changed. A later finished
    // game keeps its teams.
    if (g > 0 && spiel.SatzFertig) return;
    if (Gesperrt()) return;
    if (g == 0) {
        for (int i = 0; i < m_Dok.GetAnzahlTeams(); ++i) {
            const Teilnehmer* t = m_Dok.GetTeam(i);
            KvStringW name = t ? t->Name : KvStringW(L"");
            // Trimmed only to recognise a name made of blanks. The check and the list use the name
            // as the team holds it, so the chosen text matches it later.
            name.Trim(L" ");
            if (name.getCount() && !m_Dok.IstTeilnehmerInPlayoffRunde(t->Name))
                m_NamenWahl.AddString(t->Name);
        }
        // The entry for clearing is offered only in game 0 and only if the side is occupied.
        if ((seite == 1 ? spiel.Heim : spiel.Gast).getCount()) m_NamenWahl.AddString(FeldLoeschen);
    } else {
        for (const KvStringW* n : {&serie.Team1, &serie.Team2})
            if (n->getCount()) m_NamenWahl.AddString(*n);
    }
    // The picker is 250 wide and sits beside the middle of the box. With the middle at 400 and no
    // scrolling it covers 145 to 395 for home and starts at 404 for away.
    const int mitte = static_cast<int>(spiel.SatzBox.X + spiel.SatzBox.Width / 2);
    ZeigeNamenWahl(mitte - GetScrollPosx() + (seite == 1 ? -255 : 4),
                   static_cast<int>(spiel.SatzBox.Y) - GetScrollPosy() + 25, 250);
    // The notification of the combo box tells nothing about the game, so WaehleTeilnehmer has to
    // find the target here.
    m_WahlSerie = k;
    m_WahlSpiel = g;
    m_WahlSeite = seite;
}

// Eine Serie, in der schon gespielt wurde, beginnt mit einer neuen Mannschaft von vorn: erst fragen.
void DELPlayOFFAnsicht::WaehleTeilnehmer() {
    const int wahl = m_NamenWahl.GetCurSel();
    // Text and target are read before the picker is hidden and the target reset; from then on only
    // the local copies count.
    KvStringW text = wahl >= 0 ? m_NamenWahl.GetText(wahl) : KvStringW(L"");
    const int k = m_WahlSerie, g = m_WahlSpiel, seite = m_WahlSeite;
    VersteckeNamenWahl();
    m_WahlSerie = m_WahlSpiel = m_WahlSeite = -1;
    // Eine Wahl, die den Start des Abgleichs überstand, setzt nichts.
    if (!text.getCount() || Gesperrt()) return;
    const int s = m_Dok.GetAktStufe();
    const Satz* serie = m_Dok.GetSerie(s, k);
    if (!serie) return;
    // From the second game on the choice sets one side of that game only. In game 0 it sets a team
    // of the series, which is why only that path asks about games already played.
    if (g > 0) {
        m_Dok.SetzeSerienspielSeite(s, k, g, seite, text);
        return;
    }
    // Replaced only after the check for a missing choice, so that clearing gets past it and the
    // marker text does not reach the document as a team name.
    if (text == KvStringW(FeldLoeschen)) text = KvStringW(L"");
    bool gespielt = false;
    // One finished game anywhere in the series is enough for the question, not just game 0.
    // Without any the team changes at once.
    for (long long i = 0; i < serie->Spiele.GetAnzahlElemente(); ++i)
        gespielt = gespielt || serie->Spiele[i].SatzFertig;
    if (gespielt &&
        ::MessageBoxW(m_hWnd,
                      L"In der Serie wurde schon gespielt. Mit einer neuen Mannschaft beginnt sie von vorn. Fortfahren ?",
                      L"Achtung", MB_YESNO) != IDYES)
        return;
    m_Dok.SetzeSerienTeam(s, k, seite, text);
}

// Der Ergebnisweg eines Serienspiels (eishockeyseite::TrageUeberDialog) über einer Kopie mit allem, was das
// Spiel hält. Einen Stand, den die Serie nicht nimmt (Gleichstand als Endstand, über 999), meldet das
// Dokument; der Dialog kommt dann mit dem Getippten wieder.
void DELPlayOFFAnsicht::FrageErgebnis(const Serientreffer& treffer) {
    const int s = m_Dok.GetAktStufe(), k = treffer.Ort.Serie, g = treffer.Ort.Spiel;
    const SatzPartien& spiel = *treffer.Spiel;
    DelPartie gezeigt;
    gezeigt.Heim = m_Dok.GetTeamZumZeichnen(m_Dok.FindeTeilnehmer(spiel.Heim));
    gezeigt.Gast = m_Dok.GetTeamZumZeichnen(m_Dok.FindeTeilnehmer(spiel.Gast));
    // The dialog needs both teams; as long as one side is open or its name finds no team, the
    // click does nothing.
    if (!gezeigt.Heim || !gezeigt.Gast) return;
    gezeigt.Fertig = spiel.SatzFertig;
    gezeigt.Overtime = spiel.Overtime;
    gezeigt.Penalty = spiel.Penalty;
    std::copy(std::begin(spiel.Drittel), std::end(spiel.Drittel), gezeigt.Drittel);
    // The dialog runs its own message loop, during which the document may go away. The weak
    // reference lets the first callback tell whether it still exists before the others use it.
    const auto leben = m_Dok.GetLebenszeichen();
    eishockeyseite::TrageUeberDialog(
        m_hWnd, gezeigt, false, [&] { return !leben.expired(); },
        [&](const DelStand& stand) { return m_Dok.LehneSerienStandAb(stand); },
        [&](const DelStand& stand) { return m_Dok.TrageSerienStandEin(s, k, g, stand); });
}

long long DELPlayOFFAnsicht::OnRButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    if (!m_pRahmen || !pt || Gesperrt()) return 0;
    const KvPoint punkt(pt->x + GetScrollPosx(), pt->y + GetScrollPosy());
    const DelTreffer t = TesteStufe(m_Dok.GetStufe(m_Dok.GetAktStufe()), static_cast<float>(punkt.x),
                                    static_cast<float>(punkt.y));
    // Kept in content coordinates, so that the menu command finds the same game even if the view
    // has scrolled since.
    m_Kontextpunkt = punkt;
    if (t.Ziel == DelZiel::Nichts) return 0;
    ZeigeKontextmenue(m_Kontextmenue, *pt);
    return 0;
}

long long DELPlayOFFAnsicht::OnMouseMove(unsigned long long /*tasten*/, short x, short y) {
    const int s = m_Dok.GetAktStufe();
    const Serientreffer t =
        Triff(static_cast<float>(x + GetScrollPosx()), static_cast<float>(y + GetScrollPosy()));
    // The passed function applies f to every game of the stage, inactive ones included, so the
    // helper can reach games other than the one under the mouse.
    SchwebeUeberTorknopf(t.Spiel, MausArt(t.Ort.Ziel), [&](auto f) {
        const PlayoffRunde* stufe = m_Dok.GetStufe(s);
        for (int k = 0; stufe && k < stufe->Serien.GetAnzahlElemente(); ++k)
            if (Satz* alle = m_Dok.GetSerieKaesten(s, k))
                for (long long g = 0; g < alle->Spiele.GetAnzahlElemente(); ++g) f(alle->Spiele[g]);
    }, m_Hover);
    return 0;
}

long long DELPlayOFFAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    switch (id) {
    case KnopfWeiter:
        // At the last stage, as at the first one for the other button, the click does nothing;
        // there is no wrapping round.
        if (m_Dok.GetAktStufe() + 1 < DELDok::AnzahlStufen) ZeigeStufe(m_Dok.GetAktStufe() + 1);
        return 0;
    case KnopfZurueck:
        if (m_Dok.GetAktStufe() > 0) ZeigeStufe(m_Dok.GetAktStufe() - 1);
        return 0;
    case NamenWahlId:
        if (code == NotifyAuswahlBestaetigt) WaehleTeilnehmer();
        return 0;
    case ID_DEL_VERTAUSCHEN: {
        // The menu command brings no position, so the game is looked up again at the point of the
        // right click.
        const DelTreffer t =
            TesteStufe(m_Dok.GetStufe(m_Dok.GetAktStufe()), static_cast<float>(m_Kontextpunkt.x),
                       static_cast<float>(m_Kontextpunkt.y));
        m_Dok.TauscheSerienspielSeiten(m_Dok.GetAktStufe(), t.Serie, t.Spiel);
        return 0;
    }
    default:
        return KvAnsicht::OnCommand(id, code, steuerelement);
    }
}

// ---------------------------------------------------------------------------------------------- Zeichnen

long long DELPlayOFFAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    Zeichenvorrat* app = Zeichenvorrat::Get();
    const int s = m_Dok.GetAktStufe();
    const PlayoffRunde* stufe = m_Dok.GetStufe(s);
    if (!stufe || !app) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    planbild::Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();
    const Gdiplus::Brush* text = app->GetPinsel(planbild::PinselText);
    const Gdiplus::Font* normal = app->GetSchrift(planbild::SchriftNormal);
    const Gdiplus::Font* fett = app->GetSchrift(planbild::SchriftFett);
    const Gdiplus::Font titelSchrift(L"Verdana", 18.0f);
    planbild::Schreibe(g, stufe->Name, &titelSchrift,
                       Gdiplus::RectF(static_cast<float>(sx + client.right / 2 - 30), static_cast<float>(sy + 28), 0, 0),
                       Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentCenter, text);
    if (m_Dok.GetLiveImport()) leinwand.LiveBild(m_Blinkphase, client.right / 2 - 10, 70, m_Blinkbereich);
    // Has to stand between header and games: title and live picture are already drawn, and the
    // boxes scroll beneath them.
    leinwand.SchliesseKopfAus(KopfHoehe);
    for (int k = 0; k < stufe->Serien.GetAnzahlElemente(); ++k) {
        Satz* serie = m_Dok.GetSerieKaesten(s, k);
        const Gdiplus::RectF* oben = nullptr;
        for (long long i = 0; i < serie->Spiele.GetAnzahlElemente(); ++i) {
            SatzPartien& spiel = serie->Spiele[i];
            if (!spiel.Aktiv) continue;
            Teilnehmer* heim = m_Dok.GetTeamZumZeichnen(m_Dok.FindeTeilnehmer(spiel.Heim));
            Teilnehmer* gast = m_Dok.GetTeamZumZeichnen(m_Dok.FindeTeilnehmer(spiel.Gast));
            planbild::ZeichneSpiel(g, spiel, heim, gast, sx, sy);
            // Looks for the smallest Y instead of taking the first record, since the layout
            // follows kick-off and the records do not. If game 1 is played before game 0, they lie
            // at 120 and 200, and the score belongs above game 1.
            if (!oben || spiel.SatzBox.Y < oben->Y) oben = &spiel.SatzBox;
        }
        // A series without active games has no box to which its score could be attached.
        if (!oben) continue;
        // Der Stand der Serie über ihrem obersten Spiel, der Führende (bei Gleichstand die zweite) fett.
        KvStringW titel;
        // getData can be null for a name not set, and %s needs a valid pointer.
        titel.Format(L"%s %d:%d %s", serie->Team1.getData() ? serie->Team1.getData() : L"", serie->SiegeTeam1,
                     serie->SiegeTeam2, serie->Team2.getData() ? serie->Team2.getData() : L"");
        const float x = oben->X + 2, y = oben->Y - 20;
        planbild::Schreibe(g, titel, normal, Gdiplus::RectF(x, y, 0, 0), Gdiplus::StringAlignmentNear,
                           Gdiplus::StringAlignmentNear, text);
        KvStringW fuehrend;
        fuehrend.Format(L"(%s)", (serie->SiegeTeam1 > serie->SiegeTeam2 ? serie->Team1 : serie->Team2).getData()
                                     ? (serie->SiegeTeam1 > serie->SiegeTeam2 ? serie->Team1 : serie->Team2).getData()
                                     : L"");
        // Placed behind the score by its measured width, as the length of the team names varies.
        planbild::Schreibe(g, fuehrend, fett,
                           Gdiplus::RectF(x + planbild::Messe(g, titel, normal).Width + 2, y, 0, 0),
                           Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, text);
    }
    return 0;
}

void DELPlayOFFAnsicht::ZeigeZeitplan(DELDok& dok) {
    DialogPODELZeitPlan dialog;
    dialog.SetDokument(&dok);
    dialog.DoModal(m_hWnd);
}
