/*
 * Reads a march field by field for a client that holds only an opaque handle. Each accessor turns
 * the handle back into an id, looks the march up again through `MarchOf` and returns one value, so
 * no pointer into the march list is kept between calls. Move-object and rally-member handles take
 * the same path. A march that is gone, or an index past the end of a list, gives blank values
 * instead of an error.
 */
#include "offline_core/galaxy/Records.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/research/Blueprints.h"

using namespace offline;

namespace {

/// A handle is the march's id.
const March& MarchOf(const void* handle) {
    // Static because it is returned by reference and must outlive the call. Its fleet is empty, so
    // the size accessors give 0 for an unknown handle.
    static const March kBlank;
    const March* march = The<Marches>().Find(reinterpret_cast<std::intptr_t>(handle));
    return march ? *march : kBlank;
}

uint16_t FlightSeconds(const March& march, Time from) {
    // The clamp comes before the narrowing to 16 bits, where a negative or large value would wrap.
    // With `until` at 1000, a `from` of 900 gives 100 and one of 1005 gives 0; anything beyond
    // 65535 seconds, about 18 hours, reads as 65535.
    return march.moving ? std::clamp<Time>(march.until - from, 0, UINT16_MAX) : 0;
}

int ModuleAt(const void* handle, int index, int slot) {
    return ElementOrBlank(ElementOrBlank(MarchOf(handle).fleet.ships, index).modules, slot);
}

}  // namespace

int64_t core_api::Repo_MoveObjInfoMovObjId(MoveObjHandle handle) {
    return MarchOf(handle).id;
}

uint16_t core_api::Repo_MoveObjInfoMoveTime(MoveObjHandle handle) {
    // Counts from now, so this is the time still left and shrinks from call to call.
    return FlightSeconds(MarchOf(handle), Now());
}

uint8_t core_api::Repo_MoveObjInfoMoveState(MoveObjHandle handle) {
    return MarchOf(handle).state;
}

uint8_t core_api::Repo_MoveObjInfoTroopId(MoveObjHandle handle) {
    return MarchOf(handle).troop;
}

int core_api::Repo_MoveObjInfoCaptainDataIDSize(MoveObjHandle handle) {
    return std::ssize(MarchOf(handle).fleet.captains);
}

uint16_t core_api::Repo_MoveObjInfoCaptainDataID(MoveObjHandle handle, int index) {
    return ElementOrBlank(MarchOf(handle).fleet.captains, index).id;
}

uint8_t core_api::Repo_MoveObjInfoCaptainLv(MoveObjHandle handle, int index) {
    return ElementOrBlank(MarchOf(handle).fleet.captains, index).level;
}

int core_api::Repo_MoveObjInfoShipDataIDSize(MoveObjHandle handle) {
    return std::ssize(MarchOf(handle).fleet.ships);
}

uint16_t core_api::Repo_MoveObjInfoShipDataID(MoveObjHandle handle, int index) {
    return ElementOrBlank(MarchOf(handle).fleet.ships, index).design;
}

int core_api::Repo_MoveObjInfoShipNumSize(MoveObjHandle handle) {
    // The same size as for the design ids: both lists come from the same ship stacks, and one
    // index means the same stack in each.
    return std::ssize(MarchOf(handle).fleet.ships);
}

int core_api::Repo_MoveObjInfoShipNum(MoveObjHandle handle, int index) {
    return ElementOrBlank(MarchOf(handle).fleet.ships, index).count;
}

int core_api::Repo_MoveObjInfoOriTotalShipNum(MoveObjHandle handle) {
    return MarchOf(handle).fleet.Launched();
}

int64_t core_api::Repo_PlayerID(RallyMemberHandle handle) {
    return MarchOf(handle).owner;
}

uint32_t core_api::Repo_CreateTime(RallyMemberHandle handle) {
    return MarchOf(handle).since;
}

uint16_t core_api::Repo_MoveTime(RallyMemberHandle handle) {
    // Counts from the start of the march, so this is the length of the whole flight, unlike the
    // remaining time that `Repo_MoveObjInfoMoveTime` gives.
    return FlightSeconds(MarchOf(handle), MarchOf(handle).since);
}

uint64_t core_api::Repo_RallyMemeberShipInfoCnt(RallyMemberHandle handle) {
    return MarchOf(handle).fleet.ships.size();
}

uint16_t core_api::Repo_RallyMemberShipInfoShipDataID(RallyMemberHandle handle, int index) {
    return ElementOrBlank(MarchOf(handle).fleet.ships, index).design;
}

uint32_t core_api::Repo_RallyMemberShipInfoShipCount(RallyMemberHandle handle, int index) {
    return ElementOrBlank(MarchOf(handle).fleet.ships, index).count;
}

uint16_t core_api::Repo_RallyMemberShipInfoModuleDataIDCnt() {
    // Takes no handle: the same number of slots is reported for every ship.
    return kModuleSlots;
}

uint16_t core_api::Repo_RallyMemberShipInfoModuleDataID(RallyMemberHandle handle, int index, int slot) {
    return ModuleAt(handle, index, slot);
}

uint16_t core_api::Repo_RallyMemberShipInfoModuleQualityCnt() {
    return kModuleSlots;
}

uint16_t core_api::Repo_RallyMemberShipInfoModuleQuality(RallyMemberHandle handle, int index, int slot) {
    const int module = ModuleAt(handle, index, slot);
    // Module 0 stands for an empty slot, which has no blueprint to ask for a quality.
    return module != 0 ? The<Blueprints>().ModuleQuality(module) : 0;
}

uint16_t core_api::Repo_CaptainCnt(RallyMemberHandle handle) {
    return MarchOf(handle).fleet.captains.size();
}

uint16_t core_api::Repo_CaptainID(RallyMemberHandle handle, int index) {
    return ElementOrBlank(MarchOf(handle).fleet.captains, index).id;
}

uint32_t core_api::Repo_CaptainExp(RallyMemberHandle handle, int index) {
    return ElementOrBlank(MarchOf(handle).fleet.captains, index).experience;
}
