/*
 * Runs the page where ships of one class are picked and ordered. An id here means either an owned
 * stack or, for a locked design, the design itself; _DrawingTechList tells them apart. On start
 * the class's entries go into m_Sort_List_Ship, OnUpdate turns them into rows one per frame, and
 * ListDone looks up the running job and selects a row; Jump does the same within one call when the
 * class changes. A selection passes through SelectUnit and ReflasUI to the panels and the model
 * view. The running job is kept in m_SquenceData, and _Init_SquenceData switches between the count
 * block and the progress tip.
 */
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Main.h"

#include <algorithm>
#include <cmath>

#include "client/content/loading/ResourcesLoader.h"
#include "client/content/tables/rows/ShipRows.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/fleet/SysPluginDrawingTech.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/fleet/factory/FactoryClasses.h"
#include "client/fleet/factory/FactoryPages.h"
#include "client/fleet/factory/Factory_CameraMgr.h"
#include "client/fleet/factory/Factory_Mgr.h"
#include "client/fleet/factory/Factory_Ship_Material_Mgr.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Choose.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/fleet/factory/Factory_Ship_New_ShowPage.h"
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "client/home/MyHome.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/counts/UI_Slider_Count.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/enums/DrawingType.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/render/Light.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Element.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(Factory_Ship_New_Page_Ship_Main, {"OnClicDetial", &Factory_Ship_New_Page_Ship_Main::OnClicDetial},
                   {"OnClickLeftMenu", &Factory_Ship_New_Page_Ship_Main::OnClickLeftMenu});

using namespace factory_pages;

