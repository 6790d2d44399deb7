/*
 * Reads the target's size once, when it starts, from the ShowWords there or else the RandomWords,
 * and sets its own widget's width from it. With neither, the width becomes 0.
 */
#include "client/ui/widgets/text/DynamicSizeContainer.h"

#include "client/ui/widgets/text/RandomWords.h"
#include "client/ui/widgets/text/ShowWords.h"
#include "client/ui/widgets/text/UIFontScale.h"
#include "client/ui/widgets/text/WordReveal.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(DynamicSizeContainer);

void DynamicSizeContainer::OnStarted() {
    if (!TargetObject) return;
    Ref<WordReveal> reveal = TargetObject->GetComponent<ShowWords>();
    if (!reveal) reveal = TargetObject->GetComponent<RandomWords>();
    // The label itself may be empty or half revealed by now, so its live width would be too small.
    float width = reveal ? reveal->ObjectSize.x : 0;
    if (const Ref<UIFontScale> scale = TargetObject->GetComponent<UIFontScale>()) {
        width *= scale->FontSize / TargetObject->GetComponent<ui::Label>()->FontSize();
    }
    Child<ui::Widget>(".")->SetWidth(width);
}
