#pragma once

#include "client/fleet/design/oldest/FactoryStepBase.h"

/// The commander step of the oldest ship design: the player's captains one a frame, one of whom commands the design,
/// beside the read-out and the turning model of the chosen hull. Its tabs filter nothing.
class FactoryStep2 : public FactoryStepBase {
public:
    static inline bool bBackToThis = false;
    static void BackToThis() { bBackToThis = true; }

    void MakeUnitList(int& idx);
    void SelectType(Ref<Node> tab);
    void Selected(Ref<Node> rowButton);
    void OnClickUnit(Ref<Node> infoButton);
    void UpdateValue_Ship();
    void UpdateMesh_Ship() { ShowModel(false); }
    void NextStep();
    void ClickChangeStep(Ref<Node> button);
    void CloseUI(Ref<Node> button = nullptr);
    /// Every captain may command.
    static bool IsAllowedToEdit(int) { return true; }

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    Task ListDone();
    Task SetUnitInfo(Ref<Node> row);
    Ref<Node> Table() const { return Find("List/Table"); }
};
