/*
 * Shows the fitting held in Def_Weapon_UI's _Edit, asks the core for its price and compares that
 * with what the player holds. SetUp builds the cost rows and buttons and must run first, since
 * _Set and SetResourceCost use them without a check. SetResourceCost is the centre: it fills
 * resEnough and _Ruby_Cost, from which the two pay buttons take their state. Either way of paying
 * ends in Def_Weapon_GameLogic::_SendRequest_Equip, and closing the top-up window leads back to
 * SetResourceCost.
 */
#include "client/home/defence/Def_Weapon_Confirm.h"

#include <map>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/home/defence/Def_Weapon_GameLogic.h"
#include "client/home/defence/Def_Weapon_UI.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/enums/BuildType.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(Def_Weapon_Confirm);

namespace {

constexpr TextId kPay{900008};
constexpr TextId kInstant{100004008};
constexpr TextId kShortOfResources{102001001};
constexpr TextId kResourcesSuffice{209700020};
constexpr TextId kEnough{102000003};
constexpr TextId kShort{102000005};
constexpr TextId kShortColour{100001992};
constexpr TextId kEndColour{100001991};
// Added to the defence centre's level to get its row in the ship table: level 7 reads row 5007.
constexpr int kCentreRows = 5000;
// Length of the type and amount lists handed to the core for the price.
constexpr int kCostCapacity = 10;
/// The order in which the cost rows are filled.
constexpr int kRowOrder[] = {ResourceType::IRON, ResourceType::GOLD, ResourceType::HE3, ResourceType::DARMATTER};

// Without the core this is zero, so any cost then counts as short.
int Held(int type) {
    return SysPlugin::instance ? SysPlugin::instance->Resource->GetResourceValue(type) : 0;
}

// Keeps both pay buttons from starting a second request while one is under way; it is also false
// when the window is gone.
bool WindowIsNormal() {
    return Def_Weapon_UI::_instance && Def_Weapon_UI::_instance->_UIMode._Mode == UI_Mode::MODE_NORMAL;
}

}  // namespace

void Def_Weapon_Confirm::SetUp() {
    _instance = this;
    const int centreId = kCentreRows + SysPluginHome::GetBuildingLV(BuildType::DEFENSE_CENTER);
    const Maybe<NewShipData> centre = SysPluginData::GetNewShipData(centreId);
    SetTextAt(GetNode(), "Unit_Info/Info_1/Ship/Label_Lv", centre ? std::to_string(centre->m_LV) : "--");
    SetTextAt(GetNode(), "Unit_Info/Info_1/Ship/Label_Name",
              centre ? Format::GetTextData(centre->m_NameID) : Format::Fill("null data,{0}", centreId));
    const Ref<ui::Grid> grid = Child<ui::Grid>("Unit_Info/Info_2/Scrollview/Grid");
    m_CostList = Child("Unit_Info/Info_2/Scrollview");
    const Ref<Node> shape = grid->GetNode()->Child("Item");
    shape->SetActive(false);
    // One row for each entry of kRowOrder, so a cost in all four resources still fits.
    for (Ref<Node>& row : _Object_Res) {
        row = shape->Clone(grid->GetNode());
        row->ResetTransform();
        grid->Reposition();
    }
    SingleLineButton_Btn_Res = Child<SingleLineButton>("Proc/Content/Done (1)/SingleLineButton");
    SingleLineButton_Btn_Res->SetUp();
    SingleLineButton_Btn_Res->SetStatus(ButtonEnum::GRAY);
    SingleLineButton_Btn_Res->SetCenterText(Format::GetTextData(kPay));
    ui::Listen(SingleLineButton_Btn_Res->GetNode()).click = {this, &Def_Weapon_Confirm::OnCreate_ByRes};
    SingleLineButton_Btn_Ruby = Child<SingleLineButton>("Proc/Content/Ruby (1)/SingleLineButton");
    SingleLineButton_Btn_Ruby->SetUp();
    SingleLineButton_Btn_Ruby->SetStatus(ButtonEnum::GRAY);
    SingleLineButton_Btn_Ruby->SetMode(ButtonEnum::ICON);
    SingleLineButton_Btn_Ruby->SetIconText(Format::GetTextData(kInstant));
    SingleLineButton_Btn_Ruby->SetIconByResType(ResourceType::CREDIT);
    SingleLineButton_Btn_Ruby->SetIconNumber("0");
    SingleLineButton_Btn_Ruby->IsIconNumberEnough(false);
    ui::Listen(SingleLineButton_Btn_Ruby->GetNode()).click = {this, &Def_Weapon_Confirm::OnCreate_ByGem};
    const Ref<Node> slots = Child("Panel_Slot/DragSlot/Equipement_Slot");
    // Stops at the shorter of the two counts. A slot that the layout lacks stays null, and
    // _SetModule passes over it.
    for (int i = 0; i < std::ssize(_Slot_Module) && i < slots->ChildCount(); ++i) {
        _Slot_Module.at(i) = slots->ChildAt(i);
        ShowAt(_Slot_Module.at(i), "Icon_Item", false);
    }
    _NoneCost = Child("Unit_Info/Info_2/NoneCost");
}

