#pragma once

// What the step routines of the mask window share: the plan of a step of the common shape, and its runner.

#include <map>

#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/TutorialTaps.h"
#include "client/tutorial/UI_MaskWindow.h"
#include "client/tutorial/UI_TutorialFlow_Main.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/records/HomeRecords.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

class UIBuildingUpgrade;

/// A part of the mask that a step switches on or off, or leaves as the last step had it.
enum class Look { Keep, On, Off };

struct Looks {
    Look mask = Look::Keep;
    Look circleBg = Look::Keep;
    Look ring = Look::Keep;
    Look cube = Look::Keep;
    Look arrow = Look::Keep;
};

/// A step of the common shape.
struct StepPlan {
    Looks entry;
    void (*onEntry)(UI_MaskWindow&) = nullptr;
    /// What the step waits for, at most the wait limit; none: it points at once.
    bool (*await)() = nullptr;
    float settle = 0;
    /// After a window was opened again, a further wait while `bIsReLogin` is set.
    bool reopenSettle = false;
    /// Without it the overlay closes.
    bool (*test)() = nullptr;
    /// What the step is for was done before it showed, as a claim taken before a login: the step passes on.
    bool (*done)() = nullptr;
    /// What must hold for the tap to do what the step says, as a free build queue for a build: until then the step
    /// shows `waitTip` and what it waits for, and rings nothing.
    bool (*ready)() = nullptr;
    TextId waitTip{0};
    /// What tells that `ready` can no longer come while the tutorial holds the screen: the step passes on rather than
    /// wait for good.
    bool (*outOfReach)() = nullptr;
    /// What the step before opened for this one to point into, a building's menu: when it is not open, as after a
    /// login, which resumes a group at its first step, the step before shows again and leads here anew.
    bool (*opened)() = nullptr;
    /// What the hole goes over; none leaves it where it is.
    Ref<Node> (*target)() = nullptr;
    bool threeD = false;
    Looks shown;
    void (*tap)(UI_MaskWindow&, const Ref<Node>& target) = nullptr;
    /// Whether the tap also finishes the step and shows the next; else something the tap started does it.
    bool advances = true;
};

struct MaskSteps {
    static constexpr double kReopenSettle = 1.5;
    static constexpr double kArrowsDelay = 0.75;
    static constexpr double kRefusalCheck = 0.5;
    /// Longer than the map's script of a march and its fight takes, with answers that come late.
    static constexpr double kLongestScript = 30;

    static const StepPlan* PlanOf(int id);
    /// Whether a step of the common shape would point now: its test holds and its target shows. False for a step of
    /// another shape, and for one that points at a building.
    static bool CouldPoint(int id);
    static const StepPlan* TriggerPlanOf(int id);
    static void Apply(UI_MaskWindow& window, const Looks& looks);
    static void Begin(UI_MaskWindow& window, const StepPlan& plan);
    static void Point(UI_MaskWindow& window, const StepPlan& plan);
    static void SetTap(UI_MaskWindow& window, const StepPlan& plan, const Ref<Node>& target);
    static void FinishAndAdvance(int step);
    /// A login resumes a group at its first step, also once the core has taken the build that the group has the
    /// player make on an empty slot: the step that rings the slot then passes on, and so does the build's step once
    /// the building stands; while it is being built, the build's step waits, shown, for what ends it.
    static void RingSlot(UI_MaskWindow& window, int step, int position);
    static void BuildOnSlot(UI_MaskWindow& window, int step, int position);
    /// The step shown is finished after this frame, and the next shown, unless the tutorial has moved on meanwhile.
    static void PassOn(UI_MaskWindow& window);
    /// Whether the window still shows that step and the opening tutorial still runs: a step looked at again later is
    /// not shown once the opening has moved on or ended meanwhile, as when a login finds it over.
    static bool StillAt(const Ref<UI_MaskWindow>& window, int step);
    /// Shows the step before, after this frame, unless the tutorial has moved on meanwhile.
    static Task ShowStepBefore(Ref<UI_MaskWindow> window, int step);
    /// After a tap that hands the step over to a script of the map (the fleet's march and fight), which shows the next
    /// step: every touch is held meanwhile, since leaving the map would end the script and leave the step waiting for
    /// good. A step that has not moved on after the longest script, or whose order `refused` tells was refused, shows
    /// again.
    static void HoldWhileScripted(UI_MaskWindow& window, bool (*refused)());
    static Task ShowAgainUnlessScripted(Ref<UI_MaskWindow> window, int step, bool (*refused)());
    /// After a tap that sends an order whose answer ends the step: once no answer is awaited, the step passes on when
    /// `ordered` tells that the order was taken, and shows again, for the player to tap once more, when it was not.
    static Task PassOnOnceOrdered(Ref<UI_MaskWindow> window, int step, bool (*ordered)());
    static void QuestReward(UI_MaskWindow& window, int step);

