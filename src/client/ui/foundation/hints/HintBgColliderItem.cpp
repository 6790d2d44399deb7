/*
 * Passes a tap on "BgBtn" to the one hint window that PopWindowManager holds; a node without that
 * child is left alone.
 */
#include "client/ui/foundation/hints/HintBgColliderItem.h"

#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(HintBgColliderItem);

void HintBgColliderItem::SetUp() {
    if (const Ref<Node> button = Find("BgBtn")) ui::Listen(button).click = {this, &HintBgColliderItem::OnClickBgBtn};
}

void HintBgColliderItem::OnClickBgBtn() {
    PopWindowManager::instance->hintWindow->Close();
}
