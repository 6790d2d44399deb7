/*
 * Loads the battle HUD's scene on top of the running one and drives it through the replay:
 * opening, commanders' menu, battle, end screen and the way back. LoadDone finds the parts by
 * their paths, hides them, wires their buttons and only then raises bBattleUIReady; until that
 * point the part references can be null, which is why the methods test them. ShowOnly switches
 * between the parts, while the focus captions and the mask lie outside it. Battle events come in
 * as hints, messages, HP and ship counts and are passed on to BattleUIMain. A change of camera
 * also picks the side whose records SetupTimeline puts on the timeline.
 */
#include "client/battle/hud/BattleUIManager.h"
#include "client/core_bridge/TextId.h"

#include "client/battle/hud/HotKeySwitch.h"
#include "client/battle/hud/TouchOnce.h"

#include "client/battle/BattleMain.h"
#include "client/battle/BattleSceneCtrl.h"
#include "client/battle/camera/CameraControl.h"
#include "client/battle/hud/BattleUIEnd.h"
#include "client/battle/hud/BattleUIHPShip.h"
#include "client/battle/hud/BattleUIMain.h"
#include "client/battle/hud/BattleUIPlayerMenu.h"
#include "client/battle/hud/GameReadyStep.h"
#include "client/battle/replay/BattleCalculate.h"
#include "client/battle/units/BattleUtil.h"
#include "client/battle/units/HPSetting.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/helpers/Extension.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/text/RandomWords.h"
#include "platform/base/Checked.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/base/Utf8.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Root.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(BattleUIManager);

namespace {

constexpr TextId kDestroyedSuffix{254};
constexpr TextId kBuffPrefix{255};
constexpr TextId kSkillPrefix{260};
constexpr TextId kSkipCaption{263};
constexpr TextId kWeaponPrefix{102002902};
// These two buff types get a name of their own after the prefix in GetBuffTypeText; other types
// show the prefix alone.
constexpr int kShieldBreakBuff = 715;
constexpr TextId kShieldBreak{955000075}, kMindControlName{955000076};
constexpr int kMindControl = 717;
// Counted in rounds from the first event of a group, not from the one before, so a long run of
// close events still gets split.
constexpr int kGroupSpan = 30;
// Added to the local calendar year in the opening's date line: 2024 reads as 2724.
constexpr int kYearsAhead = 700;
constexpr TextId kCoordinate{991000006}, kPlaceOfTheBattle{991000007}, kWarpSucceeded{991000008};

/// The typing of two captions shares their time by their lengths in characters.
std::pair<float, float> Shares(std::string_view first, std::string_view second, float time) {
    // Counts characters, not bytes, so that text in a multi-byte script is not given too much
    // time. With 10 and 30 characters and 4 seconds, the captions get 1 and 3 seconds. At least
    // one caption must have a character, since the sum of the lengths is the divisor.
    const float length1 = static_cast<float>(engine::utf8::Length(first));
    const float length2 = static_cast<float>(engine::utf8::Length(second));
    return {time * length1 / (length1 + length2), time * length2 / (length1 + length2)};
}

std::string NameText(int nameID) {
    return SysPlugin::Sys_GetTextData(TextId{nameID});
}

}  // namespace

// Publishes the instance at once, but the HUD itself arrives later: loading runs in a coroutine,
// and bBattleUIReady stays false until LoadDone has finished. Code that needs the parts has to
// wait for that flag, not for the instance.
void BattleUIManager::OnCreated() {
    instance = this;
    bBattleUIReady = false;
    m_IsMainActiveHide = false;
    // The H key hides the HUD and brings it back.
    GetOrAddComponent<HotKeySwitch>()->m_PressCallback = {this, [this] {
                                                              // Switching the camera instead of the nodes leaves
                                                              // the active state of the parts and their running
                                                              // tweens alone. Before LoadDone there is no camera,
                                                              // and the key does nothing.
                                                              if (CameraUI)
                                                                  CameraUI->SetEnabled(!CameraUI->IsEnabled());
                                                          }};
    Start(LoadScene(std::string(kScene)));
}

void BattleUIManager::OnDestroyed() {
    bBattleUIReady = false;
    // The HUD lives in a scene of its own, loaded additively, so it has to be unloaded separately
    // from this component.
    if (const Ref<engine::Scene> scene = engine::Scene::Find("BattleUI")) engine::Scene::Unload(scene);
}

// The path is taken by value because the coroutine goes on after the caller has returned; a
// reference to the caller's temporary string would dangle by then.
Task BattleUIManager::LoadScene(std::string path) {
    co_await Wait::EndOfFrame();
    engine::Scene::Load(std::move(path), engine::LoadMode::Additive, {this, &BattleUIManager::LoadDone});
}

