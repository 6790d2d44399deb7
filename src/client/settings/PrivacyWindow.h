#pragma once

#include "platform/scene/Component.h"

/// Asks the player to accept the terms of use.
class PrivacyWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
    void OpenUI(const std::string& TitleStr, const std::string& ContentStr, const std::string& AgreeBtnStr,
                Action<> ConfirmAct, bool bDelayPlus);
};
