// The routines of the trigger tutorials' steps, 101 to 151: each explains a window the first time the player opens it.

#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/fleet/formation/presets/UIFormatInfoSaveList.h"
#include "client/home/defence/UI_SV_ForceShield.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/tutorial/UI_MaskWindow_Steps.h"

namespace {

using L = Look;

constexpr int kMonsterStep = 151;
constexpr int kSaveStep = 143;
constexpr TextId kChooseSaveSlot{988000155};
/// Where the tip that asks for a slot stands: over the formation's right side, clear of the slots on the left.
constexpr Vec2 kChooseSaveSlotAt{70, -20};

/// The formation's preset slots that hold a line-up.
int SavedFormations() {
    int saved = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const Maybe<FormatInfoSaveSlotInfo> info = FormatInfoMgr::GetRecordFormatTroopSaveSlot(slot);
        if (info && (info->m_ShipClassCount > 0 || info->m_FirstHeroID != 0)) ++saved;
    }
    return saved;
}
bool SlotsShow() {
    return UIFormatInfoSaveList::Instance && UIFormatInfoSaveList::Instance->IsActiveInHierarchy();
}

/// Save opens the preset slots: the step waits for the player to choose one and save the line-up there, and only
/// then teaches Load, which has something to bring back. Slots closed with nothing saved show the step again.
Task AwaitSave(Ref<UI_MaskWindow> window, int before) {
    constexpr double kLookAgain = 0.25;
    co_await Wait::Seconds(kLookAgain);
    while (window && window->CurrID() == kSaveStep && SavedFormations() <= before && SlotsShow())
        co_await Wait::Seconds(kLookAgain);
    if (!window || window->CurrID() != kSaveStep || !TutorialFlowMgr::Instance().IsInTriggerTutorial()) co_return;
    if (SavedFormations() > before) co_return MaskSteps::FinishAndAdvance(kSaveStep);
    engine::Log::Info("[Tutorial] the formation's slots closed with nothing saved; step {} shows again", kSaveStep);
    TutorialFlowMgr::Instance().LoadTutorialScene(kSaveStep, false);
}

bool HasForceShield() {
    return static_cast<bool>(UI_SV_ForceShield::_Instance);
}
bool HasProfile() {
    return static_cast<bool>(LordInfoNewMgr::Instance);
}
Ref<Node> ShieldSlot() {
    return HasForceShield() ? UI_SV_ForceShield::_Instance->GetTutorialStep102Obj() : nullptr;
}
Ref<Node> NameEdit() {
    return HasProfile() ? LordInfoNewMgr::Instance->Tutorial_Step123Btn() : nullptr;
}
Ref<Node> Avatar() {
    return MainUIMgr::instance ? MainUIMgr::instance->Tutorial_Step122Btn() : nullptr;
}
Ref<Node> MonsterEntry() {
    return MainUIMgr::instance ? MainUIMgr::instance->Tutorial_Step151Btn() : nullptr;
}
bool HudShows() {
    return MainUIMgr::instance && MainUIMgr::instance->GetNode()->IsActiveInHierarchy();
}

/// While the banner plays the step holds every touch and points nowhere. Should the HUD go meanwhile, its count of the
/// banner stands and the step would hold the screen for good: the step then ends, as one that finds nothing to point
/// at does, and so it does when the banner has not ended by long after its time.
Task AwaitBanner(Ref<UI_MaskWindow> window) {
    constexpr double kBannerSeconds = 4, kLongestBanner = kBannerSeconds + UI_MaskWindow::TIME_OUT_CNT;
    for (double waited = 0; window && window->CurrID() == kMonsterStep && !window->OnClickHintAction;
         waited += Time::Delta()) {
        if (!HudShows() || waited > kLongestBanner) {
            engine::Log::Info("[Tutorial] the monster event's banner did not end on the HUD; step {} ends",
                              kMonsterStep);
            co_return window->CloseTutorialFlow();
        }
        co_await Wait::EndOfFrame();
    }
}
Ref<Node> SaveTroop() {
    return UIFormatInfoMain::Instance ? UIFormatInfoMain::Instance->Tutorial_Step143Btn() : nullptr;
}
Ref<Node> LoadTroop() {
    return UIFormatInfoMain::Instance ? UIFormatInfoMain::Instance->Tutorial_Step144Btn() : nullptr;
}

void PressClickList(UI_MaskWindow&, const Ref<Node>& target) {
    TutorialTaps::RunClickList(target);
}
void PressTapHandler(UI_MaskWindow&, const Ref<Node>& target) {
    TutorialTaps::RunTapHandler(target);
}
/// Reports the step without showing another: the rename, or the end of the tutorial, follows.
void ReportOnly(UI_MaskWindow& window, const Ref<Node>& target) {
    TutorialTaps::RunClickList(target);
    TutorialFlowMgr::SendServerFinishTutorial(window.CurrID());
}

