/*
 * Simulates an emitter's particles on the CPU and submits each as a quad. Every late frame while
 * playing, Move ages and shifts the living particles, then EmitFor adds the new ones through Emit
 * and Spawn. Begin resets the clock, the owed fraction and the burst that EmitFor works from. Ages
 * run from 0 to 1 as a share of life, and sizes, colours and sheet frames are looked up by that
 * share when drawing.
 */
#include "platform/render/effects/Particles.h"

#include "platform/render/DrawQueue.h"
#include "platform/scene/ComponentType.h"

namespace engine {
namespace {

constexpr int kPrewarmSteps = 30;
// Spawn raises shorter lives to this, because Move divides by the life.
constexpr float kShortestLife = 1e-3f;

// Spreads the keys evenly over the life: with three keys, age 0.25 lies halfway between the first
// two. A single key holds throughout.
template <class T>
T OverLife(const std::vector<T>& keys, float age, T fallback) {
    if (keys.empty()) return fallback;
    const float place = age * (keys.size() - 1);
    const size_t before = std::min(static_cast<size_t>(place), keys.size() - 1),
                 after = std::min(before + 1, keys.size() - 1);
    return keys[before] + (keys[after] - keys[before]) * (place - before);
}

}  // namespace

REGISTER_COMPONENT(Particles);

std::vector<Ref<Particles>> Particles::Group(bool withChildren) {
    return withChildren ? GetNode()->FindAllInChildren<Particles>() : std::vector<Ref<Particles>>{this};
}

void Particles::Play(bool withChildren) {
    for (const Ref<Particles>& emitter : Group(withChildren)) {
        // A paused emitter merely resumes, one already emitting is left alone, and only a stopped
        // one begins anew.
        if (!std::exchange(emitter->m_Paused, false) && !emitter->m_Emitting) emitter->Begin();
    }
}

void Particles::Stop(bool withChildren) {
    for (const Ref<Particles>& emitter : Group(withChildren)) emitter->m_Emitting = emitter->m_Paused = false;
}

void Particles::Pause(bool withChildren) {
    for (const Ref<Particles>& emitter : Group(withChildren)) emitter->m_Paused = true;
}

void Particles::Clear(bool withChildren) {
    for (const Ref<Particles>& emitter : Group(withChildren)) emitter->m_Particles.clear();
}

void Particles::Restart() {
    // Without stopping first, Play would only resume a paused emitter and would ignore a running
    // one.
    Stop();
    Clear();
    Play();
}

void Particles::Emit(int count) {
    // Whatever would exceed `maxCount` is dropped, not saved for later; a full emitter or a
    // negative count adds nothing.
    for (count = std::min(count, maxCount - Count()); count > 0; --count) m_Particles.push_back(Spawn());
}

void Particles::Begin() {
    m_Emitting = m_BurstDue = true;
    // The clock starts below zero, and EmitFor emits nothing until it has climbed out of the
    // delay.
    m_Clock = -delay;
    m_Owed = 0;
    // Plays `life.y` seconds in advance: a value of 3 makes 30 steps of 0.1 seconds. A delay uses
    // up part of that time.
    for (int step = 0; prewarm && step < kPrewarmSteps; ++step) {
        Move(life.y / kPrewarmSteps);
        EmitFor(life.y / kPrewarmSteps);
    }
}

void Particles::OnEnabled() {
    Drawable::OnEnabled();
    if (playOnEnable) Begin();
}

void Particles::OnDisabled() {
    Drawable::OnDisabled();
    Stop(false);
    Clear(false);
}

void Particles::OnLateFrame() {
    if (!IsPlaying()) return;
    const float seconds = Time::Delta() * std::max(playbackSpeed, 0.0f);
    // Moving comes first, so particles born in this frame are drawn where they were spawned.
    Move(seconds);
    EmitFor(seconds);
}

void Particles::Move(float seconds) {
    // Held at zero, so that strong drag in a long frame stops a particle instead of throwing it
    // backwards.
    const float kept = std::max(0.0f, 1 - drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds / particle.life;
        particle.velocity = particle.velocity * kept + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.turn += particle.spin * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= 1; });
}

void Particles::EmitFor(float seconds) {
    // The clock advances only while emitting, since the first test cuts the second short.
    if (!m_Emitting || (m_Clock += seconds) < 0) return;
    if (std::exchange(m_BurstDue, false)) Emit(burst);
    // The fraction is carried over, so low rates come out right: 0.8 owed a frame emits none, then
    // one with 0.6 left.
    m_Owed += rate * seconds;
    const int due = math::FloorToInt(m_Owed);
    m_Owed -= due;
    Emit(due);
    if (m_Clock < duration) return;
    // Back to zero rather than to `-delay`, so the delay is not repeated in a loop, while the
    // burst is.
    m_Clock = 0;
    m_Emitting = m_BurstDue = loop;
}

