#include <array>
#include <string>

#include "client/battle/BattleSceneCtrl.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/chat/UI_ChatMgr.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/fleet/troop_scene/UI_Format_Mgr.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/UI_Universe_Page.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/galaxy/starmap/GalaxyUIStarMap.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UI_Guild_HelpMgr.h"
#include "client/home/MyHome.h"
#include "client/home/buffs/BuffMgr.h"
#include "client/home/buffs/UI_HomeBuffer.h"
#include "client/home/services/daily/UI_DailyRewardMgr.h"
#include "client/home/warnings/EarlyWarningMgr.h"
#include "client/hud/HudWindows.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/UI_MainChat.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/mail/MailManager.h"
#include "client/pve/UI_PVEList.h"
#include "client/pve/UI_PVERace.h"
#include "client/pve/UI_PVEStage.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/settings/UI_SysSetting_Main.h"
#include "client/shop/stores/SV_Crest_Store.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/AudioManager.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/UI_HeroChat.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Listener.h"
#include "platform/ui/tweeners/Tweener.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

constexpr TextId kNotBuiltYet = 199000020, kComingSoon = 199000099, kNoGuildChat = 200050007;
constexpr int kWorldChannel = 0, kGuildChannel = 1;
/// Not used by the settings; the start depth that the HUD hands them.
constexpr int kSettingsDepth = 1001;

}  // namespace

void MainUIMgr::InitBtn() {
    using Handler = void (MainUIMgr::*)(Ref<Node>);
    const auto bind = [this](const Ref<Node>& button, Handler handler) {
        if (button) ui::Listen(button).click = {this, handler};
    };
    const auto bindWithClick = [&](const Ref<Node>& button, Handler handler) {
        if (!button) return;
        bind(button, handler);
        ui::Listen(button).click += [](Ref<Node>) { Taps::PlayClick(); };
    };

    bindWithClick(Child("Main/Player/All/Avatar/Btn"), &MainUIMgr::BtnClick_BackPack);
    bind(Child("Main/Player/All/Vip/Btn"), &MainUIMgr::BtnClick_VIP);
    // The blocking cover over the VIP badge, in the layouts that have one; its tap does nothing.
    bind(engine::FindOptional(GetNode(), "Main/Player/All/Vip/SceneObject"), &MainUIMgr::BtnClick_Block);
    bind(Child("Main/Player/All/BufManager"), &MainUIMgr::BtnClick_HomeBuff);
    bindWithClick(Child("Main/Resources/Grid/Gem/Btn"), &MainUIMgr::ShowShopCreditPage);
    bindWithClick(Child("Main/Resources/Grid/Gem/Plus/Btn"), &MainUIMgr::ShowShopCreditPage);
    for (const auto& [entry, handler] : {std::pair<ButtonNumber, Handler>{Activity, &MainUIMgr::ShowActivity},
                                         {ShopInfo, &MainUIMgr::ShowShopInfo},
                                         {MonthCard, &MainUIMgr::ShowMonthCard},
                                         {RazeruRera, &MainUIMgr::ShowRazeruRera},
                                         {HunterInfo, &MainUIMgr::ShowHunterInfo}}) {
        bindWithClick(ButtonGroup[entry].ButtonObj, handler);
    }
    Obj_Chat->RegisterOnClickOpenChatBtn({this, &MainUIMgr::BtnClick_Chat});
    Obj_Chat->RegisterOnClickChangeChannelBtn({this, &MainUIMgr::BtnClick_ChangeChannel});
    bind(Child("Main/Bottom/Galaxy/Btn"), &MainUIMgr::BtnClick_Galaxy);
    bind(Child("Main/Bottom/Home/Btn"), &MainUIMgr::BtnClick_Home);
    bindWithClick(Child("Main/Bottom/Menu/Btn"), &MainUIMgr::BtnClick_Menu);
    bind(Child("Main/Bottom/Menu/TableHome/Grid/Troops/Btn"), &MainUIMgr::BtnClick_DIY);
    bindWithClick(Find("Main/Bottom/Menu/TableHome/Grid/Battle/Btn"), &MainUIMgr::BtnClick_Battle);
    for (const auto& [entry, handler] : {std::pair<ButtonNumber, Handler>{Guild, &MainUIMgr::BtnClick_Guild},
                                         {Caption, &MainUIMgr::BtnClick_HeroInfo},
                                         {Inventory, &MainUIMgr::BtnClick_Inventory},
                                         {Mail, &MainUIMgr::BtnClick_Mail}}) {
        bindWithClick(ButtonGroup[entry].ButtonObj, handler);
    }
    // The mail is the menu's entry; a layout may give it a button in the right column too.
    bindWithClick(engine::FindOptional(GetNode(), "Main/Right/Mail"), &MainUIMgr::BtnClick_Mail);
    bindWithClick(Child("Main/Right/System"), &MainUIMgr::BtnClick_SysSetting);
    bind(Child("Main/Right/Help/Btn"), &MainUIMgr::ShowHelp);
    bindWithClick(ButtonGroup[EarlyWarning].ButtonObj, &MainUIMgr::OnEarlyWarningClick);

    EarlyWarningMgr& warnings = *EarlyWarningMgr::Instance();
    warnings.onEarlyWarningChanged -= {this, &MainUIMgr::RefreshEarlyWarning};
    warnings.onEarlyWarningChanged += {this, &MainUIMgr::RefreshEarlyWarning};
    warnings.onEarlyWarningStatusChanged -= {this, &MainUIMgr::OnEalyWarningStatusChanged};
    warnings.onEarlyWarningStatusChanged += {this, &MainUIMgr::OnEalyWarningStatusChanged};
    SetMenuClick();
    bindWithClick(ButtonGroup[Univers].ButtonObj, &MainUIMgr::BtnClick_Universe);
    bindWithClick(ButtonGroup[Buff].ButtonObj, &MainUIMgr::BtnClick_HomeBuff);

    bind(Find("Galaxy/Function/QuickTools/Table/PVE/Btn"), &MainUIMgr::BtnClick_PVEList);
    bind(Child("Main/Left/Search"), &MainUIMgr::BtnClick_ResSearch);
}

