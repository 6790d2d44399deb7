/*
 * Enlarges the font by the same factor by which it shrinks the node, so the text keeps about its
 * size.
 */
#include "client/ui/widgets/text/UIFontScale.h"

#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UIFontScale);

void UIFontScale::CalculateSizeAndScale(float scaleAmount) {
    // An amount of 6 gives 0.5, so a FontSize of 12 is set as 24.
    const float scale = scaleAmount == 1 ? 1 : (11 - scaleAmount) * 0.1f;
    Child<ui::Label>(".")->SetFontSize(engine::ToInt(FontSize / scale));
    GetNode()->SetLocalScale({scale, scale, 1});
}
