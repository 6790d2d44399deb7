/*
 * Connects the taps of the main HUD to their handlers and sends the player on to windows and
 * scenes. InitBtn does the wiring once the HUD's nodes exist; from then on control starts in a
 * handler. Handlers that change scene go through FreezeFor or Open, which ask FlowMgr whether the
 * scene may be entered before anything is saved or loaded. Work belonging to other features is
 * passed to FeatureCalls::Hooks(), and callbacks given with a load finish the job once the scene
 * is there. The chat handlers share currentChannel, and the lottery handlers share
 * FlowMgr::MeritLotteryuseNew.
 */
#include <array>
#include <string>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/SecondTapShield.h"
#include "client/hud/UI_MainChat.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Listener.h"
#include "platform/ui/tweeners/Tweener.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

// kNotBuiltYet is a pattern that BtnClick_Factory_Ship_New fills with the factory's name; the
// other two are shown as they are.
constexpr TextId kNotBuiltYet = 199000020, kComingSoon = 199000099, kNoGuildChat = 200050007;
constexpr TextId kStoreAfterTutorial = 955000102;
// Both values take part in the channel cycle of BtnClick_ChangeChannel, where a channel that is
// neither of them leads back to the world's.
constexpr int kWorldChannel = 0, kGuildChannel = 1;
/// How long a picked channel stays on the chat strip, in seconds, while lines of other channels come.
constexpr double kChannelPickHeld = 3;
/// Not used by the settings; the start depth that the HUD hands them.
constexpr int kSettingsDepth = 1001;

}  // namespace

// ButtonGroup and Obj_Chat have to be filled before this runs: the button nodes are read from the
// one here, and the other is used without a null check.
void MainUIMgr::InitBtn() {
    using Handler = void (MainUIMgr::*)(Ref<Node>);
    // Assigns the click rather than adding to it, so wiring the same button again replaces its
    // handler instead of running it twice. A null button is skipped, which lets a layout leave out
    // optional ones.
    const auto bind = [this](const Ref<Node>& button, Handler handler) {
        if (button) ui::Listen(button).click = {this, handler};
    };
    // For handlers that leave the click sound to the wiring. The sound is added with += after bind
    // has assigned the handler; the other way round, the assignment would wipe the sound out.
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
    // Pairs ButtonGroup entries with their handlers. To add a button of this kind, add a pair; an
    // entry whose ButtonObj is null is passed over by bindWithClick.
    for (const auto& [entry, handler] : {std::pair<ButtonNumber, Handler>{Activity, &MainUIMgr::ShowActivity},
                                         {ShopInfo, &MainUIMgr::ShowShopInfo},
                                         {MonthCard, &MainUIMgr::ShowMonthCard},
                                         {RazeruRera, &MainUIMgr::ShowRazeruRera},
                                         {HunterInfo, &MainUIMgr::ShowHunterInfo}}) {
        bindWithClick(ButtonGroup[entry].ButtonObj, handler);
    }
    // The chat strip takes callbacks without a node, so these two bypass bind, and their handlers
    // play the click sound themselves.
    Obj_Chat->RegisterOnClickOpenChatBtn({this, &MainUIMgr::BtnClick_Chat});
    Obj_Chat->RegisterOnClickChangeChannelBtn({this, &MainUIMgr::BtnClick_ChangeChannel});
    bind(Child("Main/Bottom/Galaxy/Btn"), &MainUIMgr::BtnClick_Galaxy);
    bind(Child("Main/Bottom/Home/Btn"), &MainUIMgr::BtnClick_Home);
    m_GalaxyToggleShield = SecondTapShield::Over(Child("Main/Bottom/Galaxy/Btn"));
    m_HomeToggleShield = SecondTapShield::Over(Child("Main/Bottom/Home/Btn"));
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

    FeatureCalls::Hooks().listenToWarnings(*this);
    SetMenuClick();
    bindWithClick(ButtonGroup[Univers].ButtonObj, &MainUIMgr::BtnClick_Universe);
    bindWithClick(ButtonGroup[Buff].ButtonObj, &MainUIMgr::BtnClick_HomeBuff);

    bind(Find("Galaxy/Function/QuickTools/Table/PVE/Btn"), &MainUIMgr::BtnClick_PVEList);
    bind(Child("Main/Left/Search"), &MainUIMgr::BtnClick_ResSearch);
}

