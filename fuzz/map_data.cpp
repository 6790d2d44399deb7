// The map data that the galaxy map and the designers' map editor read: the editor's stored maps, groups and coordinate
// tables, the galaxy's groups of scenery, and the formation layouts of fleets on the map. Each reads as its record or
// fails as bad input, and a record read writes back to the same text.
#include "client/galaxy/marches/FormationScriptableObject.h"
#include "client/tools/map_editor/MapDataRecords.h"
#include "fuzz/Reader.h"
#include "fuzz/Records.h"
#include "platform/base/ParseError.h"

namespace {

using fuzz::Check;
using fuzz::ReadBack;

/// A group's table holds a row for each key, the last of those that repeat, however the two lists differ.
template <class Group>
void ReadGroup(std::string_view text) {
    Maybe<Group> group = ReadBack<Group>(text);
    if (!group) return;
    const size_t rows = std::min(group->keys.size(), group->values.size());
    const auto table = group->Target();
    Check(table->size() <= rows);
    for (size_t index = 0; index < rows; ++index) Check(table->Find(group->keys.at(index)) != nullptr);
    // Written back from its table, a group reads as that table.
    group->SetTarget(table);
    Check(group->keys.size() == table->size() && group->values.size() == table->size());
}

void ReadFormation(std::string_view text) {
    Ref<FormationScriptableObject> layout;
    try {
        layout = FormationScriptableObject::Parse(text, "fuzz.formation");
    } catch (const engine::ParseError&) {
        return;
    }
    const auto& groups = layout->m_SerializableGroupDataList;
    Check(layout->FirstGroupSlotCount() ==
          (groups.empty() ? 0 : static_cast<int>(groups.front().m_SerializableSlotDataList.size())));
    layout->Destroy();
}

}  // namespace

FUZZ_READER(text) {
    using namespace SV_MapEditor;
    (void)ReadBack<MapData>(text);
    (void)ReadBack<SGalaxyMapData>(text);
    ReadGroup<MapGroundSetGroup>(text);
    ReadGroup<MapObjectArrayGroup>(text);
    ReadGroup<MapArtObjectGroup>(text);
    ReadGroup<MapGroup<Designer_CoordinateGroupData>>(text);
    ReadFormation(text);
}
