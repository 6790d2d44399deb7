/*
 * Passes a tap on a bubble to NotBuilt under the method's name.
 */
#include "client/home/bubbles/UIBubble.h"
#include "platform/base/NotBuilt.h"

void UIBubble::OnClickBubble() {
    NotBuilt("UIBubble::OnClickBubble");
}
