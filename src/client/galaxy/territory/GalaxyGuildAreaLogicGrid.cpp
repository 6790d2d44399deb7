/*
 * Measures the squares that territory holders cover and links those that touch. A record gives the
 * top left corner, and its object type selects the modulus that sets the side; centre, corners and
 * bounds follow from these, with y growing upwards. CaculateCenterPoint has to run before
 * CaculateOutsidePoint, because it also sets the side the corners use. Links are stored as ids and
 * looked up on the plane, while validity lives in the shared record's flags.
 */
#include "client/galaxy/territory/GalaxyGuildAreaLogicGrid.h"

#include <algorithm>
#include <cstdlib>

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "core_api/enums/GuildEnums.h"
#include "platform/base/Checked.h"

namespace {

// Designer constants, named by object type: the side in cells of each kind of holder's square.
constexpr int TERRIOTYRANGE_111 = 2402;
constexpr int TERRIOTYRANGE_112 = 2403;
constexpr int TERRIOTYRANGE_133 = 2404;
constexpr int TERRIOTYRANGE_134 = 2405;

}  // namespace

GalaxyGuildAreaLogicGrid::GalaxyGuildAreaLogicGrid(int64_t guid, Shared<GuildBuildingObjInfo> info)
    : m_Guid(guid), m_guildBuildingObjInfo(std::move(info)) {
    CaculateCenterPoint();
    CaculateOutsidePoint();
}

void GalaxyGuildAreaLogicGrid::SetUp(int64_t guid, Shared<GuildBuildingObjInfo> info) {
    m_Guid = guid;
    m_guildBuildingObjInfo = std::move(info);
    CaculateCenterPoint();
    CaculateOutsidePoint();
}

// The record, side and centre stay, so BoundX and BoundY still answer from them afterwards.
void GalaxyGuildAreaLogicGrid::Release() {
    m_Guid = 0;
    m_ConnectionGrids.clear();
    m_OutsidePoints.clear();
}

// The mask is measured anew from the same shared record and starts without connections. SetValid
// on it also changes the flag this grid reads.
GalaxyGuildAreaLogicGrid GalaxyGuildAreaLogicGrid::GenerateMaskGrid() const {
    GalaxyGuildAreaLogicGrid mask(m_Guid, m_guildBuildingObjInfo);
    mask.m_IsMaskGrid = true;
    return mask;
}

int GalaxyGuildAreaLogicGrid::ObjectTypeOfRecord() const {
    if (!m_guildBuildingObjInfo) return 0;
    const Maybe<ObjectData> data = SysPluginGalaxy::GetObjectData(m_guildBuildingObjInfo->DataId);
    return data ? data->m_Type : 0;
}

void GalaxyGuildAreaLogicGrid::CaculateCenterPoint() {
    if (!m_guildBuildingObjInfo) return;
    const Maybe<ObjectData> data = SysPluginGalaxy::GetObjectData(m_guildBuildingObjInfo->DataId);
    if (!data) return;
    // The range is in cells. A range of 7 gives a side of 70, and with ScopeX 100 and ScopeY 200
    // the centre is (135,165). A type without a range gives side 0 and a centre on the top left
    // corner.
    m_SideLength = GetGuildBuildingObjRangeByType(data->m_Type) * GRID_REAL_SIZE;
    m_CenterPoint = {m_guildBuildingObjInfo->ScopeX + m_SideLength / 2,
                     m_guildBuildingObjInfo->ScopeY - m_SideLength / 2};
}

void GalaxyGuildAreaLogicGrid::CaculateOutsidePoint() {
    m_OutsidePoints.clear();
    if (!m_guildBuildingObjInfo) return;
    const int left = m_guildBuildingObjInfo->ScopeX;
    const int top = m_guildBuildingObjInfo->ScopeY;
    const int side = m_SideLength;
    m_OutsidePoints = {{left, top}, {left + side, top}, {left, top - side}, {left + side, top - side}};
}

