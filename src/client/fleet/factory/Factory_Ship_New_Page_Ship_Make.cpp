/*
 * Lets the player choose how many of the picked ship to build and order them with resources or
 * with credits. The slider count and the ship selected on the choose page drive the resource rows,
 * the build time and the credit price, and these decide how the two buttons look. An order moves
 * the panel mode from normal through sending to waiting, and the reply arrives in RespCall.
 * Success starts DelayProc, which sets up the queue timer and then refreshes this page or returns
 * to the choose page; failure reopens ordering at once. _InitPage must have run before methods
 * that touch the widgets.
 */
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Make.h"

#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/factory/FactoryClasses.h"
#include "client/fleet/factory/FactoryCosts.h"
#include "client/fleet/factory/FactoryPages.h"
#include "client/fleet/factory/Factory_Mgr.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Choose.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/home/MyHome.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/counts/UI_Slider_Count.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(Factory_Ship_New_Page_Ship_Make);

using namespace factory_pages;

namespace {

using Mode = Factory_Ship_New_Panel_Static::Mode;
using Page = Factory_Ship_New_Panel_Static::PanelPage;

constexpr TextId kCredits{100004008}, kBuild{203160009}, kNotEnough{102001001}, kError{999}, kShipsDone{203160013};
constexpr TextId kShortOpen{100001992}, kShortClose{100001991};
// RespCall compares the reply with this value and treats anything else as a refusal.
constexpr int kSuccess = 53;
constexpr TextId kBuildFailed{955000068};

// Reads the selection afresh at each call, so two calls separated by a wait can return different
// ships. With no choose page the result is a default ShipInstancePlugin, which is why _Set and
// SetResourceCost test its ids for zero.
ShipInstancePlugin Picked() {
    ShipInstancePlugin ship;
    if (Factory_Ship_New_Page_Ship_Choose::_instance)
        SysPluginShip::GetShipInstance(Factory_Ship_New_Page_Ship_Choose::_instance->_SelectedId, ship);
    return ship;
}

// Click handlers and enabling go through this one Button component, which is added if the node has
// none. The reference passed in must not be null.
Ref<ui::Button> ButtonOf(const Ref<SingleLineButton>& button) {
    return button->GetNode()->GetOrAddComponent<ui::Button>();
}

}  // namespace

// The first instance to arrive keeps _instance. A later one returns before _InitPage, so its
// widgets stay unset.
void Factory_Ship_New_Page_Ship_Make::CreationSetUp() {
    if (_instance) return;
    _instance = this;
    _InitPage();
}

