/*
 * Offers one shared battle as plain functions: reset it, add units to both sides, run it, then
 * read the units back.
 */
#include "core_api/StellarWar.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/simulators/StellarWar.h"
#include "platform/base/Checked.h"

using namespace offline;

namespace {

std::vector<WarUnit>& Side(bool attacking) {
    return The<StellarWar>().Side(attacking);
}

}  // namespace

void core_api::StellarWar_Reset() {
    The<StellarWar>() = {};
}

void core_api::StellarWar_AddUnit(Bool isAttack, int id, int shipType, int power, int hp) {
    Side(isAttack).push_back({id, shipType, power, hp});
}

void core_api::StellarWar_Run() {
    Guard([&] { The<StellarWar>().Run(); });
}

// Fallen units stay in the list with no HP, so counts and indices are the same before and after a
// run.
int core_api::StellarWar_GetUnitCount(Bool isAttack) {
    return engine::Count(Side(isAttack));
}

const WarUnit* core_api::StellarWar_GetUnit(Bool isAttack, int index) {
    return ElementAt(Side(isAttack), index);
}
