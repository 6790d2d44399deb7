/*
 * Shows a refit for the picked ship stack, prices it, sends it as an order and waits until the
 * stack carries the new modules. The stack comes from the choose page's pick and the modules from
 * the modify page's edit, both read afresh when needed instead of being kept here. _Set fills the
 * slots and the price, which decide whether the resource button or the credit button can order.
 * Both ways meet in Send, whose answer arrives in RespCall; after a success RepeatCheck polls the
 * stack before going back to the choose page. The panel's mode is shared state: a press is acted
 * on only in MODE_NORMAL, so it also blocks a second order.
 */
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Confirm.h"

#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/factory/FactoryCosts.h"
#include "client/fleet/factory/FactoryPages.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Choose.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Modify.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(Factory_Ship_New_Page_Ship_Confirm);

using namespace factory_pages;

namespace {

using Mode = Factory_Ship_New_Panel_Static::Mode;
using Page = Factory_Ship_New_Panel_Static::PanelPage;

constexpr TextId kCredits{100004008}, kConfirm{900008}, kNotEnough{102001001}, kAllCovered{203160035},
    kFitted{203160036};
constexpr TextId kShortOpen{100001992}, kShortClose{100001991};
// The reply code RespCall takes as success; it treats any other value as a refusal.
constexpr int kSuccess = 53;
constexpr TextId kBuildFailed{955000068};

// Gives 0 while no choose page exists. The pick can also be a design's id, so a nonzero value
// alone does not prove that a stack is picked.
int PickedId() {
    return Factory_Ship_New_Page_Ship_Choose::_instance ? Factory_Ship_New_Page_Ship_Choose::_instance->_SelectedId : 0;
}

// Looks the stack up anew on each call, which is what lets RepeatCheck notice a change. A lookup
// without a stack is not reported here, so _Set and _InitModule test both m_ID and m_DataID for 0
// before using it.
ShipInstancePlugin Picked() {
    ShipInstancePlugin ship;
    SysPluginShip::GetShipInstance(PickedId(), ship);
    return ship;
}

// One module id per slot, 0 meaning an empty slot. Without a modify page the result is all zeros,
// which reads as an edit with no modules.
std::array<int, Factory_Ship_New_Page_Ship_Confirm::kSlots> Edited() {
    std::array<int, Factory_Ship_New_Page_Ship_Confirm::kSlots> modules{};
    if (Factory_Ship_New_Page_Ship_Modify::_instance)
        modules = Factory_Ship_New_Page_Ship_Modify::_instance->_EditModule;
    return modules;
}

Ref<ui::Button> ButtonOf(const Ref<SingleLineButton>& button) {
    return button->GetNode()->GetOrAddComponent<ui::Button>();
}

}  // namespace

// The first page made becomes the shared instance and is built; while one is registered, a later
// page is left without its widgets.
void Factory_Ship_New_Page_Ship_Confirm::CreationSetUp() {
    if (!_instance) {
        _instance = this;
        _InitPage();
    }
}

void Factory_Ship_New_Page_Ship_Confirm::OnStarted() {
    SysPluginResource::Instance()->RegistResourceChangeNotify(
        {this, &Factory_Ship_New_Page_Ship_Confirm::RefreshImmediatelyDoneBtn});
}

void Factory_Ship_New_Page_Ship_Confirm::OnFrame() {
    ShowOrderWaits(m_ShownWaiting, {SingleLineButton_Btn_Res, SingleLineButton_Btn_Ruby},
                   {this, &Factory_Ship_New_Page_Ship_Confirm::SetResourceCost});
}

// Must name the same object and method as OnStarted, so that no resource change calls into a page
// that is gone.
void Factory_Ship_New_Page_Ship_Confirm::OnDestroyed() {
    SysPluginResource::Instance()->RemoveResourceChangeNotify(
        {this, &Factory_Ship_New_Page_Ship_Confirm::RefreshImmediatelyDoneBtn});
}

