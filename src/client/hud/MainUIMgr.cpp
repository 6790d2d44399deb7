/*
 * Binds the HUD's nodes once and then keeps the player's figures, chat strip, clock and badges
 * current. OnCreated publishes the instance, registers for the core's news and runs Init, whose
 * Bind finds the parts before it fills them and picks the home layout. After that, changes arrive
 * by two ways: callbacks, which mostly end in SetPlayerInfo or a toast, and OnFrame, which polls
 * what has no callback here. Both depend on binding having got far enough, so OnFrame waits for
 * bInit and the shared refreshers test their own parts.
 */
#include "client/hud/MainUIMgr.h"
#include "client/startup/system/MessageBoard.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "client/content/PlayerPrefsManager.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/UI_MainChat.h"
#include "client/hud/gains/UI_AddResEffect.h"
#include "client/hud/gains/UI_AddResEffectCtrl.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/red_points/RedPointManager.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/portraits/IconLordCreater.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/records/BuffRecords.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(MainUIMgr);

namespace {

constexpr TextId kItemUsed = 199000018, kWarFever = 201000015;
constexpr int kShieldBuffGroup = 964, kWarFeverBuffGroup = 1001;
constexpr int kWorldChannel = 0, kDiplomaticChannel = 2, kGuildLogChannel = 3;

// The order matters: BindResourceBar pairs these with its click handlers by position.
constexpr std::array kBarResources{ResourceType::HE3, ResourceType::IRON, ResourceType::GOLD, ResourceType::DARMATTER};

// Slots are numbered from 1 with two digits, resource types from 0: type 2 gives
// "Main/Resources/Grid/03".
std::string SlotPath(int resType) {
    return engine::Compose("Main/Resources/Grid/{0:00}", resType + 1);
}

std::string AmountText(int resType) {
    return Format::ValueToSIPrefix(SysPlugin::instance->Resource->GetResourceValue(resType));
}

}  // namespace

void MainUIMgr::OnCreated() {
    // Set before anything else, so that code reached from the steps below already finds the HUD.
    instance = this;
    // Registered before Init has bound a single part, so a callback may come early; SetPlayerInfo
    // and OnChat return when the parts they need are not there yet.
    RegistCallBack();
    GetNode()->GetOrAddComponent<NumberToString>();
    Init();
    SysPlugin::GetServerUTCTime();
    if (RedPointMgr::instance) RedPointMgr::instance->SetUp();
    LoadTroopPanel();
    // Toasts are read over the base, not over the amounts they speak of nor over the buttons.
    for (const std::string_view bar : {"Main/Player", "Main/Resources", "Main/Bottom"})
        MessageBoard::KeepBetween(Find(bar));
}

void MainUIMgr::RegistCallBack() {
    const Ref<SysPlugin> hub = SysPlugin::instance;
    RegistLordExp();
    RegistUpdateShield();
    RegistWarFever();
    hub->Resource->RegistResourceChangeNotify({this, &MainUIMgr::UpdatePlayerInfo});
    // This notice carries a number, which the wrapper takes and drops, since SetPlayerInfo reads
    // everything afresh.
    hub->Lord->RegistCombatPointChange({this, &MainUIMgr::_CallBack_UpdatePlayerInfo});
    hub->Chat->OnChat.Set({this, &MainUIMgr::OnChatPushed});
    // A running month card has a new day's reward at the daily reset, which the player may spend on the base.
    hub->Quest->RegistDailyResetNotify({this, &MainUIMgr::RefreshMonthCardIcon});
}

void MainUIMgr::RegistLordExp() {
    SysPlugin::instance->Lord->RegistLordAddExp({this, &MainUIMgr::SetPlayerInfo});
}

void MainUIMgr::RegistUpdateShield() {
    SysPlugin::instance->Buff->Add_Buff_UpdateCallByGroup(kShieldBuffGroup, {this, &MainUIMgr::SetShieldUpdating});
}

void MainUIMgr::RegistWarFever() {
    SysPlugin::instance->Buff->Add_Buff_UpdateCallByGroup(kWarFeverBuffGroup, {this, &MainUIMgr::SetWarFever});
}

// What is bound before a part is found missing stays bound; the HUD is then not ready.
void MainUIMgr::Init() {
    // The flag is set only after Bind has run to its end, so a repeated call does nothing after a
    // success but starts Bind from the top after a failure.
    if (bInit) return;
    try {
        Bind();
        bInit = true;
    } catch (const std::exception& error) {
        // Stopping the exception here lets OnCreated carry on with the red points and the troop
        // panel, while OnFrame stays idle because bInit is false.
        Debuger::LogError(std::string("Init Error ") + error.what());
    }
}

