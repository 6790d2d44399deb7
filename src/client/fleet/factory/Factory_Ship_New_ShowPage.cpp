/*
 * Shows the chosen design's name, group and description beside its model and plays the model's
 * weapon demos. InitData gathers tweens, gates and weapon points from the model on the stage;
 * FireMotion gathers them again if the model has changed, puts the model in its finished pose and
 * starts one weapon. Each weapon's Replay method first calls its Stop method, which ends the
 * running tasks and destroys earlier shots, so a second press restarts the demo. Shot prefabs come
 * from the Factory_Ship_New_ShowPage_ShipManager on the ship point, and without it no shots are
 * launched.
 */
#include "client/fleet/factory/Factory_Ship_New_ShowPage.h"

#include <algorithm>

#include "client/battle/units/ShipSpecPoint.h"
#include "client/battle/weapons/LaserController.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/fleet/factory/Factory_Mgr.h"
#include "client/fleet/factory/Factory_Ship_Material_Mgr.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Main.h"
#include "client/fleet/factory/Factory_Ship_New_ShowPage_ShipManager.h"
#include "client/startup/flow/LinkScenePrefabSystem.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/layout/SafeAreaAdaptor.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(Factory_Ship_New_ShowPage,
                   {"ReplayStartAnimation", &Factory_Ship_New_ShowPage::ReplayStartAnimation},
                   {"LaserAnimationInit", &Factory_Ship_New_ShowPage::LaserAnimationInit},
                   {"CannonAnimationInit", &Factory_Ship_New_ShowPage::CannonAnimationInit});

namespace {

constexpr TextId kFactionName{900500};
// All in seconds: how long the missile hatches stay open, the pause between two missiles, and how
// long the hangar gates stay open.
constexpr float kMissileHatches = 2.5f, kMissileGap = 0.2f, kHangarGates = 1.5f;
// Seconds until a missile or a cannon shell is destroyed; beams and fighters work out their own
// lifetime.
constexpr float kShotLife = 7;
constexpr float kMissileStart = -60, kMissileFlight = 5000, kBeamLength = 1000, kFighterFlight = 10000;
constexpr float kCannonSpeed = 20;

bool Loops(const Ref<ui::Tweener>& tween) {
    return tween->repeat != ui::Tweener::Repeat::Once;
}

// Drops empty entries, so the point lists start without nulls; a point can still go later, when
// its model is replaced.
void Append(std::vector<Ref<Node>>& to, const std::vector<Ref<Node>>& from) {
    for (const Ref<Node>& node : from) {
        if (node) to.push_back(node);
    }
}

/// The tweens of every object named with "Dummy", the model's own first, parents before children.
void CollectDummies(const Ref<Node>& node, std::vector<Ref<ui::Tweener>>& tweens) {
    if (node->Name().find("Dummy") != std::string::npos) {
        for (const Ref<ui::Tweener>& tween : node->GetComponents<ui::Tweener>()) tweens.push_back(tween);
    }
    for (const Ref<Node>& child : node->Children()) CollectDummies(child, tweens);
}

/// The model that the stage shows: the one loaded last, while the one before it still fades away beside it.
Ref<Node> ShownShip(const Ref<Node>& point) {
    if (!point || point->Children().empty()) return nullptr;
    const Ref<Factory_Ship_Material_Mgr> models = Factory_Ship_Material_Mgr::_instance;
    // The parent check passes over a model that no longer stands on this point; the last child
    // then counts as the newest.
    if (models && models->_Ship_Show && models->_Ship_Show->Parent() == point) return models->_Ship_Show;
    return point->Children().back();
}

}  // namespace

void Factory_Ship_New_ShowPage::CreationSetUp() {
    // The first page made keeps the place; a later one does not take it over.
    if (!_instance) _instance = this;
    if (const Ref<LinkScenePrefabSystem> links = LinkScenePrefabSystem::FindSystemBySelfScene(GetNode()->GetScene()))
        _Diy_Ship_Pt = links->GetLinkPrefab("DiyShip/Prefabs/diy_ship_pt");
}

