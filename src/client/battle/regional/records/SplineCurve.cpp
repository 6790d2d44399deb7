/*
 * Keeps key frames and events sorted by time and interpolates a sample between the two keys around
 * a given time. Each way of adding sorts again, and Evaluate, GetMaxTime and GetLastKey rely on
 * that order. The key objects are shared, so changing the time of a key already added does not
 * move it to its new place.
 */
#include "client/battle/regional/records/SplineCurve.h"

#include <algorithm>
#include <cmath>

int SplineCurve::CompareKey(const KeyFrame& a, const KeyFrame& b) {
    return a.time < b.time ? -1 : (a.time > b.time ? 1 : 0);
}

int SplineCurve::CompareEvent(const EventCell& a, const EventCell& b) {
    return a.Time < b.Time ? -1 : (a.Time > b.Time ? 1 : 0);
}

float SplineCurve::GetMaxTime() const {
    return m_Keys.empty() ? 0 : m_Keys.back()->time;
}

// The sort is not stable: keys with equal times may end up in either order.
void SplineCurve::SortKeys() {
    std::ranges::sort(m_Keys, [](const auto& a, const auto& b) { return CompareKey(*a, *b) < 0; });
}

void SplineCurve::AddKey(float time, Vec3 position, Vec3 orientation, float fov) {
    AddKey(MakeShared<KeyFrame>(KeyFrame{.time = time, .position = position, .eulerAngle = orientation, .fov = fov}));
}

void SplineCurve::AddKey(Shared<KeyFrame> key) {
    m_Keys.push_back(std::move(key));
    SortKeys();
}

void SplineCurve::AddEvent(Shared<EventCell> cell) {
    m_vEvents.push_back(std::move(cell));
    std::ranges::sort(m_vEvents, [](const auto& a, const auto& b) { return CompareEvent(*a, *b) < 0; });
}

// The lists must not be the curve's own, because Clear empties those before they are read. The
// list is copied but the key objects stay shared.
void SplineCurve::AddKeys(const std::vector<Shared<KeyFrame>>* keys, const std::vector<Shared<EventCell>>* events) {
    Clear();
    if (!keys) return;
    m_Keys = *keys;
    SortKeys();
    if (!events) return;
    for (const Shared<EventCell>& cell : *events) AddEvent(cell);
}

void SplineCurve::Clear() {
    m_Keys.clear();
    m_vEvents.clear();
}

Shared<SplineCurve::KeyFrame> SplineCurve::GetLastKey() const {
    return m_Keys.empty() ? nullptr : m_Keys.back();
}

Shared<SplineCurve::KeyFrame> SplineCurve::GetKey(float time) const {
    for (const Shared<KeyFrame>& key : m_Keys) {
        if (std::abs(key->time - time) <= 0.01f) return key;
    }
    return nullptr;
}

Shared<SplineCurve::KeyFrame> SplineCurve::GetKeyByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Keys.size())) return nullptr;
    return m_Keys[static_cast<std::size_t>(index)];
}

void SplineCurve::RemoveKey(const Shared<KeyFrame>& key) {
    std::erase(m_Keys, key);
}

namespace {

void TakeKey(const SplineCurve::KeyFrame& key, SplineCurve::Sample& out) {
    out.position = key.position;
    out.orientation = key.eulerAngle;
    out.fov = key.fov;
    out.bLookAt = key.bLookAt;
    out.lookat = key.lookat;
}

}  // namespace

void SplineCurve::Evaluate(float time, Sample& out) const {
    if (m_Keys.empty()) return;
    // Outside the keyed range the end key holds, so nothing is extrapolated.
    if (time <= m_Keys.front()->time) return TakeKey(*m_Keys.front(), out);
    if (time >= m_Keys.back()->time) return TakeKey(*m_Keys.back(), out);
    // The first key later than `time`.
    int lo = 0;
    int n = static_cast<int>(m_Keys.size());
    // Binary search. For keys at 0, 2 and 4 and time 3, lo goes from 0 to 2 and stays there, so
    // the segment runs from key 1 to key 2 and a is 0.5.
    while (n > 0) {
        const int h = n / 2;
        if (time < m_Keys[static_cast<std::size_t>(lo + h)]->time) {
            n = h;
        } else {
            lo = lo + h + 1;
            n = n - h - 1;
        }
    }
    const int count = static_cast<int>(m_Keys.size());
    // A NaN time passes both end tests and drives lo to count; the clamp then makes both indexes
    // the last key, and the zero span gives a = 0.
    const int later = std::min(count - 1, lo);
    const int earlier = lo - 1;
    if (earlier < 0 || later < 0) return;
    const KeyFrame& k0 = *m_Keys[static_cast<std::size_t>(earlier)];
    const KeyFrame& k1 = *m_Keys[static_cast<std::size_t>(later)];
    const float span = k1.time - k0.time;
    const float a = span == 0 ? 0 : (time - k0.time) / span;
    // The tangents are offsets from their keys, not points. With both at zero the path is straight
    // but eased: a = 0.25 covers about 0.156 of the way.
    out.position = Bezier4(a, k0.position, k0.position + k0.outTan, k1.position + k1.inTan, k1.position);
    out.orientation = Vec3::Slerp(k0.eulerAngle, k1.eulerAngle, a);
    out.fov = (1 - a) * k0.fov + a * k1.fov;
    // A flag cannot be blended, so the earlier key's value holds until the next key is reached.
    out.bLookAt = k0.bLookAt;
    out.lookat = Vec3::Lerp(k0.lookat, k1.lookat, a);
}

Vec3 SplineCurve::Bezier2(float t, Vec3 p1, Vec3 p2) {
    return p1 + (p2 - p1) * t;
}

Vec3 SplineCurve::Bezier3(float t, Vec3 p1, Vec3 p2, Vec3 p3) {
    const Vec3 a = Bezier2(t, p1, p2);
    const Vec3 b = Bezier2(t, p2, p3);
    return a + (b - a) * t;
}

// Blends two quadratic curves over neighbouring points; t = 0 gives p1 and t = 1 gives p4, while
// p2 and p3 only pull the path.
Vec3 SplineCurve::Bezier4(float t, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
    const Vec3 a = Bezier3(t, p1, p2, p3);
    const Vec3 b = Bezier3(t, p2, p3, p4);
    return a + (b - a) * t;
}