// Required parts are fetched with Child and used straight away; those fetched with Find may be
// absent and are tested before use. Parts come first, then the content that writes to them, so a
// new step that fills something belongs below the binding of it.
void MainUIMgr::Bind() {
    Panel_Root = Child<ui::Panel>(".");
    MainUICamera = Child<engine::Camera>("Camera");
    // Clearing depth alone keeps the picture already drawn by the scene's camera, over which the
    // HUD is laid.
    MainUICamera->clear = engine::ClearMode::Depth;
    MainUICamera->layerMask = engine::MaskOf({"UI", "SystemUI", "BuildingUI"});
    m_UTCTimeLabel = Child<ui::Label>("Main/Label_UTCTime");
    m_RightTable = Child<ui::Table>("Main/Right/Table");
    Obj_Chat = Child<UI_MainChat>("Main/Bottom/Galaxy/Chat");
    Obj_Chat->SetUp();
    BindPlayerBlock();
    BindResourceBar();
    BindEntries();
    BindRightColumn();
    BindGalaxyParts();
    BindNotices();
    BindSpecialMenu();
    if (PopWindowManager::instance) FeatureCalls::Hooks().offersOpenInPopUps();
    InitTriggeredBoxSet();
    InitTriggeredBoxUnitList();
    InitTriggeredBoxList();
    RefreshSvActivityBtns();
    InitBtn();

    // The strip opens on the channel the chat is already on, without the tween, as no new line has
    // come in.
    OnChat(SysPlugin::instance->Chat->currentChannel(), false);
    // The strip shows what the world said before the sign-in too, not only what is said from now on.
    if (SysPlugin::instance->Chat->GetChatLog(kWorldChannel).empty()) SyspluginChat::AskForNewestLines(kWorldChannel);
    FeatureCalls::Hooks().refreshMyTech();
    // Badges are cleared before the steps below that may light one; run later, this would wipe out
    // the activity's red point.
    HideAllBtnNumber();
    SceneMainUISet(kHomeFlow);
    SetPlayerInfo();
    ShowActivityRedPoint();
    // Registered after the present state has been shown, so the callback only has to deal with
    // later changes.
    SysPluginActivity::RegistActivityRedPoint(CoreCallback<&MainUIMgr::OnRespRegistActivityRedPoint>);
    InitHeadTexture();
}

void MainUIMgr::BindPlayerBlock() {
    ResourcesLoader::Instance()->AddDontDestoryKey(IconLordCreater::ICON_LORD_PREFAB_PATH);
    m_PlayerHeadTx = IconLordCreater::Create(PlayerData::id(), Child("Main/Player/All/Avatar/Btn/LordHead"));
    m_BuffHint = Find("Main/Player/All/Fortress");
    m_BuffMgr = FeatureCalls::Hooks().buffRowOf(Find("Main/Player/All/Buff"));
}

void MainUIMgr::BindResourceBar() {
    Obj_AddResEffectCtrl = Child<UI_AddResEffectCtrl>("Main/AddResEffect");
    using Handler = void (MainUIMgr::*)(Ref<Node>);
    // Handler i serves kBarResources[i]. The array takes its size from that list, so a resource
    // added there without a handler here compiles but leaves an empty one at the end.
    constexpr std::array<Handler, kBarResources.size()> kHandlers{
        &MainUIMgr::BtnClick_HE3, &MainUIMgr::BtnClick_IRON, &MainUIMgr::BtnClick_GOLD, &MainUIMgr::BtnClick_DARMATTER};
    for (size_t slot = 0; slot < kBarResources.size(); ++slot) {
        // GetAddResEffect may come back empty, and that is not tested here: each resource of the
        // bar needs a slot with an "AddEffect" part.
        GetAddResEffect(kBarResources[slot])->SetUp();
        ui::Listen(Child(SlotPath(kBarResources[slot]) + "/Btn")).click = {this, kHandlers[slot]};
    }
}

void MainUIMgr::BindEntries() {
    BindEntry(Caption, "Main/Bottom/Menu/TableHome/Grid/Captain", CAPTIONBTNNAMESTR);
    BindEntry(Guild, "Main/Bottom/Menu/TableHome/Grid/Guild", GUILDBTNNAMESTR);
    BindEntry(Inventory, "Main/Bottom/Menu/TableHome/Grid/Inventory", INVENTORYBTNNAMESTR);
    BindEntry(Expedition, "Main/Bottom/Menu/TableHome/Grid/Expedition", EXPEDITIONBTNNAMESTR);
    BindEntry(Mail, "Main/Bottom/Menu/TableHome/Grid/Mail", MAILBTNNAMESTR);
    // Entries that a layout lacks keep the empty group they were created with.
    if (const Ref<Node> starMap = Find("Galaxy/Function/QuickTools/Table/Map"))
        ButtonGroup[Univers] = _ButtonGroup::Of(starMap, starMap->Child("Btn"));
    // The buffs open from the lord's bar; a layout may give them an entry in the right column too.
    if (const Ref<Node> buffs = engine::FindOptional(GetNode(), "Main/Right/Buff"))
        ButtonGroup[Buff] = _ButtonGroup::Of(buffs, buffs->Child("Btn"));
}

