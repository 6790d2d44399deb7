#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/tweeners/Tweeners.h"

/// One tab of the strip of sub-pages above a technology tree.
class SubGather_Module : public engine::Component {
public:
    /// Leaves the tab hidden and not selected.
    void SetUp();
    void SetSubGahterData(std::string_view iconName, std::string_view title);
    void Show();
    void Hide();
    void SetSelected();
    void SetUnSelected();

private:
    void Reposition();

    Ref<ui::Sprite> spriteBG_;
    Ref<ui::Table> table_;
    Ref<ui::Sprite> iconSprite_;
    Ref<ui::Label> subGatherNameLabel_;
    Ref<Node> selectedObj_;
    Ref<ui::TweenAlpha> selectedTween_;
};
