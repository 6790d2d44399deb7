#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/base/Ref.h"

/// What a Task can wait for: `co_await Wait::Seconds(0.5f);`
struct Wait {
    enum class Kind { Frame, FixedStep, EndOfFrame, Seconds, RealSeconds, Task };

    static Wait Frame() { return {Kind::Frame}; }
    static Wait FixedStep() { return {Kind::FixedStep}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    /// On the scaled clock; at least until the next frame.
    static Wait Seconds(double seconds) { return {Kind::Seconds, seconds}; }
    static Wait RealSeconds(double seconds) { return {Kind::RealSeconds, seconds}; }

    Kind kind = Kind::Frame;
    double seconds = 0;
    /// For Kind::Task: the wait ends when this is gone.
    engine::RefBase task{};
};

/// Work spread over frames, written as a coroutine and run by `Component::Start`.
///
///     Task Banner::Show(std::string text) {
///         m_Label->SetText(text);
///         co_await Wait::Seconds(2);
///         co_await FadeOut();  // another Task, run as part of this one
///     }
///
/// A task that is a method of an engine::Object is owned by it and never resumes after its death. Take arguments by
/// value, and never write a task as a capturing lambda: references and captures are gone after the first wait.
class [[nodiscard]] Task {
public:
    struct promise_type;

    Task() = default;
    Task(Task&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(m_Coroutine, other.m_Coroutine);
        return *this;
    }
    ~Task() {
        if (m_Coroutine) m_Coroutine.destroy();
    }

    /// For the scheduler: runs to the next wait. Throws what the task throws.
    void Resume();
    /// False once it has finished, or it or a task it is waiting in has lost its owner.
    bool CanResume() const;
    const Wait& CurrentWait() const;

private:
    using Coroutine = std::coroutine_handle<promise_type>;
    struct InnerAwaiter;

    explicit Task(Coroutine coroutine) : m_Coroutine(coroutine) {}

    Coroutine m_Coroutine;
};

struct Task::InnerAwaiter {
    bool await_ready();
    void await_suspend(Coroutine outer);
    void await_resume();

    Task inner;
    promise_type* outer = nullptr;
};

struct Task::promise_type {
    promise_type() = default;
    template <class Self, class... Args>
        requires std::is_base_of_v<engine::Object, Self>
    explicit promise_type(Self& self, Args&...) : owner(&self) {}

    Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(const Wait& next) {
        wait = next;
        return {};
    }
    InnerAwaiter await_transform(Task task) { return {std::move(task), this}; }

    engine::RefBase owner;
    Wait wait;
    /// The task that this one is waiting in.
    Task* inner = nullptr;
    std::exception_ptr error;
};
