#pragma once

#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Callbacks.h"
#include "core_api/Tutorial.h"
#include "core_api/records/TutorialRecords.h"

/// The tutorial's rows and the player's progress through it.
class SysPluginTutorialFlow : public SysPluginBase {
public:
    /// What the folders below the tutorial ask of the tutorial as it is played. The tutorial fills it as the library
    /// loads.
    struct FeatureHooks {
        /// Whether the opening tutorial is being played.
        Upcall<bool()> inOpeningTutorial;
        /// Whether the tutorial's overlay is up.
        Upcall<bool()> overlayShown;
        /// Whether any tutorial is being played.
        Upcall<bool()> inAnyTutorial;
        /// From a lost connection until the tutorial has heard that the player's data came again.
        Upcall<bool()> reconnecting;
        /// Keeps the flow's greatest depth while the confirm dialog shows above the tutorial.
        Upcall<void(int depth)> keepMaxDepth;
        /// The depth kept, and none when none is; either way none is kept after.
        Upcall<Maybe<int>()> takeKeptMaxDepth;
        /// When the items of a reward have come in: the tutorial shows its next mask where it waits for them.
        Upcall<void()> rewardItemsShown;
    };
    static FeatureHooks& Hooks();

    // Progress

    /// The step group that the player has to play next; 0 or below when there is none.
    static int GetCurrentTutorial() { return core_api::GamePlayer_GetTutorialFlag(); }
    static bool CheckTutorialFnish(int tutorialID) { return core_api::GamePlayer_CheckTutorialFnish(tutorialID); }
    /// These three say whether the request went out; one that did not is never answered.
    [[nodiscard]] static bool CheckTutorialFlag(OnRespNotifyCallBack_Int2 callback, int flag) {
        return core_api::GamePlayer_CheckTutorialFlag(callback, flag);
    }
    [[nodiscard]] static bool StartTutorial(int tutorialID, OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_StartTutorial(tutorialID, callback);
    }
    [[nodiscard]] static bool FinishTutorial(int tutorialID, OnRespNotifyCallBack_Int2 callback) {
        return core_api::GamePlayer_FinishTutorial(tutorialID, callback);
    }

    // Designer rows

    static int GetFirstIDByGroupID(int groupID) { return core_api::GameData_Tutorial_GetFirstIDByGroupID(groupID); }
    static Maybe<TutorialData> GetTutorData(int DataID) {
        return CopyRecord(core_api::GameData_GetTutorialData(DataID));
    }
    static Maybe<TutorialData> GetStepData(int tutorialID, int step) {
        return CopyRecord(core_api::GameData_GetStepData(tutorialID, step));
    }
    static bool GetEventStepCount(int tutorialID, int& stepcount) {
        return core_api::GameData_GetEventStepCount(tutorialID, &stepcount);
    }
    static bool GetNextEventGroupID(int tutorialID, int& nextEventGroup) {
        return core_api::GameData_GetNextEventGroupID(tutorialID, &nextEventGroup);
    }
    static Maybe<TutorialTextData> GetTutorTextData(int DataID) {
        return CopyRecord(core_api::GameData_GetTutorialTextData(DataID));
    }
    static Maybe<TutorialShip> GetTutorialShip(int data_id) {
        return CopyRecord(core_api::GameData_GetTutorialShip(data_id));
    }

    // The animated figures and the story pieces. A list has the counted length; `out_size` of its ids are set.

    static int GetTutorialSpineSec1Count() { return core_api::GameData_GetTutorialSpineSec1Count(); }
    static int GetTutorialSpineSec2Count() { return core_api::GameData_GetTutorialSpineSec2Count(); }
    static int GetTutorialStory1Count() { return core_api::GameData_GetTutorialStory1Count(); }
    static int GetTutorialStory2Count() { return core_api::GameData_GetTutorialStory2Count(); }
    static int GetTutorialStory3Count() { return core_api::GameData_GetTutorialStory3Count(); }
    static void GetTutorialSpineSec1(int& out_size, std::vector<int>& OutIdArray);
    static void GetTutorialSpineSec2(int& out_size, std::vector<int>& OutIdArray);
    static void GetTutorialStory1(int& out_size, std::vector<int>& OutIdArray);
    static void GetTutorialStory2(int& out_size, std::vector<int>& OutIdArray);
    static void GetTutorialStory3(int& out_size, std::vector<int>& OutIdArray);
};