void MainUIMgr::BindEntry(ButtonNumber number, std::string_view path, TextId caption) {
    const Ref<Node> root = Child(path);
    // The bounds check of at() counts: Max is 32, one past SvActivity5, so passing it throws, and
    // Init logs that instead of memory being overwritten.
    ButtonGroup.at(number) = _ButtonGroup::Of(root, root->Child("Btn"));
    // Caption 0, the default, leaves the label alone, and the entry then needs none.
    if (caption != 0) root->Child<ui::Label>("Btn/Label")->SetText(Format::GetTextData(caption));
}

// OnObj and OffObj stay empty here; an entry that can be lit must have them set separately.
MainUIMgr::_ButtonGroup MainUIMgr::_ButtonGroup::Of(const Ref<Node>& root, const Ref<Node>& button) {
    _ButtonGroup entry;
    entry.RootObj = root;
    entry.ButtonObj = button;
    // Only the entries that count something carry a badge, and only some badges a number.
    entry.NumberRoot = engine::FindOptional(root, "Redpoint");
    entry.NumberLabel = engine::FindOptional<ui::Label>(root, "Redpoint/Label");
    return entry;
}

void MainUIMgr::OnFrame() {
    if (!bInit || !SysPlugin::instance) return;
    // The clock turns with the time it shows, so that it is never a minute behind.
    const engine::DateTime now = SysPlugin::CurServerDateTime();
    // Whole minutes since the epoch are compared: seconds 120 to 179 all give 2, so the text is
    // built once, and second 180 gives 3 and builds it again. The exchange stores the new minute
    // in the same step. As m_ClockMinute starts at 0, the first frame fills the label.
    if (const auto minute = static_cast<uint32_t>(now.UnixSeconds() / 60);
        std::exchange(m_ClockMinute, minute) != minute) {
        m_UTCTimeLabel->SetText("UTC " + Format::DayAndTime(now.Month(), now.Day(), now.Hour(), now.Minute()));
        // The daily reset of the "not today" choices needs no frame-by-frame look, so it rides on
        // the minute's change.
        if (LinkSystem::instance) LinkSystem::instance->m_PlayerPrefsMgr->CheckResetTodayNoShow();
    }
    CheckGP_ChgSeasonEffect();
    CheckTriggerTutorial_Monster();
    // False leaves the pace to the method itself, which looks about once a second however often it
    // is called.
    RefreshRazeruRera(false);
    RefreshRedPoint();
    CheckSvActivityDailyShow();
    RunRepositionBurst();
    FeatureCalls::Hooks().mailFrame();
}

void MainUIMgr::SetPlayerInfo() {
    // Callbacks can land here before binding or before the core has all its data; the call is then
    // skipped, and a later one reads the full figures.
    if (!Panel_Root || !SysPlugin::instance || !SysPlugin::instance->IsDataComplete()) return;
    const int64_t power = PlayerData::CombatPoint();
    Child<ui::Label>("Main/Player/All/Might/Btn/Label")->SetText(Format::LongValueFormat(power));
    Child<ui::Label>("Main/Player/All/Vip/Btn/Number_Tens/Img_No2")->SetText(std::to_string(PlayerData::viplv()));
    // Credit is not in kBarResources and sits under a named node, so the loop below does not reach
    // it.
    Child<ui::Label>("Main/Resources/Grid/Gem/Btn/Label")->SetText(AmountText(ResourceType::CREDIT));
    for (const int resource : kBarResources)
        Child<ui::Label>(SlotPath(resource) + "/Btn/Label")->SetText(AmountText(resource));
    UpdateActPoint();
}

void MainUIMgr::UpdateActPoint() {
    const int most = SysPluginPlayer::GetMaxActionPoint();
    // A maximum of 0 or less empties the bar instead of dividing by it. The cast keeps the
    // fraction: 30 of 120 gives 0.25.
    Child<ui::ProgressBar>("Main/Player/All/Anergy")
        ->SetValue(most > 0 ? static_cast<float>(PlayerData::GetActionPoint()) / most : 0);
}