// Returns early when the scene failed to load or has no node with ui::Root. bBattleUIReady then
// stays false, and the part references stay unset.
void BattleUIManager::LoadDone(Ref<engine::Scene> scene) {
    if (!scene) return;
    Ref<Node> holder;
    // The first root with ui::Root is kept, but holder is overwritten on each match, so the last
    // root named Main counts.
    for (const Ref<Node>& root : scene->Roots()) {
        if (!Obj_UIRoot && root->GetComponent<ui::Root>()) Obj_UIRoot = root;
        if (root->Name() == "Main") holder = root;
    }
    if (!Obj_UIRoot) return;
    // The holder is the node that carries the scripts BattleUIMain, BattleUIHPShip and
    // BattleUIEnd. It can be a scene root of its own or the Main node under the UI root;
    // Obj_UIMain, the node that gets shown and hidden, is looked up separately below.
    if (!holder) holder = Obj_UIRoot->Find("Main");
    CameraUI = Obj_UIRoot->Find<engine::Camera>("Camera");
    Obj_UIFocus = Obj_UIRoot->Find("Focus");
    ShowIfPresent(Obj_UIFocus, false);
    if (Obj_UIFocus) {
        Obj_FocusMine = Obj_UIFocus->Find("Feature_Mine");
        Obj_FocusEnemy = Obj_UIFocus->Find("Feature_Enemy");
    }
    Obj_UIStart = Obj_UIRoot->Find("Start");
    ShowIfPresent(Obj_UIStart, false);
    Obj_UIPlayerMenu = Obj_UIRoot->Find("Player_Menu");
    if (Obj_UIPlayerMenu) {
        if (SysPlugin::instance) SetTextAt(Obj_UIPlayerMenu, "Skip/Label", SysPlugin::Sys_GetTextData(kSkipCaption));
        Obj_UIPlayerMenu->SetActive(false);
    }
    // The floating numbers' templates wait, hidden, under the HUD's templates.
    Obj_UIHPNumber = Obj_UIRoot->Child("Templates/Number_DmgEnemy");
    // The flag is read once, here, so changing it later does not change the templates. With it on,
    // the critical number comes from Templates/Number_Critical_u; the plain Obj_UIHPNumber above
    // ignores the suffix.
    const std::string_view suffix = BattleUtil::bMoveUITest ? "_u" : "";
    const auto number = [&](std::string_view name) {
        return Obj_UIRoot->Child(engine::Concat("Templates/", name, suffix));
    };
    Obj_UIHPNumber_Critical = number("Number_Critical");
    Obj_UIHPNumber_DmgEnemy = number("Number_DmgEnemy");
    Obj_UIHPNumber_DmgMine = number("Number_DmgMine");
    Obj_UIHPNumber_HotHP = number("Number_HotHP");
    Obj_UIHPNumber_HotShield = number("Number_HotShield");
    Obj_UIHPNumber_Panel = Obj_UIRoot->Find<ui::Panel>("number_panel");
    Obj_UIMask = Obj_UIRoot->Find("Mask");
    Obj_UIMain = Obj_UIRoot->Find("Main");
    if (Obj_UIMain) {
        Obj_UIMain->SetActive(false);
        m_BattleUIMain = holder ? holder->GetComponent<BattleUIMain>() : nullptr;
        if (m_BattleUIMain) {
            m_BattleUIMain->SetClickExit({this, &BattleUIManager::BackHome});
            m_BattleUIMain->SetClickFree({this, &BattleUIManager::ChangeFreeCameraByClick});
            // Binds to the BattleCalculate that exists at this moment, so it has to be there
            // before the HUD's scene has loaded.
            m_BattleUIMain->m_CallTimeChange = {BattleCalculate::Instance.Get(), &BattleCalculate::SetTime};
        }
    }
    Obj_UIHPShip = Obj_UIRoot->Find("HP_Ship");
    ShowIfPresent(Obj_UIHPShip, false);
    m_UIHPShip = holder ? holder->GetComponent<BattleUIHPShip>() : nullptr;
    // Runs before any SetHP can reach the ship panel, since m_UIHPShip is set only on the line
    // before.
    if (m_UIHPShip) m_UIHPShip->InitObjs();
    Obj_UIEnd = Obj_UIRoot->Find("Ending02");
    ShowIfPresent(Obj_UIEnd, false);
    m_UIEnd = holder ? holder->GetComponent<BattleUIEnd>() : nullptr;
    if (m_UIEnd) {
        m_UIEnd->SetBackBtnEvent({this, &BattleUIManager::BackHome});
        m_UIEnd->SetReplayBtnEvent({this, &BattleUIManager::Replay});
    }
    // The back key leaves the replay as its exit button does; windows opened over it close first.
    UIManager::Instance().AddScene(Obj_UIRoot, {this, &BattleUIManager::BackHome});
    // Raised last, so that whoever sees it true finds the parts looked up and the buttons wired.
    bBattleUIReady = true;
}

// Null until the HUD has loaded, so callers have to test the result.
Ref<engine::Camera> BattleUIManager::GetMainCanvasCamera() const {
    return m_BattleUIMain ? m_BattleUIMain->m_CanvasCamera : nullptr;
}

// Starts the load on the living instance, because a coroutine needs a component to run on. Without
// an instance nothing is loaded and the callback is not called.
void BattleUIManager::LoadScene(std::string path, engine::LoadMode mode, Action<> callback) {
    if (instance) instance->Start(instance->_LoadScene(std::move(path), mode, false, std::move(callback)));
}

Task BattleUIManager::_LoadScene(std::string path, engine::LoadMode mode, bool, Action<> callback) {
    const Ref<engine::Scene> scene = engine::Scene::Load(std::move(path), mode);
    // Polls once a frame until the scene is in. If Load returned null the loop is skipped and the
    // callback still runs, so the callback must not take it as proof that the scene is there.
    while (scene && !scene->IsLoaded()) {
        engine::Log::Info("Lading...");
        co_await Wait::Frame();
    }
    if (callback) callback();
}

// Switches the timeline at once without animation and again, animated, 1.5 seconds later. If
// m_FirstClick is set by then, the second switch is dropped so that it does not undo what the
// player chose.
Task BattleUIManager::ShowTimeLine() {
    if (!m_BattleUIMain) co_return;
    m_BattleUIMain->TimelineShowSwitch(false);
    co_await Wait::Seconds(1.5);
    // The panel is tested again because it may have gone during the wait.
    if (!m_FirstClick && m_BattleUIMain) m_BattleUIMain->TimelineShowSwitch(true);
}

