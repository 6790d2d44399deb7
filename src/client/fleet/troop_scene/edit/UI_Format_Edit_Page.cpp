/*
 * Runs the troop edit page, which has a captain tab and a ship tab, both with a row of type
 * filters, a scrolling list of units and places to fill. ObjInit finds the nodes and must run
 * before Init, which resets the page to an empty troop, loads the units into cached lists and
 * opens the captain tab. Filter taps rebuild the visible cells from those caches. The page works
 * in the troop scene and under the PvE stage, so it tests which of the two is open before using
 * it.
 */
#include "client/fleet/troop_scene/edit/UI_Format_Edit_Page.h"

#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troop_scene/UI_Format_Mgr.h"
#include "client/fleet/troop_scene/edit/Format_CaptainContainer.h"
#include "client/fleet/troop_scene/list/Hero_Box.h"
#include "client/fleet/troop_scene/list/ShipSelected.h"
#include "client/fleet/troop_scene/popups/UI_Format_Edit_TroopInfo.h"
#include "client/fleet/troop_scene/popups/UI_Format_Edit_TroopPolicy.h"
#include "client/fleet/troop_scene/stage/Format_3D_Mgr.h"
#include "client/fleet/units/CommonUnit.h"
#include "client/fleet/units/ItemDrag.h"
#include "client/fleet/units/TabMotion_A.h"
#include "client/pve/UI_PVEStage.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(UI_Format_Edit_Page);

namespace {

constexpr TextId kDesc{900049}, kCostTitle{101000033}, kCaptainBoxesTitle{328}, kDone{270}, kAuto{900025};
constexpr TextId kTitle{4024};
constexpr TextId kCaptainsFull{900704};
constexpr std::array<TextId, 3> kShipTypeNames{31, 32, 33};
constexpr std::array<std::string_view, 3> kShipTypeIcons{"icon_S_small", "icon_S_middle", "icon_S_middleLarge"};
constexpr int kForces = 5, kShipTypes = 3;
// Red point types: RefreshNewCaptainAndShipList asks for them and OnDisabled clears them, so both
// must use the same values.
constexpr int kNewCaptainPoint = 24, kNewShipPoint = 25;
constexpr std::string_view kNoShipInfo = "comming soon";
constexpr TextId kComingSoon{100000037};
// Queue ids whose completion makes OnRespSeqCompleteNotify reload the ship list.
constexpr int kShipBuildQueues[] = {2, 3, 4, 5};

void Motion(const Ref<Node>& tab, bool selected) {
    if (const Ref<TabMotion_A> motion = tab->FindInChildren<TabMotion_A>(true)) {
        motion->SetUp();
        motion->PlayMotion(selected);
    }
}

// Gives -1 for a node that is not among the tabs; the tap handlers stop on that value.
int IndexOf(const std::vector<Ref<Node>>& tabs, const Ref<Node>& tab) {
    const auto found = std::ranges::find(tabs, tab);
    return found == tabs.end() ? -1 : static_cast<int>(found - tabs.begin());
}

/// The tab that a tap on its "Btn/Base" belongs to.
Ref<Node> TabOf(const Ref<Node>& base) {
    // The tapped node sits two levels below its tab: a tap on "Type3/Btn/Base" gives "Type3". A
    // missing parent gives null, which IndexOf then turns into -1.
    return base && base->Parent() ? base->Parent()->Parent() : nullptr;
}

}  // namespace

