#pragma once

#include <array>
#include <map>
#include <vector>

#include "client/core_bridge/records/SortClass.h"
#include "platform/scene/Component.h"

namespace ui {
class Arranger;
class Button;
}  // namespace ui

/// The window that chooses what goes into a battle: a number of ships from each of the player's stacks, under a
/// weight limit, and up to five commanders in their slots, with running totals, sort filters that also fill the choice,
/// and the battle button. The choice stays in the window's three tables, which nothing else reads; several of its
/// figures are stand-ins (the limit and each stack's available count are drawn at random, cost and resources show
/// 9999, the buff "????").
class BattleAssign : public engine::Component {
public:
    static constexpr int kCommanderSlots = 5;
    /// The most commanders that taps choose; the commander filter fills every free slot.
    static constexpr int kMostChosenByTap = 2;
    static constexpr int kShipFilters[] = {76, 77, 78};
    static constexpr int kCommanderFilters[] = {71, 72, 73};

    static inline std::map<int, int> Assign_Data_ShipTmp;
    static inline std::map<int, int> Assign_Data_Ship;
    static inline std::vector<int> Assign_Data_Cmd;

    void CloseUI();
    void ButtonBack();
    void LoadBattle();
    void OpenFilter();
    void CloseFilter();
    void SetFilterMode(int mode);
    void FilterFunctionActive();
    void FilterFunctionClear();
    void Set_FilterType(const Ref<Node>& button);
    void ClickSelectCmd();
    void Click_ShipAdd(const Ref<Node>& button);
    void Click_ShipSub(const Ref<Node>& button);
    void ScrollSlider(const Ref<Node>& row);
    void Click_SelectCmd(const Ref<Node>& row);

    /// The sum of every chosen stack's tonnage times its count.
    static int CurrentWeight();
    /// The count that a slider value stands for out of `available`, rounded on hundredths.
    static int SliderCount(float value, int available);
    /// The id in a row's name, after its first "_"; 0 for none.
    static int RowID(const Ref<Node>& row);

    int BattleMaxWeight = 0;
    bool ModifyByClick = false;
    int ButtonBack_Mode = 0;
    std::array<int, kCommanderSlots> SelectedChar{-1, -1, -1, -1, -1};
    int ShipSelectMode = 0;
    int CmdSelectMode = 0;
    int ShipFilterType = 0;
    int CmdFilterType = 0;
    std::vector<SortClass> Sort_List_Ship;
    std::vector<SortClass> Sort_List_Cmd;

protected:
    void OnStarted() override;

private:
    void OnFrame() override;
    void FindControls();
    /// Frees every unlocked slot; `bind` attaches their taps, once, when the window opens.
    void SetUpSlots(bool bind);
    void Switch_List();
    void ShowShipView();
    void ShowCommanderView();
    void Switch_FilterSelectMode(int mode);
    void InitFilter();
    void SetInfoView();
    void Clear_Info_Ship();
    void Clear_Info_Cmd();
    /// False when the count would pass the limit: the largest that fits is then chosen.
    bool Scroll(const Ref<Node>& row);
    void ShowCount(const Ref<Node>& row, int count, int available);
    void SetSelectedChar(int id, bool add);
    Task FillShipRow(Ref<Node> row);
    Task FillCommanderRow(Ref<Node> row);
    Task SliderToChosen(Ref<Node> row);
    Task FilterLabel(Ref<Node> button, int filter);
    Ref<Node> RowOf(const Ref<Node>& button) const;
    Ref<Node> ShipRow(int id) const;
    Ref<Node> CommanderRow(int id) const;
    std::vector<Ref<Node>> CommanderSlots() const;
    static int Tonnage(int shipID);

    Ref<Node> ListShip;
    Ref<Node> ListChar;
    Ref<Node> ShipGrid;
    Ref<Node> CharGrid;
    Ref<Node> Info_View;
    Ref<Node> Buff_View;
    Ref<Node> Btn_FilterOpen;
    Ref<Node> Btn_FilterClose;
    Ref<Node> Btn_Battle;
    Ref<Node> Btn_Back;
    Ref<Node> FilterList;
    Ref<Node> Btn_Cmd_Filter;
    Ref<Node> Btn_Cmd_Clear;
    Ref<Node> Ori_ShipObject;
    Ref<Node> Ori_CharObject;
    Ref<Node> SelectCmd;
    int ShipListIndex = 0;
    int CharListIndex = 0;
};
