/*
 * Handles the presses on the galaxy map's pop-up menu. The handlers work on the current selection,
 * held in fields such as SelCoord, SelObjMapData, SelObjTableData and currPlayer, and pass the
 * request on to a scene, a window or a core facade. Object information goes through LoadInfoUI,
 * which loads the info scene if it is absent and then lets CheckAndOpenInfoPage pick the page by
 * object type. Several handlers call CloseMenu before they read the selection, so closing must
 * leave those fields intact. Manager instances can be null and are tested before use.
 */
#include <algorithm>

#include "client/battle/PlayerBattleMain.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/info/GalaxyUIInfo_Mgr.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/guild/GuildManager.h"
#include "client/guild/territory/GuildBuildingUIManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/mail/SysPluginMail.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Log.h"

namespace {

constexpr TextId kGuildInfo{199000099};
constexpr TextId kInvited{208112010};
constexpr TextId kConfirmTitle{100005002};
constexpr TextId kYes{100004001};
constexpr TextId kStageLocked{900165};
constexpr TextId kComingSoon{100000035};

/// The battlefield page shows the sides of the last star that the core was asked about.
void OnStarSidesAnswer() {
    if (FlowMgr::instance) FlowMgr::instance->LoadScene(Scene::StellarInfo);
}

}  // namespace

Maybe<ObjectData> GalaxyUISpacePopUp::GetSelObjTableData_() const {
    return SelObjTableData;
}

Maybe<MapPlayerData> GalaxyUISpacePopUp::GetSelPlayerMapData_() const {
    return SelPlayerMapData;
}

// Accepts all three trigger states, so a point that is already open passes too; IsActivatingRss is
// the narrower test that singles out TRIGGER_POINT_OPEN.
bool GalaxyUISpacePopUp::IsCanActivateRss(int type) {
    return type == ObjectType::TRIGGER_POINT || type == ObjectType::TRIGGER_POINT_OPEN ||
           type == ObjectType::TRIGGER_POINT_CD;
}

bool GalaxyUISpacePopUp::IsActivatingRss(int type) {
    return type == ObjectType::TRIGGER_POINT_OPEN;
}

void GalaxyUISpacePopUp::OnClickObjInfo() {
    CloseMenu();
    // A star circle's information is its battlefield: who attacks it and who holds it.
    if (SelObjMapData && SelObjMapData->type == ObjectType::STAR_CICLE) {
        // The answer arrives later through a free function that uses nothing of this menu, so it
        // does not matter that the menu has already been closed.
        SysPluginGalaxy::StellarQueryInfo(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y,
                                          CoreCallback<&OnStarSidesAnswer>);
        return;
    }
    // Trigger points are not accepted here; they reach LoadInfoUI through OnClickTriggerObjInfo.
    // For any other type the press just closes the menu.
    if (SelObjMapData &&
        (SelObjMapData->type == ObjectType::HUNTING_POINT || SelObjMapData->type == ObjectType::RESOURCE_POINT)) {
        LoadInfoUI();
    }
}

void GalaxyUISpacePopUp::OnClickTriggerObjInfo() {
    CloseMenu();
    LoadInfoUI();
}

void GalaxyUISpacePopUp::LoadInfoUI() {
    // With the info manager already present the page opens at once. Otherwise the scene is loaded
    // first and the same check runs from its completion callback, which reads the selection as it
    // stands at that moment, not as it was at the press.
    if (GalaxyUIInfo_Mgr::Instance()) return CheckAndOpenInfoPage();
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadScene(Scene::GalaxyInfo, nullptr,
                                 {this, [this](Ref<engine::Scene>) { CheckAndOpenInfoPage(); }});
}

void GalaxyUISpacePopUp::CheckAndOpenInfoPage() {
    // Fetched again instead of being passed in, because this also runs after a scene load, and the
    // manager may still be absent then.
    const Ref<GalaxyUIInfo_Mgr> info = GalaxyUIInfo_Mgr::Instance();
    if (!info || !SelObjMapData) return;
    const bool own = GalaxyMain::instance && currPlayer && GalaxyMain::instance->SelfPlayerID == currPlayer->playerID;
    // The resource pages take a player in every case, so an object without one is shown with a
    // default PlayerSet.
    const PlayerSet player = currPlayer ? *currPlayer : PlayerSet{};
    switch (SelObjMapData->type) {
        // The troop is passed on only for the player's own occupation; -1 tells the page that
        // there is none of theirs.
        case ObjectType::HUNTING_POINT: return info->OpenHuntUI(*SelObjMapData, own ? player.troopID : int16_t{-1});
        case ObjectType::RESOURCE_POINT:
        case ObjectType::TRIGGER_POINT:
        case ObjectType::TRIGGER_POINT_OPEN:
        case ObjectType::TRIGGER_POINT_CD:
            return own ? info->OpenResource01UI(*SelObjMapData, player)
                       : info->OpenResource02UI(*SelObjMapData, player);
        default: engine::Log::Error("wrongpagetype!!");
    }
}

