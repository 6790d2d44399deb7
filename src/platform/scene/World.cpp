#include "platform/scene/World.h"

#include <array>

#include "platform/scene/Scene.h"
#include "platform/scene/Scheduling.h"

namespace engine {
namespace {

struct WorldState {
    std::array<Event<>, static_cast<size_t>(Phase::Draw) + 1> phases;
    Event<> quitting;
    Event<bool> paused;
    bool isQuitting = false;
};

WorldState& State() {
    static auto* state = new WorldState;
    return *state;
}

}  // namespace

void World::Step(bool draw) {
    Time::BeginFrame();
    On(Phase::Input)();
    Scene::FinishRequests();
    Hooks::RunStarts();

    while (Time::NextFixedStep()) {
        Hooks::RunFixedSteps();
        On(Phase::Physics)();
        Tasks::ResumeAt(Tasks::Moment::FixedStep);
    }

    On(Phase::Events)();
    Hooks::RunFrames();
    DelayedCalls::RunDue();
    Tasks::ResumeAt(Tasks::Moment::Frame);
    On(Phase::Animation)();
    Hooks::RunLateFrames();
    Destruction::RunDue();

    On(Phase::Arrange)();
    On(Phase::Layout)();
    if (draw) On(Phase::Draw)();
    Tasks::ResumeAt(Tasks::Moment::EndOfFrame);
    Destruction::RunDue();
    Object::FreeRetired();
}

Event<>& World::On(Phase phase) {
    return State().phases[static_cast<size_t>(phase)];
}

void World::Quit() {
    State().isQuitting = true;
}

bool World::IsQuitting() {
    return State().isQuitting;
}

void World::ShutDown() {
    Quit();
    Quitting()();
    Scene::CloseAll();
    Object::FreeRetired();
    // The world is empty now, and the next game of the same process begins with a frame loop that runs.
    State().isQuitting = false;
}

Event<>& World::Quitting() {
    return State().quitting;
}

Event<bool>& World::Paused() {
    return State().paused;
}

}  // namespace engine
