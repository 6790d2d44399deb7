#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Scheduling.h"

namespace engine {
namespace {

/// A started task. It is freed only between resumptions, so a task may stop itself.
///
/// A task that others have waited for runs for them: once none of them is alive, however it ended (stopped, its host
/// gone or its tasks stopped all at once), it ends too and does no more of their work.
class TaskRun : public Object {
public:
    TaskRun(Component& host, Task task) : m_Task(std::move(task)), m_Host(&host), m_Epoch(Tasks::EpochOf(host)) {}

    bool IsAlive() const {
        return !m_Stopped && m_Host && Tasks::EpochOf(*m_Host) == m_Epoch && m_Task.CanResume() && !IsAbandoned();
    }
    void Stop() { m_Stopped = true; }

    void Resume() {
        Guard("a task", m_Host.Get(), [this] { m_Task.Resume(); });
        if (!IsAlive()) return;
        m_Wait = m_Task.CurrentWait();
        m_WaitFrame = Time::FrameCount();
        m_WakeTime = m_Wait.seconds + WaitClock();
        if (m_Wait.kind == Wait::Kind::Task && TaskHandle(m_Wait.task))
            static_cast<TaskRun*>(m_Wait.task.Target())->AwaitedBy(*this);
    }

    bool IsDue(Tasks::Moment moment) const {
        switch (m_Wait.kind) {
            case Wait::Kind::FixedStep: return moment == Tasks::Moment::FixedStep;
            case Wait::Kind::EndOfFrame: return moment == Tasks::Moment::EndOfFrame;
            case Wait::Kind::Task: return moment == Tasks::Moment::Frame && !TaskHandle(m_Wait.task);
            default:
                return moment == Tasks::Moment::Frame && m_WaitFrame != Time::FrameCount() &&
                       HasCome(m_WakeTime, WaitClock());
        }
    }

private:
    double WaitClock() const { return m_Wait.kind == Wait::Kind::RealSeconds ? Time::UnscaledNow() : Time::Now(); }

    void AwaitedBy(TaskRun& awaiter) {
        std::erase_if(m_Awaiters, [](const Ref<TaskRun>& one) { return !one; });
        m_Awaiters.emplace_back(&awaiter);
    }

    /// An awaiter stops waiting only as this task ends or as it ends itself, so one that is alive still waits here.
    bool IsAbandoned() const {
        if (m_Awaiters.empty() || m_Asking) return false;
        // Two tasks that wait for each other keep each other running, as neither can end the wait.
        m_Asking = true;
        const bool abandoned =
            std::ranges::none_of(m_Awaiters, [](const Ref<TaskRun>& one) { return one && one->IsAlive(); });
        m_Asking = false;
        return abandoned;
    }

    Task m_Task;
    Ref<Component> m_Host;
    uint32_t m_Epoch = 0;
    bool m_Stopped = false;
    Wait m_Wait;
    int m_WaitFrame = 0;
    double m_WakeTime = 0;
    /// The tasks that have waited for this one.
    std::vector<Ref<TaskRun>> m_Awaiters;
    mutable bool m_Asking = false;
};

std::vector<std::unique_ptr<TaskRun>>& Runs() {
    static auto* runs = new std::vector<std::unique_ptr<TaskRun>>;
    return *runs;
}

}  // namespace

TaskHandle Tasks::Start(Component& host, Task task) {
    if (!host.IsActiveInHierarchy() || host.m_Dying) {
        Log::Info("No task was started on {}, which is hidden", host.Describe());
        return {};
    }
    if (!task.CanResume()) return {};
    TaskRun* run = Runs().emplace_back(std::make_unique<TaskRun>(host, std::move(task))).get();
    run->Resume();
    return TaskHandle(RefBase(run));
}

void Tasks::ResumeAt(Moment moment) {
    auto& runs = Runs();
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        if (runs[i]->IsDue(moment) && runs[i]->IsAlive()) runs[i]->Resume();
    }
    if (moment != Moment::EndOfFrame) return;
    for (std::unique_ptr<TaskRun>& run : runs) {
        if (!run->IsAlive()) Object::Retire(std::move(run));
    }
    std::erase(runs, nullptr);
}

TaskHandle::operator bool() const {
    return m_Run && static_cast<TaskRun*>(m_Run.Target())->IsAlive();
}

void TaskHandle::Stop() {
    if (m_Run) static_cast<TaskRun*>(m_Run.Target())->Stop();
}

}  // namespace engine
