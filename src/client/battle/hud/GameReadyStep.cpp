/*
 * Stages the opening before a battle as a chain of coroutines. Units are recorded, hung on the
 * slots of a cloned warp stage and shown under captions while a ghost material fades, then put
 * back. A fleet goes through ReadyStateStart and, if there are captain skills to show, on to the
 * close-ups of ReadyStatePlayer; a boss goes through ReadyStateStart2. The timed ends, the skips
 * and the touch all lead to ReadyStateEnd, which undoes the staging and starts the battle. It
 * relies on the ReadyShip records, so CollectUnits must run before a unit is moved.
 */
#include "client/battle/hud/GameReadyStep.h"

#include "client/battle/BattleMain.h"
#include "client/battle/BattleSceneCtrl.h"
#include "client/battle/camera/CameraControl.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/hud/BattleUIPlayerMenu.h"
#include "client/battle/units/BattleUtil.h"
#include "client/battle/units/ShipSpecPoint.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/battle/weapons/MonsterControl.h"
#include "client/battle/weapons/MonsterEnterEvent.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/ui/widgets/Parts.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/effects/ImageEffect.h"
#include "platform/render/effects/Trail.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/LookAtFollower.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(GameReadyStep, {"SkipStart", &GameReadyStep::SkipStart}, {"SkipPlayer", &GameReadyStep::SkipPlayer});

namespace {

// Ships above this scale need a large slot; one of exactly 2 still takes an ordinary slot.
constexpr float kLargeShip = 2.0f;
constexpr int kFadeSteps = 20;
constexpr float kFadeStep = 0.1f;
constexpr float kWarpYaw = -17;
constexpr float kHomeScale = 0.65f;
constexpr std::string_view kFade = "_fade";
/// The line-up stage's close-ups start at this shot of the close-up rig; the ones before are reached only by index.
constexpr int kFirstGateShot = 3;
// Entries 0 to 3 of stepJumpTime time the two captions and entry 4 the hold after the fade; the
// close-ups use the entries from here on.
constexpr int kFirstPlayerStep = 5;
// The mask starts this many seconds before a close-up ends, so that the cut to the next shot falls
// during the flash.
constexpr float kSwitchMask = 0.5f;
/// The longest that a boss's intro may hold the opening.
constexpr float kLongestIntro = 20;

bool Contains(const std::string& name, std::string_view part) {
    return name.find(part) != std::string::npos;
}

// A slot counts as taken once something hangs under it, so each ship must be given its parent
// before the next search. Null means that every slot is taken.
Ref<Node> FreeSlot(const std::vector<Ref<Node>>& slots) {
    for (const Ref<Node>& slot : slots) {
        if (slot && slot->ChildCount() == 0) return slot;
    }
    return nullptr;
}

}  // namespace

void GameReadyStep::OnCreated() {
    if (!ghostMaterial) ghostMaterial = ResourcesLoader::Instance()->GetAssetObject<engine::Material>(kGhostMaterial);
    // The battle scene is one for every background, so a boss is told by the background chosen.
    IsMonster = IsMonster || BattleSceneCtrl::IsMonsterScene(BattleSceneCtrl::Idx);
    Start(IsMonster ? ReadyStateStart2() : ReadyStateStart());
}

void GameReadyStep::OnDisabled() {
    StopAllTasks();
}

// Keeps the parent along with the local place, rotation and scale, since those values mean
// something only under that parent. PutBack restores all four.
GameReadyStep::ReadyShip GameReadyStep::Remember(const Ref<Node>& obj, float size) {
    return {obj, obj->Parent(), obj->LocalPosition(), obj->LocalRotation(), obj->LocalScale(), size};
}

// Clears the field for the opening: the components of CloseList go off until ReadyStateEnd, and
// the health bars and the grid plane are hidden.
void GameReadyStep::Prepare() {
    bReadyOK = false;
    for (const Ref<engine::Component>& component : CloseList) {
        if (component) component->SetEnabled(false);
    }
    if (battleWrapPrefab) {
        battleWrap = battleWrapPrefab->Clone();
        battleWrap->SetEuler({0, kWarpYaw, 0});
        battleWrap->SetPosition(kWarpPlace);
        // The stage stays hidden while the units are being hung on it; the start coroutines show
        // it later.
        battleWrap->SetActive(false);
        CloseEffectIfLowGraphic();
    }
    if (const Ref<BattleMain> battle = BattleMain::Instance) {
        battle->SetHPBarOpen(false, {});
        ShowIfPresent(battle->m_ObjGridPlane, false);
    }
}

