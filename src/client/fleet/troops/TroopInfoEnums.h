#pragma once

/// The enumerations of the troop panel.
struct TroopInfoEnums {
    /// A page of the panel, or the layout of a troop's icon.
    enum class IconTroopType { NULL_, QUEUE, TROOP, HERO, EXP_ADD };
    /// The action that troops are listed for, or the state that rules one troop out.
    enum class TroopListEvent {
        NULL_,
        DEAD,
        MARCH_AP,
        MARCH_LOAD,
        MINING,
        REINFORCE,
        RALLY,
        RALLY_ING,
        TRANSPORT,
        SCOUT
    };
    /// How the troop's power compares with the target's, from far weaker to far stronger.
    enum class FormatPowerHintType { NULL_, TYPE_1, TYPE_2, TYPE_3, TYPE_4, TYPE_5 };
};
