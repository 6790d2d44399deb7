#include "offline_core/galaxy/map/View.h"

#include "core_api/enums/ResourceType.h"
#include "offline_core/economy/Items.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/galaxy/marches/Standing.h"
#include "offline_core/player/Player.h"
#include "offline_core/session/Notices.h"

namespace offline {

OFFLINE_DOMAIN(View, Stage::World);

namespace {

// The map loads 300 cells round the view, or 500 when zoomed right out, and asks again after moving at most 50.
constexpr int kNearReach = 350;
constexpr int kFarReach = 550;
constexpr int kFarLevel = 3;

}  // namespace

void View::Query(Cell centre, int level) {
    // Each query is worked off as its notice is handed out, so that the lists belong to that notice.
    Post([=, this] {
        MoveTo(centre, level);
        queryEnded.CallNow(centre.map, centre.x, centre.y);
    });
}

void View::MoveTo(Cell centre, int level) {
    Close();
    if (!The<Charts>().Contains(centre)) return;
    m_Map = centre.map;
    m_Bounds = Box::Around(centre, level >= kFarLevel ? kFarReach : kNearReach);

    // The view stays closed meanwhile: what appears now is listed, and needs no notice of its own.
    The<MapObjects>().Restock(m_Map, m_Bounds);
    for (const auto& prepare : m_Preparers) prepare(m_Map, m_Bounds);
    m_Open = true;

    The<MapObjects>().ForEachIn(m_Map, m_Bounds, [&](const MapObject& object) { m_Objects.push_back(object.cell); });
    ListBases();
}

void View::ListBases() {
    m_Bases.clear();
    for (const Base& base : The<Neighbours>().All()) {
        if (Shows(base.cell)) m_Bases.push_back(base.id);
    }
}

void View::Close() {
    m_Open = false;
    m_Objects.clear();
    m_Bases.clear();
}

int View::Map() const {
    return m_Map != 0 ? m_Map : The<Neighbours>().Home().map;
}

void View::Peek(int map, const std::function<void()>& read) {
    const int viewed = std::exchange(m_Map, map);
    read();
    m_Map = viewed;
}

bool View::Knows(const March& march) const {
    if (m_Open && march.map == m_Map && Crosses(march.path, m_Bounds)) return true;
    if (!march.IsTroop()) return false;
    return march.IsOwn() || IsSelf(march.target.owner) ||
           (march.rally != 0 && The<Neighbours>().AreAllies(march.owner, The<Player>().Id()));
}

std::vector<ObjectId> View::KnownMarches() const {
    std::vector<ObjectId> ids;
    The<Marches>().ForEach([&](const March& march) {
        if (Knows(march)) ids.push_back(march.id);
    });
    std::ranges::copy(StandingTroopIds(), std::back_inserter(ids));
    return ids;
}

void View::CellChanged(Cell cell, int type) {
    if (Shows(cell)) cellChanged.Post(type, cell.x, cell.y);
}

void View::BaseChanged(const Base& base) {
    if (Shows(base.cell)) baseChanged.Post(base.id);
}

void View::BaseMoved(const Base& base, Cell from) {
    ListBases();
    if (IsSelf(base.id)) {
        homeSet.Post(base.cell.map, base.cell.x, base.cell.y);
    } else if (base.cell.map != from.map) {
        CellChanged(from, ObjectType::PLAYER_BASE);
    } else if (Shows(from) || Shows(base.cell)) {
        baseMoved.Post(base.id, base.cell.x, base.cell.y);
    }
}

void View::AnnounceRemoval(const March& march) const {
    if (!Knows(march)) return;
    notices.marchRemoved.Post(march.id);
    // The troop lists listen for changes only.
    if (march.IsOwn()) notices.marchChanged.Post(march.id);
    notices.marchRemovalDone.Post(march.id);
}

void View::Connect() {
    The<Items>().SetEffect(ResourceType::EFFECT_ITEM, [](ItemUse& use) {
        notices.effectItemUsed.Post(The<Player>().Id(), use.item.m_ID, use.count);
        return kSuccess;
    });
    The<Marches>().OnChanged([this](const March& march) {
        if (Knows(march)) notices.marchChanged.Post(march.id);
    });
    The<Marches>().OnRemoved([this](const March& march) { AnnounceRemoval(march); });
    // The troop lists read a saved troop at home again, or drop it, when they hear of it.
    The<Troops>().OnSavedTroopChanged([](int troopId) { notices.marchChanged.Post(StandingTroopId(troopId)); });
}

void View::Tick() {
    if (!m_Open) return;
    The<MapObjects>().Restock(m_Map, m_Bounds);
    const Base own = The<Neighbours>().Find(The<Player>().Id()).value();
    const OwnLook look{own.level, own.IsShielded(), own.name};
    const OwnLook before = std::exchange(m_OwnLook, look);
    if (before.level != 0 && before != look) BaseChanged(own);
}

void View::Reset() {
    Close();
    m_Map = 0;
    m_OwnLook = {};
}

}  // namespace offline
