/*
 * Drives the pop-up for managing one guild member. SetUp binds the buttons to their handlers and
 * leaves the window hidden, Pop shows it and fills in its texts, and SetData stores the member,
 * chooses the options and starts a layout that OnFrame finishes over three frames. The click
 * handlers work on the stored data_. Handing over the lead or a chief's place and expelling first
 * pass through Confirm_, and the matching Send method makes the request only from the question's
 * callback.
 */
#include "client/guild/GuildMemberManageWindow.h"

#include "client/core_bridge/Msg.h"
#include "client/guild/GuildChangeArmyWindow.h"
#include "client/guild/GuildManager.h"
#include "client/mail/MailManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "core_api/enums/GuildEnums.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(GuildMemberManageWindow);

namespace {

constexpr TextId kTitle{920};
constexpr TextId kTransferLeaderTitle{886}, kTransferLeaderQuestion{900926};
constexpr TextId kTransferChiefTitle{888}, kTransferChiefQuestion{900927};
constexpr TextId kKickTitle{208100005}, kKickQuestion{208100008};
constexpr int kMailDepth = 10000;
constexpr std::string_view kOptions = "Panel/Content/ContentTable/OptionsGrid/";

bool IsMemberRank(int job) {
    return GuildManager::IsJobMember(job);
}

}  // namespace

void GuildMemberManageWindow::SetUp() {
    windowFrame_ = SetUpWithFrame("Panel/Content/WindowFrame", {this, &GuildMemberManageWindow::OnClickClose_});
    contentTable_ = Child<ui::Table>("Panel/Content/ContentTable");
    uiGuildMemberInfo_ = Child<UI_GuildMemberInfo>("Panel/Content/ContentTable/GuildMemberInfo");
    uiGuildMemberInfo_->SetUp();
    optionsGrid_ = Child<ui::Grid>("Panel/Content/ContentTable/OptionsGrid");
    // Each row ties a grid cell to the field that keeps its button, its text and its click
    // handler, so a new option needs a row here and a field in the class. A null action leaves the
    // button without a handler.
    const struct {
        std::string_view name;
        Ref<SingleLineButton> GuildMemberManageWindow::* field;
        TextId text;
        void (GuildMemberManageWindow::*action)();
    } options[] = {
        {"InfoButton", &GuildMemberManageWindow::infoBtn_, 208100001, nullptr},
        {"MailButton", &GuildMemberManageWindow::mailBtn_, 208100002, &GuildMemberManageWindow::OnClickMail_},
        {"BlackListButton", &GuildMemberManageWindow::blackListBtn_, 883, nullptr},
        {"ChangeArmyButton", &GuildMemberManageWindow::changeArmyBtn_, 208100003,
         &GuildMemberManageWindow::OnClickChangeArmy_},
        {"TransferLeaderButton", &GuildMemberManageWindow::transferLeaderBtn_, 208100004,
         &GuildMemberManageWindow::OnClickTransferLeader_},
        {"TransferChiefButton", &GuildMemberManageWindow::transferChiefBtn_, 888,
         &GuildMemberManageWindow::OnClickTransferChief_},
        {"KickButton", &GuildMemberManageWindow::kickBtn_, 208100005, &GuildMemberManageWindow::OnClickKick_},
    };
    for (const auto& option : options) {
        const Ref<SingleLineButton> button =
            Child<SingleLineButton>(std::string(kOptions) + std::string(option.name) + "/SingleLineButton");
        button->SetUp();
        button->SetMode(ButtonEnum::TEXT);
        button->SetStatus(ButtonEnum::BLACK);
        // Only the text id is stored here; Pop looks the words up each time the window opens.
        texts_.emplace_back(button, option.text);
        if (option.action) button->OnClickBtn = {this, option.action};
        this->*option.field = button;
    }
    // The profile opens from the card's portrait; blacklists are not kept.
    infoBtn_->GetNode()->Parent()->SetActive(false);
    blackListBtn_->GetNode()->Parent()->SetActive(false);
    GetNode()->SetActive(false);
}

void GuildMemberManageWindow::Pop() {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    // The pop-ups are set up before the texts are read.
    windowFrame_->SetTitle(Format::GetTextData(kTitle));
    for (const auto& [button, text] : texts_) button->SetCenterText(Format::GetTextData(text));
    GetNode()->SetActive(true);
    PlayTweenWindow();
}

// Keeps its own copy of the member, because the clicks and confirmations that come later read
// data_ rather than an argument. The job must be stored before CheckButtonStatus_ compares it, and
// the options must be chosen before the layout starts, since they decide which cells show.
void GuildMemberManageWindow::SetData(const GuildMemberItemData& data) {
    data_ = data;
    targetJob_ = data.guildMemberInfo.job;
    uiGuildMemberInfo_->SetData(data);
    CheckButtonStatus_();
    Reposition_();
}

