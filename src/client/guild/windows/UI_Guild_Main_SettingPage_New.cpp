/*
 * Runs the grid of guild settings buttons, giving each a label, a tint and a handler according to
 * the player's job. SetUp collects the buttons, SwitchPage opens and leaves the page, and
 * SetPageInfo redraws everything whenever the job may have changed. Disbanding goes through static
 * methods, so it does not hang on the page: question, order, the game's acceptance, count-down,
 * then closing of the guild scene. GuildManager holds the seconds left, and the shared timer
 * window only shows them.
 */
#include "client/guild/windows/UI_Guild_Main_SettingPage_New.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/guild/GuildManager.h"
#include "client/guild/members/UI_Guild_OthersMainMgr.h"
#include "client/guild/windows/UIGuildList.h"
#include "client/guild/windows/UIGuildModify.h"
#include "client/guild/windows/UI_Guild_InviteMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/TimerWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "core_api/enums/GuildEnums.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(UI_Guild_Main_SettingPage_New);

namespace {

// Some of these share their names with the class's button indices. Inside its methods the plain
// name is the index and the name with :: is the text, so kGuildInfo picks a button while
// ::kGuildInfo is text 208110002.
constexpr TextId kGuildInfo{208110002}, kGuildList{208110003}, kRanking{200030001}, kApplications{208110004};
constexpr TextId kInvite{208110005}, kDisband{208110007}, kLeave{208110006}, kComingSoon{199000099};
constexpr TextId kNoAuthority{199000005}, kDisbandQuestion{208113002}, kDisbandCounting{208113003};
constexpr TextId kLeaveQuestion{208113001};
constexpr Color kDisabledTint{0.5f, 0.5f, 0.5f, 1};
// The veil while the world ends the guild at the count-down's end, which its news ends, and no other part's.
TimeoutManager::Waits g_Dismissing;

void OpenInvitation(UI_Guild_InviteMgr::UIKind kind) {
    FlowMgr::instance->ShowScene<UI_Guild_InviteMgr>(
        Scene::GuildInvite, Action<Ref<UI_Guild_InviteMgr>>::Ownerless([kind](Ref<UI_Guild_InviteMgr> window) {
            window->SetUp();
            window->PageEnter(kind);
        }));
}

}  // namespace

void UI_Guild_Main_SettingPage_New::SetUp(Ref<UI_TitleController> title) {
    m_TitleCtrl = title;
    // SetUp may be called again. Without this test a second call would append every button a
    // second time and register the job news again; as it is, it only redraws.
    if (!m_BtnGrid) {
        m_BtnGrid = Child<ui::Grid>("Grid_Btns");
        // The order of the grid's children gives the indices that SetPageInfo uses. The four lists
        // are filled together, so one index means the same button in each; moving a button in the
        // scene means changing the indices too.
        for (const Ref<Node>& button : m_BtnGrid->GetNode()->Children()) {
            m_BtnEventAy.push_back(button->Child<ButtonEvent>("."));
            m_BtnLabelAy.push_back(button->Child<ui::Label>("Label"));
            m_BtnIcon.push_back(button->Child<ui::Sprite>("Icon"));
            m_BtnBG.push_back(button->Child<ui::Sprite>("Bg"));
        }
        // The hall button stands outside the grid and is optional.
        if (const Ref<Node> hall = Find("GuildHallBtn")) {
            Taps::BindWithSound(hall->GetOrAddComponent<ui::Button>(),
                                {this, &UI_Guild_Main_SettingPage_New::OnClickGuildHallBtn_});
        }
        // Held while the page lives, as the hall's member tab takes the rank slots: the lead handed over in the hall
        // above it must turn Disband into Leave here.
        GuildManager::RegisterOnSelfJobChanged({this, &UI_Guild_Main_SettingPage_New::SetPageInfo});
    }
    SetPageInfo();
}

