/*
 * Dresses the menu's buttons, turns a press into its handler and finds the menu a place beside an
 * object. One table indexed by button kind feeds both rows: `SetBtn` fills the older row's
 * `GalaxyPopupBtn` entries, `SetNewBtn` the newer universal buttons, and both take the tap's
 * action from `HandlerOf`. In the older row a tap passes from `OnUIPress` through `OnUITouchUp` to
 * a coroutine that runs the entry's `func` once the button's fade is over. Colours, greying and
 * the hunt handler are settled while dressing, so the page's selection and monster rows have to be
 * in place first.
 */
#include <algorithm>
#include <array>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/guild/GuildManager.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/ButtonController.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pivot.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/PlayTween.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

using Type = GalaxyUISpacePopUp::GalaxyPopUpBtnType;
using Handler = void (GalaxyUISpacePopUp::*)();
using NodeHandler = void (GalaxyUISpacePopUp::*)(Ref<Node>);

constexpr int kAttackSound = 1001;
constexpr int kEnterSound = 1013;
constexpr TextId kDefaultNewText{210000001};
// Zero doubles as "leave the button's sound alone": `SetNewBtn` sets a custom sound only for other
// values.
constexpr int kNoSound = 0;

/// How a button of one kind is dressed: the older row's title and icon, the newer row's look, text and click sound,
/// and what a tap runs. Kinds with no older-row text are dressed only in the newer row.
struct ButtonLook {
    int oldText = 0;
    std::string_view icon;
    ButtonEnum::eStatus status = ButtonEnum::GREEN;
    int newText = 0;
    int sound = kNoSound;
    // A kind fills one of these two. `nodeHandler` is for orders that need the pressed button, and
    // `HandlerOf` prefers it when it is set.
    Handler handler = nullptr;
    NodeHandler nodeHandler = nullptr;
};

using P = GalaxyUISpacePopUp;
constexpr auto kGreen = ButtonEnum::GREEN;
constexpr auto kBlue = ButtonEnum::BLUE;
constexpr auto kRed = ButtonEnum::RED;
constexpr auto kGray = ButtonEnum::GRAY;