void Factory_Ship_New_Page_Ship_Make::_InitPage() {
    // The first widget assigned doubles as the mark that setup has run. Without this test a second
    // call would clone another set of resource rows into the grid.
    if (_Sprite_ShipType) return;
    _Sprite_ShipType = Child<ui::Sprite>("Unit_Info/Info_1/Ship/Icon_Type");
    _Label_ShipLV = Child<ui::Label>("Unit_Info/Info_1/Ship/Label_Lv");
    _Label_ShipName = Child<ui::Label>("Unit_Info/Info_1/Ship/Label_Name");
    _Label_OwnCount = Child<ui::Label>("Unit_Info/Info_1/Ship/Label_Count");
    _Grid = Child<ui::Grid>("Unit_Info/Info_2/Scrollview/Grid");
    _Object_Clone = _Grid->GetNode()->Child("Item");
    // The template stays hidden and serves purely as the source for the rows, so each clone is
    // switched on by itself.
    _Object_Clone->SetActive(false);
    for (Ref<Node>& row : _Object_Res) {
        row = _Object_Clone->Clone(_Grid->GetNode());
        row->SetActive(true);
        _Grid->Reposition();
    }
    // A first value for the label and slider; _Set asks for the limit again, using the list type
    // current at that time.
    _CountMax = SysPluginBuff::GetShipBuildSingleLimit(Factory_Ship_New_Panel_Static::m_ListType);
    _Label_Count = Child<ui::Label>("SetCount/Quantity/Label_max");
    _Label_Count->SetText(Format::Fill("{0}/{1}", _Count, _CountMax));
    const Ref<Node> slider = Child("SetCount/Quantity/Slider");
    _Component = slider->GetOrAddComponent<UI_Slider_Count>();
    _Button_Sub_Count = Child<ui::Button>("SetCount/Quantity/Sub/BtnMinus");
    _Button_Add_Count = Child<ui::Button>("SetCount/Quantity/Add/BtnPlus");
    _Component->SetUnit(slider->GetComponent<ui::Slider>(), _Button_Sub_Count, _Button_Add_Count, _Label_Count,
                        UI_Slider_Count::Cur_Max);
    _Component->SetRange(_Count, _CountMax, 0);
    _Component->SetDragCall({this, &Factory_Ship_New_Page_Ship_Make::OnDragSlider});
    _Component->SetChangeCall({this, &Factory_Ship_New_Page_Ship_Make::OnValueChange});
    // The thumb is optional. Where it has a hit box, that box is turned off so the thumb does not
    // take touches itself.
    if (const Ref<Node> thumb = slider->Find("Thumb")) {
        if (const Ref<ui::HitBox> hit = thumb->GetComponent<ui::HitBox>()) hit->SetEnabled(false);
    }
    SingleLineButton_Btn_Ruby = Child<SingleLineButton>("Proc/Content/Btn_Ruby/SingleLineButton");
    factory_pages::SetUpCreditButton(SingleLineButton_Btn_Ruby, Format::GetTextData(kCredits));
    ButtonOf(SingleLineButton_Btn_Ruby)->onClick.Set({this, &Factory_Ship_New_Page_Ship_Make::OnCreate_ByGem});
    SingleLineButton_Btn_Res = Child<SingleLineButton>("Proc/Content/Btn_Done/SingleLineButton");
    SingleLineButton_Btn_Res->SetUp();
    // Build starts grey and turns blue when SetResourceCost finds the resources sufficient.
    SingleLineButton_Btn_Res->SetStatus(ButtonEnum::GRAY);
    SingleLineButton_Btn_Res->SetLeftText(Format::GetTextData(kBuild));
    ButtonOf(SingleLineButton_Btn_Res)->onClick.Set({this, &Factory_Ship_New_Page_Ship_Make::OnCreate_ByRes});
}

void Factory_Ship_New_Page_Ship_Make::OnStarted() {
    // A resource change reruns just the credit button's update, using the price already held in
    // needCreditCost. OnDestroyed must remove the same object and method pair, or the notifier
    // would keep a callback into a destroyed page.
    SysPluginResource::Instance()->RegistResourceChangeNotify(
        {this, &Factory_Ship_New_Page_Ship_Make::UpdateImmediatelyDoneBtn});
}

void Factory_Ship_New_Page_Ship_Make::OnDestroyed() {
    SysPluginResource::Instance()->RemoveResourceChangeNotify(
        {this, &Factory_Ship_New_Page_Ship_Make::UpdateImmediatelyDoneBtn});
}

void Factory_Ship_New_Page_Ship_Make::OnFrame() {
    if (_Component) _Component->_Update();
    // SetResourceCost is handed over as the callback because it works out the look of both buttons
    // again from the current ship and count.
    ShowOrderWaits(m_ShownWaiting, {SingleLineButton_Btn_Res, SingleLineButton_Btn_Ruby},
                   {this, &Factory_Ship_New_Page_Ship_Make::SetResourceCost});
}

int Factory_Ship_New_Page_Ship_Make::Count() const {
    // Gives 0 until _InitPage has created the slider component.
    return _Component ? _Component->GetCount() : 0;
}