// Finds the child nodes, brings the places to a known start state and writes the fixed texts. Taps
// are not connected here but in Init, through BindTaps.
void UI_Format_Edit_Page::ObjInit() {
    captain_tab = Child<ui::Sprite>("LeftTab/captain_tab");
    ship_tab = Child<ui::Sprite>("LeftTab/ship_tab");
    CaptainPage = Child("CaptainPage");
    ShipPage = Child("ShipPage");
    captain_scroll = Child<SimpleScrollView>("CaptainPage/Captain_list");
    ship_scroll = Child<SimpleScrollView>("ShipPage/Ship_list");
    CaptainItemDrag = Child<ItemDrag>("CaptainPage/Captain_list");
    ShipItemDrag = Child<ItemDrag>("ShipPage/Ship_list");
    captainpage_progress = Child<ui::ProgressBar>("CaptainPage/Dominance/CostProgress");
    shippage_progress = Child<ui::ProgressBar>("ShipPage/Dominance/CostProgress");
    captainpage_dominance = Child<ui::Label>("CaptainPage/Dominance/dominance");
    shippage_dominance = Child<ui::Label>("ShipPage/Dominance/dominance");
    captainpage_dominance_title = Child<ui::Label>("CaptainPage/Dominance/Label");
    shippage_dominance_title = Child<ui::Label>("ShipPage/Dominance/Label");
    Btn_Info = Child("CaptainPage/Btn_Info");
    Btn_Info2 = Child("ShipPage/Btn_Info");
    Desc = Child<ui::Label>("CaptainPage/Desc");
    Cap_Imgpoint = Child<ui::TweenPosition>("CaptainPage/CaptainCamp/Grid/Img_Point");
    Ship_Imgpoint = Child<ui::TweenPosition>("ShipPage/ShipType/Grid/Img_Point");
    listBg_Mask = Find("BG/Mask");
    shipTypeGroup = Child("ShipPage/CaptainSelectedList/Type");
    format_edit_troopinfo = Child<UI_Format_Edit_TroopInfo>("TroopInfoPage");
    format_edit_troopPolicy = Child<UI_Format_Edit_TroopPolicy>("TroopPolicyPage");
    Btn_PolicyChange = Child("ShipPage/Policy/Btn_PolicyChange");
    policy_label = Child<ui::Label>("ShipPage/Policy/PolicyLabel");
    policy_icon = Child<ui::Sprite>("ShipPage/Policy/PolicyIcon");
    btn_Done = Child<SingleLineButton>("Btn_Done/SingleLineButton");
    btn_Auto = Child<SingleLineButton>("Btn_Auto/SingleLineButton");

    // The three place lists are emptied before filling, so running ObjInit again does not append
    // the same places twice.
    ship_selected_list.clear();
    for (int index = 0; index < MAX_SHIP_COUNT; ++index) {
        const Ref<ShipSelected> slot =
            Child<ShipSelected>(engine::Compose("ShipPage/ShipSelected_List/Ship{0}", index));
        slot->Init();
        slot->Release();
        ship_selected_list.push_back(slot);
    }
    captaincontainer_list.clear();
    for (int index = 0; index < kCaptainSlots; ++index) {
        const Ref<Format_CaptainContainer> slot = Child<Format_CaptainContainer>(
            engine::Compose("CaptainPage/CaptainSelectedList/Table/CaptainContainer{0}", index));
        slot->Init();
        // Every place starts locked; Init later opens as many as the core allows.
        slot->SetLocked();
        captaincontainer_list.push_back(slot);
    }
    captain_selected_list.clear();
    for (int index = 0; index < kCaptainSlots; ++index) {
        const Ref<Hero_Box> box =
            Child<Hero_Box>(engine::Compose("ShipPage/CaptainSelectedList/Table/Hero_Box{0}", index));
        box->ObjInit();
        box->Setempty();
        captain_selected_list.push_back(box);
    }
    // Has to come before the label loops below, which reach the tabs through the lists filled
    // here.
    SetUpTabs();

    Desc->SetText(Format::GetTextData(kDesc));
    // Forces count from 1 and the tab list from 0, so the name of force 3 goes to
    // Btn_ForceType[2]. A force without a data row gets an empty label.
    for (int force = 1; force <= kForces; ++force) {
        const Maybe<ForceTypeData> row = SysPluginPVE::GetForceTypeData(force);
        Btn_ForceType.at(force - 1)
            ->Child<ui::Label>("Btn/ScrollView/Label")
            ->SetText(row ? Format::GetTextData(TextId{row->m_NameID}) : std::string{});
    }
    for (int type = 0; type < kShipTypes; ++type)
        Btn_ShipType.at(type)
            ->Child<ui::Label>("Btn/ScrollView/Label")
            ->SetText(Format::GetTextData(kShipTypeNames[type]));
    captainpage_dominance_title->SetText(Format::GetTextData(kCostTitle));
    shippage_dominance_title->SetText(Format::GetTextData(kCostTitle));
    ShipPage->Child<ui::Label>("CaptainSelectedList/Label")->SetText(Format::GetTextData(kCaptainBoxesTitle));

    format_edit_troopinfo->SetUp();
    format_edit_troopinfo->SetActive(false);
    format_edit_troopPolicy->SetUp();
    // The policy picked in the popup comes back through DoneEditPolicy.
    format_edit_troopPolicy->RegisterOnClickConfirmBtn({this, &UI_Format_Edit_Page::DoneEditPolicy});
    format_edit_troopPolicy->SetActive(false);

    // The flag keeps a repeated ObjInit from registering the handler a second time, and tells
    // OnDestroyed whether there is one to remove.
    if (!m_SequenceListening) {
        SysPluginSequence::Instance()->RegistSeqCompleteNotify({this, &UI_Format_Edit_Page::OnRespSeqCompleteNotify});
        m_SequenceListening = true;
    }
}

