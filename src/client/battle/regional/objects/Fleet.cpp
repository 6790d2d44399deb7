/*
 * Builds a group of ships from creation records and keeps their list through the battle. InitFleet
 * finds the template ship and the marker, clones a ship for each record and then paints the
 * marker. Id, campType and friendType must be set before that, since CreateShip copies them into
 * the ship. From then on Tick drives the ships and drops the dead, and bAllDead reads the emptied
 * list, so a fleet counts as dead once its last ship has been dropped, not at the moment that ship
 * dies.
 */
#include "client/battle/regional/objects/Fleet.h"

#include "client/battle/regional/BattleInterface.h"
#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/objects/BattleShip.h"
#include "client/battle/regional/records/ActionDataFactory.h"
#include "client/core_bridge/facades/battle/SysPluginBattleNew.h"
#include "platform/render/Drawable.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Fleet);

void Fleet::Init(GridCell coordinate) {
    _startGrid = std::move(coordinate);
    if (!_shipPrefab) _shipPrefab = Find<BattleShip>("BattleShip");
    if (!_groupHint) _groupHint = Find("range");
}

void Fleet::InitFleet(GridCell coordinate, const std::vector<Shared<CreateShipData>>& ships) {
    Init(std::move(coordinate));
    for (const Shared<CreateShipData>& ship : ships) CreateShip(*ship);
    ReflashGroupHint();
}

// Without a template or a running battle no ship is made and the list stays as it was. The
// record's grid must be set, as it is dereferenced for the position. The ids and the side are
// filled in first so that they are in place when SetUp runs.
void Fleet::CreateShip(const CreateShipData& shipData) {
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!_shipPrefab || !battle) return;
    const Ref<Node> copy = _shipPrefab->GetNode()->Clone(GetNode());
    copy->SetActive(true);
    const Ref<BattleShip> ship = copy->GetOrAddComponent<BattleShip>();
    ship->Init();
    ship->m_gridCoordinate = shipData.grid;
    copy->SetPosition(battle->Grid().GetCellPosition_3(*shipData.grid));
    ship->Id = shipData.id;
    ship->FleetId = Id;
    ship->TableId = shipData.tableId;
    ship->eCampType = campType;
    ship->eFrinedType = friendType;
    ship->SetUp();
    int hp = 0, shield = 0;
    SysPluginBattleNew::GetUnitInitHpShield(ship->Id, hp, shield);
    ship->Hp = ship->TotalHp = hp;
    ship->Shield = ship->TotalShield = shield;
    // Attackers, and all ships while m_isPlayerPveReport is set, face the centre. The others look
    // at the centre mirrored through their own place: with the centre at x 0 and the ship at x 10,
    // the target is x 20, straight outward. A ship standing on the centre has no direction to turn
    // to and keeps its rotation.
    const Vec3 centre = battle->Grid().GetCellPosition_3(battle->BattleFieldCenter());
    const Vec3 here = copy->Position();
    const bool facesCentre = campType == CampType::Attack || BattleInterface::m_isPlayerPveReport;
    if (!Vec3::Near(centre, here)) copy->LookAt(facesCentre ? centre : here + (here - centre));
    _shipMgr.push_back(ship);
    if (battle->IsStartCamOver()) ship->CreateUi();
    ship->StartTransitionIn();
}

void Fleet::ReflashGroupHint() {
    SetGroupHintColor(campType == CampType::Attack ? Color::White() : Color::Red());
}

void Fleet::SetGroupHintColor(Color color) {
    if (!_groupHint) return;
    for (const char* part : {"rang_range2", "rang_range1", "range_point"}) {
        if (const Ref<engine::Drawable> drawn = _groupHint->Find<engine::Drawable>(part)) drawn->color = color;
    }
}

Ref<BattleShip> Fleet::FindShip(int id) const {
    for (const Ref<BattleShip>& ship : _shipMgr) {
        if (ship && ship->Id == id) return ship;
    }
    return nullptr;
}

