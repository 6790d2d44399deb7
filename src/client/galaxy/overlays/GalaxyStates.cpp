/*
 * Turns a march's go state into two flag records, one for the overlay parts and one for the
 * command buttons. Both start from the same table row: Apply expands the row's selected or
 * unselected look, while the button methods adjust the row's bits for rally, ship count and troop
 * type and then unpack them. The records are members returned by reference, so a later call on the
 * same object changes what an earlier caller still holds. GetGalaxyBtnStates starts from cleared
 * flags, whereas overlay flags can survive from the previous decision.
 */
#include "client/galaxy/overlays/GalaxyStates.h"

#include <array>

#include "client/core_bridge/PlayerData.h"
#include "client/guild/GuildManager.h"

namespace {

/// How a state shows its overlay.
enum class Look : uint8_t {
    None,  ///< Nothing.
    Keep,  ///< As the last decision left it.
    S1,    ///< Selected, there: detail or fighting, and the buttons.
    S2,    ///< Selected monster: fighting and the buttons.
    S3,    ///< Selected, under way: detail or fighting, time and the buttons.
    U1,    ///< Name, or fighting.
    U2,    ///< Fighting only.
    U3,    ///< Going home: name, or defeated once no ship is left.
    U4,    ///< Name only.
};

/// Buttons as bits.
enum Btn : uint8_t { C = 1, A = 2, B = 4, D = 8, R = 16, M = 32, H = 64 };  // H: the going-home rule

// One table line: a look for each selection and the button bits for the owner and for outsiders.
// The defaults double as the answer for a state without a row: leave the overlay alone and offer
// nothing. Allies have no column, because their one button depends on the rally alone.
struct Row {
    Look selected = Look::Keep;
    Look unselected = Look::Keep;
    uint8_t own = 0;
    uint8_t other = 0;
};

// By go state, 0 to 40. The states that a rally changes are handled apart.
constexpr std::array<Row, 41> kRows{{
    {Look::Keep, Look::Keep, 0, 0},          // IN_HOME
    {Look::S1, Look::U1, B, A | D},          // IN_CAMP
    {Look::None, Look::None, B, A | D},      // IN_MINING
    {Look::S1, Look::U1, C | B, A | D},      // IN_BARBARIAN
    {Look::S1, Look::U1, C | B, A | D},      // IN_PLAYER
    {Look::S1, Look::U1, C | B, A | D},      // IN_PLAYERHOME
    {Look::None, Look::None, 0, A | D | R},  // IN_RALLY_JOIN
    {Look::Keep, Look::Keep, 0, 0},          // IN_FOG
    {Look::Keep, Look::Keep, 0, 0},          // IN_CAMP_ATTACK
    {Look::S2, Look::U2, 0, M},              // IN_BARBARIAN_IDLE
    {Look::S2, Look::U2, 0, M},              // IN_BARBARIAN_ATTACK
    {Look::None, Look::None, B, A | D | R},  // IN_SUPPORT
    {Look::S3, Look::U3, H, H},              // GO_HOME
    {Look::S3, Look::U1, C | B, A | D},      // GO_MINING
    {Look::S3, Look::U1, C | B, A | D},      // GO_BARBARIAN
    {Look::S3, Look::U1, C | B, A | D},      // GO_PLAYER
    {Look::S3, Look::U1, C | B, A | D},      // GO_PLAYERHOME
    {Look::S3, Look::U1, 0, A | D},          // GO_RALLY_JOIN
    {Look::S2, Look::U2, 0, M},              // GO_BARBARIAN_PATROL
    {Look::S2, Look::U2, 0, M},              // GO_BARBARIAN_CHASE
    {Look::Keep, Look::Keep, 0, 0},          // GO_FOG
    {Look::S3, Look::U1, C | B, A | D},      // GO_SUPPORT
    {Look::S3, Look::U1, 0, 0},              // GO_BAR_BASE
    {Look::S1, Look::U1, 0, 0},              // IN_BAR_BASE
    {Look::S3, Look::U1, C | B, A | D},      // GO_STAR
    {Look::S1, Look::U1, C | B, A | D},      // IN_STAR
    {Look::S3, Look::U1, C | B, A | D},      // GO_LEAGUE_BASE
    {Look::S1, Look::U1, C | B, A | D},      // IN_LEAGUE_BASE
    {Look::S3, Look::U1, C | B, A | D},      // GO_LEAGUE_SATEL
    {Look::S1, Look::U1, C | B, A | D},      // IN_LEAGUE_SATEL
    {Look::S3, Look::U1, C | B, A | D},      // GO_GATE
    {Look::S1, Look::U1, C | B, A | D},      // IN_GATE
    {Look::S3, Look::U4, B, 0},              // GO_TRANSPORT
    {Look::None, Look::None, 0, 0},          // IN_TRANSPORT
    {Look::S3, Look::U4, B, 0},              // GO_SCOUT
    {Look::None, Look::None, 0, 0},          // IN_SCOUT
    {Look::Keep, Look::Keep, 0, 0},          // GO_HUNTER
    {Look::Keep, Look::Keep, 0, 0},          // IN_HUNTER
    {Look::S3, Look::U1, C | B, A | D},      // GO_CORE
    {Look::S1, Look::U1, B, A | D},          // IN_CORE
    {Look::Keep, Look::Keep, 0, 0},          // GO_TOTAL
}};

// Rows are picked by position, so kRows must keep the numeric order of the go states; a row
// inserted in the middle would shift each later state onto its neighbour's rule. States such as -1
// or 41 get a default Row instead of an out-of-range access.
Row RowOf(FreeGoState state) {
    return state >= 0 && state < static_cast<int>(kRows.size()) ? kRows.at(static_cast<size_t>(state)) : Row{};
}

/// The states of an attack on a player, a pirate base, a stellar object or a guild building, which a rally leads.
bool IsRallyTargetState(FreeGoState state) {
    using namespace core_api::free_go_state;
    // The range leans on the numbering: GO_BAR_BASE is row 22 and IN_GATE row 31, so the states
    // between them match both under way and arrived, while GO_TRANSPORT at 32 stays out. A new
    // state numbered inside the range would become a rally target too.
    return state == IN_PLAYER || state == IN_PLAYERHOME || state == GO_PLAYER || state == GO_PLAYERHOME ||
           (state >= GO_BAR_BASE && state <= IN_GATE);
}

// Writes a look into flags. Apart from Keep, a look replaces the whole record, so a case names
// only the flags it wants on. The ship count and troop type matter to U3 alone.
void Apply(Look look, int shipCount, bool isFighting, TroopType troopType,
           GalaxyStates::GalaxyUITroopInfoStates& flags) {
    // Has to come before the reset, which would otherwise wipe the flags that Keep promises to
    // preserve.
    if (look == Look::Keep) {
        return;
    }
    flags = {};
    switch (look) {
        case Look::S1:
        case Look::S3:
            // Detail and fighting exclude each other. A selected march in GO_PLAYER that is
            // fighting gets fighting, time and the menu buttons; the same march in IN_PLAYER gets
            // no time.
            flags.m_ShowDetailInfo = !isFighting;
            flags.m_ShowFightingInfo = isFighting;
            flags.m_ShowTimeInfo = look == Look::S3;
            flags.m_ShowMenuBtnInfo = true;
            break;
        case Look::S2:
            // Out of a fight, the menu buttons are the only part left on.
            flags.m_ShowFightingInfo = isFighting;
            flags.m_ShowMenuBtnInfo = true;
            break;
        case Look::U3:
            // Tested before the ship count, so a transport or scout with 0 ships shows its name
            // and not a defeat.
            if (troopType == TroopType::TRANSPORT || troopType == TroopType::SCOUT) {
                flags.m_ShowSimpleInfo = true;
            } else if (shipCount == 0) {
                flags.m_ShowDefeatedInfo = true;
            } else {
                // Goes one level deep at most, since U1 does not call Apply again.
                Apply(Look::U1, shipCount, isFighting, troopType, flags);
            }
            break;
        case Look::U1:
            flags.m_ShowSimpleInfo = !isFighting;
            flags.m_ShowFightingInfo = isFighting;
            break;
        case Look::U2: flags.m_ShowFightingInfo = isFighting; break;
        case Look::U4: flags.m_ShowSimpleInfo = true; break;
        // None is finished by the reset above, and Keep has already returned.
        case Look::None:
        case Look::Keep: break;
    }
}

}  // namespace