bool MainUIMgr::FreezeFor(int scene) {
    if (!FlowMgr::instance->CheckScene(scene)) return false;
    FlowMgr::instance->SaveScreen();
    return true;
}

bool MainUIMgr::Open(int scene, Backdrop backdrop, SceneAction loaded, int param) {
    if (!(backdrop == Backdrop::Frozen ? FreezeFor(scene) : FlowMgr::instance->CheckScene(scene))) return false;
    FlowMgr::instance->LoadScene(scene, nullptr, loaded, param);
    return true;
}

void MainUIMgr::BtnClick_BackPack(Ref<Node>) {
    LordInfoNewMgr::PlayerID = 0;
    Open(Scene::LordInfo, Backdrop::Live);
}

void MainUIMgr::BtnClick_VIP(Ref<Node> btn) {
    if (btn) Taps::PlayClick();
    Open(Scene::Vip, Backdrop::Frozen, {this, [this] { SceneMainUISet(Scene::Vip); }});
}

void MainUIMgr::BtnClick_VIP_Store(Ref<Node>) {
    Taps::PlayConfirm();
    if (SysPlugin::instance->Shop->GetStoreStatus_VIP() == 0) return Msg::Show(SysPluginShop::kVipStoreClosed);
    Open(Scene::SV_Crest_VIP_Store, Backdrop::Frozen, {});
}

void MainUIMgr::BtnClick_HomeBuff(Ref<Node>) {
    Taps::PlayClick();
    Open(Scene::Buffs, Backdrop::Frozen, {this, &MainUIMgr::BufferSceneCB});
    if (m_BuffMgr) m_BuffMgr->CloseUI();
}

void MainUIMgr::BtnClick_Menu(Ref<Node>) {
    const Ref<ui::TweenPosition> slide = Child<ui::TweenPosition>("Main/Bottom/Menu/TableHome");
    ui::Tweener::PlayGroup(slide->GetNode(), 0, slide->Factor() == 0);
}

void MainUIMgr::BtnClick_Guild(Ref<Node>) {
    Taps::PlayConfirm();
    JoinGuild();
}

void MainUIMgr::JoinGuild() {
    if (!FreezeFor(SysPluginGuild::HasGuild() ? Scene::GuildMain : Scene::GuildIntro)) return;
    GuildManager::Instance().OpenGuildScene();
    SceneMainUISet(Scene::GuildMain);
}

