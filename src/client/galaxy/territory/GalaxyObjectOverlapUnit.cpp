/*
 * Draws the placement squares and keeps the dragged ones under their parent. Each Enable method
 * runs SetUp to put back the common defaults and then lays its own type, size and parent over
 * them, so nothing set before SetUp may be relied on. While a unit is movable, OnUpdate turns the
 * parent's world position into a map cell and redraws the square when that cell changes. Sizes are
 * counted in cells, positions in map units, with ten units to a cell.
 */
#include "client/galaxy/territory/GalaxyObjectOverlapUnit.h"

#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/galaxy/territory/MapLineWidth.h"
#include "client/guild/GuildManager.h"
#include "platform/base/Checked.h"
#include "platform/render/Material.h"
#include "platform/render/Pattern.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

REGISTER_COMPONENT(GalaxyObjectOverlapUnit);

namespace {

constexpr int kCell = 10;

// Integer division drops the remainder: (37, 42) becomes (30, 40).
GridPoint CellCorner(GridPoint pos) {
    return {pos.x / kCell * kCell, pos.y / kCell * kCell};
}

}  // namespace

// Runs again at each enabling, so a unit taken from the pool loses the type, scope corner, width
// and dotted texture of its last use.
void GalaxyObjectOverlapUnit::SetUp() {
    if (!solidLineTex) solidLineTex = engine::PatternTexture(engine::Pattern::Solid);
    if (!dottedLineTex) dottedLineTex = engine::PatternTexture(engine::Pattern::Dash);
    LineRendererObjectBase::SetUp();
    m_Type = Type::Dragable;
    m_IsMovable = false;
    m_adjustAreaSize = 1;
    m_ScopeCoord = {};
    SetWidth(MapLineWidth(1));
    UseLineTexture(solidLineTex, false);
}

void GalaxyObjectOverlapUnit::UseLineTexture(const Ref<engine::Texture>& texture, bool tiled) {
    if (!m_lineRenderer || !texture) return;
    m_lineRenderer->OwnMaterial()->SetTexture("_mask", texture);
    m_lineRenderer->tiled = tiled;
}

void GalaxyObjectOverlapUnit::Clear() {
    LineRendererObjectBase::Clear();
    m_IsMovable = false;
}

void GalaxyObjectOverlapUnit::DrawGridArea(int mapID, GridPoint cell, int gridNum) {
    // A side below one cell draws nothing and leaves the scope corner alone.
    if (gridNum < 1) return;
    const int half = gridNum / 2 * kCell;
    // The cell is given by its lowest x and y, so the top edge lies one cell further up. For cell
    // (30, 40) and side 3, half is 10 and the corner is (20, 60); the square covers x 20 to 50 and
    // y 30 to 60.
    m_ScopeCoord = {cell.x - half, cell.y + half + kCell};
    DrawGridFromCenter(mapID, cell, gridNum, m_currentColor);
}

void GalaxyObjectOverlapUnit::EnableDragableObject(Ref<Node> parent, int mapID, GridPoint pos, int objDataID) {
    SetUp();
    const int side = GetGridSize(objDataID);
    SetParent(parent);
    m_gridSize = static_cast<uint32_t>(side);
    m_mapID = mapID;
    m_IsMovable = true;
    m_Color = Color::Green();
    SetColor(Color::Green());
    DrawGridArea(mapID, CellCorner(pos), side);
}

void GalaxyObjectOverlapUnit::EnableStaticObject(Ref<Node> parent, int objDataID, int mapID, GridPoint pos) {
    SetUp();
    // Has to follow SetUp, which sets the type to Dragable.
    m_Type = Type::Static;
    const int side = GetGridSize(objDataID);
    DrawGridArea(mapID, CellCorner(pos), side);
    SetParent(parent);
    m_gridSize = static_cast<uint32_t>(side);
    m_mapID = mapID;
    m_IsMovable = false;
    m_Color = Color::Gray();
    SetColor(Color::Gray());
}

