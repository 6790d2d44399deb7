#include "platform/scene/BranchChanges.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct Watched {
    Ref<Node> parent;
    std::vector<Ref<Node>> changed;
    /// Its list of children has changed since the last take.
    bool children = true;
};

/// Few, so a change looks through all of them at each step up.
std::vector<Watched>& AllWatched() {
    static auto& watched = *new std::vector<Watched>;
    return watched;
}

Watched* Find(const Node* node) {
    for (Watched& watched : AllWatched()) {
        if (watched.parent == node) return &watched;
    }
    return nullptr;
}

}  // namespace

void BranchChanges::Watch(const Ref<Node>& parent) {
    std::erase_if(AllWatched(), [](const Watched& watched) { return !watched.parent; });
    if (parent && !Find(parent.Get())) AllWatched().push_back({parent, {}});
}

void BranchChanges::Unwatch(const Ref<Node>& parent) {
    std::erase_if(AllWatched(),
                  [&parent](const Watched& watched) { return !watched.parent || watched.parent == parent; });
}

bool BranchChanges::Take(const Ref<Node>& parent, std::vector<Ref<Node>>& changed) {
    changed.clear();
    Watched* watched = Find(parent.Get());
    if (!watched) return false;
    std::swap(changed, watched->changed);
    return std::exchange(watched->children, false);
}

void BranchChanges::Changed(const Node& node) {
    if (AllWatched().empty()) return;
    const Node* below = nullptr;
    for (const Node* at = &node; at; below = at, at = at->Parent().Get()) {
        if (Watched* watched = Find(at)) {
            // A change of the watched node itself is none of its children's.
            if (below) watched->changed.emplace_back(const_cast<Node*>(below));
            return;
        }
    }
}

void BranchChanges::ChildrenChanged(const Node& parent) {
    if (AllWatched().empty()) return;
    if (Watched* watched = Find(&parent)) watched->children = true;
    Changed(parent);
}

}  // namespace engine
