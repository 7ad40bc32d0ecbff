// Gemeinsamer Kopf der Bibliothek Gantrel: bindet <windows.h> mit den vereinbarten Makros ein und
// legt fest, wie Klassen und Funktionen über die DLL-Grenze gehen.
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef STRICT
#define STRICT
#endif

#include <windows.h>

#ifdef GANTREL_EXPORTS
#define GANTREL_API __declspec(dllexport)
#else
#define GANTREL_API __declspec(dllimport)
#endif