void Fleet::AddShipsRevokeAction(int fps) {
    for (const Ref<BattleShip>& ship : _shipMgr) {
        if (!ship) continue;
        const auto record =
            ActionDataFactory::MakeRevokeData(fps, ship->FleetId, ship->Id, BattleObjectType::eShip, 1, 0);
        ship->AddAction(ActionFactory::GetActionBehavior(ActionType::eRevoke), ActionFactory::MakeAction(ship, record));
    }
}

bool Fleet::RemoveShip(int id) {
    for (auto it = _shipMgr.begin(); it != _shipMgr.end(); ++it) {
        if (!*it || (*it)->Id != id) continue;
        // Copied before the erase, which invalidates the iterator; the ship is already off the
        // list when Destory runs.
        const Ref<BattleShip> ship = *it;
        _shipMgr.erase(it);
        ship->Destory();
        return true;
    }
    return false;
}

void Fleet::RemoveAllShip() {
    while (!_shipMgr.empty()) {
        const Ref<BattleShip> ship = _shipMgr.front();
        _shipMgr.erase(_shipMgr.begin());
        if (ship) ship->Destory();
    }
}

void Fleet::GetCurrentShipHp(int& selfHp, int& enemyHp) const {
    selfHp = enemyHp = 0;
    for (const Ref<BattleShip>& ship : _shipMgr) {
        if (!ship || ship->bDead) continue;
        (ship->eFrinedType == FriendType::Enemy ? enemyHp : selfHp) += ship->Hp;
    }
}

// A dead ship's total drops out as well, so the maximum shrinks as the battle goes on: two ships
// of 100 with one dead give 100.
void Fleet::GetMaxShipHp(int& selfHp, int& enemyHp) const {
    selfHp = enemyHp = 0;
    for (const Ref<BattleShip>& ship : _shipMgr) {
        if (!ship || ship->bDead) continue;
        (ship->eFrinedType == FriendType::Enemy ? enemyHp : selfHp) += ship->TotalHp;
    }
}

// Dead ships still in the list are counted. With 2 enemies, 1 own ship and 1 ally, 2 > 2 fails and
// 1 >= 1 gives Ally; an empty fleet gives Ally too, as 0 >= 0.
FriendType Fleet::GetFleetFriendType() const {
    int self = 0, enemy = 0, ally = 0;
    for (const Ref<BattleShip>& ship : _shipMgr) {
        if (!ship) continue;
        switch (ship->eFrinedType) {
            case FriendType::Self: ++self; break;
            case FriendType::Enemy: ++enemy; break;
            case FriendType::Ally: ++ally; break;
        }
    }
    if (enemy > self + ally) return FriendType::Enemy;
    return ally >= self ? FriendType::Ally : FriendType::Self;
}

void Fleet::Tick(float time) {
    BehaviorObject::Tick(time);
    // Erasing shifts the next ship into slot i, so i moves on only after a living ship; otherwise
    // the shifted ship would miss this tick.
    for (std::size_t i = 0; i < _shipMgr.size();) {
        const Ref<BattleShip> ship = _shipMgr[i];
        if (!ship || ship->bDead) {
            _shipMgr.erase(_shipMgr.begin() + static_cast<std::ptrdiff_t>(i));
            if (ship) ship->Destory();
            continue;
        }
        ship->Tick(time);
        ++i;
    }
}

bool Fleet::IsAllShipBevFinished() const {
    for (const Ref<BattleShip>& ship : _shipMgr) {
        if (ship && !ship->bBevFinished()) return false;
    }
    return true;
}

void Fleet::OnLateFrame() {
    UpdateHintView();
}

void Fleet::UpdateHintView() {
    if (!_groupHint) return;
    if (_shipMgr.empty()) {
        _groupHint->SetActive(false);
        return;
    }
    Vec3 sum;
    int alive = 0;
    for (const Ref<BattleShip>& ship : _shipMgr) {
        if (!ship || ship->bDead) continue;
        sum += ship->GetNode()->Position();
        ++alive;
    }
    // When the listed ships are all dead the marker stays where it was, which also avoids dividing
    // by zero. Living ships at x 0 and x 10 put it at x 5.
    if (alive > 0) _groupHint->SetPosition(sum / static_cast<float>(alive));
}