void UI_Guild_Main_SettingPage_New::SwitchPage(bool bValue) {
    if (bValue) {
        m_TitleCtrl->RegisterOnPromit(nullptr);
        GuildManager::RegisterOnArmyGroupChangeSetting({this, &UI_Guild_Main_SettingPage_New::OnRecvGuildJobModify});
        GuildManager::RegisterOnTransferLeader({this, &UI_Guild_Main_SettingPage_New::OnRecvGuildLeaderModify});
        // Remembers whether the player led the guild when the page opened, which can no longer be
        // asked once the lead has passed on. OnRecvGuildLeaderModify relies on it.
        m_isSelfLeader = GuildManager::IsJobLeader(GuildManager::GetSelfJob());
        SetPageInfo();
    } else {
        // The member tab takes the leader's slot as it opens, before this page is left.
        GuildManager::UnRegisterOnArmyGroupChangeSetting({this, &UI_Guild_Main_SettingPage_New::OnRecvGuildJobModify});
        GuildManager::UnRegisterOnTransferLeader({this, &UI_Guild_Main_SettingPage_New::OnRecvGuildLeaderModify});
    }
    GetNode()->SetActive(bValue);
}

// Sets all buttons afresh from the current job and keeps nothing from the last run, so it can be
// called at any change.
void UI_Guild_Main_SettingPage_New::SetPageInfo() {
    const int job = GuildManager::GetSelfJob();
    const auto may = [job](GuildManager::EAuthorityType authority) {
        return GuildManager::CheckJobAuthority(authority, job);
    };
    const auto label = [this](int index, TextId text) {
        m_BtnLabelAy.at(static_cast<size_t>(index))->SetText(Format::GetTextData(text));
    };
    label(kGuildInfo, ::kGuildInfo);
    SwitchBtnStatus(kGuildInfo, may(GuildManager::CHANGE_SETTING),
                    {this, &UI_Guild_Main_SettingPage_New::ClickGuildInfoBtn_});
    label(kGuildList, ::kGuildList);
    SwitchBtnStatus(kGuildList, true, {this, &UI_Guild_Main_SettingPage_New::OnClickJoinBtn});
    label(kRanking, ::kRanking);
    SwitchBtnStatus(kRanking, true, {this, &UI_Guild_Main_SettingPage_New::ShowComingSoon});
    label(kApplications, ::kApplications);
    SwitchBtnStatus(kApplications, may(GuildManager::CHECK),
                    {this, &UI_Guild_Main_SettingPage_New::OpenApplicationScene});
    label(kInvite, ::kInvite);
    SwitchBtnStatus(kInvite, may(GuildManager::INVITE), {this, &UI_Guild_Main_SettingPage_New::OnClickInviteBtn_});
    // The right to disband is tested first, so a job that has both rights gets Disband in this
    // slot and not Leave.
    if (may(GuildManager::DISSOVE)) {
        label(kLeave, kDisband);
        SwitchBtnStatus(kLeave, true, {this, &UI_Guild_Main_SettingPage_New::ClickDisbandBtn_});
    } else if (may(GuildManager::QUIT)) {
        label(kLeave, ::kLeave);
        SwitchBtnStatus(kLeave, true, {this, &UI_Guild_Main_SettingPage_New::LeaveGuild_});
    }
}

// A disabled button still takes taps, but its action is replaced by the message about missing
// authority. Without the CHECK right, for example, the applications button turns half grey and a
// tap on it shows text 199000005.
void UI_Guild_Main_SettingPage_New::SwitchBtnStatus(int index, bool enabled, Action<> action) {
    const size_t at = static_cast<size_t>(index);
    m_BtnEventAy.at(at)->RegisterOnClickBtn(enabled ? std::move(action)
                                                    : Action<>(&UI_Guild_Main_SettingPage_New::ShowNoEnoughAuthority));
    const Color tint = enabled ? Color::White() : kDisabledTint;
    // A button may lack an icon or a background; the click handler, by contrast, is required.
    if (m_BtnIcon.at(at)) m_BtnIcon.at(at)->SetColor(tint);
    if (m_BtnBG.at(at)) m_BtnBG.at(at)->SetColor(tint);
}

void UI_Guild_Main_SettingPage_New::ShowNoEnoughAuthority() {
    Msg::Show(kNoAuthority);
}

void UI_Guild_Main_SettingPage_New::ShowComingSoon() {
    Msg::Show(kComingSoon);
}

