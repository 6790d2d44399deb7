#pragma once

#include <span>

#include "platform/scene/Component.h"

/// The defence weapons window's request: the fitting that its pages edited, paid for with resources or credits.
class Def_Weapon_GameLogic : public engine::Component {
public:
    static inline Ref<Def_Weapon_GameLogic> _instance;

    /// `Ruby` 1 pays with credits, 0 with resources.
    static void _SendRequest_Equip(int Ruby);
    static void _RespCall_Equip(int result);
    static void GetBaseModule(std::span<int> baseModule);

private:
    void OnCreated() override { _instance = this; }
};