void Factory_Ship_New_ShowPage::Init_Set() {
    // The sprite doubles as the mark that this has run: the panel calls it on each visit, while
    // the nodes need finding and the buttons wiring just once.
    if (_Sprite_Ship_Group) return;
    const Ref<Node> ship = Child("UI_Choose/UnitInfo/Info_1/Ship");
    _Sprite_Ship_Group = ship->Child<ui::Sprite>("Icon_Group");
    _Label_Ship_Group = ship->Child<ui::Label>("Label_Group");
    _Label_Ship_Name = ship->Child<ui::Label>("Label_Name");
    _Label = ship->Child<ui::Label>("Label");
    ship->GetOrAddComponent<SafeAreaAdaptor>();
    // Indices run from 0 but the nodes are named from 1: k = 2 is Fire_03, and its button calls
    // FireMotion(2), the cannons.
    for (int k = 0; k < 4; ++k) {
        Fire_Btn.at(static_cast<size_t>(k)) =
            ship->Child(Format::Fill("SceneObject/Fire_0{0}", k + 1))->GetOrAddComponent<ui::Button>();
        Fire_Btn.at(static_cast<size_t>(k))->onClick.Set({this, [this, k] { FireMotion(k); }});
    }
    // The scene shows the demo buttons again when the page fades in.
    ship->Child("SceneObject")->SetActive(false);
}

// Can run again at any time, since it empties the lists and refills them from the model now shown.
// FireMotion relies on this when the stage has changed models.
void Factory_Ship_New_ShowPage::InitData() {
    Currentship = ShownShip(_Diy_Ship_Pt);
    _ShipManager = _Diy_Ship_Pt ? _Diy_Ship_Pt->GetComponent<Factory_Ship_New_ShowPage_ShipManager>() : nullptr;
    // The main page's choice is a ship stack or a locked design: the stage shows its design.
    const int selected =
        Factory_Ship_New_Page_Ship_Main::instance ? Factory_Ship_New_Page_Ship_Main::instance->m_SelectedId : 0;
    // When no design is found for the choice, the labels and the icon keep what they showed
    // before.
    if (const Maybe<NewShipData> design = SysPluginData::GetNewShipData(Factory_Mgr::SelToShipID(selected))) {
        _Label_Ship_Name->SetText(Format::GetTextData(design->m_NameID));
        _Label->SetText(Format::GetTextData(design->m_DescriptionID));
        // The two lookups count differently: for an m_ForceType of 3, the name is text 900500 + 3
        // = 900503, but the icon comes from index 2.
        _Label_Ship_Group->SetText(Format::GetTextData(kFactionName + design->m_ForceType));
        if (const Maybe<ForceTypeData> force = SysPluginPVE::GetForceTypeDataByIndex(design->m_ForceType - 1))
            _Sprite_Ship_Group->SetSprite(force->m_IconName.str());
    }
    // Emptied before the early returns below, so a missing model, or one without spec points,
    // leaves no entries of the previous ship.
    StartAnimationtweens.clear();
    MissileBonelist.clear();
    MissileBoneTweens.clear();
    MissilePoslist.clear();
    airplanes.clear();
    airplanetweens.clear();
    airplanePoslist.clear();
    LaserPoslist.clear();
    CannonPoslist.clear();
    // These flashes are clones made by CannonAnimationInit, not parts found on the model, so they
    // are destroyed and not merely forgotten.
    DestroyAll(Railgunlist);
    if (!Currentship) return;
    CollectDummies(Currentship, StartAnimationtweens);
    const Ref<ShipSpecPoint> points = Currentship->GetComponent<ShipSpecPoint>();
    if (!points) return;
    if (const Ref<Node> gates = points->m_WeaponGateRoot) {
        for (const Ref<Node>& gate : gates->Children()) {
            if (gate->Name().find("missile") != std::string::npos) {
                MissileBonelist.push_back(gate);
                // A missile gate gives all its tweens to the hatch animation, while an airplane
                // gate below gives just one.
                for (const Ref<ui::Tweener>& tween : gate->GetComponents<ui::Tweener>())
                    MissileBoneTweens.push_back(tween);
            }
            if (gate->Name().find("airplane") != std::string::npos) {
                airplanes.push_back(gate);
                if (const Ref<ui::Tweener> tween = gate->GetComponent<ui::Tweener>()) airplanetweens.push_back(tween);
            }
        }
    }
    Append(MissilePoslist, points->m_MissilePointLeft);
    Append(airplanePoslist, points->m_AirplanePointLeft);
    Append(airplanePoslist, points->m_AirplanePointRight);
    LaserAnimationInit();
    CannonAnimationInit();
}

// Clears its own list and checks the model itself, so it can also be called by its registered
// name, outside InitData.
void Factory_Ship_New_ShowPage::LaserAnimationInit() {
    LaserPoslist.clear();
    const Ref<ShipSpecPoint> points = Currentship ? Currentship->GetComponent<ShipSpecPoint>() : nullptr;
    if (!points) return;
    Append(LaserPoslist, points->m_LaserPointLeft);
    Append(LaserPoslist, points->m_LaserPointRight);
}