void Factory_Ship_New_Page_Ship_Make::SetSliderMax() {
    const int limit = SysPluginBuff::GetShipBuildSingleLimit(Factory_Ship_New_Panel_Static::m_ListType);
    _Component->SetRange(limit, limit, limit);
}

// Redraws the page for the picked ship and fits the slider to what may still be built. If either
// id is zero, the widgets keep their contents and just the credit flag is cleared.
void Factory_Ship_New_Page_Ship_Make::_Set() {
    const ShipInstancePlugin ship = Picked();
    if (ship.m_ID != 0 && ship.m_DataID != 0) {
        if (const Maybe<ShipData> row = SysPluginData::GetShipData(ship.m_DataID)) {
            // Types outside 0 to 4 take the icon at the nearer end: 7 uses index 4 and -1 uses
            // index 0. Unclamped, a negative type would become a huge index and at() would throw.
            _Sprite_ShipType->SetSprite(
                ShipType::Ship_Type_Icon.at(static_cast<size_t>(std::clamp(row->m_ShipType, 0, 4))));
            _Label_ShipLV->SetText(std::to_string(row->m_LV));
            _Label_ShipName->SetText(Format::GetTextData(row->m_NameID));
        }
        const int owned = SysPluginShip::GetShipInstanceAllCount(ship.m_ID);
        // Usable ships are those neither broken nor in repair. With 10 owned, 2 broken and 1 being
        // fixed, this label shows 7 and the damaged label shows 3.
        Child<ui::Label>("Unit_Info/Info_1/Ship/Condtion/Label_UseFor_Cnt")
            ->SetText(std::to_string(owned - ship.m_BrokenNum - ship.m_FixingNum));
        // The space after the underscore belongs to the node path, here and in the next label.
        Child<ui::Label>("Unit_Info/Info_1/Ship/Condtion/Label_ Damage_Cnt")
            ->SetText(std::to_string(ship.m_BrokenNum + ship.m_FixingNum));
        Child<ui::Label>("Unit_Info/Info_1/Ship/Condtion/Label_ Number_Cnt")
            ->SetText(Format::Fill("{0}/{1}", owned, DesignCap()));
        const int limit = SysPluginBuff::GetShipBuildSingleLimit(Factory_Ship_New_Panel_Static::m_ListType);
        _CountMax = limit;
        // Room is how many more ships the design cap allows. With a cap of 100, 40 owned and a
        // limit of 10, room is 60 and the slider runs from 1 to 10. With 95 owned, room is 5 and
        // the slider runs from 1 to 5.
        const int room = DesignCap() - owned;
        int minimum = 0, maximum = 0, count = 0;
        if (room > limit) {
            minimum = 1;
            maximum = limit;
            count = std::min(_Count, limit);
        } else {
            // Here the stored _Count itself is lowered, so 8 becomes 5 when room is 5. The branch
            // above leaves it alone: a stored 15 under a limit of 10 shows 10 but is still 15
            // afterwards.
            if (room < _Count) _Count = room;
            if (limit > 0) {
                minimum = 1;
                maximum = room;
                count = std::min(_Count, room);
            }
        }
        // The range goes in before SetResourceCost, which reads the number back from the slider
        // through Count().
        _Component->SetRange(minimum, maximum, count);
        _Label_Count->SetText(Format::Fill("{0}/{1}", count, maximum));
        SetResourceCost();
    }
    // OnCreate_ByRes never touches this flag, so it has to be false beforehand for DelayProc to
    // take the resource ending.
    _CreateByRuby = false;
}

// Brings the build time and the costs in line with the slider. The time is written here, not in
// SetResourceCost.
void Factory_Ship_New_Page_Ship_Make::CalSlider() {
    const ShipInstancePlugin ship = Picked();
    SingleLineButton_Btn_Res->SetRightText(
        Format::SecondsFormat_WithString(SysPluginShip::GetBuildShipTime(ship.m_ID, Count())));
    SetResourceCost();
}

