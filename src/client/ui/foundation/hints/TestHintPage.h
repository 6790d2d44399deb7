#pragma once

#include "platform/scene/Component.h"

/// Twelve buttons round the screen that each show a sample hint, for checking the bubble's sides by eye.
class TestHintPage : public engine::Component {
public:
    void SetUp();
    void CloseHint();

private:
    void OnStarted() override { SetUp(); }
    static void ShowSampleAt(Ref<Node> button);
};
