/*
 * Folds the special menu in and out at the right edge, binds its entries to handlers from a table,
 * and opens the window or sends the test command behind an entry. BindSpecialMenu finds the tab,
 * the toggle and the slide animation, and SetMenuClick wires the entries. A tapped entry first
 * runs ClickMenuItem, which folds the menu, and then its own handler, which may refuse with a
 * message. The folded state lives in toggle_Menu, where on means folded in, so the toggle,
 * Anim_Special and the tab's place have to change together.
 */
#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/TouchBase.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/layout/SafeAreaAdaptor.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/tweeners/PlayTween.h"
#include "platform/ui/tweeners/Tweeners.h"

// The special menu that folds out of its tab on the right, with its six tables of entries and the testers' ones.

namespace {

using Plain = void (MainUIMgr::*)(Ref<Node>);
using WithParam = void (MainUIMgr::*)(Ref<Node>, int);

constexpr std::string_view kMenuTables = "Main/Special/SceneObject/Anim/Content/Menu/Scrollview/Table_Home/";
constexpr float kMenuWidth = 347;
constexpr std::string_view kMenuTab = "Main/Special/SceneObject/Tab/Btn";
/// Where the tab stands while the menu is folded in, and how far left of it it stands while the menu is out, beside
/// the panel's left edge, pointing back.
constexpr Vec3 kFoldedTabAt{-200, -70, 0};
constexpr float kUnfoldedTabShift = 266;
constexpr TextId kNotBuiltYet = 199000020, kFormationInTutorial = 901422, kNeedsGuild = 531;
/// The blueprints need the building on the military area's first slot, the Frigate Yard.
constexpr TextId kUpgradeBuilding = 30573, kRepairBuilding = 30603;
constexpr TextId kComingSoon{100000055}, kNotThereYet{100000036};
// The technology entry uses the area and slot to learn whether its building stands, and the type
// merely to look up the building's name for the refusal.
constexpr int kResearchArea = 1, kResearchSlot = 8, kResearchType = 104;
constexpr int kMilitaryArea = 2, kUpgradeSlot = 1;
/// The repair docks stand on several places of the military area; any one of them repairs.
constexpr int kRepairDock = 206;

// One row of the menu. A row sets either plain or withParam and leaves the other null;
// SetMenuClick takes plain when it is set and otherwise binds withParam together with param.
struct MenuEntry {
    std::string_view path;
    Plain plain = nullptr;
    WithParam withParam = nullptr;
    int param = 0;
    /// 0: the entry keeps its icon.
    int icon = 0;
};

// The paths have to match nodes under kMenuTables; a row whose node is missing is skipped
// silently. The param tells rows with a shared handler apart, as with
// BtnClick_Factory_Upgrade_New, which gets 1 from one row and 2 from the next.
const std::array kMenu{
    MenuEntry{"Table_Basic/Item", &MainUIMgr::BtnClick_Quest, nullptr, 0, 900406},
    MenuEntry{"Table_Basic/Item (1)", &MainUIMgr::BtnClick_Inventory, nullptr, 0, 900407},
    MenuEntry{"Table_Basic/Item (2)", &MainUIMgr::BtnClick_Mail, nullptr, 0, 900408},
    MenuEntry{"Table_Basic/Item (3)", &MainUIMgr::BtnClick_Force, nullptr, 0, 900409},
    MenuEntry{"Table_Basic/Item (4)", &MainUIMgr::BtnClick_Store},
    MenuEntry{"Table_DIY/Item", nullptr, &MainUIMgr::BtnClick_Factory_Ship_New, 1, 900410},
    MenuEntry{"Table_DIY/Item (1)", nullptr, &MainUIMgr::BtnClick_Factory_Ship_New, 2, 900411},
    MenuEntry{"Table_DIY/Item (2)", nullptr, &MainUIMgr::BtnClick_Factory_Ship_New, 3, 900412},
    MenuEntry{"Table_DIY/Item (3)", nullptr, &MainUIMgr::BtnClick_Factory_Upgrade_New, 1, 900422},
    MenuEntry{"Table_DIY/Item (4)", nullptr, &MainUIMgr::BtnClick_Factory_Upgrade_New, 2, 900423},
    MenuEntry{"Table_DIY/Item (5)", &MainUIMgr::BtnClick_DIY, nullptr, 0, 900413},
    MenuEntry{"Table_DIY/Item (6)", &MainUIMgr::BtnClick_FactoryRepair, nullptr, 0, 900414},
    MenuEntry{"Table_Upgrade/Item", &MainUIMgr::BtnClick_Tech, nullptr, 0, 900416},
    MenuEntry{"Table_Upgrade/Item (1)", &MainUIMgr::BtnClick_Caption_Test, nullptr, 0, 900417},
    MenuEntry{"Table_Upgrade/Item (2)", &MainUIMgr::BtnClick_HomeBuff, nullptr, 0, 900418},
    MenuEntry{"Table_War/Item", &MainUIMgr::BtnClick_MilitaryInfo, nullptr, 0, 900421},
    MenuEntry{"Table_War/Item (1)", &MainUIMgr::BtnClick_DefCenter, nullptr, 0, 900424},
    MenuEntry{"Table_War/Item (2)", &MainUIMgr::BtnClick_DefCenter_Weapon, nullptr, 0, 900425},
    MenuEntry{"Table_Trade/Item", &MainUIMgr::BtnClick_TransferToHelpScene, nullptr, 0, 900429},
    MenuEntry{"Table_Trade/Item (1)", &MainUIMgr::BtnClick_ExchangeHouse, nullptr, 0, 900436},
    MenuEntry{"Table_Trade/Item (2)", &MainUIMgr::BtnClick_MeritLotteryStore, nullptr, 0, 900430},
    MenuEntry{"Table_ETC/Item", &MainUIMgr::BtnClick_SysSetting, nullptr, 0, 900432},
    MenuEntry{"Table_ETC/Item (1)", &MainUIMgr::BtnClick_DailyReward, nullptr, 0, 900435},
    MenuEntry{"Table_ETC/Item (2)", &MainUIMgr::BtnClick_RankInfo, nullptr, 0, 900437},
};

/// Entries that the menu keeps hidden.
constexpr std::array<std::string_view, 3> kHiddenEntries{"Table_Upgrade/Item (4)", "Table_Upgrade/Item (5)",
                                                         "Table_ETC/Item (3)"};

// Shown and bound when LinkSystem reports system debug, hidden otherwise. BtnClick_Caption_Test
// also stands in kMenu, so a change to it reaches ordinary players too.
const std::array<std::pair<std::string_view, Plain>, 12> kTestersEntries{{
    {"Table_ETC/Test_Item_QA", &MainUIMgr::BtnClick_QA_Test},
    {"Table_ETC/Test_Item_1", &MainUIMgr::BtnClick_WorkStation_Test},
    {"Table_ETC/Test_Item_2", &MainUIMgr::BtnClick_Caption_Test},
    {"Table_ETC/Test_Item_3", &MainUIMgr::BtnClick_CreateGuild_Test},
    {"Table_ETC/Test_Item_4", &MainUIMgr::BtnClick_ReactorCore_Test},
    {"Table_ETC/Test_Item_5", &MainUIMgr::BtnClick_AddLordExp_Test},
    {"Table_ETC/Test_Item_6", &MainUIMgr::BtnClick_TutorEnable_Test},
    {"Table_ETC/Test_Item_7", &MainUIMgr::BtnClick_TutorDeleteJSON_Test},
    {"Table_ETC/Test_Item_8", &MainUIMgr::BtnClick_GetLogPath},
    {"Table_ETC/Test_Item_9", &MainUIMgr::BtnClick_GetItemID},
    {"Table_ETC/Test_Item_10", &MainUIMgr::BtnClick_CreateGuildByPlayerID},
    {"Table_ETC/Test_Item_11", &MainUIMgr::BtnClick_ShowGalaxyBarrier},
}};

std::string MenuPath(std::string_view entry) {
    return engine::Concat(kMenuTables, entry);
}

void ClearHomeSelection() {
    FeatureCalls::Hooks().clearHomeSelection();
}

// Takes the presence of slot data as built and doesn't look at a level.
bool IsBuilt(int area, int slot) {
    return static_cast<bool>(SysPluginHome::GetBuildSlotInfo(area, slot));
}

void SayNotBuilt(TextId buildingName) {
    Msg::Show(Format::Text(kNotBuiltYet, Format::GetTextData(buildingName)));
}

void SendCommand(const std::string& command) {
    SyspluginChat::Chat_Send(0, command);
}

/// "!res" with the amount of each item that the item table has; false, with nothing sent, when it has none of them.
bool SendItems(std::initializer_list<std::pair<int, int>> ranges, int amount) {
    // The bare word doubles as the mark for nothing found, since the loop appends an id and an
    // amount for an item it finds. With amount 10 and just 11101 and 11103 in the table, the line
    // becomes "!res,11101,10,11103,10".
    std::string command = "!res";
    for (const auto& [first, last] : ranges) {
        for (int id = first; id <= last; ++id)
            if (SysPluginData::GetItemData(id)) command += engine::Concat(",", id, ",", amount);
    }
    if (command == "!res") return false;
    SendCommand(command);
    return true;
}

void SayNoSuchItems() {
    Msg::Show(std::string("The item table has none of these items."));
}

/// Lays the menu's headings and tables out one below the other from the first heading down. A table is as tall as
/// the lines of its shown entries, so that hidden entries leave no gap and no table runs into the next heading.
void StackMenuTables(const Ref<Node>& column) {
    constexpr float kGap = 4;
    // Upper edge of the space still free. Stacking lowers it, and it stays empty until the first
    // shown child has set it.
    Maybe<float> top;
    float middle = 0;
    for (const Ref<Node>& child : column->Children()) {
        if (!child->IsActive()) continue;
        const Vec3 at = child->LocalPosition();
        const Ref<ui::Grid> grid = child->GetComponent<ui::Grid>();
        if (!grid) {
            const Ref<ui::Widget> heading = child->GetComponent<ui::Widget>();
            const float height = heading ? heading->Size().y : 0;
            // The first heading keeps its place and fixes the column: its upper edge starts the
            // stack and its x becomes the tables' middle. At y 100 with a height of 40, top starts
            // at 120 and the next child begins at 120 - 40 - 4 = 76.
            if (!top) top = at.y + height / 2, middle = at.x;
            child->SetLocalPosition({at.x, *top - height / 2, at.z});
            top = *top - height - kGap;
            continue;
        }
        // The grid's pivot is its top line's middle.
        grid->Reposition();
        // Raising perLine to at least 1 keeps the division below from dividing by zero.
        const int shown = static_cast<int>(grid->Items().size()), perLine = std::max(grid->perLine, 1);
        const float from = top.Or(at.y + grid->cell.y / 2);
        child->SetLocalPosition({middle, from - grid->cell.y / 2, at.z});
        // Rounds up to whole lines: five entries at three per line give (5 + 2) / 3 = 2. With
        // cells 80 high and a start of 76, the next child begins at 76 - 160 - 4 = -88. A table
        // with nothing shown takes up just the gap.
        top = from - static_cast<float>((shown + perLine - 1) / perLine) * grid->cell.y - kGap;
    }
}

/// The testers' toasts end in "on" or "off".
std::string OnOff(bool on) {
    return on ? "開" : "關";
}

}  // namespace

