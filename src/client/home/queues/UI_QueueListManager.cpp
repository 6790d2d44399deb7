/*
 * Keeps one entry per production queue, refreshes the entries from the core and answers taps on
 * their buttons. The single instance builds its list on first use and registers for sequence
 * notices, which lead back to CheckAllQueueStatus. The queries read what the last refresh stored
 * and ask the core for nothing. A tap picks a sound by status, lets the entry act, and then either
 * counts a Help or raises the click event.
 */
#include "client/home/queues/UI_QueueListManager.h"

#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/queues/QueueKind.h"
#include "client/home/queues/UI_QueueListManager.h"
#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/UISound.h"
#include "core_api/enums/SequenceType.h"
#include "platform/base/Format.h"

namespace {

constexpr int kBuildQueueCountConstant = 344;
constexpr int kShipQueueCount = 4;
constexpr int kRefusedSound = 1010;
constexpr int kHelpSound = 1011;

}  // namespace

UI_QueueListManager& UI_QueueListManager::Instance() {
    static UI_QueueListManager instance;
    return instance;
}

void UI_QueueListManager::Init() {
    const std::string setting = SysPluginData::GetModulusData(kBuildQueueCountConstant);
    // An empty setting means one building queue. With 1, order 2 is still entered, but hidden;
    // with 3, orders 2 and 3 are entered as disabled.
    const int buildQueues = setting.empty() ? 1 : engine::Parse<int>(setting);

    m_QueueList.emplace_back(Type::Build, 1, Status::Idle, kAlwaysAvailable);
    if (buildQueues == 1) m_QueueList.emplace_back(Type::Build, 2, Status::Hide, 0);
    for (int order = 2; order <= buildQueues; ++order) m_QueueList.emplace_back(Type::Build, order, Status::Disable, 0);
    m_QueueList.emplace_back(Type::Tech, 1, Status::Idle, kAlwaysAvailable);
    for (int order = 1; order <= kShipQueueCount; ++order) {
        m_QueueList.emplace_back(Type::Ship, order, Status::Idle, kAlwaysAvailable);
    }

    SysPluginSequence::Instance()->RegistSeqChangeNotify(&OnSeqChangeNotify);
    SysPluginSequence::Instance()->RegistSeqCompleteNotify(&OnSeqCompleteNotify);
}

void UI_QueueListManager::CheckAllQueueStatus() {
    // Must run before the loop: CheckStatus leaves a Disable or Hide entry alone, so only this
    // step can make the second building queue readable again.
    CheckSecondBuildQueue();
    m_IdleQueueNum = 0;
    for (SingleQueueData& queue : m_QueueList) {
        queue.CheckStatus();
        // Counted by status, since CheckStatus also returns false for disabled and hidden queues.
        if (queue.IsUsable()) ++m_IdleQueueNum;
    }
}

void UI_QueueListManager::CheckSecondBuildQueue() {
    const auto second = std::ranges::find(m_QueueList, SequenceType::BUILD2, &SingleQueueData::GetSeqTypeIndex);
    if (second == m_QueueList.end()) return;
    // Idle is provisional here: CheckStatus turns it into Working if the queue has a job. A hidden
    // queue that has once been opened falls back to Disable when its time ends, not to Hide.
    if (SysPluginHome::IsSecondBuildQueueAlive()) {
        second->SetStatus(Status::Idle);
        second->m_AvailableTime = SysPluginHome::GetSecondBuildQueueAliveEndTime();
    } else if (second->m_Status != Status::Hide) {
        second->SetStatus(Status::Disable);
    }
}

int UI_QueueListManager::SyncDataAndGetIdleQueueNum() {
    CheckAllQueueStatus();
    return m_IdleQueueNum;
}

void UI_QueueListManager::JumpTo(Type i_Type, int i_Order) {
    const SingleQueueData* queue = GetQueueData(i_Type, i_Order);
    if (!queue) return;
    // Copied before acting, so that the tests below judge the state that was tapped even if the
    // action refreshes the entries.
    const Status status = queue->m_Status;
    // The Help shows itself grey while an ask waits for its answer.
    if (status == Status::NeedHelp && SingleQueueData::HelpAwaited()) return DoClickSound(Status::Disable);
    DoClickSound(status);
    if (status == Status::Hide) return;
    if (status == Status::Locked) return Msg::Show(queue->GetLockedString());
    queue->JumpTo();
    if (status == Status::NeedHelp) ++m_HelpAsks;
    if (status != Status::NeedHelp) OnButtonClickEvent();
}

void UI_QueueListManager::DoClickSound(Status status) {
    const bool acts = status == Status::Idle || status == Status::Working;
    const int sound = acts ? UISound::kTap : status == Status::NeedHelp ? kHelpSound : kRefusedSound;
    AudioManager::Instance().StopAudio(AudioTag::COMMON_BUTTON, 0.1f);
    AudioManager::Instance().PlayAudio(sound, false, 0, 0, AudioTag::COMMON_BUTTON);
}

const UI_QueueListManager::SingleQueueData* UI_QueueListManager::GetQueueData(Type type, int order) const {
    for (const SingleQueueData& queue : m_QueueList) {
        if (queue.m_Type == type && queue.m_SubOrder == order) return &queue;
    }
    return nullptr;
}

const UI_QueueListManager::SingleQueueData& UI_QueueListManager::EntryOrLocked(Type type, int order) const {
    // Type::Max matches no QueueKind, and an available time of 0 makes GetQueueAvailable false. It
    // is static so that the returned reference outlives the call.
    static const SingleQueueData kMissing(Type::Max, 0, Status::Locked, 0);
    const SingleQueueData* queue = GetQueueData(type, order);
    return queue ? *queue : kMissing;
}

float UI_QueueListManager::GetQueueJobProgress(Type type, int order) const {
    const SingleQueueData& queue = EntryOrLocked(type, order);
    // With a total of 200 and 50 left the progress is 1 - 50 / 200 = 0.75. The test for a zero
    // total keeps the division defined.
    if (!queue.m_SeqData || queue.m_SeqData->total_time == 0) return 0;
    return 1 - static_cast<float>(queue.m_RemainderTime) / static_cast<float>(queue.m_SeqData->total_time);
}

void UI_QueueListManager::OnSeqChangeNotify(int, int) {
    Instance().CheckAllQueueStatus();
}

void UI_QueueListManager::OnSeqCompleteNotify(std::span<const int> triples) {
    // The empty test must precede front(). Sequences of types outside the queue table are ignored.
    if (triples.empty() || !QueueKind::IsListed(triples.front())) return;
    // Refreshed before the event, so that its listeners find the finished job's queue already
    // updated.
    Instance().CheckAllQueueStatus();
    Instance().QueueJobCompleteEvent();
}