// Teleport (14) and ChangeServer (29) have no look and no action: what they should do is not settled.
const std::array<ButtonLook, P::MiningCore + 1> kLooks = [] {
    // Entries are assigned by enum name, so reordering the kinds does not shift them. The size is
    // tied to `MiningCore` being the last kind: one added after it needs both this bound and the
    // one in `IsUndressed` moved.
    std::array<ButtonLook, P::MiningCore + 1> looks{};
    looks[P::ObjInfo] = {651, "icon_info", kBlue, 651, kNoSound, &P::OnClickObjInfo};
    looks[P::TriggerObjInfo] = {651, "icon_info", kBlue, 651, kNoSound, &P::OnClickTriggerObjInfo};
    looks[P::PlayerInfo] = {200010001, "icon_menubase_004", kGreen, 200010001, kNoSound, &P::OnClickPlayerInfo};
    looks[P::GuildInfo] = {653, "icon_info", kGreen, 653, kNoSound, &P::OnClickGuildInfo};
    looks[P::FunctionInfo] = {654, "icon_info", kGreen, 654, kNoSound, &P::OnClickFunctionInfo};
    looks[P::Attack] = {202001001, "icon_attack", kRed, 202001001, kAttackSound, nullptr, &P::OnClickAttack};
    looks[P::Rally] = {202001002, "icon_Rally", kRed, 202001002, kAttackSound, nullptr, &P::OnClickRally};
    looks[P::Scout] = {202001003, "icon_explore", kBlue, 202001003, kNoSound, &P::OnClickScout};
    looks[P::Return] = {202001008, "icon_menutech_003", kGreen, 202001008, kNoSound, &P::OnClickReturnBase};
    looks[P::SpeedUp] = {100004009, "icon_S_middle", kGreen, 100004009, kNoSound, &P::OnClickSpeedUp};
    looks[P::Dismiss] = {660, "icon_S_middle", kGreen, 660, kNoSound, &P::OnClickDismiss};
    looks[P::Freight] = {202001011, "icon_menubase_005", kBlue, 202001011, kNoSound, &P::OnClickfreight};
    looks[P::Reinforce] = {202001004, "icon_menubase_006", kBlue, 202001004, kNoSound, &P::OnClickReinforce};
    looks[P::Collect] = {202001005, "icon_menuresource_002", kBlue, 202001005, kNoSound, &P::OnClickCollect};
    looks[P::Enter] = {202001010, "icon_menubase_001", kBlue, 202001010, kEnterSound, &P::OnClickEnterSpace};
    looks[P::EnterSecurityCenter] = {900818,   "icon_menubase_002",           kBlue, 900818,
                                     kNoSound, &P::OnClickEnterSecurityCenter};
    looks[P::EnterDefCenter] = {900424, "icon_900424", kGreen, 900424, kNoSound, &P::OnClickEnterDefCenter};
    looks[P::Invite] = {208112002, "icon_S_middle", kGreen, 208112002, kNoSound, &P::OnClickInvite};
    // This run relies on the kinds from `PutSatellite` to `DefendWonder` being contiguous in the
    // enum and in the order of their texts. `AttackWonder` is eight after `PutSatellite`, so it
    // gets text 681 + 8 = 689.
    for (int type = P::PutSatellite; type <= P::DefendWonder; ++type) {
        const int text = 681 + (type - P::PutSatellite);
        looks[type] = {text, "icon_S_middle", kGreen, text, kNoSound, &P::OnClickComingSoon};
    }
    // Shares the handler of `Attack` but never becomes a hunt, because the hunt checks test for
    // `Attack` alone.
    looks[P::AttackUniverse] = {202001001, "icon_attack", kRed, 202001001, kAttackSound, nullptr, &P::OnClickAttack};
    looks[P::ScoutUniverse] = {202001003, "icon_S_middle", kGreen, 202001003, kNoSound, &P::OnClickScoutUniverse};
    looks[P::BuildSpaceBase] = {921, "icon_S_middle", kGreen, 921, kNoSound, &P::OnClickBuildSpaceBase};
    looks[P::EnterAdventure] = {901026, "icon_menuadventure_001", kGreen, 901026, kNoSound, &P::OnClickEnterAdventure};
    looks[P::EnterRace] = {901027, "icon_900405", kGreen, 901027, kNoSound, &P::OnClickEnterRace};
    looks[P::NoEnterRace] = {901027, "icon_900405", kGray, 901027, kNoSound, &P::OnClickNoEnterRace};
    looks[P::AttackPlayer] = {202001001, "icon_attack",          kRed, 202001001, kAttackSound,
                              nullptr,   &P::OnClickAttackPlayer};
    looks[P::Watchwar] = {900817, "icon_menubase_003", kGray, 900817, kNoSound, &P::OnClickWatchWar};
    looks[P::WatchMonsterWar] = {900817, "icon_menubase_003", kGray, 900817, kNoSound, &P::OnClickWatchMonsterWar};
    looks[P::AttackPirate] = {202001001, "icon_attack", kRed, 202001001, kAttackSound, &P::OnClickAttackPirate};
    looks[P::FixedPointTeleport] = {0, {}, kBlue, 210000001, kNoSound, &P::OnClickFixedPointTeleport};
    looks[P::Investigation] = {0, {}, kGreen, 202001003, kNoSound, &P::OnClickInvestigation};
    looks[P::CreateBuilding] = {0, {}, kBlue, 202001007, kNoSound, &P::OnClickConstruct};
    looks[P::GuildResourceCollect] = {0, {}, kBlue, 202001005, kNoSound, &P::OnClickGuildResCollect};
    looks[P::MiningCore] = {0, {}, kBlue, 202001013, kNoSound, &P::OnClickMiningCore};
    return looks;
}();

// Guards the lookups in `kLooks`: the two kinds left without a look, and any number outside the
// table, are turned away before `at` is reached. It takes an int so that out-of-range values can
// be tested as well.
bool IsUndressed(int type) {
    return type == P::Teleport || type == P::ChangeServer || type < 0 || type > P::MiningCore;
}

constexpr Color kCostColor = Color::Bytes(255, 210, 112);
constexpr Color kTitleColor = Color::Bytes(206, 254, 255);
constexpr Color kShortColor = Color::Bytes(226, 119, 90);

/// The "Selected" fade of an older-row button, if it has one.
Ref<ui::TweenAlpha> SelectedFade(const Ref<Node>& btn) {
    // A missing button, child or component all end in null, which `IsFading` reads as "not
    // fading"; callers need no checks of their own.
    const Ref<Node> selected = btn ? btn->Find("Selected") : nullptr;
    return selected ? selected->GetComponent<ui::TweenAlpha>() : nullptr;
}

bool IsFading(const Ref<ui::TweenAlpha>& tween) {
    return tween && tween->IsEnabled();
}

}  // namespace