namespace {

using Mode = Factory_Ship_New_Panel_Static::Mode;
using Page = Factory_Ship_New_Panel_Static::PanelPage;

constexpr TextId kCountCaption{203160007}, kBuilding{203160001}, kShipsInBuild{203160008}, kNeedTech{203160012};
// The order must match the values array in SetInfo: _InitPage writes caption i and SetInfo writes
// value i into the same container, so moving an entry in one list alone puts a figure under the
// wrong name.
constexpr std::array<TextId, 7> kDetailCaptions{101000028, 101000029, 101000027, 101000036,
                                                101000037, 101000030, 101000025};
constexpr int kSpeedBuff = 226;
constexpr int kBaseSpeed = 500;
// Rows cloned up front by InitUnitMenu. It is no upper limit, since GetUnit clones another row
// once no free one is left.
constexpr int kPoolRows = 5;
// The list stays almost invisible while its rows are made over several frames; ListDone raises the
// alpha to 1 once they are all there.
constexpr float kScrollHiddenAlpha = 0.01f;
// The name under which the progress timer is added, looked up and removed. _Init_SquenceData,
// _Clear_Squence, ShipSequenceComplete and OnDestroyMe must all use this same name.
constexpr std::string_view kDevelopingTimer = "UpdateDevelopingProc";
constexpr float kDevelopingInterval = 0.3333f;

// The list is keyed by design, so an id found in it is a design still to be unlocked, and any
// other id is taken as an owned stack.
bool IsLocked(int id) {
    return Factory_Mgr::Instance()._DrawingTechList.contains(id);
}

void ShowIfThere(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Set-up

void Factory_Ship_New_Page_Ship_Main::OnAwakeMe() {
    // Static callbacks such as ShipSequenceComplete have no page of their own to work on and reach
    // it through this pointer.
    if (!instance) instance = this;
    _InitPage();
    engine::Fog::Current().enabled = false;
}

// Looks up the nodes, fills in the fixed texts and prepares the row pool. The type icon doubles as
// the mark that this has been done: a second run would clone the cost rows and the pooled rows
// again.
void Factory_Ship_New_Page_Ship_Main::_InitPage() {
    if (m_TypeIcon) return;
    m_UnitObj = Child("Unit_Info");
    m_TypeIcon = Child<ui::Sprite>("Unit_Info/Info_1/Ship/Icon_Type");
    m_LvLabel = Child<ui::Label>("Unit_Info/Info_1/Ship/Label_Lv");
    m_NameLabel = Child<ui::Label>("Unit_Info/Info_1/Ship/Label_Name");
    m_CountLabel = Child<ui::Label>("Unit_Info/Info_1/Ship/Label_Count");
    ui::Listen(Child("Unit_Info/Info_1/Detail")).click = {this, &Factory_Ship_New_Page_Ship_Main::OnClicDetial};
    m_Upgrade_Btn = Child("Unit_Info/Info_1/Ship/Icon_Arrow");
    m_Upgrade_Btn->SetActive(false);
    ui::Listen(m_Upgrade_Btn).click = {this, &Factory_Ship_New_Page_Ship_Main::StartUpgrade};
    m_UseForLabel = Child<ui::Label>("Unit_Info/Info_1/Ship/Condtion/Label_UseFor_Cnt");
    m_DamageLabel = Child<ui::Label>("Unit_Info/Info_1/Ship/Condtion/Label_ Damage_Cnt");
    m_NumberLabel = Child<ui::Label>("Unit_Info/Info_1/Ship/Condtion/Label_ Number_Cnt");
    ui::Listen(Child("Unit_Info/Btn_Factory")).click = {this, &Factory_Ship_New_Page_Ship_Main::OnClickLeftMenu};
    m_MenuSprite = Child<ui::Sprite>("Unit_Info/Btn_Factory/Sprite");
    const Ref<Node> table = Child("Unit_Info/Btn_BG/Table");
    ui::Listen(table->Child("BtnShipLarge")).click = {this, &Factory_Ship_New_Page_Ship_Main::OnClickJumpToBATTLESHIP};
    ui::Listen(table->Child("BtnShipMiddle")).click = {this, &Factory_Ship_New_Page_Ship_Main::OnClickJumpToCRUISER};
    ui::Listen(table->Child("BtnShipSmall")).click = {this, &Factory_Ship_New_Page_Ship_Main::OnClickJumpToFRIGATE};
    ui::Listen(table->Child("BtnShipMiddleLarge")).click = {this,
                                                            &Factory_Ship_New_Page_Ship_Main::OnClickJumpToANNIHILATOR};
    m_MenuTable = table;
    m_MenuTween = Child<ui::TweenScale>("Unit_Info/Btn_BG");

    m_Info2Obj = Child("Info_2");
    const Ref<Node> costTable = Child("Info_2/Scrollview/Table");
    const Ref<Node> costRow = costTable->Child("Item");
    // The item in the scene serves as a template. It stays hidden, and the clones made from it are
    // switched on one by one because they start out hidden like it.
    costRow->SetActive(false);
    for (Ref<Node>& row : _Object_Res) {
        row = costRow->Clone(costTable);
        row->SetActive(true);
    }
    if (const Ref<ui::Arranger> arranger = costTable->GetComponent<ui::Arranger>()) arranger->Reposition();
    m_LblShowTec = Child<ui::Label>("Info_2/Label_ShowTec");

    m_ChooseObj = Child("UI_Choose");
    m_ScrollView = Child("UI_Choose/Selection/Scrollview");
    m_ScrollView->GetComponent<ui::Element>()->SetAlpha(kScrollHiddenAlpha);
    m_Table = Child("UI_Choose/Selection/Scrollview/Table");
    m_RowTemplate = m_Table->Child("Ship");
    m_RowTemplate->SetActive(false);
    // The icon goes into the template before InitUnitMenu clones it, so that the rows bring their
    // own IconShip along. SetUnitInfo relies on that when it looks up paths under Btn/IconShip.
    LoadIconShip(m_RowTemplate->Child("Btn"), {}, {1, 1, 1});

    m_CountObj = Child("SetCount");
    SetTextAt(m_CountObj, "Label", Format::GetTextData(kCountCaption));
    m_CountMaxLabel = Child<ui::Label>("SetCount/Quantity/Label_max");
    m_ProcObj = Child("Proc");
    Trans_BtnParent = Child("Proc/Content");
    SingleLineButton_Btn_Ruby = Child<UniversalButton>("Proc/Content/Btn_Ruby/UniversalButton");
    SingleLineButton_Btn_Res = Child<UniversalButton>("Proc/Content/Btn_Done/UniversalButton");

    m_DevelopingTip = Child("UI_Choose/Developing_Tip_New");
    const Ref<Node> developing = m_DevelopingTip->Child("Developing");
    m_TipSlider = developing->Child<ui::Sprite>("Slider");
    m_TipTime = developing->Child<ui::Label>("Time");
    m_TipLabel = developing->Child<ui::Label>("Label");
    SetTextAt(developing, "Dev_text", Format::GetTextData(kBuilding));
    // This has to come before the three lookups below, which search inside the icon that is
    // created here.
    LoadIconShip(developing, {-193, 0, 0}, {0.35f, 0.35f, 1});
    m_TipIcon = developing->Child<ui::Sprite>("IconShip/Logo/Icon");
    m_TipLevel = developing->Child<ui::Sprite>("IconShip/Quality/Level");
    m_TipFrame = developing->Child<ui::Sprite>("IconShip/Quality/Frame");
    const Ref<Node> cancel = developing->Child("Close");
    ui::Listen(cancel).click = {this, &Factory_Ship_New_Page_Ship_Main::OnClickCancelProc};
    SoundMgr::ButtonSoundPlay(cancel, SoundMgr::ConfirmBtnClick);

    // The upgrade view and the detail view may be missing from the scene. They are looked up with
    // Find, and later uses of m_UpgradeObj and m_InfoObj check for null first.
    if ((m_UpgradeObj = Find("UI_Choose/LevelUp"))) {
        LoadIconShip(m_UpgradeObj->Child("Ship01"), {}, {1, 1, 1});
        LoadIconShip(m_UpgradeObj->Child("Ship02"), {}, {1, 1, 1});
    }
    if ((m_InfoObj = Find("UI-Detailed"))) {
        for (size_t i = 0; i < m_DetailValues.size(); ++i) {
            const std::string row = Format::Fill("Unit_Info/Info_3/Content/Type_1/Table/Container_{0}", i + 1);
            m_DetailValues.at(i) = m_InfoObj->Child<ui::Label>(row + "/Label");
            SetTextAt(m_InfoObj, row + "/name", Format::GetTextData(kDetailCaptions.at(i)));
        }
    }

    // OnDestroyMe saved the menu's scale, which tells whether it was open or folded. If the fresh
    // menu differs from that, one toggle brings it back to the state in which the player left it.
    if (m_MenuTween && Factory_Mgr::Instance().m_ListValue != m_MenuTween->GetNode()->LocalScale()) OnClickLeftMenu();
    InitUnitMenu();
    SetSliderMax();
}

// Clones the shared icon prefab under the parent. The clone is renamed to a fixed name because
// callers find its parts by paths that begin with IconShip.
Ref<Node> Factory_Ship_New_Page_Ship_Main::LoadIconShip(Ref<Node> parent, Vec3 localPosition, Vec3 localScale) {
    const Ref<Node> asset = ResourcesLoader::Instance()->GetAssetObject<Node>("UI/IconShip/IconShip");
    const Ref<Node> icon = asset->Clone(parent);
    icon->SetName("IconShip");
    icon->SetLocalPosition(localPosition);
    icon->SetLocalScale(localScale);
    return icon;
}

// Sets the mode to MODE_PREPARE and collects the entries, but makes no rows: OnUpdate sees that
// mode and builds them frame by frame once the tables have loaded. What is registered here with
// the ship and resource plugins is taken back in OnDestroyMe.
void Factory_Ship_New_Page_Ship_Main::OnStarted() {
    SysPluginShip::GetShipBuffData();
    engine::Log::Debug("SysPlugin.instance.Ship.GetShipBuffData()");
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_PREPARE);
    SysPluginDrawingTech::GetDrawingTechList(DrawingType::DRAWING_SHIP,
                                             CoreCallback<&Factory_Mgr::GetDrawingTechListCallback>);
    SysPluginShip::Instance()->_SquenceDoneCall.Set({this, &Factory_Ship_New_Page_Ship_Main::_SquenceDoneCall});
    SysPluginResource::Instance()->RegistResourceChangeNotify(
        {this, &Factory_Ship_New_Page_Ship_Main::UpdateImmediatelyDoneBtn});
    m_UnitCount = 0;
    _MakeDataList(Factory_Ship_New_Panel_Static::m_ListType);
    SetLeftMenu(Factory_Ship_New_Panel_Static::m_ListType);
}

// The plugins and the timer manager are reached through their own instances and still hold
// callbacks bound to this page, so these are removed here. The removal names the same object and
// method as the registration in OnStarted.
void Factory_Ship_New_Page_Ship_Main::OnDestroyMe() {
    if (m_MenuTween) Factory_Mgr::Instance().m_ListValue = m_MenuTween->GetNode()->LocalScale();
    SysPluginResource::Instance()->RemoveResourceChangeNotify(
        {this, &Factory_Ship_New_Page_Ship_Main::UpdateImmediatelyDoneBtn});
    SysPluginShip::Instance()->_SquenceDoneCall.Clear();
    TimeManager::Instance()->RemoveTimer(kDevelopingTimer);
}

// ---------------------------------------------------------------------------------------------------------------
// The list

void Factory_Ship_New_Page_Ship_Main::_MakeDataList(int shipType) {
    // Collects the entries of one class, owned stacks first and locked designs after them. An
    // entry holds the stack id, level, design, quality and a zero; a locked design has stack id 0
    // and is known by its design in Data2.
    m_Sort_List_Ship.clear();
    _unitVisibleCnt = 0;
    if (!SysPlugin::instance) return;
    for (int index = 0; index < SysPluginShip::GetShipInstanceCount(); ++index) {
        ShipInstancePlugin ship;
        SysPluginShip::GetShipInstanceByIndex(index, ship);
        // A stack without a design is an empty place in the instance list and gets no row.
        if (ship.m_DataID == 0) continue;
        const Maybe<ShipData> row = SysPluginData::GetShipData(ship.m_DataID);
        if (!row) {
            engine::Log::Error("Can't get ShipData! DataID = {}", ship.m_DataID);
            continue;
        }
        if (!row->m_ShowFlag || row->m_ShipType != shipType) continue;
        ++_unitVisibleCnt;
        m_Sort_List_Ship.push_back(
            {ship.m_ID, row->m_LV, ship.m_DataID, SysPluginShip::GetShipQualityByDataID(ship.m_DataID), 0});
    }
    // Index of the last owned stack, taken before the locked designs are appended. With three
    // stacks and two locked designs it is 2 while the list grows to five entries; with no stack it
    // is -1, which callers test before using it as an index.
    m_UnLockMax = static_cast<int>(m_Sort_List_Ship.size()) - 1;
    // With no owned stack the list stays empty, locked designs included, and CheckUnit then ends
    // the loading without selecting anything.
    if (m_Sort_List_Ship.empty()) return;
    // Sorting happens before the locked designs are added, so they stay behind the owned stacks
    // and m_UnLockMax keeps pointing at the last owned one.
    SortClass::BubbleSort_Data(m_Sort_List_Ship, 3, true);
    for (const auto& [design, state] : Factory_Mgr::Instance()._DrawingTechList) {
        const Maybe<ShipData> row = SysPluginData::GetShipData(design);
        if (!row || row->m_ShipType != Factory_Ship_New_Panel_Static::m_ListType || !row->m_ShowFlag) continue;
        // A design that is already listed through an owned stack gets no second, locked row.
        if (std::ranges::find(m_Sort_List_Ship, design, &SortClass::Data2) != m_Sort_List_Ship.end()) continue;
        ++_unitVisibleCnt;
        m_Sort_List_Ship.push_back({0, row->m_LV, design, SysPluginShip::GetShipQualityByDataID(design), 0});
    }
    ShowIfPresent(Find("UI_Choose/Selection/Empty_msg"), false);
}

// Makes the first rows of the pool, lets the arranger place them, and then hands them all back as
// free rows for GetUnit.
void Factory_Ship_New_Page_Ship_Main::InitUnitMenu() {
    for (int i = 0; i < kPoolRows; ++i) {
        const Ref<Node> row = m_RowTemplate->Clone(m_Table);
        row->SetLocalScale(m_RowTemplate->LocalScale());
        row->SetActive(true);
    }
    if (const Ref<ui::Arranger> arranger = m_Table->GetComponent<ui::Arranger>()) {
        arranger->SetEnabled(true);
        arranger->Reposition();
    }
    ReleaseUnitMenu();
}

// Returns the rows to the pool without destroying them. A free row is both inactive and named
// Empty, which is what GetUnit tests; the new name also keeps RowOf from finding a row under the
// id it showed before. The template is skipped, since its name and scale are still needed.
void Factory_Ship_New_Page_Ship_Main::ReleaseUnitMenu() {
    for (const Ref<Node>& row : m_Table->Children()) {
        if (row == m_RowTemplate) continue;
        row->SetName("Empty");
        row->SetActive(false);
    }
    m_UnitCount = 0;
}

Ref<Node> Factory_Ship_New_Page_Ship_Main::GetUnit() {
    for (const Ref<Node>& row : m_Table->Children()) {
        if (!row->IsActive() && row->Name() == "Empty") return row;
    }
    // The pool is used up, so it grows by one. MakeRow sets the name and switches the clone on,
    // which the hidden template did not.
    return m_RowTemplate->Clone(m_Table);
}

Ref<Node> Factory_Ship_New_Page_Ship_Main::RowOf(int id) const {
    // The list holds a row only for the designs it shows.
    return engine::FindOptional(m_Table, RowName(id));
}

// Makes all rows at once, for Jump. Setting m_ListLoaded at the end tells OnUpdate that there is
// nothing left to make; if the tables are not loaded yet, the flag stays false and no row is made.
void Factory_Ship_New_Page_Ship_Main::MakeUnit() {
    _LoadIndex = 0;
    m_ListLoaded = false;
    m_UnitCount = 0;
    if (!SysPlugin::instance || !SysPlugin::instance->LoadXML->bLoadXMLFinish) return;
    for (int index = 0; index < std::ssize(m_Sort_List_Ship); ++index) MakeUnitList(index);
    m_ListLoaded = true;
}

bool Factory_Ship_New_Page_Ship_Main::MakeUnitList(int index) {
    if (m_Sort_List_Ship.empty() || index < 0 || index >= std::ssize(m_Sort_List_Ship)) return false;
    const SortClass& entry = m_Sort_List_Ship.at(static_cast<size_t>(index));
    // Stack ids start at 1, so an id below that marks a locked design, whose row is named after
    // the design instead.
    if (entry.ID < 1) {
        MakeRow(entry.Data2, false);
    } else {
        ++m_UnitCount;
        MakeRow(entry.ID, true);
    }
    return true;
}

// Makes a single row per call and moves the caller's index on, which spreads a long list over
// several frames. With three entries the first three calls make rows 0, 1 and 2; the fourth finds
// index 3 equal to the size, and CheckUnit finishes the list through ListDone.
void Factory_Ship_New_Page_Ship_Main::MakeUnitListByRef(int& index) {
    if (!CheckUnit(index)) return;
    if (index >= std::ssize(m_Sort_List_Ship)) return;
    const SortClass& entry = m_Sort_List_Ship.at(static_cast<size_t>(index));
    if (entry.ID < 1) {
        MakeRow(entry.Data2, false);
    } else if (m_UnitCount < std::ssize(m_Sort_List_Ship)) {
        ++m_UnitCount;
        MakeRow(entry.ID, true);
    }
    ++index;
}

// Tells whether there is still a row to make, and closes the loading when there is not. An empty
// list is marked as loaded right here and skips ListDone, which reads the first entry of the list.
bool Factory_Ship_New_Page_Ship_Main::CheckUnit(int index) {
    if (m_Sort_List_Ship.empty()) {
        m_ListLoaded = true;
        engine::Log::Info("List is empty");
        Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_NORMAL);
        return false;
    }
    if (index == std::ssize(m_Sort_List_Ship)) {
        ListDone();
        return false;
    }
    return true;
}