void Factory_Ship_New_ShowPage::CannonAnimationInit() {
    CannonPoslist.clear();
    DestroyAll(Railgunlist);
    const Ref<ShipSpecPoint> points = Currentship ? Currentship->GetComponent<ShipSpecPoint>() : nullptr;
    if (!points) return;
    // Left points go in before right ones, and this order must stay: FireCannon tells the side
    // from the position in the list.
    Append(CannonPoslist, points->m_CannonPointLeft);
    Append(CannonPoslist, points->m_CannonPointRight);
    // The points are already collected, so without a railgun prefab the cannons still fire, only
    // without flashes.
    if (!_ShipManager || !_ShipManager->railgun) return;
    for (const Ref<Node>& point : CannonPoslist) {
        // One flash per cannon point, made as its child and moved to its origin, so it follows the
        // model.
        const Ref<Node> flash = _ShipManager->railgun->Clone(point);
        flash->SetLocalPosition({});
        flash->SetLocalScale(1);
        Railgunlist.push_back(flash);
    }
}

void Factory_Ship_New_ShowPage::FireMotion(int idx) {
    // A design picked just before the page showed may have come on the stage since: fire from the model shown.
    if (ShownShip(_Diy_Ship_Pt) != Currentship) InitData();
    EndStartAnimation();
    AnimationClick(idx);
}

// 0 fires missiles, 1 lasers, 2 cannons and 3 fighters; another index only switches on hit_pt and
// fire_pt where the model has them.
void Factory_Ship_New_ShowPage::AnimationClick(int idx) {
    if (Currentship) {
        for (const std::string_view part : {"hit_pt", "fire_pt"}) {
            if (const Ref<Node> node = Currentship->Find(part)) node->SetActive(true);
        }
    }
    switch (idx) {
        case 0: EndStartAnimation(); return ReplayMissleAnimation();
        case 1: EndStartAnimation(); return ReplayLaserAnimation();
        case 2: EndStartAnimation(); return ReplayCannonAnimation();
        case 3: EndStartAnimation(); return ReplayAirplaneAnimation();
        default: return;
    }
}

// Cuts the entry animation short, so that weapons fire from parts in their final place. Looping
// tweens run on, as they have no end to jump to.
void Factory_Ship_New_ShowPage::EndStartAnimation() {
    for (const Ref<ui::Tweener>& tween : StartAnimationtweens) {
        if (!tween || Loops(tween)) continue;
        // Comes before the end values are written; the other way round, it could undo them. Only
        // position, rotation and scale tweens get an end value below.
        tween->Rewind();
        const Ref<Node> node = tween->GetNode();
        if (const Ref<ui::TweenPosition> move = tween.As<ui::TweenPosition>()) {
            move->SetEnabled(false);
            node->SetLocalPosition(move->to);
        } else if (const Ref<ui::TweenRotation> turn = tween.As<ui::TweenRotation>()) {
            turn->SetEnabled(false);
            node->SetLocalEuler(turn->to);
        } else if (const Ref<ui::TweenScale> grow = tween.As<ui::TweenScale>()) {
            grow->SetEnabled(false);
            node->SetLocalScale(grow->to);
        }
    }
}

void Factory_Ship_New_ShowPage::ReplayStartAnimation() {
    ReTween(StartAnimationtweens, false);
}

// Restarts the looping tweens first, then the others, and returns the seconds until the last of
// those others ends. A duration of 1 with a delay of 2 beside a duration of 2 with no delay gives
// 3. An empty list, or one of loops only, gives 0. IsRewind plays them backward.
float Factory_Ship_New_ShowPage::ReTween(std::span<const Ref<ui::Tweener>> tweens, bool IsRewind) {
    float longest = 0;
    for (const bool looping : {true, false}) {
        for (const Ref<ui::Tweener>& tween : tweens) {
            if (!tween || Loops(tween) != looping) continue;
            tween->SetEnabled(true);
            tween->Replay(!IsRewind);
            if (!looping) longest = std::max(longest, tween->duration + tween->delay);
        }
    }
    return longest;
}

void Factory_Ship_New_ShowPage::DestroyAll(std::vector<Ref<Node>>& list) {
    for (const Ref<Node>& node : list) {
        // Shots stay listed after their own timer has destroyed them, so an entry may already be
        // gone.
        if (node) node->Destroy();
    }
    list.clear();
}

