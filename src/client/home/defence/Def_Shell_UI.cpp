/*
 * Shows the defence centre's condition and offers its repairs. OnCreated finds the controls and
 * keeps the window almost transparent; OnStarted draws it once and then polls through RepeatCheck,
 * which reveals it when the main interface is no longer active and starts a Refresh every second.
 * Refresh reads the core afresh, picks the state and the button faces, and lets CalSec set the
 * repair countdown, which CountDown_Sec runs down on its own timer. Changes in resources go to
 * RefreshBtn, which only recolours prices.
 */
#include "client/home/defence/Def_Shell_UI.h"

#include <cmath>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/tools/GalaxyUIPlayerBattleChart.h"
#include "client/home/defence/Def_Shell_GameLogic.h"
#include "client/hud/MainUIMgr.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/hints/UI_Hint.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/BuildType.h"
#include "core_api/enums/ResourceType.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Layers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(Def_Shell_UI);

namespace {

constexpr TextId kTitle{4011};
constexpr TextId kNothingToDo{199000002};
constexpr TextId kHintValue{900799};
constexpr TextId kHpHint{101000027};
constexpr TextId kShieldHint{101000013};
// Keys for GetModulusValue, not amounts. Def_Shell_GameLogic charges by its own copies of both
// keys, so the shown and charged prices agree only while the copies match.
constexpr int kFireCost = 226;
constexpr int kRepairCost = 229;
constexpr float kHiddenAlpha = 0.01f;
constexpr const char* kUi = "Panel_Page1/UI/";
// The veil over the window while it is laid out, which its first drawing ends, and no other part's, as a repair's that
// is still away while the window draws itself each second.
TimeoutManager::Waits g_LaidOut;

bool InBaseWar() {
    return SysPluginPlayer::GetBaseWarInBattle() == 1;
}

void SetPanelAlpha(const Ref<Node>& node, float alpha) {
    if (const Ref<ui::Panel> panel = node->GetComponent<ui::Panel>()) panel->SetAlpha(alpha);
}

// The two faces are separate nodes, so both can be off, which Refresh uses to clear a control
// before choosing.
void ShowFaces(const Ref<Node>& control, bool enabled, bool disabled) {
    ShowAt(control, "Btn/Enable", enabled);
    ShowAt(control, "Btn/Disable", disabled);
}

}  // namespace

// Exactly half counts as damaged: 50 of 100 gives smoke, 51 gives normal, and 0 gives fire. With
// no known maximum, a centre that has hit points shows smoke, and the division by zero is avoided.
Def_Shell_UI::State Def_Shell_UI::StateOf(int hp, int maxHp) {
    if (hp == 0) return kFire;
    const float ratio = maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0;
    return ratio > 0.5f ? kNormal : kSmoke;
}

// Picks which set of effects fits the base: levels up to 14 give 0, 15 to 19 give 1, and 20 or
// more give 2. The result indexes the smoke and fire arrays.
int Def_Shell_UI::TierOf(int baseLevel) {
    return baseLevel <= 14 ? 0 : baseLevel <= 19 ? 1 : 2;
}

// 300 points at 0.5 a second take 600 seconds. A remainder under half a second rounds to 0: 1
// point at 3 a second gives 0, which CalSec treats as no countdown.
int Def_Shell_UI::SecondsToWhole(int missing, float perSecond) {
    // A centre that does not recover shows no countdown.
    if (perSecond <= 0) return 0;
    return static_cast<int>(std::round(static_cast<float>(missing) / perSecond));
}

void Def_Shell_UI::OnCreated() {
    _Instance = this;
    _InitSet();
    // Hidden by alpha, so the node itself stays active while the window waits to be revealed.
    SetPanelAlpha(GetNode(), kHiddenAlpha);
    GetNode()->GetOrAddComponent<NumberToString>();
}