// Takes a free row and ties it to the id. The name carries the id: RowOf finds the row by it, and
// a click reads the id back out of it, so the name has to be set before the row can be clicked.
void Factory_Ship_New_Page_Ship_Main::MakeRow(int id, bool) {
    const Ref<Node> row = GetUnit();
    row->SetLocalScale(m_RowTemplate->LocalScale());
    row->SetName(RowName(id));
    row->SetActive(true);
    const Ref<Node> button = row->Child("Btn");
    ui::Listen(button).click = {this, [this, button] { OnSelectUnitBtnClick(button); }};
    SoundMgr::ButtonSoundPlay(button, SoundMgr::ConfirmBtnClick);
    SetUnitInfo(row, id);
}

void Factory_Ship_New_Page_Ship_Main::ShowQuality(Ref<Node> frame, Ref<Node> badge, int design) {
    const int quality = SysPluginShip::GetShipQualityByDataID(design);
    if (frame) frame->GetComponent<ui::Sprite>()->SetSprite(Quality::GetQuality_IconBaseColor(quality));
    // The badge sprite is named after the quality, so quality 3 gives rank03.
    if (badge) badge->GetComponent<ui::Sprite>()->SetSprite(engine::Concat("rank0", quality));
}

// Fills a row for an owned stack or a locked design. Rows are reused, so the selection mark, the
// lock status and the count label are first put back to the state of an owned, unselected stack,
// and the locked branch then changes what differs.
void Factory_Ship_New_Page_Ship_Main::SetUnitInfo(Ref<Node> row, int id) {
    row->Child("Btn/Name/Selected")->SetActive(false);
    row->Child("Status")->SetActive(false);
    row->Child("Btn/Label/Label_Number")->SetActive(true);
    // An id of 0 asks for the row to be filled again for the id it already carries in its name.
    if (id == 0) id = NumberOf(row);
    int design = 0;
    const std::map<int, int>& locked = Factory_Mgr::Instance()._DrawingTechList;
    if (const auto entry = locked.find(id); entry != locked.end()) {
        if (entry->second != 0) {
            engine::Log::Warning("null Data");
            return;
        }
        // For a locked entry the id is the design. An owned stack has to be looked up first to
        // learn its design.
        design = id;
        row->Child("Status")->SetActive(true);
        row->Child("Status/Lucked")->SetActive(true);
        ShowQuality(row->Find("Btn/IconShip/Quality/Frame"), row->Find("Btn/IconShip/Quality/Level"), design);
        row->Child("Btn/Label/Label_Number")->SetActive(false);
        ShowIfThere(row->Find("Btn/deco_1"), false);
        ShowIfThere(row->Find("Btn/deco_2"), false);
    } else {
        design = ShipOf(id).m_DataID;
        ShowQuality(row->Find("Btn/IconShip/Quality/Frame"), row->Find("Btn/IconShip/Quality/Level"), design);
    }
    const Maybe<ShipData> ship = SysPluginData::GetShipData(design);
    const Designer_NewShipData row_ = SysPluginData::GetNewDesignerShipData(design);
    if (!ship || row_.ID == 0) {
        engine::Log::Warning("null Data");
        return;
    }
    LoadIcon::LoadSprite(row->Child("Btn/IconShip/Logo/Icon"), row_.UIStaticDisplay);
    const int idle = SysPluginShip::GetIdleShipCount(id);
    row->Child<ui::Label>("Btn/Label/Label_Number")->SetText(engine::Concat("x", idle));
    row->Child<ui::Label>("Btn/Name/Label_Name")->SetText("");
    const int quality = SysPluginShip::GetShipQualityByDataID(design);
    const int highest = SysPluginShip::GetShipHighestQuality(ship->m_ShipType);
    // Remembers the entry of the class's highest quality, so that _Clear_Squence can bring its
    // count up to date together with the selected one.
    if (quality == highest) m_HighestID = id;
    // An upgrade needs a higher quality to go to and at least one idle ship to use. A stack at the
    // top quality or with all its ships busy shows no button.
    row->Child("Btn_Upgrade")->SetActive(quality < highest && idle > 0);
    // The info button opens the unit info page on the design, with the stack's modules when it is owned.
    const Ref<Node> info = row->Child("Btn_Info");
    // Worked out now and captured by value with the id and design. The handler has no owner and
    // does not touch the page, so it must carry what it needs.
    const bool isLocked = IsLocked(id);
    ui::Listen(info).click = Action<Ref<Node>>::Ownerless([id, design, isLocked](Ref<Node>) {
        const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
        if (root && root->_InfoWindow)
            root->_InfoWindow->_SetInfoShip(isLocked ? 0 : id, design, !isLocked, true, false, {});
    });
    SoundMgr::ButtonSoundPlay(info, SoundMgr::ConfirmBtnClick);
}

