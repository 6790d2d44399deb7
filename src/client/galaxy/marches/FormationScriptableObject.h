#pragma once

#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/base/Math.h"

/// One slot of a formation layout; its list index is the slot's number.
struct SerializableFormationSlotData {
    Color m_Color = Color::White();
    /// Relative to its group's origin.
    Vec3 m_SlotLocalPos;
    Quat m_SlotLocalRot = Quat::Identity();
    /// The ship row shown in the slot while the layout is drawn.
    int m_TestShip = 0;
};

/// A group of slots of a formation layout.
struct SerializableFormationGroupData {
    std::string m_GroupName;
    Color m_Color = Color::White();
    Vec3 m_GroupSize;
    /// In the layout's own space.
    Vec3 m_GroupLocalPos;
    Quat m_GroupLocalRot = Quat::Identity();
    std::vector<SerializableFormationSlotData> m_SerializableSlotDataList;
};

/// Where the ships of a fleet stand, for one kind of formation and one slot count: a `.formation` file, JSON of these
/// fields with vectors, rotations (x, y, z, w) and colours as arrays of numbers. The map reads the first group's origin
/// and the positions of its slots; the rest serves the drawing of layouts.
class FormationScriptableObject : public engine::Asset {
public:
    std::string m_FormationName;
    Color m_FormationColor = Color::White();
    Vec3 m_FormationSize;
    std::vector<SerializableFormationGroupData> m_SerializableGroupDataList;

    /// The slots of the first group; 0 when there is none.
    int FirstGroupSlotCount() const;
    /// Reads the JSON of a layout file.
    static Ref<FormationScriptableObject> Parse(std::string_view text, std::string_view fileName = {});
};