void GalaxyObjectOverlapUnit::EnableGuildAreaMovable(Ref<Node> parent, int mapID, GridPoint pos, int objDataID) {
    const int side = SysPluginGuild::GetGuildBuildingObjRange(objDataID);
    SetUp();
    m_Type = Type::GuildAreaDragable;
    DrawGridArea(mapID, pos, side);
    SetParent(parent);
    // The field is unsigned: a negative range would wrap to a huge side, so it is held at 0.
    m_gridSize = static_cast<uint32_t>(std::max(side, 0));
    m_mapID = mapID;
    m_objectTypeID = objDataID;
    m_guildID = GuildManager::GetSelfGuildID();
    m_IsMovable = true;
}

// The grid on the plane comes first, then that of a building under construction. When neither
// exists the method returns before SetUp, and the unit keeps its former look.
void GalaxyObjectOverlapUnit::EnableGuildAreaStatic(int mapID, GridPoint pos, int objDataID) {
    const int side = GalaxyGuildAreaLogicGrid::GetGuildBuildingObjRangeByObjID(objDataID);
    const int64_t key = SysPluginGalaxy::MakeStaticMapObjId(static_cast<int16_t>(mapID), static_cast<int16_t>(pos.x),
                                                            static_cast<int16_t>(pos.y));
    Maybe<GalaxyGuildAreaLogicGrid> grid;
    if (const GalaxyGuildAreaLogicGrid* held = GalaxyGuildAreaGridPlane::Instance().FindGrid(key)) grid = *held;
    if (!grid) grid = GalaxyGuildAreaManager::Instance().FindUnderConstructionGrid(key);
    if (!grid) return;
    SetUp();
    m_Type = Type::GuildAreaStatic;
    UseLineTexture(dottedLineTex, true);
    // Starts from the grid's own top left point, so the position passed in serves only to build
    // the key.
    DrawGridAreaFromLeftUp(mapID, grid->TopLeftPoint(), side, Color::White());
    SetParent(GalaxyMain::instance ? GalaxyMain::instance->GetNode() : nullptr);
    m_gridSize = static_cast<uint32_t>(std::max(side, 0));
    m_mapID = mapID;
    m_objectTypeID = objDataID;
    m_guildID = GuildManager::GetSelfGuildID();
    m_Color = Color::White();
    m_currentColor = Color::White();
    SetWidth(MapLineWidth(4));
    m_IsMovable = false;
}

void GalaxyObjectOverlapUnit::SetLineRendererPropForEnable(bool valid) {
    m_currentColor = valid ? Color::Green() : Color::Red();
    SetColor(m_currentColor);
}

void GalaxyObjectOverlapUnit::SetLineRendererPropForTrigger(bool hit) {
    m_currentColor = hit ? Color::Red() : Color::Gray();
    SetColor(m_currentColor);
}

// The map is read from the world's x and z. Without a parent or a galaxy scene the result is (0,
// 0).
Vec2 GalaxyObjectOverlapUnit::GetParentPos() const {
    if (!m_Parent || !GalaxyMain::instance) return {};
    const Vec3 world = m_Parent->Position();
    return GalaxyMain::instance->PosToCoord(m_mapID, {world.x, world.z});
}

void GalaxyObjectOverlapUnit::OnUpdate() {
    if (!m_IsMovable || !m_Parent) return;
    const Vec2 at = GetParentPos();
    const GridPoint corner = CellCorner({engine::ToInt(at.x), engine::ToInt(at.y)});
    // Movement inside the same cell costs no redraw.
    if (corner == m_previousBuildingPos) return;
    DrawGridArea(m_mapID, corner, static_cast<int>(m_gridSize));
    SetColor(m_Color);
}

// A size of 2 gives 5 cells: two on each side of the middle one.
int GalaxyObjectOverlapUnit::GetGridSize(int objDataID) {
    const Maybe<ObjectData> data = SysPluginGalaxy::GetObjectData(objDataID);
    return data ? data->m_Size * 2 + 1 : 1;
}

// Here the size counts once: 2 gives 3 cells, and missing data gives 1.
int GalaxyObjectOverlapUnit::GetGridSizeByType(int objectType) {
    const Maybe<ObjectTypeData> data = SysPluginGalaxy::GetObjectTypeData(objectType);
    return data ? data->m_Size + 1 : 1;
}
