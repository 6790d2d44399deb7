#pragma once

#include <array>
#include <vector>

#include "client/core_bridge/records/SortClass.h"
#include "client/startup/flow/TimeoutManager.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class ModuleDrag;
namespace ui {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace ui

/// The factory's module page: the picked stack's seven slots and the player's module blueprints by type. Modules are
/// dragged into slots, a tap empties a slot, and auto-fit fills the empty open ones; the values shown are the core's
/// for the edited fitting. Done leads to the confirm page, which sends `_EditModule`.
class Factory_Ship_New_Page_Ship_Modify : public engine::Component {
public:
    /// What the page does when it is made; the window runs it itself, since it makes the page hidden.
    void CreationSetUp();
    static inline Ref<Factory_Ship_New_Page_Ship_Modify> _instance;
    static constexpr int kSlots = 7;
    static constexpr int kTabs = 6;
    static constexpr int kNoTab = 8;

    void _InitPage();
    void _MakeDataList();
    /// Entered from any page but the confirm page: the edit starts from the stack's own modules.
    void _Set();
    void _Set_Ship_Info();
    void _Set_Module_Info();
    void _ClickModuleType(int type);
    void Selected(Ref<Node> button);
    void _EventCallBack(int slotIdx, int listIdx);
    void _DragCallBack(int id);
    void _AutoSet_1();
    void _AutoSet_2();
    void SortBy_Ship_Lv();
    void _OnClickConfirm();
    void _OnClick_Disable();
    void _Show_Info_Window(int type, int id, bool withModifingArray);
    void _Press_Hint(Ref<Node> pressed, bool isPressed);
    void ListDone();
    void DelayShow();
    void Set_Object_Red_Tip();
    void Click_Info_Icon(int textId, Ref<Node> at);
    void _SetMesh(int tableID);
    /// Whether the fitted modules differ from the stack's, as a set: moving one to another slot is no change.
    static bool Changed(const std::vector<int>& fitted, const std::array<int, kSlots>& edited);

    int currPanelDepth = -1;
    int _SelectedId = 0;
    bool _ListLoaded = false;
    int _LoadIndex = 0;
    int _unitVisibleCnt = 0;
    std::array<int, kSlots> _EditModule{};
    int _ListType = kNoTab;
    std::vector<SortClass> Sort_List_Module;

private:
    void OnCreated() override { CreationSetUp(); }
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFixedStep() override;

    void MakeUnitList(int& index);
    bool CheckUnit(int index);
    Task SetGridUnitInfo(Ref<Node> row);
    Task Reset_Menu();
    void _SetNotAllowClick(int instanceID);
    void _Modify_Check();
    bool _ModuleFit(int idx, int id);
    void ShowIcon(int slot, int module);
    int PickedId() const;

    Ref<ui::Sprite> _Sprite_ShipType;
    Ref<ui::Label> _Label_ShipLV, _Label_ShipName;
    std::array<Ref<ui::Label>, 7> _Label_Info_Value{};
    Ref<Node> _Button_Info;
    Ref<ui::ScrollView> _ScrollView_Menu;
    Ref<ui::Grid> _Grid_Menu;
    Ref<Node> _Object_Clone;
    Ref<ui::Widget> _Widget_Grid;
    std::array<Ref<Node>, kSlots> _Slot_Module{};
    std::array<Ref<Node>, kTabs> _Button_ModuleType{};
    Ref<Node> _SelectPoint;
    Ref<Node> _Object_Done;
    Ref<Node> _Button_Auto;
    Ref<ModuleDrag> _ModuleDrag;
    bool m_Prepared = false;
    /// The veil while the module list is laid out.
    TimeoutManager::Waits m_ListWaits;
};