// The check comes first, so a refused scene leaves the saved screen untouched. Callers must stop
// on false; on true the screen has been saved and the caller still has to start the scene itself.
bool MainUIMgr::FreezeFor(int scene) {
    if (!FlowMgr::instance->CheckScene(scene)) return false;
    FlowMgr::instance->SaveScreen();
    return true;
}

// Loads a scene if FlowMgr lets it be entered, and returns whether the load was started. Frozen
// saves the screen through FreezeFor first, Live only checks. On a refusal `loaded` is not handed
// over, so work that must happen either way can't be put in it.
bool MainUIMgr::Open(int scene, Backdrop backdrop, SceneAction loaded, int param) {
    if (!(backdrop == Backdrop::Frozen ? FreezeFor(scene) : FlowMgr::instance->CheckScene(scene))) return false;
    FlowMgr::instance->LoadScene(scene, nullptr, loaded, param);
    return true;
}

// The window's subject is set before the load, so it is already in place when the scene comes up.
void MainUIMgr::BtnClick_BackPack(Ref<Node>) {
    FeatureCalls::Hooks().lordWindowFor(0);
    Open(Scene::LordInfo, Backdrop::Live);
}

// A null button means that the call comes from code rather than a tap, and then no sound is
// played. The HUD is switched to its VIP state only once the scene has loaded.
void MainUIMgr::BtnClick_VIP(Ref<Node> btn) {
    if (btn) Taps::PlayClick();
    Open(Scene::Vip, Backdrop::Frozen, {this, [this] { SceneMainUISet(Scene::Vip); }});
}

// A store status of 0 ends the tap with a message, before the screen is saved or a load begins.
void MainUIMgr::BtnClick_VIP_Store(Ref<Node>) {
    Taps::PlayConfirm();
    if (SysPlugin::instance->Shop->GetStoreStatus_VIP() == 0) return Msg::Show(SysPluginShop::kVipStoreClosed);
    Open(Scene::SV_Crest_VIP_Store, Backdrop::Frozen, {});
}

void MainUIMgr::BtnClick_HomeBuff(Ref<Node>) {
    Taps::PlayClick();
    Open(Scene::Buffs, Backdrop::Frozen, {this, &MainUIMgr::BufferSceneCB});
    if (m_BuffMgr) FeatureCalls::Hooks().closeBuffRow(m_BuffMgr);
}

// The direction comes from where the slide stands: a factor of 0 is its start, so the tap plays it
// forward; at 1, or at 0.4 halfway through, the tap plays it back.
void MainUIMgr::BtnClick_Menu(Ref<Node>) {
    const Ref<ui::TweenPosition> slide = Child<ui::TweenPosition>("Main/Bottom/Menu/TableHome");
    ui::Tweener::PlayGroup(slide->GetNode(), 0, slide->Factor() == 0);
}

void MainUIMgr::BtnClick_Guild(Ref<Node>) {
    ShowGuild(0);
}

void MainUIMgr::ShowGuild(int tab) {
    Taps::PlayConfirm();
    JoinGuild(tab);
}

// Also reached from the dialog in ShowDailyReward, which is why the confirm sound is in ShowGuild
// and not here. Membership decides which scene is checked, the guild's main one or its
// introduction; the tab goes to the hook in both cases.
void MainUIMgr::JoinGuild(int tab) {
    if (!FreezeFor(SysPluginGuild::HasGuild() ? Scene::GuildMain : Scene::GuildIntro)) return;
    FeatureCalls::Hooks().openGuild(tab);
    SceneMainUISet(Scene::GuildMain);
}

// FlowMgr has its own call for showing this scene, so only the check and the saved screen come
// from here, not the load in Open.
void MainUIMgr::BtnClick_HeroInfo(Ref<Node>) {
    Taps::PlayConfirm();
    Debuger::Log("open heroInfo 場景 start");
    if (FreezeFor(Scene::HeroInfo)) FlowMgr::instance->ShowHeroInfoScene();
}

void MainUIMgr::BtnClick_Inventory(Ref<Node>) {
    Taps::PlayConfirm();
    FeatureCalls::Hooks().openBag();
}

void MainUIMgr::BtnClick_Store(Ref<Node>) {
    Taps::PlayConfirm();
    FeatureCalls::Hooks().openItemShop();
}

// Plays no sound of its own: InitBtn binds it with bindWithClick in both places where a mail
// button can be.
void MainUIMgr::BtnClick_Mail(Ref<Node>) {
    if (FreezeFor(Scene::Mail_Main)) FeatureCalls::Hooks().openMail();
}