// Recomputes the resource rows, the colour of Build and the credit price for the current ship and
// count. Rows are hidden first, so an early return shows none of the previous ship's costs.
void Factory_Ship_New_Page_Ship_Make::SetResourceCost() {
    resEnough = true;
    for (const Ref<Node>& row : _Object_Res) row->SetActive(false);
    const ShipInstancePlugin ship = Picked();
    // Until a ship is picked there is nothing to cost.
    if (ship.m_DataID == 0) return;
    const Maybe<ShipData> row = SysPluginData::GetShipData(ship.m_DataID);
    if (!row) {
        engine::Log::Warning("ShipData null dataID:{}", ship.m_DataID);
        return;
    }
    // The drawing is checked for existence alone; the amounts come from SysPluginShip.
    if (!SysPluginData::GetDrawingData(row->m_ProduceID)) {
        engine::Log::Warning("DrawingData null m_ProduceID:{}", row->m_ProduceID);
        return;
    }
    const int entries = SysPluginShip::GetShipResCount(ship.m_ID, Count());
    // A negative count is raised to 0, since casting it to size_t would ask for an enormous
    // vector. The order of the two names matters, because amounts takes its length from types: 3
    // entries give two vectors of 3.
    std::vector<int> types(static_cast<size_t>(std::max(entries, 0))), amounts(types.size());
    int size = 0;
    SysPluginShip::GetShipRes(ship.m_ID, Count(), size, types, amounts);
    SingleLineButton_Btn_Res->SetStatus(ButtonEnum::GRAY);
    const FactoryCosts::Look look{"[{0}]{1}[{2}]/{3}", Format::GetTextData(kShortOpen),
                                  Format::GetTextData(kShortClose), "{0}/{1}", ""};
    // Fill's answer is kept as well as shown: it colours Build below, and OnCreate_ByRes refuses
    // the order when it is false.
    resEnough = FactoryCosts::Fill(_Object_Res, FactoryCosts::Read(types, amounts, size), FactoryCosts::kIronFirst,
                                   look, this, {this, &Factory_Ship_New_Page_Ship_Make::OnClickAddResource});
    if (resEnough) SingleLineButton_Btn_Res->SetStatus(ButtonEnum::BLUE);
    // Must be stored before the update that follows, which reads the price from this field.
    needCreditCost = SysPluginShip::GetBuildShipSpeedDoneCost(ship.m_ID, Count());
    UpdateImmediatelyDoneBtn();
}

void Factory_Ship_New_Page_Ship_Make::UpdateImmediatelyDoneBtn() {
    // Resource notifications can call this directly, so the button may not exist yet.
    if (!SingleLineButton_Btn_Ruby) return;
    // Undoes the disabling done in ConfirmUse. The button stays clickable when grey, because a
    // player short of credits can still open the window from it.
    ButtonOf(SingleLineButton_Btn_Ruby)->SetEnabled(true);
    const int credits = SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT);
    // A price below 1 never counts as affordable: 0 stays grey even with 500 credits, while a
    // price of 30 with exactly 30 credits turns green.
    const bool enough = needCreditCost >= 1 && credits >= needCreditCost;
    SingleLineButton_Btn_Ruby->SetStatus(enough ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    SingleLineButton_Btn_Ruby->SetIconNumber(Format::ValueFormat(needCreditCost));
    SingleLineButton_Btn_Ruby->IsIconNumberEnough(enough);
}

