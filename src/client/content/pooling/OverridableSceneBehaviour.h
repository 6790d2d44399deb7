#pragma once

#include "platform/scene/Component.h"

/// A component whose per-frame hooks UpdateManager calls, in the order of creation. Override the ones you need.
class OverridableSceneBehaviour : public engine::Component {
protected:
    virtual void OnAwakeMe() {}
    virtual void OnDestroyMe() {}

private:
    friend class UpdateManager;

    // A default, once called, takes the component off that hook's list; they are private so that no override calls one.
    virtual void OnUpdate() { m_LeftToDefault = true; }
    virtual void OnFixedUpdate() { m_LeftToDefault = true; }
    virtual void OnLateUpdate() { m_LeftToDefault = true; }

    void OnCreated() final;
    void OnDestroyed() final;

    bool m_LeftToDefault = false;
};
