#pragma once

#include <map>
#include <vector>

#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/oldest/FactoryStepBase.h"

/// The confirmation step of the oldest ship design: the hull's figures, its turning model, the commander's name, the
/// fitted modules (a tap takes one away) and the build time, set up one stage a frame. OK gathers the build list;
/// nothing is sent.
class FactoryStep4 : public FactoryStepBase {
public:
    using SetInfo = Action<>;

    static inline bool bBackToThis = false;
    /// The next visit sets the step up again from its first stage.
    static void BackToThis() { bBackToThis = true; }

    Ref<Node> OK_Btn;
    bool SendRequest = false;
    int ThisStep = 0;
    Ref<Node> OriTable;
    Ref<Node> OriMoudle;
    Ref<Node> TimeCnt_Text;
    SetInfo InfoFunc;
    /// Module id and count in turn.
    std::vector<int> BuildList;

    void ConfirmClick(Ref<Node> button = nullptr);
    void CloseUI(Ref<Node> button = nullptr);
    void ClickChangeStep(Ref<Node> button);
    void BackStep();
    void SelectedSub(Ref<Node> button);
    void LongPressEnentSub(Ref<Node> button) { SelectedSub(button); }
    void Set();
    void Step0();
    void Step1();
    void Step2() { UpdateValue_Captain(); }
    void Step3();
    void SetBuildTime();
    /// Reads the design's module rows; adds nothing to `cost`.
    void CostCount(std::map<int, int>& cost) const { design::CostCount(cost, false); }
    void UpdateValue_Ship();
    void UpdateMesh_Ship();
    void UpdateValue_Captain();

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    Task UpdateModule_Value();

    FIELDS(OK_Btn);
};
