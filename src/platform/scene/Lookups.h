#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace engine {

/// A look-up by path that found nothing: the node it began at, the path, and the file of that node's scene.
struct MissedLookup {
    std::string from;
    std::string path;
    /// Empty for a template, or a node of no scene.
    std::string file;

    bool operator==(const MissedLookup&) const = default;
};

/// Keeps the look-ups by path (`Node::Find`, `Node::Child`) that find nothing, so that a test can name each part that
/// code looks for and content does not have. It keeps nothing until it is told to watch, nor while an `OptionalParts`
/// lives on this thread.
class Lookups {
public:
    static void Watch(bool watch);
    /// Each miss once, in the order they first came.
    static const std::vector<MissedLookup>& Misses();
    static void Forget();

    /// Called by Node for a look-up that found nothing.
    static void Missed(const Node& from, std::string_view path);
};

/// Marks the look-ups made while it lives as ones that may find nothing: parts that a template may leave out.
class OptionalParts {
public:
    OptionalParts();
    ~OptionalParts();
    OptionalParts(const OptionalParts&) = delete;
    OptionalParts& operator=(const OptionalParts&) = delete;
};

/// The part at a path under `under`, or a component of it, for a part that a template may leave out: empty when
/// `under` or the part is missing, and a miss is not kept. Say beside the call why the part may be missing.
template <class T = Node>
Ref<T> FindOptional(const Ref<Node>& under, std::string_view path) {
    if (!under) return nullptr;
    const OptionalParts optional;
    return under->Find<T>(path);
}

}  // namespace engine