// The shot becomes a child of the point and loses the prefab's own offset, scale and turn. A
// caller that wants an offset must set it afterwards, as the missiles do.
Ref<Node> Factory_Ship_New_ShowPage::Launch(const Ref<Node>& prefab, const Ref<Node>& point) {
    const Ref<Node> shot = prefab->Clone(point);
    // The stage's camera sees only its own layer, which the point is on.
    shot->SetLayerRecursively(point->Layer());
    shot->SetActive(true);
    shot->SetLocalScale(1);
    shot->SetLocalPosition({});
    shot->SetLocalRotation({});
    return shot;
}

void Factory_Ship_New_ShowPage::StopMissileAnimation() {
    // The tasks stop before the list is emptied; a shot task still running could otherwise add
    // missiles to it afterwards.
    m_MissileBone.Stop();
    m_MissileShot.Stop();
    DestroyAll(Missilelist);
}

void Factory_Ship_New_ShowPage::ReplayMissleAnimation() {
    StopMissileAnimation();
    // Hatches and missiles run side by side. With ten points, the last missile leaves after 9 x
    // 0.2 = 1.8 s, before the hatches start to close at 2.5 s.
    m_MissileBone = Start(ReplayMissileBone(kMissileHatches));
    m_MissileShot = Start(ReplayMissileShot(kMissileGap));
}

Task Factory_Ship_New_ShowPage::ReplayMissileBone(float open) {
    ReTween(MissileBoneTweens, false);
    co_await Wait::Seconds(open);
    // The list is read after the wait, when the model may have been replaced, hence the null
    // check.
    for (const Ref<ui::Tweener>& tween : MissileBoneTweens) {
        if (tween) tween->Play(false);
    }
}

Task Factory_Ship_New_ShowPage::ReplayMissileShot(float gap) {
    // Walks a copy, because InitData can clear or refill MissilePoslist during one of the waits,
    // which would break a loop over the list itself.
    for (const Ref<Node> point : std::vector<Ref<Node>>(MissilePoslist)) {
        if (point && _ShipManager && _ShipManager->Missileprefab) {
            const Ref<Node> missile = Launch(_ShipManager->Missileprefab, point);
            missile->SetLocalPosition({0, 0, kMissileStart});
            Missilelist.push_back(missile);
            const Ref<ui::TweenPosition> flight = missile->GetOrAddComponent<ui::TweenPosition>();
            flight->from = missile->LocalPosition();
            // Along the point's own z axis, from -60 to 4940. How long that takes is the tween's
            // own duration, which is not set here.
            flight->to = flight->from + Vec3{0, 0, kMissileFlight};
            flight->SetEnabled(true);
            flight->Replay(true);
            missile->Destroy(kShotLife);
        }
        // Waited for each point, even one that launched nothing, so the rhythm does not depend on
        // missing points.
        co_await Wait::Seconds(gap);
    }
}

void Factory_Ship_New_ShowPage::StopLaserAnimation() {
    m_LaserShot.Stop();
    DestroyAll(LaserList);
}

void Factory_Ship_New_ShowPage::ReplayLaserAnimation() {
    StopLaserAnimation();
    m_LaserShot = Start(ReplayLaserShot());
}

Task Factory_Ship_New_ShowPage::ReplayLaserShot() {
    // A copy for the same reason as with the missiles: the task gives up control after each beam.
    for (const Ref<Node> point : std::vector<Ref<Node>>(LaserPoslist)) {
        if (point && _ShipManager && _ShipManager->Laserprefab) {
            const Ref<Node> beam = Launch(_ShipManager->Laserprefab, point);
            LaserList.push_back(beam);
            // Seconds: a beam without a controller lasts 5, and one with a burnDuration of 2 lasts
            // 7.
            float life = 5;
            if (const Ref<LaserController> controller = beam->GetComponent<LaserController>()) {
                controller->SetFromPosition(point->Position());
                // World positions, unlike the local ones of missiles and fighters; normalizing
                // keeps the beam at 1000 units whatever the length of the forward vector.
                controller->SetToPosition(point->Position() + point->Forward().Normalized() * kBeamLength);
                controller->Fire(true, false);
                life += controller->burnDuration;
            }
            beam->Destroy(life);
        }
        co_await Wait::Frame();
    }
}

void Factory_Ship_New_ShowPage::StopCannonAnimation() {
    m_CannonShot.Stop();
    DestroyAll(CannonList);
}

void Factory_Ship_New_ShowPage::ReplayCannonAnimation() {
    StopCannonAnimation();
    // Without a manager the delay falls back to 0.1 s; it serves both as the wait before the first
    // volley and as the pause after each.
    m_CannonShot = Start(ReplayCannonShot(_ShipManager ? _ShipManager->cannondelay : 0.1f));
}