void Def_Weapon_Confirm::_Set() {
    SingleLineButton_Btn_Res->SetStatus(ButtonEnum::GRAY);
    _SetModule();
    // The old price is dropped before SetResourceCost asks for the new one.
    _Ruby_Cost = 0;
    _ModifyByRuby = false;
    SetResourceCost();
}

void Def_Weapon_Confirm::_SetModule() {
    if (!Def_Weapon_UI::_instance) return;
    for (int i = 0; i < std::ssize(_Slot_Module); ++i) {
        const Ref<Node> slot = _Slot_Module.at(i);
        if (!slot) continue;
        ShowAt(slot, "Icon_Item", false);
        ShowAt(slot, "State/NoModule", true);
        const int module = Def_Weapon_UI::_instance->_Edit.at(i);
        // Zero is an empty slot and -1 a locked one; both show the sign for no module.
        if (module <= 0) continue;
        ShowAt(slot, "State/NoModule", false);
        ShowAt(slot, "Icon_Item", true);
        if (const Maybe<NewModuleData> row = SysPluginData::GetNewModuleData(module))
            LoadIcon::LoadSprite(slot->Child("Icon_Item"), row->m_IconName);
    }
}

// Works out the price from the fitting each time instead of keeping it, because the amounts held
// may have changed while the top-up window was open. resEnough starts true and a single short
// resource turns it false.
void Def_Weapon_Confirm::SetResourceCost() {
    resEnough = true;
    for (const Ref<Node>& row : _Object_Res) row->SetActive(false);
    std::vector<int> pairs;
    if (Def_Weapon_UI::_instance) {
        // Two numbers per slot, the module and how many of it: slots holding 12, 0 and -1 become
        // 12, 1, 0, 0, 0, 0. Empty and locked slots keep their place as zeros.
        for (const int module : Def_Weapon_UI::_instance->_Edit) {
            pairs.push_back(std::max(module, 0));
            pairs.push_back(module > 0 ? 1 : 0);
        }
    }
    std::vector<int> types(kCostCapacity), amounts(kCostCapacity);
    // Goes in as the room in the lists and is read afterwards as the number of costs. The loop
    // below still checks it against the capacity, so a larger count cannot run past the lists.
    int count = kCostCapacity;
    SysPluginShip::GetMountBaseCostRes(pairs, count, types, amounts, _Ruby_Cost, -1);
    m_CostList->SetActive(count >= 1);
    _NoneCost->SetActive(count < 1);
    std::map<int, int> cost;
    for (int k = 0; k < count && k < kCostCapacity; ++k) {
        // A type that kRowOrder does not name gets no row and does not count towards resEnough.
        if (std::ranges::count(kRowOrder, types.at(k)) > 0) cost[types.at(k)] = amounts.at(k);
    }
    SingleLineButton_Btn_Res->SetStatus(ButtonEnum::GRAY);
    SingleLineButton_Btn_Ruby->SetStatus(ButtonEnum::GRAY);
    size_t next = 0;
    for (const int type : kRowOrder) {
        const int need = cost.contains(type) ? cost.at(type) : 0;
        // A row is taken only for a real cost, so the rows fill without gaps: with iron and HE3
        // alone, these use rows 0 and 1.
        if (need < 1 || next >= _Object_Res.size()) continue;
        const Ref<Node> row = _Object_Res.at(next++);
        row->SetActive(true);
        SetSpriteAt(row, "info/Icon_Item", ResourceType::GetSpriteName(type));
        const int held = Held(type);
        const Ref<Node> add = row->Child("Btn");
        // Holding 320 of 500 makes the row short: its add button appears and carries the type and
        // the full 500. Holding exactly 500 is enough.
        if (held < need) {
            add->SetActive(true);
            resEnough = false;
            ui::Listen(add).click = {this, [this, type, need] { OnClickAddResource(type, need); }};
            SoundMgr::ButtonSoundPlay(add, SoundMgr::ConfirmBtnClick);
            // The colour marks enclose the held amount alone; the needed amount keeps the label's
            // colour.
            SetTextAt(row, "info/Label_Value",
                      Format::Fill("[{0}]{1}[{2}]/{3}", Format::GetTextData(kShortColour), Format::ValueFormat(held),
                                   Format::GetTextData(kEndColour), Format::ValueFormat(need)));
        } else {
            add->SetActive(false);
            SetTextAt(row, "info/Label_Value",
                      Format::Fill("{0}/{1}", Format::ValueFormat(held), Format::ValueFormat(need)));
        }
    }
    if (const Ref<ui::Grid> grid = Find<ui::Grid>("Unit_Info/Info_2/Scrollview/Grid")) grid->Reposition();
    UpdateImmediatelyDoneBtn();
    // Comes after the loop, since any row can still turn resEnough false. A fitting that costs
    // nothing also gets the blue button.
    if (resEnough || _NoneCost->IsActive()) SingleLineButton_Btn_Res->SetStatus(ButtonEnum::BLUE);
}

