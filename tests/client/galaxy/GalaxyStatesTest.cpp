/*
 * Checks which overlay parts and which buttons GalaxyStates gives for a fleet's state, with tables
 * of inputs and expected flags. Each row goes through one query, and the whole record it returns
 * is compared, so a flag that wrongly comes on fails as surely as one that is missing. The buttons
 * come from the arguments of the call alone, but the parts can also depend on the query before, so
 * the tests differ in how long they keep one GalaxyStates. SetUp comes before the first query on
 * each object.
 */
#include <gmock/gmock.h>

#include "client/galaxy/overlays/GalaxyStates.h"

namespace {

using namespace core_api::free_go_state;
using Parts = GalaxyStates::GalaxyUITroopInfoStates;
using Buttons = GalaxyStates::GalaxyBtnStates;
using Side = GalaxyStates::ViewSide;

// Flags in the order of the records: simple, detail, fighting, defeated, time, buttons.
Parts P(bool s, bool d, bool f, bool x, bool t, bool b) {
    // Filled by position, so the order here must stay that of the record's fields. P(0, 1, 0, 0,
    // 1, 1) reads as detail, time and buttons on.
    return {s, d, f, x, t, b};
}
// camp, attack, back, detect, rally, reinforce, monster.
Buttons Btn(bool c, bool a, bool b, bool d, bool r, bool f, bool m) {
    // By position again, but the letters differ from those of P: b is back and f is reinforce
    // here. Btn(0, 1, 0, 1, 1, 0, 0) reads as attack, detect and rally.
    return {c, a, b, d, r, f, m};
}

struct PartsCase {
    FreeGoState state;
    // At zero ships the troop decides: an unselected GO_HOME gives defeated alone for ATTACK, but
    // simple alone for SCOUT.
    int ships;
    bool selected;
    // A fight takes the place of the detail part: the first two rows differ in this flag alone,
    // and time and buttons stay on in both.
    bool fighting;
    TroopType troop;
    Parts expected;
};

TEST(GalaxyStates, OverlayPartsFollowTheStateAndTheSelection) {
    const PartsCase cases[] = {
        {GO_HOME, 3, true, true, TroopType::ATTACK, P(0, 0, 1, 0, 1, 1)},
        {GO_HOME, 3, true, false, TroopType::ATTACK, P(0, 1, 0, 0, 1, 1)},
        {GO_HOME, 0, false, false, TroopType::ATTACK, P(0, 0, 0, 1, 0, 0)},
        {GO_HOME, 0, false, false, TroopType::SCOUT, P(1, 0, 0, 0, 0, 0)},
        {GO_HOME, 5, false, true, TroopType::ATTACK, P(0, 0, 1, 0, 0, 0)},
        {IN_CAMP, 5, true, false, TroopType::ATTACK, P(0, 1, 0, 0, 0, 1)},
        {IN_CAMP, 5, false, false, TroopType::ATTACK, P(1, 0, 0, 0, 0, 0)},
        {IN_BARBARIAN_IDLE, 5, true, false, TroopType::ATTACK, P(0, 0, 0, 0, 0, 1)},
        {GO_BARBARIAN_CHASE, 5, false, true, TroopType::ATTACK, P(0, 0, 1, 0, 0, 0)},
        {GO_TRANSPORT, 5, false, false, TroopType::TRANSPORT, P(1, 0, 0, 0, 0, 0)},
        {IN_MINING, 5, true, false, TroopType::ATTACK, P(0, 0, 0, 0, 0, 0)},
    };
    for (const PartsCase& c : cases) {
        // A new object for each row, since some states answer with the parts of the query before;
        // a shared one would let a row's result hang on its neighbour.
        GalaxyStates states;
        states.SetUp();
        EXPECT_EQ(states.GetGalaxyUITroopInfoStates(c.state, c.ships, c.selected, c.fighting, c.troop), c.expected)
            << "state " << static_cast<int>(c.state) << ", ships " << c.ships;
    }
}

TEST(GalaxyStates, FogAndHuntingKeepTheLastParts) {
    GalaxyStates states;
    states.SetUp();
    // Gives the object parts to keep; the loop below must go on with this same object.
    const Parts going = states.GetGalaxyUITroopInfoStates(GO_PLAYER, 4, true, false, TroopType::ATTACK);
    for (FreeGoState keep : {IN_FOG, GO_FOG, IN_CAMP_ATTACK, GO_HUNTER, IN_HOME, GO_TOTAL}) {
        // Selection and fighting are the reverse of the first query's, so equal parts show that
        // these states pass over both flags.
        EXPECT_EQ(states.GetGalaxyUITroopInfoStates(keep, 4, false, true, TroopType::ATTACK), going);
    }
}

struct ButtonCase {
    FreeGoState state;
    Side side;
    int ships;
    // Works in opposite ways by state: on the own side GO_PLAYER loses camp and back with a rally,
    // while GO_RALLY_JOIN has them only with one.
    bool rally;
    TroopType troop;
    // Overrides the rally rule too: the own GO_PLAYER with a rally has no button without this
    // flag, and camp with it.
    bool hunter;
    Buttons expected;
};

TEST(GalaxyStates, ButtonsFollowStateSideRallyAndTroop) {
    const ButtonCase cases[] = {
        // The own side: camp and back only.
        {GO_HOME, Side::SELF, 3, false, TroopType::ATTACK, false, Btn(1, 0, 0, 0, 0, 0, 0)},
        {GO_HOME, Side::SELF, 3, false, TroopType::TRANSPORT, false, Btn(0, 0, 0, 0, 0, 0, 0)},
        {GO_HOME, Side::SELF, 0, false, TroopType::ATTACK, false, Btn(0, 0, 0, 0, 0, 0, 0)},
        {IN_CAMP, Side::SELF, 3, false, TroopType::ATTACK, false, Btn(0, 0, 1, 0, 0, 0, 0)},
        {GO_PLAYER, Side::SELF, 3, false, TroopType::ATTACK, false, Btn(1, 0, 1, 0, 0, 0, 0)},
        {GO_PLAYER, Side::SELF, 3, true, TroopType::ATTACK, false, Btn(0, 0, 0, 0, 0, 0, 0)},
        {GO_RALLY_JOIN, Side::SELF, 3, false, TroopType::ATTACK, false, Btn(0, 0, 0, 0, 0, 0, 0)},
        {GO_RALLY_JOIN, Side::SELF, 3, true, TroopType::ATTACK, false, Btn(1, 0, 1, 0, 0, 0, 0)},
        {GO_SCOUT, Side::SELF, 1, false, TroopType::SCOUT, false, Btn(0, 0, 1, 0, 0, 0, 0)},
        // Others: attack and scout, a rally to join, a monster menu; nothing against a transport.
        {GO_MINING, Side::OTHER, 3, false, TroopType::ATTACK, false, Btn(0, 1, 0, 1, 0, 0, 0)},
        {IN_PLAYER, Side::OTHER, 3, true, TroopType::ATTACK, false, Btn(0, 1, 0, 1, 1, 0, 0)},
        {GO_BAR_BASE, Side::OTHER, 3, false, TroopType::ATTACK, false, Btn(0, 0, 0, 0, 0, 0, 0)},
        {GO_BAR_BASE, Side::OTHER, 3, true, TroopType::ATTACK, false, Btn(0, 1, 0, 1, 1, 0, 0)},
        {IN_PLAYER, Side::OTHER, 3, true, TroopType::TRANSPORT, false, Btn(0, 0, 0, 0, 0, 0, 0)},
        {GO_HOME, Side::OTHER, 0, false, TroopType::ATTACK, false, Btn(0, 0, 0, 0, 0, 0, 0)},
        {GO_HOME, Side::OTHER, 2, false, TroopType::ATTACK, false, Btn(0, 1, 0, 1, 0, 0, 0)},
        {GO_BARBARIAN_PATROL, Side::OTHER, 9, false, TroopType::ATTACK, false, Btn(0, 0, 0, 0, 0, 0, 1)},
        {IN_SUPPORT, Side::OTHER, 3, false, TroopType::ATTACK, false, Btn(0, 1, 0, 1, 1, 0, 0)},
        // Allies: reinforce a rally, nothing else.
        {IN_PLAYER, Side::ALLY, 3, true, TroopType::ATTACK, false, Btn(0, 0, 0, 0, 0, 1, 0)},
        {IN_PLAYER, Side::ALLY, 3, false, TroopType::ATTACK, false, Btn(0, 0, 0, 0, 0, 0, 0)},
        {IN_CAMP, Side::ALLY, 3, true, TroopType::ATTACK, false, Btn(0, 0, 0, 0, 0, 0, 0)},
        // The hunter map's rule replaces every side, also for the states outside the table.
        {GO_BARBARIAN_CHASE, Side::OTHER, 3, false, TroopType::ATTACK, true, Btn(0, 0, 0, 0, 0, 0, 1)},
        {IN_HOME, Side::ALLY, 3, false, TroopType::ATTACK, true, Btn(0, 1, 0, 0, 0, 0, 0)},
        {GO_PLAYER, Side::SELF, 3, true, TroopType::ATTACK, true, Btn(1, 0, 0, 0, 0, 0, 0)},
        {IN_HOME, Side::SELF, 3, false, TroopType::ATTACK, false, Btn(0, 0, 0, 0, 0, 0, 0)},
    };
    // One object serves all the rows, so each expected value must hold whatever row was asked
    // before it.
    GalaxyStates states;
    states.SetUp();
    for (const ButtonCase& c : cases) {
        EXPECT_EQ(states.GetGalaxyBtnStates(c.state, c.side, c.ships, c.rally, c.troop, c.hunter), c.expected)
            << "state " << static_cast<int>(c.state) << ", side " << static_cast<int>(c.side) << ", rally " << c.rally;
    }
}

}  // namespace
