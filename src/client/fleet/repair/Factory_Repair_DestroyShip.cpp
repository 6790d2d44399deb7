/*
 * Lets the player scrap part of one broken stack: a slider picks a count from 0 to the stack's
 * broken ships, and the confirm button sends that count to the core. Opening fills the stack's
 * labels and starts the count at 0; slider moves and direct sets both end in the same redraw of
 * labels and button. The answer returns through the ReplyCall held by SysPluginShip, so it is set
 * before the request goes out. After a success a task rebuilds the repair window first and only
 * then reads the stack's row again from it.
 */
#include "client/fleet/repair/Factory_Repair_DestroyShip.h"
#include "client/core_bridge/TextId.h"

#include <algorithm>
#include <cmath>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/ShipType.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/fleet/repair/Factory_Repair_Contents.h"
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/counts/UI_Slider_Count.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/enums/GameResult.h"
#include "core_api/records/ShipRecords.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"

REGISTER_COMPONENT(Factory_Repair_DestroyShip);

namespace {

constexpr TextId kTitle{900041}, kConfirm{100004001};
// RespCall takes this value alone as success; every other result is shown as a refusal.
constexpr int kSuccess = 53;
constexpr TextId kScrapFailed{955000067};

}  // namespace

void Factory_Repair_DestroyShip::FindParts() {
    // The slider doubles as the mark that the parts were found, so a second opening neither
    // searches for them nor wires the callbacks again.
    if (sliderNumSelect) return;
    Child<ui::Label>("Pop/Top/Label_Title")->SetText(Format::GetTextData(kTitle));
    sliderNumSelect = Child<ui::Slider>("Pop/Ship_Num/Slider");
    ui::Listen(Child("Pop/Top/Btn_Close")).click = {this, &Factory_Repair_DestroyShip::OnClickClose};
    SingleLineButton_Delete_Confirm = Child<SingleLineButton>("Pop/Delete_Confirm/SingleLineButton");
    SingleLineButton_Delete_Confirm->SetUp();
    SingleLineButton_Delete_Confirm->SetStatus(ButtonEnum::GRAY);
    SingleLineButton_Delete_Confirm->SetCenterText(Format::GetTextData(kConfirm));
    m_ConfirmClick = SingleLineButton_Delete_Confirm->GetNode()->GetOrAddComponent<ui::Button>();
    m_ConfirmClick->onClick.Set({this, &Factory_Repair_DestroyShip::OnClickDestroy});
    m_ConfirmClick->SetInteractable(false);
    labelNumSelect = Child<ui::Label>("Pop/Ship_Ton/Label_ShipCnt");
    _labelTon = Child<ui::Label>("Pop/Ship_Ton/Label_ShipTon");
    _SpriteType = Child<ui::Sprite>("Pop/Ship_Desc/Ship_Desc/Icon_Type");
    _SpriteICon = Child<ui::Sprite>("Pop/Ship_Desc/Ship_Desc/Icon_Ship");
    _labelLv = Child<ui::Label>("Pop/Ship_Desc/Ship_Desc/Label_ShipCnt");
    _labelShipName = Child<ui::Label>("Pop/Ship_Desc/Ship_Desc/Label_ShipName");
    _Component = sliderNumSelect->GetNode()->GetOrAddComponent<UI_Slider_Count>();
    _Component->SetUnit(sliderNumSelect, Child<ui::Button>("Pop/Ship_Num/Btn_Minus"),
                        Child<ui::Button>("Pop/Ship_Num/Btn_Plus"), labelNumSelect, UI_Slider_Count::Cur_Max);
    _Component->SetDragCall({this, &Factory_Repair_DestroyShip::OnDragSlider});
    _Component->SetChangeCall({this, &Factory_Repair_DestroyShip::OnValueChange});
}

// The row must point at a stack, because its fields are read here and in the count methods without
// a check.
void Factory_Repair_DestroyShip::SetUp(Factory_Repair::Row row) {
    currData = std::move(row);
    FindParts();
    SetActive(true);
    if (Factory_Repair::Instance) {
        _InfoWindow = Factory_Repair::Instance->Child<Panel_InfoPage_New>("Panel_InfoPage_New");
        _InfoWindow->_Init();
        _InfoWindow->SetActive(false);
    }
    ShipInstancePlugin stack;
    SysPluginShip::GetShipInstance(currData->ship_ID, stack);
    // A design without data gives a default ShipData, so the opening goes on with default values
    // instead of stopping.
    const ShipData ship = SysPluginData::GetShipData(stack.m_DataID).Or({});
    // A type outside the icon table falls back to an empty sprite name and never reaches at(),
    // which would throw.
    _SpriteType->SetSprite(ship.m_ShipType >= 0 && ship.m_ShipType < std::ssize(ShipType::Ship_Type_Icon)
                               ? ShipType::Ship_Type_Icon.at(ship.m_ShipType)
                               : "");
    LoadIcon::LoadSprite(_SpriteICon->GetNode(), ship.m_UIStaticDisplay);
    _labelLv->SetText(ShipLevelText(ship.m_LV));
    _labelShipName->SetText(Format::GetTextData(ship.m_NameID));
    ShowShipClass(GetNode(), "Pop/Class/Base", stack.m_DataID);

    _Component->SetRange(0, currData->totalCnt, 0);
    currSelectedNum = 0;
    // While this flag is up DragSilderThumb skips CalSlider, so a slider moved by code is not read
    // back into the count.
    bForceChangeSliderValue = true;
    SetAmount(0);
    bForceChangeSliderValue = false;
    // The id is copied into the callback, which therefore names the stack of this opening;
    // assigning click again at the next opening replaces it.
    ui::Listen(Child("Pop/Ship_Desc/Ship_Desc/Btn_Info")).click = {
        this, [this, id = currData->ship_ID] {
            _Show_Info_Window(static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_SHIP), id);
        }};
}

