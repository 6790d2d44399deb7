#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "client/core_bridge/records/SortClass.h"
#include "core_api/records/HomeRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class Marquee_Label;
class Panel_InfoPage_New;
class UI_RightPageController;
namespace ui {
class Button;
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
}  // namespace ui

/// The choice page of the blueprint scene: the player's blueprints of the scene's kind in a level list and a class
/// list, filtered by sub-type, with the running blueprint job in a tip.
///
/// The units are built one list entry per fixed step, behind the veil, while the lists are nearly transparent.
class Factory_Upgrade_Page1 : public engine::Component {
public:
    /// A blueprint as the lists show it.
    struct TechListData {
        /// The row that describes its current level: the one before the listed id while it can be raised.
        int m_tableID = 0;
        int m_quality = 0;  ///< Its class, 1 to 6.
        int m_state = 0;    ///< A `DrawingState`.
    };

    static inline Ref<Factory_Upgrade_Page1> _instance;
    /// A ship or module id whose blueprint is chosen when the list is ready; -1 for none.
    static inline int initModuleDataID = -1;

    /// The chosen blueprint; 0 for none.
    int _SelectedId = 0;
    /// The blueprint of the job in the tip; 0 for none.
    int Procing_ID = 0;
    /// Blueprint to `DrawingState`: the speed-up pop-up names a blueprint job by it.
    std::map<int, int> _DrawingTechList;
    std::map<int, TechListData> _DrawingTechList_Quailty;
    Ref<Panel_InfoPage_New> _InfoWindow;
    int ListType = 1;
    int tab = 0;

    void SetUp();
    /// Reads the list again and builds both lists anew; the argument is not used.
    void RefreshList(int Procing_ID = 0);
    /// Reads the list again and refreshes the units in place, or builds both lists anew when a blueprint has moved on
    /// to its next level.
    void UpdateUnitState();
    void _DoneSquence_CallBack(int64_t type, int64_t id);
    void CancelProc();
    void OnClickSpeedUpProc();

    void OnClickTab_(int tabIndex);
    void ClickShipType(int type, bool typeClick);
    void ClickModuleType(int type, bool typeClick);
    void Selected(Ref<Node> obj);
    void SetOnclickDrawing(int moduleID);
    void Init_SquenceData();
    void _Show_Info_Window(int type, int ins_id, int tableID);

    /// The record of the live page's chosen blueprint; empty without one.
    static TechListData Selection();
    static int SelectedIdOfLivePage() { return _instance ? _instance->_SelectedId : 0; }

    /// Reads the (id, state) pairs of the core's answer into the maps and the ordered list.
    void ReadDrawingList(std::span<const int> pairs);
    /// The row that describes a blueprint's current level.
    static int TableIdOf(int id, int state);
    /// The id written in a unit's name, "Unit_01001".
    static int IdOfUnit(const Ref<Node>& unit);
    const std::vector<SortClass>& OrderedList() const { return Sort_List_Data; }
    bool ListLoaded() const { return _ListLoaded; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFixedStep() override;

    static void GetDrawingTechListCallback(std::span<const int> array);
    void RequestList();
    void MakeDataList();
    void MakeUnitList();
    Task ListDone();
    void SetGridUnitInfo(const Ref<Node>& unit);
    void SetGridUnitInfo_Quality_List(const Ref<Node>& unit);
    void FillUnitLook(const Ref<Node>& unit, int id, const TechListData& data, bool greyLocked);
    void FilterLists(bool byModule, bool typeClick);
    void TweenPoint(int index);
    Ref<Node> UnitOf(int list, int id) const;
    /// The blueprint whose job the queue runs: its own id, or for a class raise the one whose table id it is.
    int QueueUnitId(bool classQueue, int queueId) const;
    void ShowProcess(const Ref<Node>& unit, bool classQueue, int queueId, int seconds, int total);
    void _Confirm_Cancel();
    void _DLL_Check(int result);
    Task DelayProc();
    void ClosePopUI();
    void SetHomeProcSlider();

    bool _ListLoaded = false;
    int _LoadIndex = 0;
    float _SquenceTimer = 0;
    Maybe<SequenceData> _SquenceData;
    Ref<Marquee_Label> marquee;
    std::array<Ref<ui::ScrollView>, 2> _ScrollView_List;
    std::array<Ref<ui::Grid>, 2> _Grid_Object_List;
    std::array<Ref<Node>, 2> _OriObject_Module_List;
    std::array<Ref<Node>, 7> _ModuleType;
    Ref<Node> _SelectPoint;
    /// The unit that shows the choice's mark: a list made anew since has none.
    Ref<Node> m_MarkedUnit;
    Ref<ui::Label> _Label_Proc_Time;
    Ref<ui::Label> _Label_Proc;
    Ref<ui::Sprite> _Sprite_Proc;
    Ref<Node> _Object_Process_1;
    Ref<Node> _Object_Process_2;
    int _unitVisibleCnt = 0;
    std::vector<SortClass> Sort_List_Data;
    Ref<UI_RightPageController> m_Tabs;
};
