/*
 * Holds the one HudCalls table, built when first asked for, that the HUD and its callers share.
 */
#include "client/startup/flow/HudCalls.h"

HudCalls& HudCalls::Hooks() {
    static HudCalls hooks;
    return hooks;
}
