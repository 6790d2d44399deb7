#pragma once

#include <string_view>

#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/PriceButton.h"
#include "platform/ui/Atlas.h"

/// A one-line button with three layouts: up to three texts, a price beside a text, or a price alone.
class SingleLineButton : public PriceButton {
public:
    /// Before anything else.
    void SetUp();
    /// Any mode but TEXT, ICON and CENTER_ICON leaves it blank.
    void SetMode(ButtonEnum::eMode mode);
    void SetLeftText(std::string_view text) { ShowText(m_Texts.at(kLeft), text); }
    void SetCenterText(std::string_view text) { ShowText(m_Texts.at(kCenter), text); }
    void SetRightText(std::string_view text) { ShowText(m_Texts.at(kRight), text); }
    void SetIconText(std::string_view text) { ShowText(m_Texts.at(kBesidePrice), text); }
    /// For the ICON layout only.
    void SetIconAtlas(Ref<ui::Atlas> newAtlas) { m_Icons.at(0)->SetAtlas(newAtlas); }
    ButtonEnum::eStatus GetButtonStatus() const { return status; }
    bool IsTutorialStep37Ready() const { return status == ButtonEnum::BLUE; }

private:
    enum TextPlace { kLeft, kCenter, kRight, kBesidePrice };
};
