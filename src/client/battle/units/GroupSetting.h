#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/scene/Component.h"

/// The formation of one side of the battle replay: rows of slot objects that units take by ship type, that close up
/// when a unit dies and that go back to their saved layout when the replay jumps in time.
class GroupSettingBase : public engine::Component {
public:
    /// The slot that the unit now holds, or none when no row has room (logged).
    virtual Ref<Node> AssignPosition(int unitID, int shipType) = 0;
    /// Hides the slots that nobody took.
    virtual void HideNoUseTransform() = 0;
    virtual void SaveState() = 0;
    virtual void ResetToSaveState() = 0;
    virtual void RemoveUnit(int unitID) = 0;
    /// Closes up each side of each row; `isForce` also puts the slots there at once instead of letting them drift.
    virtual void Relocate(bool isForce) = 0;
};

/// Three rows of slots, the children of "row1" to "row3": frigates go to the front row first, cruisers to the middle
/// one, everything bigger to the back. Even and odd places are the two wings of a row.
class GroupSetting : public GroupSettingBase {
public:
    static constexpr int kRows = 3;

    Ref<Node> AssignPosition(int unitID, int shipType) override;
    void HideNoUseTransform() override;
    void SaveState() override;
    void ResetToSaveState() override;
    void RemoveUnit(int unitID) override;
    void Relocate(bool isForce) override;

    /// The unit ids by place, 0 for a free one.
    const std::vector<int>& RowIds(int row) const { return m_Rows.at(row).ids; }
    Ref<Node> SlotAt(int row, int place) const { return m_Rows.at(row).slots.at(place); }

protected:
    void OnCreated() override;

private:
    struct Row {
        std::vector<Ref<Node>> slots;
        std::vector<int> ids;
        std::vector<int> savedIds;
        std::vector<Vec3> savedPositions;
    };

    void FindRows();
    void RelocateRow(Row& row, bool isForce);

    std::array<Row, kRows> m_Rows;
    std::map<const Node*, Vec3> originalPosMap;
};

/// Several formations that answer as one, asked in order.
class GroupSettingMultiple : public GroupSettingBase {
public:
    Ref<Node> AssignPosition(int unitID, int shipType) override;
    void HideNoUseTransform() override;
    void SaveState() override;
    void ResetToSaveState() override;
    void RemoveUnit(int unitID) override;
    void Relocate(bool isForce) override;

    std::vector<Ref<GroupSettingBase>> members;

private:
    template <class Call>
    void ForEach(Call call);

    FIELDS(members);
};
