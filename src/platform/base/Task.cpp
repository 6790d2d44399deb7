/*
 * Runs a chain of nested coroutines from its outermost task. A resume follows the `inner` pointers
 * down to the task that is waiting, and once that one finishes, its outer goes on in the same
 * call. CanResume must hold before Resume or CurrentWait, which read the promise without checking
 * the handle.
 */
#include "platform/base/Task.h"

namespace {

bool IsAlive(const engine::RefBase& owner) {
    return !owner.WasSet() || owner;
}

}  // namespace

void Task::Resume() {
    promise_type& promise = m_Coroutine.promise();
    if (Task* inner = promise.inner) {
        try {
            inner->Resume();
        } catch (...) {
            // Still stored in the inner task; thrown again at this one's co_await.
        }
        // The inner step may have cost this task its owner, so that is asked again.
        if (!inner->m_Coroutine.done() || !IsAlive(promise.owner)) return;
    }
    m_Coroutine.resume();
    if (promise.error) std::rethrow_exception(promise.error);
}

bool Task::CanResume() const {
    if (!m_Coroutine || m_Coroutine.done()) return false;
    const promise_type& promise = m_Coroutine.promise();
    return IsAlive(promise.owner) && (!promise.inner || promise.inner->CanResume());
}

const Wait& Task::CurrentWait() const {
    const promise_type& promise = m_Coroutine.promise();
    return promise.inner ? promise.inner->CurrentWait() : promise.wait;
}

bool Task::InnerAwaiter::await_ready() {
    // An empty task, or one without its owner, counts as finished.
    if (!inner.CanResume()) return true;
    inner.m_Coroutine.resume();
    return inner.m_Coroutine.done();
}

void Task::InnerAwaiter::await_suspend(Coroutine) {
    outer->inner = &inner;
}

void Task::InnerAwaiter::await_resume() {
    outer->inner = nullptr;
    if (inner.m_Coroutine && inner.m_Coroutine.promise().error) {
        std::rethrow_exception(inner.m_Coroutine.promise().error);
    }
}