// The price must lie between 1 and the credits held. A price of 0 leaves the button grey, and with
// 300 credits a price of 300 is still green.
void Def_Weapon_Confirm::UpdateImmediatelyDoneBtn() {
    const bool affordable = _Ruby_Cost >= 1 && _Ruby_Cost <= Held(ResourceType::CREDIT);
    SingleLineButton_Btn_Ruby->SetStatus(affordable ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    SingleLineButton_Btn_Ruby->SetIconNumber(Format::ValueFormat(_Ruby_Cost));
    SingleLineButton_Btn_Ruby->IsIconNumberEnough(affordable);
}

void Def_Weapon_Confirm::OnCreate_ByRes() {
    if (!WindowIsNormal() || !SysPlugin::instance) return;
    if (!resEnough) return Msg::Show(kShortOfResources);
    Def_Weapon_GameLogic::_SendRequest_Equip(0);
}

void Def_Weapon_Confirm::OnCreate_ByGem() {
    if (!WindowIsNormal() || !SysPlugin::instance) return;
    // Credits stand in for missing resources, so when nothing is short the player gets a message
    // and no confirmation window.
    if (resEnough) return Msg::Show(kResourcesSuffice);
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, _Ruby_Cost, {this, &Def_Weapon_Confirm::ConfirmUse}, kEnough,
                                    kShort);
}

// The confirmation's number is not used. The window is set busy here, and the 1 selects payment
// with credits.
void Def_Weapon_Confirm::ConfirmUse(int) {
    if (Def_Weapon_UI::_instance) Def_Weapon_UI::_instance->_UIMode._Mode = UI_Mode::MODE_SEND_REQ;
    _ModifyByRuby = true;
    Def_Weapon_GameLogic::_SendRequest_Equip(1);
}

void Def_Weapon_Confirm::OnClickAddResource(int resType, int needValue) {
    if (!FlowMgr::instance) return;
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP,
        {this, [this, resType, needValue](Ref<PopSpeedup> popUp) {
             popUp->ShowResourceUsePage(resType, needValue, true);
             if (const Ref<UI_TitleController> title = popUp->GetNode()->FindInChildren<UI_TitleController>(true))
                 title->RegisterOnAfterClose_({this, &Def_Weapon_Confirm::ClosePopUI});
             // The title bar's close and the back callback both lead to ClosePopUI, so the rows
             // and buttons are priced again whichever way the player leaves.
             popUp->SetBackCallback({this, &Def_Weapon_Confirm::ClosePopUI});
         }});
}