void Def_Shell_UI::_InitSet() {
    g_LaidOut.Start(true);
    // A window opened again works its countdown out afresh, whatever the last one had seen.
    _DefCenterHp_TickTime = 0;
    const Ref<UI_TitleController> title = Child<UI_TitleController>("Panel_Static/Top03");
    // Opened from the defence centre's window, its back button and the back key go back to that window.
    const bool overAnotherPage = FlowMgr::instance && FlowMgr::instance->IsOverAnotherPage(Scene::BaseShell);
    title->RegisterOnBack(overAnotherPage ? Action<>(this, [] { FlowMgr::instance->UnLoadScene(Scene::BaseShell); })
                                          : nullptr);
    title->RegisterOnClose({this, &Def_Shell_UI::CloseUI});
    title->SetUp(false);
    title->SetTitleText(Format::GetTextData(kTitle));
    const std::string ui = kUi;
    _Slider_HP = Child<ui::ProgressBar>(ui + "UnitInfo/Info_2/Variable/Slider/Slider_HP");
    _Slider_Shield = Child<ui::ProgressBar>(ui + "UnitInfo/Info_2/Variable/Slider/Slider_Shield");
    _Label_HP = Child<ui::Label>(ui + "UnitInfo/Info_2/Variable/Value/Label_HP");
    _Label_Shield = Child<ui::Label>(ui + "UnitInfo/Info_2/Variable/Value/Label_Shield");
    const Ref<Def_Shell_GameLogic> logic = GetNode()->GetOrAddComponent<Def_Shell_GameLogic>();
    Def_Shell_GameLogic::_Instance = logic;

    _Btn_Extinguish = Child(ui + "Extinguish");
    ui::Listen(_Btn_Extinguish->Child("Btn")).click = {logic.Get(), &Def_Shell_GameLogic::OutFire};
    _Btn_Extinguish->SetActive(false);
    const Ref<Node> stage = GetNode()->Root();
    for (int i = 0; i < _StateCnt; ++i) {
        // Labels and icons are taken by child order and later indexed by State, so their order in
        // the layout must match the enum.
        _State_Label.at(i) = Child(ui + "UnitInfo/Info_1/State/State_Label")->ChildAt(i);
        _State_Icon.at(i) = Child(ui + "UnitInfo/Info_1/State/State_Icon")->ChildAt(i);
        // The effects are indexed by tier and not by state, although they share the loop; their
        // nodes are named from 1.
        _Smoke_Object.at(i) = stage->Find(Format::Fill("Panel_3D_Object/SceneObject/State/{0}/Smoke", i + 1));
        _Fire_Object.at(i) = stage->Find(Format::Fill("Panel_3D_Object/SceneObject/State/{0}/Fire", i + 1));
        ShowIfPresent(_Smoke_Object.at(i), false);
        ShowIfPresent(_Fire_Object.at(i), false);
    }
    for (const char* icon : {"UnitInfo/Info_2/Static/Sprite/Icon_HP", "UnitInfo/Info_2/Static/Sprite/Icon_Shield"}) {
        ui::Listener& listener = ui::Listen(Child(ui + icon));
        // Both icons share one handler, which tells them apart by node name.
        listener.press = {this, &Def_Shell_UI::_Press_Hint};
        listener.click =
            Action<Ref<Node>>::Ownerless([](Ref<Node>) { SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick); });
    }
    _Btn_Fix_ByTime = Child(ui + "Work/Normal");
    ui::Listen(_Btn_Fix_ByTime->Child("Btn")).click = {this, &Def_Shell_UI::Fix};
    _Btn_Fix_ByRuby = Child(ui + "Work/Quick");
    ui::Listen(_Btn_Fix_ByRuby->Child("Btn")).click = {logic.Get(), &Def_Shell_GameLogic::Fix_ByRuby};
    _FixTimeOut = _Btn_Fix_ByTime->Child<ui::Label>("Btn/Enable/Label_Time");
    _OnFireCount = Child<ui::Label>(ui + "UnitInfo/Info_1/State/OnFire_Hit/Label_Times");

    // Read before anything is drawn or repaired: the slider, the countdown and the repair checks
    // all measure against this figure.
    Def_Shell_GameLogic::_MaxHP = PlayerData::GetDefCenterMaxHp();
    _ExtinguishNeedCost = static_cast<int>(SysPluginData::GetModulusValue(kFireCost));
    _FixNeedCost = static_cast<int>(SysPluginData::GetModulusValue(kRepairCost));
    // Enabled and disabled faces each have a price label, so both are filled and the price stays
    // visible whichever face shows.
    for (int face = 0; face < 2; ++face) {
        const char* path = face == 0 ? "Btn/Enable/Label_Cnt" : "Btn/Disable/Label_Cnt";
        _ExtinguishLabels.at(face) = _Btn_Extinguish->Child<ui::Label>(path);
        _FixLabels.at(face) = _Btn_Fix_ByRuby->Child<ui::Label>(path);
        _ExtinguishLabels.at(face)->SetText(Format::ValueToString(_ExtinguishNeedCost, true));
        _FixLabels.at(face)->SetText(Format::ValueToString(_FixNeedCost, true));
    }
    // Needs the labels and both prices set above.
    RefreshBtn();
    LoadModel();
}

