/*
 * Checks how battle events become records filed by frame, and how those records, once released,
 * turn into fleets, stations and effects. Events enter through BattleInterface's class-wide calls
 * or a run mode's Start(), and land in MainBattle's ShipActions(), which Frame() reads. Release()
 * plays one frame of them, after which the tests take live objects from GetFleetList() and
 * GetSpaceStation(). The fixture shares one Standing object with BattleInterface, so a test moves
 * the replay on by writing its two round numbers. Single actions are also played apart from the
 * battle's frames, with PlayOut().
 */
#include <gmock/gmock.h>

#include <set>

#include "client/battle/regional/BattleInterface.h"
#include "client/battle/regional/GridCtrl.h"
#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/effects/EffectControllers.h"
#include "client/battle/regional/effects/EffectManager.h"
#include "client/battle/regional/effects/WeaponControllers.h"
#include "client/battle/regional/modes/RunModes.h"
#include "client/battle/regional/objects/BattleShip.h"
#include "client/battle/regional/objects/Fleet.h"
#include "client/battle/regional/objects/ModelFactories.h"
#include "client/battle/regional/objects/SpaceStation.h"
#include "client/battle/regional/records/ActionDataFactory.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/battle/SysPluginBattleNew.h"
#include "harness/Frames.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Drawable.h"
#include "platform/render/effects/Line.h"
#include "platform/ui/WorldText.h"
#include "support/CoreTest.h"

namespace {

using engine::Node;

/// A run mode that only says where the replay stands.
struct Standing : IRunningDelegate {
    void Start() override {}
    void Update() override {}
    void Next() override {}
    // Both round numbers are plain fields that a test writes between events. Start, Update and
    // Next do nothing, so the replay's standing changes only where a test says so.
    int GetAccumulationRound() override { return accumulated; }
    int GetPassedRound() override { return passed; }
    int accumulated = 0;
    int passed = 0;
};

// Serves in two roles: as the fleet id in events that concern the station, and as the key with
// which GetSpaceStation() finds it.
constexpr int kStation = BattleInterface::m_spaceStationFleetId;

/// The battle's controller with its parents and fleet template, on the real core; frames are released by hand.
class RegionalBattle : public CoreTest {
protected:
    // Builds by hand the node tree the controller works on. The five parents must exist before the
    // lines that look them up by name and hand them to the battle's fields.
    void SetUp() override {
        CoreTest::SetUp();
        root = Node::Create("MainBattle");
        for (const char* parent : {"Station", "Defend", "Attack", "Bullets", "Effects"}) Node::Create(parent, root);
        const Ref<Node> templates = Node::Create("Templates", root);
        // The parent is switched off before the fleet and ship are put beneath it, so the template
        // is never part of the visible battle.
        templates->SetActive(false);
        const Ref<Node> fleet = Node::Create("BattleFleet", templates);
        fleet->AddComponent<Fleet>();
        const Ref<Node> ship = Node::Create("BattleShip", fleet);
        ship->SetActive(false);
        ship->AddComponent<BattleShip>();
        battle = root->AddComponent<MainBattle>();
        battle->m_stationNode = root->Child("Station");
        battle->m_defendUnitsNode = root->Child("Defend");
        battle->m_AttackUnitsNode = root->Child("Attack");
        battle->m_bulletUnitsNode = root->Child("Bullets");
        battle->m_effectUnitsNode = root->Child("Effects");
        battle->m_fleetPrefab = fleet;
        // The delegate is shared state of BattleInterface, not of this fixture. It points at the
        // same object as standing, so a later write to standing->passed is seen by the next event.
        BattleInterface::m_RunningDelegate = standing;
        BattleInterface::RegisterHandlers();
    }
    void TearDown() override {
        // Lets go of the shared delegate, so that the next test does not read its rounds from this
        // one's Standing.
        BattleInterface::m_RunningDelegate.reset();
        root->DestroyNow();
    }

    const std::vector<ActionRecord>& Frame(int fps) const {
        // Being static, the empty list outlives the call, so a reference to it can be returned for
        // a frame without records.
        static const std::vector<ActionRecord> kNone;
        // Looks the frame up with find, which adds nothing. Asking about an unfiled frame
        // therefore leaves ShipActions() as it was, and a later check that it is empty still means
        // something.
        const auto found = battle->ShipActions().find(fps);
        return found == battle->ShipActions().end() ? kNone : found->second;
    }
    /// Releases a frame and lets its actions run.
    void Release(int fps) {
        // The current frame has to be set before ReflashShipData(), which works from it. The two
        // ticks then give the released actions 0.04 seconds to run.
        battle->SetCurFps(fps);
        battle->ReflashShipData();
        battle->Tick(0.02f);
        battle->Tick(0.02f);
    }