// The type sprite doubles as the "already built" mark: a second run would clone the cost rows
// again into the same grid.
void Factory_Ship_New_Page_Ship_Confirm::_InitPage() {
    if (_Sprite_ShipType) return;
    _Sprite_ShipType = Child<ui::Sprite>("Unit_Info/Info_1/Ship/Icon_Type");
    _Label_ShipLV = Child<ui::Label>("Unit_Info/Info_1/Ship/Label_Lv");
    _Label_ShipName = Child<ui::Label>("Unit_Info/Info_1/Ship/Label_Name");
    _Scrollview = Child("Unit_Info/Info_2/Scrollview");
    _Grid = Child<ui::Grid>("Unit_Info/Info_2/Scrollview/Grid");
    _Object_Clone = _Grid->GetNode()->Child("Item");
    _Object_Clone->SetActive(false);
    // The template was switched off just before, so its clones have to be switched on by hand.
    // SetResourceCost hides them again before it fills in the costs.
    for (Ref<Node>& row : _Object_Res) {
        row = _Object_Clone->Clone(_Grid->GetNode());
        row->SetActive(true);
        _Grid->Reposition();
    }
    SingleLineButton_Btn_Ruby = Child<SingleLineButton>("Proc/Content/Btn_Ruby/SingleLineButton");
    factory_pages::SetUpCreditButton(SingleLineButton_Btn_Ruby, Format::GetTextData(kCredits));
    ButtonOf(SingleLineButton_Btn_Ruby)->onClick.Set({this, &Factory_Ship_New_Page_Ship_Confirm::OnCreate_ByGem});
    SingleLineButton_Btn_Res = Child<SingleLineButton>("Proc/Content/Btn_Done/SingleLineButton");
    SingleLineButton_Btn_Res->SetUp();
    SingleLineButton_Btn_Res->SetStatus(ButtonEnum::GRAY);
    SingleLineButton_Btn_Res->SetCenterText(Format::GetTextData(kConfirm));
    ButtonOf(SingleLineButton_Btn_Res)->onClick.Set({this, &Factory_Ship_New_Page_Ship_Confirm::_OnClickConfirm});
    _NoneCost = Child("Unit_Info/Info_2/NoneCost");
    // Node names count from 1 and the array from 0, so index 0 holds Slot_1. A slot that is not
    // found stays null, and _InitModule skips it.
    for (int i = 0; i < kSlots; ++i)
        _Slot_Module.at(static_cast<size_t>(i)) =
            Find(Format::Fill("Panel_Slot/DragSlot/Equipement_Slot/Slot_{0}", i + 1));
    if (const Ref<ui::Panel> panel = GetComponent<ui::Panel>()) currPanelDepth = panel->Depth();
}

void Factory_Ship_New_Page_Ship_Confirm::_Set() {
    const ShipInstancePlugin ship = Picked();
    if (ship.m_ID != 0 && ship.m_DataID != 0) {
        _InitModule();
        SetResourceCost();
    }
    _ModifyByRuby = false;
}

// Draws the edited modules, not the ones mounted on the stack, so the page shows what the order
// would produce.
void Factory_Ship_New_Page_Ship_Confirm::_InitModule() {
    const ShipInstancePlugin ship = Picked();
    if (ship.m_ID == 0 || ship.m_DataID == 0) return;
    if (const Maybe<ShipData> row = SysPluginData::GetShipData(ship.m_DataID)) {
        // The clamp keeps an out-of-range ship type inside the icon table: a type of 7 shows entry
        // 4, and a negative one entry 0.
        _Sprite_ShipType->SetSprite(
            ShipType::Ship_Type_Icon.at(static_cast<size_t>(std::clamp(row->m_ShipType, 0, 4))));
        _Label_ShipLV->SetText(std::to_string(row->m_LV));
        _Label_ShipName->SetText(Format::GetTextData(row->m_NameID));
    }
    const std::array<int, kSlots> modules = Edited();
    for (size_t i = 0; i < _Slot_Module.size(); ++i) {
        const Ref<Node>& slot = _Slot_Module.at(i);
        if (!slot) continue;
        const Ref<Node> icon = slot->Child("Icon_Item");
        // Icon and both state marks are hidden first, so nothing remains from an earlier pick. A
        // nonzero id without a module row therefore leaves the slot with none of them showing.
        icon->SetActive(false);
        const Ref<Node> broken = slot->Find("State/Broken"), empty = slot->Find("State/NoModule");
        if (broken) broken->SetActive(false);
        if (empty) empty->SetActive(false);
        if (modules.at(i) == 0) {
            if (empty) empty->SetActive(true);
        } else if (const Maybe<ModuleData> module = SysPluginData::GetModuleData(modules.at(i))) {
            icon->SetActive(true);
            LoadIcon::LoadSprite(icon, module->m_IconName.str());
        }
    }
}

