/*
 * Activates one child and hides the others: with four children, radius 2 shows child 2 and radius
 * 9 child 3.
 */
#include "client/content/utilities/GalaxyGridClickAnim.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GalaxyGridClickAnim);

void GalaxyGridClickAnim::SetGridRadius(int radius) {
    const int count = GetNode()->ChildCount();
    for (int i = 0; i < count; ++i) GetNode()->ChildAt(i)->SetActive(i == std::min(radius, count - 1));
}