constexpr Looks kRingOff{L::Keep, L::Off, L::Off, L::Off, L::Keep};
constexpr Looks kRingOn{L::Keep, L::Off, L::On, L::Off, L::Keep};
constexpr Looks kRingMaskOn{L::On, L::Keep, L::On, L::Keep, L::Keep};
constexpr Looks kMaskOn{L::On, L::Keep, L::Keep, L::Keep, L::Keep};

const std::map<int, StepPlan>& Plans() {
    static const std::map<int, StepPlan> plans{
        {102,
         {.entry = kRingOff,
          .await = HasForceShield,
          .test = HasForceShield,
          .target = ShieldSlot,
          .shown = kRingMaskOn,
          .tap = PressClickList}},
        {103,
         {.entry = {L::On, L::Off, L::Off, L::Off, L::Keep},
          .tap = [](UI_MaskWindow& window,
                    const Ref<Node>&) { TutorialFlowMgr::SendServerFinishTutorial(window.CurrID()); },
          .advances = false}},
        {122, {.entry = kRingOn, .target = Avatar, .shown = kMaskOn, .tap = PressTapHandler}},
        {123,
         {.entry = kRingOff,
          .await = HasProfile,
          .test = HasProfile,
          .target = NameEdit,
          .shown = kRingMaskOn,
          .tap = ReportOnly,
          .advances = false}},
        {142, {.entry = {L::On, L::Off, L::Off, L::Off, L::Keep}}},
        {143,
         {.entry = kRingOn,
          .target = SaveTroop,
          .shown = kMaskOn,
          .tap =
              [](UI_MaskWindow& window, const Ref<Node>& target) {
                  const int before = SavedFormations();
                  TutorialTaps::RunTapHandler(target);
                  window.ShowWaiting(kChooseSaveSlot, kChooseSaveSlotAt);
                  // The slots are the player's to choose.
                  window.HoldTouches(false);
                  window.CurStepCoroutine =
                      LinkSystem::LinkSystemCoroutine(AwaitSave(Ref<UI_MaskWindow>(&window), before));
              },
          .advances = false}},
        {144, {.entry = kRingOff, .settle = 0.8f, .target = LoadTroop, .shown = kRingMaskOn, .tap = PressTapHandler}},
    };
    return plans;
}

}  // namespace

const StepPlan* MaskSteps::TriggerPlanOf(int id) {
    const auto found = Plans().find(id);
    return found == Plans().end() ? nullptr : &found->second;
}

void UI_MaskWindow::ShowMask102() {
    RunStep_(102);
}
void UI_MaskWindow::ShowMask103() {
    RunStep_(103);
}
void UI_MaskWindow::ShowMask122() {
    RunStep_(122);
}
void UI_MaskWindow::ShowMask123() {
    RunStep_(123);
}
void UI_MaskWindow::ShowMask142() {
    RunStep_(142);
}
void UI_MaskWindow::ShowMask143() {
    RunStep_(143);
}
void UI_MaskWindow::ShowMask144() {
    RunStep_(144);
}

void UI_MaskWindow::ShowMask151() {
    // The HUD's banner plays first, and as it ends the step points at the monster event's entry. The banner is counted
    // by the HUD, which a page over it hides: under a page the step would never point.
    if (!HudShows()) {
        engine::Log::Info("[Tutorial] a page hides the HUD and its monster event entry as step {} begins",
                          kMonsterStep);
        return CloseTutorialFlow();
    }
    MainUIMgr::instance->ShowTriggerTutorial_Monster_Effect();
    MaskSteps::Apply(*this, {L::Off, L::Off, L::Off, L::Off, L::Keep});
    // Nothing may open over the entry while the banner plays.
    HoldTouches(true);
    CurStepCoroutine = LinkSystem::LinkSystemCoroutine(AwaitBanner(Ref<UI_MaskWindow>(this)));
}

void UI_MaskWindow::ShowMask151_Step02() {
    const Ref<UI_MaskWindow> window = Instance;
    if (!window || window->CurrID() != kMonsterStep || !MainUIMgr::instance) return;
    // The entry is on the map's HUD: one that the player has left meanwhile shows no entry to point at.
    if (const Ref<Node> entry = MonsterEntry(); !entry || !entry->IsActiveInHierarchy()) {
        engine::Log::Info("[Tutorial] the HUD shows no monster event entry to point at");
        return window->CloseTutorialFlow();
    }
    window->HoldTouches(false);
    MaskSteps::Point(*window, {.target = MonsterEntry, .shown = kRingMaskOn, .tap = PressTapHandler});
}
