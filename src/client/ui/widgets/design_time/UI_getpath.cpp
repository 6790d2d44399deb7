/*
 * Builds the target's path from its own name upwards, putting each ancestor in front until it
 * meets the parent or the root.
 */
#include "client/ui/widgets/design_time/UI_getpath.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_getpath);

void UI_getpath::GetPath() {
    if (!parent) parent = GetNode();
    if (!target) return;
    path = target->Name();
    for (Ref<Node> above = target->Parent(); above && above != parent; above = above->Parent()) {
        path.insert(0, above->Name() + "/");
    }
}