// The hunt state has no flag of its own; it is read from whether the first monster row is active.
// A page must therefore switch its rows before it dresses an attack button, or the button gets the
// wrong handler and icon.
bool GalaxyUISpacePopUp::IsShowingHunt() const {
    return !listMonster.empty() && listMonster.at(0) && listMonster.at(0)->IsActive();
}

// The action points that attacking the selected monster costs, taken from the level row named by
// the first variable of the selection's table row. A missing row or level gives 0, which no
// balance of zero or more falls short of.
int GalaxyUISpacePopUp::HuntCost() const {
    if (!SelObjTableData) return 0;
    const Maybe<LevelData> level = SysPluginData::GetLevelData(SelObjTableData->m_Variable.at(0));
    return level ? level->m_ActivePowerCost : 0;
}

bool GalaxyUISpacePopUp::IsAdventureLocked() const {
    const Maybe<PveStageData> next = SysPluginPVE::GetNextPveQuestStageData();
    // With no next stage or no selected row the adventure counts as open, so the button keeps its
    // normal look.
    if (!next || !SelObjTableData) return false;
    // The first two variables of the selected row are its zone and group. With the next stage in
    // zone 2 and the selection in zone 3, 2 < 3 locks it.
    return next->m_ZoneID < SelObjTableData->m_Variable.at(0) || next->m_GroupID < SelObjTableData->m_Variable.at(1);
}

Action<> GalaxyUISpacePopUp::HandlerOf(GalaxyPopUpBtnType type, Ref<Node> btn) {
    if (IsUndressed(type)) return {};
    // Decided when the button is dressed, not when it is tapped: if the monster rows change later,
    // the button must be dressed again.
    if (type == Attack && IsShowingHunt()) return {this, &GalaxyUISpacePopUp::OnClickHunt};
    const ButtonLook& look = kLooks.at(type);
    // The button is captured here because the action itself takes no argument, while these
    // handlers pass the node on to their continuation.
    if (look.nodeHandler) return {this, [this, method = look.nodeHandler, btn] { (this->*method)(btn); }};
    return {this, look.handler};
}

void GalaxyUISpacePopUp::SetBtn(GalaxyPopupBtn& btnObj, GalaxyPopUpBtnType type) {
    if (const Ref<engine::Collider> collider = btnObj.btn ? btnObj.btn->GetComponent<engine::Collider>() : nullptr) {
        collider->SetEnabled(true);
    }
    // Colours are put back first, since an earlier dressing of the same button may have left it in
    // the short-of-points or grey colour.
    if (btnObj.spriteMonsterIcon) btnObj.spriteMonsterIcon->SetColor(kCostColor);
    if (btnObj.textMonsterCost) btnObj.textMonsterCost->SetColor(kCostColor);
    if (btnObj.titleBtn) btnObj.titleBtn->SetColor(kTitleColor);
    // Kinds from `FixedPointTeleport` on have no older-row text or icon. The test goes by enum
    // order, so a kind meant for the older row has to stand before it.
    if (IsUndressed(type) || type >= FixedPointTeleport) return;

    const ButtonLook& look = kLooks.at(type);
    if (btnObj.titleBtn) btnObj.titleBtn->SetText(SysPlugin::Sys_GetTextData(TextId{look.oldText}));
    if (btnObj.objCommonIcon) btnObj.objCommonIcon->SetActive(true);
    if (btnObj.objMonsterIcon) btnObj.objMonsterIcon->SetActive(false);
    if (btnObj.spriteCommonIcon) btnObj.spriteCommonIcon->SetSprite(look.icon);
    btnObj.func = HandlerOf(type, btnObj.btn);

    if (type == Attack && IsShowingHunt()) {
        if (btnObj.objCommonIcon) btnObj.objCommonIcon->SetActive(false);
        if (btnObj.objMonsterIcon) btnObj.objMonsterIcon->SetActive(true);
        const int cost = HuntCost();
        // Having exactly the cost is enough: at a cost of 10, a balance of 10 keeps the normal
        // colours and 9 turns icon, cost and title to the short colour. The handler stays bound
        // either way.
        if (SysPluginResource::Instance()->GetResourceValue(ResourceType::ACTION_POINT) < cost) {
            if (btnObj.spriteMonsterIcon) btnObj.spriteMonsterIcon->SetColor(kShortColor);
            if (btnObj.textMonsterCost) btnObj.textMonsterCost->SetColor(kShortColor);
            if (btnObj.titleBtn) btnObj.titleBtn->SetColor(kShortColor);
        }
        if (btnObj.textMonsterCost) btnObj.textMonsterCost->SetText(Format::ValueFormat(cost));
    }
    const bool grey = type == NoEnterRace || (type == EnterAdventure && IsAdventureLocked());
    if (grey && btnObj.titleBtn) btnObj.titleBtn->SetColor(Format::GetBtnCtrlSpriteLabelColor(ButtonController::GRAY));
}