void GalaxyUISpacePopUp::OnClickPlayerInfo() {
    // The lord page's player is handed over in a static field, so it has to be written before the
    // scene is requested. 0 stands for an object without a player.
    LordInfoNewMgr::PlayerID = currPlayer ? currPlayer->playerID : 0;
    if (FlowMgr::instance) FlowMgr::instance->LoadScene(Scene::LordInfo);
    CloseMenu();
}

void GalaxyUISpacePopUp::OnClickOwnerInfo() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    const Maybe<MarchObjectData> march = SysPluginGalaxy::GetMarchObjectData(m_currOwnerID);
    // The owner is looked up only if the march is still known; otherwise -1 is stored, so the ID
    // of a previously viewed lord does not linger.
    LordInfoNewMgr::PlayerID = march ? SysPluginGalaxy::GetMarchDataOwnerID(m_currOwnerID) : -1;
    if (FlowMgr::instance) FlowMgr::instance->LoadScene(Scene::LordInfo);
    CloseMenu();
}

void GalaxyUISpacePopUp::OnClick_LordInfo() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (FlowMgr::instance) FlowMgr::instance->LoadScene(Scene::LordInfo);
}

void GalaxyUISpacePopUp::OnClickGuildInfo() {
    Msg::Show(kGuildInfo);
    CloseMenu();
}

void GalaxyUISpacePopUp::OnClickFunctionInfo() {
    OnClickComingSoon();
}

void GalaxyUISpacePopUp::OnClickDismiss() {
    OnClickComingSoon();
}

void GalaxyUISpacePopUp::OnClickComingSoon() {
    Msg::Show(kComingSoon);
    CloseMenu();
}

void GalaxyUISpacePopUp::OnClickSpeedUp() {}

void GalaxyUISpacePopUp::OnClickInfo() {}

void GalaxyUISpacePopUp::OnClickEnterSpace() {
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Home(nullptr);
}

void GalaxyUISpacePopUp::OnClickEnterSecurityCenter() {
    // isOpen is shared with OnClickEnterDefCenter: once either entry has been pressed, further
    // presses on both are ignored for as long as the flag stays set.
    if (isOpen) return;
    isOpen = true;
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_MilitaryInfo();
}

void GalaxyUISpacePopUp::OnClickEnterDefCenter() {
    if (isOpen) return;
    isOpen = true;
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_DefCenter();
}

void GalaxyUISpacePopUp::OnClickInvite() {
    if (!SelPlayerMapData) return;
    // Remembered before the request goes out, because OnRecvGuildInviteInfo_ compares the answer
    // with it.
    invitePlayerID_ = SelPlayerMapData->player_id;
    GuildManager::GuildInvite(invitePlayerID_);
}

void GalaxyUISpacePopUp::OnRecvGuildInviteInfo_(const std::vector<int64_t>& playerIDs) {
    // An answer that does not list the player invited from this menu is ignored, and the menu
    // stays open.
    if (std::find(playerIDs.begin(), playerIDs.end(), invitePlayerID_) == playerIDs.end()) return;
    Msg::Show(kInvited);
    CloseMenu();
}

void GalaxyUISpacePopUp::OnClickBuildSpaceBase() {
    if (GalaxyMain::instance) GalaxyMain::instance->PopBuildSpace(SelCoord);
}

void GalaxyUISpacePopUp::OnClickWatchWar() {
    CloseMenu();
    if (SysPlugin::instance) PlayerBattleMain::AddNextTroopByReport({});
}

void GalaxyUISpacePopUp::OnClickWatchMonsterWar() {
    OnClickWatchWar();
    SysPluginMail::HuntingPointWarWatch(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y);
}

void GalaxyUISpacePopUp::OnClickGuildDetail() {
    GuildBuildingUIManager::ShowGuildInfoPopWindow(SelCoord.map_x, SelCoord.map_y);
}

void GalaxyUISpacePopUp::OnClickSharePos() {
    Taps::PlayClick();
    // Both are needed, since the chat page opens on the channel currently selected in the core.
    // The menu closes even if the page could not be shown.
    if (MainUIMgr::instance && SysPlugin::instance) {
        MainUIMgr::instance->ShowChatPage(currTargetName, SelCoord, SysPlugin::instance->Chat->currentChannel());
    }
    CloseMenu();
}

