#pragma once

#include "client/galaxy/objects/GalaxyUnitBeh.h"

/// Gives the view, cleared, a map object of the first map with the designer row `id`, and loads its models.
inline void LoadObjectRow(GalaxyUnitBeh& view, int64_t id) {
    ::MapObjectData object;
    object.id = id;
    view.Clear();
    view.SetBuildingData(object);
    view.MapID = 1;
    view.ObjDataID = static_cast<int>(id);
    view.Load();
}
