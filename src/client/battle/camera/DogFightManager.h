#pragma once

#include <map>
#include <vector>

#include "platform/scene/Component.h"

class DogFight;
class DogFightGroup;
class DogFightInfo;

/// The dogfights of one battle: the meeting points, which it hands out in turn, the two rings of wander points, and the
/// dogfight component and flight settings of every ship that has taken part.
class DogFightManager : public engine::Component {
public:
    void Init();
    const std::vector<Ref<Node>>& GetAttackWanderPt() const { return attackWanderPt_; }
    const std::vector<Ref<Node>>& GetDefenceWanderPt() const { return defenceWanderPt_; }
    /// The ship's dogfight component, added when it has none.
    Ref<DogFight> GetDogFightCs(const Ref<Node>& trans);
    /// The ship's flight settings: its own, or the defaults, added to it.
    Ref<DogFightInfo> GetDogFightInfo(const Ref<Node>& trans);
    /// The next meeting point, in turn; none when there is none.
    Ref<DogFightGroup> GetDogFightGroup();
    bool IsShipExists(const Ref<Node>& trans) const;
    void AddShip(const Ref<Node>& trans) { shipList_.push_back(trans); }
    const std::vector<Ref<Node>>& GetShipList() const { return shipList_; }
    void ResetAllShipTrackingTargetPos();

private:
    std::vector<Ref<Node>> attackWanderPt_;
    std::vector<Ref<Node>> defenceWanderPt_;
    std::map<Node*, Ref<DogFight>> dogFightMap_;
    std::map<Node*, Ref<DogFightInfo>> dogFightInfoMap_;
    std::vector<Ref<Node>> shipList_;
    std::vector<Ref<DogFightGroup>> groups_;
    int currentGroupIndex_ = 0;
};