void MainUIMgr::BtnClick_SysSetting(Ref<Node>) {
    if (FreezeFor(Scene::Settings)) FeatureCalls::Hooks().openSettings(kSettingsDepth);
}

void MainUIMgr::BtnClick_Expedition(Ref<Node>) {
    Taps::PlayConfirm();
    Msg::Show(kComingSoon);
}

void MainUIMgr::BtnClick_MeritLotteryStore(Ref<Node>) {
    constexpr int kBeforeCaptainClubStep = 56;
    Taps::PlayConfirm();
    FeatureCalls::Hooks().captainHallLoadedAt(kBeforeCaptainClubStep, false);
    // The level flag is read again at each tap, so a player who has since passed the level gets
    // the new hall. The result is kept in FlowMgr, and both the scene and the backdrop below are
    // chosen from it.
    FlowMgr::MeritLotteryuseNew = DataTableManager::GetLevelFlagData(LevelFlagENUM::NewMeritLottery);
    // The captain hall draws its own 3D scene, which a frozen picture of the home would cover.
    Open(FlowMgr::MeritLotteryuseNew ? Scene::HeroClub : Scene::Lottery,
         FlowMgr::MeritLotteryuseNew ? Backdrop::Live : Backdrop::Frozen, {this, &MainUIMgr::HideMainUI});
}

// listType counts from 1 to 4 and is not the building slot. With listType 2, index 1 gives slot 5
// and name 501000018; with 3, index 2 gives slot 2 and name 501000020. Any value outside 1 to 4
// makes at() throw std::out_of_range.
void MainUIMgr::BtnClick_Factory_Ship_New(Ref<Node>, int listType) {
    struct Factory {
        int slot;
        TextId name;
    };
    static constexpr std::array<Factory, 4> kByListType{
        {{1, 501000017}, {5, 501000018}, {2, 501000020}, {4, 501000019}}};
    constexpr int kMilitaryArea = 2;
    const Factory factory = kByListType.at(listType - 1);
    // Without a building in that slot the tap ends here with a message naming the factory, and
    // neither the hook nor the load is reached.
    if (!SysPluginHome::GetBuildSlotInfo(kMilitaryArea, factory.slot))
        return Msg::Show(Format::Text(kNotBuiltYet, Format::GetTextData(factory.name)));
    FeatureCalls::Hooks().factoryListType(listType);
    Open(Scene::Factory, Backdrop::Live, {this, &MainUIMgr::SceneFinish}, listType);
}

void MainUIMgr::TechSceneCB(Ref<engine::Scene> scene) {
    FeatureCalls::Hooks().researchLoaded(scene);
}

// Opens the chat on the channel picked last, except that the guild channel needs a guild; without
// one the player gets a message instead.
void MainUIMgr::BtnClick_Chat() {
    Taps::PlayClick();
    if (currentChannel == kGuildChannel && !SysPluginGuild::HasGuild()) return Msg::Show(kNoGuildChat);
    ShowChatPage(currentChannel, "");
}

void MainUIMgr::BtnClick_ChangeChannel() {
    Taps::PlayClick();
    // The channel after the one that the strip shows, which a HUD set up again takes from the chat while its own
    // choice starts at the world's.
    const int shown = Obj_Chat ? Obj_Chat->Channel() : currentChannel;
    // Each tap moves one step round the ring: 0 (world) gives 1 (guild), 1 gives the channel of
    // the player's language, and anything else gives 0 again.
    currentChannel = shown == kWorldChannel   ? kGuildChannel
                     : shown == kGuildChannel ? SysPlugin::Sys_GetLanguage_Channel()
                                              : kWorldChannel;
    OnChat(currentChannel, false);
    // Every tap starts the hold anew: one at 120.0 seconds holds until 123.0, and another at 121.0
    // moves that to 124.0. Unscaled time keeps the hold the same length when the game's time is
    // slowed or paused.
    m_ChannelPickHeldUntil = Time::UnscaledNow() + kChannelPickHeld;
    // A channel that the chat window has not opened yet holds no lines here: its newest come as they would there.
    if (SysPlugin::instance->Chat->GetChatLog(currentChannel).empty()) SyspluginChat::AskForNewestLines(currentChannel);
}

void MainUIMgr::ShowChatPage(int pageIdx, const std::string& defaultStr) {
    FeatureCalls::Hooks().openChat(pageIdx, defaultStr);
}

