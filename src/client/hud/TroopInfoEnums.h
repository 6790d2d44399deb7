#pragma once

/// The enumerations of the troop panel.
struct TroopInfoEnums {
    /// A page of the panel, or the layout of a troop's icon.
    enum class IconTroopType { NULL_, QUEUE, TROOP, HERO, EXP_ADD };
    /// The four parts of a troop's icon that each layout places.
    enum class IconTroopObj { LV, HERO, STATUS, PICK };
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
    /// What the pane of a troop entry says, and which of its four layouts it uses.
    enum class DescriptionType {
        NULL_,
        MSG_CRASH,
        MSG_STATION,
        MSG_TRANSPORT,
        MSG_RALLY,
        MAKE_TROOP,
        TROOP_MARCH_AP,
        TROOP_MARCH_LOAD,
        RALLY,
        EXPLORATION,
        EXPLORATION_STANDBY,
        EXPLORATION_FOG,
        MSG_SCOUT
    };
    /// The march button of the pane: green with the march time for the two march kinds, grey for the rest.
    enum class DescriptionSize3BtnStatus { NULL_, MARCH_AP, MARCH_LOAD, RALLY_JOINED, RALLY_OVER, REINFORCE_OVER };
    enum class DescriptionPage { PAGE_1, PAGE_2 };
    /// The rally's four waiting times, in the order of their rows.
    enum class DescriptionRallyTime { TIME_1, TIME_2, TIME_3, TIME_4 };
    enum class TroopListItemType { EMPTY, TROOP };
    /// The values are not in the order of the list.
    enum class QueueListItemType { NULL_ = 0, MARCH = 3, ASSIST = 2, EXPLORATION = 1 };
    /// How the troop's power compares with the target's, from far weaker to far stronger.
    enum class FormatPowerHintType { NULL_, TYPE_1, TYPE_2, TYPE_3, TYPE_4, TYPE_5 };
};
