#pragma once

#include "platform/scene/Component.h"

/// The rankings window.
class UI_RankInfo_Main : public engine::Component {
public:
    void InitObj();
};
