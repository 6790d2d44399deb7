/*
 * Lets the player pick an army group for one member and hands the choice to a registered callback.
 * SetUp finds the window's parts and must come first; SetAllArmyGroup then builds the entries,
 * SetMemberInfo names the member, and PopUp shows the window with no group chosen. An entry
 * reports its click to the window, which moves the selection mark and remembers the group's
 * number. The window itself sends nothing: the assign button passes the member's ID and the chosen
 * number on and hides the window.
 */
#include "client/guild/members/UI_Guild_Main_AssignArmyGroupWindow.h"
#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"

#include "client/core_bridge/Msg.h"
#include "client/guild/GuildManager.h"
#include "client/guild/views/GuildTexts.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/scrolling/ScrollSpring.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(UI_AssignArmyGroup);
REGISTER_COMPONENT(UI_Guild_Main_AssignArmyGroupWindow);

namespace {

constexpr TextId kAssign{860};
constexpr TextId kChooseAnother{955000097};

}  // namespace

void UI_AssignArmyGroup::SetUp() {
    armyGroupLabel_ = Child<ui::Label>("Content/Label_Name");
    membersLabel_ = Child<ui::Label>("Content/Icon/Label_Number");
    selected_ = Child<ui::Tweener>("Selected");
    // Jumps to the unchosen end without a visible animation, and leaves the direction reversed so
    // that Selected() starts out false.
    selected_->PlayReverse();
    selected_->Finish();
    GetNode()->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn({this, &UI_AssignArmyGroup::OnClick_});
}

void UI_AssignArmyGroup::SetArmyGroup(const ArmyGroup& group) {
    armyGroup_ = group;
    armyGroupLabel_->SetText(group.armyGroupTitle);
    membersLabel_->SetText(std::to_string(group.members));
}

void UI_AssignArmyGroup::Select() {
    selected_->PlayForward();
}

void UI_AssignArmyGroup::Deselect() {
    selected_->PlayReverse();
}

bool UI_AssignArmyGroup::Selected() const {
    // The direction answers, not the position, so the result is right while the mark is still
    // moving.
    return selected_->IsForward();
}

void UI_AssignArmyGroup::OnClick_() {
    if (OnClickBtn_) OnClickBtn_(this);
}

void UI_Guild_Main_AssignArmyGroupWindow::SetUp() {
    ui_AssignArmyGroupList_.clear();
    SetUpAssignArmyGroupWindow_();
}

void UI_Guild_Main_AssignArmyGroupWindow::SetUpAssignArmyGroupWindow_() {
    // The tweeners are collected before SetAllArmyGroup clones its entries, so PopUp does not
    // replay the selection marks of entries added afterwards.
    uiTweeners_ = GetNode()->FindAllInChildren<ui::Tweener>(true);
    ui_ScrollView_ = Child<ui::ScrollView>("Panel/Content/Content/Scrollview");
    ui_Grid_ = Child<ui::Arranger>("Panel/Content/Content/Scrollview/Grid");
    ui_SpringPanel_ = ui_ScrollView_->Spring();
    scrollViewOriginPos_ = ui_ScrollView_->GetNode()->LocalPosition();
    // The spring's target is the scroll view's starting place, so it pulls the view back there and
    // not to a position left over in the scene.
    ui_SpringPanel_->target = Vec2(scrollViewOriginPos_.x, scrollViewOriginPos_.y);
    playerNameLabel_ = Child<ui::Label>("Panel/Content/Content/Player/Label_Name");
    Child("Panel/Content/Content/Assign/Btn")
        ->GetOrAddComponent<ButtonEvent>()
        ->RegisterOnClickBtn({this, &UI_Guild_Main_AssignArmyGroupWindow::OnAssign_});
    assignBtnNormalObj_ = Child("Panel/Content/Content/Assign/Btn/Normal");
    assignBtnActiveObj_ = Child("Panel/Content/Content/Assign/Btn/Active");
    // Only one of the two looks is visible at a time, so both get the same text and the button
    // reads alike in either state.
    for (const Ref<Node>& look : {assignBtnNormalObj_, assignBtnActiveObj_})
        look->Child<ui::Label>("Label")->SetText(GuildManager::GetTabelText(kAssign));
    Child("Panel/Content/Close/Btn")
        ->GetOrAddComponent<ButtonEvent>()
        ->RegisterOnClickBtn({this, &UI_Guild_Main_AssignArmyGroupWindow::OnClose_});
}

