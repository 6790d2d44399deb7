#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

/// Counts the number in its label up or down to a target.
class DynamicNumbers : public engine::Component {
public:
    /// Covers the distance in about `Offset` timed steps; otherwise it steps every frame, ever more finely.
    bool OffsetType = true;
    /// The least time between timed steps.
    float PerSecond = 0.001f;
    int Offset = 10;

    /// From the first to the second. A negative target is ignored.
    void SetTarget(int Value1, int Value2);
    /// From a number as a label shows it.
    void SetTarget(std::string_view Value1, int Value2);

private:
    void OnFrame() override;
    int64_t Remaining() const { return std::abs(int64_t{FinalNumber} - NowNumber); }
    void Approach(int64_t step);
    void StepByFrame();
    void StepByTime();

    int PreNumber = 0, NowNumber = 0, FinalNumber = 0;
    float ActTime = 0;
    std::string m_FinalText = "0";
    FIELDS(OffsetType, PerSecond, Offset);
};