void UI_Format_Edit_Page::OnDestroyed() {
    // Removal names the same object and method as the registration, and is skipped when the plugin
    // instance no longer exists.
    if (m_SequenceListening && SysPluginSequence::Instance())
        SysPluginSequence::Instance()->RemoveSeqCompleteNotify({this, &UI_Format_Edit_Page::OnRespSeqCompleteNotify});
}

// Rebuilds both tab lists from the scene nodes, whose names count from 1, and plays the unselected
// motion on all tabs but the first of each row. It connects no taps and does not move the
// pointers.
void UI_Format_Edit_Page::SetUpTabs() {
    Btn_ForceType.clear();
    for (int force = 1; force <= kForces; ++force) {
        const Ref<Node> tab = Child(engine::Compose("CaptainPage/CaptainCamp/Grid/Type{0}", force));
        const Maybe<ForceTypeData> row = SysPluginPVE::GetForceTypeData(force);
        // Without a row or an icon name the tab keeps the sprite it already has.
        if (row && !row->m_IconName.empty()) tab->Child<ui::Sprite>("Btn/Img_Base")->SetSprite(row->m_IconName.view());
        Btn_ForceType.push_back(tab);
        if (force > 1) Motion(tab, false);
    }
    Btn_ShipType.clear();
    for (int type = 1; type <= kShipTypes; ++type) {
        const Ref<Node> tab = Child(engine::Compose("ShipPage/ShipType/Grid/Type{0}", type));
        tab->Child<ui::Sprite>("Btn/Img_Base")->SetSprite(kShipTypeIcons.at(type - 1));
        Btn_ShipType.push_back(tab);
        if (type > 1) Motion(tab, false);
    }
}

void UI_Format_Edit_Page::ResetImgPoint() {
    SetUpTabs();
}

// A troop without plugin data starts with policy 1. The policy is copied to policy_id, which the
// popup changes without touching curr_info.
void UI_Format_Edit_Page::SetTroopInfo(const TroopInfo& info) {
    curr_info = info;
    policy_id = curr_info.troopinfo_plugin ? curr_info.troopinfo_plugin->policy : 1;
    RefreshPolicy();
}

// Needs the tab lists from SetUpTabs. The handlers are assigned rather than added, so calling this
// on each Init does not make one tap fire twice.
void UI_Format_Edit_Page::BindTaps() {
    ui::Listen(captain_tab).click = {this, &UI_Format_Edit_Page::Captaintab_Click};
    ui::Listen(ship_tab).click = {this, &UI_Format_Edit_Page::Shiptab_Click};
    ui::Listen(Btn_Info).click = {this, &UI_Format_Edit_Page::InfoClick};
    ui::Listen(Btn_Info2).click = {this, &UI_Format_Edit_Page::InfoClick};
    for (const Ref<Node>& tab : Btn_ShipType)
        ui::Listen(tab->Child("Btn/Base")).click = {this, &UI_Format_Edit_Page::ShipTypeClick};
    for (const Ref<Node>& tab : Btn_ForceType)
        ui::Listen(tab->Child("Btn/Base")).click = {this, &UI_Format_Edit_Page::ForceTypeClick};
    ui::Listen(Btn_PolicyChange).click = {this, &UI_Format_Edit_Page::TroopPolicyClick};
    btn_Done->SetUp();
    btn_Done->SetMode(ButtonEnum::TEXT);
    btn_Done->SetCenterText(Format::GetTextData(kDone));
    btn_Done->OnClickBtn = {this, &UI_Format_Edit_Page::DoneClick};
    btn_Auto->SetUp();
    btn_Auto->SetMode(ButtonEnum::TEXT);
    btn_Auto->SetCenterText(Format::GetTextData(kAuto));
    btn_Auto->OnClickBtn = {this, &UI_Format_Edit_Page::ClickAutoBtn};
}

