/*
 * Implements the longer parts of the geometry types: easing, vectors, rotations, colours, matrices
 * and ray tests. Several Vec2 methods lift into Vec3 and drop z again, so both share one set of
 * rules. Directions pass through Normalized, whose zero result for tiny input is what the rotation
 * builders test to find degenerate cases. Matrices are built by column, and TRS also serves the
 * orthographic projection.
 */
#include "platform/base/Math.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "platform/base/Checked.h"

using namespace engine::math;

namespace {

/// Shared by the scalar and the vector spring.
template <class T, class Limit, class Dot>
T SpringStep(T current, T target, T& velocity, float smoothTime, float maxSpeed, float deltaTime, Limit limit,
             Dot dot) {
    // Keeps the stiffness finite when the caller passes a smoothTime of zero.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2.0f / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Caps the distance the spring feels, and so its speed: with maxSpeed 10 and smoothTime 0.5 it
    // is pulled as if the target were at most 5 away.
    const T offset = limit(current - target, maxSpeed * smoothTime);
    // From here to `next` is the closed solution of a critically damped spring, not an approximate
    // integration, so a long step stays stable.
    const T drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    const T next = (current - offset) + (offset + drift) * decay;
    // A positive dot means the step went past the target: from 0 towards 10, a next of 10.2 gives
    // 10 * 0.2. It then lands on the target and drops the velocity, so it cannot swing back.
    if (dot(target - current, next - target) <= 0) return next;
    velocity = T{};
    return target;
}

// Rounding can push a cosine slightly past 1, where acos would give NaN.
float AngleFromCosine(float cosine) {
    return std::acos(Clamp(cosine, -1.0f, 1.0f)) * kRadToDeg;
}

// Crosses with the X axis unless `unit` lies close to it, where the product would nearly vanish;
// then the Y axis serves.
Vec3 AnyPerpendicular(Vec3 unit) {
    return Vec3::Cross(unit, std::abs(unit.x) < 0.9f ? Vec3::Right() : Vec3::Up()).Normalized();
}

/// Into 0..360, where rounding noise just below zero must not become 360.
float PositiveDegrees(double radians) {
    const float degrees = static_cast<float>(radians * 180.0 / M_PI);
    if (degrees < -1e-4f) return degrees + 360.0f;
    return std::max(0.0f, degrees);
}

// The weights need not add up to 1, since the sum is normalised; SlerpUnclamped relies on this.
Quat Blend(Quat a, float weightA, Quat b, float weightB) {
    return Quat(a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                a.w * weightA + b.w * weightB)
        .Normalized();
}

}  // namespace

namespace engine::math {

float Round(float value) {
    return std::nearbyint(value);
}
int RoundToInt(float value) {
    return ToInt(Round(value));
}
int FloorToInt(float value) {
    return ToInt(std::floor(value));
}
int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

// The tolerance is purely relative, so 1000 and 1000.0005 match, but 0 matches nothing except 0.
bool Approximately(float a, float b) {
    return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

// Floor rounds down, so negatives wrap upwards: -30 with length 360 gives 330. The clamp catches
// rounding at the ends, which means `length` itself can come back.
float Repeat(float value, float length) {
    if (length == 0) return 0;
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

// A triangle wave: with length 3, a value of 4 has passed the top by 1 and gives 2.
float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

// From 350 to 10 gives 20, and from 10 to 350 gives -20. An exact half turn comes out as +180.
float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

// A negative maxStep moves away from the target.
float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

// The result is not wrapped: 350 towards 10 by 15 gives 365. On arrival it is `target` as passed,
// which may be whole turns away from `current`.
float MoveTowardsAngle(float current, float target, float maxStep) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) <= maxStep ? target : current + Sign(delta) * maxStep;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    const auto limit = [](float value, float max) { return Clamp(value, -max, max); };
    // In one dimension the dot product is plain multiplication.
    return SpringStep(current, target, velocity, smoothTime, maxSpeed, deltaTime, limit, std::multiplies<float>());
}

}  // namespace engine::math

Vec2 Vec2::Normalized() const {
    return Vec3(*this).Normalized().XY();
}

Vec2 Vec2::MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return Vec3::MoveTowards(Vec3(current), Vec3(target), maxStep).XY();
}

