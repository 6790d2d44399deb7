/*
 * Checks in both directions that the jobs the core runs in the watched queues and the progress
 * bars over the base's buildings agree. A mismatch does not fail when first seen: its text becomes
 * a key in m_BarsAmiss, which carries the time and move of its first sighting from call to call.
 * Only a mismatch that outlasts a few seconds fails, so the check works by being called repeatedly
 * while the base stays in view.
 */
#include <map>
#include <string>
#include <string_view>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/home/MyHome.h"
#include "client/home/overlays/BuildingProgress.h"
#include "client/home/overlays/BuildingProgressList.h"
#include "client/home/overlays/BuildingProgressManager.h"
#include "client/home/slots/BuildingData.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "core_api/enums/SequenceType.h"

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "platform/base/Format.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace {

/// The queues whose running job shows a countdown bar over its building on the base.
struct Queue {
    int type;
    std::string_view what;
};
// A queue missing here is never asked for a bar, though a bar of such a queue is still checked
// against the core and named "other".
constexpr Queue kQueues[] = {
    {SequenceType::BUILD, "build"},
    {SequenceType::BUILD2, "second build"},
    {SequenceType::TECH, "research"},
    {SequenceType::SHIP_BODY_BUILD_FRIGATE, "frigate yard's"},
    {SequenceType::SHIP_BODY_BUILD_CRUISER, "cruiser yard's"},
    {SequenceType::SHIP_BODY_BUILD_ANNIHILATOR, "annihilator yard's"},
    {SequenceType::SHIP_BODY_BUILD_BATTLESHIP, "battleship yard's"},
    {SequenceType::SHIP_FIX, "repair"},
};

std::string_view QueueName(int type) {
    for (const auto& [queue, what] : kQueues) {
        if (queue == type) return what;
    }
    return "other";
}

/// The base's layer of bars while the base is in view with nothing over it and no scene on its way.
Ref<BuildingProgressManager> BarsInView() {
    const Ref<FlowMgr> flow = FlowMgr::instance;
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!flow || !hud || !MyHome::instance || !MyHome::instance->IsActiveInHierarchy()) return nullptr;
    // The UI index is -1 while no page is open.
    if (FlowMgr::GetCurrSceneIdx() != Scene::Home || FlowMgr::GetCurrUIIdx() != -1) return nullptr;
    const FlowMgr::SceneNameHolder* home = flow->GetSceneData(Scene::Home);
    if (!home || home->status != FlowMgr::Status::Complete || checks::SceneChanging(*flow) || flow->PendingLoads() > 0)
        return nullptr;
    return hud->GetBuildingProgressMgr();
}

// The text serves as the key of a mismatch, so the id in it gives another job of the same queue a
// clock of its own.
std::string JobName(int type, int id) {
    return fmt::format("the {} job {} ({})", QueueName(type), id, type);
}

}  // namespace

void Driver::ExpectBarsOfTheQueues() {
    // A job's bar comes in the frame that its answer or the base's refresh brings it; a bar counted down to 00:00
    // waits for the job's completion, whose notice comes a moment after the core has let the job go.
    constexpr double kLongestAmiss = 4;
    const Ref<BuildingProgressManager> bars = BarsInView();
    if (!bars) {
        // Time away from the base must not count, so a mismatch met on return starts from zero.
        m_BarsAmiss.clear();
        return;
    }
    std::map<std::string, Standing> amiss;
    const auto note = [&](const std::string& what) {
        const auto known = m_BarsAmiss.find(what);
        // Looks in the map of the last call, so a mismatch that persists keeps its first time and
        // move.
        amiss[what] = known != m_BarsAmiss.end() ? known->second : Standing{Time::Real(), m_Move};
    };
    for (const auto& [type, what] : kQueues) {
        const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(type);
        if (job && !bars->ShowsProgress(type, job->id))
            note(fmt::format("{} runs with no bar over its building", JobName(type, job->id)));
    }
    for (const Ref<Node>& listNode : bars->GetNode()->Children()) {
        if (!listNode->GetComponent<BuildingProgressList>()) continue;
        for (const Ref<Node>& barNode : listNode->Children()) {
            const Ref<BuildingProgress> bar = barNode->GetComponent<BuildingProgress>();
            if (!bar) continue;
            if (!SysPluginSequence::GetSequenceDataByID(bar->GetSeqType(), bar->GetSeqId())) {
                note(fmt::format("a bar stands over {} for {}, which the core no longer has",
                                 bar->Building() ? bar->Building()->GetNode()->Path() : std::string("no building"),
                                 JobName(bar->GetSeqType(), bar->GetSeqId())));
            }
        }
    }
    // Must follow both loops, since note reads the old map. Replacing it whole forgets what was
    // not seen this time, so a mismatch that comes and goes never adds up.
    m_BarsAmiss = std::move(amiss);
    for (const auto& [what, standing] : m_BarsAmiss) {
        const double stood = Time::Real() - standing.since;
        // With a first sighting at 10.0 s, a call at 14.0 s still passes and one at 14.1 s fails.
        if (stood <= kLongestAmiss) continue;
        Fail(fmt::format("on the base, {}{}, for {:.1f} s", what,
                         standing.move > 0 ? fmt::format(", since move {}", standing.move) : std::string(), stood));
    }
}
