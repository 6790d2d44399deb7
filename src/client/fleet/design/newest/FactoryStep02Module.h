#pragma once

#include "client/fleet/design/state/CreateShipStepData.h"
#include "platform/scene/Component.h"

/// The module step of the newest ship design: the core's modules in seven tabs by show type; a tap adds one copy to
/// the design and a tap on a chosen entry takes one away. Each tab counts its chosen copies. No limit is checked.
/// "Btn_ModuleInfo" opens a detail window of the chosen modules and the hull's figures.
///
/// From the first change on, the step's map is the design's module map itself, so that a new hull empties it.
class FactoryStep02Module : public engine::Component {
public:
    static constexpr int kTabs = 7;

    Ref<Node> NextBtn;
    int LoadIndex = 0;
    bool ListLoaded = false;
    /// 0 before a tab is taken.
    int ListType = 0;
    static inline bool bBackToThis = false;
    CreateShipStepData::ModuleMap Tmp_Data = MakeShared<std::map<int, int>>();
    Ref<Node> TonnageCnt_Text;
    Ref<Node> OriTable1;
    Ref<Node> OriMoudle1;
    /// The open detail pop-up, or none.
    Ref<Node> InfoWindow;
    int TonnageCnt = 0;

    static void BackToThis() { bBackToThis = true; }

    void ClickChangeStep(Ref<Node> button);
    void CloseUI(Ref<Node> button = nullptr);
    void OnClickShowView(Ref<Node> button = nullptr);
    void SelectType(Ref<Node> tabButton);
    void SelectedAdd(Ref<Node> button);
    void SelectedSub(Ref<Node> button);
    void LongPressEnentAdd(Ref<Node> button) { SelectedAdd(button); }
    void LongPressEnentSub(Ref<Node> button) { SelectedSub(button); }
    void EventCallSub(Ref<Node> button) { LongPressEnentSub(button); }
    void OnClickUnit(Ref<Node> infoButton);
    void NextStep();

    void UpdateModule(int ID, bool Add_or_Sub);
    void UI_Back();
    void SetTypeCount();
    void SetPlayerInfo();
    void SetResourceCost();
    void MakeUnitList(int& idx);

    void ShowView(Ref<Node> button = nullptr);
    void SetDetail_Info();
    void CloseView();

protected:
    void OnEnabled() override;
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    Task ListDone();
    Task SetUnitInfo(Ref<Node> row);
    Ref<Node> Catalogue() const;
    void ShowCaption();
    void UpdateDetail(int id, bool keep, int count);
};
