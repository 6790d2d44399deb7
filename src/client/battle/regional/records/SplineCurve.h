#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Shared.h"

/// A keyed 3D path: key frames with a time, a position and its tangents, an orientation, a field of view and look-at
/// data, and timed event cells. Between two keys the position is a cubic Bezier segment.
class SplineCurve {
public:
    /// Shared: the curve keeps the key objects it is given.
    struct KeyFrame {
        float time = 0;
        Vec3 inTan;
        Vec3 outTan;
        Vec3 position;
        Vec3 eulerAngle;
        bool bLookAt = false;
        Vec3 lookat;
        float fov = 0;
    };
    struct EventCell {
        float Time = 0;
    };
    /// What Evaluate writes; a field it cannot give is left as it was.
    struct Sample {
        Vec3 position;
        Vec3 orientation;
        float fov = 0;
        bool bLookAt = false;
        Vec3 lookat;
    };

    static int CompareKey(const KeyFrame& a, const KeyFrame& b);
    static int CompareEvent(const EventCell& a, const EventCell& b);

    float GetMaxTime() const;
    void AddKey(float time, Vec3 position, Vec3 orientation, float fov);
    void AddKey(Shared<KeyFrame> key);
    void AddEvent(Shared<EventCell> cell);
    /// Clears, then takes the keys; without keys neither keys nor events are taken.
    void AddKeys(const std::vector<Shared<KeyFrame>>* keys, const std::vector<Shared<EventCell>>* events);
    void Clear();
    Shared<KeyFrame> GetLastKey() const;
    /// The first key within 0.01 s of `time`.
    Shared<KeyFrame> GetKey(float time) const;
    Shared<KeyFrame> GetKeyByIndex(int index) const;
    void RemoveKey(const Shared<KeyFrame>& key);
    void Evaluate(float time, Sample& out) const;

    const std::vector<Shared<KeyFrame>>& keys() const { return m_Keys; }
    const std::vector<Shared<EventCell>>& events() const { return m_vEvents; }

    static Vec3 Bezier2(float t, Vec3 p1, Vec3 p2);
    static Vec3 Bezier3(float t, Vec3 p1, Vec3 p2, Vec3 p3);
    static Vec3 Bezier4(float t, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4);

private:
    void SortKeys();

    std::vector<Vec3> m_vPoints;
    std::vector<Shared<KeyFrame>> m_Keys;
    std::vector<Shared<EventCell>> m_vEvents;
};
