/*
 * Converts between map coordinates and world positions, puts area corners in order, and finds
 * table rows for the rest of the editor. Both conversions take the map setting as an argument, so
 * they depend on no open map, only on the cell size held by the editor.
 */
#include <cmath>

#include "client/tools/map_editor/MapDataCreater.h"
#include "client/tools/map_editor/MapEditorMain.h"
#include "client/tools/map_editor/MapEditorTableMain.h"
#include "client/tools/map_editor/ui/UIMapEditorMsg.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace SV_MapEditor {
namespace {

// The origin is kept as text. Text that does not parse as an int counts as 0 on that axis alone,
// so "12" and "abc" give (12, 0).
Point GlobalPoint(const Designer_MapSettingData& data) {
    return {engine::TryParse<int>(data.GlobalPointX).value_or(0), engine::TryParse<int>(data.GlobalPointY).value_or(0)};
}

}  // namespace

// Takes any two opposite corners and returns the lowest first, by way of centre and half size.
// Corners (8, 2) and (3, 6) have centre (5.5, 4) and halves 2.5 and 2, which gives (3, 2) and (8,
// 6).
std::array<Point, 2> MapEditorMain::GetFixedAreaCrood(float pointX1, float pointY1, float pointX2, float pointY2) {
    const float centreX = (pointX1 + pointX2) / 2;
    const float centreY = (pointY1 + pointY2) / 2;
    const float halfX = std::abs(pointX2 - pointX1) / 2;
    const float halfY = std::abs(pointY2 - pointY1) / 2;
    return {Point(engine::ToInt(centreX - halfX), engine::ToInt(centreY - halfY)),
            Point(engine::ToInt(centreX + halfX), engine::ToInt(centreY + halfY))};
}

// Goes through _Instance, so the text is dropped when no editor or message window exists.
void MapEditorMain::ShowMsg(std::string_view text, float time) {
    if (_Instance && _Instance->m_UIMapEditorMsg) _Instance->m_UIMapEditorMsg->Show(text, time);
}

// Undoes CoordToPos. World axes run against map axes, hence the minus signs: with cell width 2 and
// origin 100, x = -210 becomes 105 - 100 = 5. Fractions are kept.
Vec2 MapEditorMain::PosToCoord(const Designer_MapSettingData& data, Vec3 pos) const {
    const Point global = GlobalPoint(data);
    return {-pos.x / m_CellWidth - static_cast<float>(global.x), -pos.z / m_CellHeight - static_cast<float>(global.y)};
}

Vec3 MapEditorMain::CoordToPos(const Designer_MapSettingData& data, float x, float y) const {
    const Point global = GlobalPoint(data);
    return {-(static_cast<float>(global.x) + x) * m_CellWidth, 0, -(static_cast<float>(global.y) + y) * m_CellHeight};
}

// A row held by the map data creater wins over the table row with the same ID. The tables answer
// only when it has none.
Maybe<Designer_CoordinateGroupData> MapEditorMain::GetCoordinateGroupData(uint32_t ID) const {
    if (m_MapDataCreater) {
        if (Maybe<Designer_CoordinateGroupData> stored = m_MapDataCreater->GetCoordinateGroupData(static_cast<int>(ID)))
            return stored;
    }
    return m_MapTableMain ? m_MapTableMain->GetCoordinateGroupData(ID) : Maybe<Designer_CoordinateGroupData>{};
}

Maybe<Designer_ObjectData> MapEditorMain::GetObjectData(uint32_t ID) const {
    return m_MapTableMain ? m_MapTableMain->GetObjectData(ID) : Maybe<Designer_ObjectData>{};
}

Designer_NewGroundSetData& MapEditorMain::ProcessFixedCoordData(Designer_NewGroundSetData& data) {
    // Corners are put right in the caller's own row, and the same reference is returned.
    if (FixCorners(data)) engine::Log::Info("[MapDataCreater] Fixed NewGroundSetData = {}", data.ID);
    return data;
}

}  // namespace SV_MapEditor
