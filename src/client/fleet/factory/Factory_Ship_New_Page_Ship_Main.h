#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/core_bridge/records/SortClass.h"
#include "core_api/records/HomeRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Task.h"
#include "platform/scene/TaskHandle.h"

struct Designer_NewShipData;
class PopSpeedup;
class UI_Slider_Count;
class UniversalButton;
namespace ui {
class Label;
class Slider;
class Sprite;
class Table;
class TweenScale;
}  // namespace ui

/// The ship factory's main page: the player's designs of the window's class, the chosen design's counts and values,
/// what an order of N ships costs, and the class's production queue with its speed-up, finish and cancel.
///
/// A list entry is a ship stack named by its instance id, or a locked design named by its design id; the locked
/// designs are the keys of `Factory_Mgr`'s list. Orders act only while the window is in MODE_NORMAL.
class Factory_Ship_New_Page_Ship_Main : public OverridableSceneBehaviour {
public:
    /// The live page.
    static inline Ref<Factory_Ship_New_Page_Ship_Main> instance;
    static constexpr std::string_view m_FRIGATESpriteName = "icon_S_small";
    static constexpr std::string_view m_CRUISERSpriteName = "icon_S_middle";
    static constexpr std::string_view m_ANNIHILATORSpriteName = "icon_S_middleLarge";
    static constexpr std::string_view m_BATTLESHIPSpriteName = "icon_S_Large";

    // The list, the class menu and the selection
    void _InitPage();
    void _MakeDataList(int shipType);
    void SetLeftMenu(int shipType);
    void InitUnitMenu();
    void ReleaseUnitMenu();
    Ref<Node> GetUnit();
    void MakeUnit();
    bool MakeUnitList(int index);
    void MakeUnitListByRef(int& index);
    bool CheckUnit(int index);
    void ListDone();
    void SetUnitInfo(Ref<Node> row, int id);
    void OnSelectUnitBtnClick(Ref<Node> button);
    void SetSelect(Ref<Node> button, bool on);
    void SelectUnit(int id);
    void ReflasUI(int shipType);
    void SetUIInfo();
    void SetInfo(const Designer_NewShipData& design);
    void Set_Object_Red_Tip();
    void Jump(int shipType);
    void OnClickJumpToFRIGATE();
    void OnClickJumpToCRUISER();
    void OnClickJumpToANNIHILATOR();
    void OnClickJumpToBATTLESHIP();
    void OnClickLeftMenu();
    static Ref<Node> LoadIconShip(Ref<Node> parent, Vec3 localPosition, Vec3 localScale);
    void _SetMesh(int tableID);

    // The production queue
    void InitCheck();
    void _Init_SquenceData();
    void _Clear_Squence();
    void UpdateDevelopingProc();
    void CheckSquenceComplete();
    static void ShipSequencePerMiliSec(int64_t type, int64_t id, float seconds);
    static void ShipSequenceComplete(int64_t type, int64_t id);
    void _SquenceDoneCall(int result);
    void _Refresh();
    void OnClicDetial();
    void SwitchToDetail(bool on);

    // Cost, count and orders
    void SetResourceCost();
    /// The cost table's caption: while a build runs, what it lists is the cost of the order after it.
    void ShowCostCaption();
    void CalSlider();
    void OnDragSlider(int) { CalSlider(); }
    void OnValueChange(int) { CalSlider(); }
    void FullCountCheck(int ShipID);
    void UpdateSliderCount(const ShipInstancePlugin& ship);
    void SetSliderMax();
    void OnClickAddResource(int resType, int needValue);
    void ClosePopUI() { SetResourceCost(); }
    void OnCreate_ByRes();
    void OnCreate_ByGem();
    void ConfirmUse(int result);
    void StartUpgrade();
    void RespCall(int result);
    void UpdateImmediatelyDoneBtn();
    void GemBtnChangeToSpeedUpBtn();
    void SpeedUpBtnChangeToResBtn(bool bDoCalSlider);
    void SpeedUpBtnChangeToGemBtn();
    /// A job is running and its answer is in, so its speed-up and finish have a job and a price.
    bool HasJobToSpeedUp() const;
    void OnClickSpeedUpProc();
    void CloseSpeedUp();
    static void CloseSpeedUp(int) {}
    void SequenceSpeedDone();
    void OnClickCancelProc();
    static void CancelBuildShipProc();
    static void Resp_Cancel(int result);
    void DelayProc2();
    void _SetHomeProcSlider();