// Replaces the model on the stage with the one for the current government centre level. If that
// level has no row or its prefab does not load, the stage stays empty.
void Def_Shell_UI::LoadModel() {
    const Ref<Node> stage = GetNode()->Root();
    _Home_Object = stage->Find("Panel_3D_Object/SceneObject/Object");
    if (!_Home_Object) return;
    if (_Home_Object->ChildCount() > 0) _Home_Object->ChildAt(0)->DestroyNow();
    const Maybe<ObjectData> row =
        SysPluginGalaxy::GetObjectData(SysPluginHome::GetBuildingLV(BuildType::GOVERNMENT_CENTER));
    const Ref<Node> model =
        row ? LoadPart(Format::Fill("bigmap\\Prefabs\\{0}", row->m_PrefabResPathLow.str())) : nullptr;
    if (model) {
        const Ref<Node> copy = model->Clone(_Home_Object);
        copy->ResetTransform();
        copy->SetLayerRecursively(engine::LayerNamed("Defence"));
    }
    // Kept hidden until RepeatCheck shows it together with the panel.
    _Home_Object->SetActive(false);
}

void Def_Shell_UI::OnStarted() {
    Refresh();
    // OnDestroyed removes this again and must name the same owner and method.
    if (SysPlugin::instance)
        SysPlugin::instance->Resource->RegistResourceChangeNotify({this, &Def_Shell_UI::RefreshBtn});
    CallRepeating(0.1f, 0.1f, &Def_Shell_UI::RepeatCheck);
    const Ref<Node> stage = GetNode()->Root();
    GalaxyUIPlayerBattleChart::FitCameraTo(stage->Find<engine::Camera>("Panel_3D_Object/Camera"),
                                           Find<ui::Widget>("Panel_Page1/UI/Model"));
}

void Def_Shell_UI::OnDestroyed() {
    if (SysPlugin::instance)
        SysPlugin::instance->Resource->RemoveResourceChangeNotify({this, &Def_Shell_UI::RefreshBtn});
}

// Runs ten times a second until the main interface is inactive or absent, then reveals panel and
// model together, cancels itself and hands over to the one-second Refresh. Without the cancel,
// each later run would set up that repetition again.
void Def_Shell_UI::RepeatCheck() {
    if (MainUIMgr::instance && MainUIMgr::instance->IsActive()) return;
    SetPanelAlpha(GetNode(), 1);
    _UIMode._Mode = UI_Mode::MODE_NORMAL;
    ShowIfPresent(_Home_Object, true);
    CancelCall(&Def_Shell_UI::RepeatCheck);
    CallRepeating(0, 1, &Def_Shell_UI::Refresh);
}