void GalaxyUISpacePopUp::SetNewBtn(const Ref<UniversalButton>& btnOnj, GalaxyPopUpBtnType type) {
    // Gives every button a known state first; a kind without a look keeps this green button and
    // default text, with no handler from here.
    btnOnj->SetUp();
    btnOnj->SetStatus(ButtonEnum::GREEN);
    btnOnj->ShowText(SysPlugin::Sys_GetTextData(kDefaultNewText));
    if (IsUndressed(type)) return;

    const ButtonLook& look = kLooks.at(type);
    ButtonEnum::eStatus status = look.status;
    if (type == Attack && IsShowingHunt() && SelObjTableData) {
        const Maybe<LevelData> level = SysPluginData::GetLevelData(SelObjTableData->m_Variable.at(0));
        if (level &&
            level->m_ActivePowerCost > SysPluginResource::Instance()->GetResourceValue(ResourceType::ACTION_POINT)) {
            status = ButtonEnum::GRAY;
        }
    }
    if (type == EnterAdventure && IsAdventureLocked()) status = ButtonEnum::GRAY;
    // Replaces the table's blue, so `m_BtnEnable` must be up to date before the teleport button is
    // dressed.
    if (type == FixedPointTeleport) status = m_BtnEnable ? ButtonEnum::BLUE : ButtonEnum::GRAY;
    // Grey changes only the status passed on; the kind's handler is handed over all the same.
    btnOnj->SetUp(status, HandlerOf(type, btnOnj->GetNode()));
    btnOnj->ShowText(SysPlugin::Sys_GetTextData(TextId{look.newText}));
    if (look.sound != kNoSound) btnOnj->SetCustomSound(look.sound);
}

void GalaxyUISpacePopUp::OnUIPress(Ref<Node> UIobj) {
    // The first press holds until `OnUITouchUp` clears it, so a second finger cannot take over the
    // button being pressed.
    if (PressDownObj) return;
    for (GalaxyPopupBtn& entry : listObjBtn) {
        if (entry.btn != UIobj) continue;
        PressDownObj = UIobj;
        if (entry.btntween) entry.btntween->Play(true);
        return;
    }
}

void GalaxyUISpacePopUp::OnUITouchUp() {
    if (!PressDownObj) return;
    for (GalaxyPopupBtn& entry : listObjBtn) {
        if (entry.btn != PressDownObj) continue;
        entry.btntween = entry.btn->GetComponent<ui::PlayTween>();
        const Ref<ui::TweenAlpha> fade = SelectedFade(entry.btn);
        // The highlight is hidden at once only when no fade is running; a running fade is left to
        // finish, and `WaitTweenFinish` waits for it.
        if (entry.btntween && !IsFading(fade)) {
            if (const Ref<Node> selected = entry.btn->Find("Selected")) selected->SetActive(false);
        }
        // The order starts only if the UI still has this button selected at release; otherwise the
        // press is dropped.
        if (ui::Events::Selected() == entry.btn) Start(WaitTweenFinish(entry));
        break;
    }
    // Cleared even when no entry matched, or `OnUIPress` would ignore every later press.
    PressDownObj = nullptr;
}

// Takes the entry by value: the coroutine outlives this call by some frames, and its own copy
// keeps the `func` bound at release even if the row is dressed anew meanwhile.
Task GalaxyUISpacePopUp::WaitTweenFinish(GalaxyPopupBtn PopupBtn) {
    const Ref<ui::TweenAlpha> fade = SelectedFade(PopupBtn.btn);
    int waits = 0;
    // Waits one frame even without a fade. The count is raised after each frame, so a fade that
    // never ends holds the order for 90 frames and no longer.
    do {
        co_await Wait::EndOfFrame();
    } while (IsFading(fade) && ++waits < kMaxTweenWaits);
    PopupBtn.func();
}

