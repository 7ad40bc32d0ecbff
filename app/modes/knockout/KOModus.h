// Die Modus-Codes des K.-o.-Baums: das Dokument liest sie, ein Wirt nennt sie in seiner Phase, ohne dafür
// das Dokument einzubinden.
#pragma once

namespace kobaum {
constexpr int ModusEinfach = 4;
constexpr int ModusDoppelt = 5;
} // namespace kobaum