// Redraws everything from the core's current values, so it can be called at any moment after
// _InitSet, by the timer or by an answer. It clears labels, icons and button faces first and then
// switches on those that apply.
void Def_Shell_UI::Refresh() {
    const int hp = PlayerData::GetDefCenterHP();
    const int maxHp = Def_Shell_GameLogic::_MaxHP;
    _Slider_HP->SetValue(maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0);
    _Label_HP->SetText(Format::ValueToString(hp, true) + "/" + Format::ValueToString(maxHp, true));
    // The bar is always full and the label gives the maximum; no current shield value is read
    // here.
    _Slider_Shield->SetValue(1);
    _Label_Shield->SetText(Format::ValueToString(PlayerData::GetDefCenterMaxShield(), true));

    const int crashes = PlayerData::GetDefCenterFireCount();
    const Ref<Node> block = Child("Panel_Page1/UI/UnitInfo/Info_1/State/OnFire_Hit");
    block->SetActive(crashes > 0);
    // Pips fill from the first: a count of 2 lights Count1 and Count2. A count above _MaxCrash
    // lights them all.
    for (int pip = 1; pip <= _MaxCrash; ++pip) ShowAt(block, Format::Fill("Crash_Count/Count{0}", pip), pip <= crashes);
    _OnFireCount->SetText(Format::Fill("{0}/{1}", crashes, _MaxCrash));

    for (int i = 0; i < _StateCnt; ++i) {
        _State_Label.at(i)->SetActive(false);
        _State_Icon.at(i)->SetActive(false);
    }
    for (const Ref<Node>& control : {_Btn_Extinguish, _Btn_Fix_ByTime, _Btn_Fix_ByRuby})
        ShowFaces(control, false, false);
    const int tier = TierOf(SysPluginHome::GetBuildingLV(BuildType::GOVERNMENT_CENTER));
    const State state = StateOf(hp, maxHp);
    const auto hideAll = [](const std::array<Ref<Node>, _StateCnt>& effects) {
        for (const Ref<Node>& effect : effects) ShowIfPresent(effect, false);
    };
    if (state == kNormal) {
        hideAll(_Smoke_Object);
        hideAll(_Fire_Object);
    } else if (state == kSmoke) {
        ShowIfPresent(_Smoke_Object.at(tier), true);
        hideAll(_Fire_Object);
    } else {
        ShowIfPresent(_Fire_Object.at(tier), true);
        hideAll(_Smoke_Object);
    }
    _State_Label.at(state)->SetActive(true);
    _State_Icon.at(state)->SetActive(true);
    // Putting out is offered only at zero hit points, the one case in which StateOf gives fire.
    ShowFaces(_Btn_Extinguish, state == kFire, state != kFire);

    // A base war is treated like full health, so a damaged centre also shows its repair buttons
    // disabled and no remaining time while the war lasts.
    const bool whole = InBaseWar() || hp >= maxHp;
    if (whole) {
        _FixTimeOut->SetActive(false);
    } else {
        // Worked out before the label is shown, so that it does not appear with an outdated text.
        CalSec();
        _FixTimeOut->SetActive(true);
    }
    ShowFaces(_Btn_Fix_ByTime, !whole, whole);
    ShowFaces(_Btn_Fix_ByRuby, !whole, whole);
    RefreshBtn();
    // Ends the prepare, sending or waiting mode. The paid buttons and CloseUI act only in the
    // normal mode.
    _UIMode._Mode = UI_Mode::MODE_NORMAL;
    g_LaidOut.End();
}

// Also called when a resource changes, hence the check that the labels exist. Credits equal to the
// price count as enough; only a smaller amount turns the price red.
void Def_Shell_UI::RefreshBtn() {
    if (!_ExtinguishLabels[0] || !_ExtinguishLabels[1] || !_FixLabels[0] || !_FixLabels[1] || !SysPlugin::instance)
        return;
    const int credits = SysPlugin::instance->Resource->GetResourceValue(ResourceType::CREDIT);
    const Color plenty = Format::GetResTypeColor(ResourceType::CREDIT);
    for (const Ref<ui::Label>& label : _ExtinguishLabels)
        label->SetColor(credits < _ExtinguishNeedCost ? Format::GetResRedColor() : plenty);
    for (const Ref<ui::Label>& label : _FixLabels)
        label->SetColor(credits < _FixNeedCost ? Format::GetResRedColor() : plenty);
}

