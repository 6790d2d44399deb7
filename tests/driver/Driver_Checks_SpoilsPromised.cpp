#include <algorithm>
#include <sstream>

#include "client/core_bridge/CoreLibrary.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/Entry.h"

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Time.h"

using namespace checks;

namespace {

/// The win's spoils are granted in the answer that the win comes with, which a look may read a moment before or after
/// the win.
constexpr double kSecondsBefore = 3;
constexpr int kLooksBefore = 1;
constexpr int kLooksToCome = 2;
/// A card's promise waits for its fight, which takes as long as the march's flight, for the latest targets read.
constexpr std::size_t kTargetsKept = 64;

/// The target that the map's card stands for, when its spoils are a promise: a pirate fleet, a monster of the event
/// or a pirate base, whose win pays its level's spoils, drawn from a group that gives every one of them. Left out: a
/// campaign stage's outpost or settlement, whose spoils come with its quest's claim, not with the win; a star not yet
/// conquered, whose first conquest pays the guild once its claim has stood; and spoils drawn at random, which are
/// what may come. The other pages that list spoils before a fight are no promise either: the monster event's window
/// lists what may fall, a hunting place's details its level's normal drops, which no level gives, and a player's base
/// or fleet yields what the rival holds.
struct CardTarget {
    std::int64_t id = 0;
    int row = 0;
};

Maybe<CardTarget> PromisingTarget(const GalaxyUISpacePopUp& card) {
    if (!card.SelObjTableData || card.SelObjTableData->m_Variable.empty()) return {};
    const ObjectData& row = *card.SelObjTableData;
    const GalaxyUISpacePopUp::BtnList& buttons = card.tempShowPopType;
    const bool fleet = buttons == card.PopUpType_AttackPirate || buttons == card.PopUpType_AttackUSEMonster;
    // A card seen from another map or server offers no attack and shows no buttons, as other cards may not: it is
    // read once the player is where the target can be attacked.
    const bool base = buttons == card.PopUpType_SameServer_PirateBase;
    if (buttons.empty() || (!fleet && !base)) return {};
    if (fleet && !card.m_GalaxyMarchCtrl) return {};
    const Maybe<LevelData> level = SysPluginData::GetLevelData(row.m_Variable.at(0));
    if (!level || level->m_DropSuccess <= 0) return {};
    const Maybe<DropGroupData> group = SysPluginMall::GetDropGroupData(level->m_DropSuccess);
    if (!group || group->m_RandTimes != 0) return {};
    const UserMapInfo& at = card.SelCoord;
    const std::int64_t id = fleet ? card.m_GalaxyMarchCtrl->GetMarchObjectData().ID
                                  : SysPluginGalaxy::MakeStaticMapObjId(at.map_id, at.map_x, at.map_y);
    return CardTarget{id, row.m_ID};
}

/// What the card's list of rewards shows, item by item, as read on the screen.
std::vector<std::pair<int, std::int64_t>> ShownSpoils(const GalaxyUISpacePopUp& card) {
    std::vector<std::pair<int, std::int64_t>> spoils;
    for (const Ref<UIItemIcon>& icon : card.m_Type2Frame01ObjTableObjAry) {
        if (!icon || !IsShown(icon->GetNode()) || !icon->GetItemData()) continue;
        const Ref<Node> label = engine::FindOptional(icon->GetNode(), "CountLabel");
        const std::vector<std::int64_t> counts =
            label && IsShown(label) ? AmountsIn(TextOf(label)) : std::vector<std::int64_t>{};
        if (!counts.empty() && counts.front() > 0) spoils.emplace_back(icon->GetItemData()->m_ID, counts.front());
    }
    return spoils;
}

std::string Listed(const std::vector<std::pair<int, std::int64_t>>& spoils) {
    std::vector<std::string> items;
    for (const auto& [id, count] : spoils)
        items.push_back(fmt::format("{} x{}", TableValueFormat::_TableValueFormat_ItemData_Name(id), count));
    return items.empty() ? "nothing" : engine::Join(items, ", ");
}

}  // namespace

void Driver::ReadSpoilsPromised() {
    Spoils& state = m_Spoils;
    const Ref<GalaxyUISpacePopUp> card = GalaxyUISpacePopUp::Instance();
    if (!card || !IsShown(card->GetNode())) return;
    const Maybe<CardTarget> target = PromisingTarget(*card);
    if (!target) return;
    std::vector<std::pair<int, std::int64_t>> spoils = ShownSpoils(*card);
    if (spoils.empty()) return;
    const Ref<Node> title = card->m_Type2TitleLabelObj ? card->m_Type2TitleLabelObj->GetNode() : nullptr;
    const UserMapInfo& at = card->SelCoord;
    state.promised[target->id] = {
        title ? TextOf(title) : "a target",
        fmt::format("target {} on map {} at {},{}", target->id, at.map_id, at.map_x, at.map_y), target->row,
        std::move(spoils), Time::Real()};
    while (state.promised.size() > kTargetsKept) {
        const auto oldest =
            std::ranges::min_element(state.promised, {}, [](const auto& kept) { return kept.second.at; });
        state.promised.erase(oldest);
    }
}

void Driver::ExpectSpoilsPromised() {
    if (!CoreLibrary::HasEntry("OfflineGalaxy_Won")) return;
    Spoils& state = m_Spoils;
    const double now = Time::Real();
    const int look = m_Arrivals.looks;
    ReadSpoilsPromised();
    core_api::Entry<const char*()> read("OfflineGalaxy_Won");
    const char* wins = read();
    std::istringstream lines(wins ? wins : "");
    std::int64_t target = 0;
    int row = 0;
    while (lines >> target >> row) {
        // A march's id is never given again, but a cell's key is: a card read of a base that has gone, of another row
        // than the one that stands there now, is not this fight's.
        const auto promise = state.promised.find(target);
        if (promise == state.promised.end() || (target < 0 && promise->second.row != row)) continue;
        state.due.push_back({promise->second, now, look, 0});
        state.promised.erase(promise);
    }
    std::vector<std::string> broken;
    std::erase_if(state.due, [&](Spoils::Due& due) {
        std::vector<std::pair<int, std::int64_t>> paid;
        bool whole = true;
        for (const auto& [id, count] : due.promise.spoils) {
            std::int64_t gained = 0;
            for (const Arrival& arrival : m_Arrivals.arrived) {
                const bool then = arrival.at >= due.at - kSecondsBefore || arrival.look >= due.look - kLooksBefore;
                if (then && arrival.id == id && arrival.amount > 0) gained += arrival.amount;
            }
            paid.emplace_back(id, gained);
            whole = whole && (gained >= count || ShownAs(count, gained));
        }
        if (whole) return true;
        if (++due.looks <= kLooksToCome) return false;
        broken.push_back(fmt::format(
            "the card of {} ({}, row {}) promised {} for a win, and the fight won against it "
            "paid {}",
            due.promise.card, due.promise.where, due.promise.row, Listed(due.promise.spoils), Listed(paid)));
        return true;
    });
    if (!broken.empty()) Fail(engine::Join(broken, "; "));
}
