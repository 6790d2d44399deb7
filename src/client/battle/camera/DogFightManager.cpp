/*
 * Collects the meeting points and wander rings of a battle and hands each ship its dogfight
 * component and flight settings. Init must run first, since it fills the groups and rings and
 * empties the caches and ship list that the other calls use.
 */
#include "client/battle/camera/DogFightManager.h"

#include "client/battle/camera/DogFight.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(DogFightManager);

void DogFightManager::Init() {
    dogFightMap_.clear();
    dogFightInfoMap_.clear();
    shipList_.clear();
    groups_ = GetNode()->FindAllInChildren<DogFightGroup>();
    // Groups inactive at this moment are dropped, so one switched on later isn't handed out until
    // Init runs again.
    std::erase_if(groups_, [](const Ref<DogFightGroup>& group) { return !group || !group->IsActiveInHierarchy(); });
    const auto points = [this](std::string_view path) {
        std::vector<Ref<Node>> found;
        if (const Ref<Node> root = Find<Node>(path)) {
            for (const Ref<Node>& point : root->Children()) found.push_back(point);
        }
        return found;
    };
    attackWanderPt_ = points("WanderPoint/Attack");
    defenceWanderPt_ = points("WanderPoint/Defence");
    currentGroupIndex_ = 0;
}

Ref<DogFight> DogFightManager::GetDogFightCs(const Ref<Node>& trans) {
    if (!trans) return nullptr;
    // The lookup inserts an empty entry for a new ship, and writing through the reference fills it
    // in the map.
    Ref<DogFight>& cached = dogFightMap_[trans.Get()];
    if (!cached) cached = trans->GetOrAddComponent<DogFight>();
    return cached;
}

Ref<DogFightInfo> DogFightManager::GetDogFightInfo(const Ref<Node>& trans) {
    if (!trans) return nullptr;
    Ref<DogFightInfo>& cached = dogFightInfoMap_[trans.Get()];
    if (!cached) cached = trans->FindInChildren<DogFightInfo>();
    if (!cached) cached = trans->AddComponent<DogFightInfo>();
    return cached;
}

// Each call advances the turn: three groups come out as 0, 1, 2, 0. Ships meant to share a point
// need the result of one call.
Ref<DogFightGroup> DogFightManager::GetDogFightGroup() {
    if (groups_.empty()) return nullptr;
    const Ref<DogFightGroup> group = groups_.at(static_cast<size_t>(currentGroupIndex_) % groups_.size());
    currentGroupIndex_ = (currentGroupIndex_ + 1) % static_cast<int>(groups_.size());
    return group;
}

bool DogFightManager::IsShipExists(const Ref<Node>& trans) const {
    return std::ranges::any_of(shipList_, [&](const Ref<Node>& ship) { return ship == trans.Get(); });
}

void DogFightManager::ResetAllShipTrackingTargetPos() {
    for (const auto& [ship, fight] : dogFightMap_) {
        // Resetting also ends wander mode.
        if (fight) fight->ResetTrackingTargetPos();
    }
}
