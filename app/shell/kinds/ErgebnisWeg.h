// ErgebnisWeg: der eine Weg, auf dem jede Art ein Ergebnis aus einem Dialog übernimmt. Ein fertiges Spiel
// wird erst nach "Ja" auf die Frage, ob es geändert werden soll, gezeigt, und auch dann nimmt nichts sein
// Ergebnis zurück, bevor der Dialog eine Wahl brachte: der Dialog zeigt, was das Spiel hält (Stand,
// Abschnitte, Entscheidung), und erst ein neues Ergebnis ersetzt das alte in einer Operation des Dokuments.
// "Offen" ist die ausdrückliche Wahl, das Spiel zu öffnen. Jeder andere Weg hinaus (Escape, Schließknopf,
// "Abbrechen", eine Ablehnung, nach der der Benutzer abbricht, ein Dialog, der nicht aufging) lässt Ergebnis,
// Entscheidungen, Sieger und Änderungsmarke, wie sie waren.
#pragma once

namespace ergebnisweg {

// Wie der Ergebnisdialog endete.
enum class Ende {
    Nichts,   // nichts eingetragen: alles bleibt
    Offen,    // "Offen": das Spiel wird offen
    Ergebnis, // ein neues Ergebnis (fertig oder laufend)
};

// fertig: das Spiel hat ein Ergebnis; dann fragt frageAendern() zuerst (true bei "Ja"). dialog() zeigt das
// Spiel und gibt zurück, wie er endete; bei einer Ablehnung fragt er selbst mit dem Getippten wieder.
// trageEin() bucht das neue Ergebnis (dasselbe wie vorher ändert nichts), oeffne() öffnet das Spiel; beide
// sagen, ob sich etwas änderte.
template <class FrageAendern, class Dialog, class TrageEin, class Oeffne>
bool Trage(bool fertig, FrageAendern&& frageAendern, Dialog&& dialog, TrageEin&& trageEin, Oeffne&& oeffne) {
    if (fertig && !frageAendern()) return false;
    switch (dialog()) {
    case Ende::Ergebnis:
        return trageEin();
    case Ende::Offen:
        return oeffne();
    case Ende::Nichts:
        break;
    }
    return false;
}

} // namespace ergebnisweg