void MainUIMgr::BtnClick_HeroInfo(Ref<Node>) {
    Taps::PlayConfirm();
    Debuger::Log("open heroInfo 場景 start");
    if (FreezeFor(Scene::HeroInfo)) FlowMgr::instance->ShowHeroInfoScene();
}

void MainUIMgr::BtnClick_Inventory(Ref<Node>) {
    Taps::PlayConfirm();
    OpenWindow<SV_Crest_Store>(Scene::ItemStore, true,
                               [](Ref<SV_Crest_Store> bag) { bag->CurStoreKind(SV_Crest_Store::KIND_ITEMPACKAGE); });
}

void MainUIMgr::BtnClick_Store(Ref<Node>) {
    Taps::PlayConfirm();
    OpenWindow<SV_Crest_Store>(Scene::ItemStore, true,
                               [](Ref<SV_Crest_Store> store) { store->CurStoreKind(SV_Crest_Store::KIND_SHOP); });
}

void MainUIMgr::BtnClick_Mail(Ref<Node>) {
    if (FreezeFor(Scene::Mail_Main)) MailManager::Instance().OpenMailScene();
}

void MainUIMgr::BtnClick_SysSetting(Ref<Node>) {
    if (FreezeFor(Scene::Settings)) UI_SysSetting_Main::LoadSysSettingMainScene(kSettingsDepth);
}

void MainUIMgr::BtnClick_Expedition(Ref<Node>) {
    Taps::PlayConfirm();
    Msg::Show(kComingSoon);
}

void MainUIMgr::BtnClick_MeritLotteryStore(Ref<Node>) {
    constexpr int kBeforeCaptainClubStep = 56;
    Taps::PlayConfirm();
    TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    if (tutorial.IsInStartTutorial() && tutorial.currID == kBeforeCaptainClubStep)
        tutorial.m_LoadingHeroClubSceneFinish = false;
    FlowMgr::MeritLotteryuseNew = DataTableManager::GetLevelFlagData(LevelFlagENUM::NewMeritLottery);
    // The captain hall draws its own 3D scene, which a frozen picture of the home would cover.
    Open(FlowMgr::MeritLotteryuseNew ? Scene::HeroClub : Scene::Lottery,
         FlowMgr::MeritLotteryuseNew ? Backdrop::Live : Backdrop::Frozen, {this, &MainUIMgr::HideMainUI});
}

void MainUIMgr::BtnClick_Factory_Ship_New(Ref<Node>, int listType) {
    struct Factory {
        int slot;
        TextId name;
    };
    static constexpr std::array<Factory, 4> kByListType{
        {{1, 501000017}, {5, 501000018}, {2, 501000020}, {4, 501000019}}};
    constexpr int kMilitaryArea = 2;
    const Factory factory = kByListType.at(listType - 1);
    if (!SysPluginHome::GetBuildSlotInfo(kMilitaryArea, factory.slot))
        return Msg::Show(Format::Text(kNotBuiltYet, Format::GetTextData(factory.name)));
    Factory_Ship_New_Panel_Static::ListType = listType;
    Open(Scene::Factory, Backdrop::Live, {this, &MainUIMgr::SceneFinish}, listType);
}

void MainUIMgr::TechSceneCB(Ref<engine::Scene> scene) {
    if (const Ref<UI_Tech_Mgr> tech = scene ? scene->FindComponent<UI_Tech_Mgr>() : nullptr) tech->Init();
}

void MainUIMgr::BtnClick_Chat() {
    Taps::PlayClick();
    if (currentChannel == kGuildChannel && !SysPluginGuild::HasGuild()) return Msg::Show(kNoGuildChat);
    ShowChatPage(currentChannel, "");
}

void MainUIMgr::BtnClick_ChangeChannel() {
    Taps::PlayClick();
    currentChannel = currentChannel == kWorldChannel   ? kGuildChannel
                     : currentChannel == kGuildChannel ? SysPlugin::Sys_GetLanguage_Channel()
                                                       : kWorldChannel;
    OnChat(currentChannel, false);
}

void MainUIMgr::ShowChatPage(int pageIdx, const std::string& defaultStr) {
    OpenWindow<UI_ChatMgr>(Scene::Chat, true,
                           [defaultStr, pageIdx](Ref<UI_ChatMgr> chat) { chat->ShowPage(defaultStr, pageIdx); });
}