void GuildMemberManageWindow::CheckButtonStatus_() {
    const int self = GuildManager::GetSelfJob();
    // Switches the grid cell around the button, not the button itself. OptionsShown reads the same
    // parent node, so both must change together.
    const auto show = [](const Ref<SingleLineButton>& button, bool shown) {
        button->GetNode()->Parent()->SetActive(shown);
    };
    show(mailBtn_, true);
    // The order of the flags is change army, transfer leader, transfer chief, kick, the same as in
    // the array from OptionsShown.
    const auto set = [&](bool army, bool leader, bool chief, bool kick) {
        show(changeArmyBtn_, army);
        show(transferLeaderBtn_, leader);
        show(transferChiefBtn_, chief);
        show(kickBtn_, kick);
    };
    // If the player's own record is absent, a default one stands in and its army_group is
    // compared.
    const bool sameGroup = data_.guildMemberInfo.army_group == GuildManager::GetSelfGuildMemberInfo().Or({}).army_group;
    // The first matching pair of ranks decides. A leader looking at a chief gets transfer leader
    // and kick, but no change of army; looking at a plain member, the leader gets change of army
    // as well.
    if (GuildManager::IsJobLeader(self) && GuildManager::IsJobChief(targetJob_)) return set(false, true, false, true);
    if (GuildManager::IsJobLeader(self) && IsMemberRank(targetJob_)) return set(true, true, false, true);
    if (GuildManager::IsJobChief(self) &&
        (GuildManager::IsJobLeader(targetJob_) || GuildManager::IsJobChief(targetJob_)))
        return set(false, false, false, false);
    // A chief's power ends at their own army group: with the chief in group 2, a member of group 2
    // shows transfer chief and kick, while a member of group 3 shows neither.
    if (GuildManager::IsJobChief(self) && IsMemberRank(targetJob_)) return set(false, false, sameGroup, sameGroup);
    if (IsMemberRank(self)) return set(false, false, false, false);
    // Other pairs, a consultant's among them, keep what the last member showed.
}

std::array<bool, 4> GuildMemberManageWindow::OptionsShown() const {
    const auto shown = [](const Ref<SingleLineButton>& button) { return button->GetNode()->Parent()->IsActive(); };
    return {shown(changeArmyBtn_), shown(transferLeaderBtn_), shown(transferChiefBtn_), shown(kickBtn_)};
}

// Starts the layout again from its first step, even if an earlier run is still under way, so a
// second SetData is measured with its own options.
void GuildMemberManageWindow::Reposition_() {
    isReposition_ = true;
    frameState_ = 0;
}

// Does one step per frame, from the inside out: the grid is arranged first, then the table that
// holds it, and only then is the table measured. Measuring earlier would size the frame to the
// layout of the previous member.
void GuildMemberManageWindow::OnFrame() {
    if (!isReposition_) return;
    switch (frameState_) {
        case 0:
            optionsGrid_->Reposition();
            frameState_ = 1;
            return;
        case 1:
            contentTable_->Reposition();
            frameState_ = 2;
            return;
        default: {
            // The table is measured in its own space and the fractions are cut off before the
            // margins are added: bounds of 400.7 by 300.2 give a frame of 420 by 396.
            const Rect bounds = ui::BoundsOf(contentTable_->GetNode(), contentTable_->GetNode());
            windowFrame_->SetSize(static_cast<int>(bounds.width) + 20, static_cast<int>(bounds.height) + 96);
            isReposition_ = false;
        }
    }
}

// Addresses the mail by player id; the text beside it is for reading, so short name ABC and member
// Nova give "[ABC]Nova".
void GuildMemberManageWindow::OnClickMail_() {
    MailManager::Instance().OpenSendMailScene("[" + data_.guildShortName + "]" + data_.guildMemberInfo.name.str(),
                                              data_.guildMemberInfo.player_id, kMailDepth, nullptr);
    OnClose();
}

// Unlike the other options, this leaves the window open beneath the one it pops.
void GuildMemberManageWindow::OnClickChangeArmy_() {
    if (PopWindowManager::instance && PopWindowManager::instance->guildChangeArmyWindow)
        PopWindowManager::instance->guildChangeArmyWindow->Pop(data_.guildMemberInfo, false);
}

std::string GuildMemberManageWindow::Named_(TextId question) const {
    return Format::Text(question, data_.guildMemberInfo.name.str());
}

// The callback carries no member, only the method to run. That method reads data_ when the player
// agrees, so data_ must still hold the member whom the question named.
void GuildMemberManageWindow::Confirm_(TextId title, std::string content, void (GuildMemberManageWindow::*send)()) {
    Taps::PlayConfirm();
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, Format::GetTextData(title),
                                                {std::move(content)}, {this, send});
}

void GuildMemberManageWindow::OnClickTransferLeader_() {
    Confirm_(kTransferLeaderTitle, GuildManager::HandOverQuestion(kTransferLeaderQuestion, data_.guildMemberInfo),
             &GuildMemberManageWindow::SendTransferLeader_);
}

void GuildMemberManageWindow::OnClickTransferChief_() {
    Confirm_(kTransferChiefTitle, Named_(kTransferChiefQuestion), &GuildMemberManageWindow::SendTransferChief_);
}

void GuildMemberManageWindow::OnClickKick_() {
    Confirm_(kKickTitle, Named_(kKickQuestion), &GuildMemberManageWindow::SendKick_);
}

// Closes straight after the request, without looking at a result; the other two Send methods
// follow the same pattern.
void GuildMemberManageWindow::SendTransferLeader_() {
    Taps::PlayConfirm();
    GuildManager::TransferLeader(data_.guildMemberInfo.player_id);
    OnClose();
}

void GuildMemberManageWindow::SendTransferChief_() {
    Taps::PlayConfirm();
    GuildManager::TransferChief(data_.guildMemberInfo.player_id);
    OnClose();
}

void GuildMemberManageWindow::SendKick_() {
    Taps::PlayConfirm();
    GuildManager::KickGuildMember(data_.guildMemberInfo.player_id);
    OnClose();
}

// Runs the base class's closing first, then the shared sound and hiding. The frame's close button
// calls OnClickClose_ directly and so skips the base step.
void GuildMemberManageWindow::OnClose() {
    TweenWindow::OnClose();
    OnClickClose_();
}

void GuildMemberManageWindow::OnClickClose_() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    GetNode()->SetActive(false);
}