// Finishes the frame-by-frame loading: the job is set up first, then the list is shown, and at
// last a row is selected. A pending request in _instanceID goes before the remembered choice; if
// it is positive it also opens the requested page and is then cleared, so that it acts once.
void Factory_Ship_New_Page_Ship_Main::ListDone() {
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_NORMAL);
    InitCheck();
    _Init_SquenceData();
    if (IsActiveInHierarchy()) m_ScrollView->GetComponent<ui::Element>()->SetAlpha(1);
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    if (Factory_Ship_New_Panel_Static::_instanceID != 0) {
        const int id = Factory_Ship_New_Panel_Static::_instanceID;
        // The click has to run before m_SelectedId is set below. OnSelectUnitBtnClick ignores a
        // row that is already the selected one, so the other order would leave the panels
        // unfilled. The assignment still counts when the id has no row.
        if (const Ref<Node> row = RowOf(id)) OnSelectUnitBtnClick(row->Child("Btn"));
        if (id > 0) {
            m_SelectedId = id;
            // The make page builds more of the choose page's pick.
            if (Factory_Ship_New_Page_Ship_Choose::_instance)
                Factory_Ship_New_Page_Ship_Choose::_instance->_SelectedId = id;
            if (root) root->SwitchPage(static_cast<Page>(Factory_Ship_New_Panel_Static::_OpenPage));
            Factory_Ship_New_Panel_Static::_instanceID = 0;
        }
    } else if (IsActiveInHierarchy()) {
        int choose = Factory_Mgr::Instance().LastChoose(Factory_Ship_New_Panel_Static::m_ListType);
        // Without a remembered choice the last owned stack is taken. With three owned stacks that
        // is entry 2, whatever locked designs follow it.
        if (choose == 0 && m_UnLockMax >= 0) choose = m_Sort_List_Ship.at(static_cast<size_t>(m_UnLockMax)).ID;
        if (root && root->_Camera_Mgr) root->_Camera_Mgr->_Init(ShipOf(m_Sort_List_Ship.front().ID).m_DataID, false);
        if (const Ref<Node> row = RowOf(choose)) OnSelectUnitBtnClick(row->Child("Btn"));
    }
    Set_Object_Red_Tip();
    m_ListLoaded = true;
}

// ---------------------------------------------------------------------------------------------------------------
// Selection and panels

void Factory_Ship_New_Page_Ship_Main::OnSelectUnitBtnClick(Ref<Node> button) {
    const Ref<Node> row = button->Parent();
    // A click on the row that is already selected changes nothing, which also spares the model and
    // camera a reload.
    if (row->Name() == RowName(m_SelectedId)) return;
    // The old row is found through m_SelectedId, so its mark must be cleared before SelectUnit
    // overwrites that field.
    if (const Ref<Node> old = RowOf(m_SelectedId)) SetSelect(old->Child("Btn"), false);
    SetSelect(button, true);
    SelectUnit(NumberOf(row));
    m_Upgrade_Btn->SetActive(row->Child("Btn_Upgrade")->IsActive());
}

void Factory_Ship_New_Page_Ship_Main::SetSelect(Ref<Node> button, bool on) {
    ShowIfThere(button->Find("Name/Selected"), on);
}

// Makes the id the current choice and stores it per class, so that a later Jump back to the class
// finds it again. The marks on the rows are left alone; callers set those.
void Factory_Ship_New_Page_Ship_Main::SelectUnit(int id) {
    m_IsUpgrade = false;
    if (id == m_SelectedId) return;
    m_SelectedId = id;
    Factory_Mgr::Instance().LastChoose(Factory_Ship_New_Panel_Static::m_ListType) = id;
    ReflasUI(0);
}

