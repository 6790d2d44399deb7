#pragma once

#include <span>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace engine {

class Camera;
class Node;

/// A sphere that a culling group watches.
struct BoundingSphere {
    Vec3 position;
    float radius = 0;
};

/// Watches a row of spheres from one camera and tells, when it is updated, which came into view or left it and which
/// moved to another distance band. Work that only matters on screen, or near, hangs on these changes instead of being
/// checked every frame.
class CullingGroup {
public:
    /// What changed for one sphere. A band is the number of the first distance that the sphere is within; past the last
    /// one it is their count.
    struct StateChange {
        int index = 0;
        bool isVisible = false;
        bool wasVisible = false;
        int currentDistance = 0;
        int previousDistance = 0;

        bool HasBecomeVisible() const { return isVisible && !wasVisible; }
        bool HasBecomeInvisible() const { return !isVisible && wasVisible; }
    };

    /// The spheres are read at every update; only the first `count` are watched.
    void SetBoundingSpheres(std::span<const BoundingSphere> spheres);
    void SetBoundingSphereCount(int count);
    int BoundingSphereCount() const { return static_cast<int>(m_States.size()); }
    void SetTargetCamera(Ref<Camera> camera) { m_Camera = std::move(camera); }
    Ref<Camera> TargetCamera() const { return m_Camera; }
    /// Distances are measured from here; from the camera when none is set.
    void SetDistanceReferencePoint(Ref<Node> point) { m_Reference = std::move(point); }
    /// In rising order.
    void SetBoundingDistances(std::vector<float> distances) { m_Distances = std::move(distances); }

    /// Measures every sphere and calls `onStateChanged` for each whose state differs from the last update. At first
    /// every sphere counts as out of view and in band 0.
    void Update();
    /// Throws std::out_of_range for an index that is not watched.
    bool IsVisible(int index) const;
    int GetDistance(int index) const;

    Action<StateChange> onStateChanged;

private:
    struct State {
        bool visible = false;
        int band = 0;
    };

    int BandOf(float distance) const;

    std::span<const BoundingSphere> m_Spheres;
    std::vector<State> m_States;
    std::vector<float> m_Distances;
    Ref<Camera> m_Camera;
    Ref<Node> m_Reference;
};

}  // namespace engine
