/*
 * Walks a node's descendants by recursion, to find one or to set their layer.
 */
#include "client/content/utilities/KestrelUtil.h"

Ref<Node> KestrelUtil::FindDeepChild(Ref<Node> aParent, std::string_view aName) {
    Ref<Node> found = aParent->Find(aName);
    // Stops at the first child whose branch has a match; the result stays null if none does.
    for (int i = 0; !found && i < aParent->ChildCount(); ++i) found = FindDeepChild(aParent->ChildAt(i), aName);
    return found;
}

void KestrelUtil::ChangeLayerDeepChild(Ref<Node> aParent, int LayerID) {
    for (const Ref<Node>& child : aParent->Children()) child->SetLayerRecursively(LayerID);
}
