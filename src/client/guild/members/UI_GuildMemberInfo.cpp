/*
 * Shows a guild member as a card or as a row of a recycling list, and carries out the row's one
 * button. Both forms fill the same set of parts through GuildMemberParts; the row also picks its
 * button's text and handler from the data it receives. Sending resources takes two lookups in
 * turn, first the member's map and then the player's own, with the results kept in
 * GuildManager::data between the static callbacks. Only when both maps match does the freight
 * window or the transport scene open. The wait flag and the command wait are ended together on the
 * paths where the callbacks finish.
 */
#include "client/guild/members/UI_GuildMemberInfo.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/freight/UI_Fun_Freight.h"
#include "client/guild/GuildManager.h"
#include "client/guild/GuildMemberManageWindow.h"
#include "client/guild/views/GuildTexts.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/mail/MailManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/portraits/PlayerAvatar.h"
#include "client/ui/widgets/portraits/PlayerInfo.h"
#include "core_api/enums/GameResult.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_GuildMemberInfo);
REGISTER_COMPONENT(GuildMemberItem);

namespace {

constexpr TextId kManage{208110001}, kTransport{203100001}, kMail{208100002}, kJoin{201020009};
constexpr TextId kBuildFirst{199000020}, kOtherMap{248}, kTransportsBusy{203100008}, kNobodyThere{999990540};
constexpr int kPortType = 111, kTransportTroop = 2, kMailDepth = 700;

// Puts the guild's tag in brackets before the name, so tag "ABC" and name "Rin" give "[ABC]Rin".
std::string Address(const GuildMemberItemData& data) {
    return "[" + data.guildShortName + "]" + data.guildMemberInfo.name.str();
}

void OpenProfile(int64_t playerID) {
    Taps::PlayConfirm();
    if (!FlowMgr::instance) return;
    // The player's own profile is asked for with 0 instead of the player's ID. The value is set
    // before the scene is loaded, so that it is in place when the scene starts.
    LordInfoNewMgr::PlayerID = playerID == SysPluginPlayer::GetUserID() ? 0 : playerID;
    FlowMgr::instance->LoadScene(Scene::LordInfo);
    // The profile takes the guild's place, as a letter to the member does, and the member's window goes with it.
    if (PopWindowManager::instance && PopWindowManager::instance->guildMemberManageWindow)
        PopWindowManager::instance->guildMemberManageWindow->OnClose();
}

}  // namespace

// The parts of a member

void GuildMemberParts::SetUp(engine::Component& owner) {
    const Ref<Node> under = owner.Child("Member");
    playerAvatar_ = under->Child<PlayerAvatar>("PlayerAvatar");
    // The parts are a plain struct and not a component, and OpenProfile is a free function, so the
    // callback is bound without an owner.
    playerAvatar_->RegisterOnClick(Action<int64_t>::Ownerless([](int64_t id) { OpenProfile(id); }));
    playerAvatar_->SetUp();
    playerInfo_ = under->Child<PlayerInfo>("PlayerInfo");
    playerInfo_->SetUp();
    powerLabel_ = under->Child<ui::Label>("Power/Label");
    killLabel_ = under->Child<ui::Label>("Kill/Label");
    contributionLabel_ = under->Child<ui::Label>("Contribution/Label");
    statusLabel_ = under->Child<ui::Label>("Status");
}

