/*
 * Builds the path from the node upwards, putting each parent's name in front.
 */
#include "client/ui/widgets/layout/TransfromPath.h"

#include "platform/base/Format.h"

std::string TransfromPath::GetTransfromPath(Ref<Node> go) {
    constexpr int kMostAncestors = 10;
    if (!go->Parent()) return go->Name();
    std::string path;
    // Level 0 is the node itself; in a deeper tree the names nearest the root are left out.
    for (int level = 0; go && level <= kMostAncestors; ++level, go = go->Parent()) {
        path.insert(0, engine::Compose("/{0}", go->Name()));
    }
    return path;
}