void MainUIMgr::ShowChatPage(const std::string& targetName, const UserMapInfo& place, int channel) {
    const Point point = Format::GetMapBigPoint(place.map_id, place.map_x, place.map_y);
    ShowChatPage(channel, engine::Compose("{0} ({1}:{2}:{3})", targetName, place.map_id, point.x, point.y));
}

void MainUIMgr::ShowShopCreditPage(Ref<Node>) {
    constexpr int kGemStore = 4;
    if (!TutorialFlowMgr::Instance().IsInAnyTutorial() && FreezeFor(Scene::ShopInfo))
        FlowMgr::instance->ShowShopInfoScene(kGemStore);
}

void MainUIMgr::ShowHelp(Ref<Node>) {
    constexpr int kHelpAudio = 1011;
    AudioManager::Instance().PlayAudio(kHelpAudio);
    GuildManager::HelpAll();
    TurnHelpBtn();
}

void MainUIMgr::ShowDailyReward(Ref<Node>) {
    constexpr TextId kTitle = 697, kNeedsGuild = 900692, kJoin = 208000030;
    if (SysPluginGuild::HasGuild()) {
        Open(Scene::DailyReward, Backdrop::Live, {this, &MainUIMgr::OnDailyRewardLoaded});
        return;
    }
    PopWindowManager::instance->ShowEchoWindow(PopWindowType::OKCheck, Format::GetTextData(kTitle),
                                               Format::GetTextData(kNeedsGuild), {this, &MainUIMgr::JoinGuild}, nullptr,
                                               Format::GetTextData(kJoin));
}

void MainUIMgr::OnDailyRewardLoaded(Ref<engine::Scene> scene) {
    SceneFinish(scene);
    if (const Ref<UI_DailyRewardMgr> window = UI_DailyRewardMgr::Instance()) window->ReflashDailyReward();
}

void MainUIMgr::BtnClick_Universe(Ref<Node>) {
    if (GalaxyMain::instance) GalaxyMain::instance->ResSearch(false);
    OpenWindow<GalaxyUIStarMap>(Scene::StarMap, true, [](Ref<GalaxyUIStarMap> map) { map->ShowPage(); });
}

void MainUIMgr::BtnClick_HE3(Ref<Node>) {
    Taps::PlayClick();
    FlowMgr::instance->ShowResourceUseWindow(ResourceType::HE3 - ResourceType::HE3);
}

void MainUIMgr::BtnClick_IRON(Ref<Node>) {
    Taps::PlayClick();
    FlowMgr::instance->ShowResourceUseWindow(ResourceType::IRON - ResourceType::HE3);
}

void MainUIMgr::BtnClick_GOLD(Ref<Node>) {
    Taps::PlayClick();
    FlowMgr::instance->ShowResourceUseWindow(ResourceType::GOLD - ResourceType::HE3);
}

void MainUIMgr::BtnClick_DARMATTER(Ref<Node>) {
    Taps::PlayClick();
    FlowMgr::instance->ShowResourceUseWindow(ResourceType::DARMATTER - ResourceType::HE3);
}

void MainUIMgr::BtnClick_MERIT(Ref<Node>) {
    Taps::PlayClick();
    FlowMgr::MeritLotteryuseNew = DataTableManager::GetLevelFlagData(LevelFlagENUM::NewMeritLottery);
    Open(FlowMgr::MeritLotteryuseNew ? Scene::HeroClub : Scene::Lottery, Backdrop::Live,
         {this, &MainUIMgr::HideMainUI});
}

void MainUIMgr::BtnClick_PVEList(Ref<Node>) {
    Taps::PlayClick();
    OpenWindow<UI_PVEList>(Scene::PveList, true, [](Ref<UI_PVEList> list) { list->ShowPage(); });
}

void MainUIMgr::BtnClick_ResSearch(Ref<Node> btn) {
    if (btn) Taps::PlayClick();
    if (GalaxyMain::instance) GalaxyMain::instance->ResSearch(true);
}

void MainUIMgr::BtnClick_ForceShield(Ref<Node>) {
    if (!Obj_GalaxyMenu || !Obj_GalaxyMenu->GetNode()->IsActiveInHierarchy()) Taps::PlayConfirm();
    if (!FreezeFor(Scene::ForceShield)) return;
    if (MyHome::instance) MyHome::instance->ClearSelSlot();
    FlowMgr::instance->LoadScene(Scene::ForceShield, nullptr, {this, &MainUIMgr::HideMainUI});
}