void GameReadyStep::CloseEffectIfLowGraphic() {
    if (SysPlugin::instance && SysPlugin::IsGraphLow()) BattleUtil::CloseComponent<engine::ImageEffect>(battleWrap);
}

void GameReadyStep::CollectUnits() {
    const Ref<CameraControl> camera = CameraControl::Instance;
    // Without a base, readyHome.obj stays null, and both PlaceUnits and PutBack pass over it.
    if (const Ref<BattleMain> battle = BattleMain::Instance; battle && battle->m_BaseRoot)
        readyHome = Remember(battle->m_BaseRoot, 1);
    for (const auto& [side, list] : {std::pair{true, &readyAtkList}, std::pair{false, &readyDefList}}) {
        list->clear();
        for (const Ref<ShipSpecPoint>& anchors : camera->ShipSpecPoints(side)) {
            // Anchors that are missing or inactive in the scene are left out, so those ships are
            // neither staged nor put back.
            if (!anchors || !anchors->IsActiveInHierarchy()) continue;
            for (const Ref<engine::Trail>& trail : anchors->GetNode()->FindAllInChildren<engine::Trail>())
                trail->Clear();
            list->push_back(Remember(anchors->GetNode(), anchors->m_ShipScale));
        }
    }
}

// Sorts the stage's points by name into large and ordinary slots. The large mark is tested first,
// so a name such as "warp_pt_L_01", which holds both marks, counts as large. Without defence,
// neither the defenders' slots nor the particle copy are made.
void GameReadyStep::BuildWarpPoints(bool withDefence) {
    if (!battleWrap) return;
    for (const Ref<Node>& point : battleWrap->Children()) {
        const bool large = Contains(point->Name(), "_L_");
        if (!large && !Contains(point->Name(), "warp_pt")) continue;
        // The first matching point is copied before the loop below hides its parts; the copy has
        // its parts turned on and is destroyed after the first caption.
        if (!preParticle && withDefence) {
            preParticle = point->Clone();
            preParticle->SetPosition(point->Position());
            preParticle->SetActive(true);
            for (const Ref<Node>& part : preParticle->Children()) part->SetActive(true);
        }
        if (point->ChildCount() == 0) continue;
        // The parts stay hidden until PlaceUnits hangs a ship here, so a point without a ship
        // shows nothing. The point's first child is the slot.
        for (const Ref<Node>& part : point->Children()) part->SetActive(false);
        (large ? wrapLargeList : wrapList).push_back(point->ChildAt(0));
    }
    // On the defenders' side the child of "defence" is itself the slot, where a warp point offers
    // its first child.
    if (const Ref<Node> defence = withDefence ? battleWrap->Find("defence") : nullptr) {
        for (const Ref<Node>& slot : defence->Children()) {
            const bool large = Contains(slot->Name(), "_L_");
            if (!large && !Contains(slot->Name(), "ship_pt")) continue;
            for (const Ref<Node>& part : defence->Children()) part->SetActive(false);
            (large ? wrapEnemyLargeList : wrapEnemyList).push_back(slot);
        }
    }
}

