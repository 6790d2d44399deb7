#pragma once

namespace core_api::guild_job {
/// A rank in a guild. `R5` is the leader, `R4` the chief of an army group.
enum eGuildJob : int {
    R5 = 1,
    R1 = 3,
    R2 = 4,
    R3 = 5,
    R4 = 6,
    Consultant_0 = 10,
    Consultant_1 = 11,
    Consultant_2 = 12,
    Consultant_3 = 13,
};
}  // namespace core_api::guild_job
using core_api::guild_job::eGuildJob;

namespace core_api::guild_building_flag {
/// The bits of a guild building's state.
enum GuildBuildingFlag : unsigned {
    FLAG_CONSTRUCTING = 1,
    FLAG_CONNECTED = 2,
    FLAG_ON_FIRE = 4,
    FLAG_REPAIRING = 8,
    FLAG_UNDER_ATTACK = 16,
};
}  // namespace core_api::guild_building_flag
using core_api::guild_building_flag::GuildBuildingFlag;

namespace core_api::guild_tech_donate_type {
/// What a donation to a technology is paid with.
enum eGuildTechDonateType : int { STAR = 0, CREDIT = 1, RESOURCE = 2 };
}  // namespace core_api::guild_tech_donate_type
using core_api::guild_tech_donate_type::eGuildTechDonateType;
