#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

/// A loading bar with a heading, a tip and a line of figures.
class UILoadingBarInfo : public engine::Component {
public:
    /// Empties the texts and the bar.
    void SetUp();
    void SetDownloadLabel(std::string_view text);
    void SetDownloadTip(std::string_view text);
    void SetDownloadContent(std::string_view text);
    void SetProgressValue(float value);
    float GetProgressValue() const;

private:
    /// A template to show beside the bar, if any.
    Ref<Node> LoadingAnimationSource;
    Ref<Node> _LoadingAnimation;
    Ref<ui::Label> _DownloadLabel, _DownloadTip, _DownloadContent;
    Ref<ui::ProgressBar> _Progress;
    FIELDS(LoadingAnimationSource);
};
