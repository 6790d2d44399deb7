#pragma once

#include <array>
#include <span>
#include <variant>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"
#include "platform/base/Task.h"

class Panel_InfoPage_New;
class SingleLineButton;
struct DrawingData;
namespace ui {
class Grid;
class Label;
class Sprite;
class Table;
}  // namespace ui

/// The upgrade page of the blueprint scene, over the choice page: one blueprint's level change or class change, the
/// attributes that change, what it needs and costs, the job while it runs, and the two start buttons.
///
/// `Factory_Upgrade_Main::_Function` says which page it is: 1 level research, 2 class raise.
class Factory_Upgrade_Page2 : public TweenWindow {
public:
    static inline Ref<Factory_Upgrade_Page2> _instance;
    static constexpr int kConditionRows = 7;

    void SetUp() override;
    /// Fills the page for the choice page's selection and shows it.
    void InitPage();
    void ClosePage();
    void OnClose() override;
    void _Set_By_Lv();
    void _Set_By_Class();
    /// `curID` below 1 is no current level: the new values are compared with zeros.
    void _SetShipInfo_Lv(int curID, int nextID);
    void _SetModuleInfo_Lv(int curID, int nextID);
    void _SetUnit(const Ref<Node>& row, float value1, float value2, int zeroNum);
    void _SetUnit(const Ref<Node>& row, int value1, int value2);
    void _Show_Info_Window(int type, int id);
    void UpdateResource();

    // Requirements, costs and start
    void CheckAll();
    bool BuildingCheck(int id) const;
    bool TechCheck(int id) const;
    bool DrawingTechCheck(int id) const;
    void OnClickRes();
    void OnClickRuby();
    void ConfirmUse(int);
    void ShowBusying();
    void OnClickAddResource(int type, int needValue);
    void ClosePopUI();
    void OnClick_Go_Btn(int build_ID);
    /// Turns the view to the building of that type at home, going home first from elsewhere.
    static void GoToBuildingType(int buildType);
    static void Disable_Message();
    /// The index of `resType` in a list of cost types: 0 when absent or for types 1 and below, 3 above 4.
    static int CheckResTypeMatchToLvUpTypeInDrawingData(std::span<const int> list, int resType);

    Ref<Node> _Obj_Working;
    Ref<ui::Label> _Label_Working_Time;
    Ref<ui::Sprite> _Sprite_Working;
    std::vector<int> _BuildingList;
    std::vector<int> _TechList;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void SetUpConditions();
    void SetUpButtons();
    static void BuildingList_CallBack(std::span<const int> ids);
    void Get_TechList();
    void Check_Lv();
    void Check_Class();
    void LV_UP_CostCheck();
    void ClassUP_CostCheck();
    void ShowCostRows(size_t& row, std::span<const int> types, std::span<const int> amounts, int count);
    void ShowRequirement(size_t& row, int id, bool met, std::string_view name, Action<> go);
    void _SetWorking(bool& allow);
    void UpdateImmediatelyDoneBtn();
    void SendStart(bool byCredits);
    void _DLL_Check(int result);
    Task DelayProc();
    void AddValueRow(int titleText, std::variant<int, float> next, std::variant<int, float> current, int zeroNum,
                     std::string_view unit);
    void ShowSkillRow(int buffId);
    /// "+" and the difference for a rise, the difference in red for a fall, no row for no change.
    void ShowDifference(const Ref<Node>& row, int sign, const std::string& difference);

    bool _CreateByRuby = false;
    Ref<ui::Label> _PageTitle;
    Ref<ui::Label> _LV;
    Ref<ui::Label> _Title;
    Ref<ui::Label> _CurrentLV;
    Ref<ui::Label> _NextLV;
    std::array<Ref<ui::Label>, 3> _Buff;
    Ref<ui::Grid> _Grid;
    int _needCreditCost = 0;
    Ref<SingleLineButton> SingleLineButton_Btn_Res;
    Ref<SingleLineButton> SingleLineButton_Btn_Ruby;
    std::array<Ref<Node>, kConditionRows> _Condition_Mod;
    Color _Condition_1;
    Color _Condition_2;
    Ref<Node> _Btn_Info;
    Ref<ui::Sprite> _SpriteItem;
    Ref<ui::Sprite> _TextureItem;
    Ref<ui::Sprite> _WeaponHomeItem;
    Ref<Node> _Obj_Condition;
    Ref<ui::Label> _Label_Working;
    Ref<Node> _LV_UP;
    Ref<Node> _Class_UP;
    Ref<Node> _Info;
    Ref<ui::Table> _Info_Table;
    Ref<Node> _Info_Cost;
    Ref<Node> _Info_Slot;
    Ref<Node> _Info_Skill;
    Ref<Node> _Info_Value;
    std::vector<Ref<Node>> infoList;
    bool bAllow = true;
    bool bAllow_Res = true;
    bool bAllow_Item = true;
    /// No job runs and every requirement is met, so that a start may be asked for.
    bool m_Startable = true;
    /// Upgrade and Instant are grey while an order waits for its answer.
    bool m_ShownWaiting = false;
    bool m_Listening = false;
};
