#pragma once

#include "platform/scene/Component.h"

/// The pop-up that starts a research.
class ResearchWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
};