// Fades a message in, holds it for a second and fades it out. Each fade takes 50 steps of 0.3 / 50
// = 0.006 seconds, and each step moves the alpha by 0.02. The panel is tested on every step, since
// the waits leave time for it to go.
Task BattleUIManager::MessageShow(Ref<ui::Panel> MsgPanel) {
    constexpr int kSteps = 50;
    constexpr float kFade = 0.3f;
    for (int step = 0; step < kSteps; ++step) {
        co_await Wait::Seconds(kFade / kSteps);
        if (MsgPanel) MsgPanel->SetAlpha(static_cast<float>(step) / kSteps);
    }
    co_await Wait::Seconds(1);
    for (int step = 0; step < kSteps; ++step) {
        if (MsgPanel) MsgPanel->SetAlpha(1 - static_cast<float>(step) / kSteps);
        if (step + 1 < kSteps) co_await Wait::Seconds(kFade / kSteps);
    }
}

// Maps an HPSetting style to the hidden node to copy the floating number from. The result is null
// for an unlisted style and also before the HUD has loaded, so callers must test it.
Ref<Node> BattleUIManager::NumberTemplate(int style) const {
    switch (style) {
        case HPSetting::kDamageMine: return Obj_UIHPNumber_DmgMine;
        case HPSetting::kDamageEnemy: return Obj_UIHPNumber_DmgEnemy;
        case HPSetting::kGainShield: return Obj_UIHPNumber_HotShield;
        case HPSetting::kGainHull: return Obj_UIHPNumber_HotHP;
        case HPSetting::kCritical: return Obj_UIHPNumber_Critical;
        default: return nullptr;
    }
}

// The opening.

void BattleUIManager::PlayBattleStartSkip(bool show, Action<> skipCallback) {
    CloseMask();
    if (!Obj_UIStart) return;
    ShowAt(Obj_UIStart, "Next", show);
    if (const Ref<ui::Button> button = Obj_UIStart->Find<ui::Button>("Next/btn")) {
        // Old handlers are cleared first, or a second call would make one click run both
        // callbacks. An empty callback leaves the button with nothing to do.
        button->onClick.Clear();
        if (skipCallback) button->onClick += std::move(skipCallback);
    }
}

// Hides the child called Mask and leaves Obj_UIMask itself as it is. The fades below switch that
// child on again before they play their tween.
void BattleUIManager::CloseMask() {
    if (Obj_UIMask) ShowAt(Obj_UIMask, "Mask", false);
}

void BattleUIManager::ShowOnly(const Ref<Node>& shown) {
    // Passing null hides all five parts. The test of part itself keeps a missing part from
    // counting as the shown one when both are null. The focus and the mask are not in this list
    // and keep their state.
    for (const Ref<Node>& part : {Obj_UIStart, Obj_UIPlayerMenu, Obj_UIMain, Obj_UIHPShip, Obj_UIEnd})
        ShowIfPresent(part, part && part == shown);
}

void BattleUIManager::Type(const Ref<Node>& label, std::string_view text, float seconds) {
    if (!label) return;
    // Reuses the label's RandomWords if it has one, so that two of them never type into the same
    // label. TotalTime is set before the text is handed over, so the new duration is in place when
    // typing begins.
    const Ref<RandomWords> words = label->GetOrAddComponent<RandomWords>();
    words->TotalTime = seconds;
    words->SetString(label, text);
}

// Shows the first half of the opening and returns at once; the typing goes on in a coroutine.
// wordPlayTime is the time for both halves of the first caption together, not for each label.
void BattleUIManager::PlayBattleStart1(float wordPlayTime, float wordStayTime) {
    ShowOnly(Obj_UIStart);
    if (!Obj_UIStart) return;
    ShowAt(Obj_UIStart, "Start01", true);
    ShowAt(Obj_UIStart, "Start02", false);
    ShowAt(Obj_UIStart, "Start01/Preface01", true);
    ShowAt(Obj_UIStart, "Start01/Preface02", true);
    Start(PlayBattleStartStep1(Obj_UIStart->Find("Start01"), Obj_UIStart->Find("Start01/Preface01/Label01"),
                               Obj_UIStart->Find("Start01/Preface01/Label02"),
                               Obj_UIStart->Find("Start01/Preface02/Label"), wordPlayTime, wordStayTime));
}

// The second half, with Start01 and Start02 swapping roles. It does not wait for the first, so the
// caller has to leave that one time to finish.
void BattleUIManager::PlayBattleStart2(float wordPlayTime, float wordStayTime) {
    ShowOnly(Obj_UIStart);
    if (!Obj_UIStart) return;
    ShowAt(Obj_UIStart, "Start02", true);
    ShowAt(Obj_UIStart, "Start01", false);
    ShowAt(Obj_UIStart, "Start02/Preface03", true);
    Start(PlayBattleStartStep2(Obj_UIStart->Find("Start02"), Obj_UIStart->Find("Start02/Preface03/Label01"),
                               Obj_UIStart->Find("Start02/Preface03/Label02"), wordPlayTime, wordStayTime));
}

