#pragma once

/// The enumerations of the lists of a rally's or a team's members.
struct TroopDetailsEnums {
    /// Which kind of list is shown.
    enum class TroopDetailsScene { NULL_, RALLY, BE_RALLY, REINFORCE };
};