// Hangs the recorded units on free slots. A ship that finds none in the list for its size is
// skipped and stays where it was; the other list isn't tried.
void GameReadyStep::PlaceUnits(bool withDefence) {
    if (!battleWrap) return;
    if (readyHome.obj && withDefence) {
        if (const Ref<Node> home = battleWrap->Find("home")) {
            readyHome.obj->SetParent(home, engine::Keep::Local);
            readyHome.obj->SetLocalPosition(readyHome.origLocalPos);
            readyHome.obj->SetLocalRotation(readyHome.origLocalOrit);
            // The base is shown smaller on the stage; its own scale returns with PutBack.
            readyHome.obj->SetLocalScale(kHomeScale);
        }
    }
    for (const ReadyShip& ship : readyAtkList) {
        const Ref<Node> slot = FreeSlot(ship.shipSize > kLargeShip ? wrapLargeList : wrapList);
        if (!slot) continue;
        // The slot is a child of its warp point, so going through the slot's parent turns on the
        // parts of the whole point.
        for (const Ref<Node>& part : slot->Parent()->Children()) part->SetActive(true);
        ship.obj->SetParent(slot, engine::Keep::Local);
        ship.obj->SetLocalScale(1);
        ship.obj->SetLocalPosition(ship.origLocalPos);
        ship.obj->SetLocalRotation(ship.origLocalOrit);
        const Ref<ShipSpecPoint> anchors = ship.obj->GetComponent<ShipSpecPoint>();
        if (!anchors || !ghostMaterial) continue;
        const Ref<Node> mesh = anchors->m_MainShipMesh ? anchors->m_MainShipMesh : ship.obj;
        // Each ship gets a copy of its own, and the copies are listed so that ReadyStateEnd can
        // destroy them.
        const Ref<engine::Material> ghost = ghostMaterial->Copy();
        m_GhostCopies.push_back(ghost);
        for (const Ref<engine::Drawable>& drawn : mesh->FindAllInChildren<engine::Drawable>()) {
            // The ghost must sit at index 1: SetGhost writes to that index, and ReadyStateEnd
            // keeps only the material at index 0.
            drawn->SetMaterials({drawn->SharedMaterial(0), ghost});
            wrapShaderList.push_back(drawn);
        }
    }
    // Without defence an empty list is walked, so the boss isn't moved here; ReadyStateStart2
    // places it itself.
    for (const ReadyShip& ship : withDefence ? readyDefList : std::vector<ReadyShip>{}) {
        const Ref<Node> slot = FreeSlot(ship.shipSize > kLargeShip ? wrapEnemyLargeList : wrapEnemyList);
        if (!slot) continue;
        if (slot->Parent()) {
            for (const Ref<Node>& part : slot->Parent()->Children()) part->SetActive(true);
        }
        ship.obj->SetParent(slot, engine::Keep::Local);
        ship.obj->SetLocalPosition(ship.origLocalPos);
        ship.obj->SetLocalRotation(ship.origLocalOrit);
    }
}

// Drawables with a single material carry no ghost and are passed over.
void GameReadyStep::SetGhost(float fade) {
    for (const Ref<engine::Drawable>& drawn : wrapShaderList) {
        if (drawn && drawn->MaterialCount() > 1) drawn->SharedMaterial(1)->SetFloat(kFade, fade);
    }
}

// Holds the opening until the camera, the HUD and the battle's data are there. The start
// coroutines use the camera and the HUD afterwards without a check, so this must finish first.
Task GameReadyStep::WaitForData() {
    while (!CameraControl::Instance || !BattleUIManager::bBattleUIReady) co_await Wait::Frame();
    while (!BattleMain::Instance || !BattleMain::Instance->DataLoadEnd) co_await Wait::Frame();
    const Ref<BattleMain> battle = BattleMain::Instance;
    m_HasUnits = !battle->GetUnits(true).empty() || !battle->GetUnits(false).empty();
}

// Lowers the ghost from 1 through 0.95 and so on to 0, then holds for two seconds and for
// stepJumpTime[4].
Task GameReadyStep::FadeGhosts() {
    for (int step = kFadeSteps; step >= 0; --step) {
        SetGhost(static_cast<float>(step) / kFadeSteps);
        co_await Wait::Seconds(kFadeStep);
    }
    co_await Wait::Seconds(2);
    co_await Wait::Seconds(stepJumpTime[4]);
}

