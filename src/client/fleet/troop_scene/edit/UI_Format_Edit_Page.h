#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "client/core_bridge/records/TroopInfo.h"
#include "client/fleet/troop_scene/Format_Enter_Type.h"
#include "core_api/records/CaptainRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
class TweenPosition;
}  // namespace ui
class CommonUnit;
class Format_CaptainContainer;
class Hero_Box;
class ItemDrag;
class ShipSelected;
class SimpleScrollView;
class SingleLineButton;
class UI_Format_Edit_TroopInfo;
class UI_Format_Edit_TroopPolicy;
class UI_TitleController;

/// The captains taken from one other troop during an edit.
struct TransferData {
    explicit TransferData(int troop) : troopid(troop) {}
    int troopid = 0;
    std::vector<int> CaptainInsID_list;
};

/// The troop edit page of the troop scene, where one troop is composed: up to four captains, nine ships and a
/// policy, then created or saved through the core. Its captain page lists captains by force over the captain places;
/// its ship page lists ship stacks by class over the ship places, with the stage behind. Each place holds one ship of
/// a stack. Captains and ships go in by a tap or a drag, and come out by a tap on their place.
///
/// The troop's command cost is the tonnage of its ships in place, and may not pass its limit, which is the tonnage
/// that its placed captains lead. Opening the page rebuilds everything from the core; `InitUIByTroopInfo` then loads
/// an existing troop.
class UI_Format_Edit_Page : public engine::Component {
public:
    enum class ListType { Type1, Type2, Type3, Captain };
    enum class ForceType { Rayman = 1, Aiur, Kadri, Noah, Eden };
    static constexpr int MAX_SHIP_COUNT = 9;
    static constexpr int kCaptainSlots = 4;

    // Set-up and opening
    void ObjInit();
    void SetTroopInfo(const TroopInfo& info);
    void Init();
    void InitUIByTroopInfo(const TroopInfo& info);
    void RegisterDoneCreate();
    void RegisterDoneEdit();
    void RegisterDone_CB(Action<const TroopInfo&> callback) { Done_Cb = std::move(callback); }
    void UnRegisterDone_CB() { Done_Cb = nullptr; }
    void SetEnterType(Format_Enter_Type type) { enter_type = type; }
    Format_Enter_Type GetEnterType() const { return enter_type; }
    void SetTroopType(int type) { troop_type = type; }
    void SetTroopID(int id) { troop_id = id; }
    int GetTroopID() const { return troop_id; }
    void TopInject(Ref<UI_TitleController> title) { top = std::move(title); }
    /// 0 for a new or listed troop, 5 for the PvE troop, and 8, with a log line, for any other entry.
    int GetCurrentTroopType() const;
    void SetUIDefault();
    void DominanceInit();
    void ResetImgPoint();

    // The two lists
    void CaptainDataListInit();
    void ShipDataListInit();
    void CaptainModuleSpawn(int force);
    void ShipModuleSpawn(const std::vector<ShipInstancePlugin>& stacks);
    void ShipSelectListInit(ListType type);
    void OpenCaptainPage();
    void OpenShipPage();
    void RefreshNewCaptainAndShipList();
    void RefreshTypeListRedPoint();

    // Taps of the page
    void Captaintab_Click(Ref<Node> go);
    void Shiptab_Click(Ref<Node> go);
    void ForceTypeClick(Ref<Node> go);
    void ShipTypeClick(Ref<Node> go);
    void InfoClick(Ref<Node> go);
    void TroopPolicyClick(Ref<Node> go);
    void UnitInfo_Click(int captainId);
    void ShipInfo_Click(int stackId);
    void CaptainClick(int id);
    void ShipClick(int id);
    void CheckWindowYesButtonClick();
    static int CheckHeroStatusByCaptainInstance(const CaptainInstance& captain);
    static bool FindUnlock(const CaptainInstance& captain) { return CheckHeroStatusByCaptainInstance(captain) == 0; }
    void ShowCaptainPopWindow() {}
    void RefreshPolicy();
    void DoneEditPolicy(int policy);
    void OnRespSeqCompleteNotify(std::span<const int> queues);

