// Nummern der Folgeplan-Dialoge (welche K.-o.-Phase auf die Gruppenphase folgt) und ihrer Steuerelemente.
// Die Vorlagen stehen in FolgeplanDialoge.rc.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC           (-1)
#endif

#define IDD_FOLGEPLAN            144
#define IDD_FOLGEPLANSATZ        157
#define IDD_FOLGEPLANEISHOCKEY   160

// Planwahl: 5051 "Keiner", dann der Reihe nach die Pläne der Dialoge.
#define IDC_FP_KEINER        5051
#define IDC_FP_KO            5052
#define IDC_FP_DOPPELKO      5053
#define IDC_FP_RUNDEN        5059
#define IDC_FP_RUNDENHR      5061
#define IDC_FP_SATZRUNDE     5095
#define IDC_FP_TEILNEHMER    5064
#define IDC_FP_AUSWAERTS     5073

// Folgeplansatz und Eishockey: die zwei Pläne hinter "Keiner".
#define IDC_FP_PLAN1         5052
#define IDC_FP_PLAN2         5053

// Satzzahl im Folgeplansatz.
#define IDC_FP_BESTOF3       5085
#define IDC_FP_BESTOF5       5084
#define IDC_FP_BESTOF7       5083
#define IDC_FP_BESTOFFREI    5081
#define IDC_FP_BESTOFZAHL    5082