std::string BattleUIManager::PlaceInSpace() {
    const std::string x = Format::Fill("{0:0.00}", 1352.25), y = Format::Fill("{0:0.00}", 1526198.23),
                      z = Format::Fill("{0:0.00}", 84915661.62);
    // Where a comma marks the decimals, the numbers are parted by semicolons.
    const std::string_view between = x.find(',') != std::string::npos ? "; " : ", ";
    // Gives 1352.25, 1526198.23, 84915661.62 or, with decimal commas, 1352,25; 1526198,23;
    // 84915661,62. Testing x is enough, because the three numbers share one format.
    return x + std::string(between) + y + std::string(between) + z;
}

// Types the coordinate line in two parts, label02 starting when label01 is done, while label03
// types the place over the whole of wordPlayTime. The references are taken by value, so the
// coroutine holds them across its waits.
Task BattleUIManager::PlayBattleStartStep1(Ref<Node> playObj, Ref<Node> label01, Ref<Node> label02, Ref<Node> label03,
                                           float wordPlayTime, float wordStayTime) {
    const std::string str1 = Format::GetTextData(kCoordinate);
    const std::string str2 = PlaceInSpace();
    const std::string str3 = Format::GetTextData(kPlaceOfTheBattle);
    const auto [time1, time2] = Shares(str1, str2, wordPlayTime);
    // ReTween with false plays the part in; with true, as at the end, it plays it out. The value
    // returned here is the time taken off the last wait.
    const float disappear = playObj ? Extension::ReTween(playObj, false, 0) : 0;
    ShowIfPresent(label01, true);
    ShowIfPresent(label02, false);
    ShowIfPresent(label03, true);
    Type(label01, str1, time1);
    Type(label03, str3, wordPlayTime);
    co_await Wait::Seconds(time1);
    ShowIfPresent(label02, true);
    Type(label02, str2, time2);
    // The part starts to leave early by disappear, so that the leaving falls within the stay time.
    // With 4 seconds of typing, 2 of staying and 0.5 for the tween, it starts at 5.5 seconds.
    co_await Wait::Seconds(time2 + wordStayTime - disappear);
    if (playObj) Extension::ReTween(playObj, true, 0);
}

// Types the local date and then the line naming the attacker, timed as in the first step. The name
// is read when the coroutine starts, so SetPlayerName has to come earlier; without a name the line
// gets an empty one.
Task BattleUIManager::PlayBattleStartStep2(Ref<Node> playObj, Ref<Node> label01, Ref<Node> label02, float wordPlayTime,
                                           float wordStayTime) {
    const engine::DateTime now = engine::DateTime::FromUnixMilliseconds(Time::UnixMilliseconds()).ToLocal();
    const std::string str1 = Format::Fill("U.C {0} {1} {2}:{3}", now.Year() + kYearsAhead,
                                          Format::GetMonthString(now.Month()), now.Hour(), now.Minute());
    const std::string str2 = Format::Text(kWarpSucceeded, m_AtkPlayerName ? *m_AtkPlayerName : std::string());
    const auto [time1, time2] = Shares(str1, str2, wordPlayTime);
    const float disappear = playObj ? Extension::ReTween(playObj, false, 0) : 0;
    ShowIfPresent(label01, true);
    ShowIfPresent(label02, false);
    Type(label01, str1, time1);
    co_await Wait::Seconds(time1);
    ShowIfPresent(label02, true);
    Type(label02, str2, time2);
    co_await Wait::Seconds(time2 + wordStayTime - disappear);
    if (playObj) Extension::ReTween(playObj, true, 0);
}

// Shows the menu with the skill lists gathered by AddLineUpCaptain, so the captains have to be
// added first. Returns null if the node or its component is missing; the other parts are hidden
// even then.
Ref<BattleUIPlayerMenu> BattleUIManager::PlayBattlePlayerMenu() {
    ShowOnly(Obj_UIPlayerMenu);
    const Ref<BattleUIPlayerMenu> menu =
        Obj_UIPlayerMenu ? Obj_UIPlayerMenu->GetComponent<BattleUIPlayerMenu>() : nullptr;
    if (!menu) return nullptr;
    menu->PlayAnim(m_ShowSkillListMine, m_ShowSkillListMineSupport, m_ShowSkillListEnemy, m_ShowSkillListEnemySupport);
    menu->SetPlayerName(m_AtkPlayerName, m_DefPlayerName);
    return menu;
}

// Sorts a captain's skills into the four lists by side and by whether the slot is the support one.
// An unknown captain is passed over. The lists only grow here, so adding the same captain twice
// shows the skills twice.
void BattleUIManager::AddLineUpCaptain(bool isOur, int captainID) {
    const Maybe<CaptainData> captain = SysPluginData::GetCaptainData(captainID);
    if (!captain) return;
    for (size_t slot = 0; slot < captain->m_SkillID.size(); ++slot) {
        const int skill = captain->m_SkillID.at(slot);
        // Zero marks an empty slot.
        if (skill == 0) continue;
        const bool support = slot == CaptainData::SUPPORT;
        (isOur ? (support ? m_ShowSkillListMineSupport : m_ShowSkillListMine)
               : (support ? m_ShowSkillListEnemySupport : m_ShowSkillListEnemy))
            .push_back(skill);
    }
}

// Tells whether the menu would have a skill to show, not whether captains were added: captains
// without skills, or with unknown IDs, leave it false.
bool BattleUIManager::HasLineUp() const {
    return !m_ShowSkillListMine.empty() || !m_ShowSkillListMineSupport.empty() || !m_ShowSkillListEnemy.empty() ||
           !m_ShowSkillListEnemySupport.empty();
}

