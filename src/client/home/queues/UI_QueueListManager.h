#pragma once

#include <span>
#include <string>
#include <vector>

#include "core_api/records/HomeRecords.h"
#include "platform/base/Event.h"
#include "platform/base/Maybe.h"

/// The player's production queues as the HUD lists them: their states, their jobs, and what their buttons do.
class UI_QueueListManager {
public:
    enum class Type { Build, Fix, Tech, Ship, Max };
    enum class Status { Idle, Working, Locked, NeedHelp, Disable, Hide, Max };

    /// The available time of a queue that never expires.
    static constexpr int kAlwaysAvailable = -1;

    /// One queue. The job's name, value and remaining time outlast the job.
    class SingleQueueData {
    public:
        SingleQueueData(Type i_Type, int i_Order, Status status, int i_AvailableTiem)
            : m_Type(i_Type), m_SubOrder(i_Order), m_Status(status), m_AvailableTime(i_AvailableTiem) {}

        /// Reads the queue from the core. True when it is in use or locked.
        bool CheckStatus();
        bool CheckQueueIsLocked() const;
        /// A `SequenceType::Type`, or -1 for an entry that the core has no queue for.
        int GetSeqTypeIndex() const;
        bool IsUsable() const { return m_Status == Status::Idle; }
        void SetStatus(Status status) { m_Status = status; }
        std::string GetLockedString() const;
        /// The row that the building job is about to reach.
        Maybe<BuildData> GetBuildData() const;

        /// The button's action for the present status.
        void JumpTo() const;
        void JumpWhenIdle() const;
        void JumpWhenWorking() const { ShowSpeedUpPage(GetSeqTypeIndex()); }
        /// Asks the guild for help, under the command wait.
        void SendHelp() const;
        /// Whether a command waits for its answer, so that no Help can ask now.
        static bool HelpAwaited();
        /// Offers to open the second building queue, with a contract from the bag or from the store.
        void JumpToUseItem() const;
        static void ShowSpeedUpPage(int seqType);

        static int GetCanChoiceToBuildPosition();
        /// The lowest building type whose prerequisites are met.
        static int GetGoodChoiceToBuild();

        static void BuyAndUseItemCallback(int result, int store_id, int amount);
        static void UseItemCallback(int result, int item_id, int amount, std::span<const int> gained);

        Type m_Type = Type::Build;
        int m_SubOrder = 1;
        Status m_Status = Status::Idle;
        int m_RemainderTime = 0;
        std::string m_JobName;
        /// The level being reached, or the number of ships.
        int m_JobValue = 0;
        Maybe<SequenceData> m_SeqData;
        /// The server time until which a time-limited queue is open; 0 when it never was.
        int m_AvailableTime = kAlwaysAvailable;

    private:
        void SetJobContent();
        void SetBuildJobContent();
        void SetTechJobContent();
        void SetShipJobContent();
        void SetRemainderTime();
    };

    /// How an idle building queue picks where to go. Testers change them.
    static inline bool CHECK_RESOURCES = true;
    static inline bool CHECK_SAME_FACILITY = true;

    static UI_QueueListManager& Instance();

    /// Statuses and jobs change only here.
    void CheckAllQueueStatus();
    int SyncDataAndGetIdleQueueNum();

    /// A tap on a queue's button. Orders count from 1 within a type.
    void JumpTo(Type i_Type, int i_Order);
    static void DoClickSound(Status status);
    /// How many times a Help has been tapped, so that the list shows the ask, or its answer if it came at once.
    int HelpAsks() const { return m_HelpAsks; }

    /// Null for a queue that does not exist, which the other queries treat as locked and empty.
    const SingleQueueData* GetQueueData(Type type, int order) const;
    Status GetQueueStatus(Type type, int order) const { return EntryOrLocked(type, order).m_Status; }
    std::string GetQueueJobName(Type type, int order) const { return EntryOrLocked(type, order).m_JobName; }
    int GetQueueJobValue(Type type, int order) const { return EntryOrLocked(type, order).m_JobValue; }
    int GetQueueJobRemainderTime(Type type, int order) const { return EntryOrLocked(type, order).m_RemainderTime; }
    float GetQueueJobProgress(Type type, int order) const;
    int GetQueueAvailabeTime(Type type, int order) const { return EntryOrLocked(type, order).m_AvailableTime; }
    bool GetQueueAvailable(Type type, int order) const { return GetQueueAvailabeTime(type, order) != 0; }

    static void OnSeqChangeNotify(int sequence_type, int sequence_id);
    static void OnSeqCompleteNotify(std::span<const int> triples);

    Event<> QueueJobCompleteEvent;
    /// After a button has acted, unless it asked for help.
    Event<> OnButtonClickEvent;

private:
    UI_QueueListManager() { Init(); }

    void Init();
    void CheckSecondBuildQueue();
    const SingleQueueData& EntryOrLocked(Type type, int order) const;

    int m_IdleQueueNum = 0;
    int m_HelpAsks = 0;
    std::vector<SingleQueueData> m_QueueList;
};