// Without the tab nothing is bound. The methods that fold the menu check toggle_Menu and
// Anim_Special for null before using them.
void MainUIMgr::BindSpecialMenu() {
    const Ref<Node> tab = Find(kMenuTab);
    if (!tab) return;
    ButtonGroup[Event] = _ButtonGroup::Of(Child("Main/Special"), tab);
    tab->SetLocalPosition(kFoldedTabAt);
    toggle_Menu = tab->GetComponent<ui::Toggle>();
    // The toggle serves as memory of the folded state, and BtnClick_Special flips it. Left
    // enabled, it and the tab's PlayTween could answer the same tap as well and undo or repeat the
    // change.
    if (toggle_Menu) toggle_Menu->SetEnabled(false);
    if (const auto trigger = tab->GetComponent<ui::PlayTween>()) trigger->SetEnabled(false);
    ui::Listen(tab).click = {this, &MainUIMgr::BtnClick_Special};
    if (const Ref<Node> twin = tab->Find("Off/Mask/Btn")) ui::Listen(twin).click = {this, &MainUIMgr::BtnClick_Special};
    Anim_Special = Find<ui::TweenPosition>("Main/Special/SceneObject/Anim");
    if (const auto adaptor = Find<SafeAreaAdaptor>("Main/Special/SceneObject"))
        adaptor->RegistOnRotation({this, &MainUIMgr::UpdateSafeArea});
    // Has to come after the lookups above, since it returns at once unless toggle_Menu and
    // Anim_Special are set. It also brings the menu into its first, folded state.
    UpdateSafeArea();
}