// Starts the countdown afresh only when the core reports a new recovery tick. Refresh calls this
// every second, and without the comparison with the last tick the time would be recomputed on each
// call instead of running down.
void Def_Shell_UI::CalSec() {
    const int hp = PlayerData::GetDefCenterHP();
    const int tick = PlayerData::GetDefCenterHpTime();
    if (InBaseWar() || Def_Shell_GameLogic::_MaxHP - hp < 1 || tick == _DefCenterHp_TickTime || tick < 1) return;
    _DefCenterHp_TickTime = tick;
    // Rows for the centre follow one another by level, so the row is the first id plus the level.
    // The rate includes modules and buffs.
    const float perSecond = static_cast<float>(SysPluginShip::GetHomeBaseValue_DurableRecovery_WithModule_WithBuff(
        {.tableID = QRN_FIRST_DEF_CENTER_SHIP_DATA_ID + SysPluginHome::GetBuildingLV(BuildType::GOVERNMENT_CENTER),
         .bwithModule = true,
         .bWithBuff = true}));
    _CountDown = SecondsToWhole(Def_Shell_GameLogic::_MaxHP - hp, perSecond);
    if (_CountDown >= 1) {
        // A countdown already running simply continues from the new value; a second timer would
        // take off two seconds each second.
        if (!IsCallPending(&Def_Shell_UI::CountDown_Sec)) CallRepeating(0, 1, &Def_Shell_UI::CountDown_Sec);
    } else {
        // A centre that does not recover, as while it burns, has no time to show.
        CancelCall(&Def_Shell_UI::CountDown_Sec);
        _FixTimeOut->SetText("");
    }
}

// Shows the value first and lowers it afterwards: from 2 it shows 2, 1 and 0 on successive calls.
// The call that shows 0 also cancels the timer and leaves -1, which CalSec overwrites at its next
// new tick.
void Def_Shell_UI::CountDown_Sec() {
    if (_CountDown < 1) CancelCall(&Def_Shell_UI::CountDown_Sec);
    _FixTimeOut->SetText(Format::SecondsFormat_WithString(_CountDown));
    --_CountDown;
}

// Shows the table's base value and what has been added to it: a base of 1000 with a maximum of
// 1200 gives 1000 and 200. Releases are ignored, and a level without a row shows no hint.
void Def_Shell_UI::_Press_Hint(Ref<Node> go, bool bPress) {
    if (!bPress || !go) return;
    const Maybe<ShipData> row = SysPluginData::GetShipData(QRN_FIRST_DEF_CENTER_SHIP_DATA_ID +
                                                           SysPluginHome::GetBuildingLV(BuildType::DEFENSE_CENTER));
    if (!row) return;
    // Any name other than Icon_HP is taken as the shield, so renaming that node would give it the
    // shield's text.
    const bool hp = go->Name() == "Icon_HP";
    const int base = hp ? row->m_Durable : row->m_Shield;
    const int most = hp ? PlayerData::GetDefCenterMaxHp() : PlayerData::GetDefCenterMaxShield();
    const std::string text =
        Format::GetTextData(hp ? kHpHint : kShieldHint) + " " + Format::Text(kHintValue, base, most - base);
    if (const Ref<UI_Hint> hint = UI_Hint::Instance()) hint->ShowDesc(text, HintWindowDirection::VERTICAL, go);
}

// Sends no repair itself: it opens the speed-up pop-up on its hit-point page, unless the base is
// at war or nothing needs repair.
void Def_Shell_UI::Fix() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (InBaseWar()) return;
    if (PlayerData::GetDefCenterHP() >= Def_Shell_GameLogic::_MaxHP) return Msg::Show(kNothingToDo);
    if (!FlowMgr::instance) return;
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP,
        {this, [this](Ref<PopSpeedup> popUp) {
             popUp->ShowHomeHpUsePage(true);
             // The title's close and the pop-up's back lead to the same handler, so either way out
             // ends in this window's ClosePopUI.
             if (const Ref<UI_TitleController> title = popUp->GetNode()->FindInChildren<UI_TitleController>(true))
                 title->RegisterOnAfterClose_({this, &Def_Shell_UI::ClosePopUI});
             popUp->SetBackCallback({this, &Def_Shell_UI::ClosePopUI});
         }});
}

// Ignored outside the normal mode, so the window cannot be closed from its title while that mode
// shows it as busy.
void Def_Shell_UI::CloseUI() {
    if (_UIMode._Mode == UI_Mode::MODE_NORMAL && FlowMgr::instance) FlowMgr::instance->BackToMainScene();
}
