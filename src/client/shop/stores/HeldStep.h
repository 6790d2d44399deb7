#pragma once

/// The repeat of a store's held plus or minus button: its first step half a second after the press, then one every
/// fifth of a second until it is let go.
class HeldStep {
public:
    /// `step` is 1 for the plus button and -1 for the minus.
    void Press(int step, bool pressed) {
        m_Step = pressed ? step : 0;
        m_Timer = kFirstRepeat;
    }

    /// The step that falls due in a frame of `delta` seconds: 1, -1, or 0 for none.
    int Due(float delta) {
        if (m_Step == 0) return 0;
        m_Timer -= delta;
        if (m_Timer > 0) return 0;
        m_Timer = kRepeat;
        return m_Step;
    }

private:
    static constexpr float kFirstRepeat = 0.5f, kRepeat = 0.2f;

    int m_Step = 0;
    float m_Timer = 0;
};
