/*
 * Runs each frame as a fixed order of phase events, component hooks, tasks and destruction, and
 * holds the application's quit and pause events. Step moves the clocks first, so that everything
 * after it works from this frame's times. Modules join in through On, and ShutDown leaves their
 * listeners in place for the next game.
 */
#include "platform/scene/World.h"

#include <array>

#include "platform/base/FrameTally.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduling.h"

namespace engine {
namespace {

struct WorldState {
    // Draw has to stay the last phase, because it sizes this array.
    std::array<Event<>, static_cast<size_t>(Phase::Draw) + 1> phases;
    Event<> quitting;
    Event<bool> paused;
    bool isQuitting = false;
};

WorldState& State() {
    // Made on first use, so a PhaseWork in any file can register while the library loads, in
    // whatever order; never deleted, so it outlasts static destructors.
    static auto* state = new WorldState;
    return *state;
}

}  // namespace

void World::Step(bool draw) {
    using Tally = FrameTally::Scope;
    Time::BeginFrame();
    {
        const Tally timed("world: input, loads and starts");
        On(Phase::Input)();
        Scene::FinishRequests();
        Hooks::RunStarts();
    }
    {
        const Tally timed("world: fixed steps");
        // Runs several times after a slow frame and perhaps not at all in a fast one.
        while (Time::NextFixedStep()) {
            Hooks::RunFixedSteps();
            On(Phase::Physics)();
            Tasks::ResumeAt(Tasks::Moment::FixedStep);
        }
    }
    {
        const Tally timed("world: frame hooks");
        On(Phase::Events)();
        Hooks::RunFrames();
    }
    {
        const Tally timed("world: delayed calls, tasks, animation");
        DelayedCalls::RunDue();
        Tasks::ResumeAt(Tasks::Moment::Frame);
        On(Phase::Animation)();
    }
    {
        const Tally timed("world: late hooks");
        Hooks::RunLateFrames();
    }
    {
        const Tally timed("world: destruction");
        Destruction::RunDue();
    }
    {
        const Tally timed("world: arrange and layout");
        On(Phase::Arrange)();
        On(Phase::Layout)();
    }
    if (draw) On(Phase::Draw)();
    const Tally timed("world: end of frame");
    Tasks::ResumeAt(Tasks::Moment::EndOfFrame);
    // A second pass, for what became due after the first: in layout, in drawing or in the tasks
    // just resumed.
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
    // The flag goes up first, so that Quitting listeners see IsQuitting() as true; they run before
    // the scenes are closed.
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
