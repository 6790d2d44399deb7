#pragma once

#include "platform/scene/Component.h"

/// Makes its widget as wide as a label will be once its text is revealed.
class DynamicSizeContainer : public engine::Component {
public:
    Ref<Node> TargetObject;

private:
    void OnStarted() override;

    FIELDS(TargetObject);
};