// Places the order paid with resources. It does nothing unless the panel is in normal mode and no
// other command is under way.
void Factory_Ship_New_Page_Ship_Make::OnCreate_ByRes() {
    if (Factory_Ship_New_Panel_Static::CurrentMode() != Mode::MODE_NORMAL || !SysPlugin::instance ||
        SysPluginNet::CommandUnderWay())
        return;
    // Tested before the grey press, so that a button grey for lack of resources explains itself
    // with a message instead of staying silent.
    if (!resEnough) return Msg::Show(kNotEnough);
    // Grey as the finger came down, while an order waited, Build orders nothing, though the wait ended meanwhile.
    if (SingleLineButton_Btn_Res->PressedGrey()) return;
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_SEND_REQ);
    GuardOrder();
    // The reply handler is in place before the request goes out, so an early answer still finds
    // it.
    SysPluginShip::Instance()->ReplyCall.Set({this, &Factory_Ship_New_Page_Ship_Make::RespCall});
    if (SysPluginShip::BuildShip(Picked().m_ID, Count(), false)) {
        Factory_Mgr::Instance().CurrentNum(Factory_Ship_New_Panel_Static::m_ListType) = Count();
        Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_WAIT_RESP);
        // Build stays disabled until RespCall gets a refusal or DelayProc finishes the resource
        // path.
        ButtonOf(SingleLineButton_Btn_Res)->SetEnabled(false);
        return;
    }
    // A false return means that no reply is awaited, so the mode and the order guard set above are
    // undone here.
    BackToNormal();
    Msg::Show(Format::Fill("{0}, BuildShipBody error", Format::GetTextData(kError)));
    EndOrderWaits();
}

// Opens the confirmation window; the order itself is sent from ConfirmUse. The price is computed
// anew for the present ship and count instead of being taken from needCreditCost.
void Factory_Ship_New_Page_Ship_Make::OnCreate_ByGem() {
    if (Factory_Ship_New_Panel_Static::CurrentMode() != Mode::MODE_NORMAL || !SysPlugin::instance ||
        SysPluginNet::CommandUnderWay())
        return;
    const int price = SysPluginShip::GetBuildShipSpeedDoneCost(Picked().m_ID, Count());
    // Grey as the finger came down, while an order waited, Instant asks no payment, though a refusal lit it meanwhile;
    // grey for want of credits, it offers them.
    const bool paid = SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT) >= price;
    if (paid && SingleLineButton_Btn_Ruby->PressedGrey()) return;
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, price, {this, &Factory_Ship_New_Page_Ship_Make::ConfirmUse},
                                    CreditConfirmWindow::kSpend, CreditConfirmWindow::kShortBy);
}

// Sends the credit order once the window calls back. The integer it passes is ignored, and the
// ship and count are read again at this point.
void Factory_Ship_New_Page_Ship_Make::ConfirmUse(int) {
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_SEND_REQ);
    SysPluginShip::Instance()->ReplyCall.Set({this, &Factory_Ship_New_Page_Ship_Make::RespCall});
    if (!SysPluginShip::BuildShip(Picked().m_ID, Count(), true)) {
        // GuardOrder has not been called yet on this path, so there is no EndOrderWaits here,
        // unlike in OnCreate_ByRes.
        BackToNormal();
        Msg::Show(Format::Fill("{0}, BuildShip error", Format::GetTextData(kError)));
        return;
    }
    // The number is stored with the order because DelayProc quotes it in the completion message,
    // when the slider may show something else.
    Factory_Mgr::Instance().CurrentNum(Factory_Ship_New_Panel_Static::m_ListType) = Count();
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_WAIT_RESP);
    // Tells DelayProc to take the credit ending, with its message, when the reply succeeds.
    _CreateByRuby = true;
    GuardOrder();
    SingleLineButton_Btn_Ruby->SetStatus(ButtonEnum::GRAY);
    ButtonOf(SingleLineButton_Btn_Ruby)->SetEnabled(false);
}

void Factory_Ship_New_Page_Ship_Make::RespCall(int result) {
    if (result == kSuccess) {
        // On success the panel is not yet returned to normal; DelayProc does that after its wait.
        Start(DelayProc());
    } else {
        EndOrderWaits();
        Msg::ShowRefusal(kBuildFailed, result);
        BackToNormal();
        // The order went nowhere: the button takes orders again.
        ButtonOf(SingleLineButton_Btn_Res)->SetEnabled(true);
    }
    // Keeps the ordered number for the next _Set. DelayProc begins with a wait, so this is stored
    // before its own _Set or its reset to 1.
    _Count = Count();
}