    std::shared_ptr<Standing> standing = std::make_shared<Standing>();
    Ref<Node> root;
    Ref<MainBattle> battle;
};

TEST_F(RegionalBattle, TheTestersGridLabelsNameEveryCellOnceAndTheSwitchShowsAndHidesThem) {
    battle->m_gridCtrl = Node::Create("Grid", root)->AddComponent<GridCtrl>();
    battle->m_row = 2;
    // Two rows of three columns make six cells. Numbering starts at 0, so the last label is named
    // (1, 2) and not (2, 3).
    battle->m_col = 3;
    const Ref<Node> grid = battle->m_gridCtrl->GetNode();
    const std::size_t before = grid->Children().size();
    battle->ShowGridClew();
    ASSERT_EQ(grid->Children().size(), before + 6);
    const Ref<Node> last = grid->Child("(1, 2)");
    ASSERT_TRUE(last && last->GetComponent<ui::WorldText>());
    EXPECT_EQ(last->GetComponent<ui::WorldText>()->Text(), "[FF0000](1, 2)[-]");
    EXPECT_TRUE(last->IsActive());
    battle->ShowGridClew();
    // The second call hides the labels that are there already: the child count stays at six more
    // than before, so switching back and forth does not pile up nodes.
    EXPECT_EQ(grid->Children().size(), before + 6);
    EXPECT_FALSE(last->IsActive());
}

TEST_F(RegionalBattle, EventsAreFiledByRoundAndLateOnesCorrectWhatWaits) {
    // Puts unit 3 of fleet 1 on cell (5, 5) at round 0. The events below name this pair, and an
    // event for a unit that was not added would be skipped.
    BattleInterface::AddFleet(0, CampType::Attack, FriendType::Self, 1, MakeCell(5, 5), 3, 1001);
    // An event's round counts from the accumulated rounds: 5 accumulated and round 3 give frame 8.
    standing->accumulated = 5;
    BattleInterface::OnAtk(3, {.AttackerID = 3, .AttackerFleetID = 1, .TargetID = 1, .TargetFleetID = kStation});
    ASSERT_EQ(Frame(8).size(), 1u);
    EXPECT_EQ(Frame(8)[0]->fps, 8);
    EXPECT_EQ(Frame(8)[0]->eAction, ActionType::eAttack);

    standing->accumulated = 0;
    // With nothing accumulated and nothing passed yet, this move is filed under its own round, 6,
    // as a lock on cell (7, 7).
    BattleInterface::OnMove(6, {.UnitID = 3, .UnitFleetID = 1, .Px = 7, .Py = 7});
    // Ten rounds have passed, so the move of round 4 comes too late to be played in its place. It
    // rewrites the cell in the waiting creation and in the lock of frame 6, and files one new lock
    // in the next frame, 10 + 1 = 11.
    standing->passed = 10;
    BattleInterface::OnMove(4, {.UnitID = 3, .UnitFleetID = 1, .Px = 12, .Py = 13});
    const auto fleet = Frame(0).at(0).As<CreateFleetData>();
    EXPECT_EQ(*fleet->ships.at(0)->grid, (Grid_Coordinate{12, 13})) << "the creation starts from the last known cell";
    EXPECT_EQ(*Frame(6).at(0).As<LockData>()->targetPos, (Grid_Coordinate{12, 13}));
    ASSERT_EQ(Frame(11).size(), 1u) << "and the unit heads there as the viewer joins";
    EXPECT_EQ(Frame(11)[0]->eAction, ActionType::eLock);
    // Nothing is filed under the late event's own round, since that frame has already gone by.
    EXPECT_TRUE(Frame(4).empty());
}

TEST_F(RegionalBattle, AUnitWithNoHullLeftDiesAFrameLater) {
    BattleInterface::AddFleet(0, CampType::Attack, FriendType::Self, 1, MakeCell(5, 5), 3, 1001);
    // A hull of 0 files two records in the list of frame 4, the hull change first and the death
    // second. The death carries fps 5, so a record's own frame can differ from the key of the list
    // that holds it.
    BattleInterface::OnHpUpdate(4, {.UnitID = 3, .UnitFleetID = 1, .HP = 0, .Shield = 0});
    ASSERT_EQ(Frame(4).size(), 2u);
    EXPECT_EQ(Frame(4)[0]->eAction, ActionType::eUpdateHp);
    EXPECT_EQ(Frame(4)[1]->eAction, ActionType::eDead);
    EXPECT_EQ(Frame(4)[1]->fps, 5);

    // From here rounds 6 and 7 are both late. Unlike a move, a late hull change is not carried
    // over to the next frame; only a death is, to 10 + 1 = 11.
    standing->passed = 10;
    BattleInterface::OnHpUpdate(6, {.UnitID = 3, .UnitFleetID = 1, .HP = 40});
    EXPECT_TRUE(Frame(6).empty() && Frame(11).empty()) << "a late change with hull left files nothing";
    BattleInterface::OnHpUpdate(7, {.UnitID = 3, .UnitFleetID = 1, .HP = 0});
    // Exactly one record: the death comes without the hull change that goes before it when the
    // event is on time.
    ASSERT_EQ(Frame(11).size(), 1u);
    EXPECT_EQ(Frame(11)[0]->eAction, ActionType::eDead);
}

TEST_F(RegionalBattle, EventsOfUnitsThatWereNeverAddedAreSkipped) {
    std::vector<std::string> warnings;
    const engine::LogListener listener{[&](engine::LogLevel level, std::string_view line) {
        // Only warnings are collected, since the test asks that skipping a unit leaves a line that
        // names it.
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        return level < engine::LogLevel::Error;
    }};
    BattleInterface::OnAtk(1, {.AttackerID = 77, .AttackerFleetID = 5, .TargetID = 1, .TargetFleetID = 1});
    // The hull is 0 here, which for a known unit would file a death as well. For unit 77 neither
    // record may appear.
    BattleInterface::OnHpUpdate(1, {.UnitID = 77, .UnitFleetID = 5, .HP = 0});
    EXPECT_TRUE(battle->ShipActions().empty());
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("unknown unit 77")));
}

