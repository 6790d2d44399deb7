#include <memory>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Scheduling.h"

namespace engine {
namespace {

/// A started task. It is freed only between resumptions, so a task may stop itself.
class TaskRun : public Object {
public:
    TaskRun(Component& host, Task task) : m_Task(std::move(task)), m_Host(&host), m_Epoch(Tasks::EpochOf(host)) {}

    bool IsAlive() const { return !m_Stopped && m_Host && Tasks::EpochOf(*m_Host) == m_Epoch && m_Task.CanResume(); }
    void Stop() { m_Stopped = true; }

    void Resume() {
        Guard("a task", m_Host.Get(), [this] { m_Task.Resume(); });
        if (!IsAlive()) return;
        m_Wait = m_Task.CurrentWait();
        m_WaitFrame = Time::FrameCount();
        m_WakeTime = m_Wait.seconds + WaitClock();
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

    Task m_Task;
    Ref<Component> m_Host;
    uint32_t m_Epoch = 0;
    bool m_Stopped = false;
    Wait m_Wait;
    int m_WaitFrame = 0;
    double m_WakeTime = 0;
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
