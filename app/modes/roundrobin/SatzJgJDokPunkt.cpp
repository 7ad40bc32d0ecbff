// Was der Plan des Satzmodus auf dem Bildschirm braucht: die Trefferprüfung in den Kästen, die die
// Planansicht gelegt hat, die Folge einer Runde nach Anstoß, die Suche nach einer Paarung und die Regel,
// welcher Satz gerade eingegeben werden darf.
#include "app/modes/roundrobin/SatzJgJDok.h"

#include "app/shell/records/Kalender.h"

#include <utility>

namespace {

// Halboffen: links und oben gehören dazu.
bool Innen(const Gdiplus::RectF& k, float x, float y) {
    return x >= k.X && x < k.X + k.Width && y >= k.Y && y < k.Y + k.Height;
}

} // namespace

SatzJgJRundenPartie* SatzJgJDok::GetPartieAnPunkt(int r, float x, float y, int& art, SatzJgjSpiele** spiel,
                                                  SatzPartien** satz) {
    art = PunktNichts;
    if (spiel) *spiel = nullptr;
    if (satz) *satz = nullptr;
    SatzJgJRunden* runde = GetRunde(r);
    if (!runde) return nullptr;
    for (long long i = 0; i < runde->Partien.GetAnzahlElemente(); ++i) {
        SatzJgJRundenPartie& p = runde->Partien[i];
        const float m = p.Rechteck.Width / 2;
        const float t = p.Rechteck.Y + 25;
        if (y >= t && y < t + 25) {
            if (x >= m - 250 && x < m) {
                art = PunktHeim;
                return &p;
            }
            if (x >= m + 5 && x < m + 260) {
                art = PunktGast;
                return &p;
            }
        }
        for (long long g = 0; g < p.Spiele.GetAnzahlElemente(); ++g) {
            SatzJgjSpiele& s = p.Spiele[g];
            if (!Innen(s.Rechteck, x, y)) continue;
            art = PunktSpiel;
            if (spiel) *spiel = &s;
            for (long long k = 0; k < s.Saetze.GetAnzahlElemente(); ++k)
                if (Innen(s.Saetze[k].SatzBox, x, y)) {
                    if (satz) *satz = &s.Saetze[k];
                    return &p;
                }
        }
    }
    return nullptr;
}

void SatzJgJDok::SortiereRundeNachZeit(int r, KvArray<int>& folge) {
    folge.DeleteAllElemente();
    SatzJgJRunden* runde = GetRunde(r);
    if (!runde) return;
    const long long n = runde->Partien.GetAnzahlElemente();
    for (long long i = 0; i < n; ++i)
        folge.AddElement(static_cast<int>(i));
    for (long long i = 0; i + 1 < n; ++i)
        for (long long j = i + 1; j < n; ++j)
            if (kalender::Anstossschluessel(runde->Partien[folge[j]].Anstoss) <
                kalender::Anstossschluessel(runde->Partien[folge[i]].Anstoss))
                std::swap(folge[i], folge[j]);
}

SatzJgJRundenPartie* SatzJgJDok::SuchePartie(int start, const KvStringW& name1, const KvStringW& name2,
                                             int& runde) {
    runde = -1;
    if (!GetRunde(start)) return nullptr;
    using teilnehmername::GleicherName;
    using teilnehmername::OhneLeerzeichen;
    const KvStringW a = OhneLeerzeichen(name1.getData() ? name1.getData() : L"");
    const KvStringW b = OhneLeerzeichen(name2.getData() ? name2.getData() : L"");
    for (int r = start; r < m_D.AnzahlRunden; ++r) {
        KvArray<SatzJgJRundenPartie>& partien = m_D.Runden[r].Partien;
        for (long long i = 0; i < partien.GetAnzahlElemente(); ++i) {
            const KvStringW h = OhneLeerzeichen(partien[i].Heim ? partien[i].Heim->Name.getData() : L"");
            const KvStringW g = OhneLeerzeichen(partien[i].Gast ? partien[i].Gast->Name.getData() : L"");
            if ((GleicherName(h, a) && GleicherName(g, b)) || (GleicherName(h, b) && GleicherName(g, a))) {
                runde = r;
                return &partien[i];
            }
        }
    }
    return nullptr;
}

bool SatzJgJDok::KannSatzEintragen(const SatzJgjSpiele& spiel, int s) const {
    if (s < 0 || s >= spiel.Saetze.GetAnzahlElemente()) return false;
    const SatzPartien& satz = spiel.Saetze[s];
    if (spiel.Fertig && !satz.SatzFertig) return false;
    const int saetze = m_D.BestOf;
    if (saetze > 1 && s == saetze - 1 && !satz.SatzFertig) {
        const int noetig = saetze / 2 + 1;
        if (spiel.SaetzeHeim + spiel.SaetzeGast < noetig || spiel.SaetzeHeim >= noetig || spiel.SaetzeGast >= noetig)
            return false;
    }
    return true;
}