TEST_F(RegionalBattle, TheTutorialBringsFiveFleetsOfNineAgainstTheMonster) {
    // The mode is a temporary that is gone at the end of this statement. The records it filed
    // belong to the battle and stay, which is why frame 0 can be read afterwards.
    TutorialMonsterRunning(nullptr).Start();
    battle->bInited = false;
    int fleets = 0, stations = 0;
    for (const ActionRecord& record : Frame(0)) {
        // As gives an empty reference when the record is of another kind, so the cast both picks
        // out the fleets and opens their data. The station is counted the same way below.
        if (const auto fleet = record.As<CreateFleetData>()) {
            ++fleets;
            EXPECT_EQ(fleet->ships.size(), 9u);
            EXPECT_EQ(fleet->eFriendType, FriendType::Self);
        }
        if (record.As<CreateSpaceStationData>()) ++stations;
    }
    EXPECT_EQ(fleets, 5);
    EXPECT_EQ(stations, 1);

    // Until now the fleets were only records. Playing frame 0 creates the objects that the rest of
    // the test takes from the battle.
    Release(0);
    ASSERT_EQ(battle->GetFleetList().size(), 5u);
    const Ref<Fleet> fleet = battle->GetFleetList().front();
    ASSERT_EQ(fleet->GetBattleShipList().size(), 9u);
    const Ref<BattleShip> ship = fleet->GetBattleShipList().front();
    EXPECT_GT(ship->TotalHp, 0) << "hull and shield come from the simulator";
    EXPECT_GT(ship->MoveSpeed(), 0);
    ASSERT_TRUE(ship->GoModel) << "War_ship/Prefabs/War_101";
    ASSERT_TRUE(ship->GetCollider()) << "the model's box";
    // The reported size is the model's box times the ship's scale, so a scaled ship is not
    // measured by its bare model.
    EXPECT_EQ(ship->ColliderSize(), ship->GetCollider()->size * ship->GetScaleSize());
    const Ref<engine::Drawable> hull = ship->GoModel->FindInChildren<engine::Drawable>(true);
    ASSERT_TRUE(hull);
    // Taken before any overlay is on. It is the number to return to, and also the index at which
    // the overlay appears behind the hull's own materials.
    const int layers = hull->MaterialCount();
    ship->StartBuffEffect(1);
    ship->StartBuffEffect(2);
    EXPECT_EQ(hull->MaterialCount(), layers + 1) << "one overlay at a time";
    EXPECT_EQ(hull->SharedMaterial(layers), battle->m_shipBuffMats[1]);
    ship->HideBuffEffect();
    // Hiding twice is deliberate: with no overlay left, the second call must not take away one of
    // the hull's own materials.
    ship->HideBuffEffect();
    EXPECT_EQ(hull->MaterialCount(), layers);
    const Ref<SpaceStation> monster = battle->GetSpaceStation(kStation);
    ASSERT_TRUE(monster);
    EXPECT_TRUE(monster->IsMonster());
    EXPECT_EQ(battle->TargetPlayerType, 4);
    EXPECT_EQ(monster->spaceName, "Void Leviathan");

    // Once the fleets are close the monster fights back: its guns, and now and then its skill, which turns it first.
    std::set<ActionType> seen;
    // The simulator is moved on twenty rounds, and the handlers registered in SetUp file what it
    // reports. The records are only read afterwards, none of them is played.
    for (int round = 0; round < 20; ++round) SysPluginBattleNew::UpdateBattle(1);
    for (const auto& [frame, records] : battle->ShipActions()) {
        for (const ActionRecord& record : records) {
            if (record->fleetId == kStation) seen.insert(record->eAction);
        }
    }
    // A superset is asked for because other kinds of record may turn up too. A set keeps no order,
    // so this says that a turn was filed but not that it came first.
    EXPECT_THAT(seen, testing::IsSupersetOf({ActionType::eAttack, ActionType::eSkill, ActionType::eRotation}));

    // A fleet's side is the side most of its ships are on.
    struct Case {
        std::vector<FriendType> ships;
        FriendType side;
    };
    using enum FriendType;
    // One own and one allied ship give Ally, so a draw between the two goes to the allies. Two
    // enemies against one own and one allied ship also give Ally: the enemies have to outnumber
    // both together, as they do with two against one in the last case.
    const Case cases[] = {{{Self, Ally}, Ally},
                          {{Self, Self, Ally}, Self},
                          {{Self, Ally, Enemy, Enemy}, Ally},
                          {{Enemy, Enemy, Self}, Enemy}};
    for (const Case& c : cases) {
        // This must be a reference, because the swaps below have to change the fleet's own list
        // and not a copy of it.
        auto& ships = fleet->GetBattleShipList();
        for (std::size_t i = 0; i < ships.size(); ++i)
            ships[i]->eFrinedType = i < c.ships.size() ? c.ships[i] : FriendType::Ally;
        // The other ships are allies; count only the case's ships.
        std::vector<Ref<BattleShip>> kept(ships.begin(), ships.begin() + static_cast<std::ptrdiff_t>(c.ships.size()));
        // Puts the shortened list into the fleet for the one question that follows. The second
        // swap gives all nine ships back, so the next case can again pick as many as it needs.
        std::swap(ships, kept);
        EXPECT_EQ(fleet->GetFleetFriendType(), c.side);
        std::swap(ships, kept);
    }
}