// The buttons depend on the player's own job alone, so changes to other members are passed over.
void UI_Guild_Main_SettingPage_New::OnRecvGuildJobModify(int64_t playerID, int64_t) {
    if (playerID == SysPluginPlayer::GetUserID()) SetPageInfo();
}

void UI_Guild_Main_SettingPage_New::OnRecvGuildLeaderModify(int64_t newLeaderID) {
    // Both sides of a handover have to redraw. If 7 hands the lead to 9, player 7 passes by the
    // remembered flag, player 9 by the ID, and player 5 does nothing.
    if (m_isSelfLeader || newLeaderID == SysPluginPlayer::GetUserID()) SetPageInfo();
}

void UI_Guild_Main_SettingPage_New::ClickGuildInfoBtn_() {
    Taps::PlayConfirm();
    FlowMgr::instance->ShowScene<UIGuildCreate>(Scene::GuildCreate,
                                                Action<Ref<UIGuildCreate>>::Ownerless([](Ref<UIGuildCreate> create) {
                                                    // The scene for founding a guild serves for editing
                                                    // too: its own component is switched off before
                                                    // UIGuildModify is added to the same node, so that
                                                    // the two do not both run it.
                                                    create->SetEnabled(false);
                                                    create->GetNode()->AddComponent<UIGuildModify>()->SetUp();
                                                }));
}

void UI_Guild_Main_SettingPage_New::OnClickJoinBtn() {
    FlowMgr::instance->ShowScene<UIGuildList>(Scene::GuildList,
                                              Action<Ref<UIGuildList>>::Ownerless([](Ref<UIGuildList> list) {
                                                  // The same text number as the button's own label,
                                                  // passed here as a plain int.
                                                  constexpr int kOtherGuildsTitle = 208110003;
                                                  list->SetUp(kOtherGuildsTitle);
                                              }));
}

void UI_Guild_Main_SettingPage_New::OpenApplicationScene() {
    OpenInvitation(UI_Guild_InviteMgr::UIKind::Application);
}

void UI_Guild_Main_SettingPage_New::OnClickInviteBtn_() {
    Taps::PlayConfirm();
    OpenInvitation(UI_Guild_InviteMgr::UIKind::Invite);
}

void UI_Guild_Main_SettingPage_New::OnClickGuildHallBtn_() {
    FlowMgr::instance->LoadScene(Scene::GuildMainMgr);
}

void UI_Guild_Main_SettingPage_New::ClickDisbandBtn_() {
    Taps::PlayConfirm();
    AskToDisband();
}

void UI_Guild_Main_SettingPage_New::AskToDisband() {
    // While the guild is already being counted down, the running count takes the place of the
    // question, so no second order is sent.
    if (ResumeDisbandCountdown()) return;
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, Format::GetTextData(kDisband),
                                                {Format::GetTextData(kDisbandQuestion)},
                                                &UI_Guild_Main_SettingPage_New::SetDisbandGuild_);
}

// The order goes at once and the world counts it down, so that a game closed meanwhile still sees the guild go; the
// count-down shows once the game has taken the order, and its Cancel, or the back key, calls it off. A refused order
// shows only the refusal.
void UI_Guild_Main_SettingPage_New::SetDisbandGuild_() {
    // Without a timer window there would be no Cancel to offer, so no order is sent at all.
    if (!PopWindowManager::instance->timerWindow) return;
    // Registered before the order goes out, so that the answer finds its handler.
    GuildManager::RegisterOnRecvDismissGuild02(&UI_Guild_Main_SettingPage_New::OnDisbandTaken);
    GuildManager::DismissGuild();
}

void UI_Guild_Main_SettingPage_New::OnDisbandTaken(uint32_t) {
    // Serves one answer only; the next order registers it again.
    GuildManager::UnRegisterOnRecvDismissGuild02(&UI_Guild_Main_SettingPage_New::OnDisbandTaken);
    ResumeDisbandCountdown();
}