// Puts a map position into the chat as text, using big-map coordinates instead of the raw map_x
// and map_y. A target "Scout" on map 12 whose converted point is 340, 85 becomes "Scout
// (12:340:85)".
void MainUIMgr::ShowChatPage(const std::string& targetName, const UserMapInfo& place, int channel) {
    const Point point = Format::GetMapBigPoint(place.map_id, place.map_x, place.map_y);
    ShowChatPage(channel, engine::Compose("{0} ({1}:{2}:{3})", targetName, place.map_id, point.x, point.y));
}

void MainUIMgr::ShowShopCreditPage(Ref<Node>) {
    constexpr int kGemStore = 4;
    // The store would stand over the tutorial's steps; while a step waits unseen, the credits are in reach and say so.
    if (SysPluginTutorialFlow::Hooks().inAnyTutorial()) return Msg::Show(kStoreAfterTutorial);
    if (FreezeFor(Scene::ShopInfo)) FlowMgr::instance->ShowShopInfoScene(kGemStore);
}

void MainUIMgr::ShowHelp(Ref<Node>) {
    constexpr int kHelpAudio = 1011;
    AudioManager::Instance().PlayAudio(kHelpAudio);
    FeatureCalls::Hooks().helpAllMembers();
    TurnHelpBtn();
}

// The reward scene is for guild members. Others get a dialog whose callback goes straight to
// JoinGuild with its default tab.
void MainUIMgr::ShowDailyReward(Ref<Node>) {
    constexpr TextId kTitle = 697, kNeedsGuild = 900692, kJoin = 208000030;
    if (SysPluginGuild::HasGuild()) {
        Open(Scene::DailyReward, Backdrop::Live, {this, &MainUIMgr::OnDailyRewardLoaded});
        return;
    }
    PopWindowManager::instance->ShowEchoWindow(PopWindowType::OKCheck, Format::GetTextData(kTitle),
                                               Format::GetTextData(kNeedsGuild), {this, [this] { JoinGuild(); }},
                                               nullptr, Format::GetTextData(kJoin));
}

// SceneFinish runs first, so the reward's content is refreshed after the general handling of the
// loaded scene.
void MainUIMgr::OnDailyRewardLoaded(Ref<engine::Scene> scene) {
    SceneFinish(scene);
    FeatureCalls::Hooks().refreshDailyReward();
}

// Turns the resource search off before the star map opens; BtnClick_ResSearch turns the same
// switch on.
void MainUIMgr::BtnClick_Universe(Ref<Node>) {
    FeatureCalls::Hooks().galaxyResourceSearch(false);
    FeatureCalls::Hooks().openStarMap();
}

// The window takes a position counted from HE3, not the enum value, so HE3 itself gives 0. This
// and the three handlers below therefore depend on the order of ResourceType: moving a resource
// there changes what they open.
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

// Chooses the scene by the same freshly read flag as BtnClick_MeritLotteryStore, but keeps a live
// backdrop for both scenes.
void MainUIMgr::BtnClick_MERIT(Ref<Node>) {
    Taps::PlayClick();
    FlowMgr::MeritLotteryuseNew = DataTableManager::GetLevelFlagData(LevelFlagENUM::NewMeritLottery);
    Open(FlowMgr::MeritLotteryuseNew ? Scene::HeroClub : Scene::Lottery, Backdrop::Live,
         {this, &MainUIMgr::HideMainUI});
}

void MainUIMgr::BtnClick_PVEList(Ref<Node>) {
    Taps::PlayClick();
    FeatureCalls::Hooks().openPveList();
}

// As with the VIP button, a null node marks a call from code and keeps it silent.
void MainUIMgr::BtnClick_ResSearch(Ref<Node> btn) {
    if (btn) Taps::PlayClick();
    FeatureCalls::Hooks().galaxyResourceSearch(true);
}

// Doesn't use Open, because the home selection has to be cleared between the check and the load: a
// refused scene leaves the selection alone. The confirm sound is left out while the galaxy menu is
// visible.
void MainUIMgr::BtnClick_ForceShield(Ref<Node>) {
    if (!Obj_GalaxyMenu || !AsComponent(Obj_GalaxyMenu)->GetNode()->IsActiveInHierarchy()) Taps::PlayConfirm();
    if (!FreezeFor(Scene::ForceShield)) return;
    FeatureCalls::Hooks().clearHomeSelection();
    FlowMgr::instance->LoadScene(Scene::ForceShield, nullptr, {this, &MainUIMgr::HideMainUI});
}

void MainUIMgr::BtnClick_PrePare(Ref<Node>) {
    Open(Scene::GalaxyTools, Backdrop::Frozen, {this, &MainUIMgr::BattleAssignDone});
}

