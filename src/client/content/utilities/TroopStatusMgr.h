#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Component.h"

/// The icons of a march's states.
class TroopStatusMgr : public engine::Component {
public:
    /// Sprite names by state; empty where a state has none.
    // clang-format off
    static constexpr std::array<std::string_view, 30> statusIcon{
        "",
        "icon_collect_speed", "icon_collect_goto", "icon_collect_back",
        "icon_hunt_goto", "icon_hunt_back",
        "icon_attack_goto", "icon_attack_back", "icon_attack_speed", "icon_attack_speed",
        "", "", "", "", "", "", "",
        "icon_res_goto", "icon_res_back",
        "", "",
        "icon_attack_goto", "icon_attack_back", "icon_attack_speed",
        "icon_attack_goto", "icon_attack_back", "icon_attack_speed",
        "icon_attack_goto", "icon_attack_back", "icon_attack_speed",
    };
    // clang-format on

    /// Has no effect.
    static void _UpdatingUnit(int /*troop_Id*/, int /*troop_Type*/, Ref<Node> /*obj*/, bool /*switchAB*/) {}
};