// Refreshes everything that depends on the selection. An argument of 0 means a new pick within the
// same class, and then SetUIInfo runs at the end. A class number means the class has changed: the
// menu and the upgrade arrow are set as well, and the caller runs SetUIInfo itself.
void Factory_Ship_New_Page_Ship_Main::ReflasUI(int shipType) {
    if (shipType != 0) SetLeftMenu(shipType);
    const ShipInstancePlugin ship = ShipOf(m_SelectedId);
    int design = 0;
    if (IsLocked(m_SelectedId)) {
        design = m_SelectedId;
        bool shown = false;
        if (const Maybe<DrawingData> drawing = SysPluginDrawingTech::GetDrawingDataByID(design)) {
            for (const int tech : drawing->m_FrontTechID) {
                // Names the first required technology that has a table row. With the ids 0, 41 and
                // 57, the 0 is skipped and 41 is shown if its row exists, otherwise 57; if none
                // has a row the hint stays hidden.
                const Maybe<TechData> row = tech ? SysPluginTech::GetTechDataByID(tech) : Maybe<TechData>();
                if (!row) continue;
                m_LblShowTec->SetText(Format::Text(kNeedTech, Format::GetTextData(row->m_NameID)));
                shown = true;
                break;
            }
        }
        m_LblShowTec->SetActive(shown);
    } else {
        design = ship.m_DataID;
        m_LblShowTec->SetActive(false);
    }
    const Designer_NewShipData row = SysPluginData::GetNewDesignerShipData(design);
    if (row.ID != 0) {
        const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
        // The model and camera are reloaded when the design differs from the one on show, or while
        // a request from another page is pending. Refreshing the same design leaves the view as it
        // is.
        if (root && (design != root->_instanceTableID || Factory_Ship_New_Panel_Static::_instanceID > 0)) {
            root->_instanceTableID = design;
            if (root->_Camera_Mgr) root->_Camera_Mgr->_Set_Static_Camera(design, false);
            _SetMesh(design);
        }
        if (shipType != 0) {
            const int highest = SysPluginShip::GetShipHighestQuality(row.ShipType);
            // A class change does not go through a row click, which would copy the arrow's state
            // from the row, so the same condition is worked out here.
            m_Upgrade_Btn->SetActive(row.Quality < highest && ship.m_CurrNum > 0);
        }
        UpdateSliderCount(ship);
        SetInfo(row);
    }
    if (!m_IsSpeedUp && SingleLineButton_Btn_Res)
        SingleLineButton_Btn_Res->ShowIconTextTime(Format::GetTextData(203160009), "00:00:00");
    if (shipType != 0) {
        m_ChooseObj->SetActive(true);
        ShowIfThere(m_UpgradeObj, false);
    } else {
        SetUIInfo();
    }
}

// Fills the block with name, level and counts for the selection. Locked designs have no stack, so
// their own id is used as the design and their order slider is set to zero.
void Factory_Ship_New_Page_Ship_Main::SetUIInfo() {
    const ShipInstancePlugin ship = ShipOf(m_SelectedId);
    const int design = ship.m_ID != 0 && ship.m_DataID != 0 ? ship.m_DataID : m_SelectedId;
    const Maybe<ShipData> row = SysPluginData::GetShipData(design);
    if (!row) {
        engine::Log::Warning("SetUIInfo() : Can't Get ShipData!  shipDataId = {}", design);
        return;
    }
    // The type is an index into the icon table and is held between 0 and 4, so a type of 7 would
    // show icon 4 and not read beyond that entry.
    m_TypeIcon->SetSprite(ShipType::Ship_Type_Icon.at(static_cast<size_t>(std::clamp(row->m_ShipType, 0, 4))));
    m_LvLabel->SetText(std::to_string(row->m_LV));
    const std::string name = Format::GetTextData(row->m_NameID);
    m_NameLabel->SetText(name);
    Factory_Mgr::Instance().CurrentName(Factory_Ship_New_Panel_Static::m_ListType) = name;
    const int all = SysPluginShip::GetShipInstanceAllCount(ship.m_ID);
    const int damaged = ship.m_BrokenNum + ship.m_FixingNum;
    // Ships that are broken or under repair count as damaged, and the rest as usable. With 20
    // ships, 3 broken and 2 in repair, the labels show 15 usable, 5 damaged and 20 against the
    // cap.
    m_UseForLabel->SetText(std::to_string(all - damaged));
    m_DamageLabel->SetText(std::to_string(damaged));
    m_NumberLabel->SetText(Format::Fill("{0}/{1}", all, DesignCap()));
    // While a job runs m_IsCount is false and the progress tip takes this place, so the count
    // block is left hidden.
    if (m_IsCount) m_CountObj->SetActive(!HintShown());
    if (ship.m_ID != 0) {
        FullCountCheck(0);
    } else if (_Component) {
        _Component->SetRange(0, 0, 0);
        m_CountMaxLabel->SetText(Format::Fill("{0}/{1}", 0, 0));
    }
    _CreateByRuby = false;
}

// The hint about a missing technology stands in for the count block: wherever the block would be
// shown, it is shown only if this returns false.
bool Factory_Ship_New_Page_Ship_Main::HintShown() const {
    return m_LblShowTec && m_LblShowTec->IsActive();
}

void Factory_Ship_New_Page_Ship_Main::SetInfo(const Designer_NewShipData& design) {
    if (!m_InfoObj) return;
    if (const Maybe<ForceTypeData> force = SysPluginPVE::GetForceTypeData(design.ForceType))
        m_InfoObj->Child<ui::Label>("Unit_Info/Top/Text_CampName")->SetText(Format::GetTextData(force->m_NameID));
    m_InfoObj->Child<ui::Sprite>("Unit_Info/Top/Icon/Icon_FactoryShip_Ship")
        ->SetSprite(ShipType::Ship_Type_Icon.at(static_cast<size_t>(std::clamp(design.ShipType, 0, 4))));
    m_InfoObj->Child<ui::Label>("Unit_Info/Top/Text_ShipName")->SetText(Format::GetTextData(design.NameID));
    m_InfoObj->Child<ui::Label>("Unit_Info/Description/Text_ShipDescription")
        ->SetText(Format::GetTextData(design.DescriptionID));
    const float buff = SysPluginBuff::GetBuffTotalValue(kSpeedBuff);
    // A lower MapMoveSpeed means a faster ship, so it is subtracted from the base before the buff
    // is added as a percentage. With a MapMoveSpeed of 200 and a buff of 10, the figure is (500 -
    // 200) * 1.1 = 330.
    const float speed = static_cast<float>(kBaseSpeed - design.MapMoveSpeed) * (1 + buff / 100);
    const std::array<std::string, 7> values{
        std::to_string(SysPluginShip::GetShipValue_Attack(design.ID)),
        std::to_string(SysPluginShip::GetShipValue_Defense(design.ID)),
        std::to_string(SysPluginShip::GetShipValue_Durable(design.ID)),
        std::to_string(SysPluginShip::GetShipValue_Shield(design.ID)),
        std::to_string(static_cast<int64_t>(std::round(static_cast<double>(speed)))),
        Format::Fill("{0:#0.00}", SysPluginShip::GetShipValue_ResourceLoading(design.ID)),
        std::to_string(SysPluginShip::GetShipCombatPoint_A(static_cast<uint16_t>(design.ID)))};
    for (size_t i = 0; i < values.size(); ++i) {
        if (m_DetailValues.at(i)) m_DetailValues.at(i)->SetText(values.at(i));
    }
    if (const Maybe<FactoryClass> shipClass = FactoryClass::Of(design.ShipType))
        m_InfoObj->Child<ui::Label>("Unit_Info/Relate/Text_description")
            ->SetText(Format::GetTextData(shipClass->relation));
}

void Factory_Ship_New_Page_Ship_Main::Set_Object_Red_Tip() {
    if (const Maybe<FactoryClass> shipClass = FactoryClass::Of(Factory_Ship_New_Panel_Static::m_ListType))
        MarkRedTips(m_Table, shipClass->redPoint);
}