float Vec2::Angle(Vec2 from, Vec2 to) {
    return Vec3::Angle(Vec3(from), Vec3(to));
}
// Exactly opposite vectors have a zero cross product, which Sign counts as positive, so they give
// +180.
float Vec2::SignedAngle(Vec2 from, Vec2 to) {
    return Angle(from, to) * Sign(Cross(from, to));
}

Vec3 Vec3::Slerp(Vec3 a, Vec3 b, float t) {
    // A vector this short has no direction to turn, so the blend runs straight.
    if (a.Length() < kTinyLength || b.Length() < kTinyLength) return Lerp(a, b, t);
    const Quat turn = Quat::Slerp(Quat::Identity(), Quat::FromTo(a, b), t);
    return turn * a.Normalized() * engine::math::Lerp(a.Length(), b.Length(), t);
}

Vec3 Vec3::MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    // The zero test matters when maxStep is negative, where the second test would let a zero
    // distance through to the division.
    if (distance == 0 || distance <= maxStep) return target;
    return current + (target - current) / distance * maxStep;
}

Vec3 Vec3::SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return SpringStep(current, target, velocity, smoothTime, maxSpeed, deltaTime, &ClampLength, &Dot);
}

Vec3 Vec3::ClampLength(Vec3 v, float maxLength) {
    return v.Length() > maxLength ? v.Normalized() * maxLength : v;
}

// Gives zero when `onto` is too short to have a direction, so ProjectOnPlane then returns its
// vector unchanged.
Vec3 Vec3::Project(Vec3 v, Vec3 onto) {
    const Vec3 unit = onto.Normalized();
    return unit * Dot(v, unit);
}

float Vec3::Angle(Vec3 from, Vec3 to) {
    // atan2 needs no unit vectors and stays accurate near 0 and 180, where acos does not. Adding
    // 0.0f turns a negative zero into a positive one, for which atan2 gives 0 instead of 180
    // degrees.
    return std::atan2(Cross(from, to).Length(), Dot(from, to) + 0.0f) * kRadToDeg;
}

float Vec3::SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Vec3::Up()) * AngleAxis(degrees.x, Vec3::Right()) *
           AngleAxis(degrees.z, Vec3::Forward());
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    axis = axis.Normalized();
    if (degrees == 0 || axis == Vec3::Zero()) return Identity();
    // A quaternion holds the half angle: 90 degrees about Y becomes (0, 0.707, 0, 0.707).
    const float half = degrees * kDegToRad * 0.5f;
    axis *= std::sin(half);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    if (forward == Vec3::Zero()) return Identity();
    const Vec3 right = Vec3::Cross(up, forward).Normalized();
    // `up` is parallel to `forward` or zero, so it fixes no roll; take the direct turn from +Z.
    if (right == Vec3::Zero()) return FromTo(Vec3::Forward(), forward);
    // The given `up` may lean towards `forward`; this one is square to both axes, as the matrix
    // must be to convert to a rotation.
    up = Vec3::Cross(forward, right);
    const glm::quat q =
        glm::quat_cast(glm::mat3(right.x, right.y, right.z, up.x, up.y, up.z, forward.x, forward.y, forward.z));
    return {q.x, q.y, q.z, q.w};
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = Vec3::Dot(from, to);
    // Near opposite directions the cross product and 1 + cosine both vanish, leaving no axis, so
    // any perpendicular one serves for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    const Vec3 axis = Vec3::Cross(from, to);
    // The cross product has length sin and w is 1 + cos, which stand in the ratio of the half
    // angle's sine and cosine, so normalising is enough. Right to Up gives (0, 0, 1, 1), a quarter
    // turn about Z.
    return Quat(axis.x, axis.y, axis.z, 1 + cosine).Normalized();
}

