/*
 * Creates the other players' bases and their guilds' banners from one fixed seed.
 * GenerateNeighbours first puts two bases next to the start, then Settle scatters each
 * settlement's bases over random tiles that pass HasRoom, and AddBase fills in the details. All of
 * them draw from the same dice, so an extra roll, or one left out, changes whatever is generated
 * after it.
 */
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/Generator.h"

#include <algorithm>
#include <string_view>

namespace offline {
namespace {

constexpr std::uint64_t kNeighbourSeed = 0x4e656967'68626f75;
constexpr int kBaseGap = 3;
constexpr int kPortraits = 6;
constexpr int kBadgeChoices = 8;

constexpr std::string_view kGivenNames[] = {"Ada",   "Borin", "Cass", "Dax",    "Elio",  "Freya", "Goran", "Hana",
                                            "Ilya",  "Juno",  "Kade", "Lyra",   "Mako",  "Nyx",   "Orrin", "Pia",
                                            "Quill", "Rhea",  "Sol",  "Tamsin", "Ulric", "Vesna", "Wren"};
constexpr std::string_view kFamilyNames[] = {"Vale", "Thorne", "Okafor", "Marsh", "Ibarra", "Kestrel", "Lund",
                                             "Sato", "Voss",   "Drake",  "Novak", "Reyes",  "Ashby"};

struct GuildName {
    std::string_view name;
    std::string_view tag;
};

constexpr GuildName kGuildNames[] = {
    {"Farhold Pioneers", "FHP"}, {"Crimson Comet", "CRC"}, {"Void Wardens", "VOID"}, {"Solar Union", "SOL"},
    {"Nebula Nomads", "NOM"},    {"Iron Meridian", "IRM"}, {"Outer Reach", "OUT"},   {"Silent Orbit", "ORB"},
};

/// A group of bases, scattered round one point.
struct Settlement {
    // Bases fall anywhere in the square that extends `reach` cells from here, not in a circle.
    Cell centre;
    int reach = 0;
    int bases = 0;
    // The guild's place in kGuildNames, counted from 1; 0 stands for no guild.
    GuildId guild = 0;
    int lowestLevel = 0;
    int highestLevel = 0;
};

// The order of the rows matters: earlier settlements take ground from later ones, and a base's id
// and name follow from how many bases came before it.
constexpr Settlement kSettlements[] = {
    {kStartCell.PlusTiles(-8, -10), 190, 13, kStartGuild, 2, 14},
    {kStartCell.PlusTiles(22, -6), 150, 11, kRivalGuild, 2, 12},
    {kStartCell.PlusTiles(-4, 26), 170, 9, 3, 3, 16},
    {kStartCell, 480, 22, 0, 1, 8},
    {{1, 4200, 1800}, 400, 20, 4, 8, 22},
    {{1, 9000, 3000}, 400, 20, 5, 6, 20},
    {{1, 8600, 9000}, 400, 20, 6, 12, 25},
    {{1, 6000, 6000}, 5800, 85, 0, 1, 18},
    {{2, 3000, 3000}, 400, 15, 7, 2, 12},
    {{2, 9000, 9000}, 400, 15, 8, 2, 12},
    {{2, 6000, 6000}, 5800, 20, 0, 1, 8},
};

/// Room is kept for the landmarks, the player's base and the other bases.
bool HasRoom(const std::vector<Base>& bases, Cell cell) {
    const Chart* chart = The<Charts>().Find(cell.map);
    // Three tiles on each side of the cell's own, 7 by 7 in all. Another base may not stand in it,
    // and landmarks must stay a further 50 cells away.
    const Box box = Box::Footprint(cell, kBaseGap);
    const auto isNear = [&](const Landmark& mark) { return box.Grown(50).Contains(mark.On(cell.map)); };
    // The chart test has to come first, as the landmarks are read through the same pointer.
    return chart && chart->IsOpenSpace(box) && std::ranges::none_of(chart->landmarks, isNear) &&
           (cell.map != kStartCell.map || !Box::Around(kStartCell, kStartClearing + 20).Contains(cell)) &&
           std::ranges::none_of(bases,
                                [&](const Base& base) { return base.cell.map == cell.map && box.Contains(base.cell); });
}

void AddBase(std::vector<Base>& bases, Cell cell, GuildId guild, int level, Dice& dice) {
    // The two lists' lengths share no factor, so no name comes twice.
    const std::size_t serial = bases.size();
    Base base;
    base.id = kFirstNeighbour + static_cast<PlayerId>(serial);
    base.name = std::string(kGivenNames[serial % std::size(kGivenNames)]) + " " +
                std::string(kFamilyNames[serial % std::size(kFamilyNames)]);
    base.cell = cell;
    base.guild = guild;
    base.level = level;
    base.portrait = dice.Between(1, kPortraits);
    // Grows with the square of the level: level 10 gives 70000 to 110000.
    base.power = level * level * dice.Between(700, 1100);
    base.kills = level * dice.Between(0, 60 * level);
    bases.push_back(std::move(base));
}

void Settle(std::vector<Base>& bases, const Settlement& settlement, Dice& dice) {
    int left = settlement.bases;
    // At 20 tries per base, a settlement that finds too little room stays smaller than planned.
    for (int tries = left * 20; left > 0 && tries > 0; --tries) {
        const Cell cell = RandomTile(settlement.centre.map, Box::Around(settlement.centre, settlement.reach), dice);
        if (!HasRoom(bases, cell)) continue;
        AddBase(bases, cell, settlement.guild, dice.Between(settlement.lowestLevel, settlement.highestLevel), dice);
        if (dice.Chance(15)) bases.back().shieldedUntil = Now() + dice.Between(8, 72) * kHour;
        --left;
    }
}

}  // namespace

NeighboursState GenerateNeighbours() {
    Dice dice(kNeighbourSeed);
    NeighboursState state;
    // These two skip HasRoom, which would refuse them for standing so close to the start. Coming
    // first, they hold the first two ids, and the settlements have to keep their distance from
    // them.
    AddBase(state.bases, kStartCell.PlusTiles(-6, -5), kStartGuild, 16, dice);
    AddBase(state.bases, kStartCell.PlusTiles(8, 0), kRivalGuild, 2, dice);
    for (const Settlement& settlement : kSettlements) Settle(state.bases, settlement, dice);

    for (const auto& [name, tag] : kGuildNames) {
        // The banner is not in the list yet, so size + 1 numbers the guilds from 1 in the order of
        // kGuildNames.
        Banner banner{.guild = static_cast<GuildId>(state.banners.size() + 1),
                      .name = std::string(name),
                      .tag = std::string(tag)};
        for (int& choice : banner.badge) choice = dice.Between(1, kBadgeChoices);
        // Replaces the rolled value, so that no two guilds have the same one in this slot.
        banner.badge[Banner::kColourSlot] = static_cast<int>(banner.guild);
        state.banners.push_back(std::move(banner));
    }
    return state;
}

}  // namespace offline
