// Die Texte, mit denen der Assistent Tabellentypen, Platzierungsfolgen und Feldgrößen anbietet, an einer
// Stelle für alle Arten; die Platzierungsfolgen leiht er sich von ihren Schlüsseln (Platzierungsfolgen.h).
// Welche eine Art davon anbietet, steht in ihrer Beschreibung (TurnierArt).
#pragma once

#include "app/shell/standings/Platzierungsfolgen.h"

namespace tabellenarten {

// ---- Tabellentypen
inline constexpr const wchar_t* FussballVoll = L"SP | G | U | V | X+ | X- | XD | P";
inline constexpr const wchar_t* FussballKurz = L"SP | G | U | V | X | P";
inline constexpr const wchar_t* Eishockey = L"SP | S | OTS | PS | OTN | PN | N | Tore | Pkt.|";
inline constexpr const wchar_t* EishockeySchnitt = L"SP | S | OTS | PS | OTN | PN | N | Tore | Pkt.| Ø";
inline constexpr const wchar_t* Satz = L"SP | S | U | N | Spiele | Dif | Pkt.|";
inline constexpr const wchar_t* KeineTabelle = L"Keine Tabelle";

inline constexpr const wchar_t* TypenFussball[] = {FussballVoll, FussballKurz};
inline constexpr const wchar_t* TypenEishockey[] = {Eishockey, EishockeySchnitt};
inline constexpr const wchar_t* TypenSatz[] = {Satz};

// ---- Platzierungsfolgen (ihre Texte stehen bei den Folgen selbst)
namespace pf = platzierungsfolgen;
inline constexpr const wchar_t* FolgeFussball1 = pf::Fussball[0].text;
inline constexpr const wchar_t* FolgeFussball2 = pf::Fussball[1].text;
inline constexpr const wchar_t* FolgeFussball3 = pf::Fussball[2].text;
inline constexpr const wchar_t* FolgeFussballKurz = pf::FussballKurz.text;
inline constexpr const wchar_t* FolgeCl = pf::Liga.text;
inline constexpr const wchar_t* FolgeEishockey = pf::Eishockey.text;
inline constexpr const wchar_t* FolgeSchnitt1 = pf::EishockeySchnitt.text;
inline constexpr const wchar_t* FolgeSchnittDel = pf::EishockeySchnittLiga.text;
inline constexpr const wchar_t* FolgeSchnittGrp = pf::EishockeySchnittGruppe.text;
inline constexpr const wchar_t* FolgeChl = pf::EishockeyLigaphase.text;
inline constexpr const wchar_t* FolgeChlSchnitt = pf::EishockeyLigaphaseSchnitt.text;
inline constexpr const wchar_t* FolgeSatz = pf::Satzmodus.text;

inline constexpr const wchar_t* FolgenFussball[] = {FolgeFussball1, FolgeFussball2, FolgeFussball3};
inline constexpr const wchar_t* FolgenFussballKurz[] = {FolgeFussballKurz};
inline constexpr const wchar_t* FolgenEishockey[] = {FolgeEishockey};
inline constexpr const wchar_t* FolgenSatz[] = {FolgeSatz};

// ---- Größen eines K.-o.-Felds
inline constexpr const wchar_t* FeldKo[] = {L"4", L"8", L"16", L"32", L"64", L"128"};

} // namespace tabellenarten
