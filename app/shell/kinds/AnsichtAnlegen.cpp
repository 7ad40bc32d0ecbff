/*
 * Holds one process-wide probe; while it is null, AnsichtOhneSpeicher returns false.
 */
#include "app/shell/kinds/AnsichtAnlegen.h"

namespace {
AnsichtsProbe g_Probe = nullptr;
} // namespace

void SetzeAnsichtsProbe(AnsichtsProbe probe) {
    g_Probe = probe;
}

bool AnsichtOhneSpeicher() {
    return g_Probe && g_Probe();
}
