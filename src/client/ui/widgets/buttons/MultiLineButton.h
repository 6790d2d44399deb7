#pragma once

#include <string_view>

#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/PriceButton.h"

/// A button with a text above a price.
class MultiLineButton : public PriceButton {
public:
    /// Before anything else.
    void SetUp();
    ButtonEnum::eStatus GetStatus() const { return status; }
    void SetIconText(std::string_view text) { ShowText(m_Texts.at(0), text); }
    void HideIconSprite() { m_Icons.at(0)->SetActive(false); }
    void HideIconNumber();
};
