#pragma once

#include <map>
#include <vector>

#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/ShipQuantity.h"
#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

/// The done step of the middle ship design: the hull's name and type, the modules of the design, which a tap counts
/// down, and how many ships to build within a carry allowance drawn once a visit, in tenths of a ship on the slider.
/// The done button gathers the order and marks it pending; this flow sends no order.
class FactoryStepDone : public engine::Component {
public:
    using SetInfo = Action<>;

    Ref<Node> Done_Btn;
    Ref<Node> Ruby_Btn;
    Ref<Node> ShipObject;
    Ref<Node> Ship_Pt;
    static inline bool bBackToThis = false;
    bool SendRequest = false;
    ShipQuantity Quantity;
    int UserCarryMax = 0;
    int ThisStep = 0;
    Ref<Node> OriTable;
    Ref<Node> OriMoudle;
    Ref<Node> TimeCnt_Text;
    bool ResourceEnough = true;
    SetInfo InfoFunc;
    /// The order's modules: id and count in turn.
    std::vector<int> OrderModules;

    static void BackToThis() { bBackToThis = true; }

    void Active_Btn_Done(Ref<Node> button = nullptr);
    void Active_Btn_Ruby(Ref<Node> = nullptr) {}
    void CloseUI(Ref<Node> button = nullptr);
    void ClickChangeStep(Ref<Node> button);
    void ClickAdd();
    void ClickSub();
    void ScrollSlider();
    void SelectedSub(Ref<Node> button);
    void LongPressEnentSub(Ref<Node> button) { SelectedSub(button); }
    void BackStep();
    void Set();
    void Step0();
    void Step1() { UpdateValue_Ship(); }
    void Step2();
    void SetPlayerInfo();
    void SetResourceCost() {}
    /// This step shows no build time: "Time/Label_Number" keeps the scene's text.
    void SetBuildTime() {}
    void UpdateValue_Ship();
    void UpdateMesh_Ship();
    /// Reads the hull's blueprint and the design's module rows; adds nothing to `cost`.
    void CostCount(std::map<int, int>& cost) const { design::CostCount(cost, true); }
    /// The most ships of the design's hull that the allowance carries.
    void ComputeMaximum();

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    Task UpdateModule_Value();
    Task WaitForResp();

    FIELDS(Ship_Pt, OriTable, OriMoudle, ResourceEnough);
};