// Resets the page for a new visit. The order matters: new-unit lists before red points and cells,
// data lists before the cells drawn from them, and the places before the dominance figures.
void UI_Format_Edit_Page::Init() {
    // Runs first because the red points, and later the "new" marks on the cells, are read from the
    // lists it fills.
    RefreshNewCaptainAndShipList();
    RefreshTypeListRedPoint();
    for (const Ref<ShipSelected>& slot : ship_selected_list) slot->Release();
    if (Format_3D_Mgr::Instance) Format_3D_Mgr::Instance->ClearShipGroup();
    curr_dominance = 0;
    dominance_limit = 0;
    BindTaps();
    captain_scroll->SetUp();
    ship_scroll->SetUp();
    // Both caches have to be filled before CaptainModuleSpawn and ShipSelectListInit below, which
    // build their cells from them.
    CaptainDataListInit();
    ShipDataListInit();
    trans_data.clear();

    for (const auto& [pointer, tab] :
         {std::pair{Cap_Imgpoint, Btn_ForceType.front()}, std::pair{Ship_Imgpoint, Btn_ShipType.front()}}) {
        // With from equal to to, the pointer stands at the first tab's x without sliding; it keeps
        // its own height.
        pointer->from = pointer->to = {tab->LocalPosition().x, pointer->GetNode()->LocalPosition().y, 0};
        pointer->SetFactor(0);
    }
    Motion(Btn_ForceType.front(), true);
    Motion(Btn_ShipType.front(), true);

    // The captain places: each released, then the first ones, up to the core's limit, opened.
    const int captainLimit = SysPluginFormat::GetMaxTroopCaptain();
    for (int index = 0; index < kCaptainSlots; ++index) {
        captaincontainer_list[index]->Release();
        // The hero boxes on the ship tab follow the captain places by index. With a limit of 2,
        // boxes 0 and 1 are empty and the rest are locked.
        if (index < captainLimit) {
            captain_selected_list[index]->Setempty();
        } else {
            captain_selected_list[index]->SetLock();
        }
    }
    for (int index = 0; index < kCaptainSlots; ++index) {
        // SetLocked first hides the background and portrait and clears the id, which SetEmpty does
        // not do; SetEmpty then removes the lock on the places within the limit.
        captaincontainer_list[index]->SetLocked();
        if (index < captainLimit) captaincontainer_list[index]->SetEmpty();
    }
    curr_dominance = 0;
    ReSetDominance();
    // This call and the next also record the current filter, which the next filter tap uses as the
    // tab to move away from.
    ShipSelectListInit(ListType::Type1);
    CaptainModuleSpawn(static_cast<int>(ForceType::Rayman));
    OpenCaptainPage();

    if (UI_Format_Mgr::Instance && top) {
        // Only a page entered from the troop list can go back to it; for other entries the button
        // is disabled and given an empty action.
        const bool fromList = enter_type == Format_Enter_Type::Format_List;
        top->SetBackButtonEnable(fromList);
        top->RegisterOnBack(fromList ? Action<>{UI_Format_Mgr::Instance.Get(), &UI_Format_Mgr::OpenFormatListPage}
                                     : Action<>{});
        top->SetTitleText(Format::GetTextData(kTitle));
    }
    CheckAndSetDoneButtonStatus();
    CheckAndSetAutoButtonStatus();
    // On a reopened page a later tab may still look selected from the last visit; this plays the
    // unselected motion on all but the first.
    SetUpTabs();
}

// Creating a troop and editing one from the list both work on attack troops; only the PvE entry
// has its own type. Any other value is logged and gives MAX.
int UI_Format_Edit_Page::GetCurrentTroopType() const {
    switch (enter_type) {
        case Format_Enter_Type::Create:
        case Format_Enter_Type::Format_List: return TroopType::ATTACK;
        case Format_Enter_Type::PVE: return TroopType::PVE;
        default: engine::Log::Warning("wrong Format_Enter_Type"); return TroopType::MAX;
    }
}

// Empties the page but keeps the limit on captain places: locked ones are skipped, because Release
// would show them as empty. The hero boxes and the dominance follow once the places are clear.
void UI_Format_Edit_Page::SetUIDefault() {
    for (const Ref<ShipSelected>& slot : ship_selected_list) slot->Release();
    for (const Ref<Format_CaptainContainer>& slot : captaincontainer_list) {
        if (!slot->IsLocked()) slot->Release();
    }
    RefreshHeroBox();
    DominanceInit();
}

void UI_Format_Edit_Page::DominanceInit() {
    curr_dominance = 0;
    ReSetDominance();
}

// Caches the captains that are not locked, then sorts them. The force filter draws from this
// cache, so a newly gained captain does not appear until this runs again.
void UI_Format_Edit_Page::CaptainDataListInit() {
    OwnedCaptain_list.clear();
    for (int index = 0; index < SysPluginCaptain::GetCaptainInstanceCount(); ++index) {
        const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstanceByIndex(index);
        if (captain && !SysPluginCaptain::IsCaptainLock(captain->m_DataID)) OwnedCaptain_list.push_back(*captain);
    }
    OwnedCaptainListReSort();
}

