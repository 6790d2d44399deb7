#pragma once

// Single-precision geometry. The world is left-handed, Y up and Z forward; angles are degrees.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine::math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// Vectors shorter than this have no direction.
inline constexpr float kTinyLength = 1e-5f;

/// Unlike std::clamp it is defined for min > max: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies between `a` and `b`, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}
/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

/// These three give 0 for NaN and saturate at the ends of int. RoundToInt takes halves to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// Halves go to the even neighbour.
float Round(float value);

bool Approximately(float a, float b);
/// `value` wrapped into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
float MoveTowardsAngle(float current, float target, float maxStep);
float SmoothStep(float from, float to, float t);
/// One step of a critically damped spring that arrives in about `smoothTime`. The caller keeps `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace engine::math

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    static constexpr Vec2 Zero() { return {}; }
    static constexpr Vec2 One() { return {1, 1}; }
    static constexpr Vec2 Up() { return {0, 1}; }
    static constexpr Vec2 Down() { return {0, -1}; }
    static constexpr Vec2 Right() { return {1, 0}; }
    static constexpr Vec2 Left() { return {-1, 0}; }

    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator/(Vec2 v) const { return {x / v.x, y / v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    /// Exact; see Near.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const;

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static bool Near(Vec2 a, Vec2 b, float tolerance = engine::math::kTinyLength) { return Distance(a, b) < tolerance; }
    static constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, engine::math::Clamp01(t)); }
    static constexpr Vec2 Min(Vec2 a, Vec2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static constexpr Vec2 Max(Vec2 a, Vec2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
    /// Unsigned, 0..180.
    static float Angle(Vec2 from, Vec2 to);
    /// Positive when counter-clockwise.
    static float SignedAngle(Vec2 from, Vec2 to);
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr explicit Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    static constexpr Vec3 Zero() { return {}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Left() { return {-1, 0, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Back() { return {0, 0, -1}; }

    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec2 XZ() const { return {x, z}; }
    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }

    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator/(Vec3 v) const { return {x / v.x, y / v.y, z / v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    /// Exact; see Near.
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero for a vector too short to have a direction.
    Vec3 Normalized() const {
        const float length = Length();
        return length > engine::math::kTinyLength ? *this / length : Vec3{};
    }

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static bool Near(Vec3 a, Vec3 b, float tolerance = engine::math::kTinyLength) { return Distance(a, b) < tolerance; }
    static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, engine::math::Clamp01(t)); }
    static constexpr Vec3 Min(Vec3 a, Vec3 b) { return Vec3(Vec2::Min(a.XY(), b.XY()), a.z < b.z ? a.z : b.z); }
    static constexpr Vec3 Max(Vec3 a, Vec3 b) { return Vec3(Vec2::Max(a.XY(), b.XY()), a.z > b.z ? a.z : b.z); }
    /// Turns the direction evenly and blends the length.
    static Vec3 Slerp(Vec3 a, Vec3 b, float t);
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
    static Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                           float deltaTime);
    static Vec3 ClampLength(Vec3 v, float maxLength);
    static Vec3 Project(Vec3 v, Vec3 onto);
    static Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
    static constexpr Vec3 Reflect(Vec3 v, Vec3 normal) { return v - normal * (2 * Dot(v, normal)); }
    /// Unsigned, 0..180.
    static float Angle(Vec3 from, Vec3 to);
    static float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vec4() = default;
    constexpr Vec4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vec4(Vec3 xyz, float w) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    static constexpr Vec4 Zero() { return {}; }
    static constexpr Vec4 One() { return {1, 1, 1, 1}; }

    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec3 XYZ() const { return {x, y, z}; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : (axis == 2 ? z : w)); }
    constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : (axis == 2 ? z : w)); }
    constexpr Vec4 operator+(Vec4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vec4 operator-(Vec4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vec4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr bool operator==(const Vec4&) const = default;

    static constexpr float Dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vec4 LerpUnclamped(Vec4 a, Vec4 b, float t) { return a + (b - a) * t; }
    static constexpr Vec4 Lerp(Vec4 a, Vec4 b, float t) { return LerpUnclamped(a, b, engine::math::Clamp01(t)); }
};

/// A rotation. The default is all zeros, which is not a rotation: start from Identity().
struct Quat {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Quat() = default;
    constexpr Quat(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quat Identity() { return {0, 0, 0, 1}; }
    /// Turns about Z, then X, then Y.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Points +Z along `forward`; the identity when `forward` is zero.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    static Quat FromTo(Vec3 from, Vec3 to);

    /// Each angle in 0..360.
    Vec3 ToEuler() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    /// The identity for the zero quaternion.
    Quat Normalized() const;

    /// `q` first, then this.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Quat& operator*=(Quat q) { return *this = *this * q; }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Vec3::Cross(axis, v) * 2;
        return v + twice * w + Vec3::Cross(axis, twice);
    }
    constexpr bool operator==(const Quat&) const = default;

    static constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quat a, Quat b);
    static Quat Lerp(Quat a, Quat b, float t);
    static Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, engine::math::Clamp01(t)); }
    static Quat SlerpUnclamped(Quat a, Quat b, float t);
    static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
};