void MainUIMgr::InitHeadTexture() {
    // The order of the two tests matters: a hidden HUD returns before the exchange, so
    // NeedUpdateHead stays set and the portrait loads on a later call. Swapped, the request would
    // be used up without loading anything.
    if (!IsActive() || !std::exchange(NeedUpdateHead, false)) return;
    m_PlayerHeadTx->SetImgHead(PlayerData::id(), SysPluginLord::GetLordID(), false);
}

void MainUIMgr::InitBuffBar() {
    if (m_BuffMgr) FeatureCalls::Hooks().initBuffRow(m_BuffMgr);
}

void MainUIMgr::SetShieldUpdating(int id) {
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(id);
    // The buff's own id and name fill the text; an id without data gives no toast.
    if (buff)
        Msg::Show(Format::Text(kItemUsed, TableValueFormat::_TableValueFormat_BuffData(buff->m_ID, buff->m_NameID)));
}

void MainUIMgr::SetWarFever(int) {
    constexpr TextId kShieldedWarFever = 201000016;
    // The shield's text takes precedence and ends the call, so at most one of the two toasts
    // appears.
    if (FeatureCalls::Hooks().galaxyShielded()) return Msg::Show(kShieldedWarFever);
    // A player already in a war gets no toast; while there is no LinkSystem to ask, it is shown.
    if (!LinkSystem::instance || !LinkSystem::instance->IsInWarState()) Msg::Show(kWarFever);
}

void MainUIMgr::OnChatPushed(int channel) {
    // Say the player picks channel 1 and the hold ends at 105. A line on channel 0 at 103 leaves
    // the strip alone, and one at 106 switches it. Lines of the strip's own channel always pass. A
    // line held back is not replayed, but it is in the log read when its channel is next shown.
    if (Obj_Chat && channel != Obj_Chat->Channel() && Time::UnscaledNow() < m_ChannelPickHeldUntil) return;
    OnChat(channel, true);
}

void MainUIMgr::OnChat(int channel, bool needTween) {
    // Diplomatic and guild-log lines never take over the strip; it stays on the channel it had.
    if (!Obj_Chat || channel == kDiplomaticChannel || channel == kGuildLogChannel) return;
    Obj_Chat->SetChannel(channel);
    Obj_Chat->SetChatList(SysPlugin::instance->Chat->GetChatLog(channel), needTween);
}

void MainUIMgr::CheckVIPRP() {
    // Either reason is enough, and both marks follow the same answer, so they go on and off
    // together.
    const bool due = SysPluginVip::HasFreePoints() || SysPluginVip::IsCanVIPReward();
    const Ref<Node> glow = Find("Main/Player/All/Vip/FX_UI_VIP_1");
    // A missing glow is only logged: SetActiveSceneObject passes over an empty node, so the red
    // point below is still set.
    if (!glow) Debuger::LogWarning("The HUD has no VIP glow");
    MainUIMgr::SetActiveSceneObject(glow, due);
    MainUIMgr::SetActiveSceneObject(Find("Main/Player/All/Vip/RedPoint"), due);
}

void MainUIMgr::SetVIPRewardActive(bool active) {
    // Unlike CheckVIPRP, this relies on the glow being there, and it leaves the red point as it
    // was.
    Child("Main/Player/All/Vip/FX_UI_VIP_1")->SetActive(active);
}

void MainUIMgr::TurnHelpBtn(bool) {
    const std::vector<int64_t> asking = SysPluginGuild::GetHelpList(SysPluginGuild::GetHelpCount()).userIDs;
    // The player's own request does not count: for player 7, a list of only 7 hides the button, 7
    // and 9 show it, and an empty list hides it.
    Child("Main/Right/Help/Btn")->SetActive(std::ranges::any_of(asking, [](int64_t user) {
        return user != PlayerData::id();
    }));
}

Ref<BuildingMenu> MainUIMgr::GetBuildingMenu() const {
    // Looked up anew on each call and not kept in a field, like the other building parts below.
    return FeatureCalls::Hooks().buildingMenuOf(Find("Main/BuildingMenu"));
}

Ref<BuildingProgressManager> MainUIMgr::GetBuildingProgressMgr() const {
    return FeatureCalls::Hooks().buildingProgressOf(Find("Main/BuildingProgressManager"));
}

Ref<BuildingNameManager> MainUIMgr::GetBuildingNameMgr() const {
    return FeatureCalls::Hooks().buildingNamesOf(Find("Main/BuildingNameManager"));
}

Ref<UI_AddResEffect> MainUIMgr::GetAddResEffect(int resType) const {
    // Goes through SlotPath, so type 0 looks under slot "01"; callers must expect an empty result.
    return Find<UI_AddResEffect>(SlotPath(resType) + "/AddEffect");
}

bool MainUIMgr::IsLeft_QueueListActive() const {
    return FeatureCalls::Hooks().queuesVisible(Find("Main/Left/QueueManagement"));
}
