// Rundweg: zufällige Folgen dessen, was ein Benutzer mit einem Turnier tut, über die Operationen seines
// Dokuments; nach jedem Schritt prüft die Art, dass das Gespeicherte sich öffnen lässt und dasselbe hält
// (speichern, in ein frisches Dokument öffnen, wieder speichern, vergleichen). Scheitert ein Schritt, sucht
// der Rundweg die kürzeste Folge, die noch scheitert, und gibt sie aus: Schritt für Schritt lesbar und als
// Code, den KV_WEG_FOLGE genau so wieder abspielt.
//
// Ein Lauf ist vom Zufall der Saat bestimmt: jeder Schritt bekommt seine eigene Saat, damit eine Folge,
// aus der Schritte wegfallen, mit den übrigen dasselbe tut. Saat und Länge kommen aus KV_WEG_SAAT und
// KV_WEG_SCHRITTE, sonst aus der Vorgabe des Tests.
#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace kvtest {

// Ein Turnier auf dem Rundweg, jedes Mal frisch angelegt: seine Schrittarten und die Prüfung danach.
class RundwegGang {
public:
    virtual ~RundwegGang() = default;
    // Die Schrittarten (ihre Namen); Tue(art, …) führt eine davon aus.
    virtual std::vector<std::string> Schrittarten() const = 0;
    // Tut den Schritt mit Werten aus zufall und sagt, was er tat ("Ergebnis Partie 3 2:1 fertig"; "-": nichts
    // zu tun, etwa ohne fertiges Spiel). Was das Dokument abweist, ist auch ein Schritt.
    virtual std::string Tue(int art, std::mt19937& zufall) = 0;
    // Speichern, öffnen, vergleichen; leer, wenn alles stimmt, sonst was nicht stimmte.
    virtual std::string Pruefe() = 0;
};

using RundwegFabrik = std::function<std::unique_ptr<RundwegGang>()>;

struct RundwegSchritt {
    int art = 0;
    unsigned saat = 0;
};

struct RundwegBefund {
    bool ok = true;
    std::vector<RundwegSchritt> folge; // bis zum scheiternden Schritt
    std::vector<std::string> texte;    // was jeder Schritt tat
    std::string fehler;
    std::string anlage; // leer, wenn das frische Turnier schon scheiterte
};

// Saat und Schrittzahl für diesen Lauf: aus der Umgebung (KV_WEG_SAAT, KV_WEG_SCHRITTE) oder die Vorgabe.
unsigned RundwegSaat(unsigned vorgabe);
int RundwegSchritte(int vorgabe);

// Spielt genau diese Folge von einem frischen Turnier an; hält beim ersten Schritt, nach dem die Prüfung
// scheitert.
RundwegBefund SpieleRundweg(const RundwegFabrik& fabrik, const std::vector<RundwegSchritt>& folge);

// Ein Lauf mit schritte zufälligen Schritten aus saat. Scheitert er, ist die Folge des Befunds schon die
// kürzeste, die Verkürzen fand (höchstens maxVersuche weitere Läufe).
RundwegBefund LaufeRundweg(const RundwegFabrik& fabrik, unsigned saat, int schritte, int maxVersuche = 300);

// Die Folge als Text zum Abspielen ("2:12345 0:99 …") und zurück; false, wenn der Text keine ist.
std::string RundwegCode(const std::vector<RundwegSchritt>& folge);
bool LeseRundwegCode(const std::string& code, std::vector<RundwegSchritt>& folge);

// Der ganze Befund für die Ausgabe des Tests: Fehler, Saat, jeder Schritt mit Namen, der Code.
std::string BeschreibeRundweg(const RundwegBefund& befund, const std::vector<std::string>& arten, unsigned saat);

} // namespace kvtest
