#pragma once

#include <array>

#include "platform/scene/Component.h"

class SingleLineButton;

/// The defence weapons window's second page: the edited fitting, what mounting it costs against what the player
/// holds, and two ways to pay: with resources when all suffice, or with credits when some are short.
class Def_Weapon_Confirm : public engine::Component {
public:
    static inline Ref<Def_Weapon_Confirm> _instance;

    void SetUp();
    /// Prices the fitting again; the window calls it each time it shows the page.
    void _Set();
    void OnCreate_ByRes();
    void OnCreate_ByGem();
    void ConfirmUse(int result);
    void OnClickAddResource(int resType, int needValue);
    void ClosePopUI() { SetResourceCost(); }
    void SetResourceCost();

    bool resEnough = true;
    bool _ModifyByRuby = false;
    int _Ruby_Cost = 0;

private:
    void _SetModule();
    void UpdateImmediatelyDoneBtn();

    std::array<Ref<Node>, 4> _Object_Res{};
    std::array<Ref<Node>, 6> _Slot_Module{};
    Ref<Node> _NoneCost;
    Ref<Node> m_CostList;
    Ref<SingleLineButton> SingleLineButton_Btn_Res;
    Ref<SingleLineButton> SingleLineButton_Btn_Ruby;
};
