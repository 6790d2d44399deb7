#pragma once

// Private to this folder: what World::Step runs, and in what lists it waits.

#include "platform/scene/Component.h"

namespace engine {

/// The components' recurring hooks.
class Hooks {
public:
    /// For a component that has begun to run.
    static void Enlist(Component& component);
    static void RunStarts();
    static void RunFixedSteps();
    static void RunFrames();
    static void RunLateFrames();

private:
    struct List;
    static List& ListOf(Component::Hook hook);
    static void Run(Component::Hook hook, const char* name, void (Component::*method)());
};

class Tasks {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame };

    static TaskHandle Start(Component& host, Task task);
    static void ResumeAt(Moment moment);
    static uint32_t EpochOf(const Component& host) { return host.m_TaskEpoch; }
};

class DelayedCalls {
public:
    static void RunDue();
};

class Destruction {
public:
    static void Request(Ref<Object> nodeOrComponent, double time);
    static void RunDue();
};

/// Sums of frame times fall a hair short of the round numbers that code waits for.
inline bool HasCome(double time, double now) {
    return now + 1e-6 >= time;
}

}  // namespace engine