/// Plays one action on an object until it is done, at 50 ticks a second, and gives the seconds it took.
float PlayOut(const Ref<BattleObject>& object, const ActionRecord& record) {
    // The action is made straight from the record and ticked here, so neither the current frame
    // nor the battle's own ticks play a part in the time measured.
    const ActionPtr action = ActionFactory::MakeAction(object, record);
    float seconds = 0;
    // The limit of 10 seconds keeps an action that never finishes from hanging the test. One that
    // is finished from the start gives 0.
    while (action->State() != ActionState::Finished && seconds < 10) {
        action->Tick(0.02f);
        seconds += 0.02f;
    }
    return seconds;
}

TEST_F(RegionalBattle, TheStationTurnsAtItsOwnPaceAndShipsBreakShieldsAndDie) {
    TutorialMonsterRunning(nullptr).Start();
    battle->bInited = false;
    Release(0);
    const Ref<SpaceStation> monster = battle->GetSpaceStation(kStation);
    const Ref<BattleShip> ship = battle->GetFleetList().front()->GetBattleShipList().front();
    ASSERT_TRUE(monster && ship);

    const Vec3 toShip = ship->GetNode()->Position() - monster->GetNode()->Position();
    const auto turn = ActionDataFactory::MakeRotationData(1, kStation, monster->Id, ship->FleetId, ship->Id,
                                                          MakeCell(0, 0), 0.9f, BattleObjectType::eSpaceStation);
    // The height is dropped, so the station looks level towards the ship even if the two stand at
    // different heights.
    monster->GetNode()->SetRotation(Quat::LookRotation({toShip.x, 0, toShip.z}));
    EXPECT_LT(PlayOut(monster, turn), 0.05f) << "facing it already";
    // Swapping x and z and turning one sign gives a right angle: x times z minus z times x is 0.
    // The station thus starts 90 degrees off.
    monster->GetNode()->SetRotation(Quat::LookRotation({toShip.z, 0, -toShip.x}));
    // Set by hand so that the check after the turn shows the action itself clearing the flag, not
    // a flag that was never set.
    monster->SetRotating(true);
    const auto quarter = ActionDataFactory::MakeRotationData(1, kStation, monster->Id, ship->FleetId, ship->Id,
                                                             MakeCell(0, 0), 0.9f, BattleObjectType::eSpaceStation);
    // 90 / 80 is 1.125 seconds. The tolerance leaves room for time that moves in steps of 0.02.
    EXPECT_NEAR(PlayOut(monster, quarter), 90.f / 80, 0.03) << "a quarter turn at 80 degrees a second";
    EXPECT_FALSE(monster->IsRotating());

    // Counts are compared with this number, because effects of the released frame may already be
    // out.
    const int before = EffectManager::Instance()->GetCurrentActiveEffectCount();
    // Gives the ship a shield to lose. The first update takes it from 10 to 0 and adds one effect;
    // the second finds it at 0 already, lowers only the hull and adds none.
    ship->Shield = 10;
    const auto broken = ActionDataFactory::MakeHpUpdateData(1, {ship->Id, ship->FleetId, ship->Hp, 0});
    PlayOut(ship, broken);
    EXPECT_EQ(EffectManager::Instance()->GetCurrentActiveEffectCount(), before + 1) << "the bubble breaks";
    PlayOut(ship, ActionDataFactory::MakeHpUpdateData(1, {ship->Id, ship->FleetId, ship->Hp - 5, 0}));
    EXPECT_EQ(EffectManager::Instance()->GetCurrentActiveEffectCount(), before + 1) << "not again at nothing";
    EXPECT_EQ(ship->Shield, 0);

    const auto death = ActionDataFactory::MakeDeadActionData(2, ship->FleetId, ship->Id, BattleObjectType::eShip, 1, 0);
    // A ship's death lasts one second, after which its node is switched off. The station below
    // goes through the same kind of record but keeps its node active.
    EXPECT_NEAR(PlayOut(ship, death), 1, 0.03);
    EXPECT_TRUE(ship->bDead);
    EXPECT_FALSE(ship->GetNode()->IsActive());
    PlayOut(monster,
            ActionDataFactory::MakeDeadActionData(2, kStation, monster->Id, BattleObjectType::eSpaceStation, 1, 0));
    EXPECT_TRUE(monster->IsPlayMonsterDead());
    EXPECT_TRUE(monster->GetNode()->IsActive()) << "the monster stays with its death";
}