// Computes both ends of the slide from the right edge's inset and folds the menu in. It runs on
// rotation too, so an open menu folds when the screen turns and the next tap plays between the new
// ends.
void MainUIMgr::UpdateSafeArea() {
    const Ref<ui::Anchors> anchor = Find<ui::Anchors>("Main/Special/SceneObject");
    if (!anchor || !Anim_Special || !toggle_Menu) return;
    // The inset is cut to whole units and loses its sign: an offset of -30.6 gives 30, so the
    // panel stands at x 317 when folded and at x 30 when unfolded.
    const float inset = std::abs(static_cast<float>(static_cast<int>(anchor->At(ui::Edge::Right).absolute)));
    Anim_Special->from = {kMenuWidth - inset, 0, 0};
    Anim_Special->to = {inset, 0, 0};
    // On means folded, and Play(false) runs the animation back to its start; BtnClick_Special
    // relies on the two agreeing.
    toggle_Menu->SetOn(true);
    Anim_Special->Play(false);
    PlaceMenuTab(false);
}

// The unfolded place follows the end of the slide: with an inset of 30 the shift is 30 - 266 =
// -236, which puts the tab at x -436. UpdateSafeArea therefore sets the animation's ends before it
// calls this.
void MainUIMgr::PlaceMenuTab(bool unfolded) {
    const Ref<Node> tab = Find(kMenuTab);
    if (!tab) return;
    const float shift = unfolded && Anim_Special ? Anim_Special->to.x - kUnfoldedTabShift : 0;
    tab->SetLocalPosition({kFoldedTabAt.x + shift, kFoldedTabAt.y, kFoldedTabAt.z});
    if (const Ref<Node> arrow = tab->Find("On")) arrow->SetLocalScale({unfolded ? -1.0f : 1.0f, 1, 1});
}

