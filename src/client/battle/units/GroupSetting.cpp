/*
 * Hands out slot nodes to units and closes the gaps that removed units leave. Each row keeps its
 * slots, ids and saved data in parallel vectors, where id 0 marks a free place. AssignPosition
 * fills the ids, SaveState records ids and positions, RemoveUnit frees places, and Relocate moves
 * the remaining ids up. Relocate reads its targets from the saved positions, so SaveState has to
 * come before it. GroupSettingMultiple passes the same calls on to its members.
 */
#include "client/battle/units/GroupSetting.h"

#include "client/battle/units/BattleUtil.h"
#include "client/battle/units/ShipRandomMove.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GroupSetting);
REGISTER_COMPONENT(GroupSettingMultiple);

namespace {

/// The rows that a ship type tries, in order.
std::vector<int> RowOrder(int shipType) {
    // A type of 0 or less tries no row, so AssignPosition logs and returns null for it.
    if (shipType <= 0) return {};
    if (shipType == BattleUtil::kFrigate) return {0, 1, 2};
    if (shipType == BattleUtil::kCruiser) return {1, 0, 2};
    return {2, 1, 0};
}

void SetDriftOrigin(const Ref<Node>& slot, Vec3 position) {
    if (const Ref<ShipRandomMove> drift = slot->GetComponent<ShipRandomMove>()) drift->RelocateOriPos(position);
}

}  // namespace

void GroupSetting::OnCreated() {
    FindRows();
}

void GroupSetting::FindRows() {
    for (int row = 0; row < kRows; ++row) {
        Row& found = m_Rows.at(row);
        found.slots.clear();
        if (const Ref<Node> holder = Find(fmt::format("row{}", row + 1))) found.slots = holder->Children();
        found.ids.assign(found.slots.size(), 0);
        found.savedIds = found.ids;
        found.savedPositions.assign(found.slots.size(), Vec3());
    }
}

// Takes the first free place in the first row with room: a cruiser that finds row 1 full tries row
// 0, then row 2. unitID must not be 0, or the place would still count as free.
Ref<Node> GroupSetting::AssignPosition(int unitID, int shipType) {
    for (const int row : RowOrder(shipType)) {
        std::vector<int>& ids = m_Rows.at(row).ids;
        for (size_t place = 0; place < ids.size(); ++place) {
            if (ids[place] != 0) continue;
            ids[place] = unitID;
            return m_Rows.at(row).slots.at(place);
        }
    }
    engine::Log::Warning("have no position.");
    return nullptr;
}

void GroupSetting::HideNoUseTransform() {
    for (const Row& row : m_Rows) {
        for (size_t place = 0; place < row.ids.size(); ++place) {
            if (row.ids[place] == 0) row.slots[place]->SetActive(false);
        }
    }
}

void GroupSetting::SaveState() {
    originalPosMap.clear();
    for (Row& row : m_Rows) {
        for (size_t place = 0; place < row.slots.size(); ++place) {
            row.savedPositions[place] = row.slots[place]->LocalPosition();
            originalPosMap[row.slots[place].Get()] = row.savedPositions[place];
        }
        row.savedIds = row.ids;
    }
}

void GroupSetting::ResetToSaveState() {
    for (Row& row : m_Rows) {
        row.ids = row.savedIds;
        for (size_t place = 0; place < row.slots.size(); ++place) {
            row.slots[place]->SetLocalPosition(row.savedPositions[place]);
            // This follows the move because RelocateOriPos records the node's position as
            // prevShipPos; the jump is then not read as travel.
            SetDriftOrigin(row.slots[place], row.savedPositions[place]);
        }
    }
}

// The id stays in savedIds, so ResetToSaveState brings the unit back. The gap stays open until
// Relocate.
void GroupSetting::RemoveUnit(int unitID) {
    for (Row& row : m_Rows) std::ranges::replace(row.ids, unitID, 0);
}

void GroupSetting::Relocate(bool isForce) {
    for (int row = kRows - 1; row >= 0; --row) RelocateRow(m_Rows.at(row), isForce);
}

void GroupSetting::RelocateRow(Row& row, bool isForce) {
    // Free places passed so far, one counter for even places and one for odd. Ids {7, 0, 0, 4, 5,
    // 6} become {7, 4, 5, 6, 0, 0}: 4 goes from place 3 to 1, 5 from 4 to 2, 6 from 5 to 3.
    std::array<int, 2> free{};
    for (size_t place = 0; place < row.ids.size(); ++place) {
        int& counter = free.at(place % 2);
        if (row.ids[place] == 0) {
            ++counter;
            continue;
        }
        // The counted places share this one's parity and lie below it, so place - shift cannot
        // fall below 0 and the id keeps its wing.
        const size_t shift = 2 * static_cast<size_t>(counter);
        if (shift == 0) continue;
        const Ref<Node>& slot = row.slots[place];
        const Vec3 target = row.savedPositions[place - shift];
        if (slot->GetComponent<ShipRandomMove>()) {
            if (isForce) slot->SetLocalPosition(target);
            SetDriftOrigin(slot, target);
        }
        row.ids[place - shift] = row.ids[place];
        row.ids[place] = 0;
    }
}

template <class Call>
void GroupSettingMultiple::ForEach(Call call) {
    for (const Ref<GroupSettingBase>& member : members) {
        if (member) call(*member);
    }
}

Ref<Node> GroupSettingMultiple::AssignPosition(int unitID, int shipType) {
    for (const Ref<GroupSettingBase>& member : members) {
        if (!member) continue;
        // A full GroupSetting logs its warning before the next member is asked.
        if (Ref<Node> slot = member->AssignPosition(unitID, shipType)) return slot;
    }
    return nullptr;
}

void GroupSettingMultiple::HideNoUseTransform() {
    ForEach([](GroupSettingBase& member) { member.HideNoUseTransform(); });
}

void GroupSettingMultiple::SaveState() {
    ForEach([](GroupSettingBase& member) { member.SaveState(); });
}

void GroupSettingMultiple::ResetToSaveState() {
    ForEach([](GroupSettingBase& member) { member.ResetToSaveState(); });
}

void GroupSettingMultiple::RemoveUnit(int unitID) {
    ForEach([unitID](GroupSettingBase& member) { member.RemoveUnit(unitID); });
}

void GroupSettingMultiple::Relocate(bool isForce) {
    ForEach([isForce](GroupSettingBase& member) { member.Relocate(isForce); });
}
