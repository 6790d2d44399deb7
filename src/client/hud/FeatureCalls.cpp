/*
 * Holds the one shared set of hooks, made on first use.
 */
#include "client/hud/FeatureCalls.h"

FeatureCalls& FeatureCalls::Hooks() {
    static FeatureCalls hooks;
    return hooks;
}
