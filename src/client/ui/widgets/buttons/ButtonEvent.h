#pragma once

#include "platform/scene/Component.h"

/// Makes any node a button with one callback and the ordinary click sound.
class ButtonEvent : public engine::Component {
public:
    /// Nothing reacts to clicks before this; an empty action leaves the node deaf to them.
    void RegisterOnClickBtn(Action<> OnClickBtn);

private:
    void Click_();

    Action<> OnClickBtn_;
};
