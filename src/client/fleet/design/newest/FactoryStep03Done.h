#pragma once

#include <array>
#include <map>
#include <vector>

#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/common/ShipQuantity.h"
#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

/// The summary step of the newest ship design: the hull's type and figures, a quantity slider with plus and minus,
/// and for that quantity the costs of hull and modules, the weight against the carry maximum and the build time,
/// beside the player's stocks. The confirm button checks the stocks and prepares the build list; nothing is sent.
///
/// The quantity is counted in tenths of a ship, so that the slider moves smoothly: 10 is one ship. The costs are
/// multiplied by that value itself, the weight and the time by whole ships.
class FactoryStep03Done : public engine::Component {
public:
    using SetInfo = Action<>;

    Ref<Node> Done_Btn;
    Ref<Node> Ruby_Btn;
    static inline bool bBackToThis = false;
    bool SendRequest = false;
    ShipQuantity Quantity;
    int UserCarryMax = 0;
    int ThisStep = 0;
    Ref<Node> OriTable;
    Ref<Node> OriMoudle;
    Ref<Node> TimeCnt_Text;
    int TonnageCnt = 0;
    Ref<Node> InfoWindow;
    bool ResourceEnough = true;
    SetInfo InfoFunc;
    /// The last build list prepared: module id and count in turn.
    std::vector<int> BuildList;

    static void BackToThis() { bBackToThis = true; }

    void CloseUI(Ref<Node> button = nullptr);
    void ClickChangeStep(Ref<Node> button);
    void BackStep();
    void ClickAdd();
    void ClickSub();
    void ScrollSlider();
    void Active_Btn_Done(Ref<Node> button = nullptr);
    void Active_Btn_Ruby(Ref<Node> = nullptr) {}
    void OnClickShowView(Ref<Node> button = nullptr);
    void SelectedSub(Ref<Node> button);
    void LongPressEnentSub(Ref<Node> button) { SelectedSub(button); }

    void Set();
    void Step0();
    void Step1() { UpdateValue_Ship(); }
    void Step2();
    void SetPlayerInfo();
    void SetResourceCost();
    void SetBuildTime();
    /// Reads the design's module rows; adds nothing to `cost`.
    void CostCount(std::map<int, int>& cost) const { design::CostCount(cost, false); }
    void UpdateValue_Ship();
    void Set_Info();
    void ShowView(Ref<Node> button = nullptr);
    void SetDetail_Info();

    /// The costs of one design per slot of the top bar, hull and modules.
    std::array<long long, 5> CostSums() const;

protected:
    void OnEnabled() override;
    void OnCreated() override;
    void OnFrame() override;

private:
    Task UpdateModule_Value();
    Task WaitForResp();
    void ComputeMaxima();
    static void SwitchButton(const Ref<Node>& button, bool on);
};