// The index must lie within CannonPoslist, as at() throws otherwise. ReplayCannonShot keeps to
// this by checking the size before each call, with no wait in between.
void Factory_Ship_New_ShowPage::FireCannon(size_t point) {
    if (!_ShipManager || !_ShipManager->Cannonprefab || !CannonPoslist.at(point)) return;
    const Ref<Node> shell = Launch(_ShipManager->Cannonprefab, CannonPoslist.at(point));
    const Ref<CannonMove> move = shell->GetOrAddComponent<CannonMove>();
    move->speed = kCannonSpeed;
    // The second half of the list counts as the other side: with six points, 0 to 2 give false and
    // 3 to 5 give true. This matches left and right as long as both sides have equally many
    // points.
    move->_Direction = point >= CannonPoslist.size() / 2;
    CannonList.push_back(shell);
    shell->Destroy(kShotLife);
}

Task Factory_Ship_New_ShowPage::ReplayCannonShot(float delay) {
    co_await Wait::Seconds(delay);
    // Read after the first wait; without a manager there are two volleys. With 3 volleys and a
    // delay of 0.1, they come at about 0.1, 0.2 and 0.3 s.
    const int volleys = static_cast<int>(_ShipManager ? _ShipManager->cannontimes : 2);
    for (int volley = 0; volley < volleys; ++volley) {
        // The points of a volley fire without a wait between them. The size is checked afresh each
        // time, since InitData may have refilled the list during the pause between volleys.
        for (size_t point = 0; point < CannonPoslist.size(); ++point) {
            for (const Ref<Node>& flash : Railgunlist) {
                if (!flash) continue;
                // A flash stays active after a volley, so it is switched off first; otherwise
                // switching it on would change nothing.
                flash->SetActive(false);
                flash->SetActive(true);
            }
            FireCannon(point);
        }
        co_await Wait::Seconds(delay);
    }
}

void Factory_Ship_New_ShowPage::StopAirplaneAnimation() {
    DestroyAll(planelist);
    m_AirplaneBone.Stop();
}

void Factory_Ship_New_ShowPage::ReplayAirplaneAnimation() {
    StopAirplaneAnimation();
    // At most two fighters, from the first two points of the list; left points come first there.
    for (size_t i = 0; i < std::min<size_t>(2, airplanePoslist.size()); ++i) {
        if (!_ShipManager || !_ShipManager->Airplaneprefab) break;
        // A point of a ship model that has just been replaced is gone, as the other weapons' loops allow for.
        if (!airplanePoslist.at(i)) continue;
        const Ref<Node> fighter = Launch(_ShipManager->Airplaneprefab, airplanePoslist.at(i));
        planelist.push_back(fighter);
        Ref<ui::TweenPosition> flight = fighter->GetComponent<ui::TweenPosition>();
        // A flight tween on the prefab is used as it is. Only a prefab without one gets this
        // flight: 1 s of waiting, then 10000 units along z in 1 s.
        if (!flight) {
            flight = fighter->AddComponent<ui::TweenPosition>();
            flight->delay = 1;
            flight->duration = 1;
            flight->from = fighter->LocalPosition();
            flight->to = {0, 0, fighter->LocalPosition().z + kFighterFlight};
        }
        flight->SetEnabled(true);
        flight->Replay(true);
        // Half a second after the flight ends: 1 + 1 + 0.5 = 2.5 s for the flight made above.
        fighter->Destroy(flight->delay + flight->duration + 0.5f);
    }
    // Starts together with the fighters, so one with the flight made above leaves after 1 s,
    // before the gates start back at 1.5 s.
    m_AirplaneBone = Start(ReplayAirplaneBone(kHangarGates));
}

// Plays the gates forward, waits, then plays the same tweens backward. Stopping m_AirplaneBone
// during the wait leaves out the way back, and the next replay starts the gates afresh.
Task Factory_Ship_New_ShowPage::ReplayAirplaneBone(float open) {
    ReTween(airplanetweens, false);
    co_await Wait::Seconds(open);
    for (const Ref<ui::Tweener>& tween : airplanetweens) {
        if (tween) tween->Play(false);
    }
}

Task Factory_Ship_New_ShowPage::PlayAirplaneSound(float delay) {
    co_await Wait::Seconds(delay);
}

Task Factory_Ship_New_ShowPage::PlayLaserSound(float delay) {
    co_await Wait::Seconds(delay);
}

Task Factory_Ship_New_ShowPage::PlayGunSound(float delay) {
    co_await Wait::Seconds(delay);
}

Task Factory_Ship_New_ShowPage::PlayMissileSound(float delay) {
    co_await Wait::Seconds(delay);
}
