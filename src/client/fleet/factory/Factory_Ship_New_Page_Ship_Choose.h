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
class SingleLineButton;
namespace ui {
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace ui

/// The factory's choose page: the player's ship stacks of the class, then the designs of its locked and unlocked
/// drawings, with the picked one's values and its model on the stage, the class's running production, and the ways on
/// to the make, module and show pages. The make and confirm pages read the pick from `_SelectedId`.
class Factory_Ship_New_Page_Ship_Choose : public engine::Component {
public:
    /// What the page does when it is made; the window runs it itself, since it makes the page hidden.
    void CreationSetUp();
    static inline Ref<Factory_Ship_New_Page_Ship_Choose> _instance;

    void _InitPage();
    void _MakeDataList();
    static void GetDrawingTechListCallback(std::span<const int> pairs);
    void MakeUnitList(int& index);
    bool CheckUnit(int index);
    void ListDone();
    void Selected(Ref<Node> button);
    void _SetMesh(int designId);
    void _Refresh();
    void _Set_InfoValue();
    void _Set_BtnDone_Event();
    void _Btn_Done_Event(int which);
    void _Unit_Locked(int id);
    void _Init_SquenceData();
    void _Clear_Squence();
    void UpdateObject();
    void _SquenceDoneCall(int result);
    void OnClickCancelProc();
    void _Confirm_Cancel();
    static void Resp_Cancel(int result);
    void DelayProc();
    void OnClickSpeedUpProc();
    void CloseSpeedUp();
    void _SetHomeProcSlider();
    void _Show_Info_Window(int type, int id);
    void _Press_Hint(Ref<Node> pressed, bool isPressed);
    void Set_Object_Red_Tip();
    void InitRepearChecking();
    void InitDoneSet();
    static void ShipSequencePerMiliSec(int64_t type, int64_t id, float seconds);
    static void ShipSequenceComplete(int64_t type, int64_t id);
    void Click_Info_Icon(int textId, Ref<Node> at);
    void _PlaySoundEffect(int soundId);
    static void ChangeObjectLayer(Ref<Node> obj);

    /// The pick: a stack's instance id, or a design's id; 0 for none.
    int _SelectedId = 0;
    bool _ListLoaded = false;
    int _LoadIndex = 0;
    int _unitVisibleCnt = 0;
    /// Drawings of the class that are locked (0) or unlocked (2), by drawing id, which is also the design's id.
    std::map<int, int> _DrawingTechList;
    std::vector<SortClass> Sort_List_Ship;
    Maybe<SequenceData> _SquenceData;
    int _Procing_ID = 0;

private:
    /// The row of a stack's instance id or a design's id, once the list has made it; none before.
    Ref<Node> MadeRow(int id) const;
    void OnCreated() override { CreationSetUp(); }
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    Task Reset_Menu();
    Task _Delay_Selected();
    Task SetGridUnitInfo(Ref<Node> row);
    void ShowProgress(double remaining);

    Ref<ui::Label> _Label_Unit_ProcTime;
    Ref<ui::Sprite> _Sprite_Unit_Time;
    Ref<Node> _Object_Developing_Tip;
    Ref<ui::Label> _Dev_text;
    Ref<Marquee_Label> marquee;
    Ref<ui::Label> _Label_Developing_ProcTime;
    Ref<ui::Sprite> _Sprite_Developing_Time;
    Ref<ui::Button> _Object_Developing_Tip_Cancel, _Object_Developing_Tip_SpeedUp;
    Ref<ui::Sprite> _Sprite_ShipType;
    Ref<ui::Label> _Label_ShipLV, _Label_ShipName;
    std::array<Ref<ui::Label>, 7> _Label_Info_Value{};
    Ref<Node> _Button_Info;
    Ref<ui::ScrollView> _ScrollView_Menu;
    Ref<ui::Grid> _Grid_Menu;
    Ref<Node> _Object_Clone;
    Ref<Node> _Label_Unit_Locked;
    Ref<SingleLineButton> SingleLineButton_Confirm;
    Ref<Node> btn_Confirm;
    Ref<Node> _Diy_Ship_Pt;
    bool m_ListDoneScheduled = false;
    bool m_Built = false;
};
