/*
 * Holds the stellar buildings of one map and decides which of them are on view. InitStellarData
 * replaces the list, RefreshMapStellarList goes through it to add, refresh or remove map objects
 * by distance and zoom, and the lookups answer from the same m_StellarDict. That list can be null,
 * so its readers test it first.
 */
#include <algorithm>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"

void GalaxyMain::InitStellarData(int mapID) {
    if (m_MapObjCreater) m_MapObjCreater->ClearMapObjects(MapObjectType::STELLAR);
    // The stars go with the answer that brought them: the next one, were it for the same cell, must bring them again.
    m_PrevRespDataCoord = {0, 0, 0};
    SysPluginGalaxy* facade = SysPlugin::instance ? SysPlugin::instance->Galaxy.Get() : nullptr;
    m_StellarDict = facade ? facade->GetStellarObjectsOfMap(mapID) : Shared<StellarBuildings>{};
}

void GalaxyMain::RefreshMapStellarList() {
    if (!m_StellarDict || m_StellarDict->empty() || !m_MapObjCreater || !currViewPos) return;
    SysPluginGalaxy* facade = SysPlugin::instance ? SysPlugin::instance->Galaxy.Get() : nullptr;
    if (!facade) return;
    // Level 1 reads entry 0 and level 3 entry 2; a level beyond either end is held to the first or
    // last entry. The table must not be empty.
    const int last = static_cast<int>(GenerateMapObjDistances.size()) - 1;
    const auto range =
        static_cast<float>(GenerateMapObjDistances.at(static_cast<size_t>(std::clamp(m_CurrZoomLevel - 1, 0, last))));
    const UserMapInfo view = *currViewPos;
    // Over the keys: a refresh that finds the object out of range removes it.
    for (const int64_t key : m_StellarDict->Keys()) {
        const Shared<StellarBuilding>& stellar = m_StellarDict->at(key);
        if (!stellar || !stellar->MapObjectData || !stellar->ObjData) continue;
        const float distance = facade->GetWorldMapLength(view.map_id, Point(view.map_x, view.map_y), stellar->MapID,
                                                         Point(stellar->MapX, stellar->MapY));
        // Stars are shown within twice the range: at a range of 50, a star 99 away is near and one
        // 100 away is not.
        const bool near = 2 * range > distance;
        if (m_MapObjCreater->HasMapObject(key)) {
            if (!near) {
                m_MapObjCreater->RemoveMapObject(key);
            } else if (CheckStellarStateChange(SysPluginGalaxy::GetStellarInfoByKey(key))) {
                RefreshSingleMapStellar(key);
            }
        } else if (near) {
            m_MapObjCreater->AddMapObjectQueue(MapObjectType::STELLAR, key);
        }
    }
}

// Only the two status fields decide; other differences cause no redraw. Without a stored state to
// compare with, the answer is no change.
bool GalaxyMain::CheckStellarStateChange(const Maybe<StellarInfo>& newInfo) const {
    if (!newInfo || !m_StellarDict) return false;
    const auto found = m_StellarDict->find(newInfo->KeyID);
    if (found == m_StellarDict->end() || !found->second || !found->second->ServerStellarInfo) return false;
    const StellarInfo& stored = *found->second->ServerStellarInfo;
    return stored.TableStatus != newInfo->TableStatus || stored.DataStatus != newInfo->DataStatus;
}

// A star in the list is redrawn from its stored building, any other object from the data its own
// view holds.
void GalaxyMain::RefreshSingleMapStellar(int64_t mapObjID) {
    if (!m_MapObjCreater) return;
    const Ref<GalaxyUnitBeh> view = m_MapObjCreater->GetMapObject(mapObjID);
    if (!view || !view->BuildingData()) return;
    if (m_StellarDict) {
        if (const auto found = m_StellarDict->find(mapObjID); found != m_StellarDict->end() && found->second) {
            m_MapObjCreater->RefreshStellar(*found->second);
            return;
        }
    }
    m_MapObjCreater->RefreshMapObject(view->MapID, view->BuildingData(), std::nullopt, false);
}

std::vector<int64_t> GalaxyMain::GetStallarKeyList() {
    return m_StellarDict ? m_StellarDict->Keys() : std::vector<int64_t>{};
}

// Gives 0 when the star is unknown or has no object data.
int GalaxyMain::GetStallarObjDataID(int64_t stellarID) {
    if (!m_StellarDict) return 0;
    const auto found = m_StellarDict->find(stellarID);
    if (found == m_StellarDict->end() || !found->second || !found->second->ObjData) return 0;
    return found->second->ObjData->m_ID;
}

// The list itself stays, so a later RefreshMapStellarList can bring the stars back.
void GalaxyMain::ClearStellarMapObject() {
    if (!m_StellarDict || !m_MapObjCreater) return;
    for (const int64_t key : m_StellarDict->Keys()) m_MapObjCreater->RemoveMapObject(key);
}
