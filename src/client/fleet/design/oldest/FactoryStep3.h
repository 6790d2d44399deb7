#pragma once

#include "client/fleet/design/oldest/FactoryStepBase.h"
#include "client/fleet/design/state/CreateShipStepData.h"

/// The module step of the oldest ship design: the module catalogue in up to 21 tabs by module type, where taps add
/// modules to the design, and a panel of the fitted modules once the catalogue is closed; a tap on a fitted module
/// takes one away. No tonnage or count is limited.
///
/// Until the first commit or return the step works on a map of its own; after that on the design's map itself.
class FactoryStep3 : public FactoryStepBase {
public:
    static constexpr int kMostTabs = 21;

    enum ENUM_EditType { EditType_LIST = 0, EditType_SELECTED = 1 };

    static inline bool bBackToThis = false;
    static void BackToThis() { bBackToThis = true; }

    CreateShipStepData::ModuleMap Tmp_Data = MakeShared<std::map<int, int>>();
    Ref<Node> OriTable1;
    Ref<Node> OriMoudle1;
    Ref<Node> OriTable2;
    Ref<Node> OriMoudle2;
    Ref<Node> TonnageCnt_Text;
    ENUM_EditType EditType = EditType_LIST;

    void MakeUnitList(int& idx);
    void SelectType(Ref<Node> tab);
    void SelectedAdd(Ref<Node> button);
    void SelectedSub(Ref<Node> button);
    void LongPressEnentAdd(Ref<Node> button) { SelectedAdd(button); }
    void LongPressEnentSub(Ref<Node> button) { SelectedSub(button); }
    /// Changes one count; `list` 0 is the catalogue's table of the choice, 1 the panel of fitted modules.
    void UpdateMyModule(int id, bool add, int list);
    /// Closes the catalogue to show the fitted modules, or opens it again.
    void ToggleList(Ref<Node> panel);
    void OnClickUnit(Ref<Node> infoButton);
    void UpdateValue_Ship();
    void NextStep();
    void ClickChangeStep(Ref<Node> button);
    void CloseUI(Ref<Node> button = nullptr);
    void ToggleCatalogue() { ToggleList(Find("List")); }

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    Task ListDone();
    Task SetUnitInfo(Ref<Node> row);
    Task ClearModule(int list);
    Task SetNewModule(int list);
    Ref<Node> Catalogue() const { return Find("List/List_Module/Table"); }
    Ref<Node> TableOf(int list) const;
    Ref<Node> TemplateOf(int list) const;
};
