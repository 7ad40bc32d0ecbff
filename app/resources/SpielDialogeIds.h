// Nummern der gemeinsamen Spieldialoge (Ergebnis, Eishockey-Ergebnis, Tore, Tabellenoptionen, Suche und
// Sprung) und ihrer Steuerelemente. Die Vorlagen stehen in SpielDialoge.rc. Dieselbe Nummer trägt in
// verschiedenen Dialogen verschiedene Rollen; darum hat jeder Dialog seine eigene Vorsilbe.
#pragma once

#ifndef IDC_STATIC
// Guarded because several of the ID headers define the same name. -1 is for controls that no code
// addresses by number, so it may repeat within a dialog.
#define IDC_STATIC           (-1)
#endif

// ---- Vorlagen und Symbole
#define IDD_TABELLENPLATZ    103
#define IDD_ERGEBNIS         112
#define IDD_MANNSCHAFTERG    123
#define IDD_SPRINGEZUPARTIE  124
#define IDD_ERGHRR           130
#define IDD_TABPLFIND        133
#define IDD_OLDBSUCHEN       134
#define IDD_GRPFLD           141
#define IDD_TORE             148
// The icon numbers lie inside the run of dialog numbers. The two are separate resource types, so
// only a repeat within one type would collide.
#define IDI_ELFMETER         149
#define IDI_EIGENTOR         150
#define IDI_NACHSPIELZEIT    151
#define IDD_DELERG           154
#define IDD_SAETZEPRORUNDE   156

// ---- gemeinsam in den Ergebnisdialogen 112, 130 und 154
#define IDC_SD_BILD1         5065
// Because three dialogs use them, 5065, 5066 and 5039 must not take on another role in any of the
// three.
#define IDC_SD_BILD2         5066
#define IDC_SD_AKTIV         5039

// ---- 112 "Ergebnis"
#define IDC_ERG_NAME1        5020
#define IDC_ERG_NAME2        5021
#define IDC_ERG_BEZ1         5015
#define IDC_ERG_BEZ2         5017
#define IDC_ERG_TORE1        5012
#define IDC_ERG_TORE2        5013
// The buttons have the same numbers, 5024 to 5027, as those of dialog 130 and those of the first
// section in dialog 154.
#define IDC_ERG_PLUS1        5024
#define IDC_ERG_MINUS1       5025
#define IDC_ERG_PLUS2        5026
#define IDC_ERG_MINUS2       5027

// ---- 130 "Ergebnis eintragen" (mit Entscheidung und Los)
#define IDC_HRR_NORMAL       5051
#define IDC_HRR_ENTSCHEIDUNG 5052
#define IDC_HRR_LOS          5053
// In dialog 154 the numbers 5059 and 5061 are the overtime fields, so a name from one dialog must
// not be used on the other.
#define IDC_HRR_SIEGER1      5059
#define IDC_HRR_SIEGER2      5061
#define IDC_HRR_NAME1        5030
#define IDC_HRR_NAME2        5000
#define IDC_HRR_TORE1        5054
#define IDC_HRR_TORE2        5055
#define IDC_HRR_PLUS1        5024
#define IDC_HRR_MINUS1       5025
#define IDC_HRR_PLUS2        5026
#define IDC_HRR_MINUS2       5027

// ---- 123 "Teilnehmername"
#define IDC_MANN_NAMEN       5064