// The last view side is not touched, so LastViewSide still answers with the result of the latest
// GetViewSide.
void GalaxyStates::SetUp() {
    m_GalaxyUITroopInfoStates = {};
    m_GalaxyBtnStates = {};
}

GalaxyStates::ViewSide GalaxyStates::GetViewSide(int64_t ownerID) {
    // The player's own id is tested first, so an own march is SELF whatever the guild check would
    // say.
    if (ownerID == PlayerData::id()) {
        m_ViewSide = ViewSide::SELF;
    } else if (GuildManager::IsSameGuild(ownerID)) {
        m_ViewSide = ViewSide::ALLY;
    } else {
        m_ViewSide = ViewSide::OTHER;
    }
    return m_ViewSide;
}

const GalaxyStates::GalaxyUITroopInfoStates& GalaxyStates::GetGalaxyUITroopInfoStates(FreeGoState state, int shipCount,
                                                                                      bool isSelected, bool isFighting,
                                                                                      TroopType troopType) {
    // Both branches fill the same record, so a Keep state can return flags decided for the other
    // selection. After a selected, peaceful IN_CAMP, a call for IN_FOG with isSelected false still
    // returns detail and menu buttons.
    return isSelected ? GetSelectedGalaxyUITroopInfoStates(state, shipCount, isFighting, troopType)
                      : GetUnSelectedGalaxyUITroopInfoStates(state, shipCount, isFighting, troopType);
}