void BattleUIManager::PlaySwitchMask() {
    // Does nothing unless the menu is on screen, so a late call cannot start its mask over the
    // battle.
    if (!Obj_UIPlayerMenu || !Obj_UIPlayerMenu->IsActive()) return;
    if (const Ref<BattleUIPlayerMenu> menu = Obj_UIPlayerMenu->GetComponent<BattleUIPlayerMenu>())
        Start(menu->PlaySwitchMask());
}

// Closes the mask over the picture and opens it again half a second after the closing began. A
// change of view made in between is covered.
Task BattleUIManager::PlaySwitchMask2() {
    if (!Obj_UIMask) co_return;
    ShowAt(Obj_UIMask, "Mask", true);
    Extension::ReTween(Obj_UIMask, false, 0);
    co_await Wait::Seconds(0.5);
    Extension::ReTween(Obj_UIMask, true, 0);
}

// Fading the picture out means playing the mask's tween forward, and PlayFadeIn plays the same
// tween backward. The int is ignored in both, so it has no effect on the duration.
void BattleUIManager::PlayFadeOut(int) {
    if (!Obj_UIMask) return;
    ShowAt(Obj_UIMask, "Mask", true);
    Extension::ReTween(Obj_UIMask, false, 0);
}

void BattleUIManager::PlayFadeIn(int) {
    if (!Obj_UIMask) return;
    ShowAt(Obj_UIMask, "Mask", true);
    Extension::ReTween(Obj_UIMask, true, 0);
}

// The states.

void BattleUIManager::EnableBattleScene() {
    ShowOnly(Obj_UIMain);
    if (Obj_UIMain) {
        // Puts the tween back to its start before playing it, so that re-entering from a replay
        // shows the panel coming in again.
        BattleUtil::ResetTween(Obj_UIMain, 0);
        Extension::ReTween(Obj_UIMain, false, 0);
    }
    if (m_BattleUIMain) {
        // SetPlayerName only stores the names, so this is where they reach the panel's labels.
        // Names set after this call stay unseen there until the next one.
        m_BattleUIMain->SetPlayerName(true, m_AtkPlayerName);
        m_BattleUIMain->SetPlayerName(false, m_DefPlayerName);
    }
    // Raised here and lowered in EnableBattleEnd, so it is true only between entering the battle
    // and its end as far as these two go.
    GameReadyStep::bReadyOK = true;
}

void BattleUIManager::HideAllBattleUI() {
    ShowOnly(nullptr);
}

// Hides the parts one by one instead of through ShowOnly, because the ship panel is cleared with
// SetHP and not switched off. The end screen is reset before Enter, so that a second ending after
// a replay does not start from the state the first one left.
void BattleUIManager::EnableBattleEnd(bool isWin) {
    BattleSceneCtrl::PlayEndEffect(isWin);
    if (const Ref<BattleMain> battle = BattleMain::Instance) battle->SetHPBarOpen(false, {});
    for (const Ref<Node>& part : {Obj_UIStart, Obj_UIPlayerMenu, Obj_UIMain}) ShowIfPresent(part, false);
    if (m_UIHPShip) m_UIHPShip->SetHP(nullptr, nullptr);
    ShowIfPresent(Obj_UIEnd, true);
    if (m_UIEnd) {
        m_UIEnd->Reset();
        m_UIEnd->Enter(isWin);
    }
    GameReadyStep::bReadyOK = false;
}

// Tweens the panel out but leaves its node active. The flag remembers this for ShowHiddenMainUI
// and is also read by PlayBattleFocus.
void BattleUIManager::HideMainUI() {
    if (Obj_UIMain) Extension::ReTween(Obj_UIMain, true, 0);
    m_IsMainActiveHide = true;
}

void BattleUIManager::ShowHiddenMainUI() {
    // Without a hide before it there is nothing to undo, and playing the tween again would make a
    // visible panel jump.
    if (!m_IsMainActiveHide) return;
    if (Obj_UIMain) Extension::ReTween(Obj_UIMain, false, 0);
    m_IsMainActiveHide = false;
}

void BattleUIManager::Replay() {
    // Comes first: it hides the end screen, shows the panel and raises bReadyOK again, before the
    // player is moved.
    EnableBattleScene();
    if (const Ref<BattleCalculate> player = BattleCalculate::Instance) player->SetTime(true, 0, -1);
    if (m_BattleUIMain) {
        m_BattleUIMain->CloseAllTimelineFolder2(nullptr, true);
        m_BattleUIMain->ForceRevertFolderOpenUI();
    }
}

// Leaves the replay, from the exit button, the end screen or the back key. Without the main HUD it
// returns before touching anything, so the replay is not half taken down with nowhere to go.
void BattleUIManager::BackHome() {
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!hud) return;
    if (Obj_UIRoot) UIManager::Instance().RemoveUI(Obj_UIRoot, false);
    // The time scale is shared by the whole client. Without this reset, a replay left at the fast
    // speed would carry that speed into the next scene.
    Time::SetScale(1);
    engine::Log::Info("Battle replay: leaving at time scale {}", Time::Scale());
    // The overlay went away with its touch blocked when the replay came.
    hud->BlockMainUITouch(false);
    // The home base was unloaded for the replay, so where the replay was entered from says where to go back to.
    if (MyHome::instance || m_ReturnScene == Scene::Home) {
        hud->BtnClick_Home(nullptr);
    } else {
        hud->BtnClick_Galaxy(nullptr);
    }
}

// Focus and hints.

