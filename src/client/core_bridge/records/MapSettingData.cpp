/*
 * Fills the map records from the client's own table rows, field by field. Apart from the global
 * points, which the table holds as text, the values are assigned without a check. A new column
 * reaches the game's records only when its line is added to the matching Set.
 */
#include "client/core_bridge/records/MapSettingData.h"

#include "client/content/tables/rows/MapRows.h"
#include "platform/base/Format.h"

namespace {

// An empty cell counts as 0, since it holds no number to parse; "250" gives 250.
int WholeNumber(const std::string& text) {
    return text.empty() ? 0 : engine::Parse<int>(text);
}

}  // namespace

void MapSettingData::Set(const Designer_MapSettingData& data) {
    m_ID = data.ID;
    m_NameID = data.NameID;
    m_MapSizeX = data.MapSizeX;
    m_MapSizeY = data.MapSizeY;
    // A throw from either global point leaves the fields above already overwritten, so the record
    // should not be used after it.
    m_GlobalPointX = WholeNumber(data.GlobalPointX);
    m_GlobalPointY = WholeNumber(data.GlobalPointY);
    m_GroundGroup = data.GroundGroup;
    m_ObjectGroup = data.ObjectGroup;
}

// Overwrites each field listed here, so a record can be filled again from another row.
void NewObjectArrayData::Set(const Designer_NewObjectArrayData& data) {
    m_ID = data.ID;
    m_Group = data.Group;
    m_CoordinateGroup = data.CoordinateGroup;
    m_ObjectID = data.ObjectID;
    m_ObjRotation = data.ObjRotation;
    m_Quantity = data.Quantity;
    m_RefreshTime = data.RefreshTime;
    m_RefreshClear = data.RefreshClear;
    m_Variable1 = data.Variable1;
    m_Variable2 = data.Variable2;
}

void NewGroundSetData::Set(const Designer_NewGroundSetData& data) {
    m_ID = data.ID;
    m_Group = data.Group;
    // The two corners are copied as they stand, without sorting, so code that needs the first to
    // be the lower one has to check.
    m_PointX1 = data.PointX1;
    m_PointY1 = data.PointY1;
    m_PointX2 = data.PointX2;
    m_PointY2 = data.PointY2;
    m_PrefabName = data.PrefabName;
    m_ScaleX = data.ScaleX;
    m_ScaleY = data.ScaleY;
    m_ScaleZ = data.ScaleZ;
    m_PrefabRotation = data.PrefabRotation;
    m_AreaType = data.AreaType;
    m_Area = data.Area;
    m_Resourcedensity = data.Resourcedensity;
    m_Barrier = data.Barrier;
    m_AllowType1 = data.AllowType1;
    m_AllowType2 = data.AllowType2;
    m_AllowType3 = data.AllowType3;
    m_AllowType4 = data.AllowType4;
    m_AllowType5 = data.AllowType5;
}
