/*
 * Lets the player drag troops onto the areas of a base's defence and saves the arrangement. Two
 * arrays run side by side by troop index: `listAttackTroop` holds the places last read from the
 * core, `_Edit_Area` those on the screen, and the Save button follows their difference. `Create`
 * comes first and builds the list and the zone; `OnStarted` then wires the widgets and asks for
 * the saved places. A drag starts in `SetCurrSelectedTroop`, is followed by `OnFrame` and finishes
 * in `EndDrag`. Replies from the core reach static callbacks, which find the page through
 * `_Instance`.
 */
#include "client/home/defence/Panel_Page_Def_Set.h"

#include <algorithm>
#include <array>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/troop_scene/UI_Format_Mgr.h"
#include "client/galaxy/tools/GalaxyUIPlayerBattleMain.h"
#include "client/home/defence/Def_BattleMgr.h"
#include "client/home/defence/Def_Setting_Zone.h"
#include "client/home/defence/Def_Troop_List.h"
#include "client/home/defence/Panel_Page_List_Info.h"
#include "client/home/defence/Panel_Page_Policy.h"
#include "client/home/defence/Security_Center_Main.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "core_api/enums/ResourceType.h"
#include "platform/input/Input.h"
#include "platform/render/model/ModelView.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(Panel_Page_Def_Set);

namespace {

constexpr TextId kListButton{591};
constexpr TextId kFailed{955000180};
constexpr TextId kSaveButton{592};
constexpr TextId kPolicy{209700003};
// Indexed by the policy's value less one; see `_Get_DEF_Policy`.
constexpr TextId kPolicyNames[] = {900812, 900813, 900814};
constexpr Vec3 kRaised{1, 1, 1};
// Differs from `kRaised` in z alone: a ring that is not the drag's target is pressed to a tenth of
// its height.
constexpr Vec3 kFlat{1, 1, 0.1f};

// The mode lives in the main window, not in this page, so without that window the call does
// nothing.
void SetWindowMode(UI_Mode::ENUM_Mode mode) {
    if (Security_Center_Main::_Instance) Security_Center_Main::_Instance->_UIMode._Mode = mode;
}

void SwitchWindowTo(Security_Center_Main::PanelPage page) {
    if (Security_Center_Main::_Instance) Security_Center_Main::_Instance->SwitchPage(page);
}

// A span of size 3 gives six bytes, which are three pairs of troop id and area. The result is a
// view into `data` and must not outlive it.
std::span<const uint8_t> PairsOf(std::span<const int> data) {
    // The core packs two bytes a pair into its integers; the count is that of the pairs.
    return {reinterpret_cast<const uint8_t*>(data.data()), data.size() * 2};
}

}  // namespace

// A second call returns at once, so the first page stays the one that the static callbacks reach.
void Panel_Page_Def_Set::Create() {
    if (_Instance) return;
    _Instance = this;
    const Ref<Def_Troop_List> list = Child("Zone/Left")->GetOrAddComponent<Def_Troop_List>();
    list->Create();
    list->_Init();
    const Ref<Def_Setting_Zone> zone = Child("Zone/Right")->GetOrAddComponent<Def_Setting_Zone>();
    zone->Create();
    zone->_Init();
}

// `_Init` must come first: it fetches the label, the Save button and `NoTeam`, which the policy
// and the reading of the places then use.
void Panel_Page_Def_Set::OnStarted() {
    _Init();
    _Init_Troop_List();
}

// The 3D zone hangs under the root kept by `Def_Setting_Zone`, so it is shown and hidden here by
// hand along with the page. Either may still be null, and then nothing is switched.
void Panel_Page_Def_Set::OnEnabled() {
    if (Def_Setting_Zone::_Instance && Def_Setting_Zone::_Instance->_3D_Root)
        ShowAt(Def_Setting_Zone::_Instance->_3D_Root, "3D_zone", true);
}

void Panel_Page_Def_Set::OnDisabled() {
    if (Def_Setting_Zone::_Instance && Def_Setting_Zone::_Instance->_3D_Root)
        ShowAt(Def_Setting_Zone::_Instance->_3D_Root, "3D_zone", false);
}

void Panel_Page_Def_Set::SetMode(int mode) const {
    SetWindowMode(static_cast<UI_Mode::ENUM_Mode>(mode));
}