void Factory_Repair_DestroyShip::OnFrame() {
    if (_Component) _Component->_Update();
}

// The count leads here and the slider follows. With 8 broken ships a call with 10 is clamped to 8
// and puts the slider at 1.0, while 2 puts it at 0.25. An empty stack puts it at 0, which avoids
// dividing by zero.
void Factory_Repair_DestroyShip::SetAmount(int count) {
    currSelectedNum = std::clamp(count, 0, currData->totalCnt);
    sliderNumSelect->SetValueQuietly(
        currData->totalCnt > 0 ? static_cast<float>(currSelectedNum) / static_cast<float>(currData->totalCnt) : 0);
    SetCount();
}

// The reverse of SetAmount: the slider leads and the count follows. At 0.4 of 8 ships the product
// is 3.2, which rounds to 3. Rounding to the nearest, not cutting off, keeps a share such as 1/3
// of 3 from falling to 0 through float error.
void Factory_Repair_DestroyShip::CalSlider() {
    currSelectedNum = engine::ToInt(std::round(sliderNumSelect->Value() * static_cast<float>(currData->totalCnt)));
    SetCount();
}

void Factory_Repair_DestroyShip::SetCount() {
    labelNumSelect->SetText(Format::Fill("{0}/{1}", currSelectedNum, currData->totalCnt));
    _labelTon->SetText(std::to_string(currSelectedNum));
    // One test drives both the colour and the click, so the button cannot look ready while it
    // refuses taps.
    const bool any = currSelectedNum >= 1;
    SingleLineButton_Delete_Confirm->SetStatus(any ? ButtonEnum::BLUE : ButtonEnum::GRAY);
    m_ConfirmClick->SetInteractable(any);
}

// The argument is ignored here and in OnValueChange; the count comes from the slider's own value.
void Factory_Repair_DestroyShip::OnDragSlider(int) {
    OnCallDrag(0);
    CalSlider();
}

void Factory_Repair_DestroyShip::OnValueChange(int) {
    CalSlider();
}

void Factory_Repair_DestroyShip::DragSilderThumb() {
    if (!bForceChangeSliderValue) CalSlider();
}

void Factory_Repair_DestroyShip::OnClickDestroy() {
    // The button is already disabled at 0, but the method is public, so an empty request is
    // stopped here too.
    if (currSelectedNum <= 0) return;
    SysPluginShip::Instance()->ReplyCall.Set({this, &Factory_Repair_DestroyShip::RespCall});
    // The id and the count travel as two parallel arrays of one entry each. A request that was not
    // sent is answered on the spot through the same ReplyCall, so RespCall handles that failure
    // like any refusal.
    if (Unsent(SysPluginShip::DelBrokenShip(std::array{currData->ship_ID}, std::array{currSelectedNum})))
        SysPluginShip::Instance()->ReplyCall(GameResult::CONNECTION_LOST);
}

void Factory_Repair_DestroyShip::RespCall(int result) {
    // The pop-up stays open over the repair window rebuilt with what is left, and counts from that.
    if (result != kSuccess) return Msg::ShowRefusal(kScrapFailed, result);
    FlowMgr::instance->Start(RebuildRepairWindow());
}

// Static and run by FlowMgr, so it holds no pointer to the pop-up: after the frame's wait it looks
// up both the window and the pop-up again, and stops if the window has gone. InitPage must come
// before Recount, which reads the window's rows.
Task Factory_Repair_DestroyShip::RebuildRepairWindow() {
    co_await Wait::Frame();
    if (!Factory_Repair::Instance) co_return;
    Factory_Repair::Instance->InitPage();
    if (auto popUp = Factory_Repair::Instance->Child<Factory_Repair_DestroyShip>("DestroyShip")) popUp->Recount();
}

// Expects Factory_Repair::Instance to be set, which its caller has checked. A pop-up that was
// never set up has no row and returns at once.
void Factory_Repair_DestroyShip::Recount() {
    if (!currData || !_Component) return;
    const auto& rows = Factory_Repair::Instance->ToRepair();
    const auto left =
        std::ranges::find(rows, currData->ship_ID, [](const Factory_Repair::Row& row) { return row->ship_ID; });
    // Nothing of the stack is left to scrap.
    if (left == rows.end()) return SetActive(false);
    currData = *left;
    // The choice is kept as far as the ships allow. After scrapping 5 of 8, 3 are left and the
    // choice falls to 3; after scrapping 2 of 8, 6 are left and 2 stay chosen.
    const int kept = std::min(currSelectedNum, currData->totalCnt);
    _Component->SetRange(0, currData->totalCnt, kept);
    bForceChangeSliderValue = true;
    SetAmount(kept);
    bForceChangeSliderValue = false;
}

void Factory_Repair_DestroyShip::_Show_Info_Window(int infoType, int instanceId) {
    // Other info types are ignored, and so is a tap when SetUp found no repair window to borrow
    // the info page from.
    if (infoType != static_cast<int>(Panel_InfoPage_New::InfoType::TYPE_SHIP) || !_InfoWindow) return;
    ShipInstancePlugin stack;
    SysPluginShip::GetShipInstance(instanceId, stack);
    _InfoWindow->_SetInfoShip(instanceId, stack.m_DataID, true, true, false, {});
}

void Factory_Repair_DestroyShip::OnClickClose() {
    // Only hides the pop-up; its parts and callbacks stay for the next SetUp.
    SetActive(false);
}
