/*
 * Builds the pairings by placing the teams on a ring, pairing its front half with its back half,
 * and turning the ring after each matchday.
 */
#include "app/shell/records/Kreisverfahren.h"

namespace {

// Lies outside the team indices, which start at 0.
constexpr int Freilos = -2;

// Four teams give 0, 1, 3, 2, so day one pairs 0-3 and 1-2. Five give -2, 0, 1, 4, 3, 2.
std::vector<int> Kreis(int n) {
    std::vector<int> w;
    if (n % 2) w.push_back(Freilos);
    for (int i = 0; i < n / 2; ++i)
        w.push_back(i);
    for (int i = n - 1; i >= n / 2; --i)
        w.push_back(i);
    return w;
}

} // namespace

std::vector<std::vector<std::pair<int, int>>> kreisverfahren::Runden(int n, int anzahl) {
    std::vector<std::vector<std::pair<int, int>>> tage;
    if (n < 2 || anzahl < 0) return tage;
    std::vector<int> w = Kreis(n);
    const int l = static_cast<int>(w.size());
    const int j = l / 2;
    for (int r = 0; r < anzahl; ++r) {
        std::vector<std::pair<int, int>> tag;
        for (int k = 0; k < j; ++k) {
            if (w[k] == Freilos) continue; // die Mannschaft an Stelle j hat frei
            if (k == 0)
                tag.push_back(r % 2 ? std::pair(w[j], w[0]) : std::pair(w[0], w[j]));
            else if (k % 2)
                tag.emplace_back(w[k], w[j + k]);
            else
                tag.emplace_back(w[j + k], w[k]);
        }
        tage.push_back(std::move(tag));
        // Stelle 0 bleibt, die anderen wandern im Kreis.
        const int a = w[j];
        // Saved now, because the shift below overwrites this place.
        const int b = w[j - 1];
        for (int i = j - 1; i >= 2; --i)
            w[i] = w[i - 1];
        w[1] = a;
        for (int i = j; i < l - 1; ++i)
            w[i] = w[i + 1];
        w[l - 1] = b;
    }
    return tage;
}