// Puts each stack in ship_list and in at most one list per type. A stack without a data row counts
// as type 0 and so appears in ship_list alone.
void UI_Format_Edit_Page::ShipDataListInit() {
    ship_list.clear();
    type1_ship_list.clear();
    type2_ship_list.clear();
    type3_ship_list.clear();
    // Only the ships at home and in no troop can be placed; the core refuses the others.
    for (const ShipInstancePlugin& stack : SysPluginShip::GetFreeShipStacks()) {
        ship_list.push_back(stack);
        const Maybe<ShipData> row = SysPluginData::GetShipData(stack.m_DataID);
        const int type = row ? row->m_ShipType : 0;
        if (type == 1) type1_ship_list.push_back(stack);
        if (type == 2) type2_ship_list.push_back(stack);
        if (type == 3) type3_ship_list.push_back(stack);
    }
}

// Returns a reference to a cached list, whose contents change when ShipDataListInit runs, so use
// it at once rather than keep it. Captain falls through to the full ship list.
const std::vector<ShipInstancePlugin>& UI_Format_Edit_Page::Stacks(ListType type) const {
    switch (type) {
        case ListType::Type1: return type1_ship_list;
        case ListType::Type2: return type2_ship_list;
        case ListType::Type3: return type3_ship_list;
        case ListType::Captain: break;
    }
    return ship_list;
}

// Under the PvE stage only the troop being edited counts: 1 for a captain in it, 0 for the others.
// Elsewhere Format_Manager decides.
int UI_Format_Edit_Page::GetCaptainState(int id) const {
    if (UI_PVEStage::Instance) return IsCaptainInCurrentTroop(id) ? 1 : 0;
    return Format_Manager::GetCaptainStateByCaptainInsID(id);
}

// Rebuilds the captain cells for one force, counted from 1, and records it as the current filter.
// A number outside 1 to kForces yields an empty list.
void UI_Format_Edit_Page::CaptainModuleSpawn(int force) {
    // The scroll view's items and captain_mod_list are cleared together, so the list keeps no
    // cells from the previous filter.
    if (!captain_mod_list.empty()) {
        captain_scroll->ClearAllItem();
        captain_mod_list.clear();
    }
    std::vector<CaptainInstance> shown;
    if (force >= 1 && force <= kForces) {
        for (const CaptainInstance& captain : OwnedCaptain_list) {
            if (Format_Manager::GetForceTypeByCaptainInstance(captain) == force) shown.push_back(captain);
        }
    }
    for (const CaptainInstance& captain : shown) {
        const Ref<Node> node = m_CommonUnit->Clone();
        node->SetName(engine::Compose("Captain{0}", captain.m_DataID));
        node->SetActive(true);
        const Ref<::CommonUnit> cell = node->GetComponent<::CommonUnit>();
        cell->Init();
        cell->SetInfoClick({this, &UI_Format_Edit_Page::UnitInfo_Click});
        cell->SetLayoutByCaptainInstance(captain);
        // Under the PvE stage the state given is 0, so what Format_Manager knows of a captain's
        // state has no effect there.
        cell->SetStatusByState(UI_PVEStage::Instance ? 0
                                                     : Format_Manager::GetCaptainStateByCaptainInsID(captain.m_DataID));
        // Comes after SetStatusByState, so that the marks for the troop being edited are applied
        // last.
        if (IsCaptainInCurrentTroop(captain.m_DataID)) {
            cell->SetInCurrentTroop();
            cell->SetIdle();
        }
        if (IsCaptainSelected(captain.m_DataID)) cell->SetBlock();
        if (std::ranges::count(newCaptainList, captain.m_DataID) > 0) cell->SetNew();
        // The flag turns true from the sixth captain on: 5 cells give false, 6 give true. The ship
        // list uses the same limit.
        cell->SetDragScollview(shown.size() > 5);
        captain_mod_list.push_back(cell);
        captain_scroll->AddItem(node);
    }
    // The drag helper is set up anew after each rebuild, once the scroll view holds the new cells.
    CaptainItemDrag->_InitSet();
    CaptainItemDrag->_SetEventCallBack({this, &UI_Format_Edit_Page::CaptainDragEventClick});
    CaptainItemDrag->_SetPressItemListCallBack({this, &UI_Format_Edit_Page::CaptainListPress});
    CaptainItemDrag->_SetDragStartCallBack({this, &UI_Format_Edit_Page::CaptainListDragStart});
    captain_scroll->ScrollViewReposition();
    current_forcetype = static_cast<ForceType>(force);
}

