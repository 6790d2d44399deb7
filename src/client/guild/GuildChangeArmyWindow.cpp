/*
 * Lets the player pick an army group for a member or an applicant and sends the choice to
 * GuildManager. Pop keeps a copy of the member and the join flag, then builds one row for each
 * group on offer. Choosing a row leads through OnRequestAllDataChange_ to Select, which moves the
 * mark and refills the list. OnClickConfirm uses the kept copy, the flag and the selected index to
 * choose the request. SetUp must run before Pop, which uses its widgets.
 */
#include "client/guild/GuildChangeArmyWindow.h"

#include "client/core_bridge/Msg.h"
#include "client/guild/GuildManager.h"
#include "client/guild/members/ArmyRows.h"
#include "client/guild/members/UI_GuildMemberInfo.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GuildChangeArmyWindow);

namespace {

constexpr TextId kTitle{839}, kConfirm{860}, kSameGroup{900921}, kApplicantGone{208111003};

}  // namespace

void GuildChangeArmyWindow::SetUp() {
    windowFrame_ = SetUpWithFrame("Panel/Content/WindowFrame", {this, &GuildChangeArmyWindow::OnClickClose_});
    uiGuildMemberInfo_ = Child<UI_GuildMemberInfo>("Panel/Content/GuildMemberInfo");
    uiGuildMemberInfo_->SetUp();
    armyScrollView_ = Child<InfiniteScrollView2>("Panel/Content/ArmyScrollView");
    armyScrollView_->SetUp();
    armyScrollView_->RegisterOnRequestAllDataChange({this, &GuildChangeArmyWindow::OnRequestAllDataChange_});
    armyScrollView_->RegistPrefabPool(LoadPart("prefabs/Guild/ArmyItem/ArmyItem"));
    btnCtrl_ = Child<SingleLineButton>("Panel/Content/Button/SingleLineButton");
    btnCtrl_->SetUp();
    btnCtrl_->SetMode(ButtonEnum::TEXT);
    btnCtrl_->SetStatus(ButtonEnum::GREEN);
    btnCtrl_->OnClickBtn = {this, &GuildChangeArmyWindow::OnClickConfirm};
    GetNode()->SetActive(false);
}

void GuildChangeArmyWindow::Pop(const GuildMemberInfo& member, bool isJoin) {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    // The pop-ups are set up before the texts are read.
    windowFrame_->SetTitle(Format::GetTextData(kTitle));
    btnCtrl_->SetCenterText(Format::GetTextData(kConfirm));
    GetNode()->SetActive(true);
    uiGuildMemberInfo_->SetData({.guildMemberInfo = member});
    isJoin_ = isJoin;
    guildMemberInfo_ = member;
    // Set before the rows are built, because each row compares its index with it to start out
    // marked.
    selectArmyIndex_ = member.army_group;
    dataList_.clear();
    armyScrollView_->Clear();
    GuildManager::RecvArmyGroupInfo();
    // Both ends are included: a newcomer is offered groups 1 to 3, a present member 1 to 5.
    for (int index = 1; index <= (isJoin ? kNewcomerGroups : kGroups); ++index) {
        const auto found = GuildManager::data.armyGroupInfoMap.find(index);
        // A group without an entry in the map is still listed, with a count of 0.
        const int members = found == GuildManager::data.armyGroupInfoMap.end() ? 0 : found->second.members;
        dataList_.emplace_back(MakeShared<ArmyItem::Data>(
            ArmyItem::Data{GuildManager::GetArmyNameByIndex(index), index, members, index == selectArmyIndex_}));
    }
    Fill_();
    PlayTweenWindow();
}

void GuildChangeArmyWindow::Fill_() {
    // One prefab pool serves all rows, so no list of pool ids goes along.
    armyScrollView_->InitDataList(dataList_, armyScrollView_->GetCursorIndex());
}

void GuildChangeArmyWindow::Select(int armyIndex) {
    selectArmyIndex_ = armyIndex;
    // The entries are shared pointers, so the marks change in place. Selecting 3 after 2 clears
    // row 2 and sets row 3 in the same pass.
    for (std::any& entry : dataList_) {
        ArmyItem::Data& row = *std::any_cast<Shared<ArmyItem::Data>&>(entry);
        row.isSelected = row.armyIndex == armyIndex;
    }
    Fill_();
}

void GuildChangeArmyWindow::OnRequestAllDataChange_(std::any data, int) {
    // The pointer form of any_cast gives null for another type, so such data is ignored instead of
    // throwing.
    if (const auto* row = std::any_cast<Shared<ArmyItem::Data>>(&data)) Select(static_cast<int>((*row)->armyIndex));
}

void GuildChangeArmyWindow::OnClickConfirm() {
    Taps::PlayConfirm();
    const int64_t player = guildMemberInfo_.player_id;
    if (isJoin_) {
        // The applications are requested anew before the check, as the applicant may have gone
        // since the window opened. If so, only a message is shown; the window closes either way.
        GuildManager::RecvApplicationInfoList();
        if (GuildManager::IsGuildApplicationInfoExist(player)) {
            GuildManager::GuildAcceptJoin(player, true, selectArmyIndex_);
        } else {
            Msg::Show(kApplicantGone);
        }
    } else {
        // Choosing the present group sends nothing, and the early return keeps the window open for
        // another choice.
        if (selectArmyIndex_ == guildMemberInfo_.army_group) return Msg::Show(kSameGroup);
        GuildManager::AssignChangeArmy(player, selectArmyIndex_);
    }
    OnClose();
}

// Runs the base class's close first, then the sound and hiding shared with the frame's handler.
void GuildChangeArmyWindow::OnClose() {
    TweenWindow::OnClose();
    OnClickClose_();
}

void GuildChangeArmyWindow::OnClickClose_() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    GetNode()->SetActive(false);
}
