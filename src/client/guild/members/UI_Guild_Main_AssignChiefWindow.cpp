/*
 * Builds a pop-up list of army groups with a line for each member, keeps one chosen member and
 * asks the guild manager to make that member chief. GenerateAllArmyGroup fills the table; a tap on
 * a line reaches OnClickMember_, whose choice OnAssign_ sends. PopUp registers the slot for the
 * answer and CloseWindow_ removes it. Folding a group and ending a drag both lead to
 * OnTweenFinished_, which lays the table out again and decides whether it may scroll. SetUp has to
 * run first, because it finds the nodes and labels the other methods use without checking.
 */
#include "client/guild/members/UI_Guild_Main_AssignChiefWindow.h"

#include "client/guild/GuildManager.h"
#include "client/guild/members/UI_GuildMemberData.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/scrolling/ScrollSpring.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(UI_AssignChief_ArmyGroup);
REGISTER_COMPONENT(UI_Guild_Main_AssignChiefWindow);

namespace {

constexpr TextId kTitle{890}, kAssign{860};

}  // namespace

void UI_AssignChief_ArmyGroup::SetUp() {
    idLabel_ = Child<ui::Label>("Label_Category");
    nameLabel_ = Child<ui::Label>("Label_Name");
    contributionLabel_ = Child<ui::Label>("Label_Number");
    membersLabel_ = Child<ui::Label>("Icon/Label_Number");
    ui_Grid_ = Child<ui::Arranger>("Info/Content/Grid");
    // The grid stays off until AddMember turns it on, so a group that gets no line keeps it
    // hidden.
    ui_Grid_->GetNode()->SetActive(false);
    DiscardChildren(ui_Grid_->GetNode());
    switchTween_ = Child<ui::Tweener>("Info/Content");
    // The block starts unfolded: the tween is sent forward and brought to its end at once.
    // OnSwitchFinished_ is joined only after that, so the starting move is not meant to reach the
    // holder.
    switchTween_->PlayForward();
    switchTween_->Finish();
    switchTween_->onFinished += {this, &UI_AssignChief_ArmyGroup::OnSwitchFinished_};
    Child("Bg")->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn(
        {this, &UI_AssignChief_ArmyGroup::OnClickSwitch_});
}

bool UI_AssignChief_ArmyGroup::IsExpanded() const {
    // The tween's direction is the only record of the fold. It already changes when a move begins,
    // so a tap halfway through turns the move round.
    return switchTween_->IsForward();
}

void UI_AssignChief_ArmyGroup::OnClickSwitch_() {
    // When folding, the content stays active while the tween plays back; OnSwitchFinished_ turns
    // it off at the end. Unfolding has to turn it on before playing, or the tween would run on a
    // hidden node.
    if (IsExpanded()) return switchTween_->PlayReverse();
    switchTween_->GetNode()->SetActive(true);
    switchTween_->PlayForward();
}

void UI_AssignChief_ArmyGroup::OnSwitchFinished_() {
    // Folded lines take no room in the window's table.
    switchTween_->GetNode()->SetActive(IsExpanded());
    // The holder is told after the content was switched on or off, so its Reposition() works with
    // the block's new state.
    if (OnSwitchTweenFinished_) OnSwitchTweenFinished_();
}

void UI_AssignChief_ArmyGroup::SetArmyGroup(const ArmyGroup& group) {
    idLabel_->SetText(std::to_string(group.armyGroupIndex));
    nameLabel_->SetText(group.armyGroupTitle);
    contributionLabel_->SetText(Format::LongValueFormat(static_cast<int64_t>(group.contribution)));
    membersLabel_->SetText(std::to_string(group.members));
}

void UI_AssignChief_ArmyGroup::AddMember(const Ref<Node>& line) {
    ui_Grid_->GetNode()->SetActive(true);
    line->SetParent(ui_Grid_->GetNode(), engine::Keep::Local);
    PlaceUnder(line, nullptr);
    ui_Grid_->Reposition();
}

