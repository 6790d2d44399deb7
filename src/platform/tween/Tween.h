#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/animation/Curve.h"
#include "platform/base/Delegate.h"
#include "platform/base/Math.h"

namespace engine {

class Node;
struct TweenState;

/// What tweens are found by: a number, a text or an object. A node also names the tweens that move it.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::integral auto number) : m_Value(static_cast<std::int64_t>(number)) {}
    TweenId(const char* text) : m_Value(std::string(text)) {}
    TweenId(std::string text) : m_Value(std::move(text)) {}
    TweenId(const Object* object) : m_Value(RefBase(object)) {}
    TweenId(const RefBase& object) : m_Value(object) {}

    explicit operator bool() const { return m_Value.index() != 0; }
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, std::int64_t, std::string, RefBase> m_Value;
};

/// A weak handle to something that changes over time. Making one starts it; its first step comes on the next update,
/// so it can be set up in one chain:
///
///     Tween::Move(ship, dock, 2).Eased(Ease::InOutSine).OnComplete({this, &Hangar::OnDocked});
///     Tween::Sequence().Call({this, &Clock::Refresh}).Wait(1).Forever().Id(kClockId);
///
/// It runs whether or not its node is shown, and ends quietly when that node, or the owner of all it calls, dies.
/// Every method does nothing on a tween that has ended.
class Tween {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    Tween() = default;

    static Tween Value(float from, float to, float seconds, Action<float> set);
    static Tween Value(Vec2 from, Vec2 to, float seconds, Action<Vec2> set);
    static Tween Value(Vec3 from, Vec3 to, float seconds, Action<Vec3> set);
    static Tween Value(Color from, Color to, float seconds, Action<Color> set);

    /// These start from wherever the node is at their first step.
    static Tween Move(Ref<Node> node, Vec3 to, float seconds);
    static Tween MoveLocal(Ref<Node> node, Vec3 to, float seconds);
    /// Changes one coordinate (0 is x) and leaves the others to other tweens.
    static Tween MoveLocalAxis(Ref<Node> node, int axis, float to, float seconds);
    static Tween Scale(Ref<Node> node, Vec3 to, float seconds);
    /// By the shortest turn.
    static Tween Rotate(Ref<Node> node, Quat to, float seconds);
    static Tween RotateLocal(Ref<Node> node, Quat to, float seconds);
    /// Adds to the local angles, which may be more than a full turn.
    static Tween Spin(Ref<Node> node, Vec3 degrees, float seconds);
    static Tween LookAt(Ref<Node> node, Vec3 point, float seconds);
    /// Along a smooth curve (CatmullRomPath) from where the node is at its first step through every point, at an even
    /// speed, so that an eased curve eases the distance. A first point where the node already is is not doubled.
    static Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds, int resolution = 10);
    static Tween PathLocal(Ref<Node> node, std::vector<Vec3> points, float seconds, int resolution = 10);
    /// Knocks the node by `offset` and lets it swing back to rest, `rate` times a second.
    static Tween Punch(Ref<Node> node, Vec3 offset, float seconds, float rate = 10);
    /// Jolts the node at random, `rate` times a second and ever less, and leaves it as it was.
    static Tween ShakePosition(Ref<Node> node, float strength, float seconds, float rate = 10);
    static Tween ShakeRotation(Ref<Node> node, float degrees, float seconds, float rate = 10);

    /// An empty row of steps; add to it with the five methods below.
    static Tween Sequence();
    /// Calls once, after a time.
    static Tween After(float seconds, Action<> call);
    /// Calls now and then every `seconds`, for ever unless `Loops` says otherwise.
    static Tween Every(float seconds, Action<> call);

    Tween Call(Action<> call) const;
    Tween Wait(float seconds) const;
    /// Takes over a tween that is fully set up: `Then` plays it after all so far, `With` together with the last step.
    Tween Then(Tween step) const;
    Tween With(Tween step) const;
    Tween At(float seconds, Tween step) const;

    Tween Eased(Curve curve) const;
    Tween Delay(float seconds) const;
    /// How often it plays in all; a negative count is for ever.
    Tween Loops(int count) const;
    Tween Forever() const { return Loops(-1); }
    /// Plays every second loop backwards.
    Tween BackAndForth() const;
    Tween Speed(float factor) const;
    /// Ignores the time scale.
    Tween RealTime() const;
    Tween Id(TweenId id) const;
    Tween OnStart(Action<> call) const;
    Tween OnStep(Action<> call) const;
    Tween OnLoop(Action<> call) const;
    Tween OnComplete(Action<> call) const;

    /// True until it completes or is killed.
    explicit operator bool() const;
    bool IsPlaying() const;
    void Pause() const;
    void Resume() const;
    void Restart() const;
    /// Ends it where it is, calling nothing.
    void Kill() const;
    /// Jumps to its end and calls what was still to be called. One that loops for ever is killed.
    void Complete() const;

private:
    friend class Tweens;
    friend struct TweenState;

    explicit Tween(std::weak_ptr<TweenState> state) : m_State(std::move(state)) {}
    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<TweenState> m_State;
};

/// All running tweens, or those with one id.
class Tweens {
public:
    static bool IsRunning(const TweenId& id);
    static void Kill(const TweenId& id);
    static void Complete(const TweenId& id);
    static void Pause(const TweenId& id);
    static void Resume(const TweenId& id);

    static void KillAll();
    static void PauseAll();
    static void ResumeAll();
    static int Count();

    /// The frame loop calls it once a frame.
    static void Advance(float scaledSeconds, float realSeconds);
};

}  // namespace engine