void GalaxyUISpacePopUp::OnClickBookmark() {
    Taps::PlayClick();
    if (!GalaxyMain::instance) return;
    const Maybe<BookMarkInfo> own = SysPluginGalaxy::GetBookMark(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y);
    int index = 0;
    const Maybe<BookMarkInfo> guild =
        SysPluginGuild::GetGuildBookMarkInfo(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y, index);
    // The player's own bookmark wins over the guild's when both mark this spot. The last argument
    // tells them apart: 0 for an own or new bookmark, 1 for a guild one. A new one starts on page
    // 0 with the target's name as its text.
    if (own) return GalaxyMain::instance->PopEditBookmark(SelCoord, own->page, std::string(own->desc), true, 0);
    if (guild) return GalaxyMain::instance->PopEditBookmark(SelCoord, guild->type, std::string(guild->desc), true, 1);
    GalaxyMain::instance->PopEditBookmark(SelCoord, 0, currTargetName, true, 0);
}

void GalaxyUISpacePopUp::OnClickEnterAdventure() {
    const Maybe<PveStageData> next = SysPluginPVE::GetNextPveQuestStageData();
    // Without a next stage, or without table data to compare with, the object counts as open.
    // Otherwise zone and group must both be reached: with the next stage at zone 3, group 7, an
    // object for 3/7 opens and one for 3/8 is refused.
    const bool open =
        !next || !SelObjTableData ||
        (next->m_ZoneID >= SelObjTableData->m_Variable.at(0) && next->m_GroupID >= SelObjTableData->m_Variable.at(1));
    if (open) {
        CloseMenu();
        if (SelObjTableData && MainUIMgr::instance) {
            MainUIMgr::instance->ShowPVEStagePage(SelObjTableData->m_Variable.at(0), SelObjTableData->m_Variable.at(1));
        }
        return;
    }
    int x = 0, y = 0;
    // next is certain to hold a value here, because a missing one would have made the object open
    // above.
    SysPluginPVE::GetObjectPosByQuestDataID(next->m_QuestID, x, y);
    if (!PopWindowManager::instance) return;
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kConfirmTitle),
        {Format::Text(kStageLocked, SysPlugin::Sys_GetTextData(TextId{next->m_StageName}))},
        {this,
         [this, x, y] {
             // Position 0, 0 counts as no known target, so confirming then closes the window and
             // the menu without moving the map.
             if ((x > 0 || y > 0) && GalaxyMain::instance) {
                 // Starts from the current view so that its remaining fields, such as the map, are
                 // kept and just the two coordinates change.
                 UserMapInfo view =
                     GalaxyMain::instance->currViewPos ? *GalaxyMain::instance->currViewPos : UserMapInfo{};
                 view.map_x = static_cast<decltype(view.map_x)>(x);
                 view.map_y = static_cast<decltype(view.map_y)>(y);
                 GalaxyMain::instance->ChangeView(view, true);
             }
             if (PopWindowManager::instance) PopWindowManager::instance->doubleCheckWindow->OnClose();
             CloseMenu();
         }},
        Action<>::Ownerless([] {
            if (PopWindowManager::instance) PopWindowManager::instance->doubleCheckWindow->OnClose();
        }),
        Format::GetTextData(kYes));
}

void GalaxyUISpacePopUp::OnClickEnterRace() {
    CloseMenu();
    if (SelObjTableData && MainUIMgr::instance) {
        MainUIMgr::instance->ShowPVERaceStage(SelObjTableData->m_Variable.at(0), SelObjTableData->m_Variable.at(1));
    }
}

void GalaxyUISpacePopUp::OnClickNoEnterRace() {
    if (SelObjTableData && PopWindowManager::instance) {
        const Maybe<PveStageData> stage = SyspluginQuest::GetStageDataByZoneAndGroup(SelObjTableData->m_Variable.at(0),
                                                                                     SelObjTableData->m_Variable.at(1));
        if (stage) {
            // Serves both buttons of the window. It captures nothing of the menu, which is closed
            // right after the window is shown, while the window still waits for a press.
            const Action<> close = Action<>::Ownerless([] {
                if (PopWindowManager::instance) PopWindowManager::instance->doubleCheckWindow->OnClose();
            });
            PopWindowManager::instance->ShowCheckWindow(
                PopWindowType::DoubleCheck, Format::GetTextData(kConfirmTitle),
                {Format::Text(kStageLocked, SysPlugin::Sys_GetTextData(TextId{stage->m_StageName}))}, close, close);
        }
    }
    CloseMenu();
}

void GalaxyUISpacePopUp::OnClickFixedPointTeleport() {
    if (!m_BtnEnable) {
        // A disabled button explains itself if a reason was stored; with code 0 the press has no
        // effect.
        if (m_ErrorCode != 0) Msg::Show(TextId{m_ErrorCode});
        return;
    }
    // The check reports through this number: 0 or below lets the teleport go ahead, 1 or more is
    // the ID of the text to show, and the menu then stays open. Without a check the value remains
    // 0 and nothing is refused.
    int refusal = 0;
    if (m_CheckConditionAction) m_CheckConditionAction(refusal);
    if (refusal >= 1) return Msg::Show(TextId{refusal});
    CloseMenu();
    m_BtnClickAction();
    // The dragged object is released only after the click action has run.
    m_DragableObj = nullptr;
    m_DragableObjID = 0;
}