Task GameReadyStep::ReadyStateStart() {
    Prepare();
    co_await Start(WaitForData());
    // With no units on either side there is nothing to stage, and the battle starts straight away.
    if (!m_HasUnits) {
        SkipStart();
        co_return;
    }
    CollectUnits();
    BuildWarpPoints(true);
    PlaceUnits(true);
    // The ghosts are set to full before the stage is shown, so the ships don't appear for a moment
    // without them.
    SetGhost(1);
    const Ref<CameraControl> camera = CameraControl::Instance;
    camera->SetFreeCamera(true, false);
    // The warp stage is seen through the HUD's opening alone; the field's camera comes back at the hand-over.
    if (CameraControl::CurrentCamera) {
        m_HiddenCamera = CameraControl::CurrentCamera->GetNode();
        m_HiddenCamera->SetActive(false);
    }
    ShowIfPresent(battleWrap, true);
    if (const Ref<BattleSceneCtrl> scene = BattleSceneCtrl::Instance) scene->CloseMask();
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    hud->PlayBattleStartSkip(true, {this, &GameReadyStep::SkipStart});
    hud->PlayBattleStart1(stepJumpTime[0], stepJumpTime[1]);
    co_await Wait::Seconds(stepJumpTime[0] + stepJumpTime[1]);
    if (preParticle) preParticle->Destroy();
    hud->PlayBattleStart2(stepJumpTime[2], stepJumpTime[3]);
    // The fade begins two seconds before the second caption's time is over: with times of 1 and 4
    // seconds, this waits 3.
    co_await Wait::Seconds(stepJumpTime[2] + stepJumpTime[3] - 2);
    co_await Start(FadeGhosts());
    // Without captain skills there is no line-up stage, and the opening ends here as a skip would
    // end it.
    if (!hud->HasLineUp()) {
        SkipStart();
        co_return;
    }
    // The fleets go home for their close-ups; the caption's skip gives way to the line-up window's touch.
    hud->PlayBattleStartSkip(false, nullptr);
    PutBackAll(true);
    ShowIfPresent(battleWrap, false);
    // Started without being awaited: the line-up stage runs as a task of its own while this one
    // finishes.
    Start(ReadyStatePlayer());
}

