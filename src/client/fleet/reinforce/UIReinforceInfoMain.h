#pragma once

#include "platform/scene/Component.h"

struct ReinforceInfo;

/// The reinforcement window.
class UIReinforceInfoMain : public engine::Component {
public:
    void SetUp();
    void SetManageReinforceInfo(Shared<ReinforceInfo> reinforcement);
    void SetNormalReinforceInfo(Shared<ReinforceInfo> reinforcement);
};