    static Task WaitFor(bool (*subject)(), float budget);
    /// Shows the wait of a step whose `ready` does not hold yet, until it holds or the step has moved on; then the
    /// step's own tip and hole come back, also once `outOfReach` tells that it cannot hold, for the step to pass on.
    static Task AwaitReady(Ref<UI_MaskWindow> window, StepPlan plan);
    static Task Run(Ref<UI_MaskWindow> window, StepPlan plan);
    static Task FourArrows(Ref<UI_MaskWindow> window);
    static Task SlotThenShow(Ref<UI_MaskWindow> window, int position, bool quickWhenThere);
    static Task FactoryReady(Ref<UI_MaskWindow> window);
    static Task SearchReady(Ref<UI_MaskWindow> window);
    static Task TroopReturn(Ref<UI_MaskWindow> window);
    static Task HallReady(Ref<UI_MaskWindow> window);
    /// The reward of a quest claimed at steps 27 to 29 gives the overlay back as its motion ends. A claim that brings
    /// none, of a quest not yet done, say, must not leave the player under an overlay that takes every tap and shows
    /// nothing: once no reward shows and no answer is awaited, the overlay shows again.
    static Task ShowAgainWithoutReward(Ref<UI_TutorialFlow_Main> overlay);
    /// After the free draw the next step waits unseen, taking no touch, until the draw's reveal has ended, which gives
    /// the overlay back. A draw whose reveal never shows, as when the hall was closed before the answer came, must not
    /// leave the player under an overlay that shows nothing and rests the back key: once no answer is awaited and no
    /// reveal is over the hall, the step shows again.
    static Task ShowAgainWithoutReveal(Ref<UI_MaskWindow> window, int step);
    /// After a press of a build or upgrade button, points at it again when its window is still there: the base was
    /// busy and refused, and the player may try again. A refusal that closed the window leads to the build or upgrade
    /// anew; the upgrade of the second standing building passes its step on only once it has started.
    static Task RepointIfRefused(Ref<UI_MaskWindow> window, int step, Ref<Node> button, Ref<UIBuildingUpgrade> opened);
};

inline Ref<UI_TutorialFlow_Main> Overlay() {
    return TutorialFlowMgr::tutorialFlowMain;
}

inline Ref<UI_MaskWindow> Mask() {
    return UI_MaskWindow::Instance;
}

inline Ref<Node> GalaxyButton() {
    return MainUIMgr::instance ? MainUIMgr::instance->Find("Main/Bottom/Galaxy/Btn") : nullptr;
}

/// The core's record of the slot at a building position of the home base.
inline Maybe<BuildSlotInfo> SlotAt(int position) {
    int area = 0;
    int slot = 0;
    MyHome::BuildPosToArea(position, area, slot);
    return SysPluginHome::GetBuildSlotInfo(area, slot);
}

inline bool IsStillFirstLevel(int position) {
    const Maybe<BuildSlotInfo> slot = SlotAt(position);
    const Maybe<BuildData> building = slot ? SysPluginHome::GetBuildData(slot->data_id) : std::nullopt;
    return building && building->m_BuildLV <= 1;
}