// The boss's opening: its intro camera plays first, then the warp stage with the attackers. There
// is no line-up stage, and even the normal end goes through SkipStart, which picks ReadyStateEnd2.
Task GameReadyStep::ReadyStateStart2() {
    Prepare();
    co_await Start(WaitForData());
    const Ref<BattleMain> battle = BattleMain::Instance;
    const Ref<UnitBehavior> bossUnit = m_HasUnits ? battle->GetRandomUnit(false) : nullptr;
    const Ref<MonsterControl> boss = bossUnit ? bossUnit->GetNode()->FindInChildren<MonsterControl>() : nullptr;
    if (!boss) {
        // Nothing to bring in: the opening is the fleet's alone.
        SkipStart();
        co_return;
    }
    m_MonsterCamMove = Node::Create("MonsterCamMove");
    Ref<MonsterEnterEvent> relay;
    // Without an intro object relay stays null, and the opening later goes straight to the warp
    // stage.
    if (const Ref<Node> intro = boss->GetCamObjInstance()) {
        intro->SetParent(m_MonsterCamMove, engine::Keep::Local);
        relay = intro->AddComponent<MonsterEnterEvent>();
    }
    m_MonsterCamMove->SetPosition(kWarpPlace);
    m_MonsterCamMove->SetActive(false);
    BuildWarpPoints(false);
    // Recorded before the boss is moved below, so its record still holds its place in the field.
    CollectUnits();
    PlaceUnits(false);
    SetGhost(1);
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    const Ref<Node> bossNode = readyDefList.empty() ? nullptr : readyDefList.front().obj;
    Ref<Node> target;
    if (bossNode) {
        bossNode->SetPosition(m_MonsterCamMove->Position());
        // Keeping the world position leaves the intro camera at the boss's place, whatever the new
        // parent's own transform is.
        m_MonsterCamMove->SetParent(bossNode->Parent(), engine::Keep::World);
        m_MonsterCamMove->SetRotation(bossNode->Rotation());
        if (const Ref<ShipSpecPoint> anchors = bossNode->GetComponent<ShipSpecPoint>())
            target = anchors->m_WeaponGateRoot;
        if (relay) relay->m_TargetMonster = bossNode->GetComponent<MonsterControl>();
    }
    if (const Ref<BattleSceneCtrl> scene = BattleSceneCtrl::Instance) scene->CloseMask();
    const Ref<CameraControl> camera = CameraControl::Instance;
    // The intro needs both something to look at and a relay that tells its end; if either is
    // lacking, its node is destroyed and the stage is shown at once.
    if (target && relay) {
        if (const Ref<engine::LookAtFollower> follow = m_MonsterCamMove->FindInChildren<engine::LookAtFollower>())
            follow->target = target;
        camera->SetFreeCamera(true, false);
        if (CameraControl::CurrentCamera) {
            m_HiddenCamera = CameraControl::CurrentCamera->GetNode();
            m_HiddenCamera->SetActive(false);
        }
        m_MonsterCamMove->SetActive(true);
        hud->PlayBattleStartSkip(true, {this, &GameReadyStep::SkipStart});
        hud->PlayBattleStart1(stepJumpTime[0], stepJumpTime[1]);
        // An intro whose animation never ends its entry gives way after a while, as a skip would.
        for (float waited = 0; !relay->IsEnd() && waited < kLongestIntro; waited += Time::Delta())
            co_await Wait::Frame();
        ShowIfPresent(battleWrap, true);
        if (const Ref<engine::Animator> pass = battleWrap ? battleWrap->GetComponent<engine::Animator>() : nullptr)
            pass->SetTrigger("Pass");
        m_MonsterCamMove->Destroy();
        // Cleared so that ReadyStateEnd2 doesn't destroy the node a second time; if a skip comes
        // during the intro, it is still set and gets destroyed there.
        m_MonsterCamMove = nullptr;
        if (const Ref<Node> defence = battleWrap ? battleWrap->Find("defence") : nullptr) {
            bossNode->SetParent(defence, engine::Keep::Local);
            bossNode->SetLocalPosition({});
            bossNode->SetLocalRotation(Quat::Identity());
        }
        co_await Wait::FixedStep();
        if (const Ref<MonsterControl> placed = bossNode->FindInChildren<MonsterControl>()) placed->ForceIdle();
    } else {
        if (m_MonsterCamMove) m_MonsterCamMove->Destroy();
        m_MonsterCamMove = nullptr;
        camera->SetFreeCamera(true, false);
        ShowIfPresent(battleWrap, true);
    }
    hud->PlayBattleStart2(stepJumpTime[2], stepJumpTime[3]);
    co_await Wait::Seconds(stepJumpTime[2] + stepJumpTime[3] - 2);
    co_await Start(FadeGhosts());
    // Only the attackers go back here; ReadyStateEnd2 returns the boss.
    for (const ReadyShip& ship : readyAtkList) PutBack(ship);
    ShowIfPresent(battleWrap, false);
    SkipStart();
}

// Shows one close-up after another until playGateCount is reached or the camera refuses a shot,
// then ends itself through SkipPlayer.
Task GameReadyStep::ReadyStatePlayer() {
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    playerMenu = hud ? hud->PlayBattlePlayerMenu() : nullptr;
    if (playerMenu) playerMenu->SetSkipOn(true);
    // From here on OnFrame accepts a touch as the end of the line-up stage.
    bCanSkipPlayer = true;
    const Ref<CameraControl> camera = CameraControl::Instance;
    for (int i = 0;; ++i) {
        if (i >= playGateCount || !camera || !camera->SetCloseUpCamera(i + kFirstGateShot)) {
            SkipPlayer();
            co_return;
        }
        // The close-up times repeat when there are more shots than entries: with eight entries,
        // shots 0 to 3 use 5, 6, 7 and 5 again. The array must hold more than five entries for the
        // remainder to be defined.
        const size_t step = kFirstPlayerStep + static_cast<size_t>(i) % (stepJumpTime.size() - kFirstPlayerStep);
        co_await Wait::Seconds(stepJumpTime.at(step) - kSwitchMask);
        if (hud) hud->PlaySwitchMask();
        co_await Wait::Seconds(kSwitchMask);
    }
}

