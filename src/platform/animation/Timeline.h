#pragma once

#include "platform/animation/ClipPlayer.h"

namespace engine {

/// Plays its one clip when told to: a scripted scene that moves nodes, starts animators and calls methods.
class Timeline : public ClipPlayer {
public:
    bool playWhenShown = false;

    /// From the beginning, or from that many seconds in.
    void Play() { PlayFrom(0); }
    void PlayFrom(float seconds) { Begin(m_Clips.at(0), seconds); }
    float Length() const { return m_Clips.at(0)->length; }

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnFrame() override { Advance(); }

    FIELDS(playWhenShown);
};

}  // namespace engine
