#pragma once

namespace core_api::activity_type {
/// The kind of an event.
enum ActivityType : int {
    NULL_ = 0,
    NEWS = 1,
    PROMOTE = 2,
    INTEGRAL = 3,
    DESIGNATE = 4,
    DAILY_CHECK_IN = 5,
    ITEM_GATHER = 6,
    DEMAND_REDUCTION = 7,
    KILL_MOB = 8,
    KIND_9 = 9,
    RAZERURERA = 10,
    KIND_11 = 11,
    KIND_12 = 12,
    KIND_13 = 13,
    KIND_14 = 14,
    KIND_15 = 15,
    NEW_ENTRANCE = 17,
    MAX = 18,
};
}  // namespace core_api::activity_type
using core_api::activity_type::ActivityType;

namespace core_api::activity_level_tag {
/// Who takes part in an event together.
enum ActivityLevelTag : int {
    PERSONAL = 1,
    GUILD = 2,
    GALAXY = 3,
};
}  // namespace core_api::activity_level_tag
using core_api::activity_level_tag::ActivityLevelTag;