TEST_F(RegionalBattle, OnlyTheStationsSkillsShowAndOneTurnServesTwo) {
    TutorialMonsterRunning(nullptr).Start();
    battle->bInited = false;
    Release(0);
    const Ref<SpaceStation> monster = battle->GetSpaceStation(kStation);
    const Ref<BattleShip> ship = battle->GetFleetList().front()->GetBattleShipList().front();
    constexpr int kVoidNova = 9801;
    // Both casts are of round 3 and aim at the same ship, so the second finds a turn already filed
    // and adds only its skill: rotation, skill, skill.
    for (int cast = 0; cast < 2; ++cast)
        BattleInterface::OnSkill(3, {monster->Id, kStation, ship->Id, ship->FleetId, kVoidNova, 1});
    // The same skill cast by a ship on the station files nothing, neither a turn nor a skill.
    BattleInterface::OnSkill(3, {ship->Id, ship->FleetId, monster->Id, kStation, kVoidNova, 1});
    std::vector<ActionType> filed;
    for (const ActionRecord& record : Frame(3)) filed.push_back(record->eAction);
    EXPECT_THAT(filed, testing::ElementsAre(ActionType::eRotation, ActionType::eSkill, ActionType::eSkill));
}

TEST_F(RegionalBattle, ABattleSoundPlaysItsRowAndGoesBackToThePool) {
    const Ref<EffectManager> effects = EffectManager::Instance();
    const Ref<Node> sound = effects->SpawnSound("5004", false, 0, {}, Quat::Identity(), battle->m_effectUnitsNode);
    ASSERT_TRUE(sound);
    EXPECT_EQ(effects->GetEffectBase(sound).As<SoundEmitter>()->Played(), 5004);
    EXPECT_EQ(effects->GetCurrentActiveEffectCount(), 1);
    // An unknown effect name gives an empty reference instead of a node, so callers have to test
    // what they get.
    EXPECT_FALSE(effects->Spawn("fx_no_such_effect", {}, Quat::Identity(), nullptr));
    // The first sound ends by itself within half a second and leaves the count. The second is
    // taken back by hand, and the count must drop at once, without waiting for its time.
    RunSeconds(0.5);
    EXPECT_EQ(effects->GetCurrentActiveEffectCount(), 0) << "so the battle can end";
    const Ref<Node> cut = effects->SpawnSound("5004", true, 10, {}, Quat::Identity(), battle->m_effectUnitsNode);
    ASSERT_TRUE(cut);
    EXPECT_EQ(effects->GetCurrentActiveEffectCount(), 1);
    effects->DespawnSound("5004", cut);
    EXPECT_EQ(effects->GetCurrentActiveEffectCount(), 0) << "a sound cut short is no longer out";
}

