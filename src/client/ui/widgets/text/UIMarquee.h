#pragma once

#include <string_view>

#include "platform/scene/Component.h"

/// The hook for running announcements. They are switched off, so it shows nothing.
class UIMarquee : public engine::Component {
public:
    void SetUp() {}
    void PopUp(std::string_view /*msg*/, float /*time*/) {}
};
