#pragma once

#include "platform/scene/Component.h"

/// Sets its label in a larger font and scales it down again.
class UIFontScale : public engine::Component {
public:
    int FontSize = 12;
    /// From 1, which changes nothing, to below 11.
    float ScaleAmount = 1;

    void CalculateSizeAndScale(float scaleAmount);
    void OnEditorCalculateSizeAndScale() { CalculateSizeAndScale(ScaleAmount); }

    FIELDS(FontSize, ScaleAmount);
};
