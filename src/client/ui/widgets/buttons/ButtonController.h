#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

/// A button whose colour tells its status: the child "Img", and optionally "Icon" and "Label".
class ButtonController : public engine::Component {
public:
    enum eStatus : int { GREEN, BLUE, RED, GRAY, RED_S, YELLOW, BLACK, BLUE_S, GREEN_S, MAX };

    /// Whether the grey art is lower than the others, and by how much.
    bool fixGrayHeight = false;
    int fixHeight = 0;

    void SetUp();
    void RegisterOnClickBtn(Action<> OnClickBtn) { OnClickBtn_ = OnClickBtn; }
    void SetStatus(eStatus status);
    void SetText(std::string_view text);

private:
    void Click_();

    Ref<ui::Sprite> btnSprite_, btnIcon_;
    Ref<ui::Label> btnLabel_;
    float originalHeight_ = 0;
    Action<> OnClickBtn_;
    FIELDS(fixHeight, fixGrayHeight);
};
