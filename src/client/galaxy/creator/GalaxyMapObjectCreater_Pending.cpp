/*
 * Gives the creator's out-of-line methods bodies that pass their own qualified name to `NotBuilt`;
 * the constructor and `OnUpdate` make no such report. None of these bodies reads or writes a
 * queue, dictionary or pool, so no call here changes what a later one answers. Where a result is
 * due, the report comes first and a fixed value follows: null, 0, false or a default-made object,
 * whatever id was asked for.
 */
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "platform/base/NotBuilt.h"

// Runs just the member initialisers of the header: the update timer starts at 0, the last fight at
// -1, and `m_CulledKept` at false, so no kept places count as valid at first.
GalaxyMapObjectCreater::GalaxyMapObjectCreater() = default;

// Leaves the queues, the update timer and the views as they are. With no report here, repeated
// updates stay silent.
void GalaxyMapObjectCreater::OnUpdate() {}

void GalaxyMapObjectCreater::SetUp() {
    NotBuilt("GalaxyMapObjectCreater::SetUp");
}

// The parameters are unnamed because neither is used. `AddMapObjectQueue(MapObjectType::MARCH, 7)`
// keeps nothing, so `CheckMapObjectQueue(MapObjectType::MARCH, 7)` still answers false.
void GalaxyMapObjectCreater::AddMapObjectQueue(MapObjectType, int64_t) {
    NotBuilt("GalaxyMapObjectCreater::AddMapObjectQueue");
}

void GalaxyMapObjectCreater::RemoveMapObjectQueue(MapObjectType, int64_t) {
    NotBuilt("GalaxyMapObjectCreater::RemoveMapObjectQueue");
}

bool GalaxyMapObjectCreater::CheckMapObjectQueue(MapObjectType, int64_t) const {
    NotBuilt("GalaxyMapObjectCreater::CheckMapObjectQueue");
    // Needed for the path on which `NotBuilt` returns: flowing off the end of a non-void function
    // is undefined behaviour.
    return false;
}

void GalaxyMapObjectCreater::CreateMapObject(int64_t) {
    NotBuilt("GalaxyMapObjectCreater::CreateMapObject");
}

void GalaxyMapObjectCreater::CreateMapObject(int, int, int) {
    NotBuilt("GalaxyMapObjectCreater::CreateMapObject");
}

// All three overloads report the same text, so the report alone does not tell which was called;
// the argument types or a call stack do.
void GalaxyMapObjectCreater::CreateMapObject(MapCoord, const Maybe<::MapObjectData>&, const Maybe<MapPlayerData>&) {
    NotBuilt("GalaxyMapObjectCreater::CreateMapObject");
}

void GalaxyMapObjectCreater::CreateMapPlayer(int, const Maybe<MapPlayerData>&) {
    NotBuilt("GalaxyMapObjectCreater::CreateMapPlayer");
}

void GalaxyMapObjectCreater::CreateMapPlayer(int, int64_t) {
    NotBuilt("GalaxyMapObjectCreater::CreateMapPlayer");
}

void GalaxyMapObjectCreater::CreateStellar(const StellarBuilding&) {
    NotBuilt("GalaxyMapObjectCreater::CreateStellar");
}

void GalaxyMapObjectCreater::RefreshMapObject(int64_t, MapCoord, const Maybe<::MapObjectData>&,
                                              const Maybe<MapPlayerData>&, bool) {
    NotBuilt("GalaxyMapObjectCreater::RefreshMapObject");
}

void GalaxyMapObjectCreater::RefreshMapObject(int, const Maybe<::MapObjectData>&, const Maybe<MapPlayerData>&, bool) {
    NotBuilt("GalaxyMapObjectCreater::RefreshMapObject");
}

void GalaxyMapObjectCreater::RefreshStellar(const StellarBuilding&) {
    NotBuilt("GalaxyMapObjectCreater::RefreshStellar");
}

void GalaxyMapObjectCreater::RemoveMapObject(int64_t) {
    NotBuilt("GalaxyMapObjectCreater::RemoveMapObject");
}

void GalaxyMapObjectCreater::RemoveMapPlayer(int64_t) {
    NotBuilt("GalaxyMapObjectCreater::RemoveMapPlayer");
}

// The type is not looked at, so `ALL` and `STELLAR` take the same path as a single kind.
void GalaxyMapObjectCreater::ClearMapObjects(MapObjectType) {
    NotBuilt("GalaxyMapObjectCreater::ClearMapObjects");
}

void GalaxyMapObjectCreater::CreateMarchObject(const Maybe<MarchObjectData>&, bool) {
    NotBuilt("GalaxyMapObjectCreater::CreateMarchObject");
}

void GalaxyMapObjectCreater::CreateMarchObject(int64_t, bool) {
    NotBuilt("GalaxyMapObjectCreater::CreateMarchObject");
}