TEST_F(RegionalBattle, ACannonTracerRunsToItsTargetStrikesThereAndGoes) {
    const Ref<EffectManager> effects = EffectManager::Instance();
    const Ref<Node> from = Node::Create("From", root), to = Node::Create("To", root);
    to->SetPosition({1500, 0, 0});
    const Ref<Node> shot = effects->Spawn("fx_boss_cannon_tracer", {}, Quat::Identity(), battle->m_effectUnitsNode);
    ASSERT_TRUE(shot);
    const Ref<CannonAction> tracer = effects->GetEffectBase(shot).As<CannonAction>();
    ASSERT_TRUE(tracer);
    // Init comes before the line is read, because the texture's repeat depends on the distance
    // between the two nodes: 1500 / 100 = 15.
    tracer->Init(from, to, 0);
    const Ref<engine::Line> line = shot->FindInChildren<engine::Line>(true);
    EXPECT_FLOAT_EQ(line->SharedMaterial()->TextureScale().x, 15) << "once a unit of 100 along 1500";
    // Two looks at one flight: after 0.3 seconds the band has moved but not struck, and after 1.3
    // it has struck at least once and its node is off.
    RunSeconds(0.3);
    EXPECT_EQ(tracer->Strikes(), 0) << "the band is still on its way";
    EXPECT_GT(tracer->Clip(), 0);
    RunSeconds(1);
    EXPECT_GE(tracer->Strikes(), 1);
    EXPECT_FALSE(shot->IsActive()) << "back in the pool";
}

TEST_F(RegionalBattle, ABurningBaseIsTheStationOwnersNotTheUnitsNumbers) {
    SysPluginBattleNew::Init(false, 0, 9999);
    Offline("BurnBase");
    const int64_t owner = SysPluginPlayer::GetUserID();
    const int unit = SysPluginBattleNew::AddUnitByID(false, 5001, 1, true, 30, 30, kStation, 0, kFullCondition,
                                                     kFullCondition, 0, 0, 0, 0, 0, 0, 0, 0);
    // A precondition of the test: if the two numbers were equal, it could not tell which of them
    // the station goes by.
    ASSERT_NE(unit, owner) << "the unit's number says nothing of its owner";
    // Fleet, cell and the number 5001 repeat what the simulator was given above, while owner and
    // unit are handed over as separate arguments.
    BattleInterface::AddSpaceStation(0, CampType::Defend, FriendType::Enemy, "Home", owner, kStation, unit, 5001,
                                     MakeCell(30, 30), 0, 1);
    Release(0);
    const Ref<SpaceStation> station = battle->GetSpaceStation(kStation);
    ASSERT_TRUE(station);
    const Ref<SpaceStationCtrl> look = station->GetNode()->FindInChildren<SpaceStationCtrl>(true);
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->IsBurning());
    EXPECT_EQ(battle->TargetPlayerID, owner);
}

