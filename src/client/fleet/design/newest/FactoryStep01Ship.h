#pragma once

#include <vector>

#include "client/core_bridge/records/SortClass.h"
#include "platform/scene/Component.h"

/// The hull step of the newest ship design, over the stage: the hulls of the blueprint table in four tabs by class,
/// ordered by level, the chosen hull's name, tonnage and model, the player's resources, and Next to the modules.
/// A view mode hides the step so that the model can be inspected. It reads and sends nothing to the core.
///
/// The list grows by one row a frame, each in its place by level; until it is complete Next is disabled and a tab
/// only records its number.
/// With the core bridge present a hull heavier than 1 is refused with text 206.
class FactoryStep01Ship : public engine::Component {
public:
    static constexpr int kCapacity = 1;
    static constexpr int kNameDigits = 5;

    Ref<Node> NextBtn;
    int LoadIndex = 0;
    bool ListLoaded = false;
    int ListType = 1;
    static inline bool bBackToThis = false;
    Ref<Node> MainUI;
    Ref<Node> ViewBtn_On;
    Ref<Node> ViewBtn_Off;
    Ref<Node> TouchArea1;
    Ref<Node> TouchArea2;
    std::vector<SortClass> Sort_List_Ship;

    static void BackToThis() { bBackToThis = true; }

    void ClickChangeStep(Ref<Node> button);
    void CloseUI(Ref<Node> button = nullptr);
    void SelectType(Ref<Node> tabButton);
    void Selected(Ref<Node> rowButton);
    void OnClickUnit(Ref<Node> infoButton);
    void EnterViewObject(Ref<Node> button = nullptr);
    void ExitViewObject(Ref<Node> button = nullptr);
    void Touch();

    void SetPlayerInfo();
    void UpdateValue_Ship();
    void SetResourceCost();
    void UpdateMesh_Ship();
    void MakeUnitList(int& idx);
    bool CheckUnit(int& idx);

protected:
    void OnEnabled() override;
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    Task ListDone();
    Task SetUnitInfo(Ref<Node> row);
    Ref<Node> Table() const;
    Ref<Node> RowOf(int hull) const;
    bool ListedBefore(Ref<Node> row, Ref<Node> other);
    void ShowTabSelected(int tab);
    void Highlight(int hull, bool on);
    void RevealName();
};