void GuildMemberParts::Show(const GuildMemberItemData& data) const {
    const GuildMemberInfo& member = data.guildMemberInfo;
    playerAvatar_->SetPlayerID(member.player_id);
    playerAvatar_->ChangeAvatarIcon(member.LordID);
    playerInfo_->SetData(static_cast<eGuildJob>(member.job), "", member.player_id, member.name.str(),
                         member.NickName.str());
    playerInfo_->ShowInfo(true, false, true, false, true, data.showHotFriend);
    // The label may belong to a recycled row, so its visibility is set both ways. A logout time of
    // 0 hides it and skips the text, since the difference from 0 would be the whole clock value.
    statusLabel_->GetNode()->SetActive(member.logout_time != 0);
    if (member.logout_time != 0) {
        const auto away = static_cast<int>(SysPlugin::CurrentTime() - member.logout_time);
        statusLabel_->SetText(GuildManager::ConvertToLogoutTime(away));
    }
    powerLabel_->SetText(GuildTexts::Power(member.CombatPoint));
    killLabel_->SetText(GuildTexts::Power(member.KillCounter));
    contributionLabel_->SetText(GuildTexts::Power(member.Contribution));
}

// The card

void UI_GuildMemberInfo::SetUp() {
    parts_.SetUp(*this);
}

void UI_GuildMemberInfo::SetData(const GuildMemberItemData& data) {
    data_ = data;
    parts_.Show(data);
}

// The row

void GuildMemberItem::SetUp() {
    RegisterOnDataChange({this, &GuildMemberItem::OnDataChange_});
    parts_.SetUp(*this);
    btnCtrl_ = Child<SingleLineButton>("Button/SingleLineButton");
    btnCtrl_->SetUp();
    btnCtrl_->SetStatus(ButtonEnum::BLUE_S);
    btnCtrl_->SetMode(ButtonEnum::TEXT);
    btnCtrl_->SetCenterText(Format::GetTextData(kJoin));
}

void GuildMemberItem::OnDataChange_(std::any data, int) {
    // The pointer form of any_cast gives null for another type instead of throwing, so unexpected
    // data leaves the row as it was.
    const auto* row = std::any_cast<Data>(&data);
    if (!row) return;
    // The row keeps its own copy because the click handlers read it later, after the data passed
    // in here is gone.
    shown_ = *row;
    parts_.Show(shown_);
    // Rows are reused for other members, so a case has to set both the text and the handler. A row
    // that goes from MAIL to TRANSPORT would otherwise keep opening a letter under its new text.
    switch (shown_.btnType) {
        case Data::MANAGEMENT:
            btnCtrl_->SetCenterText(Format::GetTextData(kManage));
            btnCtrl_->OnClickBtn = {this, &GuildMemberItem::OnClickManagementBtn_};
            break;
        case Data::TRANSPORT:
            btnCtrl_->SetCenterText(Format::GetTextData(kTransport));
            btnCtrl_->OnClickBtn = {this, &GuildMemberItem::OnClickTransportBtn_};
            break;
        case Data::MAIL:
            btnCtrl_->SetCenterText(Format::GetTextData(kMail));
            btnCtrl_->OnClickBtn = {this, &GuildMemberItem::OnClickMailBtn_};
            break;
    }
    // The button's parent is switched, so whatever else sits under that node appears and
    // disappears with the button.
    btnCtrl_->GetNode()->Parent()->SetActive(shown_.showBtn);
}

void GuildMemberItem::OnClickManagementBtn_() {
    if (!PopWindowManager::instance || !PopWindowManager::instance->guildMemberManageWindow) return;
    const Ref<GuildMemberManageWindow> window = PopWindowManager::instance->guildMemberManageWindow;
    window->Pop();
    window->SetData(shown_);
}

void GuildMemberItem::OnClickMailBtn_() {
    Taps::PlayConfirm();
    MailManager::Instance().OpenSendMailScene(Address(shown_), shown_.guildMemberInfo.player_id, kMailDepth, nullptr);
}

