#pragma once

#include "core_api/Callbacks.h"
#include "core_api/Entry.h"
#include "core_api/records/TutorialRecords.h"

// The tutorial and the game guide.

namespace core_api {

/// The step group that the player has to play next; 0 when there is none.
CORE_ENTRY(int, GamePlayer_GetTutorialFlag);
CORE_ENTRY(Bool, GamePlayer_CheckTutorialFnish, int tutorialID);
/// The answer is the result, then the flag that was sent.
CORE_ENTRY(Bool, GamePlayer_CheckTutorialFlag, OnRespNotifyCallBack_Int2 callback, int flag);
CORE_ENTRY(Bool, GamePlayer_StartTutorial, int tutorialID, OnRespNotifyCallBack_Int callback);
/// The answer is the result, then the reward.
CORE_ENTRY(Bool, GamePlayer_FinishTutorial, int tutorialID, OnRespNotifyCallBack_Int2 callback);

CORE_ENTRY(int, GameData_Tutorial_GetFirstIDByGroupID, int groupID);
CORE_ENTRY(const TutorialData*, GameData_GetTutorialData, int id);
CORE_ENTRY(const TutorialData*, GameData_GetStepData, int tutorialID, int step);
CORE_ENTRY(Bool, GameData_GetEventStepCount, int tutorialID, int* stepCount);
CORE_ENTRY(Bool, GameData_GetNextEventGroupID, int tutorialID, int* nextEventGroup);
CORE_ENTRY(const TutorialTextData*, GameData_GetTutorialTextData, int id);
CORE_ENTRY(const TutorialShip*, GameData_GetTutorialShip, int id);

CORE_ENTRY(int, GameData_GetTutorialSpineSec1Count);
CORE_ENTRY(int, GameData_GetTutorialSpineSec2Count);
CORE_ENTRY(int, GameData_GetTutorialStory1Count);
CORE_ENTRY(int, GameData_GetTutorialStory2Count);
CORE_ENTRY(int, GameData_GetTutorialStory3Count);
CORE_ENTRY(void, GameData_GetTutorialSpineSec1, int capacity, int* count, int* ids);
CORE_ENTRY(void, GameData_GetTutorialSpineSec2, int capacity, int* count, int* ids);
CORE_ENTRY(void, GameData_GetTutorialStory1, int capacity, int* count, int* ids);
CORE_ENTRY(void, GameData_GetTutorialStory2, int capacity, int* count, int* ids);
CORE_ENTRY(void, GameData_GetTutorialStory3, int capacity, int* count, int* ids);

CORE_ENTRY(const TutorData*, GameData_GetTutorData, int id);
CORE_ENTRY(void, GameData_GetTutorNumByGroupID, int groupID, int* count);
/// Writes as many ids as the count entry reports.
CORE_ENTRY(Bool, GameData_GetTutorListByGroupID, int groupID, int* ids);

}  // namespace core_api
