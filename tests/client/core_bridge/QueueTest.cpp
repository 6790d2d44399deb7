/*
 * Follows one building job from its start through a dropped connection to its end. The completion
 * listener gathers what it hears in a list shared by the whole file, which the test reads once the
 * job's time has passed.
 */
#include "client/core_bridge/SysPluginSequence.h"
#include "core_api/Home.h"
#include "support/CoreTest.h"

namespace {

std::vector<int> completed;

class Queue : public CoreTest {
protected:
    /// Starts the command centre's upgrade.
    static SequenceData StartJob() {
        EXPECT_EQ(Answer([](auto answer) { core_api::GamePlayer_Home_Upgrade(1, 1, false, answer); }), kResultSuccess);
        return *SysPluginSequence::GetSequenceData(SequenceType::BUILD);
    }

    static void OnCompleted(std::span<const int> triples) {
        completed.insert(completed.end(), triples.begin(), triples.end());
    }
};

TEST_F(Queue, AJobIsFoundByItsSlotAndAnnouncedOnceEvenAfterAReconnect) {
    Hub().Sequence->RegistSeqCompleteNotify(&OnCompleted);
    // Registered twice on purpose: the three values expected below are a single announcement.
    Hub().Sequence->RegistSeqCompleteNotify(&OnCompleted);
    const SequenceData job = StartJob();
    int type = 0;
    EXPECT_FALSE(SysPluginSequence::GetBuildSequenceData(1, 2, type));
    EXPECT_EQ(SysPluginSequence::GetBuildSequenceData(1, 1, type)->id, job.id);
    EXPECT_EQ(type, SequenceType::BUILD);

    Offline("DropConnection");
    Step(3);
    // One second past the job's whole length, so it has surely ended.
    Skip(job.total_time + 1);
    EXPECT_THAT(completed, testing::ElementsAre(SequenceType::BUILD, job.id, testing::_));
    EXPECT_FALSE(SysPluginSequence::GetSequenceDataByID(SequenceType::BUILD, job.id));
}

}  // namespace