// A restart does not stop the world's count: the leader finds it running, with its Cancel, rather than a fresh question
// whose count would end long after the guild.
bool UI_Guild_Main_SettingPage_New::ResumeDisbandCountdown() {
    // True means that a count-down is on show, and AskToDisband then asks nothing. With 3600
    // seconds left and the window closed, it opens at 3600 and returns true; with 0 left, no timer
    // window or no right to disband, it returns false and shows nothing.
    const int left = GuildManager::DisbandSecondsLeft();
    const Ref<TimerWindow> timer = PopWindowManager::instance->timerWindow;
    if (left <= 0 || !timer || !GuildManager::CheckJobAuthority(GuildManager::DISSOVE, GuildManager::GetSelfJob())) {
        return false;
    }
    // A window already running is left alone, since opening it again would start its count anew.
    if (!timer->IsActive()) ShowDisbandCountdown(static_cast<float>(left));
    return true;
}

// Uses the timer window without a test; ResumeDisbandCountdown has made sure of it. Cancel and end
// are registered before PopUp starts the count.
void UI_Guild_Main_SettingPage_New::ShowDisbandCountdown(float seconds) {
    const Ref<TimerWindow> timer = PopWindowManager::instance->timerWindow;
    timer->RegisterOnClickCancel(&UI_Guild_Main_SettingPage_New::OnCancelDisbandGuild);
    timer->RegisterOnTimesUp(&UI_Guild_Main_SettingPage_New::DismissNow);
    timer->SetTitle(Format::GetTextData(kDisband));
    timer->PopUp(Format::GetTextData(kDisbandCounting), seconds);
}

// The count-down closed with the game calls nothing off.
void UI_Guild_Main_SettingPage_New::OnCancelDisbandGuild() {
    if (!engine::World::IsQuitting()) GuildManager::DismissGuildCancel();
}

// The world ends the guild as the count-down does; its news closes the guild's pages.
void UI_Guild_Main_SettingPage_New::DismissNow() {
    // The news may have come before the count ran out. With the guild gone there is nothing left
    // to wait for, so the pages close at once and no veil is raised.
    if (!GuildManager::IsSelfGuildInfoExist()) return SuccessDismissGuild_(0);
    g_Dismissing.Start(true);
    GuildManager::RegisterOnRecvSelfQuitGuild_(Action<int64_t>([](int64_t) { SuccessDismissGuild_(0); }));
}

// Reached with the veil up, through the news, or without it, straight from DismissNow; End is
// called in both cases.
void UI_Guild_Main_SettingPage_New::SuccessDismissGuild_(uint32_t) {
    g_Dismissing.End();
    GuildManager::CloseGuildScene();
}

// Only the confirm button sends the order to quit; the tap itself just asks.
void UI_Guild_Main_SettingPage_New::LeaveGuild_() {
    Taps::PlayConfirm();
    // The button's own kLeave is its index, not its text.
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, Format::GetTextData(::kLeave),
                                                {Format::GetTextData(kLeaveQuestion)},
                                                Action<>(&GuildManager::QuitGuild));
}

void UI_Guild_Main_SettingPage_New::OnGuild_OthersMainSceneFinish_(Ref<engine::Scene> scene) {
    constexpr int kOwnGuildTitle = 600;
    // Only the first root named "UI Root" counts. If it lacks the component, the search stops
    // there; otherwise the pages are set up before the player's own guild is shown in them.
    for (const Ref<Node>& root : scene->Roots()) {
        if (root->Name() != "UI Root") continue;
        const Ref<UI_Guild_OthersMainMgr> pages = root->Find<UI_Guild_OthersMainMgr>(".");
        if (!pages) return;
        pages->SetUp(kOwnGuildTitle);
        pages->ShowMainPage(GuildManager::GetSelfGuildInfo().Or({}));
        return;
    }
}

// The job news is held from SetUp on and is given up only here, as SwitchPage leaves it alone. The
// other two are for a page destroyed while still open.
void UI_Guild_Main_SettingPage_New::OnDestroyed() {
    GuildManager::UnRegisterOnSelfJobChanged({this, &UI_Guild_Main_SettingPage_New::SetPageInfo});
    GuildManager::UnRegisterOnArmyGroupChangeSetting({this, &UI_Guild_Main_SettingPage_New::OnRecvGuildJobModify});
    GuildManager::UnRegisterOnTransferLeader({this, &UI_Guild_Main_SettingPage_New::OnRecvGuildLeaderModify});
}
