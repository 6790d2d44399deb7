#pragma once

/// The waits that a rally can be opened with. Each is the id of the designer constant that holds its length.
enum class RallyTimeType { RallyTimeType1 = 561, RallyTimeType2, RallyTimeType3, RallyTimeType4, RallyTimeType5 };

/// The enumerations of the rally views.
struct RallyInfoEnums {
    enum class RallyPage { WAR_PAGE, WAR_DETAILS_PAGE };
    enum class RallyAllianceOrEnemy { ALLIANCE, ENEMY };
    /// A rally of the player's guild, or one against it.
    enum class RallyBehavior { ACTIVE, PASSIVE };
    enum class RallyStatus { NULL_, PREPARE, WAIT, MARCH, BATTLE = 7, BE_INVESTIGATE, ARRIVED = 20 };
    enum class RallyFightArrow { LEFT_TO_RIGHT, RIGHT_TO_LEFT };
    using RallyTimeType = ::RallyTimeType;
};
