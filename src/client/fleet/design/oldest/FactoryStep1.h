#pragma once

#include "client/fleet/design/oldest/FactoryStepBase.h"

/// The hull step of the oldest ship design (the scenes "Diy01" to "Diy04"): starts a fresh design, lists the hull
/// blueprints one a frame in tabs by class, and takes a hull within the weight limit onto its turning stage, where it
/// materialises.
class FactoryStep1 : public FactoryStepBase {
public:
    /// The heaviest hull taken with the game running, and in a scene opened on its own.
    static constexpr int kCapacity = 1;
    static constexpr int kDemoCapacity = 15;

    static inline bool bBackToThis = false;
    static void BackToThis() { bBackToThis = true; }

    void MakeUnitList(int& idx);
    bool CheckUnit(int& idx);
    void SelectType(Ref<Node> tab);
    void Selected(Ref<Node> rowButton);
    void OnClickUnit(Ref<Node> infoButton);
    void UpdateValue_Ship();
    void UpdateMesh_Ship() { ShowModel(true); }
    void NextStep();
    void ClickChangeStep(Ref<Node> button);
    void CloseUI(Ref<Node> button = nullptr);

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnFixedStep() override { AdvanceDissolve(); }

private:
    Task ListDone();
    Task SetUnitInfo(Ref<Node> row);
    Ref<Node> Table() const { return Find("List/Table"); }
};
