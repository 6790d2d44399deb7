/*
 * Passes each deed straight to the listeners, in the order they registered, before `Announce`
 * returns.
 */
#include "offline_core/frame/Feed.h"

#include <vector>

namespace offline {
namespace {

std::vector<std::function<void(const Deed&)>> listeners;

}  // namespace

void Announce(const Deed& deed) {
    // A listener must not call `OnDeed` here, as growing the vector would invalidate this loop.
    for (const auto& listener : listeners) listener(deed);
}

void OnDeed(std::function<void(const Deed&)> listener) {
    listeners.push_back(std::move(listener));
}

}  // namespace offline
