#include "gantrel/base/KvStringSpeicher.h"

#include <windows.h>

namespace kvstring {

namespace {

// 16 MB zugesagt reichen für Zehntausende Texte; darüber wächst der Heap wie jeder andere. Ohne eigenen
// Heap (etwa unter einer engen Speichergrenze) der des Prozesses.
HANDLE Heap() {
    static const HANDLE heap = [] {
        HANDLE h = ::HeapCreate(0, 16u << 20, 0);
        return h ? h : ::GetProcessHeap();
    }();
    return heap;
}

} // namespace

void* Belege(std::size_t bytes) { return ::HeapAlloc(Heap(), HEAP_ZERO_MEMORY, bytes ? bytes : 1); }

void* Vergroessere(void* p, std::size_t bytes) {
    if (!p) return Belege(bytes);
    return ::HeapReAlloc(Heap(), 0, p, bytes ? bytes : 1);
}

void Gib(void* p) {
    if (p) ::HeapFree(Heap(), 0, p);
}

} // namespace kvstring