void Panel_Page_Def_Set::_Init() {
    SetMode(UI_Mode::MODE_PREPARE);
    SingleLineButton_List = Child<SingleLineButton>("Button_List (1)/SingleLineButton");
    SingleLineButton_List->SetUp();
    SingleLineButton_List->SetCenterText(Format::GetTextData(kListButton));
    SingleLineButton_List->SetStatus(ButtonEnum::BLUE);
    ui::Listen(SingleLineButton_List->GetNode()).click =
        Action<Ref<Node>>::Ownerless([](Ref<Node>) { SwitchWindowTo(Security_Center_Main::Panel_Page_List_Info); });

    ui::Listen(Child("Button_Policy")).click =
        Action<Ref<Node>>::Ownerless([](Ref<Node>) { SwitchWindowTo(Security_Center_Main::Panel_Page_Policy); });
    _Label_Policy = Child<ui::Label>("Button_Policy/Label");
    _Label_Policy->SetText(Format::GetTextData(kPolicy));
    _Button_TroopEdit = Child("Zone/Left/Btn_Edit");
    ui::Listen(_Button_TroopEdit).click = {this, &Panel_Page_Def_Set::_Click_TroopEdit};
    // The mark is only a template: it stays hidden, and each drag clones it. The test keeps a
    // repeated call from fetching it again.
    if (!origMark) {
        origMark = Child("Zone/Right/Area/Orig/Mark");
        origMark->SetActive(false);
    }
    SingleLineButton_Save = Child<SingleLineButton>("Button_Save (1)/SingleLineButton");
    SingleLineButton_Save->SetUp();
    SingleLineButton_Save->SetCenterText(Format::GetTextData(kSaveButton));
    // The button component is what `RefreshConfirmButton` enables and disables; `SetStatus` on the
    // same node gives the matching colour.
    _Button_Save = SingleLineButton_Save->GetNode()->GetOrAddComponent<ui::Button>();
    ui::Listen(SingleLineButton_Save->GetNode()).click = {this, &Panel_Page_Def_Set::Set_HOME_DEF};
    // If the zone exists, its `_3D_Root` must already be set here. With no zone `objEdit` stays
    // null, and the drag code passes it to `ShowIfPresent`.
    objEdit = Def_Setting_Zone::_Instance ? Def_Setting_Zone::_Instance->_3D_Root->Find("3D_zone/edit") : nullptr;

    _Def_BattleMgr = GetNode()->GetOrAddComponent<Def_BattleMgr>();
    _Def_BattleMgr->Create();
    _Def_BattleMgr->_Init();
    NoTeam = Child("Zone/Right/NoTeam");
    NoTeam->SetActive(false);
}

void Panel_Page_Def_Set::_Init_Troop_List() {
    const int count = SysPluginShip::GetTroopTypeCount(0);
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. Both arrays get the same length, as the code that pairs them by index expects.
    listAttackTroop.assign(static_cast<size_t>(std::max(0, count)), {});
    _Edit_Area.assign(listAttackTroop.size(), 0);
    for (int i = 0; i < count; ++i) {
        TroopInfoPlugin troop;
        SysPluginShip::GetTroopByIndex(0, i, troop);
        listAttackTroop.at(i).troopID = troop.troop_id;
    }
    SysPluginShip::GetDefTroop(CoreCallback<&Panel_Page_Def_Set::_Callback_GetDefData>);
    _Get_DEF_Policy();
    SetMode(UI_Mode::MODE_NORMAL);
}

// Does nothing if the page is gone by the time the reply comes.
void Panel_Page_Def_Set::_Callback_GetDefData(std::span<const int> data) {
    if (const Ref<Panel_Page_Def_Set> page = _Instance) page->ApplyDefList(PairsOf(data));
}

