// Systemköpfe, die fast jede Datei braucht, einmal vorübersetzt (target_precompile_headers im CMakeLists der
// Wurzel): ihr Einlesen kostete jede Übersetzung mehr als die Hälfte ihrer Zeit. Hier steht nur, was sich
// nie ändert; eigene Köpfe gehören nicht hierher, sonst baut jede Änderung alles neu.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>