// Lays the modules out as id and amount side by side, the amount being 1 for a filled slot and 0
// otherwise. Modules starting 12, 0, 7 become 12, 1, 0, 0, 7, 1.
std::array<int, 2 * Factory_Ship_New_Page_Ship_Confirm::kSlots> Factory_Ship_New_Page_Ship_Confirm::CostPairs(
    const std::array<int, kSlots>& modules) {
    std::array<int, 2 * kSlots> pairs{};
    for (size_t i = 0; i < modules.size(); ++i) {
        pairs.at(2 * i) = modules.at(i);
        pairs.at(2 * i + 1) = modules.at(i) >= 1 ? 1 : 0;
    }
    return pairs;
}

// Prices the edit and sets resEnough, which both click handlers rely on, so it has to run again
// whenever the edit or the pick changes.
void Factory_Ship_New_Page_Ship_Confirm::SetResourceCost() {
    resEnough = true;
    for (const Ref<Node>& row : _Object_Res) row->SetActive(false);
    const ShipInstancePlugin ship = Picked();
    _needCreditCost = 0;
    std::array<int, kCostEntries> types{}, amounts{};
    // Goes in as the room in the two arrays and comes back as the number of entries; the clamp
    // below keeps reads inside the arrays whatever comes back.
    int count = kCostEntries;
    SysPluginShip::GetMountBaseCostRes(CostPairs(Edited()), count, types, amounts, _needCreditCost, ship.m_ID);
    count = std::clamp(count, 0, kCostEntries);
    SingleLineButton_Btn_Res->SetStatus(ButtonEnum::GRAY);
    // Grey here still takes presses, because _OnClickConfirm answers one with the not-enough
    // message.
    ButtonOf(SingleLineButton_Btn_Res)->SetInteractable(true);
    _Scrollview->SetActive(count >= 1);
    _NoneCost->SetActive(count < 1);
    const FactoryCosts::Look look{"[{0}]{1}[{2}]/{3}", Format::GetTextData(kShortOpen),
                                  Format::GetTextData(kShortClose), "{0}/{1}", ""};
    resEnough = FactoryCosts::Fill(_Object_Res, FactoryCosts::Read(types, amounts, count), FactoryCosts::kIronFirst,
                                   look, this, {this, &Factory_Ship_New_Page_Ship_Confirm::OnClickAddResource});
    if (resEnough) SingleLineButton_Btn_Res->SetStatus(ButtonEnum::BLUE);
    // Comes last because it needs the credit price just fetched.
    RefreshImmediatelyDoneBtn();
}

// Also runs by itself on a resource change, and then leaves the cost rows and resEnough as they
// were. A price of 120 lights the button at 120 credits but not at 119; a price of 0 keeps it
// grey.
void Factory_Ship_New_Page_Ship_Confirm::RefreshImmediatelyDoneBtn() {
    if (!SingleLineButton_Btn_Ruby) return;
    const int credits = SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT);
    const bool enough = _needCreditCost >= 1 && _needCreditCost <= credits;
    SingleLineButton_Btn_Ruby->SetStatus(enough ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    SingleLineButton_Btn_Ruby->SetIconNumber(Format::ValueFormat(_needCreditCost));
    SingleLineButton_Btn_Ruby->IsIconNumberEnough(enough);
}

void Factory_Ship_New_Page_Ship_Confirm::OnClickAddResource(int resType, int needValue) {
    // The two numbers are captured by value, so they stay valid even if the popup arrives after
    // this method has returned.
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP, {this, [this, resType, needValue](Ref<PopSpeedup> popup) {
                                popup->ShowResourceUsePage(resType, needValue, true);
                                popup->SetCloseCallback({this, &Factory_Ship_New_Page_Ship_Confirm::ClosePopUI});
                                popup->SetBackCallback({this, &Factory_Ship_New_Page_Ship_Confirm::ClosePopUI});
                            }});
}

// Leaves MODE_NORMAL and sets the reply handler before the request goes out, so that an answer
// finds both in place. A false return from the request undoes the wait here, since RespCall cannot
// be counted on for an order that was not sent.
void Factory_Ship_New_Page_Ship_Confirm::Send(bool byCredits) {
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_SEND_REQ);
    SysPluginShip::Instance()->ReplyCall.Set({this, &Factory_Ship_New_Page_Ship_Confirm::RespCall});
    const std::array<int, kSlots> modules = Edited();
    // An order that is never answered must not leave a window that cannot be left.
    GuardOrder();
    if (byCredits) Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_WAIT_RESP);
    if (SysPluginShip::CombineShipRequest(PickedId(), byCredits, modules)) return;
    // Another order still waits for its answer: this one went nowhere, and the page takes it again once that is in.
    EndOrderWaits();
    BackToNormal();
    SetResourceCost();
}

