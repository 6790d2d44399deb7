#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace engine {

/// Tells the watcher of a node which of its children have changed inside, so that what it works out from each child's
/// branch in that child's own space can be kept until then. A change inside is one of the place of a node below the
/// child, of an activity, a child, a component, or what a component reports through `Changed` (a widget's look); the
/// child's own place is not one. Meant for a few nodes with many children, such as the panels of a map's name plates.
class BranchChanges {
public:
    /// Starts collecting the changes inside the node's children, from now on.
    static void Watch(const Ref<Node>& parent);
    static void Unwatch(const Ref<Node>& parent);
    /// Empties `changed` and fills it with the children of a watched node that have changed since the last call, each
    /// perhaps more than once; nothing for a node that is not watched. Whether its list of children has changed since
    /// then (a child added, gone or moved among its siblings), or it was first watched.
    static bool Take(const Ref<Node>& parent, std::vector<Ref<Node>>& changed);

    /// Something that a watcher may work out from has changed at `node`; for a node's own place, call it with the
    /// node's parent.
    static void Changed(const Node& node);
    /// A child was added to `parent`, has gone from it or has moved among its siblings; a change there too.
    static void ChildrenChanged(const Node& parent);
};

}  // namespace engine