void MainUIMgr::SetMenuClick() {
    for (const MenuEntry& entry : kMenu) {
        const Ref<Node> item = Find(MenuPath(entry.path));
        if (!item) continue;
        entry.plain ? SetItemEvent(item->Child("Btn"), entry.plain)
                    : SetItemEvent(item->Child("Btn"), entry.withParam, entry.param);
        if (entry.icon == 0) continue;
        if (const auto icon = item->Find<ui::Sprite>("Btn/Icon"))
            icon->SetSprite(engine::Compose("icon_{0}", entry.icon));
    }
    for (const std::string_view hidden : kHiddenEntries) ShowIfPresent(Find(MenuPath(hidden)), false);
    // The testers' rows are switched both ways, so those that the layout shows disappear when
    // debug is off, and then they get no handler here.
    const bool forTesters = LinkSystem::GetSystemDebug();
    for (const auto& [path, handler] : kTestersEntries) {
        const Ref<Node> item = Find(MenuPath(path));
        if (!item) continue;
        item->SetActive(forTesters);
        if (forTesters) SetItemEvent(item->Child("Btn"), handler);
    }
    // The stacking counts shown entries, so it has to follow the hiding above or it would leave
    // room for hidden ones. Cutting off the closing slash gives the path of the column itself.
    if (const Ref<Node> column = Find(kMenuTables.substr(0, kMenuTables.size() - 1))) StackMenuTables(column);
}

