#pragma once

#include <string_view>

#include "platform/base/Ref.h"

namespace ui {
class ProgressBar;
}  // namespace ui

/// Draws the left `value` fraction of the predicted bar "Progress_02" under `bar`; nothing when it is missing.
void DrawPrediction(const Ref<ui::ProgressBar>& bar, float value);

/// Logs once in the run that a list leaves out a row whose `what` (item, store offer) has no designer row.
void WarnMissingOnce(std::string_view what, int id);