void UI_Guild_Main_AssignChiefWindow::SetUp() {
    ui_AssignChiefMembersList_.clear();
    SetUpAssignChiefWindow_();
}

void UI_Guild_Main_AssignChiefWindow::SetUpAssignChiefWindow_() {
    ui_ScrollView_ = Child<ui::ScrollView>("Panel/Content/Content/Scrollview");
    ui_Table_ = Child<ui::Arranger>("Panel/Content/Content/Scrollview/Table");
    ui_SpringPanel_ = ui_ScrollView_->Spring();
    // The resting place is read once here, before any drag can move the view; OnTweenFinished_
    // sends short lists back to it.
    scrollViewOriginPos_ = ui_ScrollView_->GetNode()->LocalPosition();
    ui_SpringPanel_->target = Vec2(scrollViewOriginPos_.x, scrollViewOriginPos_.y);
    ui_ScrollView_->onDragFinished += {this, &UI_Guild_Main_AssignChiefWindow::OnTweenFinished_};
    Child<ui::Label>("Panel/Content/Content/Label_Title")->SetText(GuildManager::GetTabelText(kTitle));
    Child("Panel/Content/Content/Assign/Btn")
        ->GetOrAddComponent<ButtonEvent>()
        ->RegisterOnClickBtn({this, &UI_Guild_Main_AssignChiefWindow::OnAssign_});
    assignBtnNormalObj_ = Child("Panel/Content/Content/Assign/Btn/Normal");
    assignBtnActiveObj_ = Child("Panel/Content/Content/Assign/Btn/Active");
    for (const Ref<Node>& look : {assignBtnNormalObj_, assignBtnActiveObj_})
        look->Child<ui::Label>("Label")->SetText(Format::GetTextData(kAssign));
    Child("Panel/Content/Close/Btn")
        ->GetOrAddComponent<ButtonEvent>()
        ->RegisterOnClickBtn({this, &UI_Guild_Main_AssignChiefWindow::CloseWindow_});
    DiscardChildren(ui_Table_->GetNode());
    // The tweens are gathered before any group is built, so the fold tweens of blocks made later
    // are not among those PopUp replays.
    uiTweeners_ = GetNode()->FindAllInChildren<ui::Tweener>(true);
}

void UI_Guild_Main_AssignChiefWindow::GenerateAllArmyGroup(const std::map<int, ArmyGroup>& armyGroupInfoMap) {
    DiscardChildren(ui_Table_->GetNode());
    // The old lines' nodes were just discarded. Keeping their entries would make OnClickMember_
    // deselect lines that are no longer in the table.
    ui_AssignChiefMembersList_.clear();
    // The map comes by reference and is walked only after this call, so if it is the guild
    // manager's own map, the loop sees what the call left in it.
    GuildManager::RecvArmyGroupInfo();
    for (const auto& [number, group] : armyGroupInfoMap) GenerateArmyGroup_(group);
    ui_Table_->Reposition();
}

void UI_Guild_Main_AssignChiefWindow::GenerateArmyGroup_(const ArmyGroup& group) {
    const Ref<Node> blockNode = armyGroupPrefab->Clone(ui_Table_->GetNode());
    // Node names count from zero: group 1 is named "0", group 3 is named "2".
    blockNode->SetName(std::to_string(group.armyGroupIndex - 1));
    PlaceUnder(blockNode, nullptr);
    const Ref<UI_AssignChief_ArmyGroup> block = blockNode->Child<UI_AssignChief_ArmyGroup>(".");
    // SetUp finds the labels that SetArmyGroup writes and the grid that AddMember fills, so it
    // goes before both.
    block->SetUp();
    block->SetArmyGroup(group);
    block->RegisterOnSwitchTweenFinished({this, &UI_Guild_Main_AssignChiefWindow::OnTweenFinished_});
    if (group.chiefMemberInfo) GenerateCheifInfo_(*group.chiefMemberInfo, block);
    for (const GuildMemberInfo& member : group.guildMemberInfoList) GenerateCheifInfo_(member, block);
}

