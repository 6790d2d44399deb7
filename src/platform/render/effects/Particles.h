#pragma once

#include <vector>

#include "platform/base/Random.h"
#include "platform/render/effects/Billboard.h"

namespace engine {

/// Where particles are born and which way they fly, in the emitter's space.
enum class EmitterShape {
    /// Inside a ball, outwards.
    Sphere,
    /// On a disc, along +Z within `angle` degrees.
    Cone,
    /// Inside `box`, along +Z.
    Box,
    /// On a circle in the XZ plane, outwards.
    Ring,
};
ENUM_NAMES(EmitterShape, Sphere, Cone, Box, Ring)

/// Emits and moves small pictures. A Vec2 setting is a range that each particle picks its value from; a list is
/// spread evenly over a particle's life. The controls also reach the emitters below its node, unless told not to.
class Particles : public Drawable {
public:
    Particles() : Drawable(Pattern::Glow, Blend::Additive) {}

    /// Resumes after Pause, starts over once emission has ended, and otherwise changes nothing.
    void Play(bool withChildren = true);
    /// Ends emission; the particles that exist live out their lives.
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Stop, Clear and Play.
    void Restart();
    void Emit(int count);

    /// Emitting or showing particles, and not paused.
    bool IsPlaying() const { return !m_Paused && (m_Emitting || !m_Particles.empty()); }
    bool IsPaused() const { return m_Paused; }
    int Count() const { return static_cast<int>(m_Particles.size()); }

    Bounds WorldBounds() const override;

    /// Seconds of emission; a loop repeats them, with their burst.
    float duration = 1;
    bool loop = true;
    bool playOnEnable = true;
    /// Starts as if it had been running for a whole life.
    bool prewarm = false;
    float delay = 0;
    float playbackSpeed = 1;
    /// Particles a second, and at once when the duration begins.
    float rate = 0;
    int burst = 0;
    int maxCount = 1000;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 15;
    Vec3 box = Vec3::One();
    /// Otherwise the particles move with the node.
    bool worldSpace = false;

    Vec2 life{1, 1};
    Vec2 speed{1, 1};
    Vec2 size{1, 1};
    /// Degrees at birth, and degrees a second.
    Vec2 turn;
    Vec2 spin;
    Vec3 gravity;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    std::vector<Color> colors{Color::White(), Color::White().WithAlpha(0)};
    std::vector<float> sizes{1};

    Facing facing = Facing::Camera;
    /// Draws a particle as a streak as long as it flies in this many seconds.
    float stretch = 0;
    /// The part of the texture in use, and its columns and rows of frames, counted from the top left.
    Rect uv{0, 0, 1, 1};
    Vec2 sheet{1, 1};
    /// The one frame to show; below zero, all are played over a particle's life.
    int frame = -1;
    /// When it has keys, the frame over a particle's life instead: keys of (share of the life, share of the sheet's
    /// frames), joined by straight lines and held flat past the first and last.
    std::vector<Vec2> frameCurve;

    /// The part of the texture that a particle of this age (0 at birth, 1 at death) shows.
    Rect FrameUv(float age) const;

private:
    struct Particle {
        Vec3 position, velocity;
        /// From 0 at birth to 1 at death.
        float age = 0;
        float life = 1, size = 1, turn = 0, spin = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void Submit(DrawQueue& queue) override;

    std::vector<Ref<Particles>> Group(bool withChildren);
    void Begin();
    void Move(float seconds);
    void EmitFor(float seconds);
    Particle Spawn();
    Mat4 ToWorld() const { return worldSpace ? Mat4::Identity() : GetNode()->LocalToWorld(); }

    std::vector<Particle> m_Particles;
    Random m_Random{Random::Global().NextBits()};
    /// Seconds into the duration; negative during the delay.
    float m_Clock = 0;
    float m_Owed = 0;
    bool m_BurstDue = false;
    bool m_Emitting = false;
    bool m_Paused = false;

    FIELDS(duration, loop, playOnEnable, prewarm, delay, playbackSpeed, rate, burst, maxCount, shape, radius, angle,
           box, worldSpace, life, speed, size, turn, spin, gravity, drag, colors, sizes, facing, stretch, uv, sheet,
           frame, frameCurve);
};

}  // namespace engine