// Builds one cell for each stack it is given. It does not record the filter; ShipSelectListInit
// does that.
void UI_Format_Edit_Page::ShipModuleSpawn(const std::vector<ShipInstancePlugin>& stacks) {
    if (!ship_mod_list.empty()) {
        ship_scroll->ClearAllItem();
        ship_mod_list.clear();
    }
    for (const ShipInstancePlugin& stack : stacks) {
        const Ref<Node> node = m_CommonUnit->Clone();
        node->SetName(engine::Compose("ship{0}", stack.m_ID));
        node->SetActive(true);
        const Ref<::CommonUnit> cell = node->GetComponent<::CommonUnit>();
        cell->Init();
        cell->SetInfoClick({this, &UI_Format_Edit_Page::ShipInfo_Click});
        cell->SetLayoutByByShipInstancePlugin(stack);
        // PvE hides the amounts and does not block an empty stack. Elsewhere a stack with a
        // current number below 1 is blocked.
        if (IsPve()) {
            cell->SetUnShowAmount();
        } else if (stack.m_CurrNum < 1) {
            cell->SetBlock();
        }
        // New ships are matched by m_DataID and not by the stack's own m_ID, so all stacks sharing
        // a new m_DataID are marked.
        if (std::ranges::count(newShipList, stack.m_DataID) > 0) cell->SetNew();
        cell->SetDragScollview(stacks.size() > 5);
        ship_mod_list.push_back(cell);
        ship_scroll->AddItem(node);
    }
    ShipItemDrag->_InitSet();
    ShipItemDrag->_SetEventCallBack({this, &UI_Format_Edit_Page::ShipDragEventClick});
    ShipItemDrag->_SetPressItemListCallBack({this, &UI_Format_Edit_Page::ShipListPress});
    ShipItemDrag->_SetDragStartCallBack({this, &UI_Format_Edit_Page::ShipListDragStart});
    ship_scroll->ScrollViewReposition();
}

void UI_Format_Edit_Page::ShipSelectListInit(ListType type) {
    // Captain is no ship filter; without this return, Stacks would supply all the ships for it.
    if (type == ListType::Captain) return;
    ShipModuleSpawn(Stacks(type));
    current_listtype = type;
}

// Shows one tab's page and hides the other. The selected tab gets a black icon and the other a
// white one.
void UI_Format_Edit_Page::OpenPage(bool ships) {
    captain_tab->SetColor(ships ? tab_unselected : tab_selected);
    captain_tab->GetNode()->Child<ui::Sprite>("Icon")->SetColor(ships ? Color::White() : Color::Black());
    ship_tab->SetColor(ships ? tab_selected : tab_unselected);
    ship_tab->GetNode()->Child<ui::Sprite>("Icon")->SetColor(ships ? Color::Black() : Color::White());
    CaptainPage->SetActive(!ships);
    ShipPage->SetActive(ships);
    // The selected index belonged to the list being left, so it is dropped.
    current_select_index = -1;
    if (const Ref<UI_Format_Mgr> scene = UI_Format_Mgr::Instance) {
        // The stage is shown with the ship tab alone. If both the troop scene and the PvE stage
        // exist, the troop scene takes the call.
        scene->EnableFormat3DTexture(ships);
        if (Format_3D_Mgr::Instance) Format_3D_Mgr::Instance->SetCameraPosition(Format3DStageType::SELECT_SHIP, false);
    } else if (UI_PVEStage::Instance) {
        UI_PVEStage::Instance->EnableFormat3DTexture(ships);
    }
    (ships ? ship_scroll : captain_scroll)->ScrollViewReposition();
}

void UI_Format_Edit_Page::OpenCaptainPage() {
    OpenPage(false);
}

void UI_Format_Edit_Page::OpenShipPage() {
    OpenPage(true);
}

void UI_Format_Edit_Page::Captaintab_Click(Ref<Node>) {
    Taps::PlayConfirm();
    OpenCaptainPage();
}

void UI_Format_Edit_Page::Shiptab_Click(Ref<Node>) {
    Taps::PlayConfirm();
    OpenShipPage();
}

// Slides the pointer between two tabs, given as indexes from 0. Both must lie within the list,
// since at() throws otherwise.
void UI_Format_Edit_Page::MoveTabPointer(const Ref<ui::TweenPosition>& pointer, const std::vector<Ref<Node>>& tabs,
                                         int from, int to) {
    const float height = pointer->GetNode()->LocalPosition().y;
    pointer->from = {tabs.at(from)->LocalPosition().x, height, 0};
    pointer->to = {tabs.at(to)->LocalPosition().x, height, 0};
    pointer->Replay();
    // The old tab is deselected first, so a tap on the current tab, where from equals to, still
    // leaves it selected.
    Motion(tabs.at(from), false);
    Motion(tabs.at(to), true);
    // This only hides the point on the tab; RedPointMgr is told in OnDisabled.
    tabs.at(to)->Child("Btn/RedPoint")->SetActive(false);
}