// The handler gets the button's parent, which is the entry, and not the tapped button. The menu
// folds first, even if the handler then refuses.
void MainUIMgr::SetItemEvent(const Ref<Node>& item, Plain handler) {
    if (!item) return;
    ui::Listen(item).click = {this, [this, handler](Ref<Node> tapped) {
                                  ClickMenuItem();
                                  (this->*handler)(tapped->Parent());
                              }};
}

void MainUIMgr::SetItemEvent(const Ref<Node>& item, WithParam handler, int param) {
    if (!item) return;
    ui::Listen(item).click = {this, [this, handler, param](Ref<Node> tapped) {
                                  ClickMenuItem();
                                  (this->*handler)(tapped->Parent(), param);
                              }};
}

// Flips the menu. The state before the tap doubles as the direction: if the menu was folded, the
// toggle goes off, the animation plays forward and the tab moves out beside the panel. If the
// toggle or the animation is missing, nothing changes, so the state and the picture stay in step.
void MainUIMgr::BtnClick_Special(Ref<Node>) {
    Taps::PlayConfirm();
    if (!toggle_Menu || !Anim_Special) return;
    const bool folded = toggle_Menu->IsOn();
    toggle_Menu->SetOn(!folded);
    Anim_Special->Play(folded);
    PlaceMenuTab(folded);
}

// Sets the folded state outright instead of flipping it, so a call with the menu already folded
// leaves it folded.
void MainUIMgr::ClickMenuItem() {
    ClearHomeSelection();
    if (toggle_Menu) toggle_Menu->SetOn(true);
    if (Anim_Special) Anim_Special->Play(false);
    PlaceMenuTab(false);
}

// The entries

void MainUIMgr::BtnClick_Quest(Ref<Node>) {
    Taps::PlayConfirm();
    // The camera stands still under the quests, and moves again only when they close; so it stops only for a
    // window that will open.
    if (!FlowMgr::instance->CheckScene(Scene::Quest)) return;
    TouchBase::SwitchZoomAndCamMove(false);
    FlowMgr::instance->LoadScene(Scene::Quest, nullptr, {this, &MainUIMgr::OnQuestSceneLoaded});
}

// Finishes what BtnClick_Quest began. If the quests can't be shown, the camera has to be released
// and the scene unloaded here, or the camera would stay still with no quest window to close. The
// main UI is hidden only on success.
void MainUIMgr::OnQuestSceneLoaded(Ref<engine::Scene> scene) {
    if (!FeatureCalls::Hooks().showQuests(scene)) {
        TouchBase::SwitchZoomAndCamMove(true);
        if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::Quest);
        return;
    }
    ShowMainUI(false, true);
}

void MainUIMgr::BtnClick_Force(Ref<Node>) {
    Taps::PlayConfirm();
    FeatureCalls::Hooks().openForces();
}

void MainUIMgr::BtnClick_Factory_Upgrade(Ref<Node>) {
    Taps::PlayConfirm();
    Open(Scene::FactoryUpgrade, Backdrop::Frozen, {this, &MainUIMgr::SceneFinish});
}

void MainUIMgr::BtnClick_Factory_Upgrade_New(Ref<Node>, int param) {
    Taps::PlayConfirm();
    // The page is passed on before the building check, so the hook hears of it even when the tap
    // ends in the notice.
    FeatureCalls::Hooks().factoryUpgradePage(param);
    if (!IsBuilt(kMilitaryArea, kUpgradeSlot)) return SayNotBuilt(kUpgradeBuilding);
    Open(Scene::FactoryUpgrade, Backdrop::Frozen, {this, &MainUIMgr::SceneFinish}, param);
}

