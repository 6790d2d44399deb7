/*
 * Translates between resource types and sprite names through one table that is searched from the
 * top. Several types share a sprite, so the way back is not exact: DIAMOND gives
 * "icon_res_credit", which reads back as CREDIT. The order of the rows decides such cases.
 */
#include "client/core_bridge/SysPluginData.h"
#include "core_api/enums/ResourceType.h"

namespace {

struct ResourceIcon {
    ResourceType::ResType type;
    std::string_view sprite;
};

using enum ResourceType::ResType;

/// A sprite's first row is the resource that it stands for.
constexpr ResourceIcon kIcons[] = {
    {HE3, "icon_res_he3"},
    {IRON, "icon_res_iron"},
    {GOLD, "icon_res_gold"},
    {DARMATTER, "icon_res_dark_matter"},
    {TIME, "icon_time"},
    {GUILD_CREDITS, "icon_res_guild_credit"},
    {CREDIT, "icon_res_credit"},
    {DIAMOND, "icon_res_credit"},
    {GUILD_HELP_CREDIT, "icon_res_guild_credit"},
    {GUILD_CREDITS_PUBLIC, "icon_res_guild_credit"},
    {GUILD_SCORE, "icon_res_guild_credit"},
    {ACTION_POINT, "icon_res_action_point"},
    {PVE_ACTION_POINT, "icon_res_adventure_point"},
    {STAR, "icon_res_star"},
    {PVE_HONOR_POINT, "icon_res_merit"},
    {WAR_ACHIEVEMENT, "icon_res_merit"},
    {REACTOR_ENERGY, "icon_res_energy"},
    {SPECIAL_CAPTAIN_EXP, "icon_res_experience"},
    {PROFICIENCY, "icon_res_experience"},
    {VIP_POINTS_COUPON, "icon_res_vip"},
    {HE3_COUPON, "icon_res_he3"},
    {IRON_COUPON, "icon_res_iron"},
    {GOLD_COUPON, "icon_res_gold"},
    {DARK_MATTER_COUPON, "icon_res_dark_matter"},
    {GUILD_CREDITS_COUPON, "icon_res_guild_credit"},
    {CREDITS_COUPON, "icon_res_credit"},
    {ACTION_POINT_COUPON, "icon_res_action_point"},
};

// The range check relies on the order of the enumeration: a value placed between its two ends
// counts as a time item too.
bool IsTimeItem(int type) {
    return type == WAITING_TIME_DEDUCTION_SHIP_TECH || type == WAITING_TIME_DEDUCTION_STATION_TECH ||
           (type >= WAITING_TIME_DEDUCTION_COMMON && type <= WAITING_TIME_DEDUCTION_FIX_SHIP);
}

}  // namespace

std::string ResourceType::GetSpriteName(int type) {
    // Time items have no rows of their own and borrow the one for TIME.
    const int shownAs = IsTimeItem(type) ? TIME : type;
    for (const ResourceIcon& icon : kIcons) {
        if (icon.type == shownAs) return std::string(icon.sprite);
    }
    // A type without a row may still be an item, which gets the common item icon; an unknown
    // number gives an empty name.
    return SysPluginData::GetItemData(type) ? ResItemStaticIconName : "";
}

ResourceType::ResType ResourceType::GetResType(std::string_view spriteName) {
    for (const ResourceIcon& icon : kIcons) {
        if (icon.sprite == spriteName) return icon.type;
    }
    // The common item icon has no row either, so it ends here.
    return NONE;
}
