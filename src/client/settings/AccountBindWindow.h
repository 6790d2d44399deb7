#pragma once

#include "platform/scene/Component.h"

/// Asks a guest to bind the account.
class AccountBindWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
    void OpenUI();
};
