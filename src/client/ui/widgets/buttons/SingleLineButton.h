#pragma once

#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Atlas;
class Label;
class Sprite;
class Table;
}  // namespace ui

/// A one-line push button with three layouts: three texts; an icon, a number and a text; a centred icon and number.
/// It takes the size of its parent's widget. The kit element `SingleLineHolder` is such a parent with the button in it.
class SingleLineButton : public engine::Component {
public:
    /// Before anything else. It hides every label and icon until that is set.
    void SetUp();
    void SetStatus(ButtonEnum::eStatus look);
    ButtonEnum::eStatus GetButtonStatus() const { return status; }
    bool IsTutorialStep37Ready() const { return status == ButtonEnum::BLUE; }
    /// A mode with no layout of its own hides all three.
    void SetMode(ButtonEnum::eMode layout);
    void RefreshButtonWidget();

    void SetLeftText(std::string_view text);
    void SetCenterText(std::string_view text);
    void SetRightText(std::string_view text);
    void SetIconText(std::string_view text);
    void SetIconNumber(std::string_view text);
    void SetIconSprite(std::string_view spriteName);
    /// Only with a resource do the numbers show whether they are enough.
    void SetIconByResType(int resType);
    void IsIconNumberEnough(bool isEnough);
    void SetAtlas(Ref<ui::Atlas> newAtlas);
    void SetIconAtlas(Ref<ui::Atlas> newAtlas);

    /// Also runs while the button is grey.
    Action<> OnClickBtn;

private:
    void RefreshIconNumberColor_();
    void OnClickBtn_();

    ButtonEnum::eStatus status = ButtonEnum::GREEN;
    ButtonEnum::eMode mode = ButtonEnum::TEXT;
    Ref<ui::Sprite> bgSprite_, iconModeSprite_, centerIconModeSprite_;
    Ref<ui::Label> textModeLeftLabel_, textModeCenterLabel_, textModeRightLabel_;
    Ref<ui::Label> iconModeNumberLabel_, iconModeTextLabel_, centerIconModeNumberLabel_;
    Ref<ui::Table> centerIconModeTable_;
    Maybe<ResTypeData> resTypeData_;
    bool isEnough_ = false;
};
