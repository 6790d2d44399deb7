#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/base/Event.h"
#include "platform/render/CullingGroup.h"
#include "platform/scene/Component.h"

class CullingGroupObserver;

namespace engine {
class Camera;
}

/// The visibility service of a replay scene: one bounding sphere per registered observer in a culling group of one
/// camera, and a notice to each observer when its sphere comes into view or leaves it. `Setup` lays the spheres out
/// anew from slot 0; an observer registered later keeps slot 0 until the next `Setup`.
class CullingGroupSubject : public engine::Component {
public:
    static constexpr int kMostSpheres = 200;

    void RegisterObserver(Ref<CullingGroupObserver> observer);
    void RemoveObserver(Ref<CullingGroupObserver> observer);
    /// Beyond the first 200 observers, the rest get no sphere and hear nothing.
    void Setup();
    void UpdatePosition(int index, Vec3 pos);
    void OnCullingStateChanged(const engine::CullingGroup::StateChange& change);
    const std::vector<Ref<CullingGroupObserver>>& Observers() const { return m_ObserverList; }
    int BoundingCount() const { return m_BoundingCount; }
    const engine::BoundingSphere& Sphere(int index) const {
        return m_BoundingSpheres.at(static_cast<std::size_t>(index));
    }

    Ref<engine::Camera> m_CullingCamera;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    std::vector<Ref<CullingGroupObserver>> m_ObserverList;
    std::unique_ptr<engine::CullingGroup> m_CullGroup;
    std::array<engine::BoundingSphere, kMostSpheres> m_BoundingSpheres{};
    int m_BoundingCount = 0;
    FIELDS(m_CullingCamera);
};

/// What an observer's listeners hear: whether its sphere is in view, and its distance band.
using CullingGroupObserverEvent = Event<bool, int>;

/// A group's sphere in the scene's culling group.
class CullingGroupObserver : public engine::Component {
public:
    void UpdatePosition(Vec3 pos);
    void Notify(bool IsVisible, int DistanceBand);

    Ref<CullingGroupSubject> m_Subject;
    int m_CullingGroupIndex = 0;
    engine::BoundingSphere m_BoundingSphere{.position = {}, .radius = 150};
    CullingGroupObserverEvent m_NotifyEvent;
};