TEST_F(RegionalBattle, AStationOfNoOneShowsNoDamage) {
    SysPluginBattleNew::Init(false, 0, 9999);
    Offline("BurnBase");
    const int unit = SysPluginBattleNew::AddUnitByID(false, 5001, 1, true, 30, 30, kStation, 0, kFullCondition,
                                                     kFullCondition, 0, 0, 0, 0, 0, 0, 0, 0);
    // The same burning base is set up as in the test before, but the station is filed with owner
    // 0, so that state must not reach its look.
    BattleInterface::AddSpaceStation(0, CampType::Defend, FriendType::Enemy, "", 0, kStation, unit, 5001,
                                     MakeCell(30, 30), 0, 1);
    Release(0);
    const Ref<SpaceStationCtrl> look =
        battle->GetSpaceStation(kStation)->GetNode()->FindInChildren<SpaceStationCtrl>(true);
    ASSERT_TRUE(look);
    EXPECT_FALSE(look->IsBurning() || look->IsSmoking());
}

TEST_F(RegionalBattle, ABattleWithoutStationsEndsWhenItsEffectsHavePlayed) {
    // The flag stands for a battle still going on. It is raised here so that its fall shows the
    // battle has ended; with no effect out and no station, nothing holds that back.
    battle->bInited = true;
    battle->bBattleFinished = true;
    RunSeconds(1.2);
    EXPECT_FALSE(battle->bInited) << "ended at the first release";
}

TEST_F(RegionalBattle, APvEStagePlacesAtMostFiveWavesAndGivesEachTroopItsNumber) {
    // Seven waves are offered and five placed, numbered from 100 to 104. The two left over are
    // dropped without a word.
    std::vector<FleetData> waves(7);
    for (FleetData& wave : waves) {
        wave.m_IniPos = 1;
        // The 0 in the fourth place ends the wave, so 3001 behind it is not counted and the wave
        // has three ships, not four.
        wave.m_NpcDataID = {1001, 1001, 2001, 0, 3001, 0, 0, 0, 0};
    }
    // All nine places are taken and no 0 ends the list, so counting has to stop at the list's own
    // end.
    waves[1].m_NpcDataID = {1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001};
    PlayerPvEData stage{.m_TroopInfo = {TroopInfoPlugin{}}, .m_EnemyData = waves, .IsAtkWin = true};
    // The mode is kept in a variable here, because PlacedFleets() is asked after Start().
    PlayerPVERunning mode(nullptr, stage);
    mode.Start();
    EXPECT_THAT(mode.PlacedFleets(), testing::ElementsAre(100, 101, 102, 103, 104)) << "the troop without ships";
    EXPECT_EQ(Frame(0).at(0).As<CreateFleetData>()->ships.size(), 3u) << "a 0 ends a wave";
    EXPECT_EQ(Frame(0).at(1).As<CreateFleetData>()->ships.size(), 9u);
    // The born positions are asked for the ships a wave brings, not for the nine places of its list.
    EXPECT_EQ(PlayerPVERunning::WaveShipCount(waves[0]), 3);
    EXPECT_EQ(PlayerPVERunning::WaveShipCount(waves[1]), 9);
    EXPECT_EQ(PlayerPVERunning::WaveShipCount(FleetData{}), 0);
    EXPECT_TRUE(battle->bAtkWin);
    EXPECT_EQ(battle->selfForce, 1);
    battle->bInited = false;
}

TEST_F(RegionalBattle, EachPvEStageHasItsWavesOfShipsTheSimulatorKnows) {
    std::vector<FleetData> waves;
    for (int i = 0; i < SysPluginData::GetFleetDataGroupCount(305); ++i)
        waves.push_back(*SysPluginData::GetFleetDataGroupByIndex(i));
    ASSERT_EQ(waves.size(), 2u);
    PlayerPVERunning mode(nullptr, PlayerPvEData{.m_EnemyData = waves});
    mode.Start();
    EXPECT_THAT(mode.PlacedFleets(), testing::ElementsAre(100, 101));
    EXPECT_EQ(Frame(0).at(0).As<CreateFleetData>()->ships.size(), 6u) << "the fifth stage brings a battleship";
    battle->bInited = false;
}

}  // namespace