void MainUIMgr::BtnClick_PrePare(Ref<Node>) {
    Open(Scene::GalaxyTools, Backdrop::Frozen, {this, &MainUIMgr::BattleAssignDone});
}

void MainUIMgr::BtnClick_StellarWar(Ref<Node>) {
    MailManager::Instance().LeaveForReplay();
    Open(Scene::StarWar, Backdrop::Frozen, {this, &MainUIMgr::HideMainUI});
}

void MainUIMgr::BtnClick_Battle(Ref<Node>) {
    if (!FlowMgr::instance->CheckScene(Scene::BattleReplay)) return;
    BattleUIManager::ReturnScene = FlowMgr::GetCurrSceneIdx();
    MailManager::Instance().LeaveForReplay();
    BattleSceneCtrl::PlayMusic();
    Open(Scene::BattleReplay, Backdrop::Frozen, {this, &MainUIMgr::HideMainUI});
}

void MainUIMgr::BtnClick_Empty(Ref<Node>) {
    Debuger::Log("BtnClick_Empty");
}

void MainUIMgr::ShowPVEStagePage(int zone, int group) {
    OpenWindow<UI_PVEStage>(Scene::PveStage, true, [zone, group](Ref<UI_PVEStage> stage) {
        stage->ShowPage(zone, group);
        TimeoutManager::Instance().CancelTimeout(true);
    });
}

void MainUIMgr::ShowPVERaceStage(int zone, int group) {
    OpenWindow<UI_PVERace>(Scene::PveRace, true, [zone, group](Ref<UI_PVERace> race) { race->ShowPage(zone, group); });
}

void MainUIMgr::ShowHeroChat() {
    if (!FlowMgr::instance || !FlowMgr::instance->CheckScene(Scene::HeroChat)) return;
    UI_HeroChat::SaveScreen();
    OpenWindow<UI_HeroChat>(Scene::HeroChat, false, [](Ref<UI_HeroChat>) {});
}

void MainUIMgr::ShowReinforceInfo(Shared<FreeGoInfo> freeGoInfo, const MapObjectData& mapObjectData) {
    GalaxyMain::SetInitGalaxyViewMapObjectData(mapObjectData);
    EnterGalaxy(freeGoInfo, Scene::ReinforceInfo);
}

void MainUIMgr::ShowReinforceInfo(Shared<FreeGoInfo> freeGoInfo, const MapPlayerData& mapPlayerData) {
    GalaxyMain::SetInitGalaxyViewMapPlayerData(mapPlayerData);
    EnterGalaxy(freeGoInfo, Scene::ReinforceInfo);
}

void MainUIMgr::FormatSceneCB(Ref<engine::Scene> scene) {
    if (const Ref<UI_Format_Mgr> troops = scene ? scene->FindComponent<UI_Format_Mgr>() : nullptr) troops->Init();
}

void MainUIMgr::BufferSceneCB(Ref<engine::Scene> scene) {
    if (const Ref<UI_HomeBuffer> buffs = scene ? scene->FindComponent<UI_HomeBuffer>() : nullptr) buffs->Init();
}

void MainUIMgr::HeroSceneCB(Ref<engine::Scene>) {
    FlowMgr::instance->ShowHeroInfoScene(-1, nullptr);
}

void MainUIMgr::SceneAssemblyFinish(Ref<engine::Scene> scene) {
    if (!scene) return;
    for (const Ref<Node>& root : scene->Roots()) {
        if (root->Name() == "UI Root") {
            if (const auto camera = root->Find<engine::Camera>("Camera")) camera->depth = 1;
        }
        if (root->Name() == "Main Camera") root->SetActive(false);
    }
}

void MainUIMgr::OnLoadHelpSceneFinish_(Ref<engine::Scene> scene) {
    if (!scene) return;
    for (const Ref<Node>& root : scene->Roots()) {
        if (root->Name() != "UI Root") continue;
        if (const Ref<UI_Guild_HelpMgr> help = root->GetComponent<UI_Guild_HelpMgr>()) {
            help->SetUp();
            help->PageEnter(UI_Guild_HelpMgr::SPEED_UP, false);
        }
        return;
    }
}