    // Places and counts
    void SetCaptainToSlot(int _ins_id, int _slot_idx);
    void ChangeCaptainToSlot(int slot, int newInsID);
    void AddCaptainContainer(const Ref<Format_CaptainContainer>& container, int id);
    void RemoveCaptainSlot(const Ref<Format_CaptainContainer>& container);
    void SlotCaptainClick(Ref<Node> go);
    void SetShipToSlot(int _ins_id);
    void SlotShipClick(int index, Ref<Node> go);
    Ref<Format_CaptainContainer> GetNextEmptyCaptainSlot() const;
    Ref<ShipSelected> GetNextEmptyShipSlot() const;
    Ref<ShipSelected> GetNextDamageShipSlot() const;
    int GetNextEmptyShipSlotIndex() const;
    int GetNextDamageShipSlotIndex() const;
    bool IsCaptainSelected(int id) const;
    bool IsCaptainInCurrentTroop(int id) const;
    bool IsCaptainIdle(int id) const;
    bool IsCaptainCanBeSelectedToTroop(int id) const;
    int GetSelectCaptainCount() const;
    int GetCaptainSlotByInsID(int id) const;
    int GetCaptainInsIDBySlot(int slot) const;
    void ReSetDominance();
    void AddCurrentDominanceByInsID(int id);
    void MinusCurrentDominanceByInsID(int id);
    bool CanAddCurrentDominanceByInsID(int id) const;
    void AddCurrentDominance(int n);
    void AddDominanceLimit(int n);
    void CancelCaptainByCaptainData(int ton);
    bool MinusShipNumByInsId(int id);
    void AddShipNumByInsId(int id);
    void InitCaptainSelectedByTroopInfo(const TroopInfo& info);
    void InitShipSelectedByTroopInfo(const TroopInfo& info);
    void InitDominanceByTroopInfo(const TroopInfo& info);
    bool CheckTransferDataByInsID(int id) const;
    void AddTransferDataByInsID(int id);
    void RemoveTransferDataByInsID(int id);
    bool CheckTransferDataByTroopID(int troop) const;
    bool CheckAllTransferData() const;

    // Dragging
    void CaptainListPress(int listidx);
    void CaptainListDragStart(int index);
    void CaptainDragEventClick(int slotidx, int listidx);
    void ShipListPress(int listidx);
    void ShipListDragStart(int index);
    void ShipDragEventClick(int slotidx, int listidx);
    void ShowFactoryPopWindow(int insID, const std::string& shipname);
    void ClosePopWindow();

    // Auto and Done
    void CheckAndSetDoneButtonStatus();
    void CheckAndSetAutoButtonStatus();
    void ClickAutoBtn();
    void DoneClick();
    void ClickDoneBtn();
    TroopInfo GetTroopInfoFromPage() const;
    bool CheckTroopHasChange(Maybe<TroopInfo> newTroopInfo = {}) const;
    bool CheckCaptainChange(const TroopInfo& newTroopInfo) const;
    bool CheckShipChange(const TroopInfo& newTroopInfo) const;
    bool CheckOriginTroopInfoHasChange() const;
    void DoneCreate(const TroopInfo& info);
    void DoneEdit(const TroopInfo& info);
    static void CreateTroopCB(int troop_id, int result);
    static void EditTroopCB(int result);
    static void DoneAndCloseEditPage();
    Maybe<CaptainInstance> GetNextAutoHero() const;
    Maybe<ShipInstancePlugin> GetOneShipFromList();
    bool CheckHasAnyShip() const;
    void OwnedCaptainListReSort();
    void ShipListReSort();
    void RefreshHeroBox();
    int CheckSelectShipCount() const;
    int CheckSelectUnDamageShipCount() const { return CheckSelectShipCount(); }
    int GetNowDamageShipCount() const;
    std::vector<int> GetNowDamageShipList() const;
    int GetCurrentHeroEmptyCount() const;
    int GetCurrentShipEmptyCount() const;