// ---------------------------------------------------------------------------------------------------------------
// The class menu

void Factory_Ship_New_Page_Ship_Main::SetLeftMenu(int shipType) {
    struct Button {
        int listType;
        std::string_view path;
    };
    static constexpr std::array<Button, 4> kButtons{
        {{1, "BtnShipSmall"}, {2, "BtnShipMiddle"}, {3, "BtnShipMiddleLarge"}, {4, "BtnShipLarge"}}};
    // All four buttons are switched on first, because the previous call hid the one for the class
    // that was current then.
    for (const Button& button : kButtons) m_MenuTable->Child(button.path)->SetActive(true);
    if (shipType >= 1 && shipType <= 4) {
        m_MenuSprite->SetSprite(ShipType::Ship_Type_Icon.at(static_cast<size_t>(shipType)));
        for (int step = 1; step <= 4; ++step) {
            // Rotates the order so that it begins with the class after the current one. For class
            // 2 the steps pick classes 3, 4, 1 and 2; the current class comes last and is hidden,
            // so the open menu has no gap.
            const Button& button = kButtons.at(static_cast<size_t>((shipType - 1 + step) % 4));
            const Ref<Node> node = m_MenuTable->Child(button.path);
            node->SetSiblingIndex(step - 1);
            if (button.listType == shipType) node->SetActive(false);
        }
    }
    if (const Ref<ui::Arranger> arranger = m_MenuTable->GetComponent<ui::Arranger>()) arranger->Reposition();
}

// Chooses the direction of the tween from the present scale, folded or fully open. While the tween
// is under way the height is between 0 and 1, neither case matches, and the click is ignored.
void Factory_Ship_New_Page_Ship_Main::OnClickLeftMenu() {
    if (!m_MenuTween) return;
    const Vec3 scale = m_MenuTween->GetNode()->LocalScale();
    if (scale == Vec3{1, 0, 0} || scale == Vec3{1, 0, 1}) {
        m_MenuTween->Play(false);
    } else if (scale == Vec3{1, 1, 1}) {
        m_MenuTween->Play(true);
    }
}

void Factory_Ship_New_Page_Ship_Main::OnClickJumpToFRIGATE() {
    engine::Log::Debug("JumpToFRIGATE");
    Jump(1);
}

void Factory_Ship_New_Page_Ship_Main::OnClickJumpToCRUISER() {
    engine::Log::Debug("JumpToCRUISER");
    Jump(2);
}

void Factory_Ship_New_Page_Ship_Main::OnClickJumpToANNIHILATOR() {
    engine::Log::Debug("JumpToANNIHILATOR");
    Jump(3);
}

void Factory_Ship_New_Page_Ship_Main::OnClickJumpToBATTLESHIP() {
    engine::Log::Debug("JumpToBATTLESHIP");
    Jump(4);
}

// Changes the page to another class, 1 to 4 as in the menu buttons. The current class and a class
// that Check_Factory_Ship refuses are ignored. The rows are released before the new ones are made,
// so that the pool is used again.
void Factory_Ship_New_Page_Ship_Main::Jump(int shipType) {
    if (shipType == Factory_Ship_New_Panel_Static::m_ListType || !Factory_Mgr::Check_Factory_Ship(shipType)) return;
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_PREPARE);
    Factory_Ship_New_Panel_Static::ListType = shipType;
    ReleaseUnitMenu();
    // The slider's change callback is taken off while its range and the selection are being
    // rebuilt and is put back at the very end, so that OnValueChange does not run on a
    // half-changed page.
    if (_Component) _Component->SetChangeCall(nullptr);
    const int previous = m_SelectedId;
    m_SelectedId = Factory_Mgr::Instance().LastChoose(shipType);
    if (m_SelectedId != previous) engine::Log::Debug("!! Change _SelecteId form {} to {}", previous, m_SelectedId);
    SysPluginDrawingTech::GetDrawingTechList(DrawingType::DRAWING_SHIP,
                                             CoreCallback<&Factory_Mgr::GetDrawingTechListCallback>);
    if (const Ref<Factory_Ship_Material_Mgr> models = Factory_Ship_Material_Mgr::_instance)
        models->DestroyCurrentShipImmediately();
    _MakeDataList(shipType);
    MakeUnit();
    InitCheck();
    _Init_SquenceData();
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    if (Factory_Ship_New_Panel_Static::_instanceID != 0) {
        const int id = Factory_Ship_New_Panel_Static::_instanceID;
        SelectUnit(id);
        if (id > 0) {
            m_SelectedId = id;
            // The make page builds more of the choose page's pick.
            if (Factory_Ship_New_Page_Ship_Choose::_instance)
                Factory_Ship_New_Page_Ship_Choose::_instance->_SelectedId = id;
            if (root) root->SwitchPage(static_cast<Page>(Factory_Ship_New_Panel_Static::_OpenPage));
            Factory_Ship_New_Panel_Static::_instanceID = 0;
        }
    } else if (!m_Sort_List_Ship.empty()) {
        int choose = Factory_Mgr::Instance().LastChoose(shipType);
        if (choose == 0 && m_UnLockMax >= 0) choose = m_Sort_List_Ship.at(static_cast<size_t>(m_UnLockMax)).ID;
        if (root && root->_Camera_Mgr) root->_Camera_Mgr->_Init(ShipOf(m_Sort_List_Ship.front().ID).m_DataID, false);
        // The remembered choice was set above, so that selecting it again reads it afresh.
        m_SelectedId = 0;
        SelectUnit(choose);
        // SelectUnit fills the panels but does not mark the row. That normally happens in the
        // click handler, which is not used here.
        if (const Ref<Node> row = RowOf(choose)) SetSelect(row->Child("Btn"), true);
    }
    ReflasUI(shipType);
    // ReflasUI leaves this out when it is given a class number, so the name and counts of the new
    // selection are filled here.
    SetUIInfo();
    CalSlider();
    Set_Object_Red_Tip();
    // OnStarted has already registered this callback, so it is taken out before it is added again.
    SysPluginResource::Instance()->RemoveResourceChangeNotify(
        {this, &Factory_Ship_New_Page_Ship_Main::UpdateImmediatelyDoneBtn});
    SysPluginResource::Instance()->RegistResourceChangeNotify(
        {this, &Factory_Ship_New_Page_Ship_Main::UpdateImmediatelyDoneBtn});
    if (_Component) _Component->SetChangeCall({this, &Factory_Ship_New_Page_Ship_Main::OnValueChange});
}

void Factory_Ship_New_Page_Ship_Main::_SetMesh(int tableID) {
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    if (root && root->_Ship_Material_Mgr) root->_Ship_Material_Mgr->_SetMesh(tableID, 0);
}

// ---------------------------------------------------------------------------------------------------------------
// The production queue

