/*
 * Shows a building-level requirement and decides where its go button leads. SetBuildingID triggers
 * the first refresh, and each refresh keeps the building's row, from which a click takes the
 * building type and the position.
 */
#include "client/research/conditions/Condition_Module_Building.h"
#include "client/research/ResearchWindow.h"
#include "platform/ui/Sprite.h"

#include "client/core_bridge/SysPluginSequence.h"
#include "client/home/MyHome.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/widgets/Taps.h"

void Condition_Module_Building::SetBuildingID(int buildingID) {
    currBuildingID = buildingID;
    // Init binds Icon, so it has to run before the sprite is set.
    Init();
    Icon->SetSprite("res_icon_building");
    RefreshCondition();
}

void Condition_Module_Building::RefreshCondition() {
    if (currBuildingID >= 1) currBuildingData = ShowBuildingCondition(currBuildingID);
}

void Condition_Module_Building::OnClickGO() {
    Taps::PlayConfirm();
    if (!currBuildingData) return;
    if (PopWindowManager::instance && PopWindowManager::instance->researchWindow) {
        // A running upgrade takes precedence: the research window then stays open under the
        // speed-up offer, and it is closed only when the click goes on to the building.
        if (OfferSpeedUp()) return;
        PopWindowManager::instance->researchWindow->OnClose();
    }
    if (FlowMgr::instance) FlowMgr::instance->QuestGotoFunc(FlowMgr::GotoBuildingPage, currBuildingData->m_BuildType);
}

// Needs currBuildingData to be set, which OnClickGO checks first. The callback copies the queue
// and the job id, so it depends neither on these locals nor on this row when the pop-up arrives.
bool Condition_Module_Building::OfferSpeedUp() const {
    int area = 0;
    int slot = 0;
    int queue = 0;
    MyHome::BuildPosToArea(currBuildingData->m_BuildPosition, area, slot);
    const Maybe<SequenceData> job = SysPluginSequence::GetBuildSequenceData(area, slot, queue);
    if (!job) return false;
    FlowMgr::instance->ShowScene(Scene::UseSpeedUP,
                                 Action<Ref<PopSpeedup>>::Ownerless([queue, id = job->id](Ref<PopSpeedup> popUp) {
                                     popUp->ShowNormalSpeedUpPage(queue, id, true);
                                 }));
    return true;
}