Vec3 Quat::ToEuler() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double norm = qx * qx + qy * qy + qz * qz + qw * qw;
    if (norm == 0) return {};
    // Dividing by the squared length lets a quaternion that is not quite unit give correct angles.
    const double sinPitch = 2 * (qw * qx - qy * qz) / norm;
    if (std::abs(sinPitch) > 0.9999999) {
        // Straight up or down, yaw and roll are the same turn: call it all yaw.
        const double yaw = std::atan2(2 * (qw * qy - qx * qz), norm - 2 * (qy * qy + qz * qz));
        return {sinPitch > 0 ? 90.0f : 270.0f, PositiveDegrees(yaw), 0};
    }
    // Undoes the order of Euler. asin covers only -90..90, so pitch comes out in 0..90 or
    // 270..360.
    return {PositiveDegrees(std::asin(sinPitch)),
            PositiveDegrees(std::atan2(2 * (qx * qz + qw * qy), norm - 2 * (qx * qx + qy * qy))),
            PositiveDegrees(std::atan2(2 * (qx * qy + qw * qz), norm - 2 * (qx * qx + qz * qz)))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > kTinyLength ? Quat(x / length, y / length, z / length, w / length) : Identity();
}

float Quat::Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cutoff
    // below reports turns under about 0.16 degrees as 0, so RotateTowards snaps to its target
    // there.
    const float cosine = std::abs(Dot(a, b));
    return cosine > 0.999999f ? 0 : 2 * AngleFromCosine(cosine);
}

Quat Quat::Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // Flips `b` when it lies on the far side, so the blend takes the shorter way round.
    return Blend(a, 1 - t, b, t * Sign(Dot(a, b)));
}

Quat Quat::SlerpUnclamped(Quat a, Quat b, float t) {
    const float side = Sign(Dot(a, b));
    const float cosine = Dot(a, b) * side;
    // Within about 3.6 degrees of turn the sines below get too small to weigh by, and a straight
    // blend is as good. It also keeps acos away from a cosine just above 1.
    if (cosine > 0.9995f) return Blend(a, 1 - t, b, t * side);
    const float angle = std::acos(cosine);
    return Blend(a, std::sin((1 - t) * angle), b, std::sin(t * angle) * side);
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and maxDegrees 30, this goes a third of the way.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Color Color::Hsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Each channel is the same curve shifted round the hue circle. At hue 0 red has sector 5,
        // where nothing is subtracted, while green at 3 and blue at 1 lose the full value *
        // saturation: pure red.
        const float sector = Repeat(offset + hue * 6, 6);
        return value - value * saturation * Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t value = 0;
    const char* end = hex.data() + hex.size();
    // Parsing stops at the first character that is no hex digit, so "12G456" is rejected here.
    // Eight digits just fill 32 bits and cannot overflow.
    if (std::from_chars(hex.data(), end, value, 16).ptr != end) return std::nullopt;
    return hex.size() == 6 ? Rgb(value) : Rgba(value);
}

uint32_t Color::ToRgba() const {
    const auto byte = [](float channel) { return engine::ToInt<uint32_t>(Clamp01(channel) * 255 + 0.5f); };
    return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
}