void BattleUIManager::PlayBattleFocus(Action<> TouchCallback) {
    // A call while the focus is open is ignored together with its callback, so the first caller's
    // callback stays in force.
    if (!Obj_UIFocus || Obj_UIFocus->IsActive()) return;
    // While the focus is open, any press of the screen hands the camera back.
    const Ref<TouchOnce> touch = GetOrAddComponent<TouchOnce>();
    touch->SetTouchCallback(std::move(TouchCallback));
    touch->SetEnabled(true);
    Obj_UIFocus->SetActive(true);
    // A panel that is already hidden is not tweened out a second time.
    if (!m_IsMainActiveHide && Obj_UIMain) {
        Extension::ReTween(Obj_UIMain, true, 0);
        m_IsMainActiveHide = true;
    }
    Extension::ReTween(Obj_UIFocus, false, 0);
}

// Empties the callback before disabling the touch component, so a later press cannot reach a
// finished focus. The component itself stays on the node and is picked up again by the next
// PlayBattleFocus.
void BattleUIManager::CloseBattleFocus() {
    if (!Obj_UIFocus || !Obj_UIFocus->IsActive()) return;
    if (const Ref<TouchOnce> touch = GetComponent<TouchOnce>()) {
        touch->SetTouchCallback({});
        touch->SetEnabled(false);
    }
    Obj_UIFocus->SetActive(false);
    if (Obj_UIMain) Extension::ReTween(Obj_UIMain, false, 0);
}

// Builds the line from caster, prefix and skill name. An unknown skill, or one whose name has no
// text, gives an empty string, which the callers take as a sign to show nothing.
std::string BattleUIManager::GetSkillHintText(int skillID, std::string_view caster) {
    const Maybe<SkillData> skill = SysPluginData::GetSkillData(skillID);
    if (!skill || !SysPlugin::HasText(TextId{skill->m_NameID})) return {};
    // The prefix reads " casts ", which wants the caster in front of it.
    if (caster.empty()) return NameText(skill->m_NameID);
    return std::string(caster) + SysPlugin::Sys_GetTextData(kSkillPrefix) + NameText(skill->m_NameID);
}

std::string BattleUIManager::GetWeaponHintText(int weaponID) {
    const Maybe<ModuleData> module = SysPluginData::GetModuleData(weaponID);
    if (!module || !SysPlugin::HasText(TextId{module->m_NameID})) return {};
    return SysPlugin::Sys_GetTextData(kWeaponPrefix) + NameText(module->m_NameID);
}

// Unlike the skill and weapon lines this needs no table row, so an unknown type still gives the
// prefix and the hint still appears.
std::string BattleUIManager::GetBuffTypeText(int buffType) {
    const std::string prefix = SysPlugin::Sys_GetTextData(kBuffPrefix);
    if (buffType == kShieldBreakBuff) return prefix + SysPlugin::Sys_GetTextData(kShieldBreak);
    if (buffType == kMindControl) return prefix + SysPlugin::Sys_GetTextData(kMindControlName);
    return prefix;
}

// Shows the caption of one side and hides the other, so the two never stand together. If the
// wanted caption is missing it returns first, and the other side's caption keeps its state.
void BattleUIManager::SetFocusHintText(bool isOur, std::string_view text) {
    const Ref<Node> caption = isOur ? Obj_FocusMine : Obj_FocusEnemy;
    if (!caption) return;
    ShowIfPresent(Obj_FocusMine, isOur);
    ShowIfPresent(Obj_FocusEnemy, !isOur);
    Extension::ReTween(caption, false, 0);
    SetTextAt(caption, "Content/Label", text);
}

void BattleUIManager::ShowFocusSkill(bool isOur, int skillID, std::string_view caster) {
    // The string is declared in the condition and so lives through the call, which only receives a
    // view of it.
    if (const std::string text = GetSkillHintText(skillID, caster); !text.empty()) SetFocusHintText(isOur, text);
}

void BattleUIManager::ShowFocusWeapon(bool isOur, int weaponID) {
    if (const std::string text = GetWeaponHintText(weaponID); !text.empty()) SetFocusHintText(isOur, text);
}

void BattleUIManager::ShowFocusBuffType(bool isOur, int buffType) {
    if (const std::string text = GetBuffTypeText(buffType); !text.empty()) SetFocusHintText(isOur, text);
}

void BattleUIManager::ShowSkill(bool isOur, int skillID) {
    // A commander's skill: the side's commander casts it, and our side is the attacker's.
    const Maybe<std::string>& commander = isOur ? m_AtkPlayerName : m_DefPlayerName;
    // Without a name an empty caster is passed, and the line is the skill's name alone. The
    // temporary string lives until the call returns, which is enough because the result is a
    // string of its own. The line goes to the battle panel, not to the focus caption.
    if (const std::string text = GetSkillHintText(skillID, commander ? *commander : std::string());
        m_BattleUIMain && !text.empty())
        m_BattleUIMain->ShowFeatureBig(isOur, text);
}

void BattleUIManager::ShowWeapon(bool isOur, int weaponID) {
    if (const std::string text = GetWeaponHintText(weaponID); m_BattleUIMain && !text.empty())
        m_BattleUIMain->ShowFeatureBig(isOur, text);
}

void BattleUIManager::ShowBuff(bool isOur, int buffType) {
    if (const std::string text = GetBuffTypeText(buffType); m_BattleUIMain && !text.empty())
        m_BattleUIMain->ShowFeatureBig(isOur, text);
}

// The battle panel.

void BattleUIManager::AddMsg(std::string_view msg, bool isOur) {
    if (m_BattleUIMain) m_BattleUIMain->AddMsg(msg, isOur);
}

