#pragma once

#include "platform/scene/Component.h"

/// Takes the touches at a button's place for a moment after the button has come up where another stood, so that the
/// second tap of a double tap on the one before does not press the new one. It covers the button as any cover does, so
/// a finger that waits until the button can be touched finds it. A tap that it takes does nothing.
class SecondTapShield : public engine::Component {
public:
    /// About the time between the two taps of a quick double tap.
    static constexpr double kSeconds = 0.4;

    /// A shield over the button, on a node of its own beside it; it is down until raised.
    static Ref<SecondTapShield> Over(const Ref<Node>& button);
    void Raise();
    /// Keeps it up until let go, as while the button takes no tap.
    void Hold(bool held);

    void OnFrame() override;

private:
    double m_Until = 0;
    bool m_Held = false;
};