Particles::Particle Particles::Spawn() {
    const auto pick = [&](Vec2 range) { return m_Random.Range(range.x, range.y); };
    const Vec2 onDisc = m_Random.InsideCircle();
    Vec3 position, direction = Vec3::Forward();
    switch (shape) {
        case EmitterShape::Sphere:
            direction = m_Random.OnSphere();
            // The cube root fills the ball evenly: the inner half of the radius holds an eighth of
            // the volume, and a draw of 0.125 gives just that half.
            position = direction * (radius * std::cbrt(m_Random.Value()));
            break;
        case EmitterShape::Cone:
            // One point on the disc sets both the lean and the starting place, so particles
            // farther from the axis lean more.
            direction = Quat::Euler(-onDisc.y * angle, onDisc.x * angle, 0) * direction;
            position = Vec3(onDisc * radius);
            break;
        case EmitterShape::Box: position = box * Vec3(pick({-1, 1}), pick({-1, 1}), pick({-1, 1})) / 2; break;
        case EmitterShape::Ring:
            direction = Vec3(onDisc.x, 0, onDisc.y).Normalized();
            position = direction * radius;
            break;
    }
    // In world space the node's transform is applied once, at birth, so later moves of the node
    // leave the particle behind. Gravity in Move acts in whichever space is chosen here.
    const Mat4 space = worldSpace ? GetNode()->LocalToWorld() : Mat4::Identity();
    return {space.TransformPoint(position),
            space.TransformVector(direction * pick(speed)),
            0,
            std::max(pick(life), kShortestLife),
            pick(size),
            pick(turn),
            pick(spin)};
}

Bounds Particles::WorldBounds() const {
    if (m_Particles.empty()) return {GetNode()->Position(), {}};
    Vec3 min = m_Particles.front().position, max = min;
    for (const Particle& particle : m_Particles) {
        min = Vec3::Min(min, particle.position);
        max = Vec3::Max(max, particle.position);
    }
    Bounds bounds = Bounds::MinMax(min, max).Transformed(ToWorld());
    const float largest = std::max(size.x, size.y) * (sizes.empty() ? 1 : std::ranges::max(sizes));
    // The margin is the full size, not half, because a turned square reaches about 0.71 of its
    // size from its centre.
    bounds.extents += Vec3::One() * ((largest + stretch * std::abs(speed.y)) * SizeScale());
    return bounds;
}

namespace {

// Needs at least one key, which FrameUv checks, and keys in order of time. Outside them the end
// values hold.
float CurveAt(const std::vector<Vec2>& keys, float time) {
    if (time <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].x) continue;
        const Vec2 a = keys[i - 1], b = keys[i];
        return b.x > a.x ? a.y + (b.y - a.y) * (time - a.x) / (b.x - a.x) : b.y;
    }
    return keys.back().y;
}

}  // namespace

Rect Particles::FrameUv(float age) const {
    if (sheet == Vec2::One()) return uv;
    const int columns = math::Clamp(math::RoundToInt(sheet.x), 1, 256),
              rows = math::Clamp(math::RoundToInt(sheet.y), 1, 256);
    // The remainder wraps frames past the end, so a curve value of 1 shows the first frame again.
    // On a 4 by 2 sheet, age 0.6 gives frame 4.
    const int index = (frame >= 0           ? frame
                       : frameCurve.empty() ? math::FloorToInt(age * columns * rows)
                                            : math::FloorToInt(CurveAt(frameCurve, age) * columns * rows)) %
                      (columns * rows);
    const Vec2 cell = uv.Size() / Vec2(columns, rows);
    // Frames count from the top left while v grows upwards, hence the flipped row.
    return {uv.Min() + cell * Vec2(index % columns, rows - 1 - index / columns), cell};
}

void Particles::Submit(DrawQueue& queue) {
    if (m_Particles.empty()) return;
    const Viewpoint& view = queue.View();
    const Material& material = *SharedMaterial();
    const Mat4 world = ToWorld();
    const float scale = SizeScale();
    const Ref<Node> node = GetNode();
    const Vec3 planeRight = facing == Facing::Camera ? view.right : node->Right();
    const Vec3 planeUp = facing == Facing::Camera ? view.up : facing == Facing::Node ? node->Up() : node->Forward();
    for (const Particle& particle : m_Particles) {
        const Vec3 center = world.TransformPoint(particle.position);
        const float half = particle.size * OverLife(sizes, particle.age, 1.0f) * scale / 2;
        Vec3 right = planeRight * half, up = planeUp * half;
        if (stretch > 0) {
            const Vec3 velocity = world.TransformVector(particle.velocity);
            // Stretched quads lie along their motion and ignore `facing` and `turn`. With a half
            // size of 0.1, a speed of 4 and a stretch of 0.5, the half length is 0.1 + 1.
            right = velocity.Normalized() * half + velocity * (stretch / 2);
            up = Vec3::Cross(view.Towards(center), velocity).Normalized() * half;
        } else if (particle.turn != 0) {
            const float sine = std::sin(particle.turn * math::kDegToRad),
                        cosine = std::cos(particle.turn * math::kDegToRad);
            // The pair is computed in full before it is assigned, so `up` still uses the old
            // `right`.
            std::tie(right, up) = std::pair(right * cosine + up * sine, up * cosine - right * sine);
        }
        queue.AddQuad(material, center, right, up, OverLife(colors, particle.age, Color::White()) * color,
                      FrameUv(particle.age));
    }
}

}  // namespace engine