void GameReadyStep::OnFrame() {
    if (!bCanSkipPlayer || m_Ended) return;
    // Only a touch that begins in this frame counts, so a finger already resting on the screen
    // doesn't end the stage.
    if (engine::Input::TouchCount() > 0 && engine::Input::TouchAt(0).phase == engine::TouchPhase::Began) {
        bCanSkipPlayer = false;
        StopAllTasks();
        ReadyStateEnd();
    }
}

void GameReadyStep::SkipPlayer() {
    // The first ending wins: once ReadyStateEnd has run, a later call does nothing, so the battle
    // isn't started twice from here.
    if (m_Ended) return;
    bCanSkipPlayer = false;
    StopAllTasks();
    ReadyStateEnd();
}

// The parent comes first because the stored values are local to it. The scale is restored too,
// which undoes the changes PlaceUnits made.
void GameReadyStep::PutBack(const ReadyShip& ship) {
    if (!ship.obj) return;
    ship.obj->SetParent(ship.objParent, engine::Keep::Local);
    ship.obj->SetLocalPosition(ship.origLocalPos);
    ship.obj->SetLocalRotation(ship.origLocalOrit);
    ship.obj->SetLocalScale(ship.origLocalScale);
}

void GameReadyStep::SkipStart() {
    if (m_Ended) return;
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) {
        hud->PlayBattleStartSkip(false, nullptr);
        hud->HideAllBattleUI();
    }
    // Stops the running coroutines before the clean-up, so that none goes on to use the stage or
    // the ships it hands back.
    StopAllTasks();
    IsMonster ? ReadyStateEnd2() : ReadyStateEnd();
}

void GameReadyStep::PutBackAll(bool withDefence) {
    if (withDefence) PutBack(readyHome);
    for (const std::vector<ReadyShip>* list : {&readyAtkList, &readyDefList}) {
        if (list == &readyDefList && !withDefence) continue;
        for (const ReadyShip& ship : *list) PutBack(ship);
    }
}

void GameReadyStep::ReadyStateEnd2() {
    // As the fleet's hand-over, with the boss put back wherever it stands now, and the field's camera before the stage
    // goes.
    if (m_MonsterCamMove) m_MonsterCamMove->Destroy();
    // The boss may hang under the stage's "defence" node, so it is taken off before ReadyStateEnd
    // destroys the stage.
    if (!readyDefList.empty()) PutBack(readyDefList.front());
    ShowIfPresent(m_HiddenCamera, true);
    // The base was recorded but never moved in this opening; forgetting it keeps ReadyStateEnd
    // from setting its place again.
    readyHome = {};
    ReadyStateEnd();
}

// Units leave the stage before it is destroyed, and the ghost materials leave the drawables before
// the copies are destroyed. InitBattle comes after both, when the units stand in the field again.
void GameReadyStep::ReadyStateEnd() {
    // Set first: OnFrame, SkipPlayer and SkipStart read it and leave a finished opening alone.
    m_Ended = true;
    for (const Ref<engine::Component>& component : CloseList) {
        if (component) component->SetEnabled(true);
    }
    if (const Ref<CameraControl> camera = CameraControl::Instance) camera->m_ShowAutoCamera = false;
    PutBack(readyHome);
    for (const std::vector<ReadyShip>* list : {&readyAtkList, &readyDefList}) {
        for (const ReadyShip& ship : *list) {
            // Ships already sent home for the close-ups, or never given a slot, still have their
            // own parent and aren't touched.
            if (ship.obj && ship.obj->Parent() != ship.objParent) PutBack(ship);
        }
    }
    if (preParticle) preParticle->Destroy();
    if (battleWrap) battleWrap->Destroy();
    for (const Ref<engine::Drawable>& drawn : wrapShaderList) {
        if (drawn) drawn->SetMaterials({drawn->SharedMaterial(0)});
    }
    wrapShaderList.clear();
    for (const Ref<engine::Material>& ghost : m_GhostCopies) {
        if (ghost) ghost->Destroy();
    }
    m_GhostCopies.clear();
    bCanSkipPlayer = false;
    ShowIfPresent(m_HiddenCamera, true);
    if (const Ref<BattleMain> battle = BattleMain::Instance) battle->InitBattle();
    if (const Ref<CameraControl> camera = CameraControl::Instance) camera->m_ContinuityCamera = false;
}