void UI_Guild_Main_AssignArmyGroupWindow::SetAllArmyGroup(const std::map<int, ArmyGroup>& armyGroupInfoMap,
                                                          const std::vector<std::string>& names) {
    // The nodes and the list of references are cleared together; otherwise OnClickArmyGroup_ would
    // call Deselect on discarded entries.
    DiscardChildren(ui_Grid_->GetNode());
    ui_AssignArmyGroupList_.clear();
    for (int i = 0; i < kGroups; ++i) {
        const Ref<UI_AssignArmyGroup> entry =
            assignArmyGroupPrefab->Clone(ui_Grid_->GetNode())->Child<UI_AssignArmyGroup>(".");
        PlaceUnder(entry->GetNode(), nullptr);
        entry->SetUp();
        entry->RegisterOnClickBtn({this, &UI_Guild_Main_AssignArmyGroupWindow::OnClickArmyGroup_});
        ArmyGroup group;
        // Group numbers and map keys start at 1 and the names at 0, which leaves 0 free to mean
        // that no group is chosen. For i = 2 the entry is group 3, titled names[2], with the
        // member count found under key 3. A missing name gives an empty title and a missing group
        // gives 0 members, so kGroups entries are built in any case.
        group.armyGroupIndex = i + 1;
        group.armyGroupTitle = static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : std::string();
        const auto found = armyGroupInfoMap.find(i + 1);
        group.members = found == armyGroupInfoMap.end() ? 0 : found->second.members;
        entry->SetArmyGroup(group);
        entry->Deselect();
        ui_AssignArmyGroupList_.push_back(entry);
    }
    // The grid is laid out once, after the last entry is in place.
    ui_Grid_->Reposition();
}

void UI_Guild_Main_AssignArmyGroupWindow::SetMemberInfo(const GuildMemberInfo& guildMemberInfo) {
    guildMemberInfo_ = guildMemberInfo;
    playerNameLabel_->SetText(GuildTexts::Plain(guildMemberInfo.name));
}

void UI_Guild_Main_AssignArmyGroupWindow::PopUp() {
    ResetPopUpTween_();
    GetNode()->SetActive(true);
    ui_Grid_->Reposition();
    selectedArmyGroup_ = 0;
    ShowAssignLook_(false);
}

void UI_Guild_Main_AssignArmyGroupWindow::ResetPopUpTween_() {
    for (const Ref<ui::Tweener>& tween : uiTweeners_) tween->Replay();
}

void UI_Guild_Main_AssignArmyGroupWindow::ShowAssignLook_(bool active) {
    assignBtnNormalObj_->SetActive(!active);
    assignBtnActiveObj_->SetActive(active);
}

void UI_Guild_Main_AssignArmyGroupWindow::OnClickArmyGroup_(Ref<UI_AssignArmyGroup> entry) {
    // The clicked entry is among those deselected, so Select has to come after the loop or its
    // mark would be taken away again.
    for (const Ref<UI_AssignArmyGroup>& other : ui_AssignArmyGroupList_) other->Deselect();
    selectedArmyGroup_ = entry->GetArmyGroup().armyGroupIndex;
    entry->Select();
    ShowAssignLook_(true);
}

void UI_Guild_Main_AssignArmyGroupWindow::OnAssign_() {
    // Refuses both no choice, which is 0, and the group the member is already in. For a member of
    // group 3, choosing 3 shows the message and leaves the window open, while choosing 4 goes on
    // to the callback.
    if (selectedArmyGroup_ == 0 || selectedArmyGroup_ == guildMemberInfo_.army_group)
        return Msg::Show(Format::GetTextData(kChooseAnother));
    if (OnClickAssignChangeArmy_) OnClickAssignChangeArmy_(guildMemberInfo_.player_id, selectedArmyGroup_);
    // The window closes without waiting for a result, so the callback's owner has to tell the
    // player about a failure.
    GetNode()->SetActive(false);
}

void UI_Guild_Main_AssignArmyGroupWindow::OnClose_() {
    // Closing only hides the node: the entries and the member stay as they are until they are set
    // again, and the callback is not called.
    GetNode()->SetActive(false);
}
