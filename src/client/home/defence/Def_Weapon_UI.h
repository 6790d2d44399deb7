#pragma once

#include <array>
#include <vector>

#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/UI_Mode.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine
namespace ui {
class Grid;
class Label;
class ScrollView;
class TweenAlpha;
}  // namespace ui
class Panel_InfoPage_New;
class SingleLineButton;
class UI_TitleController;

/// The defence weapons window (scene 1057): the defence modules that the player has blueprints for, dragged into
/// the base's six slots or fitted at random, with the defence centre's hit points, shield and power as the fitting
/// would make them. Its second page prices the fitting and sends it. A hologram of the base stands behind both pages,
/// and the camera flies between two viewpoints as they change.
class Def_Weapon_UI : public engine::Component {
public:
    static constexpr int ModuleSlotMax = 6;
    static constexpr int kFirstLockedSlot = 3;
    /// A module of the list, by its table id and level.
    struct SortRow {
        int ID = 0;
        int Data1 = 0;
    };

    static inline Ref<Def_Weapon_UI> _instance;

    void SwitchPage();
    void OnClick_Button_Back() { SwitchPage(); }
    void CloseUI();
    void _AutoSet();
    /// From the drag list: a cell (its index among the grid's children) dropped on a slot, or -1 to empty it.
    void _EventCallBack(int slotIdx, int ListIdx);
    void Selected(Ref<Node> obj, bool bPress);
    void _Show_Info_Window(int type, int ins_id, int tableID);
    void _Press_Hint(Ref<Node> go, bool bPress);
    void _NotAllowMsg(int techID);
    void SetBaseModule();
    void _Modify_Check();
    void _SetHomeBaseInfo(bool edit);
    void Set_Object_Red_Tip();
    void Clear_Red_Point();
    void _Resp_Equip();
    void _SendRequest_Equip();
    void _SetUnitState(Ref<Node>, int) {}
    void _Init_Pop_Page();
    void _OnClick_Show_Pop_Page(Ref<Node> obj);
    void _OnClick_Close_Pop_Page(Ref<Node> obj);

    /// Whether two fittings hold the same modules, in whatever slots.
    static bool SameModules(std::array<int, ModuleSlotMax> a, std::array<int, ModuleSlotMax> b);
    /// The list's order: the highest level first, equal levels as the blueprints come.
    static void SortList(std::vector<SortRow>& rows);
    /// The id in a cell's name, "Unit_00123".
    static int IdOfCell(const Ref<Node>& cell);
    /// Whether an automatic fitting can put another module into an open slot than the one it holds.
    bool AutoFitCanChange() const;

    UI_Mode _UIMode;
    std::array<int, ModuleSlotMax> baseModule{};
    /// A module id, 0 for an empty slot and -1 for a locked one.
    std::array<int, ModuleSlotMax> _Edit{};
    Ref<Node> _Button_AutoFit;
    int _UnLockedIndex = kFirstLockedSlot;
    int _PanelPage = 0;
    bool _ListLoaded = false;
    int _SelectedId = 0;
    std::vector<SortRow> Sort_List_Module;

private:
    void OnCreated() override;
    void OnStarted() override;
    void _InitSet();
    void _SetNotAllow();
    void _MakeDataList();
    void SetGridUnitInfo(const Ref<Node>& cell, const SortRow& row);
    void ListDone();
    void ShowSlotIcon(int slot, int moduleId);
    void TweenCamera(bool forward);
    /// The cell of row `idx` of the sorted list, made under the grid; none past the end.
    Ref<Node> _MakeList(int idx);
    Task BuildCells();
    Task FlyCamera(bool forward);
    Task FadePages(bool forward);
    int CentreRowId() const;

    Ref<ui::ScrollView> _ScrollView;
    Ref<ui::Grid> _Grid;
    Ref<Node> _Clone;
    std::array<Ref<Node>, ModuleSlotMax> _Slot_Module{};
    Ref<UI_TitleController> _Cpn;
    Ref<SingleLineButton> SingleLineButton_Done;
    Ref<Panel_InfoPage_New> _InfoWindow;
    std::array<Ref<ui::Label>, 3> _Label_Info_Value{};
    Ref<engine::Material> _Material_HomeSky;
    Ref<engine::Camera> _Camera;
    std::array<Ref<Node>, 2> _CameraPosition{};
    /// The page turn's flight and fade, which the next turn stops; the list's build runs on through both.
    TaskHandle _Flight;
    TaskHandle _Fade;
    Ref<Node> m_MainPage;
    Ref<Node> m_ConfirmPage;
    /// The veil while the module list is built, which its last cell ends, and no other part's.
    TimeoutManager::Waits _ListBuilt;
};