// What follows a replay's load: it is told the main scene that its way back leads to, and the HUD goes.
MainUIMgr::SceneAction MainUIMgr::ReplayLoaded(int from) {
    // `from` is captured by value, since the handler that passed it has returned by the time the
    // load ends. The replay learns its way back before the HUD is hidden.
    return {this, [this, from](Ref<engine::Scene> replay) {
                FeatureCalls::Hooks().replayReturnsTo(replay, from);
                HideMainUI(replay);
            }};
}

void MainUIMgr::BtnClick_StellarWar(Ref<Node>) {
    // Read before the hook leaves the current scene, so that the replay leads back to the place
    // where the tap was made.
    const int from = FlowMgr::GetCurrSceneIdx();
    FeatureCalls::Hooks().leaveForReplay();
    Open(Scene::StarWar, Backdrop::Frozen, ReplayLoaded(from));
}

void MainUIMgr::BtnClick_Battle(Ref<Node>) {
    // Checked ahead of Open's own check, because leaving the scene and changing the music can't
    // wait for it: a refused replay must not have done either.
    if (!FlowMgr::instance->CheckScene(Scene::BattleReplay)) return;
    const int from = FlowMgr::GetCurrSceneIdx();
    FeatureCalls::Hooks().leaveForReplay();
    FeatureCalls::Hooks().playBattleMusic();
    Open(Scene::BattleReplay, Backdrop::Frozen, ReplayLoaded(from));
}

void MainUIMgr::BtnClick_Empty(Ref<Node>) {
    Debuger::Log("BtnClick_Empty");
}

void MainUIMgr::ShowPVEStagePage(int zone, int group) {
    FeatureCalls::Hooks().openPveStage(zone, group);
}

void MainUIMgr::ShowPVERaceStage(int zone, int group) {
    FeatureCalls::Hooks().openPveRace(zone, group);
}

// Tolerates a missing FlowMgr by doing nothing, unlike the button handlers, which use the instance
// directly.
void MainUIMgr::ShowHeroChat() {
    if (!FlowMgr::instance || !FlowMgr::instance->CheckScene(Scene::HeroChat)) return;
    FeatureCalls::Hooks().openCaptainChat();
}

// The map is told its target before EnterGalaxy is called, so the target is known when the map
// opens. The overload below does the same for a player instead of an object.
void MainUIMgr::ShowReinforceInfo(Shared<FreeGoInfo> freeGoInfo, const MapObjectData& mapObjectData) {
    FeatureCalls::Hooks().galaxyOpensOnObject(mapObjectData);
    EnterGalaxy(freeGoInfo, Scene::ReinforceInfo);
}

void MainUIMgr::ShowReinforceInfo(Shared<FreeGoInfo> freeGoInfo, const MapPlayerData& mapPlayerData) {
    FeatureCalls::Hooks().galaxyOpensOnPlayer(mapPlayerData);
    EnterGalaxy(freeGoInfo, Scene::ReinforceInfo);
}

void MainUIMgr::FormatSceneCB(Ref<engine::Scene> scene) {
    FeatureCalls::Hooks().troopsLoaded(scene);
}

void MainUIMgr::BufferSceneCB(Ref<engine::Scene> scene) {
    FeatureCalls::Hooks().buffsLoaded(scene);
}

void MainUIMgr::HeroSceneCB(Ref<engine::Scene>) {
    FlowMgr::instance->ShowHeroInfoScene(-1, nullptr);
}

// Goes through all the roots without stopping, since the two names belong to different nodes. A
// "UI Root" without a "Camera" is left as it is, and a null scene is ignored.
void MainUIMgr::SceneAssemblyFinish(Ref<engine::Scene> scene) {
    if (!scene) return;
    for (const Ref<Node>& root : scene->Roots()) {
        if (root->Name() == "UI Root") {
            if (const auto camera = root->Find<engine::Camera>("Camera")) camera->depth = 1;
        }
        if (root->Name() == "Main Camera") root->SetActive(false);
    }
}

// Only the first root named "UI Root" is handed on, and the search ends there. A null scene, or
// one without such a root, means that the hook isn't called.
void MainUIMgr::OnLoadHelpSceneFinish_(Ref<engine::Scene> scene) {
    if (!scene) return;
    for (const Ref<Node>& root : scene->Roots()) {
        if (root->Name() != "UI Root") continue;
        FeatureCalls::Hooks().guildHelpLoaded(root);
        return;
    }
}