void BattleUIManager::ClearMsg() {
    if (m_BattleUIMain) m_BattleUIMain->ClearAllLog();
}

// Reads the sums of both sides from BattleMain and passes them on as shares. The base's sums come
// with the defender's call, so they cannot be had from the attacker's.
void BattleUIManager::UpdateHP() {
    const Ref<BattleMain> battle = BattleMain::Instance;
    if (!m_BattleUIMain || !battle) return;
    const auto share = [](int64_t part, int64_t whole) {
        // A zero total gives 0 instead of a division by zero, as for a side without units. The
        // division is done in double because a float cannot hold large 64-bit sums exactly: 250 of
        // 1000 gives 0.25.
        return whole == 0 ? 0.0f : static_cast<float>(static_cast<double>(part) / static_cast<double>(whole));
    };
    BattleMain::HPSums ours, theirs, home;
    battle->GetHP(true, ours);
    m_BattleUIMain->SetPlayerHPPercent(true, share(ours.tempHP, ours.totalHP));
    battle->GetHP(false, theirs, &home);
    m_BattleUIMain->SetPlayerHPPercent(false, share(theirs.tempHP, theirs.totalHP));
    m_BattleUIMain->SetHomeHPPercent(share(home.tempHP, home.totalHP));
}

void BattleUIManager::UpdateShipCount() {
    const Ref<BattleMain> battle = BattleMain::Instance;
    if (!m_BattleUIMain || !battle) return;
    for (const bool isOur : {true, false}) {
        int small = 0, middle = 0, large = 0;
        battle->GetShipCount(isOur, small, middle, large);
        // The order turns round here: BattleMain fills small, middle, large, and the panel takes
        // large, middle, small.
        m_BattleUIMain->SetPlayerShipNum(isOur, large, middle, small);
    }
}

void BattleUIManager::SetHomeBattleState(bool IsUp) {
    if (m_BattleUIMain) m_BattleUIMain->MoveHomeHP(IsUp);
}

void BattleUIManager::SetEnemyPlayerIcon(bool isPlayer) {
    if (m_BattleUIMain) m_BattleUIMain->SetEnemyIcon(isPlayer);
}

void BattleUIManager::SetFreeCamBtnVisible(bool visible) {
    if (m_BattleUIMain) m_BattleUIMain->SetFreeButtonVisible(visible);
}

void BattleUIManager::SetTime(float sec) {
    if (m_BattleUIMain) m_BattleUIMain->SetCurrSec(engine::ToInt(sec));
}

void BattleUIManager::SetTotalTime(float sec) {
    if (m_BattleUIMain) m_BattleUIMain->SetTotalSec(engine::ToInt(sec));
}

// Only stores the names. The second opening caption, the menu, the panel and the skill hints read
// them later, so this has to be called before those.
void BattleUIManager::SetPlayerName(std::string attacker, std::string defender) {
    m_AtkPlayerName = std::move(attacker);
    m_DefPlayerName = std::move(defender);
}

// Cameras.

void BattleUIManager::ChangeFreeCamera(bool bMine) {
    if (const Ref<CameraControl> camera = CameraControl::Instance) camera->SetFreeCamera(bMine, true);
    // The locked ship's panel goes with the lock.
    if (m_UIHPShip) m_UIHPShip->SetHP(nullptr, nullptr);
    SetupTimeline(bMine);
}

// Picks the side for the free camera button. A battle marked m_IsMonster, or one without a camera,
// gives our side. Otherwise the side of the locked ship counts; with no lock, shown by a negative
// index, the free camera's group decides, where 1 is the enemy and anything else is ours.
void BattleUIManager::ChangeFreeCameraByClick() {
    const Ref<BattleMain> battle = BattleMain::Instance;
    const Ref<CameraControl> camera = CameraControl::Instance;
    bool bMine = true;
    if (!(battle && battle->m_IsMonster) && camera) {
        const auto [isOur, index] = camera->GetCurrLockCamera();
        bMine = index < 0 ? camera->GetFreeCameraGroup() != 1 : isOur;
    }
    ChangeFreeCamera(bMine);
}

void BattleUIManager::SetLockShip(bool bMine, int setIndex) {
    const Ref<CameraControl> camera = CameraControl::Instance;
    if (!camera) return;
    // A negative result means that no ship could be locked, and the camera goes free on that side
    // instead of staying where it was. The SetupTimeline below then returns at once, as the side
    // is already set.
    if (camera->SetLockCamera(bMine, setIndex) < 0) ChangeFreeCamera(bMine);
    SetupTimeline(bMine);
    if (m_BattleUIMain) m_BattleUIMain->CloseAllTimelineFolder2(nullptr, true);
}

void BattleUIManager::ChangeLockShip(bool bMine) {
    const Ref<CameraControl> camera = CameraControl::Instance;
    if (!camera) return;
    const auto [isOur, index] = camera->GetCurrLockCamera();
    // Unlike SetLockShip this names no ship; it only tells the camera whether the side asked for
    // is the one already locked.
    if (camera->SetLockCamera(bMine, bMine == isOur) < 0) ChangeFreeCamera(bMine);
    SetupTimeline(bMine);
}

void BattleUIManager::RefreshCurrentCamera() {
    const Ref<CameraControl> camera = CameraControl::Instance;
    if (!camera) return;
    const auto [isOur, index] = camera->GetCurrLockCamera();
    // With no lock to restore, the side the timeline last showed stands in for the camera's side.
    index < 0 ? ChangeFreeCamera(m_TimeLineMine) : SetLockShip(isOur, index);
}

