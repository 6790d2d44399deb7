#pragma once

#include "platform/scene/Component.h"

class MonsterControl;

/// On a boss's intro camera, which the opening plays: it passes the moments of the camera's animation on to the boss
/// and to the HUD's full-screen fade, and tells the opening when the entry is over.
class MonsterEnterEvent : public engine::Component {
public:
    void EventEnterStart();
    void EventEnterEnd();
    /// The HUD's full-screen mask fades out, or in, over `m_FadeMs`.
    void EventEnterFadeOut();
    void EventEnterFadeIn();
    bool IsEnd() const { return m_IsEnd; }

    Ref<MonsterControl> m_TargetMonster;
    int m_FadeMs = 500;

private:
    bool m_IsEnd = false;

    FIELDS(m_FadeMs);
};