// Finishes a successful order: it sets a timer for the build queue, then ends in one of two ways
// depending on whether credits were used.
Task Factory_Ship_New_Page_Ship_Make::DelayProc() {
    co_await Wait::Seconds(0.5);
    BackToNormal();
    const int listType = Factory_Ship_New_Panel_Static::m_ListType;
    // Queue numbers run one ahead of list types, so list type 0 uses queue 1.
    const int queue = listType + 1;
    if (Maybe<SequenceData> record = SysPluginSequence::GetSequenceData(queue)) {
        record->time = static_cast<uint32_t>(SysPlugin::TimeIntMinus(1, static_cast<int>(record->time), -1));
        const float seconds = static_cast<float>(record->time);
        bool marked = false;
        // The timer is tied to the home scene when that exists, and the building's icon is set
        // only if Add accepts it.
        if (MyHome::instance && SequenceTimer::instance->Add(seconds, nullptr, &RefreshHome, queue, record->id, -1)) {
            const int slot = FactoryClass::Of(listType).Or({}).slot;
            MyHome::instance->BuildingStateIconSet(FactoryClass::kArea, slot, MyHome::BuildingState::Building,
                                                   FactoryClass::kArea, slot, record, queue);
            marked = true;
        }
        // Reached when there is no home scene or its Add was refused; the choose page's callbacks
        // then follow the queue instead.
        if (!marked)
            SequenceTimer::instance->Add(seconds, &Factory_Ship_New_Page_Ship_Choose::ShipSequencePerMiliSec,
                                         &Factory_Ship_New_Page_Ship_Choose::ShipSequenceComplete, queue, record->id,
                                         -1);
    }
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    if (_CreateByRuby) {
        // Cleared as it is used, so that the next order is not mistaken for a credit one.
        _CreateByRuby = false;
        EndOrderWaits();
        Factory_Mgr& manager = Factory_Mgr::Instance();
        Msg::Show(Format::Text(kShipsDone, manager.CurrentNum(listType),
                               Format::GetTextData(SysPluginData::GetShipData(Picked().m_DataID).Or({}).m_NameID)));
        // Below the cap the player stays here with refreshed numbers. With a cap of 100, owning 99
        // stays, while owning 100 resets the count to 1 and returns to the choose page.
        if (SysPluginShip::GetShipInstanceAllCount(Picked().m_ID) < DesignCap()) {
            _Set();
        } else {
            _Count = 1;
            if (root) root->SwitchPage(Page::Panel_Page_Ship_Choose);
        }
        co_return;
    }
    co_await Wait::EndOfFrame();
    ButtonOf(SingleLineButton_Btn_Res)->SetEnabled(true);
    if (root) root->SwitchPage(Page::Panel_Page_Ship_Choose);
    EndOrderWaits();
    // Runs after the waits have ended, so the labels, slider range and button colours are worked
    // out from the state the order left behind.
    _Set();
}

// Opens the speed-up scene on the resource that a cost row lacks. Type and amount are captured by
// value, since the popup may arrive after this call has returned.
void Factory_Ship_New_Page_Ship_Make::OnClickAddResource(int resType, int needValue) {
    FlowMgr::instance->ShowScene<PopSpeedup>(
        Scene::UseSpeedUP, {this, [this, resType, needValue](Ref<PopSpeedup> popup) {
                                popup->ShowResourceUsePage(resType, needValue, true);
                                popup->SetCloseCallback({this, &Factory_Ship_New_Page_Ship_Make::ClosePopUI});
                                // Going back reruns the cost check, so resources gained in the
                                // popup show in the rows and can turn Build blue.
                                popup->SetBackCallback({this, &Factory_Ship_New_Page_Ship_Make::SetResourceCost});
                            }});
}
