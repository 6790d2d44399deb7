#pragma once

#include "client/fleet/design/state/CreateShipStepData.h"
#include "platform/scene/Component.h"

/// The module step of the middle ship design: the core's modules one a frame in tabs by module type; a tap adds one
/// copy, a tap on a chosen one takes one away, with no limit. From the first change on, its map is the design's.
class FactoryStepModule : public engine::Component {
public:
    Ref<Node> NextBtn;
    int LoadIndex = 0;
    bool ListLoaded = false;
    int ListType = 1;
    static inline bool bBackToThis = false;
    CreateShipStepData::ModuleMap Tmp_Data = MakeShared<std::map<int, int>>();
    Ref<Node> TonnageCnt_Text;
    Ref<Node> OriTable1;
    Ref<Node> OriMoudle1;

    static void BackToThis() { bBackToThis = true; }

    void ClickChangeStep(Ref<Node> button);
    void CloseUI(Ref<Node> button = nullptr);
    void SelectType(Ref<Node> tab);
    void SelectedAdd(Ref<Node> button);
    void SelectedSub(Ref<Node> button);
    void LongPressEnentAdd(Ref<Node> button) { SelectedAdd(button); }
    void LongPressEnentSub(Ref<Node> button) { SelectedSub(button); }
    void OnClickUnit(Ref<Node> infoButton);
    void UpdateModule(int id, bool add);
    void UI_Back();
    void SetPlayerInfo();
    void SetResourceCost();
    void MakeUnitList(int& idx);

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    Task ListDone();
    Task SetUnitInfo(Ref<Node> row);
    Ref<Node> Catalogue() const { return Find("Module/ScrollView/Table"); }

    FIELDS(NextBtn);
};