// ---- 154 Eishockey "Ergebnis eintragen": Felder je Abschnitt Heim, Gast
#define IDC_DEL_NAME1        5030
#define IDC_DEL_NAME2        5000
#define IDC_DEL_D1_HEIM      5054
#define IDC_DEL_D1_GAST      5055
#define IDC_DEL_D2_HEIM      5056
#define IDC_DEL_D2_GAST      5057
#define IDC_DEL_D3_HEIM      5058
// The fields do not rise evenly: 5059 is the home field of overtime, so the guest field here is
// 5060. A field number therefore cannot be computed from its section.
#define IDC_DEL_D3_GAST      5060
#define IDC_DEL_OT_HEIM      5059
#define IDC_DEL_OT_GAST      5061
#define IDC_DEL_PE_HEIM      5062
#define IDC_DEL_PE_GAST      5063
#define IDC_DEL_NORMAL       5051
#define IDC_DEL_OVERTIME     5052
#define IDC_DEL_PENALTY      5053
#define IDC_DEL_GESAMT       5105
#define IDC_DEL_D1_HEIM_PLUS 5024
#define IDC_DEL_D1_HEIM_MINUS 5025
#define IDC_DEL_D1_GAST_PLUS 5026
#define IDC_DEL_D1_GAST_MINUS 5027
#define IDC_DEL_D2_HEIM_PLUS 5028
#define IDC_DEL_D2_HEIM_MINUS 5029
// The run jumps from 5029 to 5031, since 5030 is IDC_DEL_NAME1 in the same dialog.
#define IDC_DEL_D2_GAST_PLUS 5031
#define IDC_DEL_D2_GAST_MINUS 5032
#define IDC_DEL_D3_HEIM_PLUS 5033
#define IDC_DEL_D3_HEIM_MINUS 5034
#define IDC_DEL_D3_GAST_PLUS 5035
#define IDC_DEL_D3_GAST_MINUS 5036
#define IDC_DEL_OT_HEIM_PLUS 5037
#define IDC_DEL_OT_HEIM_MINUS 5038
// 5039 is left out between the overtime buttons; it is IDC_SD_AKTIV in this dialog as well.
#define IDC_DEL_OT_GAST_PLUS 5040
#define IDC_DEL_OT_GAST_MINUS 5041
#define IDC_DEL_PE_HEIM_PLUS 5042
#define IDC_DEL_PE_HEIM_MINUS 5043
#define IDC_DEL_PE_GAST_PLUS 5044
#define IDC_DEL_PE_GAST_MINUS 5045

// ---- 148 Tor
#define IDC_TOR_LISTE        5064
#define IDC_TOR_NEU          5054
#define IDC_TOR_ADD          5028
#define IDC_TOR_MINUTE       5055
// Each _AUF number is that of its field plus 19: 5055 gives 5074, 5056 gives 5075 and 5057 gives
// 5076.
#define IDC_TOR_MINUTE_AUF   5074
#define IDC_TOR_STAND1       5056
#define IDC_TOR_STAND1_AUF   5075
#define IDC_TOR_STAND2       5057
#define IDC_TOR_STAND2_AUF   5076
#define IDC_TOR_ELFMETER     5024
#define IDC_TOR_EIGENTOR     5029
#define IDC_TOR_NACHSPIEL    5027

// ---- 133 "Tabellenplatzfindung"
#define IDC_TPF_LISTE        5064

// ---- 103 "Besondere Tabellenplätze"
#define IDC_TP_PLATZ         5054
#define IDC_TP_NAME          5055
#define IDC_TP_FARBE         5029
#define IDC_TP_ADD           5024
// 5027 changes the colour here, but is IDC_TOR_NACHSPIEL in dialog 148, just as 5029 is the colour
// here and IDC_TOR_EIGENTOR there.
#define IDC_TP_FARBE_AENDERN 5027
#define IDC_TP_LOESCHEN      5028
#define IDC_TP_LISTE         5067
#define IDC_TP_FARBLISTE     5069

// ---- 134 "Partie Suchen"
#define IDC_SU_NAME1         5064
// Not the successor of IDC_SU_NAME1: the pair is 5064 and 5070, so the second cannot be reached by
// adding 1.
#define IDC_SU_NAME2         5070
#define IDC_SU_VON_ANFANG    5051
#define IDC_SU_VON_LETZTER   5052

// ---- 124 "Springe zu Partie"
#define IDC_SP_LISTE         5042

// ---- 156 "Saetze pro Runde ändern"
#define IDC_SR_RUNDE         5064
// 5054 is also IDC_TP_PLATZ in dialog 103 and IDC_TOR_NEU in dialog 148; it identifies a control
// only together with its dialog.
#define IDC_SR_BESTOF        5054