void Factory_Ship_New_Page_Ship_Main::CountDownQueue(SequenceData record) {
    // Turns the record's time into the seconds left. The lower limit of 0 comes before the cast to
    // unsigned, where -3 would otherwise become 4294967293. The record is a copy, so the caller's
    // data does not change.
    record.time = static_cast<uint32_t>(std::max(SysPlugin::TimeIntMinus(1, static_cast<int>(record.time), -1), 0));
    m_Isinit = true;
    const float seconds = static_cast<float>(record.time);
    if (MyHome::instance) {
        // With the home scene present, the timer reports to it and the building there gets its
        // construction mark. If there is no home, or Add returns false, the page registers its own
        // callbacks below.
        if (SequenceTimer::instance->Add(seconds, nullptr, &RefreshHome, QueueType(), record.id, -1)) {
            const int slot = FactoryClass::Of(Factory_Ship_New_Panel_Static::m_ListType).Or({}).slot;
            MyHome::instance->BuildingStateIconSet(FactoryClass::kArea, slot, MyHome::BuildingState::Building,
                                                   FactoryClass::kArea, slot, record, QueueType());
            return;
        }
    }
    SequenceTimer::instance->Add(seconds, &ShipSequencePerMiliSec, &ShipSequenceComplete, QueueType(), record.id, -1);
}

// Adds the countdown for a job of this class, if there is one. It must run before
// _Init_SquenceData, which reads the remaining time from that very timer and would otherwise take
// the job as finished.
void Factory_Ship_New_Page_Ship_Main::InitCheck() {
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_NORMAL);
    const Maybe<SequenceData> record = SysPluginSequence::GetSequenceData(QueueType());
    if (!record) return;
    CountDownQueue(*record);
}

// Sets the page up for one of three states: no job, a job whose time has run out, or a job in
// progress. The first two restore the order buttons and clear the job's data; the third replaces
// the count block with the progress tip and turns the buttons into speed-up buttons.
void Factory_Ship_New_Page_Ship_Main::_Init_SquenceData() {
    m_DevelopingTip->SetActive(false);
    ShowCostCaption();
    m_CountObj->SetActive(!HintShown());
    m_IsCount = true;
    const Maybe<SequenceData> record = SysPluginSequence::GetSequenceData(QueueType());
    if (!record) {
        const ShipInstancePlugin ship = ShipOf(m_SelectedId);
        SpeedUpBtnChangeToResBtn(false);
        SpeedUpBtnChangeToGemBtn();
        _Clear_Squence();
        UpdateSliderCount(ship);
        FullCountCheck(0);
        return;
    }
    m_SquenceData = record;
    const double remaining = SequenceTimer::instance->GetTimerCount(QueueType(), record->id);
    if (remaining <= 0) {
        SpeedUpBtnChangeToResBtn(true);
        SpeedUpBtnChangeToGemBtn();
        _Clear_Squence();
        return;
    }
    m_CountObj->SetActive(false);
    m_IsCount = false;
    m_DevelopingTip->SetActive(true);
    ShowCostCaption();
    const int design = ShipOf(record->id).m_DataID;
    const Designer_NewShipData row = SysPluginData::GetNewDesignerShipData(design);
    if (row.ID != 0) {
        const int seconds = static_cast<int>(remaining);
        // A total of 0 is raised to 1 so that the division below holds. With a total of 120 and
        // 90.4 seconds remaining, seconds becomes 90 and the bar is filled to (120 - 90) / 120 =
        // 0.25.
        const float total = static_cast<float>(std::max(record->total_time, 1));
        const float done = (total - static_cast<float>(seconds)) / total;
        m_TipTime->SetText(Format::SecondsFormat_WithString(seconds));
        m_TipSlider->SetFillAmount(done);
        if (const Ref<Node> shipRow = RowOf(record->id)) {
            shipRow->Child<ui::Label>("Process/Label")->SetText(Format::GetTextData(kBuilding));
            // The row's label and bar are kept so that UpdateDevelopingProc can update them
            // without searching the list. They stay null when the job's stack has no row, and that
            // is checked there.
            m_RowTimeLabel = shipRow->Child<ui::Label>("Process/Label_Time");
            m_RowTimeLabel->SetText(Format::SecondsFormat_WithString(seconds));
            m_RowBar = shipRow->Child<ui::Sprite>("Process/Proc_bar");
            m_RowBar->SetFillAmount(done);
        }
        m_TipLabel->SetText(Format::Text(kShipsInBuild, record->value));
        LoadIcon::LoadSprite(m_TipIcon->GetNode(), row.UIStaticDisplay);
        ShowQuality(m_TipFrame->GetNode(), m_TipLevel->GetNode(), design);
    }
    m_Procing_ID = record->id;
    Start(ResBtnChangeToSpeedUpBtn());
    GemBtnChangeToSpeedUpBtn();
    const Ref<TimeManager> timers = TimeManager::Instance();
    // This method runs again on every refresh while the job goes on, so the timer is added only if
    // it is not there yet.
    if (!timers->HasTimer(kDevelopingTimer))
        timers->AddTimeer(std::string(kDevelopingTimer), {this, &Factory_Ship_New_Page_Ship_Main::UpdateDevelopingProc},
                          kDevelopingInterval, 0);
}

// Moves the bars and times forward while the page is visible. At the end of the time it does not
// rebuild the page itself but raises a flag, which CheckSquenceComplete picks up from OnUpdate.
void Factory_Ship_New_Page_Ship_Main::UpdateDevelopingProc() {
    if (!IsActiveInHierarchy() || !m_SquenceData) return;
    const double remaining = SequenceTimer::instance->GetTimerCount(QueueType(), m_SquenceData->id);
    if (remaining <= 0) {
        m_StartCountSquenceComplete = true;
        return;
    }
    // Refills the pause that CheckSquenceComplete counts down after the job's end, so that it is
    // ready before it is needed.
    if (m_SquenceCompleteDelay <= 0) m_SquenceCompleteDelay = 0.1f;
    const int seconds = static_cast<int>(remaining);
    const float total = static_cast<float>(std::max(m_SquenceData->total_time, 1));
    const float done = (total - static_cast<float>(seconds)) / total;
    const std::string time = Format::SecondsFormat_WithString(seconds);
    if (m_RowTimeLabel) m_RowTimeLabel->SetText(time);
    m_TipTime->SetText(time);
    if (m_RowBar) m_RowBar->SetFillAmount(done);
    m_TipSlider->SetFillAmount(done);
}

// Waits a short while after the time has run out and then sets the page up again. With a pause of
// 0.1 and a fixed step of 0.02 that takes about five calls.
void Factory_Ship_New_Page_Ship_Main::CheckSquenceComplete() {
    if (!m_StartCountSquenceComplete) return;
    m_SquenceCompleteDelay -= TimeManager::Instance()->FixedDeltaTime;
    if (m_SquenceCompleteDelay > 0) return;
    _Init_SquenceData();
    m_StartCountSquenceComplete = false;
}

// Does nothing on purpose of the display: the timer is given a callback for its ticks, but the
// bars are moved by UpdateDevelopingProc.
void Factory_Ship_New_Page_Ship_Main::ShipSequencePerMiliSec(int64_t, int64_t, float) {}

// The timer may fire after the page has gone or after the job's data was cleared, so both are
// checked before the sequence timer is removed.
void Factory_Ship_New_Page_Ship_Main::ShipSequenceComplete(int64_t type, int64_t) {
    if (instance && instance->m_SquenceData) SequenceTimer::instance->RemoveTimer(type, instance->m_SquenceData->id);
    TimeManager::Instance()->RemoveTimer(kDevelopingTimer);
}

void Factory_Ship_New_Page_Ship_Main::_SquenceDoneCall(int) {
    if (instance) instance->_Refresh();
}

