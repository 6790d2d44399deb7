#include <array>
#include <string>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/SysPluginGuild.h"
#include "client/core_bridge/facades/SysPluginHome.h"
#include "client/core_bridge/facades/SysPluginShop.h"
#include "client/guild/GuildManager.h"
#include "client/home/buffs/BuffMgr.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/UI_MainChat.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/AudioManager.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Listener.h"
#include "platform/ui/tweeners/Tweener.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

constexpr TextId kNotBuiltYet = 199000020, kComingSoon = 199000099, kNoGuildChat = 200050007;
constexpr int kWorldChannel = 0, kGuildChannel = 1;

/// For the completion of a window that has no code yet.
Action<Ref<engine::Scene>> Unwritten(const char* member) {
    return Action<Ref<engine::Scene>>::Ownerless([member] { NotBuilt(member); });
}

}  // namespace

void MainUIMgr::InitBtn() {
    using Handler = void (MainUIMgr::*)(Ref<Node>);
    const auto bind = [this](const Ref<Node>& button, Handler handler) { ui::Listen(button).click = {this, handler}; };
    const auto bindWithClick = [&](const Ref<Node>& button, Handler handler) {
        bind(button, handler);
        ui::Listen(button).click += [](Ref<Node>) { Taps::PlayClick(); };
    };

    bindWithClick(Child("Main/Player/All/Avatar/Btn"), &MainUIMgr::BtnClick_BackPack);
    bind(Child("Main/Player/All/Vip/Btn"), &MainUIMgr::BtnClick_VIP);
    bind(Child("Main/Player/All/BufManager"), &MainUIMgr::BtnClick_HomeBuff);
    bindWithClick(Child("Main/Resources/Grid/Gem/Btn"), &MainUIMgr::ShowShopCreditPage);
    bindWithClick(Child("Main/Resources/Grid/Gem/Plus/Btn"), &MainUIMgr::ShowShopCreditPage);
    bindWithClick(Child("Main/Right/System"), &MainUIMgr::BtnClick_SysSetting);
    bind(Child("Main/Right/Help/Btn"), &MainUIMgr::ShowHelp);
    bind(Child("Main/Bottom/Galaxy/Btn"), &MainUIMgr::BtnClick_Galaxy);
    bind(Child("Main/Bottom/Home/Btn"), &MainUIMgr::BtnClick_Home);
    bindWithClick(Child("Main/Bottom/Menu/Btn"), &MainUIMgr::BtnClick_Menu);
    for (const auto& [entry, handler] : {std::pair<ButtonNumber, Handler>{Activity, &MainUIMgr::ShowActivity},
                                         {ShopInfo, &MainUIMgr::ShowShopInfo},
                                         {HunterInfo, &MainUIMgr::ShowHunterInfo},
                                         {Guild, &MainUIMgr::BtnClick_Guild},
                                         {Caption, &MainUIMgr::BtnClick_HeroInfo},
                                         {Inventory, &MainUIMgr::BtnClick_Inventory},
                                         {Mail, &MainUIMgr::BtnClick_Mail}}) {
        bindWithClick(ButtonGroup[entry].ButtonObj, handler);
    }
    Obj_Chat->RegisterOnClickOpenChatBtn({this, &MainUIMgr::BtnClick_Chat});
    Obj_Chat->RegisterOnClickChangeChannelBtn({this, &MainUIMgr::BtnClick_ChangeChannel});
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
    Open(Scene::LordInfo, Backdrop::Live, Unwritten("LordInfoNewMgr::PlayerID"));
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
    Open(Scene::Buffs, Backdrop::Frozen, Unwritten("UI_HomeBuffer::Init"));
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
    Open(SysPluginGuild::HasGuild() ? Scene::GuildMain : Scene::GuildIntro, Backdrop::Frozen,
         {this, [this] { SceneMainUISet(Scene::GuildMain); }});
}

void MainUIMgr::BtnClick_HeroInfo(Ref<Node>) {
    Taps::PlayConfirm();
    Debuger::Log("open heroInfo 場景 start");
    if (FreezeFor(Scene::HeroInfo)) FlowMgr::instance->ShowHeroInfoScene();
}

void MainUIMgr::BtnClick_Inventory(Ref<Node>) {
    Taps::PlayConfirm();
    Open(Scene::ItemStore, Backdrop::Frozen, Unwritten("SV_Crest_Store::KIND_ITEMPACKAGE"));
}

void MainUIMgr::BtnClick_Store(Ref<Node>) {
    Taps::PlayConfirm();
    Open(Scene::ItemStore, Backdrop::Frozen, Unwritten("SV_Crest_Store::KIND_SHOP"));
}

void MainUIMgr::BtnClick_Mail(Ref<Node>) {
    Open(Scene::Mail_Main, Backdrop::Frozen, Unwritten("MailManager::OpenMailScene"));
}

void MainUIMgr::BtnClick_SysSetting(Ref<Node>) {
    Open(Scene::Settings, Backdrop::Frozen, Unwritten("UI_SysSetting_Main::LoadSysSettingMainScene"));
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
    Open(FlowMgr::MeritLotteryuseNew ? Scene::HeroClub : Scene::Lottery, Backdrop::Frozen,
         {this, &MainUIMgr::HideMainUI});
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
    Open(Scene::Factory, Backdrop::Live, {this, &MainUIMgr::SceneFinish}, listType);
}

void MainUIMgr::TechSceneCB(Ref<engine::Scene>) {
    NotBuilt("UI_Tech_Mgr::Init");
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

void MainUIMgr::ShowChatPage(int, const std::string&) {
    Open(Scene::Chat, Backdrop::Frozen, Unwritten("UI_ChatMgr::ShowPage"));
}

void MainUIMgr::ShowShopCreditPage(Ref<Node>) {
    constexpr int kGemStore = 4;
    if (!TutorialFlowMgr::Instance().IsInAnyTutorial() && FreezeFor(Scene::ShopInfo))
        FlowMgr::instance->ShowShopInfoScene(kGemStore);
}

void MainUIMgr::ShowShopInfo(Ref<Node>) {
    if (FreezeFor(Scene::ShopInfo)) FlowMgr::instance->ShowShopInfoScene();
}

void MainUIMgr::ShowActivity(Ref<Node>) {
    Open(Scene::SvActivity, Backdrop::Live, Unwritten("ActivityMgr::LoadSV_ActivityScene"));
}

void MainUIMgr::ShowHunterInfo(Ref<Node>) {
    if (FreezeFor(Scene::HunterInfo)) FlowMgr::instance->ShowHunterInfoScene();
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
        Open(Scene::DailyReward, Backdrop::Live, Unwritten("UI_DailyRewardMgr::ReflashDailyReward"));
        return;
    }
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, Format::GetTextData(kTitle),
                                                {Format::GetTextData(kNeedsGuild)}, {this, &MainUIMgr::JoinGuild},
                                                nullptr, Format::GetTextData(kJoin));
}
