#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

/// One tab of a row: a title, and optionally an icon, a hint mark and a red point.
class TabButton : public engine::Component {
public:
    void SetUp();
    void RegisterOnClick(Action<int> OnClick) { OnClick_ = OnClick; }
    void SetIndex(int index) { index_ = index; }
    /// With a sprite, the title makes room for it.
    void SetTitle(std::string_view title, std::string_view spriteName = {});
    void SetHint(bool bShow);
    void SetHint_Lbl(std::string_view str);
    void SetRedPointEnabled(bool enabled);
    /// Fits the parts to a new size at once.
    void RePosition();
    void ShowSelectAnim() { ShowSelected(true); }
    void HideSelectAnim() { ShowSelected(false); }

private:
    void ShowSelected(bool selected);
    void Click_();

    Ref<ui::Label> titleLabel_;
    Ref<ui::Sprite> spriteIcon;
    int index_ = 0;
    float origLabelAnchor = 0;
    Action<int> OnClick_;
};
