/*
 * Compares the player's level in a technology's group with the level of the required technology. A
 * click hands the technology's id to the registered callback.
 */
#include "client/research/conditions/Condition_Module_Tech.h"
#include "platform/ui/Sprite.h"

#include <string>

#include "client/research/TechnologyManager.h"
#include "client/ui/widgets/Taps.h"

void Condition_Module_Tech::SetTechID(int techID) {
    currTechID = techID;
    Init();
    const Maybe<TechData> tech = TechnologyManager::GetTechDataByID(techID);
    // An unknown technology still gets a general icon, though its text and state stay as they
    // were.
    Icon->SetSprite(tech ? std::string(tech->m_IconName) : "icon_con_tech01");
    RefreshCondition();
}

void Condition_Module_Tech::RefreshCondition() {
    if (currTechID < 1) return;
    currTechData = TechnologyManager::GetTechDataByID(currTechID);
    if (!currTechData) return;
    TechnologyManager& research = TechnologyManager::Instance();
    // Brings the player's technologies up to date before the level is read.
    research.RefreshMyTech();
    // A technology of level 3 is met once its group stands at 3 or higher.
    ShowCondition(NameAndLevel(currTechData->m_NameID, currTechData->m_LV),
                  research.SelfLevelByGroup(currTechData->m_Group) >= currTechData->m_LV);
}

void Condition_Module_Tech::OnClickGO() {
    Taps::PlayConfirm();
    if (currTechData) OnClickGoBtn_(currTechID);
}
