// Nummern der Ressourcen und Befehle der Ansichten des Satzmodus Gruppe.
#pragma once

#define IDR_SATZGRP_MENUE           158
#define ID_SATZGRP_ZEITPLAN         20093
#define ID_SATZGRP_IMPORT_TLN       20098
#define ID_SATZGRP_IMPORT_ERG       20099
#define ID_SATZGRP_SUCHEN           20100
#define ID_SATZGRP_TABPL_FINDUNG    20101
#define ID_SATZGRP_IMPORT_OPENLIGA  20117
#define ID_SATZGRP_CHECK_ZEITEN     20119
