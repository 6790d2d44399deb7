#pragma once

#include <set>

#include "platform/animation/ClipPlayer.h"

namespace engine {

/// Plays named clips, its states, chosen by name or by triggers and flags. It returns to its first state whenever it
/// is shown again. A trigger or flag that no clip waits for does nothing, so a template may leave a motion out.
class Animator : public ClipPlayer {
public:
    /// `progress` is in 0..1. A state that it does not have is logged as an error.
    void Play(std::string_view state, float progress = 0);
    bool HasState(std::string_view state) const { return Named(state) != nullptr; }
    /// The clip that is playing or was played last; empty before the first.
    std::string State() const { return m_Current ? m_Current->name : ""; }
    /// Elapsed time over the state's length: 1 at its end, and more as it loops.
    float Progress() const;
    /// In seconds; 0 for a state that it does not have.
    float LengthOf(std::string_view state) const;
    /// How many clips it holds, its states and the clips that only flags choose.
    int ClipCount() const { return static_cast<int>(m_Clips.size()); }

    /// Triggers and flags take effect at the next update. A trigger is then forgotten.
    void SetTrigger(std::string name);
    void ResetTrigger(const std::string& name);
    void SetFlag(std::string name, bool value);
    bool Flag(const std::string& name) const { return m_Flags.contains(name); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFrame() override;
    void OnClipEnded() override;
    void FollowChanges();
    bool IsCalledFor(const Clip& clip) const;
    SharedClip Named(std::string_view state) const;

    /// The first state; none when empty.
    std::string m_Start;
    std::set<std::string> m_Flags;
    std::set<std::string> m_Triggers;
    /// The flags that have changed since the last update.
    std::set<std::string> m_Changed;
    FIELDS(m_Start);
};

}  // namespace engine