// Makes both arrays equal to the core's list, so Save turns grey afterwards. A troop missing from
// the pairs gets -1. For example, the bytes 7, 2, 9, 0 put troop 7 in area 2, troop 9 in area 0
// and any other troop nowhere.
void Panel_Page_Def_Set::ApplyDefList(std::span<const uint8_t> pairs) {
    // Nothing placed, also when the player has no troop to place: the page says so rather than show an empty base.
    ShowIfPresent(NoTeam, pairs.size() < 2);
    for (int i = 0; i < std::ssize(listAttackTroop); ++i) {
        TroopDropStatus& status = listAttackTroop.at(i);
        if (pairs.size() < 2) {
            status.dropIndex = _Edit_Area.at(i) = -1;
            continue;
        }
        status.dropIndex = -1;
        for (size_t p = 0; p + 1 < pairs.size(); p += 2) {
            if (pairs[p] == status.troopID) {
                status.dropIndex = pairs[p + 1];
                // The first pair with the troop's id wins; a later duplicate is not looked at.
                break;
            }
        }
        _Edit_Area.at(i) = status.dropIndex;
        // Only the first reading places the troops in the list and the zone. Later ones, such as
        // the one after a save, renew just the two arrays.
        if (!load) SetTroopDropStatus(i, status.dropIndex, true);
    }
    load = true;
    RefreshConfirmButton();
}

// Starts a drag: from here on `OnFrame` follows the finger, because `currSelectedTroop` is no
// longer negative.
void Panel_Page_Def_Set::SetCurrSelectedTroop(int troopIndex, int troopID) {
    if (troopIndex < 0 || troopIndex >= std::ssize(listAttackTroop)) return;
    listAttackTroop.at(troopIndex).troopID = troopID;
    currSelectedTroop = troopIndex;
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (!objPressing) {
        objPressing = origMark->Clone(Child("Zone/Panel"));
        objPressing->ResetTransform();
        // Hidden until `SetCurrSelectArea` gets an area of 0 or more.
        objPressing->SetActive(false);
    }
    // Players count from one: index 0 is labelled "1".
    SetTextAt(objPressing, "Label", std::to_string(troopIndex + 1));
}

// Raises the ring of the target area and flattens the others. An area of -1 means no target: the
// mark is hidden and every ring lies flat.
void Panel_Page_Def_Set::SetCurrSelectArea(int area) {
    if (!objPressing) return;
    objPressing->SetActive(area >= 0);
    const Ref<Def_Setting_Zone> zone = Def_Setting_Zone::_Instance;
    if (!zone) return;
    for (int a = 0; a < Def_Setting_Zone::kAreas; ++a) {
        const Ref<engine::ModelView> ring = zone->listObjZone1.at(a);
        if (!ring) continue;
        if (a == area) {
            ring->GetNode()->SetLocalScale(kRaised);
            if (zone->rssRingMaterial[1]) ring->SetMaterial(zone->rssRingMaterial[1]);
        } else {
            ring->GetNode()->SetLocalScale(kFlat);
            zone->_Set_Area_Material(a);
        }
    }
}

// With `set` the troop goes to `dropArea`, and the caller must refresh the Save button afterwards,
// as `ApplyDefList` and `EndDrag` do. Without it the troop is taken out of `dropArea`, and the
// button is refreshed here.
void Panel_Page_Def_Set::SetTroopDropStatus(int troopIndex, int dropArea, bool set) {
    if (troopIndex < 0 || troopIndex >= std::ssize(_Edit_Area)) return;
    if (set) {
        _Edit_Area.at(troopIndex) = dropArea;
        if (Def_Troop_List::_Instance) Def_Troop_List::_Instance->_Set_Zone(troopIndex, dropArea);
        ShowIfPresent(NoTeam, false);
        if (Def_Setting_Zone::_Instance) Def_Setting_Zone::_Instance->_Set_Troop_In_Area(troopIndex, dropArea, true);
        return;
    }
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // During an attack a troop that `IsIn_TroopList` reports keeps its place; the click is still
    // heard, since the sound comes before this test.
    if (Def_BattleMgr::_instance && Def_BattleMgr::_instance->bAttacking &&
        Def_Setting_Zone::IsIn_TroopList(troopIndex))
        return;
    _Edit_Area.at(troopIndex) = -1;
    if (Def_Troop_List::_Instance) Def_Troop_List::_Instance->_Set_Zone(troopIndex, -1);
    RefreshConfirmButton();
    if (Def_Setting_Zone::_Instance) Def_Setting_Zone::_Instance->_Set_Troop_In_Area(troopIndex, dropArea, false);
}

