#pragma once

#include <map>

#include "platform/scene/Component.h"

struct TriggeredBoxInfo;

/// The drop-down list of every offer, under the offer set.
class UITriggeredBoxList : public engine::Component {
public:
    void SetUp();
    void SetTriggerBoxList(const std::map<int, TriggeredBoxInfo>& offers);
    /// Sizes the background to the offers.
    void DetectBg();
};
