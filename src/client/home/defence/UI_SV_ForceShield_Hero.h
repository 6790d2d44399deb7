#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class ScrollView;
class Table;
class TweenPosition;
}  // namespace ui
class UIIconSkill;

/// The force shield window's captains: the main one and the second with their names, portraits, skills and summed
/// power, and a sliding list of the idle captains to fill or change a slot.
class UI_SV_ForceShield_Hero : public engine::Component {
public:
    /// An idle captain as the list sorts it.
    struct SortRow {
        int ID = 0;
        int Data1 = 0;  ///< data id
        int Data2 = 0;  ///< quality
        int Data3 = 0;  ///< stars
        int Data4 = 0;  ///< level
    };

    void SetUp();
    /// Shows both slots from the window's captains.
    void SetHeroData();
    /// `param1` is 0 for an empty slot's button and 1 for a filled one's; `param2` is the slot.
    void ShowList(int param1, int param2);
    void OnClickUnit(int idx, int id);
    void SetCaption(int idx, int id);
    void HintSkill(Ref<Node> btn, int heroID, int SkillIdx);
    /// The idle captains, the highest quality first and within it the highest data id.
    static void SortIdle(std::vector<SortRow>& rows);
    void HeroIconTogglePick(const Ref<Node>& row, bool show);
    /// The first idle captain in list order other than `id`; 0 when there is none.
    int GetNextIdle(int id) const;
    /// Picks both slots again from the idle list, for captains that have left the home base. Nothing calls it yet.
    void HeroOutofHome_GetNext();
    /// How many captains the list for a slot offers, from the idle count and the two slots.
    static int ListCount(int idle, int slot, int main, int second);

    bool ToggleList = false;
    int SetIdx = 0;
    const std::vector<SortRow>& SortList() const { return Sort_List; }

private:
    void InitHeroList();
    void FindSetHeroTogglePick();
    void ClearSkillSlot(int slot);
    void SetHeroSkill(int slot, int heroID);
    Task HideList();

    Ref<ui::Label> Label_Power;
    Ref<ui::Label> Label_Text;
    Ref<ui::Label> CountLabel;
    std::array<Ref<ui::Label>, 2> Label_HeroName{};
    std::array<std::vector<Ref<UIIconSkill>>, 2> HeroSkillList{};
    std::array<Ref<Node>, 2> BtHeronEmpty{};
    std::array<Ref<Node>, 2> BtHeronSet{};
    Ref<Node> CloneUnit;
    Ref<ui::ScrollView> Scrollview;
    Ref<ui::Table> Table;
    Ref<ui::TweenPosition> TweenList;
    std::vector<SortRow> Sort_List;
};
