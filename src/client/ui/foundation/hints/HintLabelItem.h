#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

class UIFontScale;

/// One paragraph of a hint: black, from the left, and as high as its text. Its label is drawn scaled down, so its
/// lengths are larger than they appear.
class HintLabelItem : public engine::Component {
public:
    static constexpr std::string_view kTemplatePath = "UI/Common/Hint/Item/HintLabelItem";

    /// A new one, set up, that appears `width` wide.
    static Ref<HintLabelItem> Create(std::string_view text, float width, bool bold = false);

    void SetUp();
    void SetFontSize(int fontSize);
    Ref<ui::Label> Label() const { return m_Label; }

private:
    Ref<ui::Label> m_Label;
    Ref<UIFontScale> m_FontScale;
};