void MainUIMgr::BtnClick_DIY(Ref<Node>) {
    Taps::PlayConfirm();
    if (FeatureCalls::Hooks().troopEditLockedByTutorial()) return Msg::Show(kFormationInTutorial);
    Open(Scene::TroopEdit, Backdrop::Frozen, {this, &MainUIMgr::FormatSceneCB});
}

void MainUIMgr::BtnClick_FactoryRepair(Ref<Node>) {
    Taps::PlayConfirm();
    // The level decides here, and not slot data as in IsBuilt, because the docks have no single
    // slot to ask for.
    if (SysPluginHome::GetBuildingLV(kRepairDock) < 1) return SayNotBuilt(kRepairBuilding);
    Open(Scene::FactoryRepair, Backdrop::Frozen, {this, &MainUIMgr::SceneFinish});
}

void MainUIMgr::BtnClick_Tech(Ref<Node>) {
    if (!IsBuilt(kResearchArea, kResearchSlot)) {
        const Maybe<BuildData> research = SysPluginHome::GetBuildDataByType(kResearchType);
        return SayNotBuilt(research ? research->m_NameID : 0);
    }
    Open(Scene::Tech, Backdrop::Frozen, {this, &MainUIMgr::TechSceneCB});
}

// Serves an upgrade entry and a testers' one. ClickMenuItem has already cleared the home selection
// for taps from the menu; clearing it here covers direct calls as well.
void MainUIMgr::BtnClick_Caption_Test(Ref<Node>) {
    Taps::PlayConfirm();
    ClearHomeSelection();
    Open(Scene::Hero, Backdrop::Frozen, {this, &MainUIMgr::HeroSceneCB});
}

void MainUIMgr::BtnClick_EmptyFunction(Ref<Node>) {
    Taps::PlayConfirm();
    Msg::Show(kComingSoon);
}

void MainUIMgr::BtnClick_MilitaryInfo(Ref<Node>) {
    Open(Scene::SecurityCenter, Backdrop::Frozen, {this, &MainUIMgr::SceneAssemblyFinish});
}

void MainUIMgr::BtnClick_DefCenter(Ref<Node>) {
    Open(Scene::Defence, Backdrop::Live, {this, &MainUIMgr::HideMainUI});
    ClearHomeSelection();
}

void MainUIMgr::BtnClick_DefCenter_Weapon(Ref<Node>) {
    Taps::PlayConfirm();
    Msg::Show(kNotThereYet);
}

void MainUIMgr::BtnClick_TransferToHelpScene(Ref<Node>) {
    Taps::PlayConfirm();
    if (!SysPluginGuild::HasGuild()) return Msg::Show(kNeedsGuild);
    Open(Scene::GuildHelp, Backdrop::Frozen, {this, &MainUIMgr::OnLoadHelpSceneFinish_});
}

void MainUIMgr::BtnClick_ExchangeHouse(Ref<Node>) {
    Taps::PlayConfirm();
    Open(Scene::ExchangeHouse, Backdrop::Frozen, {this, &MainUIMgr::SceneFinish});
}

void MainUIMgr::BtnClick_DailyReward(Ref<Node>) {
    Taps::PlayConfirm();
    ShowDailyReward();
}

void MainUIMgr::BtnClick_RankInfo(Ref<Node>) {
    Taps::PlayConfirm();
    if (FlowMgr::instance && FlowMgr::instance->CheckScene(Scene::RankInfo)) FlowMgr::instance->ShowRankInfoScene();
}

// The testers' entries. Their commands go to the server as chat lines, which a testers' server carries out. Items
// that the item table lacks are left out, since a command that names one changes nothing.

void MainUIMgr::BtnClick_QA_Test(Ref<Node>) {
    FeatureCalls::Hooks().openTestersTool();
}