const GalaxyStates::GalaxyUITroopInfoStates& GalaxyStates::GetSelectedGalaxyUITroopInfoStates(FreeGoState state,
                                                                                              int shipCount,
                                                                                              bool isFighting,
                                                                                              TroopType troopType) {
    Apply(RowOf(state).selected, shipCount, isFighting, troopType, m_GalaxyUITroopInfoStates);
    return m_GalaxyUITroopInfoStates;
}

const GalaxyStates::GalaxyUITroopInfoStates& GalaxyStates::GetUnSelectedGalaxyUITroopInfoStates(FreeGoState state,
                                                                                                int shipCount,
                                                                                                bool isFighting,
                                                                                                TroopType troopType) {
    // The defeated part can come only from here: U3 alone sets it, and the table uses U3 just for
    // an unselected march in GO_HOME. An attack troop with 0 ships there gets that flag and no
    // other.
    Apply(RowOf(state).unselected, shipCount, isFighting, troopType, m_GalaxyUITroopInfoStates);
    return m_GalaxyUITroopInfoStates;
}

const GalaxyStates::GalaxyBtnStates& GalaxyStates::GetGalaxyBtnStates(FreeGoState state, ViewSide side, int shipCount,
                                                                      bool hasRallyID, TroopType troopType,
                                                                      bool isInHunterMap) {
    // The side methods for SELF and OTHER, like the hunter rule, write only their own buttons.
    // Without this reset a Camp flag from an earlier SELF call would stay on in an answer for
    // OTHER.
    m_GalaxyBtnStates = {};
    if (isInHunterMap) {
        return GetGalaxyBtnStatesInHunterMao(side == ViewSide::SELF, state);
    }
    switch (side) {
        case ViewSide::SELF: return GetSelfSideGalaxyBtnStates(state, shipCount, hasRallyID, troopType);
        case ViewSide::ALLY: return GetAllySideGalaxyBtnStates(state, shipCount, hasRallyID, troopType);
        case ViewSide::OTHER: return GetOtherSideGalaxyBtnStates(state, shipCount, hasRallyID, troopType);
    }
    // Reached only by a side value outside the enum, and then no button is on.
    return m_GalaxyBtnStates;
}