namespace engine {

Mat4 Mat4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
    // Each of the first three columns is where a unit axis lands after scaling and turning.
    const Vec3 x = rotation * Vec3::Right() * scale.x;
    const Vec3 y = rotation * Vec3::Up() * scale.y;
    const Vec3 z = rotation * Vec3::Forward() * scale.z;
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

Mat4 Mat4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    const float focal = 1 / std::tan(verticalDegrees * kDegToRad * 0.5f);
    Mat4 result;
    result.At(0, 0) = focal / aspect;
    result.At(1, 1) = focal;
    // The last row copies z into w, so dividing by w shrinks with distance. With planes at 1 and 3
    // these terms are 2 and -3: depth 1 gives (2 - 3) / 1 = -1 and depth 3 gives (6 - 3) / 3 = 1.
    // The planes must differ.
    result.At(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    result.At(2, 3) = -2 * farPlane * nearPlane / (farPlane - nearPlane);
    result.At(3, 2) = 1;
    return result;
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    const Vec3 min{left, bottom, nearPlane};
    const Vec3 max{right, top, farPlane};
    // Moves the middle of the box to the origin and scales its size to 2: for left 0 and right 10,
    // x becomes x * 0.2 - 1.
    return TRS(-(max + min) / (max - min), Quat::Identity(), Vec3{2, 2, 2} / (max - min));
}

Mat4 Mat4::operator*(const Mat4& other) const {
    Mat4 result;
    const float* a = m.data();
    const float* b = other.m.data();
    float* out = result.m.data();
    for (int column = 0; column < 16; column += 4) {
        for (int row = 0; row < 4; ++row) {
            out[column + row] = a[row] * b[column] + a[row + 4] * b[column + 1] + a[row + 8] * b[column + 2] +
                                a[row + 12] * b[column + 3];
        }
    }
    return result;
}

Vec3 Mat4::ProjectPoint(Vec3 p) const {
    const Vec4 projected = *this * Vec4(p, 1);
    // A point with w of 0 has no finite image and gives zero. A negative w is still divided, so
    // callers must sort out points behind the view themselves.
    return projected.w == 0 ? Vec3{} : projected.XYZ() / projected.w;
}

Mat4 Mat4::Inverse() const {
    const glm::mat4 source = glm::make_mat4(m.data());
    Mat4 result;
    // Besides zero this turns away infinite, NaN and subnormal determinants, so a uniform scale of
    // 1e-13 also counts as having no inverse.
    if (!std::isnormal(glm::determinant(source))) return result;
    const glm::mat4 inverse = glm::inverse(source);
    std::copy_n(glm::value_ptr(inverse), 16, result.m.begin());
    return result;
}

Mat4 Mat4::Transposed() const {
    Mat4 result;
    // Slot i holds column i / 4 and row i % 4; reading with the two swapped transposes.
    for (int i = 0; i < 16; ++i) result.m[i] = At(i / 4, i % 4);
    return result;
}

float Mat4::MostStretch() const {
    // Columns whose dot product is this small a share of their lengths are taken to stand square.
    constexpr float kSquareShare = 1e-8f;
    const Vec3 x = Column(0).XYZ(), y = Column(1).XYZ(), z = Column(2).XYZ();
    const float xx = x.LengthSquared(), yy = y.LengthSquared(), zz = z.LengthSquared();
    const auto square = [](Vec3 a, Vec3 b, float aa, float bb) {
        const float dot = Vec3::Dot(a, b);
        // Compares squares to avoid roots; the share amounts to a cosine of 1e-4. A zero column
        // passes as square to anything.
        return dot * dot <= kSquareShare * aa * bb;
    };
    if (square(x, y, xx, yy) && square(y, z, yy, zz) && square(x, z, xx, zz)) return std::sqrt(std::max({xx, yy, zz}));
    return std::sqrt(xx + yy + zz);
}

void Bounds::Include(Vec3 point) {
    *this = MinMax(Vec3::Min(Min(), point), Vec3::Max(Max(), point));
}

void Bounds::Include(const Bounds& other) {
    *this = MinMax(Vec3::Min(Min(), other.Min()), Vec3::Max(Max(), other.Max()));
}

bool Bounds::Contains(Vec3 point) const {
    // A point is a box of no size, so points on the faces count as inside.
    return Intersects({point, Vec3::Zero()});
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vec3 gap = center - other.center;
    const Vec3 reach = extents + other.extents;
    return std::abs(gap.x) <= reach.x && std::abs(gap.y) <= reach.y && std::abs(gap.z) <= reach.z;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds result{matrix.TransformPoint(center), Vec3::Zero()};
    for (int axis = 0; axis < 3; ++axis) {
        // Adds up how far each half edge reaches along the world axes. A cube with extents 1
        // turned 45 degrees about Y gets 0.707 + 0.707 = 1.414 in x and z.
        const Vec3 edge = matrix.Column(axis).XYZ() * extents[axis];
        result.extents += Vec3::Max(edge, -edge);
    }
    return result;
}

std::optional<float> Bounds::Hit(const Ray& ray) const {
    // Narrows the stretch of ray that lies between each pair of faces in turn. Starting at 0 rules
    // out boxes behind the origin and gives 0 from inside.
    float enter = 0;
    float leave = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = Min()[axis] - ray.origin[axis];
        const float toMax = Max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A ray parallel to these faces never crosses them, and dividing could give NaN; it only
        // has to start between them.
        if (speed == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        enter = std::max(enter, std::min(toMin / speed, toMax / speed));
        leave = std::min(leave, std::max(toMin / speed, toMax / speed));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> Plane::Hit(const Ray& ray) const {
    const float approach = Vec3::Dot(normal, ray.direction);
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    // Either side of the plane can be hit. From height 5 straight down on level ground, approach
    // is -1 and the result is 5.
    const float along = -SignedDistance(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

}  // namespace engine
