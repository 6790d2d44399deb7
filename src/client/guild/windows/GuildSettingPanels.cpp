/*
 * Fills and wires three panels of guild settings: for members, for chiefs and for the leader. Each
 * SetUp finds the children, writes their texts and binds the taps, and has to come first because
 * later calls such as SetGuildInfo use those children. SetJob then shows or hides a button or the
 * whole panel by rank. Some taps go to actions registered from outside, others are handled here
 * and go on to GuildManager. A flag or language that matches the guild's present one is answered
 * with a message and not sent.
 */
#include "client/guild/windows/GuildSettingPanels.h"

#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/guild/GuildManager.h"
#include "client/guild/windows/UI_Guild_Main_SettingPage_New.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/LangInfo.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(MemberSetting);
REGISTER_COMPONENT(ChiefSetting);
REGISTER_COMPONENT(LeaderSetting);

namespace {

constexpr TextId kUnchanged{528}, kNeedsApplication{446}, kAnyoneJoins{447};
// The title of the panel for every member; the numbered text of that name titles the basic settings.
constexpr TextId kMembersTitle{993000004};
constexpr int kIconParts = 6;
constexpr float kRecruitmentPause = 0.1f;
constexpr TextId kComingSoon{100000036};
// An index for GetModulusValue, not an amount: the price is looked up when the flag editor opens.
constexpr int kFlagPrice = 633;

/// Writes the button's text and gives it its tap.
void Bind(engine::Component& panel, std::string_view path, TextId text, Action<> tap) {
    // The child at the path must have a child "Label" of its own; a missing ButtonEvent is added.
    const Ref<Node> button = panel.Child(path);
    button->Child<ui::Label>("Label")->SetText(GuildManager::GetTabelText(text));
    button->GetOrAddComponent<ButtonEvent>()->RegisterOnClickBtn(std::move(tap));
}

/// A registered action after the click sound; the sound alone when there is none.
Action<> SoundThen(Action<>* action, engine::Component& owner) {
    // The lambda keeps the address of the panel's member, not a copy, because the action may be
    // registered or replaced after SetUp. The pointer is read at the tap, so it must stay valid
    // for as long as the button can be tapped.
    return {&owner, [action] {
                Taps::PlayConfirm();
                if (*action) (*action)();
            }};
}

}  // namespace

// Every member's panel

void MemberSetting::SetUp() {
    Child<ui::Label>("TitleLabel")->SetText(GuildManager::GetTabelText(kMembersTitle));
    Bind(*this, "GuildInfoBtn", 208110002, {this, &MemberSetting::OnClickInfo_});
    Bind(*this, "LogsBtn", 198000002, {this, &MemberSetting::OnClickLogs_});
    Bind(*this, "LeaveBtn", 208110006, {this, &MemberSetting::OnClickLeave_});
    leaveBtnObj_ = Child("LeaveBtn");
}

void MemberSetting::OnClickInfo_() {
    Taps::PlayConfirm();
    // The guild's own pages as others see them.
    FlowMgr::instance->LoadScene(Scene::GuildOthers, nullptr,
                                 &UI_Guild_Main_SettingPage_New::OnGuild_OthersMainSceneFinish_);
}

void MemberSetting::OnClickLogs_() {
    // With no action registered the tap is silent, unlike a button bound through SoundThen, which
    // plays its sound first.
    if (!OnClickLogsBtn_) return;
    Taps::PlayConfirm();
    OnClickLogsBtn_();
}

void MemberSetting::OnClickLeave_() {
    if (!OnClickLeaveBtn_) return;
    Taps::PlayConfirm();
    OnClickLeaveBtn_();
}

void MemberSetting::SetJob(int job) {
    // The button, not the panel, is hidden: the leader keeps the information and the log.
    leaveBtnObj_->SetActive(!GuildManager::IsJobLeader(job));
}

// The chiefs' panel

void ChiefSetting::SetUp() {
    Child<ui::Label>("TitleLabel")->SetText(GuildManager::GetTabelText(417));
    Bind(*this, "InsideStatementBtn", 407, SoundThen(&OnClickInsideStatementBtn_, *this));
    Bind(*this, "OutsideStatementBtn", 408, SoundThen(&OnClickOutsideStatementBtn_, *this));
    Bind(*this, "InviteBtn", 449, SoundThen(&OnClickInviteBtn_, *this));
}

void ChiefSetting::SetJob(int job) {
    // The leader, the rank-4 members and the consultants write the declarations; the lower ranks never see them.
    GetNode()->SetActive(!GuildManager::IsJobMember(job));
}

// The leader's panel