void UI_Format_Edit_Page::ForceTypeClick(Ref<Node> go) {
    Taps::PlayConfirm();
    const int index = IndexOf(Btn_ForceType, TabOf(go));
    if (index < 0) return;
    // Forces count from 1 and tabs from 0: going from force 1 to the fourth tab moves the pointer
    // from 0 to 3 and then spawns force 4. The move comes first because CaptainModuleSpawn
    // overwrites current_forcetype.
    MoveTabPointer(Cap_Imgpoint, Btn_ForceType, static_cast<int>(current_forcetype) - 1, index);
    CaptainModuleSpawn(index + 1);
    current_select_index = -1;
}

void UI_Format_Edit_Page::ShipTypeClick(Ref<Node> go) {
    Taps::PlayConfirm();
    const int index = IndexOf(Btn_ShipType, TabOf(go));
    if (index < 0) return;
    // The filter is cast to a tab index and back, so the ship values of ListType must count from 0
    // in tab order. As above, the pointer moves before the current filter is overwritten.
    MoveTabPointer(Ship_Imgpoint, Btn_ShipType, static_cast<int>(current_listtype), index);
    ShipSelectListInit(static_cast<ListType>(index));
}

void UI_Format_Edit_Page::RefreshNewCaptainAndShipList() {
    newCaptainList.clear();
    newShipList.clear();
    const auto collect = [](int type, std::vector<int>& into) {
        int size = 0;
        std::vector<int> points, types;
        SysPluginRedPoint::GetRedpointByType(type, size, points, types);
        if (size <= 0) return;
        // The points come as a flat list of pairs, of which the second number is the id: {1, 7, 1,
        // 9} gives 7 and 9.
        for (std::size_t index = 1; index < points.size(); index += 2) into.push_back(points[index]);
    };
    collect(kNewCaptainPoint, newCaptainList);
    collect(kNewShipPoint, newShipList);
}

void UI_Format_Edit_Page::RefreshTypeListRedPoint() {
    // The core names new captains by their id, which is also their type.
    for (int index = 0; index < std::ssize(Btn_ForceType); ++index) {
        bool shown = false;
        for (const int captain : newCaptainList) {
            const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(captain);
            // Forces count from 1, so a new captain with m_Type1 3 lights the tab at index 2. The
            // first tab is left out, and an id without a type row lights nothing.
            shown = shown || (index > 0 && type && type->m_Type1 == index + 1);
        }
        Btn_ForceType[index]->Child("Btn/RedPoint")->SetActive(shown);
    }
    for (int index = 0; index < std::ssize(Btn_ShipType); ++index) {
        bool shown = false;
        for (const int design : newShipList) {
            const Maybe<NewShipData> row = SysPluginData::GetNewShipData(design);
            // Same rule for ships: a new design of ship type 2 lights index 1, and the first tab
            // gets no point.
            shown = shown || (index > 0 && row && row->m_ShipType == index + 1);
        }
        Btn_ShipType[index]->Child("Btn/RedPoint")->SetActive(shown);
    }
}

// The new units are reported as seen when the page is disabled, not when it opens. Both lists keep
// their contents until the next Init collects them again.
void UI_Format_Edit_Page::OnDisabled() {
    if (!RedPointMgr::instance) return;
    for (const int captain : newCaptainList) RedPointMgr::instance->Clear(kNewCaptainPoint, captain, -1);
    for (const int design : newShipList) RedPointMgr::instance->Clear(kNewShipPoint, design, -1);
}

// Loads the hero scene first and hides the current views once it is there; closing the hero window
// brings them back. The callbacks capture the captain's id and not the page, and look up the scene
// objects when they run.
void UI_Format_Edit_Page::UnitInfo_Click(int captainId) {
    Taps::PlayConfirm();
    FlowMgr::instance->LoadScene(Scene::Hero, nullptr, Action<Ref<engine::Scene>>::Ownerless([captainId] {
                                     if (Format_3D_Mgr::Instance) Format_3D_Mgr::Instance->Hide();
                                     if (UI_Format_Mgr::Instance) UI_Format_Mgr::Instance->Hide();
                                     if (UI_PVEStage::Instance) UI_PVEStage::Instance->Hide();
                                     FlowMgr::instance->ShowHeroInfoScene(captainId, Action<>::Ownerless([] {
                                                                              // Each object is tested again here, as it may have
                                                                              // gone while the hero window was open.
                                                                              if (Format_3D_Mgr::Instance)
                                                                                  Format_3D_Mgr::Instance->Show();
                                                                              if (UI_Format_Mgr::Instance)
                                                                                  UI_Format_Mgr::Instance->Show();
                                                                              if (UI_PVEStage::Instance)
                                                                                  UI_PVEStage::Instance->Show();
                                                                          }));
                                 }));
}