// Compares each saved place with the edited one. Saved 0, 2 against edited 0, 1 lights the button;
// dragging the second troop back to area 2 greys it again.
void Panel_Page_Def_Set::RefreshConfirmButton() {
    _Modify = false;
    for (size_t i = 0; i < listAttackTroop.size() && i < _Edit_Area.size(); ++i)
        _Modify = _Modify || listAttackTroop[i].dropIndex != _Edit_Area[i];
    if (_Button_Save) _Button_Save->SetEnabled(_Modify);
    if (SingleLineButton_Save) SingleLineButton_Save->SetStatus(_Modify ? ButtonEnum::BLUE : ButtonEnum::GRAY);
}

bool Panel_Page_Def_Set::IsInScrollView() const {
    return _bounds.Contains(m_LastFinger);
}

// Turns the widget's centre and size into a screen rectangle that starts at its lowest x and y. A
// centre of (200, 300) and a size of 100 by 400 pixels give x 150 and y 100. If the widget is
// missing, the earlier bounds stay.
void Panel_Page_Def_Set::MeasureList() {
    // The list's place on the screen, which moves with the window's size.
    const Ref<ui::Widget> list = Find<ui::Widget>("Zone/Left/ShipBG");
    if (!list) return;
    const Vec2 size = list->Size() * ui::Root::PixelsPerUnit();
    const Vec2 centre = ui::Root::WorldToScreen(list->GetNode()->Position());
    _bounds = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Picks the area with the fewest other troops, the lowest index winning a tie. The dragged troop
// is left out so that its own area does not look fuller: with one other troop in area 0 and the
// dragged one alone in area 1, the counts start 1, 0 and the answer is 1, where it already stands.
int Panel_Page_Def_Set::_Click_To_Set() const {
    std::array<int, Def_Setting_Zone::kAreas> counts{};
    for (int i = 0; i < std::ssize(_Edit_Area); ++i) {
        const int area = _Edit_Area.at(i);
        if (i != currSelectedTroop && area >= 0 && area < Def_Setting_Zone::kAreas) ++counts.at(area);
    }
    return static_cast<int>(std::ranges::min_element(counts) - counts.begin());
}

void Panel_Page_Def_Set::OnFrame() {
    const Ref<Def_Setting_Zone> zone = Def_Setting_Zone::_Instance;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        // Kept from frame to frame because `EndDrag` runs once no finger is down and still needs
        // the place of release. Touches made by the wheel would falsify it.
        if (!touch.fromWheel) m_LastFinger = touch.position;
    }
    if (GalaxyUIPlayerBattleMain::AnyFingerDown()) {
        if (currSelectedTroop < 0 || !zone) return;
        if (const Ref<Node> centre = zone->GetNode()->Find("3D"))
            zone->posDragMark = ui::Root::WorldToScreen(centre->Position());
        const Vec2 finger = GalaxyUIPlayerBattleMain::FirstFinger();
        const int area = GalaxyUIPlayerBattleMain::AreaTowards(zone->posDragMark, finger);
        // The rings are redone only when the target changes, not on every frame of the drag.
        if (area != currSelectedArea) {
            SetCurrSelectArea(area);
            currSelectedArea = area;
        }
        if (objPressing) objPressing->SetPosition(ui::Root::ScreenToWorld(finger));
        ShowIfPresent(objEdit, true);
        return;
    }
    // No finger is down but a troop is still selected, so the drag has just ended.
    if (currSelectedTroop >= 0) EndDrag();
}

void Panel_Page_Def_Set::EndDrag() {
    MeasureList();
    // A release over the list, which includes a plain tap on a troop, chooses the area for the
    // player.
    if (IsInScrollView()) currSelectedArea = _Click_To_Set();
    // The troop was checked against the other array when the drag began, so the index is tested
    // again before `_Edit_Area` is read.
    if (currSelectedTroop >= std::ssize(_Edit_Area)) {
        currSelectedTroop = currSelectedArea = -1;
        return;
    }
    // A drop on the troop's present area, or with no target, changes nothing.
    if (_Edit_Area.at(currSelectedTroop) != currSelectedArea && currSelectedArea >= 0)
        SetTroopDropStatus(currSelectedTroop, currSelectedArea, true);
    RefreshConfirmButton();
    if (objPressing) {
        const Ref<Def_Setting_Zone> zone = Def_Setting_Zone::_Instance;
        if (zone) {
            for (const Ref<engine::ModelView>& ring : zone->listObjZone1) {
                if (ring) ring->GetNode()->SetLocalScale(kFlat);
            }
            for (int a = 0; a < Def_Setting_Zone::kAreas; ++a) zone->_Set_Area_Material(a);
        }
        objPressing->Destroy();
        objPressing = nullptr;
        ShowIfPresent(objEdit, false);
    }
    // Both go back to -1, or the next frame would end the same drag again.
    currSelectedTroop = currSelectedArea = -1;
}