void GuildMemberItem::OnClickTransportBtn_() {
    Taps::PlayConfirm();
    // With no transport at all there is nothing to send, so no lookup starts. The message names
    // the building of type kPortType, and the method returns whether or not that building's data
    // is found.
    if (SysPluginGuild::GetTransportTotal() < 1) {
        if (const Maybe<BuildData> port = SysPluginHome::GetBuildDataByType(kPortType)) {
            Msg::Show(Format::Text(kBuildFirst, SysPlugin::Sys_GetTextData(TextId{port->m_NameID})));
        }
        return;
    }
    GuildManagerData& data = GuildManager::data;
    // One pair of lookups at a time. They go under the command wait, which the last answer, a refusal or a lost
    // connection ends, and with it the lookups that the connection took along.
    if (data.isWaitUserDetail && SysPluginNet::CommandUnderWay()) return;
    // The ID is copied out of the row and captured by value. The row may show another member by
    // the time an answer arrives, which is also why the callbacks are static and work from
    // GuildManager::data instead of the row.
    const int64_t member = shown_.guildMemberInfo.player_id;
    data.selected_player_id = member;
    data.isWaitUserDetail = SysPlugin::instance && SysPlugin::instance->Net->SendWaiting([member] {
        return SysPluginGalaxy::QueryUserDetail(member, CoreCallback<&GuildMemberItem::OnMemberDetail_>);
    });
    // Not sent, it left no wait running.
    if (!data.isWaitUserDetail && !Msg::ToldLostThisFrame()) Msg::ShowResult(GameResult::BASIC_FAIL);
}

void GuildMemberItem::EndLookup_() {
    GuildManager::data.isWaitUserDetail = false;
    if (SysPlugin::instance) SysPlugin::instance->Net->StopWaitCmd();
}

void GuildMemberItem::FailLookup_() {
    EndLookup_();
    Msg::ShowNotDone();
}

void GuildMemberItem::OnMemberDetail_() {
    const Maybe<QueryUserDetailInfo> detail = SysPluginGalaxy::GetQueryUserDetailInfo();
    // A member whom the map does not know has no base to send to.
    if (!detail) {
        EndLookup_();
        return Msg::Show(kNobodyThere);
    }
    // The map is saved before the second lookup is sent, because that answer is read through the
    // same getter as this one.
    GuildManager::data.targetMapID = detail->map_id;
    // On success the wait goes on until OnOwnDetail_ ends it; if the second lookup cannot be sent,
    // no callback will come, so the wait has to end here.
    if (!SysPluginGalaxy::QueryUserDetail(SysPluginPlayer::GetUserID(), CoreCallback<&GuildMemberItem::OnOwnDetail_>))
        FailLookup_();
}

void GuildMemberItem::OnOwnDetail_() {
    const Maybe<QueryUserDetailInfo> detail = SysPluginGalaxy::GetQueryUserDetailInfo();
    if (!detail) return FailLookup_();
    // The lookups are over from here on, so the wait ends before the checks below, which may
    // return early with a message.
    EndLookup_();
    GuildManagerData& data = GuildManager::data;
    data.selfMapID = detail->map_id;
    // Resources can only go to a member on the same map: with the target on map 3 and the player
    // on map 5, the message is shown and nothing opens.
    if (data.targetMapID != data.selfMapID) return Msg::Show(kOtherMap);
    // Without a freight window the transport scene is loaded, and the method returns because there
    // is no instance yet to pop up.
    if (!UI_Fun_Freight::instance) {
        if (GalaxyMain::instance) GalaxyMain::instance->ShowPopUpTool(false);
        FlowMgr::instance->LoadScene(
            Scene::Transport, nullptr,
            MainUIMgr::instance ? SceneCallback{MainUIMgr::instance, &MainUIMgr::SceneFinish} : SceneCallback{});
        return;
    }
    // With fewer than 2 transport troops another can still go out, whatever the idle ID is. From 2
    // on, an idle one is needed, shown by an ID above 0: a count of 2 with ID 0 gives the busy
    // message.
    const bool troopFree =
        SysPluginShip::GetTroopTypeCount(kTransportTroop) < 2 || SysPluginGuild::GetTransportIdleTroopID() > 0;
    troopFree ? UI_Fun_Freight::instance->Pop_Freight() : Msg::Show(kTransportsBusy);
}
