#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Picture;
class ProgressBar;
class Sprite;
}  // namespace ui

/// The pane of an item's sources: what the item is for, its icon and how far the player has got.
class UI_UseStateGoToUI : public engine::Component {
public:
    void InitObj();
    /// Source 0 is a star upgrade, 1 a skill upgrade; `PathStr` is the icon's asset, and a missing one shows as lost.
    void Setup(int aSourceType, std::string PathStr, std::string Description);
    /// Fills the bar, never past full.
    void SetupProgressBar(float BarValue);
    void Refresh() {}

private:
    Ref<ui::Label> Lbl_FunctionDescription;
    Ref<ui::Picture> Tex_ItemMaterial, Tex_ItemIcon;
    Ref<ui::Sprite> Sp_ItemIconBG;
    Ref<ui::ProgressBar> ProgressBar;
};
