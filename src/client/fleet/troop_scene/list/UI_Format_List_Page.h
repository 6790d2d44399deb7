#pragma once

#include <string>
#include <vector>

#include "client/core_bridge/records/TroopInfo.h"
#include "platform/scene/Component.h"

namespace ui {
class Grid;
class Label;
class Sprite;
class TextInput;
class TweenPosition;
class TweenWidth;
}  // namespace ui
class Format_List_Module;
class Hero_Box;
class ShipSelected;
class SingleLineButton;
class TweenWindow;
class UI_TitleController;

/// The troop list page of the troop scene: the player's troops of the present troop type, and the selected one with
/// its ships, captains, command cost, power and name. From here a troop is selected, added, edited, renamed, removed,
/// and its auto reload switched. While the base is in a base war, its defending troops show as busy.
///
/// The answers to its requests go to class-level slots that are set while the page shows, so that an answer that
/// arrives after it is hidden is dropped.
class UI_Format_List_Page : public engine::Component {
public:
    static constexpr int kShipRows = 10, kCaptainBoxes = 4;

    void ObjInit();
    void Init();
    void ListInit();
    void RefreshTroopByIDAndType(int troop_id, int troop_type);
    void TopInject(Ref<UI_TitleController> title) { top = std::move(title); }
    void OpenListPage() { GetNode()->SetActive(true); }
    int GetCurrentTroopId() const;
    std::vector<Ref<Format_List_Module>>& GetListByTroopType(int type);
    void SetTroopNameLabel(const std::string& name);
    void SetShipHeroDefault();
    void InitByAutoCharge(bool isAuto);
    void RefreshLeftList();
    static Ref<Format_List_Module> GetList_ModuleByIDAndList(const std::vector<Ref<Format_List_Module>>& list,
                                                             int troop_id);
    void TroopListScrollViewRepos() {}
    void DefTitleInit() {}
    void TroopNameSubmit() {}
    /// Nothing fills the defence list, so nothing calls this.
    void DefListInit();
    void DefModule_Click(Ref<Node> go);
    void AttackModule_Click(Ref<Node> go);
    void FormatShipList_Init(int troop_type, int index);
    void SetMaskByState(int state);

    // Buttons
    void EditClick();
    void PlusClick(Ref<Node> go);
    void PowerClick(Ref<Node> go, bool pressed);
    void CostClick(Ref<Node> go, bool pressed);
    void CaptainLimitClick(Ref<Node> go, bool pressed);

    // Auto reload
    void AutoChargeClick(Ref<Node> go);
    static void SetAutoReloadResult(int result);
    void RefreshAutoReload(int result);
    void TweenToAuto();
    void TweenToUnAuto();
    void SetToAuto();
    void SetToUnAuto();
    void CloseTween_charge_on();
    /// Switching off or on waits for its answer, and the switch is grey meanwhile.
    void ShowSwitchWaits(bool waits);
    bool IsAutoTweening() const { return autotweening; }

    // The core's reloads
    void ReloadShip(int result, int troop_id);
    void ReloadShipUpdate(int result, int troop_id);
    void RefreshTroopContentList();

    // Renaming
    void EditWindowOpenClick(Ref<Node> go);
    void TroopNameChange();
    void EditTroopNameClick(Ref<Node> go);
    void EditWindowCloseClick(Ref<Node> go);
    static void EditTroopNameResult(int result);
    void RefreshTroopName(int result);

    const TroopInfo& SelectedInfo() const { return selected_info; }
    int SelectedIndex() const { return selected_index; }
    void SetSelectedIndex(int index) { selected_index = index; }
    int CurrentDominance() const { return curr_dominance; }
    int DominanceLimit() const { return dominance_limit; }
    const std::vector<Ref<Format_List_Module>>& Rows() const { return attack_list; }
    const std::vector<Ref<ShipSelected>>& ShipRows() const { return ship_selected_list; }
    const std::vector<Ref<Hero_Box>>& CaptainBoxes() const { return captain_selected_list; }

    /// The slots for the answers; empty while the page is hidden.
    static inline Action<int> Edit_name_cb, AutoReload_cb;
    static inline Action<int, int> ReloadShipCB;

private:
    void OnDisabled() override;
    void OnFixedStep() override;
    void Formatlist_gridRePos();
    void BuildRows(const std::vector<TroopInfo>& troops, std::vector<Ref<Format_List_Module>>& rows,
                   void (UI_Format_List_Page::*click)(Ref<Node>), bool numbered);
    void Select(int troop_type, int index);
    void ShowHint(int textId, int direction, const Ref<Node>& area);
    std::vector<TroopInfo>& TroopsOfType(int troop_type) const;

    Ref<UI_TitleController> top;
    Ref<ui::Grid> Formatlist_grid;
    Ref<ui::Label> weight, combat_power, totallimit;
    Ref<ui::Sprite> weight_icon;
    Ref<Node> hint_cost, hint_power, hint_totallimit;
    Ref<ui::Label> Trooplimit, ListTitle;
    Ref<Node> Btn_AutoCharge;
    Ref<ui::Label> AutoCharge_title, AutoCharge_Desc;
    Ref<ui::TweenPosition> tween_circle;
    Ref<ui::TweenWidth> tween_charge_on;
    Ref<Node> Btn_plus, Btn_EditName;
    Ref<ui::Label> Troop_name;
    Ref<SingleLineButton> btn_Edit;
    Ref<TweenWindow> Edit_name_window;
    Ref<Node> Edit_close, Edit_mask, Edit_change_name;
    Ref<ui::TextInput> input;
    Ref<Node> trooplist_mask;
    Ref<ui::Label> mask_desc;
    Ref<Node> list_module, empty_list_module, Format_List_Troop_Module;

    std::vector<Ref<Format_List_Module>> attack_list, defense_list;
    std::vector<Ref<Hero_Box>> captain_selected_list;
    std::vector<Ref<ShipSelected>> ship_selected_list;
    TroopInfo selected_info;
    int selected_index = 0;
    int Selected_trooptype = 0;
    int ChangeReloadID = -1;
    /// The troop that the last rename asked for, whatever is selected when the answer comes.
    int m_RenameTroopID = -1;
    std::string m_RequestedName;
    bool autotweening = false;
    int dominance_limit = 0;
    int curr_dominance = 0;
    /// The first figure counts the troop's ships rather than its tonnage.
    bool counts_ships = false;
    int oldBattleState = 0, currBattleState = 0;
    float battleTimer = 0;
    bool m_InputBound = false;

    FIELDS(list_module, empty_list_module, Format_List_Troop_Module, dominance_limit);
};