/// Channels in 0..1, alpha not premultiplied. The default is transparent black.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// From 0xRRGGBB.
    static constexpr Color Rgb(uint32_t rgb) { return Rgba(rgb << 8 | 0xFF); }
    /// From 0xRRGGBBAA.
    static constexpr Color Rgba(uint32_t rgba) {
        return Bytes(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF);
    }
    /// Hue, saturation and value in 0..1.
    static Color Hsv(float hue, float saturation, float value);
    /// From "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view hex);

    static constexpr Color Clear() { return {}; }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f}; }

    /// As 0xRRGGBBAA, clamped.
    uint32_t ToRgba() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
    static constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, engine::math::Clamp01(t)); }
};

/// An upright rectangle, given by its corner of least x and y.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vec2 corner, Vec2 size) : Rect(corner.x, corner.y, size.x, size.y) {}
    static constexpr Rect MinMax(Vec2 min, Vec2 max) { return {min, max - min}; }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {XMax(), YMax()}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return Min() + Size() * 0.5f; }
    /// The far edges are outside.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    constexpr bool Overlaps(Rect r) const { return r.XMax() > x && r.x < XMax() && r.YMax() > y && r.y < YMax(); }
    /// Has no area when the two do not overlap.
    constexpr Rect Intersection(Rect r) const {
        const Vec2 min = Vec2::Max(Min(), r.Min());
        return MinMax(min, Vec2::Max(min, Vec2::Min(Max(), r.Max())));
    }
    constexpr bool operator==(const Rect&) const = default;
};

namespace engine {

/// Column-major, for column vectors: `a * b` applies `b` first. The default is all zeros.
struct Mat4 {
    std::array<float, 16> m{};

    static constexpr Mat4 Identity() { return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}; }
    /// Scales, then rotates, then moves.
    static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);
    /// Both projections look along +Z and map depth to -1..1.
    static Mat4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    constexpr float& At(int row, int column) { return m[column * 4 + row]; }
    constexpr float At(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vec4 Column(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
    constexpr Vec4 Row(int r) const { return {m[r], m[r + 4], m[r + 8], m[r + 12]}; }
    constexpr Vec3 Translation() const { return {m[12], m[13], m[14]}; }
    const float* Data() const { return m.data(); }

    Mat4 operator*(const Mat4& other) const;
    constexpr Vec4 operator*(Vec4 v) const {
        return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z + Column(3) * v.w;
    }
    bool operator==(const Mat4&) const = default;

    constexpr Vec3 TransformVector(Vec3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    /// For affine matrices; see ProjectPoint.
    constexpr Vec3 TransformPoint(Vec3 p) const { return TransformVector(p) + Translation(); }
    /// Transforms and divides by w.
    Vec3 ProjectPoint(Vec3 p) const;
    /// All zeros when there is no inverse.
    Mat4 Inverse() const;
    Mat4 Transposed() const;
    /// The most that TransformVector lengthens a vector, or more: the longest column where the columns stand square to
    /// each other, as a scale and a turn leave them, else the root of the sum of the columns' squares.
    float MostStretch() const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Ray() = default;
    /// Normalises the direction.
    Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(direction.Normalized()) {}
    constexpr Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box. `extents` is half its size.
struct Bounds {
    Vec3 center;
    Vec3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vec3 center, Vec3 size) : center(center), extents(size * 0.5f) {}
    static constexpr Bounds MinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

    constexpr Vec3 Min() const { return center - extents; }
    constexpr Vec3 Max() const { return center + extents; }
    constexpr Vec3 Size() const { return extents * 2; }
    constexpr bool operator==(const Bounds&) const = default;

    /// Grows to take in a point or another box.
    void Include(Vec3 point);
    void Include(const Bounds& other);
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const { return Vec3::Max(Min(), Vec3::Min(Max(), point)); }
    /// The box round this one after an affine transform.
    Bounds Transformed(const Mat4& matrix) const;
    /// How far along the ray it enters the box; 0 when it starts inside.
    std::optional<float> Hit(const Ray& ray) const;
};

/// The points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vec3 normal;
    float distance = 0;

    Plane() = default;
    Plane(Vec3 direction, Vec3 point) : normal(direction.Normalized()), distance(-Vec3::Dot(normal, point)) {}

    /// Positive on the side the normal points to.
    constexpr float SignedDistance(Vec3 point) const { return Vec3::Dot(normal, point) + distance; }
    /// How far along the ray it meets the plane; nothing when it runs parallel or away.
    std::optional<float> Hit(const Ray& ray) const;
};

}  // namespace engine
