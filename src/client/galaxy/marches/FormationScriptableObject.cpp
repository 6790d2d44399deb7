/*
 * Turns the JSON text of a formation layout into an asset. Parse first reads it into plain structs
 * that mirror the file, with number arrays for vectors, rotations and colours, then copies them
 * group by group into the asset's own types. A new field therefore needs a place in the file
 * struct, its FIELDS list, the asset's struct and the copying in Parse.
 */
#include "client/galaxy/marches/FormationScriptableObject.h"

#include <array>

#include "platform/base/RecordJson.h"

namespace {

using Numbers3 = std::array<float, 3>;
using Numbers4 = std::array<float, 4>;

// The layout as its file spells it.
struct SlotFile {
    Numbers4 m_Color{1, 1, 1, 1};
    Numbers3 m_SlotLocalPos{};
    // In x, y, z, w order, so the final 1 is w and the default means no rotation.
    Numbers4 m_SlotLocalRot{0, 0, 0, 1};
    int m_TestShip = 0;
    FIELDS(m_Color, m_SlotLocalPos, m_SlotLocalRot, m_TestShip);
};

struct GroupFile {
    std::string m_GroupName;
    Numbers4 m_Color{1, 1, 1, 1};
    Numbers3 m_GroupSize{};
    Numbers3 m_GroupLocalPos{};
    Numbers4 m_GroupLocalRot{0, 0, 0, 1};
    std::vector<SlotFile> m_SerializableSlotDataList;
    FIELDS(m_GroupName, m_Color, m_GroupSize, m_GroupLocalPos, m_GroupLocalRot, m_SerializableSlotDataList);
};

struct LayoutFile {
    std::string m_FormationName;
    Numbers4 m_FormationColor{1, 1, 1, 1};
    Numbers3 m_FormationSize{};
    std::vector<GroupFile> m_SerializableGroupDataList;
    FIELDS(m_FormationName, m_FormationColor, m_FormationSize, m_SerializableGroupDataList);
};

Vec3 ToVec3(const Numbers3& n) {
    return {n[0], n[1], n[2]};
}

Quat ToQuat(const Numbers4& n) {
    return {n[0], n[1], n[2], n[3]};
}

Color ToColor(const Numbers4& n) {
    return {n[0], n[1], n[2], n[3]};
}

Ref<engine::Object> DecodeFormation(const engine::AssetFile& file) {
    return FormationScriptableObject::Parse(file.bytes, file.fileName);
}

const engine::AssetFormat kFormationFormat{".formation", &DecodeFormation};

}  // namespace

int FormationScriptableObject::FirstGroupSlotCount() const {
    // front() on an empty vector is undefined, so the empty case is answered first.
    return m_SerializableGroupDataList.empty()
               ? 0
               : static_cast<int>(m_SerializableGroupDataList.front().m_SerializableSlotDataList.size());
}

Ref<FormationScriptableObject> FormationScriptableObject::Parse(std::string_view text, std::string_view fileName) {
    // Members that the file structs don't list are refused, so a misspelt name isn't silently
    // passed over.
    const LayoutFile source = engine::ParseJsonAs<LayoutFile>(text, fileName, engine::UnknownMembers::Refuse);
    const Ref<FormationScriptableObject> layout = engine::CreateAsset<FormationScriptableObject>();
    layout->m_FormationName = source.m_FormationName;
    layout->m_FormationColor = ToColor(source.m_FormationColor);
    layout->m_FormationSize = ToVec3(source.m_FormationSize);
    for (const GroupFile& group : source.m_SerializableGroupDataList) {
        // This reference stays good through the loop body because the group list grows only at the
        // start of the next round.
        SerializableFormationGroupData& to = layout->m_SerializableGroupDataList.emplace_back();
        to.m_GroupName = group.m_GroupName;
        to.m_Color = ToColor(group.m_Color);
        to.m_GroupSize = ToVec3(group.m_GroupSize);
        to.m_GroupLocalPos = ToVec3(group.m_GroupLocalPos);
        to.m_GroupLocalRot = ToQuat(group.m_GroupLocalRot);
        for (const SlotFile& slot : group.m_SerializableSlotDataList) {
            // The braces fill SerializableFormationSlotData by position, so this order must follow
            // its members. Appending in file order also keeps the slot numbers, which are list
            // indexes.
            to.m_SerializableSlotDataList.push_back(
                {ToColor(slot.m_Color), ToVec3(slot.m_SlotLocalPos), ToQuat(slot.m_SlotLocalRot), slot.m_TestShip});
        }
    }
    return layout;
}
