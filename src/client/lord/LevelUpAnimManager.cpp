/*
 * Turns each Show call into a closure that plays one animation and passes it to Raise, which runs
 * it, holds it or queues it. During the opening tutorial the request goes to the single held slot;
 * while the scene is loading or loaded it joins the queue; otherwise the scene loads and the
 * closure gets its component. Closed drives the rest: it runs what followed a held announcement,
 * then raises the next in the queue. All of this state is file-wide, so the queue advances only
 * when Closed is called.
 */
#include "client/lord/LevelUpAnimManager.h"

#include <deque>
#include <utility>

#include "client/lord/MyLordDetailInfo.h"
#include "client/lord/levelup/UI_LevelUpAnimMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/records/HomeRecords.h"

namespace {

// A request put off for later: the depth its panels are sorted to and the action to run on the
// loaded scene's component.
struct Held {
    int depth = 0;
    Action<Ref<UI_LevelUpAnimMgr>> play;
};
// One slot, not a queue: a second request during the tutorial replaces the first.
Maybe<Held> s_Held;
// What ShowHeld was asked to run afterwards; Closed takes it out and runs it once.
Action<> s_AfterHeld;
/// Raised while another was on screen: each shows in turn once the one before it is closed.
std::deque<Held> s_Waiting;

/// Opens the announcement and, once it has loaded, hands the request to its root.
void Raise(int depth, Action<Ref<UI_LevelUpAnimMgr>> play) {
    // Tested before the scene, so a request made in the tutorial never enters the queue.
    if (TutorialFlowMgr::Instance().IsInStartTutorial()) {
        s_Held = Held{depth, std::move(play)};
        return;
    }
    // Without a flow manager the request is dropped, neither held nor queued.
    if (!FlowMgr::instance) return;
    if (FlowMgr::instance->IsLoadingOrLoaded(Scene::LevelUpAnim)) {
        s_Waiting.push_back({depth, std::move(play)});
        return;
    }
    FlowMgr::instance->LoadScene(Scene::LevelUpAnim, nullptr,
                                 Action<Ref<engine::Scene>>::Ownerless([=](Ref<engine::Scene> scene) {
                                     for (const Ref<Node>& root : scene->Roots()) {
                                         if (root->Name() != "UI Root") continue;
                                         // The depth is applied before the component is set up and
                                         // the animation starts.
                                         Format::SortPanelsByDepth(root, depth);
                                         const Ref<UI_LevelUpAnimMgr> manager = root->GetComponent<UI_LevelUpAnimMgr>();
                                         if (!manager) continue;
                                         manager->SetUp();
                                         play(manager);
                                     }
                                 }));
}

}  // namespace

LevelUpAnimManager& LevelUpAnimManager::Instance() {
    static LevelUpAnimManager instance_;
    return instance_;
}

// The closure copies `buildData`, since it may run long after the caller's reference is gone.
void LevelUpAnimManager::ShowCenterAdminLevelUpAnim(const BuildData& buildData, int depth) {
    Raise(depth, Action<Ref<UI_LevelUpAnimMgr>>::Ownerless(
                     [buildData](Ref<UI_LevelUpAnimMgr> manager) { manager->PlayCenterAdminLevelUpAnim(buildData); }));
}

void LevelUpAnimManager::ShowLordLevelUpAnim(const MyLordDetailInfo& myLordDetailInfo, int depth) {
    Raise(depth, Action<Ref<UI_LevelUpAnimMgr>>::Ownerless([myLordDetailInfo](Ref<UI_LevelUpAnimMgr> manager) {
              manager->PlayLordLevelUpAnim(myLordDetailInfo);
          }));
}

void LevelUpAnimManager::ShowVIPLevelUpAnim(uint16_t firstLv, uint16_t vipLv, int depth) {
    Raise(depth, Action<Ref<UI_LevelUpAnimMgr>>::Ownerless([firstLv, vipLv](Ref<UI_LevelUpAnimMgr> manager) {
              manager->PlayVIPLevelUpAnim(firstLv, vipLv);
          }));
}

void LevelUpAnimManager::ShowHeroStarUpgradeAnim(int heroID, int currStarCount, int goalStarCount, int depth) {
    Raise(depth, Action<Ref<UI_LevelUpAnimMgr>>::Ownerless([=](Ref<UI_LevelUpAnimMgr> manager) {
              manager->PlayHeroStarUpgradeAnim(heroID, currStarCount, goalStarCount);
          }));
}

void LevelUpAnimManager::ShowHeroSkillUpgradeAnim(int heroID, int indexOfSkillIDArr, int currSkillLv, int goalSkillLv,
                                                  int depth) {
    Raise(depth, Action<Ref<UI_LevelUpAnimMgr>>::Ownerless([=](Ref<UI_LevelUpAnimMgr> manager) {
              manager->PlayHeroSkillUpgradeAnim(heroID, indexOfSkillIDArr, currSkillLv, goalSkillLv);
          }));
}

void LevelUpAnimManager::ShowHeroAwakeningSkillUpgradeAnim(int heroID, int depth) {
    Raise(depth, Action<Ref<UI_LevelUpAnimMgr>>::Ownerless(
                     [heroID](Ref<UI_LevelUpAnimMgr> manager) { manager->PlayHeroAwakeningSkillUpgradeAnim(heroID); }));
}

void LevelUpAnimManager::ShowHeld(Action<> then) {
    if (!s_Held || !FlowMgr::instance) {
        if (then) then();
        return;
    }
    // The slot is emptied before Raise, which fills it again if the tutorial is still running.
    const Held held = *std::exchange(s_Held, std::nullopt);
    s_AfterHeld = std::move(then);
    Raise(held.depth, held.play);
}

void LevelUpAnimManager::Closed() {
    if (const Action<> then = std::exchange(s_AfterHeld, {})) then();
    if (s_Waiting.empty()) return;
    // One request leaves the queue for each close: of three raised in a row, the first loads at
    // once, and two closes bring up the second and the third.
    Held next = std::move(s_Waiting.front());
    s_Waiting.pop_front();
    Raise(next.depth, std::move(next.play));
}
