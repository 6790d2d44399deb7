#pragma once

#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

/// Makes a map view tappable.
class GalaxyCollider : public engine::Component {
public:
    /// A later call replaces the earlier callback.
    void RegisterOnClickUpCallback(Action<> callback) { m_OnClickUpCallback = std::move(callback); }
    void RegisterOnClickDownCallback(Action<> callback) { m_OnClickDownCallback = std::move(callback); }
    void RegisterOnDragEndCallback(Action<> callback) { m_OnDragEndCallback = std::move(callback); }
    void SetSphereCollider(float radius);

private:
    Action<> m_OnClickUpCallback;
    Action<> m_OnClickDownCallback;
    Action<> m_OnDragEndCallback;
};
