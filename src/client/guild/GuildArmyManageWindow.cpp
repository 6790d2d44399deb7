/*
 * Fills and drives a pop-up that lists one army group as a head row followed by its chief and
 * members, and hands the checked member to GuildManager. Both Pop methods go through Open_, which
 * stores the mode and has GenerateData_ rebuild the rows. Changes made in a row come back through
 * OnRequestAllDataChange_, which folds the group or moves the check. OnClickBtn_ then acts on the
 * stored mode and the checked id. SetUp must run first, since it finds the widgets and pool ids
 * that the rest use.
 */
#include "client/guild/GuildArmyManageWindow.h"
#include "client/core_bridge/TextId.h"

#include "client/core_bridge/Msg.h"
#include "client/guild/GuildManager.h"
#include "client/guild/members/ArmyRows.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GuildArmyManageWindow);

namespace {

constexpr TextId kAssignTitle{890}, kConfirm{860}, kNoneChecked{900918};
constexpr TextId kTransferTitle{955000090};

}  // namespace

void GuildArmyManageWindow::SetUp() {
    windowFrame_ = SetUpWithFrame("Panel/Content/WindowFrame", {this, &GuildArmyManageWindow::OnClickClose_});
    armyMemberScrollView_ = Child<InfiniteScrollView2>("Panel/Content/ArmyMemberScrollView");
    armyMemberScrollView_->RegisterOnRequestAllDataChange({this, &GuildArmyManageWindow::OnRequestAllDataChange_});
    armyMemberScrollView_->SetUp();
    // The two pool ids also serve later to tell a head row from a member row, which could not be
    // done while both are still -1.
    armyExpandItemPoolID_ =
        armyMemberScrollView_->RegistPrefabPool(LoadPart("prefabs/Guild/ArmyExpandItem/ArmyExpandItem"));
    armyMemberItemPoolID_ =
        armyMemberScrollView_->RegistPrefabPool(LoadPart("prefabs/Guild/ArmyMemberItem/ArmyMemberItem"));
    btnCtrl_ = Child<SingleLineButton>("Panel/Content/Button/SingleLineButton");
    btnCtrl_->SetUp();
    btnCtrl_->SetMode(ButtonEnum::TEXT);
    btnCtrl_->SetStatus(ButtonEnum::GREEN);
    btnCtrl_->OnClickBtn = {this, &GuildArmyManageWindow::OnClickBtn_};
    GetNode()->SetActive(false);
}

void GuildArmyManageWindow::PopAssignChiefWindow(int64_t armyIndex) {
    Open_(armyIndex, AssignChief, Format::GetTextData(kAssignTitle));
}

void GuildArmyManageWindow::PopTransferChiefWindow(int64_t armyIndex) {
    Open_(armyIndex, ChangeChief, Format::GetTextData(kTransferTitle));
}

// The rows are built alike for both modes; the stored mode matters only when OnClickBtn_ picks the
// request to send.
void GuildArmyManageWindow::Open_(int64_t armyIndex, eMode mode, const std::string& title) {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    GetNode()->SetActive(true);
    currentMode_ = mode;
    windowFrame_->SetTitle(title);
    btnCtrl_->SetCenterText(Format::GetTextData(kConfirm));
    GenerateData_(armyIndex);
    PlayTweenWindow();
}

void GuildArmyManageWindow::GenerateData_(int64_t armyIndex) {
    targetArmyIndex_ = armyIndex;
    Clear_();
    GuildManager::RecvArmyGroupInfo();
    armyExpandStatusMap_.clear();
    // Each known group starts unfolded, whatever was folded at the last opening.
    for (const auto& [key, group] : GuildManager::data.armyGroupInfoMap) armyExpandStatusMap_[key] = true;
    // Reset before the rows are made, because GetArmyMemberItemData_ compares each player with
    // this id; otherwise the last opening's choice could show again.
    checkedPlayerID_ = 0;
    GenerateSingleArmyGroup_();
    armyMemberScrollView_->InitDataList(dataList_, armyMemberScrollView_->GetCursorIndex(), poolIDList_);
}

// Appends to both lists, so callers run Clear_ first. A group with a chief and three listed
// members gives five rows when unfolded and only its head when folded. An index that matches no
// group gives no rows.
void GuildArmyManageWindow::GenerateSingleArmyGroup_() {
    for (const auto& [key, group] : GuildManager::data.armyGroupInfoMap) {
        if (group.armyGroupIndex != targetArmyIndex_) continue;
        const bool expanded = armyExpandStatusMap_[group.armyGroupIndex];
        AddExpandItem_(GetArmyExpandItemData_(group, expanded));
        if (!expanded) continue;
        // The chief is held apart from the member list and may be absent, hence the test and a row
        // of their own ahead of the others.
        if (group.chiefMemberInfo) AddMemberItem_(GetArmyMemberItemData_(*group.chiefMemberInfo));
        for (const GuildMemberInfo& member : group.guildMemberInfoList) AddMemberItem_(GetArmyMemberItemData_(member));
    }
}

