#include "app/modes/roundrobin/JgJLigaAnlage.h"

#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/shell/records/EingabeRegeln.h"

#include "app/shell/kinds/ImportText.h"

#include <algorithm>
#include <cwchar>
#include <new>

namespace {

using openligaspieltag::HoleSpieltag;
using openligaspieltag::ImportDienst;
using openligaspieltag::MeldeLesefehler;
using openligaspieltag::UebernimmTore;

int SpieltagNummer(const GroupData& g) {
    const KvStringW& id = g.groupOrderID;
    return id.getData() ? static_cast<int>(std::wcstol(id.getData(), nullptr, 10)) : 0;
}

} // namespace

JgJLigaAnlage::JgJLigaAnlage(JgJTurnierDok& dok, TurnierUmgebung& u, JgJDaten& plan)
    : m_Dok(dok), m_U(u), m_D(plan), m_N(static_cast<int>(dok.GetOpenligaTeilnehmer().GetAnzahlElemente())),
      m_Gruppen(static_cast<int>(dok.GetOpenligaGruppen().GetAnzahlElemente())) {}

bool JgJLigaAnlage::PruefeForm() {
    const ModusEinstellungen& e = m_U.GetEinstellungen();
    if (!m_Dok.PruefeModus(e.Modus)) return false;
    // Mit weniger als zwei Teams gäbe es kein Spiel je Spieltag.
    if (!m_Dok.PruefeTeilnehmerZahl(m_N)) return false;
    const int n = m_N;
    const int noetig = (e.Modus == JgJTurnierDok::ModusHinRueck ? n * (n - 1) : n * (n - 1) / 2) / (n / 2);
    if (noetig == m_Gruppen) return true;
    KvStringW text;
    text.Format(L"Für die Anzahl %d Teilnehmer werden %d Spieltage benötigt, es sind aber %d Spieltage angelegt",
                n, noetig, m_Gruppen);
    m_U.Meldung(text, L"Kein Import", MB_OK);
    return false;
}

bool JgJLigaAnlage::HoleSpieltage(const KvStringW& ligaPfad) {
    m_Geholt.reset(new (std::nothrow) KvArray<matcholgdb>[m_Gruppen]);
    if (!m_Geholt) return false;
    m_Tag.assign(m_Gruppen, 0);
    m_Leer.clear();
    m_Meldung = KvStringW();
    m_Titel = KvStringW();
    OpenligaDurchgang durchgang;
    const std::weak_ptr<int> lebt = m_Dok.GetLebenszeichen();
    std::vector<bool> schonDa(m_Gruppen, false);
    for (int k = 0; k < m_Gruppen; ++k) {
        const int d = SpieltagNummer(m_Dok.GetOpenligaGruppen()[k]);
        if (d < 1 || d > m_Gruppen || schonDa[d - 1]) continue;
        schonDa[d - 1] = true;
        // Ein Spieltag, der nicht kam (auch jeder nach einem gescheiterten Abruf: der Durchgang fragt dann
        // nicht weiter), bleibt ohne Paarungen; der Plan entsteht trotzdem.
        if (durchgang.Gescheitert() || !HoleSpieltag(ligaPfad, d, m_Geholt[k])) {
            m_Geholt[k].DeleteAllElemente();
            m_Leer.push_back(d);
            continue;
        }
        m_Tag[k] = d;
    }
    if (lebt.expired()) return false;
    if (!durchgang.HatMeldung() && m_Leer.empty()) return true;
    std::sort(m_Leer.begin(), m_Leer.end());
    KvStringW folge;
    if (m_Leer.size() == 1)
        folge.Format(L"Der Plan wurde angelegt, Spieltag %s bleibt ohne Paarungen.",
                     importtext::ZeilenText(m_Leer).getData());
    else if (!m_Leer.empty())
        folge.Format(L"Der Plan wurde angelegt, die Spieltage %s bleiben ohne Paarungen.",
                     importtext::ZeilenText(m_Leer).getData());
    m_Meldung = durchgang.Meldung(folge.getData());
    m_Titel = durchgang.GetTitel();
    return true;
}

void JgJLigaAnlage::MeldeLuecken() {
    if (m_Meldung.getCount()) m_U.Meldung(m_Meldung, m_Titel, MB_OK | MB_ICONWARNING);
}

void JgJLigaAnlage::UebernimmSpiel(ImportDienst& dienst, const matcholgdb& s, int d, int j) {
    const int erstes = (d - 1) * m_D.PartienProRunde;
    Partie& p = m_D.Partien[erstes + j];
    // Beide Seiten, wie der Dienst sie nennt, auch ein Team, das an diesem Spieltag schon spielt oder auf
    // beiden Seiten steht: das Spiel zählt wie beim Dienst (Liste bei JgJTurnierDok::Dateibruch).
    p.Heim = m_Dok.FindeTeilnehmer(s.team1.teamName);
    p.Gast = m_Dok.FindeTeilnehmer(s.team2.teamName);
    p.AnstossBekannt = true;
    p.Anstoss = s.matchDateTime;
    p.Laeuft = false;
    p.TrefferOffen = p.TrefferAuswahl = false;
    p.ZweiterIndex = 0;
    p.GruppenIndex = d - 1;
    p.Rechteck = p.TrefferKnopf = p.TrefferRechteck = p.BildRechteck1 = p.BildRechteck2 = Gdiplus::RectF();
    bool elfmeter = false, verlaengerung = false;
    dienst.WerteOpenligaPartieAus(s, p.ToreHeim, p.ToreGast, elfmeter, verlaengerung);
    // Der Stand des Dienstes gilt, wie er ist, auch über 999: die Datei hält ihn, der Abgleich schreibt ihn
    // ebenso.
    p.Fertig = s.matchIsFinished;
    // Ein Spiel mit leerem Platz (ein Team des Dienstes ohne Teilnehmer) hält Stand, Tore und Ende des
    // Dienstes; es zählt für niemanden und bleibt bei den offenen Spielen, der Abgleich geht daran vorbei.
    UebernimmTore(s, p.Treffer);
}

bool JgJLigaAnlage::LegeAn(const KvStringW& titel, const KvStringW& ligaPfad) {
    JgJDaten neu;
    if (!m_Dok.LegeNeuenPlanAn(neu, m_U.GetEinstellungen(), m_N)) return false;
    neu.Titel = titel;
    neu.LigaPfad = ligaPfad;
    for (int i = 0; i < m_N; ++i)
        neu.Tln[i].Name = m_Dok.GetOpenligaTeilnehmer()[i];
    m_Dok.UebernehmePlan(neu);

    ImportDienst dienst(&m_U);
    const int m = m_D.PartienProRunde;
    for (int k = 0; k < m_Gruppen; ++k) {
        const int d = m_Tag[k];
        const KvArray<matcholgdb>& spiele = m_Geholt[k];
        if (d < 1 || d > m_D.AnzahlRunden) continue;
        for (long long j = 0; j < spiele.GetAnzahlElemente() && j < m; ++j)
            UebernimmSpiel(dienst, spiele[j], d, static_cast<int>(j));
    }
    return true;
}
