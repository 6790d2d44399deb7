#pragma once

#include <map>
#include <vector>

#include "client/guild/GuildManagerData.h"
#include "platform/scene/Component.h"

class UI_AssignChief_Members;
namespace ui {
class Arranger;
class Label;
}  // namespace ui

/// One army group in the chief window: its number, name, contribution and member count over its members' lines.
class UI_AssignChief_ArmyGroup : public engine::Component {
public:
    void SetUp();
    void SetArmyGroup(const ArmyGroup& group);
    /// Shows the member grid and puts the line in it.
    void AddMember(const Ref<Node>& line);

private:
    Ref<ui::Label> idLabel_, nameLabel_, contributionLabel_, membersLabel_;
    Ref<ui::Arranger> ui_Grid_;
};

/// The window in which the leader picks the member who becomes an army group's chief, from every group's members,
/// each group's chief first. It stays open after the request and closes on the answer of a success.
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
    void CheckAssignBtn_();
    void CloseWindow_();
    void OnClickMember_(Ref<UI_AssignChief_Members> entry);
    void OnGuildAssignChiefResp_(int64_t playerID, int64_t resultCode);

    Ref<ui::Arranger> ui_Table_;
    Ref<Node> assignBtnNormalObj_, assignBtnActiveObj_;
    Maybe<GuildMemberInfo> selectedMemberInfo_;
    std::vector<Ref<UI_AssignChief_Members>> ui_AssignChiefMembersList_;
    Action<> OnAssignChiefComplete_;
    FIELDS(armyGroupPrefab, membersPrefab);
};
