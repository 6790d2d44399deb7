#pragma once

#include <map>
#include <vector>

#include "client/guild/GuildManagerData.h"
#include "platform/scene/Component.h"

class UI_AssignChief_Members;
namespace ui {
class Arranger;
class Label;
class ScrollSpring;
class ScrollView;
class Tweener;
}  // namespace ui

/// One army group in the chief window: its number, name, contribution and member count over its members' lines. A tap
/// on its header folds the lines away, or out again; the holder hears when the fold has played.
class UI_AssignChief_ArmyGroup : public engine::Component {
public:
    void SetUp();
    void SetArmyGroup(const ArmyGroup& group);
    void RegisterOnSwitchTweenFinished(Action<> callback) { OnSwitchTweenFinished_ = std::move(callback); }
    /// Shows the member grid and puts the line in it.
    void AddMember(const Ref<Node>& line);
    bool IsExpanded() const;

private:
    void OnClickSwitch_();
    void OnSwitchFinished_();

    Ref<ui::Label> idLabel_, nameLabel_, contributionLabel_, membersLabel_;
    Ref<ui::Arranger> ui_Grid_;
    Ref<ui::Tweener> switchTween_;
    Action<> OnSwitchTweenFinished_;
};

/// The window in which the leader picks the member who becomes an army group's chief, from every group's members,
/// each group's chief first. It stays open after the request and closes on the answer of a success. It pops in afresh
/// at every opening, and a list that fits springs back to its place when a drag lets go.
class UI_Guild_Main_AssignChiefWindow : public engine::Component {
public:
    void RegisterOnAssignChiefComplete(Action<> callback) { OnAssignChiefComplete_ = std::move(callback); }
    void SetUp();
    void GenerateAllArmyGroup(const std::map<int, ArmyGroup>& armyGroupInfoMap);
    void PopUp();

    const std::vector<Ref<UI_AssignChief_Members>>& Lines() const { return ui_AssignChiefMembersList_; }
    const Maybe<GuildMemberInfo>& Chosen() const { return selectedMemberInfo_; }
    void OnAssign_();

    Ref<Node> armyGroupPrefab, membersPrefab;

private:
    void SetUpAssignChiefWindow_();
    void GenerateArmyGroup_(const ArmyGroup& group);
    void GenerateCheifInfo_(const GuildMemberInfo& memberInfo, const Ref<UI_AssignChief_ArmyGroup>& groupBlock);
    void OnTweenFinished_();
    void ResetPopUpTween_();
    void CheckAssignBtn_();
    void CloseWindow_();
    void OnClickMember_(Ref<UI_AssignChief_Members> entry);
    void OnGuildAssignChiefResp_(int64_t playerID, int64_t resultCode);

    std::vector<Ref<ui::Tweener>> uiTweeners_;
    Ref<ui::ScrollView> ui_ScrollView_;
    Ref<ui::Arranger> ui_Table_;
    Ref<ui::ScrollSpring> ui_SpringPanel_;
    Ref<Node> assignBtnNormalObj_, assignBtnActiveObj_;
    Maybe<GuildMemberInfo> selectedMemberInfo_;
    Vec3 scrollViewOriginPos_;
    std::vector<Ref<UI_AssignChief_Members>> ui_AssignChiefMembersList_;
    Action<> OnAssignChiefComplete_;
    FIELDS(armyGroupPrefab, membersPrefab);
};