void MainUIMgr::BtnClick_WorkStation_Test(Ref<Node>) {
    Taps::PlayConfirm();
    if (!SendItems({{20006, 20020}, {20401, 20405}}, 10)) SayNoSuchItems();
}

// Creates no guild itself but sends two commands. The second has the id and amount pairs that
// SendItems builds, a million each of 2, 3 and 4, but without a look at the item table.
void MainUIMgr::BtnClick_CreateGuild_Test(Ref<Node>) {
    Taps::PlayConfirm();
    SendCommand("!upbuild,1,0,10");
    SendCommand("!res,2,1000000,3,1000000,4,1000000");
}

void MainUIMgr::BtnClick_ReactorCore_Test(Ref<Node>) {
    Taps::PlayConfirm();
    if (!SendItems({{11101, 11110}}, 10)) SayNoSuchItems();
}

void MainUIMgr::BtnClick_AddLordExp_Test(Ref<Node>) {
    Taps::PlayConfirm();
    SendCommand("!addlordexp,9999999");
}

void MainUIMgr::BtnClick_TutorEnable_Test(Ref<Node>) {
    Taps::PlayConfirm();
    // The hook answers with the state after the switch, where true means that the tutorial is now
    // off. toggleBattleLog below answers with the state before it, so the two results can't be
    // read alike.
    const bool disabled = FeatureCalls::Hooks().toggleTutorialPages();
    Msg::Show(std::string(disabled ? "測試模式 : 關閉新手引導" : "測試模式 : 開啟新手引導"));
}

void MainUIMgr::BtnClick_TutorDeleteJSON_Test(Ref<Node>) {
    Taps::PlayConfirm();
    FeatureCalls::Hooks().deleteTutorialPages();
    Msg::Show(std::string("測試模式 : 已初始 已刪除 本帳號新手引導 JSON"));
}

void MainUIMgr::BtnClick_GetLogPath(Ref<Node>) {
    const bool wasOn = FeatureCalls::Hooks().toggleBattleLog();
    Msg::Show("戰鬥紀錄:" + OnOff(!wasOn));
    Msg::Show("存檔路徑:" + engine::DataFolder().string());
}

void MainUIMgr::BtnClick_GetItemID(Ref<Node>) {
    // The exchange stores the flipped flag and returns the old one, which the toast negates to
    // name the new state.
    const bool wasOn = std::exchange(OpenItemID, !OpenItemID);
    Msg::Show("道具ID:" + OnOff(!wasOn));
}

// Fills a guild record from the player's id alone. Id 123456 gives the name "123456" and the short
// name "456"; an id of up to three digits is used whole. The names repeat for the same id, while
// the badge parts are rolled anew from 0 to 15.
GuildInfo MainUIMgr::QuickGuild(int64_t userID) {
    // Static, so the generator is seeded once and its sequence runs on across calls.
    static std::mt19937 dice{std::random_device{}()};
    GuildInfo guild;
    const std::string name = std::to_string(userID);
    guild.name = name;
    guild.short_name = name.size() > 3 ? name.substr(name.size() - 3) : name;
    guild.language = 0;
    guild.inner_declaration = name + " 快速創建";
    std::uniform_int_distribution<int> badge(0, 15);
    for (uint16_t& part : guild.icon) part = static_cast<uint16_t>(badge(dice));
    return guild;
}

void MainUIMgr::BtnClick_CreateGuildByPlayerID(Ref<Node>) {
    FeatureCalls::Hooks().createGuild(QuickGuild(PlayerData::id()));
}

void MainUIMgr::BtnClick_ShowGalaxyBarrier(Ref<Node>) {
    // No value means that the galaxy map isn't up. Otherwise the flag is the state before the
    // switch: true makes the toast speak of closing the display, false of showing it.
    const Maybe<bool> shown = FeatureCalls::Hooks().toggleGalaxyBarrier();
    if (!shown) return Msg::Show(std::string("不在 Galaxy 大地圖上，無法使用"));
    Msg::Show(std::string(*shown ? "關閉" : "顯示") + "地塊顯示範圍");
}