// Refreshes the locked ship's panel after an exchange of fire. Two nulls clear it. Otherwise the
// panel changes only if the attacker or the target is the locked ship; a fight between others
// leaves it as it was.
void BattleUIManager::UpdateUIHpBar(const Ref<UnitBehavior>& attacker, const Ref<UnitBehavior>& target) {
    if (!m_UIHPShip) return;
    if (!attacker && !target) m_UIHPShip->SetHP(nullptr, nullptr);
    const Ref<CameraControl> camera = CameraControl::Instance;
    if (!camera || !camera->IsLockRigActive()) return;
    ShowIfPresent(Obj_UIHPShip, true);
    const auto [isOur, index] = camera->GetCurrLockCamera();
    for (const Ref<UnitBehavior>& unit : {attacker, target}) {
        // Side and index are compared together, because the lock is given as that pair. The
        // opponent shown is the unit's own current target, which need not be the other unit of
        // this call.
        if (unit && unit->m_IsOur == isOur && unit->m_Index == index) m_UIHPShip->SetHP(unit, unit->m_TempTargetUnit);
    }
}

// The timeline.

void BattleUIManager::SetTimelineData(std::vector<SingleBattleRecord> records) {
    m_Records = std::move(records);
    // Kept apart from the list, so that an empty list counts as data that has been set.
    m_HasRecords = true;
}

// Rebuilds the timeline for one side from the level 1 attacks and skill effects of that side. It
// is called on every change of camera, so it returns at once when that side is already shown.
void BattleUIManager::SetupTimeline(bool isOur) {
    if (!m_BattleUIMain) return;
    if (!m_HasRecords) return engine::Log::Info("Plz set timeline data first");
    const int camp = isOur ? 1 : 2;
    if (m_CurrTimeCamp == camp) return;
    m_CurrTimeCamp = camp;
    m_BattleUIMain->ClearTimeLine();
    int anchor = 0;
    std::vector<BattleUIMain::TimeEvent> events;
    for (const SingleBattleRecord& record : m_Records) {
        if (record.m_Level != 1 ||
            (record.m_CMD != SingleBattleRecord::kAttack && record.m_CMD != SingleBattleRecord::kSkillEffect) ||
            record.IsOur() != isOur)
            continue;
        const int round = record.m_Round;
        // Zero stands for no event yet, so the first matching record opens the first group.
        if (anchor == 0) anchor = round;
        // The records have to come in ascending rounds, as a lower round would simply join the
        // open group. Rounds 5, 20, 35 and 36 give one point at 5 with three events, since 35 is
        // still within 5 + 30, and a second point at 36.
        if (round > anchor + kGroupSpan) {
            m_BattleUIMain->SetTimePoint(isOur, anchor, events);
            anchor = round;
            events.clear();
        }
        events.push_back({GetDescription(record), round, record.IsOur(), record.m_UnitID});
    }
    m_BattleUIMain->SetTimelineTeam(isOur);
    m_TimeLineMine = isOur;
    // The loop passes a group on only when the next one begins, so the last group has to be sent
    // here. With no matching record this is a call with round 0 and an empty list.
    m_BattleUIMain->SetTimePoint(isOur, anchor, events);
}

// Gives the text of one event. m_Val1 is a key whose table depends on the command, so it must not
// be read before m_CMD is known. When a look-up for an attack or a skill fails, the text is empty
// and the event still gets its place on the timeline.
std::string BattleUIManager::GetDescription(const SingleBattleRecord& record) {
    switch (record.m_CMD) {
        case SingleBattleRecord::kAttack: {
            // The attack's value is its own record, which names the weapon by its place on the unit.
            const Maybe<AtkRecord> attack = SysPluginBattleSingle::FuncBattle_GetAtkRecord(record.m_Val1);
            const Ref<BattleMain> battle = BattleMain::Instance;
            const Ref<UnitBehavior> unit = battle ? battle->GetUnit(record.m_UnitID) : nullptr;
            return unit && attack ? BattleUtil::WeaponName(*unit, attack->ModuleDataID) : std::string();
        }
        case SingleBattleRecord::kSkillEffect: {
            // Two steps lead to the name: the effect record gives the skill's ID, and the skill's
            // row gives the ID of its name.
            const int skill = SysPluginBattleSingle::FuncBattle_GetSkillEffectID(record.m_Val1);
            const Maybe<SkillData> row = SysPluginData::GetSkillData(skill);
            return row ? NameText(row->m_NameID) : std::string();
        }
        case SingleBattleRecord::kState: {
            const Ref<BattleMain> battle = BattleMain::Instance;
            const Ref<UnitBehavior> unit = battle ? battle->GetUnit(record.m_UnitID) : nullptr;
            // The row is looked up by ID and by whether the unit is a ship. A missing unit or row
            // leaves the brackets empty, but the suffix still follows.
            const Maybe<UnitData> row =
                unit ? SysPluginData::GetUnitData(unit->m_DataID, unit->m_IsShip) : Maybe<UnitData>();
            return Format::Fill("「{0}」{1}", row ? NameText(row->m_NameID) : std::string(),
                                SysPlugin::Sys_GetTextData(kDestroyedSuffix));
        }
        case SingleBattleRecord::kBreak: return "3--";
        case SingleBattleRecord::kHPUpdate: return "5--";
        case SingleBattleRecord::kPhase: return "6--";
        case SingleBattleRecord::kDogfight: return "7--";
        default: return {};
    }
}