Shared<ArmyExpandItem::Data> GuildArmyManageWindow::GetArmyExpandItemData_(const ArmyGroup& armyGroup, bool isExpand) {
    return MakeShared<ArmyExpandItem::Data>(ArmyExpandItem::Data{
        .titleType = ArmyExpandItem::INDEX,
        .titleIndex = armyGroup.armyGroupIndex,
        .titleText = armyGroup.armyGroupTitle,
        .contribution = armyGroup.contribution,
        .member = armyGroup.members,
        .showArmyInfo = true,
        .isExpand = isExpand,
    });
}

Shared<ArmyMemberItem::Data> GuildArmyManageWindow::GetArmyMemberItemData_(
    const GuildMemberInfo& guildMemberInfo) const {
    return MakeShared<ArmyMemberItem::Data>(
        ArmyMemberItem::Data{guildMemberInfo, false, guildMemberInfo.player_id == checkedPlayerID_});
}

// The entry must hold exactly this shared pointer type, because OnRequestAllDataChange_ casts it
// back by that type.
void GuildArmyManageWindow::AddExpandItem_(Shared<ArmyExpandItem::Data> data) {
    dataList_.emplace_back(std::move(data));
    poolIDList_.push_back(armyExpandItemPoolID_);
}

void GuildArmyManageWindow::AddMemberItem_(Shared<ArmyMemberItem::Data> data) {
    dataList_.emplace_back(std::move(data));
    poolIDList_.push_back(armyMemberItemPoolID_);
}

void GuildArmyManageWindow::Clear_() {
    dataList_.clear();
    poolIDList_.clear();
    armyMemberScrollView_->Clear();
}

void GuildArmyManageWindow::OnRequestAllDataChange_(std::any rawData, int dataIndex) {
    // A negative index has to stop here: cast to size_t, -1 would become a huge position and at()
    // would throw.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(poolIDList_.size())) return;
    // The pool id settles the row's type before the cast, since a reference any_cast to the wrong
    // type throws.
    if (poolIDList_.at(static_cast<size_t>(dataIndex)) == armyExpandItemPoolID_) {
        const auto& head = std::any_cast<const Shared<ArmyExpandItem::Data>&>(rawData);
        // Stored before the rebuild, which reads it to decide whether members are listed. The
        // checked id is left alone, so the check is there again after folding and unfolding.
        armyExpandStatusMap_[head->titleIndex] = head->isExpand;
        Clear_();
        GenerateSingleArmyGroup_();
    } else {
        checkedPlayerID_ = std::any_cast<const Shared<ArmyMemberItem::Data>&>(rawData)->guildMemberInfo.player_id;
        // The entries are shared pointers, so the rows change in place without a rebuild. If
        // player 5 was checked and 7 is now, this pass clears 5 and sets 7, keeping one check at
        // most.
        for (size_t i = 0; i < dataList_.size(); ++i) {
            if (poolIDList_[i] != armyMemberItemPoolID_) continue;
            ArmyMemberItem::Data& row = *std::any_cast<Shared<ArmyMemberItem::Data>&>(dataList_[i]);
            row.isChecked = row.guildMemberInfo.player_id == checkedPlayerID_;
        }
    }
    armyMemberScrollView_->InitDataList(dataList_, armyMemberScrollView_->GetCursorIndex(), poolIDList_);
}

void GuildArmyManageWindow::OnClickBtn_() {
    Taps::PlayConfirm();
    // Zero means that nobody is checked; the message shows and the window stays open for a choice.
    if (checkedPlayerID_ == 0) return Msg::Show(kNoneChecked);
    // The cast drops the first call's result, because both arms of the conditional must be void.
    currentMode_ == AssignChief ? static_cast<void>(GuildManager::LeaderAssignChief(checkedPlayerID_))
                                : GuildManager::TransferChief(checkedPlayerID_);
    OnClose();
}

// The frame's handler is OnClickClose_ itself, so that path plays the sound and hides the window
// without the base class's close.
void GuildArmyManageWindow::OnClose() {
    TweenWindow::OnClose();
    OnClickClose_();
}

void GuildArmyManageWindow::OnClickClose_() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    GetNode()->SetActive(false);
}