Maybe<Vec2> GalaxyUISpacePopUp::PlaceBeside(Vec2 pos, float width, float height, Vec2 screen, Vec2 menu) {
    // Halves of the screen and of the menu are whole numbers, rounded toward zero.
    const float W = static_cast<float>(engine::ToInt(screen.x) / 2),
                H = static_cast<float>(engine::ToInt(screen.y) / 2);
    // Whole sizes test whether the menu fits beyond the object's edge; halves give the result,
    // which is the menu's centre.
    const float bwf = static_cast<float>(engine::ToInt(menu.x)), bhf = static_cast<float>(engine::ToInt(menu.y));
    const float hw = static_cast<float>(engine::ToInt(menu.x) / 2), hh = static_cast<float>(engine::ToInt(menu.y) / 2);
    const float x = pos.x, y = pos.y;
    if (x > W || x < -W || y > H || y < -H) return {};
    const float left = x - width / 2, right = x + width / 2, bottom = y - height / 2, top = y + height / 2;
    struct Side {
        bool fits;
        Vec2 place;
    };
    // The entries follow the order of `HintPivot`, and the comparisons are strict, so a menu that
    // would just touch the screen's edge does not fit. On a 1280 by 720 screen, with a 300 by 200
    // menu and a 100 by 100 object at (0, -200), below fails as -250 - 200 = -450 is under -360;
    // above fits as -150 + 200 = 50, giving (0, -50). At (-600, 300) the first to fit is below
    // right, at (-400, 150).
    const Side sides[kHintPivotMax] = {
        {bottom - bhf > -H && left - hw > -W && right + hw < W, {x, bottom - hh}},
        {top + bhf < H && left - hw > -W && right + hw < W, {x, top + hh}},
        {left - bwf > -W && bottom - hh > -H && top + hh < H, {left - hw, y}},
        {right + bwf < W && bottom - hh > -H && top + hh < H, {right + hw, y}},
        {left - bwf > -W && bottom - bhf > -H, {left - hw, bottom - hh}},
        {right + bwf < W && bottom - bhf > -H, {right + hw, bottom - hh}},
        {left - bwf > -W && top + bhf < H, {left - hw, top + hh}},
        {right + bwf < W && top + bhf < H, {right + hw, top + hh}},
    };
    for (const Side& side : sides) {
        if (side.fits) return side.place;
    }
    return {};
}

void GalaxyUISpacePopUp::CaculateSize(Vec2 pos, float width, float height) {
    const Vec2 menu = m_CurrentBG ? m_CurrentBG->Size() : Vec2{};
    const Maybe<Vec2> place = PlaceBeside(pos, width, height, ui::Root::ScreenSize(), menu);
    // With no fitting place the menu stays where it was.
    if (place) GetNode()->SetLocalPosition({place->x, place->y, 0});
}

void GalaxyUISpacePopUp::OnClickBG() {
    Taps::PlayClick();
    CloseMenu();
}

void GalaxyUISpacePopUp::CloseMenu() {
    if (GalaxyMain::instance) GalaxyMain::instance->ShowPopUpTool(false);
}

void GalaxyUISpacePopUp::OnBackKey() {
    // The page stands in for the HUD while a ghost is placed: closed alone, it would leave the player the ghost and
    // nothing to touch.
    if (const Shared<GalaxyTouch>& touch = GalaxyTouch::instance; touch && touch->CheckInDragObjectMode()) {
        touch->DestroyDragableObj();
    }
    CloseMenu();
}

void GalaxyUISpacePopUp::OnClickItemIconShowHint(const ItemData& itemData, const Ref<UIItemIcon>& itemIcon) {
    // Without an icon or a hint window the tap does nothing.
    if (!itemIcon || !PopWindowManager::instance || !PopWindowManager::instance->hintWindow) return;
    const std::string texts[] = {TableValueFormat::_TableValueFormat_ItemData_Name(itemData.m_ID),
                                 TableValueFormat::_TableValueFormat_ItemData_Description(itemData.m_ID)};
    std::vector<Ref<Node>> lines;
    for (const std::string& text : texts) {
        const Ref<Node> line = ResourcesLoader::Instance()->GetAssetObject<Node>(HintLabelItem::kTemplatePath)->Clone();
        const Ref<HintLabelItem> item = line->GetOrAddComponent<HintLabelItem>();
        item->SetUp();
        item->Label()->SetPivot(ui::Pivot::Left);
        item->Label()->SetText(text);
        lines.push_back(line);
    }
    PopWindowManager::instance->hintWindow->PopUp(itemIcon->GetNode()->Position(), lines, ui::Pivot::Left, false);
}
