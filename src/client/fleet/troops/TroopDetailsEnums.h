#pragma once

/// The enumerations of the lists of a rally's or a team's members.
struct TroopDetailsEnums {
    /// Which kind of list is shown. A be-rally list shows the defenders of a member under a rally attack.
    enum class TroopDetailsScene { NULL_, RALLY, BE_RALLY, REINFORCE };
    /// Which kind of member row a group feeds: a rally member, a member in a team's list, or the player's own troop
    /// in the reinforcement window.
    enum class ExpandItemUseIn { NULL_, RALLY, MANAGE_REINFORCE, NORMAL_REINFORCE };
    /// How many lines of four ship cells a ship row has.
    enum class TroopDetailsSubItemHeight { HEIGHT_1, HEIGHT_2, HEIGHT_3, HEIGHT_4, HEIGHT_5 };
    enum class TroopDetailsMsgItemHeight { HEIGHT_1, HEIGHT_2 };
};
