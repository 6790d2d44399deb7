#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "client/guild/GuildManagerData.h"
#include "platform/scene/Component.h"

namespace ui {
class Arranger;
class Label;
class ScrollSpring;
class ScrollView;
class Tweener;
}  // namespace ui

/// One army group to choose in the assign window: its name and member count; the chosen one's light fades in, and out
/// again when another is chosen.
class UI_AssignArmyGroup : public engine::Component {
public:
    void SetUp();
    void SetArmyGroup(const ArmyGroup& group);
    const ArmyGroup& GetArmyGroup() const { return armyGroup_; }
    void Select();
    void Deselect();
    bool Selected() const;
    void RegisterOnClickBtn(Action<Ref<UI_AssignArmyGroup>> callback) { OnClickBtn_ = std::move(callback); }

private:
    void OnClick_();

    Ref<ui::Label> armyGroupLabel_, membersLabel_;
    Ref<ui::Tweener> selected_;
    ArmyGroup armyGroup_;
    Action<Ref<UI_AssignArmyGroup>> OnClickBtn_;
};

/// The window that moves one member into another of ten army groups. The holder gives the groups and their names,
/// and hears of the choice through its one slot. It pops in afresh at every opening.
class UI_Guild_Main_AssignArmyGroupWindow : public engine::Component {
public:
    static constexpr int kGroups = 10;

    void RegisterOnClickAssignChangeArmy(Action<int64_t, int64_t> callback) {
        OnClickAssignChangeArmy_ = std::move(callback);
    }
    void SetUp();
    /// Ten entries whatever the map holds; an absent group shows 0 members.
    void SetAllArmyGroup(const std::map<int, ArmyGroup>& armyGroupInfoMap, const std::vector<std::string>& names);
    void SetMemberInfo(const GuildMemberInfo& guildMemberInfo);
    void PopUp();

    Ref<UI_AssignArmyGroup> Entry(int index) const { return ui_AssignArmyGroupList_.at(static_cast<size_t>(index)); }
    int EntryCount() const { return static_cast<int>(ui_AssignArmyGroupList_.size()); }
    void OnAssign_();

    Ref<Node> assignArmyGroupPrefab;

private:
    void SetUpAssignArmyGroupWindow_();
    void OnClickArmyGroup_(Ref<UI_AssignArmyGroup> entry);
    void ShowAssignLook_(bool active);
    void ResetPopUpTween_();
    void OnClose_();

    std::vector<Ref<ui::Tweener>> uiTweeners_;
    Ref<ui::ScrollView> ui_ScrollView_;
    Ref<ui::Arranger> ui_Grid_;
    Ref<ui::ScrollSpring> ui_SpringPanel_;
    Ref<ui::Label> playerNameLabel_;
    Ref<Node> assignBtnNormalObj_, assignBtnActiveObj_;
    Vec3 scrollViewOriginPos_;
    GuildMemberInfo guildMemberInfo_;
    int64_t selectedArmyGroup_ = 0;
    std::vector<Ref<UI_AssignArmyGroup>> ui_AssignArmyGroupList_;
    Action<int64_t, int64_t> OnClickAssignChangeArmy_;
    FIELDS(assignArmyGroupPrefab);
};
