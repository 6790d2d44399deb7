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

/// Tells the groups of a war scene when they come into its camera's view and leave it: one sphere a registered
/// observer, in a fixed row of 200, watched from `Setup` on.
class CullingGroupSubject : public engine::Component {
public:
    static constexpr int kMostSpheres = 200;

    void RegisterObserver(const Ref<CullingGroupObserver>& observer);
    void RemoveObserver(const Ref<CullingGroupObserver>& observer);
    /// Gives each observer, in registration order, its slot and its sphere, and starts watching them.
    void Setup();
    void UpdatePosition(int index, Vec3 position);
    void OnCullingStateChanged(const engine::CullingGroup::StateChange& change);

    Ref<engine::Camera> m_CullingCamera;

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    std::vector<Ref<CullingGroupObserver>> m_ObserverList;
    std::unique_ptr<engine::CullingGroup> m_CullGroup;
    std::array<engine::BoundingSphere, kMostSpheres> m_BoundingSpheres{};
    int m_BoundingCount = 0;

    FIELDS(m_CullingCamera);
};

/// A group's part of the culling: its sphere, which it moves now and then, and the event that its visibility fires.
class CullingGroupObserver : public engine::Component {
public:
    static constexpr float kRadius = 150;

    void UpdatePosition(Vec3 position);
    /// Fires `m_NotifyEvent` with whether the sphere is in view and its distance band.
    void Notify(bool isVisible, int distanceBand);

    Ref<CullingGroupSubject> m_Subject;
    int m_CullingGroupIndex = 0;
    engine::BoundingSphere m_BoundingSphere{.position = {}, .radius = kRadius};
    Event<bool, int> m_NotifyEvent;

private:
    FIELDS(m_NotifyEvent);
};