void Factory_Ship_New_Page_Ship_Confirm::_OnClickConfirm() {
    if (Factory_Ship_New_Panel_Static::CurrentMode() != Mode::MODE_NORMAL || !SysPlugin::instance ||
        SysPluginNet::CommandUnderWay())
        return;
    // Tested before the grey press, since a shortage itself greys the button: the other way round,
    // the message would be lost.
    if (!resEnough) return Msg::Show(kNotEnough);
    // Grey as the finger came down, while an order waited, it orders nothing, though the wait ended meanwhile.
    if (SingleLineButton_Btn_Res->PressedGrey()) return;
    Send(false);
}

void Factory_Ship_New_Page_Ship_Confirm::OnCreate_ByGem() {
    if (Factory_Ship_New_Panel_Static::CurrentMode() != Mode::MODE_NORMAL || !SysPlugin::instance ||
        SysPluginNet::CommandUnderWay())
        return;
    // Credits are offered only for a shortage; with the resources at hand the player is told so
    // and nothing is ordered.
    if (resEnough) return Msg::Show(kAllCovered);
    // Grey as the finger came down, while an order waited, Instant asks no payment, though a refusal lit it meanwhile;
    // grey for want of credits, it offers them.
    const bool paid = SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT) >= _needCreditCost;
    // With a price of 300 and 500 credits, a press begun on grey is dropped. With 200 credits the
    // grey is due to the price, so the window still opens.
    if (paid && SingleLineButton_Btn_Ruby->PressedGrey()) return;
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, _needCreditCost,
                                    {this, &Factory_Ship_New_Page_Ship_Confirm::ConfirmUse},
                                    CreditConfirmWindow::kSpend, CreditConfirmWindow::kShortBy);
}

void Factory_Ship_New_Page_Ship_Confirm::ConfirmUse(int) {
    Send(true);
    _ModifyByRuby = true;
}

// A refusal ends the wait at once. A success keeps it going until RepeatCheck sees the new
// modules, because the reply alone does not show that the local stack has been updated.
void Factory_Ship_New_Page_Ship_Confirm::RespCall(int result) {
    BackToNormal();
    if (result != kSuccess) {
        Msg::ShowRefusal(kBuildFailed, result);
        EndOrderWaits();
        return;
    }
    Msg::Show(kFitted);
    _ModifyByRuby = false;
    // A poll already running is kept, so a repeated success does not schedule a second one.
    if (!IsCallPending(&Factory_Ship_New_Page_Ship_Confirm::RepeatCheck))
        CallRepeating(0.1f, 0.1f, &Factory_Ship_New_Page_Ship_Confirm::RepeatCheck);
}

// Runs every 0.1 seconds and returns at the first open slot that differs, leaving the next run to
// look again. Slots beyond the open count are ignored, so an edit there cannot hold the page.
void Factory_Ship_New_Page_Ship_Confirm::RepeatCheck() {
    const ShipInstancePlugin ship = Picked();
    const Maybe<NewShipQuality> quality = SysPluginData::GetNewShipQuality(ship.m_ID, false);
    const std::array<int, kSlots> modules = Edited();
    // Without a quality row no slot is open, so nothing holds the page.
    const int open = std::clamp(quality ? quality->m_ModuleSlotNum : 0, 0, kSlots);
    for (int slot = 0; slot < open; ++slot) {
        // The stack's array holds two values per slot with the module id first, so slot 2 is read
        // at index 4. A slot past the array's end counts as empty.
        const size_t at = 2 * static_cast<size_t>(slot);
        const uint16_t mounted = at < ship.m_ModuleArray.size() ? ship.m_ModuleArray.at(at) : 0;
        // The edited id is an int and is narrowed to 16 bits to match the mounted value's width.
        if (static_cast<uint16_t>(modules.at(static_cast<size_t>(slot))) != mounted) return;
    }
    if (Factory_Ship_New_Page_Ship_Modify::_instance) Factory_Ship_New_Page_Ship_Modify::_instance->_Set_Ship_Info();
    // Stops the polling before the page is left; otherwise it would go on matching and switch the
    // panel back to the choose page again and again.
    CancelCall(&Factory_Ship_New_Page_Ship_Confirm::RepeatCheck);
    EndOrderWaits();
    if (Factory_Ship_New_Panel_Static::_instance)
        Factory_Ship_New_Panel_Static::_instance->SwitchPage(Page::Panel_Page_Ship_Choose);
}
