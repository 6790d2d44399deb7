#pragma once

#include "platform/base/Task.h"

namespace engine {

/// A started Task. It tests true while the task runs, and `co_await handle` waits for its end.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(RefBase run) : m_Run(run) {}

    explicit operator bool() const;
    /// Harmless when the task has ended. A task that stops itself runs on to its next wait.
    void Stop();
    operator Wait() const { return {Wait::Kind::Task, 0, m_Run}; }

private:
    RefBase m_Run;
};

}  // namespace engine

using engine::TaskHandle;