// Sides of 30 and 50 give a reach of 40. Centres 40 apart in x and 30 in y share a piece of an
// edge and connect; 40 apart in both meet only at a corner and do not.
bool GalaxyGuildAreaLogicGrid::CheckConnection(const GalaxyGuildAreaLogicGrid& other) const {
    const int dx = std::abs(m_CenterPoint.x - other.m_CenterPoint.x);
    const int dy = std::abs(m_CenterPoint.y - other.m_CenterPoint.y);
    const int reach = (m_SideLength + other.m_SideLength) / 2;
    return dx <= reach && dy <= reach && !(dx == reach && dy == reach);
}

// Keeps the ids unique; false means the id was already there.
bool GalaxyGuildAreaLogicGrid::AddConnectionGrid(int64_t id) {
    if (std::ranges::find(m_ConnectionGrids, id) != m_ConnectionGrids.end()) return false;
    m_ConnectionGrids.push_back(id);
    return true;
}

void GalaxyGuildAreaLogicGrid::RemoveGrid(int64_t id) {
    std::erase(m_ConnectionGrids, id);
}

bool GalaxyGuildAreaLogicGrid::SetGridConnection(int64_t id) {
    const GalaxyGuildAreaLogicGrid* other = GalaxyGuildAreaGridPlane::Instance().FindGrid(id);
    if (!other || !CheckConnection(*other)) return false;
    // The result is dropped on purpose of meaning: true from SetGridConnection says the squares
    // touch, not that a new link was made.
    AddConnectionGrid(id);
    return true;
}

bool GalaxyGuildAreaLogicGrid::CheckIsValid() const {
    return m_guildBuildingObjInfo && (m_guildBuildingObjInfo->Flag & GuildBuildingFlag::FLAG_CONNECTED) != 0;
}

void GalaxyGuildAreaLogicGrid::SetValid(bool valid) {
    // The record is shared, so its other holders see the change too.
    if (m_guildBuildingObjInfo) m_guildBuildingObjInfo->Flag = valid ? GuildBuildingFlag::FLAG_CONNECTED : 0u;
}

bool GalaxyGuildAreaLogicGrid::CheckIsStarCircleOrGate() const {
    const int type = ObjectTypeOfRecord();
    return type == ObjectType::STAR_CICLE || type == ObjectType::LEAGUE_GATE;
}

bool GalaxyGuildAreaLogicGrid::CheckIsGuildBase() const {
    return ObjectTypeOfRecord() == ObjectType::LEAGUE_BASE;
}

int GalaxyGuildAreaLogicGrid::GetGuildBuildingObjRangeByType(int type) {
    int constant = 0;
    switch (type) {
        case ObjectType::STAR_CICLE: constant = TERRIOTYRANGE_111; break;
        case ObjectType::LEAGUE_GATE: constant = TERRIOTYRANGE_112; break;
        case ObjectType::LEAGUE_BASE: constant = TERRIOTYRANGE_133; break;
        case ObjectType::LEAGUE_SATELLITE: constant = TERRIOTYRANGE_134; break;
        // Returns before any modulus is read, so such a holder covers no cells.
        default: return 0;
    }
    return engine::ToInt(SysPluginData::GetModulusValue(constant));
}

int GalaxyGuildAreaLogicGrid::GetGuildBuildingObjRangeByObjID(int objDataID) {
    const Maybe<ObjectData> data = SysPluginGalaxy::GetObjectData(objDataID);
    return data ? GetGuildBuildingObjRangeByType(data->m_Type) : 0;
}

GridPoint GalaxyGuildAreaLogicGrid::TopLeftPoint() const {
    if (!m_guildBuildingObjInfo) return {};
    return {m_guildBuildingObjInfo->ScopeX, m_guildBuildingObjInfo->ScopeY};
}

// Takes the position from the record now but the side as last measured, so a new record from
// UpdateGridData moves the bounds while centre and corners stay.
std::pair<int, int> GalaxyGuildAreaLogicGrid::BoundX() const {
    if (!m_guildBuildingObjInfo) return {0, 0};
    return {m_guildBuildingObjInfo->ScopeX, m_guildBuildingObjInfo->ScopeX + m_SideLength};
}

std::pair<int, int> GalaxyGuildAreaLogicGrid::BoundY() const {
    if (!m_guildBuildingObjInfo) return {0, 0};
    return {m_guildBuildingObjInfo->ScopeY - m_SideLength, m_guildBuildingObjInfo->ScopeY};
}