    // For the tutorial and for tests
    Ref<Node> Ship_tab() const;
    Ref<Node> Captain_tab() const;
    Ref<Node> Btn_Done() const;
    Ref<Node> Btn_Auto() const;
    Ref<Node> ListBg_Mask() const { return listBg_Mask; }
    Ref<Node> ShipTypeGroup() const { return shipTypeGroup; }
    int CurrentDominance() const { return curr_dominance; }
    int DominanceLimit() const { return dominance_limit; }
    uint8_t PolicyID() const { return policy_id; }
    const std::vector<Ref<Format_CaptainContainer>>& CaptainSlots() const { return captaincontainer_list; }
    const std::vector<Ref<ShipSelected>>& ShipSlots() const { return ship_selected_list; }
    const std::vector<Ref<Hero_Box>>& CaptainBoxes() const { return captain_selected_list; }
    const std::vector<ShipInstancePlugin>& Stacks(ListType type) const;
    const std::vector<CaptainInstance>& OwnedCaptains() const { return OwnedCaptain_list; }
    const std::vector<Ref<CommonUnit>>& ShipCells() const { return ship_mod_list; }
    const std::vector<Ref<CommonUnit>>& CaptainCells() const { return captain_mod_list; }
    const std::vector<TransferData>& Transfers() const { return trans_data; }
    Ref<UI_Format_Edit_TroopInfo> TroopInfoWindow() const { return format_edit_troopinfo; }
    Ref<UI_Format_Edit_TroopPolicy> PolicyWindow() const { return format_edit_troopPolicy; }

private:
    void OnDisabled() override;
    void OnDestroyed() override;
    void SetUpTabs();
    void BindTaps();
    void OpenPage(bool ships);
    void MoveTabPointer(const Ref<ui::TweenPosition>& pointer, const std::vector<Ref<Node>>& tabs, int from, int to);
    /// The limit follows the captains in place.
    void SyncDominanceLimit();
    /// What the limit would be once the auto fill has filled the free captain places.
    int LimitAfterAutoCaptains() const;
    /// Whether the auto fill has a place to fill: a ship place empty or damaged, or a free captain place with a captain
    /// to put in it.
    bool AutoHasPlaceToFill() const;
    std::vector<ShipInstancePlugin>* GetShipTypeListByShipInsID(int id);
    Ref<CommonUnit> ShipCellOf(int id) const;
    Ref<CommonUnit> CaptainCellOf(int id) const;
    int GetCaptainState(int id) const;
    void PlaceShipAt(int index, int id);
    void PackCaptains();
    void ConfirmTransfer(int captain, int slot, int replacedSlot);
    Ref<CommonUnit> PressedCell(const std::vector<Ref<CommonUnit>>& cells) const;
    void PlayListSelectedAnimationByList(const std::vector<Ref<CommonUnit>>& cells, int index);
    void StopListSelectedAnimationByList(const std::vector<Ref<CommonUnit>>& cells, int index);
    bool IsPve() const { return enter_type == Format_Enter_Type::PVE; }

    Format_Enter_Type enter_type = Format_Enter_Type::None;
    int troop_id = 0;
    int troop_type = 0;
    TroopInfo curr_info;
    uint8_t policy_id = 1;
    int dominance_limit = 0, curr_dominance = 0;
    ListType current_listtype = ListType::Type1;
    ForceType current_forcetype = ForceType::Rayman;
    int current_select_index = -1;
    /// The cell lifted last, and the list it is in.
    int m_LiftedIndex = -1;
    std::vector<ShipInstancePlugin> ship_list, type1_ship_list, type2_ship_list, type3_ship_list;
    std::vector<CaptainInstance> OwnedCaptain_list;
    std::vector<Ref<CommonUnit>> captain_mod_list, ship_mod_list;
    std::vector<Ref<Format_CaptainContainer>> captaincontainer_list;
    std::vector<Ref<Hero_Box>> captain_selected_list;
    std::vector<Ref<ShipSelected>> ship_selected_list;
    std::vector<Ref<Node>> Btn_ForceType, Btn_ShipType;
    std::vector<TransferData> trans_data;
    std::vector<int> newCaptainList, newShipList;
    std::vector<int> curr_ship_by_pos_array, curr_ship_ins_array;
    Action<const TroopInfo&> Done_Cb;
    Color tab_selected = Color::White(), tab_unselected = Color::Rgb(0x6C7A90);
    bool ShowDebug = false;
    Ref<Node> m_CommonUnit;
    Ref<UI_TitleController> top;

    Ref<ui::Sprite> captain_tab, ship_tab;
    Ref<Node> CaptainPage, ShipPage;
    Ref<SimpleScrollView> captain_scroll, ship_scroll;
    Ref<ItemDrag> CaptainItemDrag, ShipItemDrag;
    Ref<ui::ProgressBar> captainpage_progress, shippage_progress;
    Ref<ui::Label> captainpage_dominance, shippage_dominance, captainpage_dominance_title, shippage_dominance_title;
    Ref<Node> Btn_Info, Btn_Info2;
    Ref<ui::Label> Desc;
    Ref<ui::TweenPosition> Cap_Imgpoint, Ship_Imgpoint;
    Ref<Node> listBg_Mask, shipTypeGroup;
    Ref<UI_Format_Edit_TroopInfo> format_edit_troopinfo;
    Ref<UI_Format_Edit_TroopPolicy> format_edit_troopPolicy;
    Ref<Node> Btn_PolicyChange;
    Ref<ui::Label> policy_label;
    Ref<ui::Sprite> policy_icon;
    Ref<SingleLineButton> btn_Done, btn_Auto;
    bool m_SequenceListening = false;

    FIELDS(tab_selected, tab_unselected, ShowDebug, m_CommonUnit);
};
