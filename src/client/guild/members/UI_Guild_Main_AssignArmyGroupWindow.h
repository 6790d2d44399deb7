#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "client/guild/GuildManagerData.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Arranger;
}  // namespace ui

/// One army group to choose in the assign window: its name and member count; the chosen one is lit.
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
    Ref<Node> selected_;
    ArmyGroup armyGroup_;
    Action<Ref<UI_AssignArmyGroup>> OnClickBtn_;
};

/// The window that moves one member into another of ten army groups. The holder gives the groups and their names,
/// and hears of the choice through its one slot.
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
    void OnClose_();

    Ref<ui::Arranger> ui_Grid_;
    Ref<ui::Label> playerNameLabel_;
    Ref<Node> assignBtnNormalObj_, assignBtnActiveObj_;
    GuildMemberInfo guildMemberInfo_;
    int64_t selectedArmyGroup_ = 0;
    std::vector<Ref<UI_AssignArmyGroup>> ui_AssignArmyGroupList_;
    Action<int64_t, int64_t> OnClickAssignChangeArmy_;
    FIELDS(assignArmyGroupPrefab);
};
