/*
 * Records the look-ups by path that found nothing while watching is on, and drops those made while
 * the calling thread holds an OptionalParts.
 */
#include "platform/scene/Lookups.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

bool watching = false;
std::vector<MissedLookup> misses;
thread_local int optionalDepth = 0;

}  // namespace

void Lookups::Watch(bool watch) {
    watching = watch;
}

const std::vector<MissedLookup>& Lookups::Misses() {
    return misses;
}

void Lookups::Forget() {
    misses.clear();
}

void Lookups::Missed(const Node& from, std::string_view path) {
    if (!watching || optionalDepth > 0) return;
    const Ref<Scene> scene = from.GetScene();
    MissedLookup miss{from.Path(), std::string(path), scene ? scene->Path() : std::string()};
    // Node path, look-up path and scene file together make a miss, so a look-up repeated each
    // frame is kept once.
    if (std::ranges::find(misses, miss) == misses.end()) misses.push_back(std::move(miss));
}

OptionalParts::OptionalParts() {
    ++optionalDepth;
}

OptionalParts::~OptionalParts() {
    --optionalDepth;
}

}  // namespace engine
