// Gemeinsamer Kopf der Bibliothek KvCrypt.
#pragma once

#include "gantrel/base/KvBasis.h"

#ifdef KVCRYPT_EXPORTS
#define KVCRYPT_API __declspec(dllexport)
#else
#define KVCRYPT_API __declspec(dllimport)
#endif
