// What the client does by itself when a queue changes or a job is done, before the listeners hear of it.

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "platform/base/Format.h"
#include "platform/base/NotBuilt.h"

namespace {

constexpr TextId kShipsRepaired{203170008};
constexpr TextId kCaptainRankedUp{900349};
constexpr TextId kAdventureOver{900716};
constexpr int kRepairScene = 1009;

void OnJobDone(int type) {
    switch (type) {
        case SequenceType::BUILD:
        case SequenceType::BUILD2: NotBuilt("SysPluginHome::GetBuildSlotInfo"); break;
        case SequenceType::SHIP_BODY_BUILD_FRIGATE:
        case SequenceType::SHIP_BODY_BUILD_CRUISER:
        case SequenceType::SHIP_BODY_BUILD_ANNIHILATOR:
        case SequenceType::SHIP_BODY_BUILD_BATTLESHIP: NotBuilt("Factory_Mgr::ShowCompleteMsg"); break;
        case SequenceType::TECH:
        case SequenceType::STATION_TECH: NotBuilt("TechnologyManager::RefreshMyTech"); break;
        case SequenceType::CAPTAIN_RANKUP: Msg::Show(kCaptainRankedUp); break;
        case SequenceType::PVE:
            Msg::Show(kAdventureOver);
            NotBuilt("SyspluginQuest::TriggerMissionStateChangeNotify");
            break;
        case SequenceType::PVE_RACE: NotBuilt("SysPluginPVE::_OnRaceStateChange"); break;
        default: break;
    }
}

}  // namespace

void SysPluginSequence::OnRecvSeqChangeNotify(int type, int id) {
    if (type == SequenceType::PVE) {
        NotBuilt("SysPluginPVE::PVESequenceDataInit");
        NotBuilt("SyspluginQuest::TriggerMissionStateChangeNotify");
    }
    if (type == SequenceType::PVE_RACE) NotBuilt("SysPluginPVE::_OnRaceStateChange");
    Instance()->m_Changed(type, id);
}

void SysPluginSequence::OnRecvSeqCompleteNotify(std::span<const int> triples) {
    for (size_t i = 0; i + 2 < triples.size(); i += 3) {
        engine::Guard("a finished job", nullptr, [&] { OnJobDone(triples[i]); });
    }
    Instance()->m_Completed(triples);
}

void SysPluginSequence::OnRecvShipFixCompleteNotify(int id, int total) {
    if (id != 0 || total < 1) return;
    Msg::Show(engine::Compose(SysPlugin::Sys_GetTextData(kShipsRepaired), total));
    if (PlayerData::GetCurrUIIdx() == kRepairScene) NotBuilt("Factory_Repair::CloseUI");
}

void SysPluginSequence::CheckTutorial(const BuildData&) {
    NotBuilt("TutorialFlowMgr: in section FIRST at step 34 or 54, SendServerFinishTutorial and LoadTutorialScene");
}