void Panel_Page_Def_Set::Set_HOME_DEF() {
    // Save stands grey while the places are as saved: there is nothing to send.
    RefreshConfirmButton();
    if (!_Modify) return;
    SetMode(UI_Mode::MODE_SEND_REQ);
    SysPluginShip::GetDefTroop(CoreCallback<&Panel_Page_Def_Set::_SetHomeDef_GetDefData_Callback>);
}

// The list read here is ignored; its arrival is the signal to send the edited places.
void Panel_Page_Def_Set::_SetHomeDef_GetDefData_Callback(std::span<const int>) {
    const Ref<Panel_Page_Def_Set> page = _Instance;
    if (!page) return;
    SysPluginShip& ship = *SysPluginShip::Instance();
    // Cleared first, so that one save's reply runs `Resp_HOME_DEF` once, however many saves came
    // before.
    ship.ReplyCall.Clear();
    ship.ReplyCall += Action<int>(&Panel_Page_Def_Set::Resp_HOME_DEF);
    std::vector<uint8_t> pairs;
    for (int i = 0; i < std::ssize(page->_Edit_Area) && i < std::ssize(page->listAttackTroop); ++i) {
        // Troops without a place are left out, which `ApplyDefList` reads back as -1. Ids 7 and 9
        // with places -1 and 2 send just the bytes 9, 2.
        if (page->_Edit_Area.at(i) < 0) continue;
        pairs.push_back(static_cast<uint8_t>(page->listAttackTroop.at(i).troopID));
        pairs.push_back(static_cast<uint8_t>(page->_Edit_Area.at(i)));
    }
    // On false the mode is put back here rather than left to `Resp_HOME_DEF`.
    if (!SysPluginShip::SettingDefTroop(pairs)) {
        Msg::Show(kFailed);
        page->SetMode(UI_Mode::MODE_NORMAL);
    }
}

void Panel_Page_Def_Set::Resp_HOME_DEF(int result) {
    const Ref<Panel_Page_Def_Set> page = _Instance;
    if (!page) return;
    page->SetMode(UI_Mode::MODE_WAIT_RESP);
    // A refused save is told; the list read back decides the button either way.
    if (result != kResultSuccess) Msg::ShowResult(result);
    SysPluginShip::GetDefTroop(CoreCallback<&Panel_Page_Def_Set::_Callback_GetDefData>);
    page->RefreshConfirmButton();
    page->SetMode(UI_Mode::MODE_NORMAL);
}

void Panel_Page_Def_Set::_Get_DEF_Policy() {
    if (!SysPlugin::instance || !_Label_Policy) return;
    const int policy = SysPlugin::instance->Resource->GetResourceValue(ResourceType::DEF_TROOP_POLICY);
    // Values 1 to 3 map to indices 0 to 2, so policy 2 shows text 900813. Any other value leaves
    // the label's present text, at first the general one from `_Init`.
    if (policy >= 1 && policy <= 3) _Label_Policy->SetText(Format::GetTextData(kPolicyNames[policy - 1]));
}

void Panel_Page_Def_Set::_Click_TroopEdit() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (!FlowMgr::instance) return;
    FlowMgr::instance->UnLoadScene(Scene::SecurityCenter);
    // The action has no owner and captures nothing of this page, so it does not depend on the page
    // outliving the scene unloaded just before.
    FlowMgr::instance->ShowScene<UI_Format_Mgr>(
        Scene::TroopEdit, Action<Ref<UI_Format_Mgr>>::Ownerless([](Ref<UI_Format_Mgr> window) { window->Init(); }));
}
