// What the client does by itself when a queue changes or a job is done, before the listeners hear of it.

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Format.h"

namespace {

constexpr TextId kShipsRepaired{203170008};
constexpr TextId kCaptainRankedUp{900349};
constexpr TextId kAdventureOver{900716};
constexpr TextId kBuildingDone{203060011};
constexpr TextId kResearchDone{203030008};
constexpr TextId kStationResearchDone{900748};

void RefreshHome() {
    SysPlugin::instance->Home->OnRefreshCallBack();
}

// The job id tells only the place, so the building is found in steps: id to area and slot, slot to
// `data_id`, and that to the building's row. If the slot or the row is not found, no message is
// shown and neither the panel nor the tutorial hears of the job.
void OnBuildingDone(int jobId) {
    int type = 0, area = 0, slot = 0;
    SysPluginSequence::GetBuildAreaIDandSlotIndex(jobId, type, area, slot);
    const Maybe<BuildSlotInfo> standing = SysPluginHome::GetBuildSlotInfo(area, slot);
    const Maybe<BuildData> building = standing ? SysPluginHome::GetBuildData(standing->data_id) : std::nullopt;
    if (!building) return;
    Msg::Show(Format::Fill(SysPlugin::Sys_GetTextData(kBuildingDone), SysPlugin::Sys_GetTextData(building->m_NameID),
                           building->m_BuildLV));
    SysPluginSequence::Hooks().buildingFinished(building->m_ID);
    SysPluginSequence::CheckTutorial(*building);
}

// The hook runs first, and the home is refreshed last, even when the tech's row is missing; only
// the message depends on the row.
void OnResearchDone(int techId, TextId message) {
    SysPluginSequence::Hooks().researchFinished();
    if (const Maybe<TechData> tech = SysPluginTech::GetTechDataByID(techId)) {
        Msg::Show(Format::Fill(SysPlugin::Sys_GetTextData(message), SysPlugin::Sys_GetTextData(tech->m_NameID)));
    }
    RefreshHome();
}

// Chooses the reaction by queue type. A type without a case does nothing here, but its triple
// still reaches the listeners with the batch.
void OnJobDone(int type, int id, int count, std::span<const int> allJobs) {
    switch (type) {
        case SequenceType::BUILD:
        case SequenceType::BUILD2: OnBuildingDone(id); break;
        case SequenceType::SHIP_BODY_BUILD_FRIGATE:
        case SequenceType::SHIP_BODY_BUILD_CRUISER:
        case SequenceType::SHIP_BODY_BUILD_ANNIHILATOR:
        case SequenceType::SHIP_BODY_BUILD_BATTLESHIP:
            // The hook counts ship kinds from 0 for frigates, one below the queue type, so this
            // subtraction relies on the four ship queues standing in that order in the enum.
            SysPluginSequence::Hooks().shipsBuilt(type - 1, id, count);
            break;
        case SequenceType::TECH: OnResearchDone(id, kResearchDone); break;
        case SequenceType::STATION_TECH: OnResearchDone(id, kStationResearchDone); break;
        case SequenceType::CAPTAIN_RANKUP:
            Msg::Show(kCaptainRankedUp);
            // The captain facade gets the whole batch of triples, not just this job.
            SysPlugin::instance->Captain->_OnRankUpCompleteCallBack(allJobs);
            RefreshHome();
            break;
        case SequenceType::PVE:
            Msg::Show(kAdventureOver);
            SysPlugin::instance->Quest->TriggerMissionStateChangeNotify();
            break;
        case SequenceType::PVE_RACE: SysPlugin::instance->PVE->TriggerRaceStateChangeNotify(); break;
        default: break;
    }
}

}  // namespace

// Adventure and race data are brought up to date before `m_Changed` fires, so that a listener
// which reads them finds the new state.
void SysPluginSequence::OnRecvSeqChangeNotify(int type, int id) {
    if (type == SequenceType::PVE) {
        SysPluginPVE::PVESequenceDataInit();
        SysPlugin::instance->Quest->TriggerMissionStateChangeNotify();
    }
    if (type == SequenceType::PVE_RACE) SysPlugin::instance->PVE->TriggerRaceStateChangeNotify();
    Instance()->m_Changed(type, id);
}

// The loop needs three full values for a job, so an incomplete triple at the end is skipped: with
// 7 values it handles the jobs at 0 and 3 and stops at 6, because 6 + 2 is not below 7. The
// listeners then get the whole span once, not once for each job.
void SysPluginSequence::OnRecvSeqCompleteNotify(std::span<const int> triples) {
    for (size_t i = 0; i + 2 < triples.size(); i += 3) {
        engine::Guard("a finished job", nullptr,
                      [&] { OnJobDone(triples[i], triples[i + 1], triples[i + 2], triples); });
    }
    Instance()->m_Completed(triples);
}

// A notice with an id other than 0, or with a total below 1, is dropped without a message or the
// hook. A notice of (0, 3) shows the text filled with 3.
void SysPluginSequence::OnRecvShipFixCompleteNotify(int id, int total) {
    if (id != 0 || total < 1) return;
    Msg::Show(Format::Fill(SysPlugin::Sys_GetTextData(kShipsRepaired), total));
    Hooks().shipsRepaired();
}

void SysPluginSequence::CheckTutorial(const BuildData& finished) {
    Hooks().buildingPositionFinished(finished.m_BuildPosition);
}

// The static is made on the first call, so a feature can fill its hook while the library loads,
// whatever the order in which static objects of different files are initialised.
SysPluginSequence::FeatureHooks& SysPluginSequence::Hooks() {
    static FeatureHooks hooks;
    return hooks;
}