void UI_Format_Edit_Page::ShipInfo_Click(int stackId) {
    Taps::PlayConfirm();
    // The unit info panel belongs to the troop scene, so without that scene a tap shows just a
    // message.
    if (!UI_Format_Mgr::Instance) return Msg::Show(std::string(kNoShipInfo));
    UI_Format_Mgr::Instance->OpenShipInfoPageByInsID(stackId);
}

void UI_Format_Edit_Page::InfoClick(Ref<Node>) {
    Taps::PlayConfirm();
    format_edit_troopinfo->SetActive(true);
    format_edit_troopinfo->ShowTroopInfo(GetTroopInfoFromPage());
}

void UI_Format_Edit_Page::TroopPolicyClick(Ref<Node>) {
    Taps::PlayConfirm();
    format_edit_troopPolicy->SetActive(true);
    // The popup is given the page's current policy, which may already differ from the one in
    // curr_info.
    format_edit_troopPolicy->PopUp(policy_id);
}

void UI_Format_Edit_Page::RefreshPolicy() {
    const Maybe<NewPolicyData> row = SysPluginData::GetNewPolicyData(policy_id);
    // An unknown policy leaves the old name and icon showing. The label is empty until ObjInit has
    // run, so an earlier call has no effect on the display.
    if (!row || !policy_label) return;
    policy_label->SetText(Format::GetTextData(TextId{row->m_NameID}));
    if (!row->m_IconName.empty()) policy_icon->SetSprite(row->m_IconName.view());
}

void UI_Format_Edit_Page::DoneEditPolicy(int policy) {
    // The cast keeps the low 8 bits, so policy ids must stay within 0 to 255.
    policy_id = static_cast<uint8_t>(policy);
    RefreshPolicy();
}

void UI_Format_Edit_Page::OnRespSeqCompleteNotify(std::span<const int> queues) {
    // The first queue id decides: {2, 9} reloads the ships, while an empty span or a first id of 9
    // is ignored.
    if (queues.empty() || std::ranges::count(kShipBuildQueues, queues.front()) == 0) return;
    ShipDataListInit();
    ship_scroll->SetUp();
    // Rebuilds the cells from the fresh cache with the filter the player had chosen, so the open
    // type does not change.
    ShipSelectListInit(current_listtype);
}

void UI_Format_Edit_Page::CaptainClick(int id) {
    // Uses the same core limit that decides how many places Init opens: with a limit of 2 and two
    // captains selected, a further tap shows the message and places nobody.
    if (GetSelectCaptainCount() >= SysPluginFormat::GetMaxTroopCaptain()) return Msg::Show(kCaptainsFull);
    SetCaptainToSlot(id, -1);
}

void UI_Format_Edit_Page::ShipClick(int id) {
    SetShipToSlot(id);
}

void UI_Format_Edit_Page::CheckWindowYesButtonClick() {
    Taps::PlayConfirm();
    Msg::Show(kComingSoon);
}

// Combines lock and rank-up into one code. Unlocked gives 1 if a rank-up is possible and 4 if not;
// locked gives 4 or 5 in the same order. A 4 therefore does not tell whether the captain is
// locked.
int UI_Format_Edit_Page::CheckHeroStatusByCaptainInstance(const CaptainInstance& captain) {
    const bool locked = SysPluginCaptain::IsCaptainLock(captain.m_DataID);
    const bool rankUp = SysPluginCaptain::IsRankUpValid(captain.m_DataID);
    if (!locked) return rankUp ? 1 : 4;
    return rankUp ? 4 : 5;
}

// Like the three accessors below, gives null while ObjInit has not found the component, so callers
// have to test the result.
Ref<Node> UI_Format_Edit_Page::Ship_tab() const {
    return ship_tab ? ship_tab->GetNode() : nullptr;
}

Ref<Node> UI_Format_Edit_Page::Captain_tab() const {
    return captain_tab ? captain_tab->GetNode() : nullptr;
}

Ref<Node> UI_Format_Edit_Page::Btn_Done() const {
    return btn_Done ? btn_Done->GetNode() : nullptr;
}

Ref<Node> UI_Format_Edit_Page::Btn_Auto() const {
    return btn_Auto ? btn_Auto->GetNode() : nullptr;
}