// Called when a job is done. The job's state is settled first, because SetUIInfo reads m_IsCount
// to decide whether the count block is shown.
void Factory_Ship_New_Page_Ship_Main::_Refresh() {
    _Init_SquenceData();
    m_UnitObj->SetActive(true);
    // Finished ships count at once in the counts that the block shows.
    SetUIInfo();
}

// Drops the job's data and brings the rows back to their idle look. It refreshes the selected row
// and that of the highest quality, with m_Procing_ID serving for a moment as the selected id
// before it ends up as 0.
void Factory_Ship_New_Page_Ship_Main::_Clear_Squence() {
    m_Procing_ID = m_SelectedId;
    if (const Ref<Node> row = RowOf(m_Procing_ID)) {
        ShowIfThere(row->Find("Process"), false);
        const int idle = SysPluginShip::GetIdleShipCount(m_Procing_ID);
        row->Child<ui::Label>("Btn/Label/Label_Number")->SetText(engine::Concat("x", idle));
        const int design = ShipOf(m_Procing_ID).m_DataID;
        const Maybe<ShipData> ship = SysPluginData::GetShipData(design);
        // Without a table row the highest quality counts as 0, so the test below fails and no
        // upgrade is offered.
        const int highest = ship ? SysPluginShip::GetShipHighestQuality(ship->m_ShipType) : 0;
        // The arrow is shown if an upgrade is possible and hidden if no ship is idle. For idle
        // ships already at the highest quality neither branch applies and the buttons keep their
        // state.
        if (idle > 0 && SysPluginShip::GetShipQualityByDataID(design) < highest) {
            row->Child("Btn_Upgrade")->SetActive(true);
            m_Upgrade_Btn->SetActive(true);
        } else if (idle == 0) {
            row->Child("Btn_Upgrade")->SetActive(false);
            m_Upgrade_Btn->SetActive(false);
        }
        engine::Log::Debug("Current select {}", m_Procing_ID);
    }
    if (m_HighestID != 0) {
        if (const Ref<Node> row = RowOf(m_HighestID)) {
            ShowIfThere(row->Find("Process"), false);
            row->Child<ui::Label>("Btn/Label/Label_Number")
                ->SetText(engine::Concat("x", SysPluginShip::GetIdleShipCount(m_HighestID)));
        }
        engine::Log::Debug("Current highest {}", m_HighestID);
    }
    m_Procing_ID = 0;
    m_SquenceData.Reset();
    // These point into a list row that may be released and reused for another ship. Dropping them
    // keeps later updates from writing a job's time into that row.
    m_RowTimeLabel = nullptr;
    m_RowBar = nullptr;
    TimeManager::Instance()->RemoveTimer(kDevelopingTimer);
}

// ---------------------------------------------------------------------------------------------------------------
// The detail view and each frame

int Factory_Ship_New_Page_Ship_Main::ModelOfSelection() const {
    // Gives the design to put on show. An owned stack 12 of design 3004 gives 3004; a locked
    // design 3005 has no stack and gives 3005 itself.
    const ShipInstancePlugin ship = ShipOf(m_SelectedId);
    return ship.m_ID != 0 ? ship.m_DataID : m_SelectedId;
}

void Factory_Ship_New_Page_Ship_Main::OnClicDetial() {
    SwitchToDetail(!m_IsDetail);
    m_IsDetail = !m_IsDetail;
}

// Swaps the ordering panels for the detail view and back. On the way back m_IsCount tells which of
// the two, count block or progress tip, belongs on the page, since both were hidden on the way in.
void Factory_Ship_New_Page_Ship_Main::SwitchToDetail(bool on) {
    if (!m_Isinit) return;
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    const int model = ModelOfSelection();
    if (on) {
        for (const Ref<Node>& part : {m_UnitObj, m_Info2Obj, m_CountObj, m_DevelopingTip, m_ProcObj, m_ChooseObj})
            part->SetActive(false);
        ShowIfThere(m_InfoObj, true);
        if (root) {
            if (root->_Cpn) root->_Cpn->SetBackButtonEnable(true);
            ShowIfThere(root->PageObject(Page::Panel_ShowPage), true);
            // The show page's panel comes with the details: it names the design on show, not its samples.
            if (Factory_Ship_New_ShowPage::_instance) {
                Factory_Ship_New_ShowPage::_instance->Init_Set();
                Factory_Ship_New_ShowPage::_instance->InitData();
            }
            if (root->_Camera_Mgr) root->_Camera_Mgr->_SetTweenPreview(model, true);
        }
        return;
    }
    m_UnitObj->SetActive(true);
    m_Info2Obj->SetActive(true);
    if (m_IsCount) {
        m_CountObj->SetActive(!HintShown());
    } else {
        m_DevelopingTip->SetActive(true);
    }
    ShowCostCaption();
    m_ChooseObj->SetActive(true);
    m_ProcObj->SetActive(true);
    ShowIfThere(m_InfoObj, false);
    if (root) {
        if (root->_Cpn) root->_Cpn->SetBackButtonEnable(false);
        ShowIfThere(root->PageObject(Page::Panel_ShowPage), false);
        // Returns the camera from the preview to its fixed place for the same design.
        if (root->_Camera_Mgr) root->_Camera_Mgr->_Set_Static_Camera(model, false);
    }
}

// Keeps the buttons in step with the job and, while the list is still loading, makes its next row.
// The check for the job's end and the slider's own update run here too, so both depend on this
// call.
void Factory_Ship_New_Page_Ship_Main::OnUpdate() {
    const Mode mode = Factory_Ship_New_Panel_Static::CurrentMode();
    // The price is asked for again in each frame so that the label keeps up with the cost of
    // finishing the job at that moment.
    if (mode != Mode::MODE_PREPARE && m_IsSpeedUp && SingleLineButton_Btn_Ruby) {
        SingleLineButton_Btn_Ruby->ShowIconTextValue(
            ResourceType::CREDIT, Format::GetTextData(100004008),
            Format::ValueFormat(SysPluginSequence::GetSequenceSpeedDoneCost(QueueType(), m_Procing_ID)));
    }
    // Until the order's answer has set its job up, Speed Up and Instant have nothing to act on, which they show.
    const bool jobReady = HasJobToSpeedUp();
    if (m_IsSpeedUp && SingleLineButton_Btn_Res)
        SingleLineButton_Btn_Res->SetStatus(jobReady ? ButtonEnum::BLUE : ButtonEnum::GRAY);
    if (!m_GemBtnSta && SingleLineButton_Btn_Ruby)
        SingleLineButton_Btn_Ruby->SetStatus(jobReady ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    // Build and Instant likewise while an order sent from another page waits for its answer.
    ShowOrderWaits(
        m_ShownWaiting,
        {m_IsSpeedUp ? nullptr : SingleLineButton_Btn_Res, m_GemBtnSta ? SingleLineButton_Btn_Ruby : nullptr},
        {this, &Factory_Ship_New_Page_Ship_Main::SetResourceCost});
    // One row per frame, and not before the tables are loaded. Leaving MODE_PREPARE or setting
    // m_ListLoaded ends it.
    if (mode == Mode::MODE_PREPARE && !m_ListLoaded && SysPlugin::instance &&
        SysPlugin::instance->LoadXML->bLoadXMLFinish)
        MakeUnitListByRef(_LoadIndex);
    CheckSquenceComplete();
    if (_Component) _Component->_Update();
}
