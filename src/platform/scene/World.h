#pragma once

#include "platform/base/Event.h"

namespace engine {

/// The points of a frame at which the platform's modules do their work, in order.
enum class Phase {
    /// Input is latched and finished requests are delivered. Scene loads finish after it.
    Input,
    /// Once in each fixed step, after the components' OnFixedStep.
    Physics,
    /// Touches are routed to widgets. OnFrame, delayed calls and tasks follow.
    Events,
    /// Tweens and animators. OnLateFrame follows, and then what was destroyed goes.
    Animation,
    /// Grids and tables place their children.
    Arrange,
    /// Anchors and whatever else must be settled before drawing. It runs in every frame.
    Layout,
    /// Only in frames that are drawn. Tasks that wait for the frame's end follow.
    Draw,
};

/// The frame loop's body, and the life of the application.
class World {
public:
    static void Step(bool draw = false);
    /// Listeners of one phase run in the order they were added. Add one when your module is first used.
    static Event<>& On(Phase phase);

    /// Asks the frame loop to end after this frame.
    static void Quit();
    static bool IsQuitting();
    /// Fires Quitting, then destroys every node; afterwards the world is no longer quitting, so that another game may
    /// begin in the same process.
    static void ShutDown();
    static Event<>& Quitting();
    /// Fired with true when the application goes into the background, and with false when it is back.
    static Event<bool>& Paused();
};

/// Adds a function to a phase when the library loads: `const engine::PhaseWork kTweens{Phase::Animation, &Advance};`
struct PhaseWork {
    PhaseWork(Phase phase, void (*work)()) { World::On(phase) += work; }
};

}  // namespace engine