void UI_Guild_Main_AssignChiefWindow::GenerateCheifInfo_(const GuildMemberInfo& memberInfo,
                                                         const Ref<UI_AssignChief_ArmyGroup>& groupBlock) {
    const Ref<Node> line = membersPrefab->Clone();
    const Ref<UI_AssignChief_Members> entry = line->Child<UI_AssignChief_Members>(".");
    entry->SetUp();
    entry->SetGuildMemberInfo(memberInfo);
    entry->RegisterOnClickBtn({this, &UI_Guild_Main_AssignChiefWindow::OnClickMember_});
    groupBlock->AddMember(line);
    // Entries are kept in the order they are shown, across all groups, so a single loop can clear
    // the selection everywhere.
    ui_AssignChiefMembersList_.push_back(entry);
}

void UI_Guild_Main_AssignChiefWindow::PopUp() {
    ResetPopUpTween_();
    GetNode()->SetActive(true);
    // Called directly, since neither a fold nor a drag has happened yet to lay out the table and
    // settle the scrolling.
    OnTweenFinished_();
    CheckAssignBtn_();
    GuildManager::RegisterOnGuildAssignChiefResp({this, &UI_Guild_Main_AssignChiefWindow::OnGuildAssignChiefResp_});
}

void UI_Guild_Main_AssignChiefWindow::ResetPopUpTween_() {
    for (const Ref<ui::Tweener>& tween : uiTweeners_) tween->Replay();
}

void UI_Guild_Main_AssignChiefWindow::OnTweenFinished_() {
    ui_ScrollView_->UpdateScrollBars();
    ui_Table_->Reposition();
    // With a view 600 high and content of 900, the list is kept inside and the method ends. With
    // content of 400, or exactly 600, it counts as fitting and springs back.
    if (ui_ScrollView_->ViewRect().height < ui_ScrollView_->ContentRect().height) {
        ui_ScrollView_->keepInside = true;
        return;
    }
    // A list that fits has nothing to scroll: it goes back to where it was laid out.
    ui_ScrollView_->keepInside = false;
    ui_SpringPanel_->target = Vec2(scrollViewOriginPos_.x, scrollViewOriginPos_.y);
    ui_SpringPanel_->SetEnabled(true);
}

void UI_Guild_Main_AssignChiefWindow::OnClickMember_(Ref<UI_AssignChief_Members> entry) {
    // The member is stored by value, so the choice does not depend on the line. All lines are
    // deselected before this one is selected, so tapping the chosen line again keeps it chosen.
    selectedMemberInfo_ = entry->GetGuildMemberInfo();
    for (const Ref<UI_AssignChief_Members>& other : ui_AssignChiefMembersList_) other->Deselect();
    entry->Select();
    CheckAssignBtn_();
}

void UI_Guild_Main_AssignChiefWindow::CheckAssignBtn_() {
    assignBtnNormalObj_->SetActive(!selectedMemberInfo_);
    assignBtnActiveObj_->SetActive(static_cast<bool>(selectedMemberInfo_));
}

void UI_Guild_Main_AssignChiefWindow::OnAssign_() {
    // CheckAssignBtn_ changes only the button's look, so a tap can still arrive with nobody
    // chosen; it then does nothing.
    if (selectedMemberInfo_) GuildManager::LeaderAssignChief(selectedMemberInfo_->player_id);
}

void UI_Guild_Main_AssignChiefWindow::OnGuildAssignChiefResp_(int64_t, int64_t) {
    // Neither argument is read. The holder hears first, while the window is still active and its
    // slot still registered.
    if (OnAssignChiefComplete_) OnAssignChiefComplete_();
    CloseWindow_();
}

void UI_Guild_Main_AssignChiefWindow::CloseWindow_() {
    GuildManager::UnRegisterOnGuildAssignChiefResp({this, &UI_Guild_Main_AssignChiefWindow::OnGuildAssignChiefResp_});
    GetNode()->SetActive(false);
}
