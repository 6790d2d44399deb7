#pragma once

#include "platform/scene/Component.h"

struct TriggeredBoxInfo;

/// An offer that something in the game has set off.
class UITriggeredBoxWindow : public engine::Component {
public:
    void SetUp();
    void Close();
    void JumpTriggeredBox(const TriggeredBoxInfo& triggeredBoxInfo);
};
