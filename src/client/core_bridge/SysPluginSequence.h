#pragma once

#include <span>

#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Callbacks.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/HomeRecords.h"

/// Queue type, job id.
using OnSequenceChangeCallBack = Action<int, int>;
/// Triples of queue type, job id and value.
using OnSequenceCompleteCallBack = Action<std::span<const int>>;

/// The player's queues: their jobs, ways to finish them early, and news of them. A type is a `SequenceType::Type`.
class SysPluginSequence : public SysPluginBase {
public:
    /// Lets the opening tutorial go on when a building it waits for is finished.
    static void CheckTutorial(const BuildData& finished);

    /// The hub's, or a detached one while there is no hub.
    static Ref<SysPluginSequence> Instance();

    void InitGamePlayer() override;

    /// None while the queue is idle.
    static Maybe<SequenceData> GetSequenceData(int type);
    static Maybe<SequenceData> GetSequenceDataByID(int type, int id);
    /// The job of either build queue that works on a slot; `type` gets its queue.
    static Maybe<SequenceData> GetBuildSequenceData(int area, int slot, int& type);
    static void GetBuildAreaIDandSlotIndex(int id, int& type, int& area, int& slot);

    /// The credits that finish a job at once.
    static int GetSequenceSpeedDoneCost(int type, int id);
    [[nodiscard]] static bool SequenceSpeedDone(int type, int id, OnRespNotifyCallBack_Int callback);
    [[nodiscard]] static bool SequenceFreeDone(int type, OnRespNotifyCallBack_Int callback);

    void RegistSeqChangeNotify(OnSequenceChangeCallBack listener) { m_Changed += std::move(listener); }
    void RemoveSeqChangeNotify(const OnSequenceChangeCallBack& listener) { m_Changed -= listener; }
    /// Listeners run after the facade's own reaction to every job of the batch.
    void RegistSeqCompleteNotify(OnSequenceCompleteCallBack listener) { m_Completed += std::move(listener); }
    void RemoveSeqCompleteNotify(const OnSequenceCompleteCallBack& listener) { m_Completed -= listener; }

    static void OnRecvSeqChangeNotify(int type, int id);
    static void OnRecvSeqCompleteNotify(std::span<const int> triples);
    static void OnRecvShipFixCompleteNotify(int id, int total);

    /// What the windows and managers above do when a job is done, before the listeners hear of it. Each feature
    /// fills its part from its own folder as the library loads.
    struct FeatureHooks {
        /// A building's id, once its message is shown: the home redraws the building's panel.
        Upcall<void(int)> buildingFinished;
        /// A finished building's position: the opening tutorial goes on when it waited for it.
        Upcall<void(int)> buildingPositionFinished;
        /// Before the message: the research keeps the new levels.
        Upcall<void()> researchFinished;
        /// A ship's kind (0 for frigates up), its id and count: the factory says that they are built.
        Upcall<void(int, int, int)> shipsBuilt;
        /// After the message that ships are repaired: the repair window closes.
        Upcall<void()> shipsRepaired;
    };
    static FeatureHooks& Hooks();

private:
    Event<int, int> m_Changed;
    Event<std::span<const int>> m_Completed;
};