void GalaxyMapObjectCreater::RefreshMarchObject(int64_t, bool) {
    NotBuilt("GalaxyMapObjectCreater::RefreshMarchObject");
}

void GalaxyMapObjectCreater::RefreshMarchObject(const Maybe<MarchObjectData>&, bool) {
    NotBuilt("GalaxyMapObjectCreater::RefreshMarchObject");
}

void GalaxyMapObjectCreater::RemoveMarchObject(int64_t) {
    NotBuilt("GalaxyMapObjectCreater::RemoveMarchObject");
}

void GalaxyMapObjectCreater::SetMarchObjectState(Ref<GalaxyMarchController>, const MarchObjectData&, int, bool, bool) {
    NotBuilt("GalaxyMapObjectCreater::SetMarchObjectState");
}

void GalaxyMapObjectCreater::RefreshBookMark() {
    NotBuilt("GalaxyMapObjectCreater::RefreshBookMark");
}

void GalaxyMapObjectCreater::RefreshBookMark(int, int, int, int) {
    NotBuilt("GalaxyMapObjectCreater::RefreshBookMark");
}

// Null here and false from `HasMapObject` agree for every id. Change the two together, or a caller
// that tests one and then uses the other can dereference null.
Ref<GalaxyUnitBeh> GalaxyMapObjectCreater::GetMapObject(int64_t) const {
    NotBuilt("GalaxyMapObjectCreater::GetMapObject");
    return nullptr;
}

bool GalaxyMapObjectCreater::HasMapObject(int64_t) const {
    NotBuilt("GalaxyMapObjectCreater::HasMapObject");
    return false;
}

Ref<GalaxyUIObjectInfo> GalaxyMapObjectCreater::GetMapUIObjectInfo(int64_t) const {
    NotBuilt("GalaxyMapObjectCreater::GetMapUIObjectInfo");
    return nullptr;
}

bool GalaxyMapObjectCreater::HasMapUIObjectInfo(int64_t) const {
    NotBuilt("GalaxyMapObjectCreater::HasMapUIObjectInfo");
    return false;
}

Ref<GalaxyMarchController> GalaxyMapObjectCreater::GetMarchObject(int64_t) const {
    NotBuilt("GalaxyMapObjectCreater::GetMarchObject");
    return nullptr;
}

bool GalaxyMapObjectCreater::HasMarchObject(int64_t) const {
    NotBuilt("GalaxyMapObjectCreater::HasMarchObject");
    return false;
}

Maybe<MarchObjectData> GalaxyMapObjectCreater::GetMarchObjectData(int64_t) const {
    NotBuilt("GalaxyMapObjectCreater::GetMarchObjectData");
    return {};
}

int64_t GalaxyMapObjectCreater::GetMapObjFormPlayerId(int64_t) const {
    NotBuilt("GalaxyMapObjectCreater::GetMapObjFormPlayerId");
    // 0 cannot be mistaken for a view's key: static keys are negative and march ids positive.
    return 0;
}

Ref<GalaxyUnitBeh> GalaxyMapObjectCreater::GetPlayerObject(int64_t) const {
    NotBuilt("GalaxyMapObjectCreater::GetPlayerObject");
    return nullptr;
}

// Takes nothing from the pool and leaves the parent alone; the caller gets null and must test it
// before use.
Ref<GalaxyUnitBeh> GalaxyMapObjectCreater::CreateNewGalaxyUnitBeh(int64_t, Ref<Node>) {
    NotBuilt("GalaxyMapObjectCreater::CreateNewGalaxyUnitBeh");
    return nullptr;
}

Ref<GalaxyUIObjectInfo> GalaxyMapObjectCreater::CreateNewGalaxyUIObjectInfo(int64_t, Ref<Node>) {
    NotBuilt("GalaxyMapObjectCreater::CreateNewGalaxyUIObjectInfo");
    return nullptr;
}

Ref<GalaxyMarchController> GalaxyMapObjectCreater::CreateNewMarchController(int64_t, Ref<Node>) {
    NotBuilt("GalaxyMapObjectCreater::CreateNewMarchController");
    return nullptr;
}

const Maybe<Designer_ObjectData>& GalaxyMapObjectCreater::GetObjectDataFromPool(int) {
    NotBuilt("GalaxyMapObjectCreater::GetObjectDataFromPool");
    // The method returns a reference, so the object must outlive the call: a plain local would
    // leave the caller with a dangling one. It is made on the first call and shared by every later
    // one, and being const it cannot be altered through the result.
    static const Maybe<Designer_ObjectData> kNone;
    return kNone;
}

const std::string& GalaxyMapObjectCreater::GetMapObjectNameFromPool(int) {
    NotBuilt("GalaxyMapObjectCreater::GetMapObjectNameFromPool");
    // Static for the same lifetime reason; each `nameID` yields a reference to this one string.
    static const std::string kNone;
    return kNone;
}
