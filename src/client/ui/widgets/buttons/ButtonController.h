#pragma once

#include "platform/scene/Component.h"

/// A button whose look follows a status.
class ButtonController : public engine::Component {
public:
    enum eStatus : int { GREEN, BLUE, RED, GRAY, RED_S, YELLOW, BLACK, BLUE_S, GREEN_S, MAX };

    void SetUp();
    void SetText(const std::string& text);
    void RegisterOnClickBtn(Action<> OnClickBtn);
};
