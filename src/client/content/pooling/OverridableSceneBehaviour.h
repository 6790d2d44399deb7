#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

/// A component whose per-frame hooks UpdateManager calls, in the order of creation. Override the ones you need.
class OverridableSceneBehaviour : public engine::Component {
public:
    /// Whether a frame hook put to sleep with a token may go on sleeping.
    using StillAsleep = bool (*)(uint64_t token);
    /// Asks the processor to fetch what `StillAsleep` will read for that token, some turns before it is asked.
    using FetchAhead = void (*)(uint64_t token);

protected:
    virtual void OnAwakeMe() {}
    virtual void OnDestroyMe() {}
    /// In place of OnEnabled and OnDisabled, which tell the update manager first.
    virtual void OnEnableMe() {}
    virtual void OnDisableMe() {}

    /// Takes this off the late hook's list when its late pass ends (or at the next one), for a component whose late
    /// hook has nothing to do for a while; ResumeLateUpdate puts it back.
    void PauseLateUpdate() { m_PausesLate = true; }
    /// Puts this back on the late hook's list at its place in the order of creation, so that it is called in a late
    /// pass under way if that place is still ahead. Nothing happens while it is on the list.
    void ResumeLateUpdate();
    /// Skips the frame hook from now on while `asleep(token)` says so, which is asked at its turn in each pass instead
    /// of calling it, so that it is called again in the same pass in which that changes; or until WakeUpdate. Where
    /// `asleep` reads a record of its own, which on a map of thousands is a cache miss each, `fetch` has it fetched a
    /// few turns ahead.
    void SleepUpdate(StillAsleep asleep, uint64_t token, FetchAhead fetch = nullptr);
    /// Skips the frame hook from now on until WakeUpdate, for a component whose hook has nothing to do until its own
    /// code gives it something.
    void SleepUntilWoken();
    /// Calls the frame hook again from its next turn on, in a pass under way if that turn is still ahead.
    void WakeUpdate();

private:
    friend class UpdateManager;

    // A default, once called, takes the component off that hook's list; they are private so that no override calls one.
    virtual void OnUpdate() { m_LeftToDefault = true; }
    virtual void OnFixedUpdate() { m_LeftToDefault = true; }
    virtual void OnLateUpdate() { m_LeftToDefault = true; }

    void OnCreated() final;
    void OnDestroyed() final;
    void OnEnabled() final;
    void OnDisabled() final;

    bool m_LeftToDefault = false;
    bool m_PausesLate = false;
    bool m_Asleep = false;
    uint64_t m_CreationOrder = 0;
};