const GalaxyStates::GalaxyBtnStates& GalaxyStates::GetSelfSideGalaxyBtnStates(FreeGoState state, int shipCount,
                                                                              bool hasRallyID, TroopType troopType) {
    uint8_t buttons = RowOf(state).own;
    // The rally rules override the row in opposite directions. In GO_PLAYER the owner has Camp and
    // Back without a rally id and nothing with one; in GO_RALLY_JOIN the row is 0 and a rally id
    // grants both.
    if (hasRallyID && IsRallyTargetState(state)) {
        buttons = 0;
    } else if (hasRallyID && state == FreeGoState::GO_RALLY_JOIN) {
        buttons = C | B;
    }
    // H is a marker and not a button, so it must be resolved before the bits are unpacked. In
    // GO_HOME, 5 ships of a troop other than a transport give Camp alone; 0 ships or a transport
    // give nothing.
    if (buttons & H) {
        buttons = shipCount != 0 && troopType != TroopType::TRANSPORT ? C : 0;
    }
    m_GalaxyBtnStates.m_ShowCamp = (buttons & C) != 0;
    m_GalaxyBtnStates.m_ShowBack = (buttons & B) != 0;
    return m_GalaxyBtnStates;
}

const GalaxyStates::GalaxyBtnStates& GalaxyStates::GetAllySideGalaxyBtnStates(FreeGoState state, int /*shipCount*/,
                                                                              bool hasRallyID,
                                                                              TroopType /*troopType*/) {
    m_GalaxyBtnStates = {};
    // Reinforce is the only button an ally's march can offer, and it needs both the rally id and a
    // rally target state.
    m_GalaxyBtnStates.m_ShowReinforce = hasRallyID && IsRallyTargetState(state);
    return m_GalaxyBtnStates;
}

const GalaxyStates::GalaxyBtnStates& GalaxyStates::GetOtherSideGalaxyBtnStates(FreeGoState state, int shipCount,
                                                                               bool hasRallyID, TroopType troopType) {
    uint8_t buttons = RowOf(state).other;
    // Comes first so that a transport offers outsiders nothing, whatever its rally id or state.
    if (troopType == TroopType::TRANSPORT) {
        buttons = 0;
    } else if (hasRallyID && IsRallyTargetState(state)) {
        // Replaces the row and does not add to it: GO_BAR_BASE has no outsider buttons in the
        // table, yet with a rally id it offers Attack, Detect and Rally.
        buttons = A | D | R;
    }
    // Only GO_HOME carries H. With 3 ships it becomes Attack and Detect, with 0 ships nothing.
    if (buttons & H) {
        buttons = shipCount != 0 ? A | D : 0;
    }
    m_GalaxyBtnStates.m_ShowAttack = (buttons & A) != 0;
    m_GalaxyBtnStates.m_ShowDetect = (buttons & D) != 0;
    m_GalaxyBtnStates.m_ShowRally = (buttons & R) != 0;
    m_GalaxyBtnStates.m_ShowBARAtk = (buttons & M) != 0;
    return m_GalaxyBtnStates;
}

// Sets three flags and relies on the caller having cleared the rest. The owner gets Camp in any
// state; an outsider gets exactly one of the monster menu and the plain attack.
const GalaxyStates::GalaxyBtnStates& GalaxyStates::GetGalaxyBtnStatesInHunterMao(bool isSelf, FreeGoState state) {
    using namespace core_api::free_go_state;
    // These are the same four states that carry M in the table.
    const bool chasesMonster = state == IN_BARBARIAN_IDLE || state == IN_BARBARIAN_ATTACK ||
                               state == GO_BARBARIAN_PATROL || state == GO_BARBARIAN_CHASE;
    m_GalaxyBtnStates.m_ShowCamp = isSelf;
    m_GalaxyBtnStates.m_ShowBARAtk = !isSelf && chasesMonster;
    m_GalaxyBtnStates.m_ShowAttack = !isSelf && !chasesMonster;
    return m_GalaxyBtnStates;
}
