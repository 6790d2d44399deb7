// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/hud/FeatureCalls.h"
#include "client/hud/HudWindows.h"
#include "client/pve/UI_ForceList.h"
#include "client/pve/UI_PVEList.h"
#include "client/pve/UI_PVERace.h"
#include "client/pve/UI_PVEStage.h"
#include "client/pve/UI_QuestMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "platform/scene/Scene.h"

namespace {

// The veil over a campaign stage's window while it loads, as the troop editor is left for it, which its showing ends,
// and no other part's.
TimeoutManager::Waits g_StageOpening;

[[maybe_unused]] const bool kHooked = [] {
    FeatureCalls& hud = FeatureCalls::Hooks();
    hud.questContent = &UI_QuestMgr::ContentOf;
    hud.questText = &UI_QuestMgr::QuestText;
    hud.questTabToOpen = [](bool daily) {
        UI_QuestMgr::m_CurrChallengeIndex = daily ? UI_QuestMgr::kDailyTab : UI_QuestMgr::kChallengeTab;
    };
    hud.showQuests = [](Ref<engine::Scene> scene) {
        const Ref<UI_QuestMgr> quests = scene ? scene->FindComponent<UI_QuestMgr>() : nullptr;
        if (!quests) return false;
        quests->ShowPage();
        return true;
    };
    hud.openForces = [] {
        OpenWindow<UI_ForceList>(Scene::ForceList, true, [](Ref<UI_ForceList> list) { list->ShowPage(-1); });
    };
    hud.openPveList = [] {
        OpenWindow<UI_PVEList>(Scene::PveList, true, [](Ref<UI_PVEList> list) { list->ShowPage(); });
    };
    hud.openPveStage = [](int zone, int group) {
        // Only a load that will come holds the veil: a window that cannot be read only says so, and one that is open
        // or on its way already is not loaded again.
        const Ref<FlowMgr> flow = FlowMgr::instance;
        if (flow && flow->HasScene(Scene::PveStage) && !flow->IsLoadingOrLoaded(Scene::PveStage))
            g_StageOpening.Start(true);
        OpenWindow<UI_PVEStage>(Scene::PveStage, true, [zone, group](Ref<UI_PVEStage> stage) {
            stage->ShowPage(zone, group);
            g_StageOpening.End();
        });
    };
    hud.openPveRace = [](int zone, int group) {
        OpenWindow<UI_PVERace>(Scene::PveRace, true,
                               [zone, group](Ref<UI_PVERace> race) { race->ShowPage(zone, group); });
    };
    return true;
}();

}  // namespace