    /// The selected entry: a stack's instance id, or a locked design's id.
    int m_SelectedId = 0;
    int m_UnLockMax = -1;
    bool m_ListLoaded = false;
    int _LoadIndex = 0;
    int m_UnitCount = 0;
    int _unitVisibleCnt = 0;
    int m_HighestID = 0;
    bool m_IsUpgrade = false;
    bool m_IsSpeedUp = false;
    /// Turns the build button to the speed-up shortly after a build is sent.
    engine::TaskHandle m_ToSpeedUp;
    /// When the last build or upgrade was ordered, on the unscaled clock.
    double m_OrderedAt = -1e9;
    /// An order's answer has come and the page has yet to settle it.
    bool m_Unsettled = false;
    bool m_IsDetail = false;
    bool m_IsCount = true;
    bool m_Isinit = false;
    bool m_IsHighestShipFull = false;
    Maybe<SequenceData> m_SquenceData;
    int m_Procing_ID = 0;
    float m_SquenceCompleteDelay = 0;
    bool m_StartCountSquenceComplete = false;
    int _Count = 1;
    int _CountMax = 5;
    bool bIsFullCount = false;
    bool resEnough = true;
    int needCreditCost = 0;
    bool m_GemBtnSta = true;
    /// Build and Instant are grey while an order waits for its answer.
    bool m_ShownWaiting = false;
    bool _CreateByRuby = false;
    std::vector<SortClass> m_Sort_List_Ship;

    FIELDS(m_SelectedId, _Count);

private:
    void OnAwakeMe() override;
    void OnStarted() override;
    void OnUpdate() override;
    void OnDisableMe() override;
    void OnDestroyMe() override;

    Task DelayProc();
    /// An order's answer is in: the window takes orders again and counts the queue down.
    void SettleOrder();
    /// What the page, hidden before it settled its order's answer, leaves undone: the task that settles it ends as its
    /// page hides, and a hidden page starts none.
    void SettleHidden();
    Task ResBtnChangeToSpeedUpBtn();
    void MakeRow(int id, bool owned);
    Ref<Node> RowOf(int id) const;
    void ShowQuality(Ref<Node> frame, Ref<Node> badge, int design);
    void CountDownQueue(SequenceData record);
    void ShowOrderedShip(int design);
    void OpenSpeedUpScene(Action<Ref<PopSpeedup>> fill);
    int ModelOfSelection() const;
    static bool IsLockedDesign(int id);
    bool HintShown() const;

    Ref<Node> m_UnitObj, m_Info2Obj, m_ChooseObj, m_CountObj, m_ProcObj, m_DevelopingTip, m_UpgradeObj, m_InfoObj;
    Ref<ui::Sprite> m_TypeIcon;
    Ref<ui::Label> m_LvLabel, m_NameLabel, m_CountLabel, m_UseForLabel, m_DamageLabel, m_NumberLabel;
    Ref<Node> m_Upgrade_Btn;
    Ref<ui::Sprite> m_MenuSprite;
    Ref<Node> m_MenuTable;
    Ref<ui::TweenScale> m_MenuTween;
    std::array<Ref<Node>, 4> _Object_Res{};
    Ref<ui::Label> m_LblShowTec;
    Ref<Node> m_Table, m_RowTemplate, m_ScrollView;
    Ref<ui::Label> m_CountMaxLabel;
    Ref<UI_Slider_Count> _Component;
    Ref<UniversalButton> SingleLineButton_Btn_Ruby, SingleLineButton_Btn_Res;
    Ref<Node> Trans_BtnParent;
    Ref<ui::Sprite> m_TipSlider, m_TipIcon, m_TipFrame, m_TipLevel;
    Ref<ui::Label> m_TipTime, m_TipLabel;
    Ref<ui::Label> m_RowTimeLabel;
    Ref<ui::Sprite> m_RowBar;
    std::array<Ref<ui::Label>, 7> m_DetailValues{};
};
