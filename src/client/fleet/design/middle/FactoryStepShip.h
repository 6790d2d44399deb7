#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Material;
}

/// The ship step of the middle ship design (the scenes "DiyShip", "DiyModule", "DiyDone"): starts a fresh design,
/// lists the hull blueprints one a frame in four tabs by class, and takes a hull within the weight limit. The stage,
/// where one is open, shows the hull. The module and done steps share its resource bar.
class FactoryStepShip : public engine::Component {
public:
    /// The heaviest hull taken with the game running, and in a scene opened on its own.
    static constexpr int kCapacity = 1;
    static constexpr int kDemoCapacity = 15;

    Ref<Node> NextBtn;
    Ref<Node> BlackBoard;
    Ref<Node> ShipObject;
    Ref<Node> Ship_Pt;
    int LoadIndex = 0;
    bool ListLoaded = false;
    int ListType = 1;
    static inline bool bBackToThis = false;
    Ref<engine::Material> ShipMaterial;

    static void BackToThis() { bBackToThis = true; }

    void ClickChangeStep(Ref<Node> button);
    void CloseUI(Ref<Node> button = nullptr);
    void SelectType(Ref<Node> tab);
    void Selected(Ref<Node> rowButton);
    void OnClickUnit(Ref<Node> infoButton);
    void PlayAnimator(Ref<Node> button = nullptr);
    void EndAnimator();
    void SetPlayerInfo();
    void SetResourceCost();
    void NextStep();
    void UpdateMesh_Ship();
    void MakeUnitList(int& idx);
    bool CheckUnit(int& idx);

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnFixedStep() override;

private:
    Task ListDone();
    Task SetUnitInfo(Ref<Node> row);
    Ref<Node> Table() const { return Find("Ship/ScrollView/Table"); }
    void ShowName(int hull);

    FIELDS(NextBtn, BlackBoard, ShipObject, Ship_Pt, ShipMaterial);
};