void LeaderSetting::SetUp(int depth) {
    depth_ = depth;
    titleLabel_ = Child<ui::Label>("TitleLabel");
    titleLabel_->SetText(GuildManager::GetTabelText(418));
    recruitmentIcon_ = Child<ui::Sprite>("RecruitmentBtn/Icon");
    recruitmentLabel_ = Child<ui::Label>("RecruitmentBtn/Label");
    Child("RecruitmentBtn")
        ->GetOrAddComponent<ButtonEvent>()
        ->RegisterOnClickBtn({this, &LeaderSetting::ClickRecruitmentBtn_});
    Bind(*this, "Buttons/GuildNameBtn", 409, SoundThen(&OnClickChangeGuildNameBtn_, *this));
    Bind(*this, "Buttons/GuildCodeNameBtn", 410, SoundThen(&OnClickChangeGuildCodeNameBtn_, *this));
    Bind(*this, "Buttons/GuildFlagBtn", 854, {this, &LeaderSetting::OnClickFlag_});
    // This tap uses nothing of the panel, so its action needs no owner.
    Bind(*this, "Buttons/GuildGalaxyBtn", 412, Action<>::Ownerless([] {
        Taps::PlayConfirm();
        Msg::Show(kComingSoon);
    }));
    Bind(*this, "Buttons/GuildLanguageBtn", 802, {this, &LeaderSetting::OnClickLanguage_});
    Bind(*this, "Buttons/TransferLeaderBtn", 887, Action<>::Ownerless([] {
        Taps::PlayConfirm();
        Msg::Show(kComingSoon);
    }));
    Bind(*this, "Buttons/DisbandBtn", 208110007, {this, &LeaderSetting::OnClickDisband_});
}

void LeaderSetting::SetJob(int job) {
    GetNode()->SetActive(GuildManager::IsJobLeader(job));
}

void LeaderSetting::SetGuildInfo(const GuildInfo& info) {
    // Every value but 0 means that players have to apply.
    UpdateRecruitmentBtn_(info.is_need_application != 0);
}

void LeaderSetting::UpdateRecruitmentBtn_(bool isNeedApplication) {
    // True shows the lock icon with text 446, false the free icon with text 447; icon and label
    // take the same tint.
    recruitmentIcon_->SetSprite(isNeedApplication ? "icon_joinlock" : "icon_joinfree");
    const Color tint = Format::GetGuildManagerBtnStatusColor(isNeedApplication);
    recruitmentIcon_->SetColor(tint);
    recruitmentLabel_->SetColor(tint);
    recruitmentLabel_->SetText(GuildManager::GetTabelText(isNeedApplication ? kNeedsApplication : kAnyoneJoins));
}

void LeaderSetting::ClickRecruitmentBtn_() {
    if (!recruitmentBtn_CanClick) return;
    // Cleared before the request, so that a quick second tap cannot send the opposite change;
    // AllowRecruitmentLater sets it again 0.1 seconds after a change that GuildManager took.
    recruitmentBtn_CanClick = false;
    Taps::PlayConfirm();
    const bool wanted = GuildManager::GetSelfGuildInfo().Or({}).is_need_application == 0;
    if (!GuildManager::SetNeedApplication(wanted)) return;
    // The panel shows the wanted state at once rather than wait for the next SetGuildInfo.
    UpdateRecruitmentBtn_(wanted);
    Start(AllowRecruitmentLater());
}

Task LeaderSetting::AllowRecruitmentLater() {
    co_await Wait::Seconds(kRecruitmentPause);
    recruitmentBtn_CanClick = true;
}

void LeaderSetting::OnClickFlag_() {
    Taps::PlayConfirm();
    // A new flag is paid in credits: the editor shows the price on its OK and asks before it hands the flag back.
    const int price = engine::ToInt(SysPluginData::GetModulusValue(kFlagPrice));
    GuildManager::ShowGuildChangeIconWindow(GuildManager::GetSelfGuildInfo().Or({}), depth_ + 1, nullptr,
                                            {this, &LeaderSetting::OnConfirmFlag_}, price, false);
}

void LeaderSetting::OnConfirmFlag_(const std::vector<uint16_t>& icon) {
    const GuildInfo guild = GuildManager::GetSelfGuildInfo().Or({});
    // Only as many parts are compared as both icons have, so neither range is overrun: 6 picked
    // parts that equal the first 6 stored ones count as unchanged.
    const bool same =
        std::equal(icon.begin(), icon.begin() + std::min<size_t>(icon.size(), guild.icon.size()), guild.icon.begin());
    if (same) return Msg::Show(kUnchanged);
    GuildManager::SetGuildChangeIcon(kIconParts, icon);
}

void LeaderSetting::OnClickLanguage_() {
    Taps::PlayConfirm();
    GuildManager::ShowGuildChangeLanguageWindow(nullptr, {this, &LeaderSetting::OnConfirmLanguage_});
}

void LeaderSetting::OnConfirmLanguage_(const LangInfo& language) {
    // The language is sent as its index; picking the one already stored gives text 528 and no
    // request.
    if (language.langIndex == GuildManager::GetSelfGuildInfo().Or({}).language) return Msg::Show(kUnchanged);
    GuildManager::SetGuildChangeLanguage(language.langIndex);
}

void LeaderSetting::OnClickDisband_() {
    Taps::PlayConfirm();
    UI_Guild_Main_SettingPage_New::AskToDisband();
}
