/*
 * Prices the ship factory's build and upgrade orders, sends them, and speeds up, finishes or
 * cancels the job that is running. The slider's count drives the cost, the time and the credit
 * price, and those decide how the two order buttons look. An order moves the window's mode from
 * normal to sending to waiting; its answer reaches RespCall through ReplyCall, and on success
 * DelayProc settles it, or SettleHidden if the page is hidden. Build and Instant taps act only in
 * normal mode, so a path that ends an order must bring that mode back. The same two buttons serve
 * the running job, with m_GemBtnSta, m_IsSpeedUp and m_IsUpgrade recording their present role.
 */
#include <algorithm>
#include <utility>

#include "client/content/tables/rows/ShipRows.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/Quality.h"
#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/factory/FactoryClasses.h"
#include "client/fleet/factory/FactoryCosts.h"
#include "client/fleet/factory/FactoryPages.h"
#include "client/fleet/factory/Factory_Mgr.h"
#include "client/fleet/factory/Factory_Ship_New_Page_Ship_Main.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/home/MyHome.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/counts/UI_Slider_Count.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/layout/Arranger.h"

using namespace factory_pages;

namespace {

using Mode = Factory_Ship_New_Panel_Static::Mode;
using Page = Factory_Ship_New_Panel_Static::PanelPage;

constexpr TextId kBuild{203160009}, kUpgrade{203160002}, kShipsInBuild{203160008}, kDesignFull{203160014},
    kBuildFirst{199000020};
constexpr TextId kCredits{100004008}, kSpeedUp{100004009}, kNotEnough{102001001}, kError{999};
constexpr TextId kShortMark{100001992}, kCancelTitle{203160015}, kCancelAsk{102003002}, kYes{100004001};
// While a build runs the costs are those of the order after it, which the yard takes once this one is done.
constexpr TextId kNeeded{100006037}, kNeededNext{203160042};
// The result that RespCall and Resp_Cancel take as an accepted request; they treat any other value
// as a refusal.
constexpr int kSuccess = 53;
// Ceiling on the idle ships of the design an upgrade leads to. With 9999990 of them idle,
// UpdateSliderCount leaves room for 9 more.
constexpr int kUpgradeRoom = 9999999;
constexpr std::string_view kInk = "22272BFF";
constexpr std::string_view kDevelopingTimer = "UpdateDevelopingProc";
constexpr TextId kBuildFailed{955000068};
constexpr TextId kFailed{955000177}, kBodyNotBuilt{955000178}, kShipNotBuilt{955000179};
/// Build turns to Speed Up under the finger: a second tap this soon after the order is the order's own.
constexpr double kSecondTapRest = 1.0;

// Read afresh at each call, so a delayed task or a popup's callback works on the class the window
// shows when it runs, not the one it showed when the work was started.
int ListType() {
    return Factory_Ship_New_Panel_Static::m_ListType;
}

// A free function, so Resp_Cancel can schedule it on the home scene when no page is alive to own
// the call.
void UpdateHomeFromSequence() {
    if (MyHome::instance) MyHome::instance->UpdateFromSequence();
}

void ConfirmCancel() {
    Factory_Ship_New_Page_Ship_Main::CancelBuildShipProc();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Count and cost

void Factory_Ship_New_Page_Ship_Main::SetSliderMax() {
    // The batch limit belongs to the ship class, not to the chosen design; FullCountCheck and
    // UpdateSliderCount narrow the range later by the design's own room.
    _CountMax = SysPluginBuff::GetShipBuildSingleLimit(ListType());
    m_CountMaxLabel->SetText(Format::Fill("{0}/{1}", _Count, _CountMax));
    const Ref<Node> slider = Child("SetCount/Quantity/Slider");
    _Component = slider->GetOrAddComponent<UI_Slider_Count>();
    _Component->SetUnit(slider->GetComponent<ui::Slider>(), Child<ui::Button>("SetCount/Quantity/Sub/BtnMinus"),
                        Child<ui::Button>("SetCount/Quantity/Add/BtnPlus"), m_CountMaxLabel, UI_Slider_Count::Cur_Max);
    // A class with a batch limit of 0 still gets the range 1 to 1 here, so the slider is never set
    // up with a maximum below its minimum. FullCountCheck is what then hides the count.
    _Component->SetRange(1, std::max(_CountMax, 1), 1);
    _Component->SetDragCall({this, &Factory_Ship_New_Page_Ship_Main::OnDragSlider});
    _Component->SetChangeCall({this, &Factory_Ship_New_Page_Ship_Main::OnValueChange});
    // With its own hit box off, the thumb is no separate touch target on top of the slider.
    if (const Ref<Node> thumb = slider->Find("Thumb")) {
        if (const Ref<ui::HitBox> hit = thumb->GetComponent<ui::HitBox>()) hit->SetEnabled(false);
    }
    // Both buttons start in their order roles with placeholder values. UpdateImmediatelyDoneBtn
    // later writes the credit price and CalSlider the build time.
    SingleLineButton_Btn_Ruby->SetUp(ButtonEnum::GREEN, {this, &Factory_Ship_New_Page_Ship_Main::OnCreate_ByGem});
    SingleLineButton_Btn_Ruby->ShowIconTextValue(ResourceType::CREDIT, Format::GetTextData(kCredits), "0");
    SingleLineButton_Btn_Res->SetUp(ButtonEnum::GRAY, {this, &Factory_Ship_New_Page_Ship_Main::OnCreate_ByRes});
    SingleLineButton_Btn_Res->ShowIconTextTime(Format::GetTextData(kBuild), "00:00:00");
}

// Fits the count to what the chosen design can still take, and swaps the order buttons for an
// explanation when it can take nothing. An id below 1 stands for the current selection; a stack
// that is not owned leaves the page as it was.
void Factory_Ship_New_Page_Ship_Main::FullCountCheck(int ShipID) {
    const ShipInstancePlugin ship = ShipOf(ShipID < 1 ? m_SelectedId : ShipID);
    if (!Owned(ship)) return;
    const int limit = SysPluginBuff::GetShipBuildSingleLimit(ListType());
    _CountMax = limit;
    const int room = DesignCap() - SysPluginShip::GetShipInstanceAllCount(ship.m_ID);
    int maximum = 0, minimum = 0;
    // The smaller of batch limit and free room wins. With a cap of 100, 97 ships and a limit of 5,
    // room is 3, so the maximum is 3 and a _Count of 5 drops to 3. With 50 ships, room is 50 and
    // the maximum is the limit, 5.
    if (room > limit) {
        maximum = limit;
        minimum = 1;
    } else {
        _Count = std::min(_Count, room);
        if (limit > 0) {
            maximum = room;
            minimum = 1;
        }
    }
    if (_Component) _Component->SetRange(minimum, maximum, maximum);
    // True when the design is at its cap and also when the class has no batch limit; the text
    // chosen below tells the two apart.
    bIsFullCount = maximum < 1;
    m_CountMaxLabel->SetText(Format::Fill("{0}/{1}", maximum, maximum));
    // Comes after the new range is set, because the cost is worked out from the count the slider
    // holds.
    SetResourceCost();
    Trans_BtnParent->SetActive(true);
    // While a build runs the count stays hidden, and CalSlider does nothing as long as it is.
    m_CountObj->SetActive(!m_DevelopingTip->IsActive());
    m_LblShowTec->SetActive(false);
    if (bIsFullCount) {
        m_CountObj->SetActive(false);
        // The yard gives the batch limit, so a design with room but no batch is one whose yard is not built.
        const FactoryClass yard = FactoryClass::Of(ListType()).Or({});
        // A yard without a name cannot be put into the "build first" text, so that case falls back
        // to the "design full" one.
        m_LblShowTec->SetText(room > 0 && limit < 1 && yard.name != 0
                                  ? Format::Text(kBuildFirst, Format::GetTextData(yard.name))
                                  : Format::GetTextData(kDesignFull));
        m_LblShowTec->SetActive(true);
        Trans_BtnParent->SetActive(false);
    }
}

// Sets the slider's range for the current mode and then recosts. A build is bounded by the batch
// limit alone; an upgrade also by the idle ships it uses up and by the room left in the target
// design.
void Factory_Ship_New_Page_Ship_Main::UpdateSliderCount(const ShipInstancePlugin& ship) {
    if (!_Component) return;
    m_IsHighestShipFull = false;
    const int limit = SysPluginBuff::GetShipBuildSingleLimit(ListType());
    if (!m_IsUpgrade) {
        _CountMax = limit;
        _Component->SetRange(1, _CountMax, _CountMax);
    } else {
        const int idle = SysPluginShip::GetIdleShipCount(ship.m_ID);
        // An upgrade consumes idle ships of the chosen stack: with a limit of 20 and 8 idle, at
        // most 8 can be ordered.
        _CountMax = std::min(limit, idle);
        const int room = kUpgradeRoom - SysPluginShip::GetIdleShipCount(m_HighestID);
        if (room <= 0) {
            // The slider keeps its earlier range in this case, and the flag makes SetResourceCost
            // price the target design instead of the selection.
            m_IsHighestShipFull = true;
        } else {
            _CountMax = std::min(_CountMax, room);
            _Component->SetRange(1, _CountMax, idle > 0 ? _CountMax : 0);
        }
    }
    SetResourceCost();
}

// Runs on each drag or change of the slider and refreshes what depends on the count: first the
// order's time, then, through SetResourceCost, its resources and credit price.
void Factory_Ship_New_Page_Ship_Main::CalSlider() {
    if (!m_CountObj->IsActive()) return;
    const ShipInstancePlugin ship = ShipOf(m_SelectedId);
    const int count = _Component ? _Component->GetCount() : 0;
    if (Owned(ship)) {
        SingleLineButton_Btn_Res->GetNode()->SetActive(true);
        const int seconds = m_IsUpgrade ? SysPluginShip::GetEvolveShipTime(m_SelectedId, count)
                                        : SysPluginShip::GetBuildShipTime(m_SelectedId, count);
        SingleLineButton_Btn_Res->ShowIconTextTime(Format::GetTextData(m_IsUpgrade ? kUpgrade : kBuild),
                                                   Format::SecondsFormat_WithString(seconds));
    } else {
        SingleLineButton_Btn_Res->GetNode()->SetActive(false);
    }
    // Has to follow the ownership test, since it overrides it: while a build runs the button is
    // needed for the speed-up even if the selected design is locked and cannot be built.
    if (m_DevelopingTip->IsActive()) {
        SingleLineButton_Btn_Res->GetNode()->SetActive(true);
        Start(ResBtnChangeToSpeedUpBtn());
        GemBtnChangeToSpeedUpBtn();
    }
    SetResourceCost();
    m_Isinit = true;
}

// Fills the cost rows for the selected entry and count, then sets resEnough, needCreditCost and
// the colour of both buttons from them. It is also the callback after the player adds resources,
// so it rereads everything and can be called at any time.
void Factory_Ship_New_Page_Ship_Main::SetResourceCost() {
    m_Info2Obj->SetActive(true);
    m_NameLabel->SetActive(true);
    m_ProcObj->SetActive(true);
    resEnough = true;
    // Hidden before the early returns below, so a selection that cannot be costed does not keep
    // the rows of the one before it.
    for (const Ref<Node>& row : _Object_Res) row->SetActive(false);
    const int costed = m_IsHighestShipFull ? m_HighestID : m_SelectedId;
    const ShipInstancePlugin ship = ShipOf(costed);
    const bool tip = m_DevelopingTip->IsActive();
    ShowCostCaption();
    // A first colour for the early returns; a full costing sets it again further down.
    SingleLineButton_Btn_Res->SetStatus(tip ? ButtonEnum::BLUE : ButtonEnum::GRAY);
    // An owned entry is named by its stack's instance id and needs its design looked up; a locked
    // one already is the design id.
    const int design = Owned(ship) ? ship.m_DataID : costed;
    // Until the list has picked a design there is nothing to cost.
    if (design == 0) return UpdateImmediatelyDoneBtn();
    const Maybe<ShipData> row = SysPluginData::GetShipData(design);
    if (!row) {
        engine::Log::Warning("ShipData null dataID:{}", design);
        return UpdateImmediatelyDoneBtn();
    }
    if (!SysPluginData::GetDrawingData(row->m_ProduceID)) {
        engine::Log::Warning("DrawingData null m_ProduceID:{}", row->m_ProduceID);
        return UpdateImmediatelyDoneBtn();
    }
    const int count = _Component ? _Component->GetCount() : 0;
    // The number of cost entries is asked for first, so that both arrays can be sized before the
    // second call writes into them. A negative answer counts as none.
    const int entries = m_IsUpgrade ? SysPluginShip::GetShipEvolutionResCount(costed, count)
                                    : SysPluginShip::GetShipResCount(costed, count);
    std::vector<int> types(static_cast<size_t>(std::max(entries, 0))), amounts(types.size());
    int size = 0;
    if (m_IsUpgrade) {
        SysPluginShip::GetShipEvolutionRes(costed, count, size, types, amounts);
    } else {
        SysPluginShip::GetShipRes(costed, count, size, types, amounts);
    }
    // Grey until the costs are known to be covered; Fill's result turns it blue, and
    // OnCreate_ByRes refuses the order by the same result.
    SingleLineButton_Btn_Res->SetStatus(ButtonEnum::GRAY);
    const FactoryCosts::Look look{"[{0}]{1}[{2}]/{3}", Format::GetTextData(kShortMark), std::string(kInk),
                                  "[{0}]{1}/{2}", std::string(kInk)};
    resEnough = FactoryCosts::Fill(_Object_Res, FactoryCosts::Read(types, amounts, size), FactoryCosts::kHe3First, look,
                                   this, {this, &Factory_Ship_New_Page_Ship_Main::OnClickAddResource});
    if (resEnough) SingleLineButton_Btn_Res->SetStatus(ButtonEnum::BLUE);
    // Must be set before UpdateImmediatelyDoneBtn, which prints this field and lights the button
    // by it.
    needCreditCost = m_IsUpgrade ? SysPluginShip::GetEvolutionShipSpeedDoneCost(ship.m_ID, count)
                                 : SysPluginShip::GetBuildShipSpeedDoneCost(ship.m_ID, count);
    engine::Log::Debug("*** Get needCreditCost = {}.   shipID = {}.  Count = {}", needCreditCost, ship.m_ID, count);
    UpdateImmediatelyDoneBtn();
    if (const Ref<ui::Arranger> table = Child<ui::Arranger>("Info_2/Scrollview/Table")) table->Reposition();
    // The button is the speed-up while a job runs, and the resources for the next order have no
    // bearing on that, so it ends blue even when they are short.
    if (tip) SingleLineButton_Btn_Res->SetStatus(ButtonEnum::BLUE);
}

void Factory_Ship_New_Page_Ship_Main::ShowCostCaption() {
    SetTextAt(m_Info2Obj, "Caption/Label", Format::GetTextData(m_DevelopingTip->IsActive() ? kNeededNext : kNeeded));
}

// Shows, wires and prices the credit button. Its click follows m_GemBtnSta: true orders ships at
// once, false finishes the running job.
void Factory_Ship_New_Page_Ship_Main::UpdateImmediatelyDoneBtn() {
    if (!SingleLineButton_Btn_Ruby) return;
    const ShipInstancePlugin ship = ShipOf(m_SelectedId);
    if (!Owned(ship)) {
        // A locked design cannot be ordered for credits, but the button still has to be there to
        // finish a job that is running.
        SingleLineButton_Btn_Ruby->GetNode()->SetActive(m_DevelopingTip->IsActive());
        return;
    }
    SingleLineButton_Btn_Ruby->GetNode()->SetActive(true);
    SingleLineButton_Btn_Ruby->SetUp(ButtonEnum::GREEN,
                                     m_GemBtnSta ? Action<>{this, &Factory_Ship_New_Page_Ship_Main::OnCreate_ByGem}
                                                 : Action<>{this, &Factory_Ship_New_Page_Ship_Main::SequenceSpeedDone});
    SingleLineButton_Btn_Ruby->ShowIconTextValue(ResourceType::CREDIT, Format::GetTextData(kCredits),
                                                 Format::ValueFormat(needCreditCost));
    // A price of 0 counts as not affordable, whatever the balance. With 150 credits, a price of
    // 120 lights the button, while 0 or 200 does not.
    SingleLineButton_Btn_Ruby->IsValueEnough(
        needCreditCost > 0 && SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT) >= needCreditCost);
}

void Factory_Ship_New_Page_Ship_Main::OpenSpeedUpScene(Action<Ref<PopSpeedup>> fill) {
    FlowMgr::instance->ShowScene<PopSpeedup>(Scene::UseSpeedUP, fill);
}

// Opens the resource popup at the page of the resource that was tapped, found by its position in
// NeedTypeArray: the third type there opens at index 2. Leaving the popup, by close or by back,
// recosts the order, since the player may have gained resources in it.
void Factory_Ship_New_Page_Ship_Main::OnClickAddResource(int resType, int) {
    OpenSpeedUpScene({this, [this, resType](Ref<PopSpeedup> popup) {
                          const std::vector<int>& types = PopSpeedup::NeedTypeArray;
                          const auto at = std::ranges::find(types, resType);
                          popup->ShowResourceUsePage(types, PopSpeedup::NeedValueArray,
                                                     static_cast<int>(at - types.begin()), true);
                          popup->SetCloseCallback({this, &Factory_Ship_New_Page_Ship_Main::ClosePopUI});
                          popup->SetBackCallback({this, &Factory_Ship_New_Page_Ship_Main::SetResourceCost});
                      }});
}

// ---------------------------------------------------------------------------------------------------------------
// Orders

void Factory_Ship_New_Page_Ship_Main::OnCreate_ByRes() {
    // These tests keep a second order from starting while one is being sent or awaits its answer.
    if (Factory_Ship_New_Panel_Static::CurrentMode() != Mode::MODE_NORMAL || !SysPlugin::instance ||
        SysPluginNet::CommandUnderWay())
        return;
    // Uses the result of the last SetResourceCost rather than costing again, so whatever changes
    // the selection or count has to recost.
    if (!resEnough) return Msg::Show(kNotEnough);
    // Grey as the finger came down, while an order waited, Build orders nothing, though the wait ended meanwhile.
    if (SingleLineButton_Btn_Res && SingleLineButton_Btn_Res->PressedGrey()) return;
    // Leaves normal mode before anything is sent, so a further tap is turned away by the test at
    // the top.
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_SEND_REQ);
    GuardOrder();
    // Starts the rest period that HasJobToSpeedUp checks. An order at 100.0 s keeps the speed-up
    // closed until 101.0 s, even if the answer comes sooner.
    m_OrderedAt = engine::Time::UnscaledNow();
    // Set before the request goes out, so its answer finds RespCall in place however soon it
    // comes.
    SysPluginShip::Instance()->ReplyCall.Set({this, &Factory_Ship_New_Page_Ship_Main::RespCall});
    const int count = _Component ? _Component->GetCount() : 0;
    const bool sent = m_IsUpgrade ? SysPluginShip::EvolveShip(m_SelectedId, count, false)
                                  : SysPluginShip::BuildShip(m_SelectedId, count, false);
    // The mode and the wait are undone right here. Left in the sending mode, the page would turn
    // away later taps on Build and Instant.
    if (!sent) {
        BackToNormal();
        Msg::Show(Format::Text(kBodyNotBuilt, Format::GetTextData(kError)));
        EndOrderWaits();
        return;
    }
    Factory_Mgr::Instance().CurrentNum(ListType()) = count;
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_WAIT_RESP);
    // The button has no action while the answer is awaited. For a build the speed-up takes it over
    // after a moment; for an upgrade DelayProc wires it again.
    SingleLineButton_Btn_Res->SetUp(ButtonEnum::BLUE, nullptr);
    // An upgrade shows the design it starts from beside the one it leads to, and returns before
    // the buttons change into their speed-up roles.
    if (m_IsUpgrade) {
        const int design = ShipOf(m_SelectedId).m_DataID;
        // m_HighestID may name a locked design or an owned stack, so it has to be resolved to a
        // design id before its picture and quality are looked up.
        const int best = IsLockedDesign(m_HighestID) ? m_HighestID : ShipOf(m_HighestID).m_DataID;
        if (m_UpgradeObj) {
            LoadIcon::LoadSprite(m_UpgradeObj->Child("Ship01/IconShip/Logo/Icon"),
                                 SysPluginData::GetNewDesignerShipData(design).UIStaticDisplay);
            ShowQuality(m_UpgradeObj->Find("Ship01/IconShip/Quality/Frame"),
                        m_UpgradeObj->Find("Ship01/IconShip/Quality/Level"), design);
            LoadIcon::LoadSprite(m_UpgradeObj->Child("Ship02/IconShip/Logo/Icon"),
                                 SysPluginData::GetNewDesignerShipData(best).UIStaticDisplay);
            ShowQuality(m_UpgradeObj->Find("Ship02/IconShip/Quality/Frame"),
                        m_UpgradeObj->Find("Ship02/IconShip/Quality/Level"), best);
        }
        ShowOrderedShip(best);
        return;
    }
    ShowOrderedShip(IsLockedDesign(m_SelectedId) ? m_SelectedId : ShipOf(m_SelectedId).m_DataID);
    m_TipLabel->SetText(Format::Text(kShipsInBuild, count));
    // The handle is kept so that RespCall can stop the change if the order is refused before it
    // has happened.
    m_ToSpeedUp = Start(ResBtnChangeToSpeedUpBtn());
    GemBtnChangeToSpeedUpBtn();
}

bool Factory_Ship_New_Page_Ship_Main::IsLockedDesign(int id) {
    return Factory_Mgr::Instance()._DrawingTechList.contains(id);
}

void Factory_Ship_New_Page_Ship_Main::ShowOrderedShip(int design) {
    LoadIcon::LoadSprite(m_TipIcon->GetNode(), SysPluginData::GetNewDesignerShipData(design).UIStaticDisplay);
    ShowQuality(m_TipFrame->GetNode(), m_TipLevel->GetNode(), design);
}

// Prices an instant order and asks the player to confirm it. Nothing is sent from here; ConfirmUse
// does that once the window calls back.
void Factory_Ship_New_Page_Ship_Main::OnCreate_ByGem() {
    if (Factory_Ship_New_Panel_Static::CurrentMode() != Mode::MODE_NORMAL || !SysPlugin::instance ||
        SysPluginNet::CommandUnderWay())
        return;
    const ShipInstancePlugin ship = ShipOf(m_SelectedId);
    const int count = _Component ? _Component->GetCount() : 0;
    // Worked out anew at the tap instead of taken from needCreditCost, so the price matches the
    // slider's count at this moment.
    const int price = m_IsUpgrade ? SysPluginShip::GetEvolutionShipSpeedDoneCost(ship.m_ID, count)
                                  : SysPluginShip::GetBuildShipSpeedDoneCost(ship.m_ID, count);
    // Grey as the finger came down, while an order waited, Instant asks no payment, though a refusal lit it meanwhile;
    // grey for want of credits, it offers them.
    const bool paid = SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT) >= price;
    if (paid && SingleLineButton_Btn_Ruby && SingleLineButton_Btn_Ruby->PressedGrey()) return;
    CreditConfirmWindow::ShowWindow(ResourceType::CREDIT, price, {this, &Factory_Ship_New_Page_Ship_Main::ConfirmUse},
                                    CreditConfirmWindow::kSpend, CreditConfirmWindow::kShortBy);
}

// Sends the order confirmed in the credit window. The last argument, true here and false in
// OnCreate_ByRes, is what sets an instant order apart from a timed one.
void Factory_Ship_New_Page_Ship_Main::ConfirmUse(int) {
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_SEND_REQ);
    SysPluginShip::Instance()->ReplyCall.Set({this, &Factory_Ship_New_Page_Ship_Main::RespCall});
    const int count = _Component ? _Component->GetCount() : 0;
    const bool sent = m_IsUpgrade ? SysPluginShip::EvolveShip(m_SelectedId, count, true)
                                  : SysPluginShip::BuildShip(m_SelectedId, count, true);
    if (!sent) {
        BackToNormal();
        Msg::Show(Format::Text(kShipNotBuilt, Format::GetTextData(kError)));
        return;
    }
    Factory_Mgr::Instance().CurrentNum(ListType()) = count;
    Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_WAIT_RESP);
    // Tells DelayProc and SettleHidden to announce the ships as complete instead of turning to a
    // running job.
    _CreateByRuby = true;
    GuardOrder();
    // Without an action until the page is refreshed, when UpdateImmediatelyDoneBtn wires it again.
    SingleLineButton_Btn_Ruby->SetUp(ButtonEnum::GREEN, nullptr);
}

// Turns the page from building to upgrading the selected stack. It does nothing if already
// upgrading, or while the build button serves as the speed-up.
void Factory_Ship_New_Page_Ship_Main::StartUpgrade() {
    if (m_IsSpeedUp || m_IsUpgrade) return;
    // Set before UpdateSliderCount, which chooses the range by this flag; the count and the time
    // read afterwards then belong to the upgrade.
    m_IsUpgrade = true;
    const ShipInstancePlugin ship = ShipOf(m_SelectedId);
    UpdateSliderCount(ship);
    const int count = _Component ? _Component->GetCount() : 0;
    SingleLineButton_Btn_Res->ShowIconTextTime(
        Format::GetTextData(kUpgrade),
        Format::SecondsFormat_WithString(SysPluginShip::GetEvolveShipTime(m_SelectedId, count)));
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    if (root && root->_Cpn) root->_Cpn->SetBackButtonEnable(true);
    m_UnitObj->SetActive(false);
    const int best = IsLockedDesign(m_HighestID) ? m_HighestID : ShipOf(m_HighestID).m_DataID;
    if (m_UpgradeObj) {
        LoadIcon::LoadSprite(m_UpgradeObj->Child("Ship01/IconShip/Logo/Icon"),
                             SysPluginData::GetNewDesignerShipData(ship.m_DataID).UIStaticDisplay);
        ShowQuality(m_UpgradeObj->Find("Ship01/IconShip/Quality/Frame"),
                    m_UpgradeObj->Find("Ship01/IconShip/Quality/Level"), ship.m_DataID);
        LoadIcon::LoadSprite(m_UpgradeObj->Child("Ship02/IconShip/Logo/Icon"),
                             SysPluginData::GetNewDesignerShipData(best).UIStaticDisplay);
        ShowQuality(m_UpgradeObj->Find("Ship02/IconShip/Quality/Frame"),
                    m_UpgradeObj->Find("Ship02/IconShip/Quality/Level"), best);
        m_UpgradeObj->SetActive(true);
    }
    // SpeedUpBtnChangeToResBtn is the way back: it shows this again, hides the upgrade panel and
    // clears m_IsUpgrade.
    Child("UI_Choose/Selection")->SetActive(false);
}

// Takes the answer to a build or upgrade, timed or instant. Success is settled after a short delay
// by DelayProc; a refusal is reported and undone on the spot.
void Factory_Ship_New_Page_Ship_Main::RespCall(int result) {
    if (result == kSuccess) {
        // Set before the visibility test, because SettleHidden acts only on an order marked
        // unsettled.
        m_Unsettled = true;
        Start(DelayProc());
        if (!IsActiveInHierarchy()) SettleHidden();
    } else {
        EndOrderWaits();
        Msg::ShowRefusal(kBuildFailed, result);
        BackToNormal();
        // Nothing is being built, so the button that turned to the speed-up on sending is the build's again.
        m_ToSpeedUp.Stop();
        // Left alone if the queue still holds a job, which needs the speed-up button, and in an
        // upgrade, whose button never took that role on sending.
        if (!m_IsUpgrade && !SysPluginSequence::GetSequenceData(QueueType())) SpeedUpBtnChangeToResBtn(true);
    }
    if (_Component) _Count = _Component->GetCount();
}

// Clears the mark first, so that hiding the page afterwards does not settle the same order again.
// An order that leaves no job in the queue starts no countdown.
void Factory_Ship_New_Page_Ship_Main::SettleOrder() {
    m_Unsettled = false;
    BackToNormal();
    if (const Maybe<SequenceData> record = SysPluginSequence::GetSequenceData(QueueType())) CountDownQueue(*record);
}

void Factory_Ship_New_Page_Ship_Main::SettleHidden() {
    // A page that goes with its window leaves the mode alone: it may be another window's by now.
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    if (!m_Unsettled || !root || root->_Ship_Main.Get() != this) return;
    SettleOrder();
    EndOrderWaits();
    // Reads the flag and clears it in one step, so the completion message appears once for an
    // instant order.
    if (std::exchange(_CreateByRuby, false)) Factory_Mgr::ShowCompleteMsg(ListType(), 0, 0);
}

// Covers a page that is hidden during DelayProc's half second; with no order left unsettled it
// does nothing.
void Factory_Ship_New_Page_Ship_Main::OnDisableMe() {
    SettleHidden();
}

// Finishes an accepted order on a visible page. An instant order ends with its completion message;
// a timed one goes on to wire the button for the job and refresh the page.
Task Factory_Ship_New_Page_Ship_Main::DelayProc() {
    co_await Wait::Seconds(0.5);
    SettleOrder();
    const Ref<Factory_Ship_New_Panel_Static> root = Factory_Ship_New_Panel_Static::_instance;
    if (_CreateByRuby) {
        _CreateByRuby = false;
        EndOrderWaits();
        Factory_Mgr::ShowCompleteMsg(ListType(), 0, 0);
        const ShipInstancePlugin ship = ShipOf(m_SelectedId);
        // Counted after the new ships are in. A design that has just reached its cap gets its
        // count put back to 1 and skips the refresh of its values.
        const bool room = SysPluginShip::GetShipInstanceAllCount(ship.m_ID) < DesignCap();
        if (!room) _Count = 1;
        if (root) root->SwitchPage(Page::Panel_Page_Ship_Main);
        if (room) SetUIInfo();
        co_return;
    }
    co_await Wait::EndOfFrame();
    // Sending a build has already set m_GemBtnSta to false, so the button becomes the speed-up;
    // after an upgrade sent from the order role it orders again.
    SingleLineButton_Btn_Res->SetUp(ButtonEnum::BLUE,
                                    m_GemBtnSta ? Action<>{this, &Factory_Ship_New_Page_Ship_Main::OnCreate_ByRes}
                                                : Action<>{this, &Factory_Ship_New_Page_Ship_Main::OnClickSpeedUpProc});
    if (root) root->SwitchPage(Page::Panel_Page_Ship_Main);
    EndOrderWaits();
    SetUIInfo();
}

// ---------------------------------------------------------------------------------------------------------------
// Button roles

Task Factory_Ship_New_Page_Ship_Main::ResBtnChangeToSpeedUpBtn() {
    // Until this delay ends the button keeps its earlier look, and m_IsSpeedUp stays false.
    co_await Wait::Seconds(0.2);
    m_GemBtnSta = false;
    SingleLineButton_Btn_Res->SetUp(ButtonEnum::BLUE, {this, &Factory_Ship_New_Page_Ship_Main::OnClickSpeedUpProc});
    SingleLineButton_Btn_Res->ShowText(Format::GetTextData(kSpeedUp));
    m_IsSpeedUp = true;
}

void Factory_Ship_New_Page_Ship_Main::GemBtnChangeToSpeedUpBtn() {
    // Changed along with the handler, because UpdateImmediatelyDoneBtn wires the button anew from
    // this flag and would otherwise bring the instant order back.
    m_GemBtnSta = false;
    SingleLineButton_Btn_Ruby->SetUp(ButtonEnum::GREEN, {this, &Factory_Ship_New_Page_Ship_Main::SequenceSpeedDone});
}

// Returns the page to plain building after a speed-up or an upgrade. With bDoCalSlider false the
// time stays at zeros until something else calls CalSlider.
void Factory_Ship_New_Page_Ship_Main::SpeedUpBtnChangeToResBtn(bool bDoCalSlider) {
    // Both flags are cleared before CalSlider runs, so that it shows the build time and not the
    // upgrade's.
    m_IsUpgrade = false;
    m_IsSpeedUp = false;
    Child("UI_Choose/Selection")->SetActive(true);
    if (m_UpgradeObj) m_UpgradeObj->SetActive(false);
    m_GemBtnSta = true;
    SingleLineButton_Btn_Res->SetUp(ButtonEnum::BLUE, {this, &Factory_Ship_New_Page_Ship_Main::OnCreate_ByRes});
    SingleLineButton_Btn_Res->ShowIconTextTime(Format::GetTextData(kBuild), "00:00:00");
    if (bDoCalSlider) CalSlider();
    // Comes last because CalSlider can show the button again; with no owned stack selected there
    // is nothing for it to build.
    if (ShipOf(m_SelectedId).m_ID == 0) SingleLineButton_Btn_Res->GetNode()->SetActive(false);
}

void Factory_Ship_New_Page_Ship_Main::SpeedUpBtnChangeToGemBtn() {
    m_GemBtnSta = true;
    SingleLineButton_Btn_Ruby->SetUp(ButtonEnum::GREEN, {this, &Factory_Ship_New_Page_Ship_Main::OnCreate_ByGem});
}

// ---------------------------------------------------------------------------------------------------------------
// The running queue

bool Factory_Ship_New_Page_Ship_Main::HasJobToSpeedUp() const {
    // Until the order's answer has set the running job up, there is nothing to price: a second tap of Build, which has
    // turned to Speed Up under the finger, opens nothing.
    return Factory_Ship_New_Panel_Static::CurrentMode() == Mode::MODE_NORMAL && !SysPluginNet::CommandUnderWay() &&
           m_SquenceData && m_Procing_ID != 0 && engine::Time::UnscaledNow() >= m_OrderedAt + kSecondTapRest;
}

void Factory_Ship_New_Page_Ship_Main::OnClickSpeedUpProc() {
    if (!HasJobToSpeedUp()) return;
    // Copied now, since the popup is filled later and must speed up the job that was running at
    // the tap.
    const int id = m_Procing_ID;
    OpenSpeedUpScene({this, [this, id](Ref<PopSpeedup> popup) {
                          popup->ShowNormalSpeedUpPage(QueueType(), id, true);
                          // The cast picks the member CloseSpeedUp() over the static one that
                          // takes a result. However the popup is left or used, the same refresh
                          // follows.
                          const Action<> close{this, static_cast<void (Factory_Ship_New_Page_Ship_Main::*)()>(
                                                         &Factory_Ship_New_Page_Ship_Main::CloseSpeedUp)};
                          popup->SetCloseCallback(close);
                          popup->SetItemUsedCallback(close);
                          popup->SetBackCallback(close);
                          popup->SetFreeCallback(close);
                          popup->SetGemUsedSpeedUpCallback(close);
                      }});
}

// Recosts first, then passes the home scene the page's record as it stands before
// _Init_SquenceData runs.
void Factory_Ship_New_Page_Ship_Main::CloseSpeedUp() {
    SetResourceCost();
    _SetHomeProcSlider();
    _Init_SquenceData();
}

// Offers to finish the running job for credits. Price, balance and job id are all taken at the
// tap, and the confirmation works with those values.
void Factory_Ship_New_Page_Ship_Main::SequenceSpeedDone() {
    if (!HasJobToSpeedUp()) return;
    const int price = SysPluginSequence::GetSequenceSpeedDoneCost(QueueType(), m_Procing_ID);
    const int credits = SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT);
    // Grey as the finger came down, before the job was set up, Instant asks no payment, though the job lit it
    // meanwhile.
    if (SingleLineButton_Btn_Ruby && SingleLineButton_Btn_Ruby->PressedGrey()) return;
    const int id = m_Procing_ID;
    // The callback holds copies and no page, so it can still run if the page goes away while the
    // window is open. With a price of 120 and 100 credits, confirming sends nothing.
    CreditConfirmWindow::ShowWindow(
        ResourceType::CREDIT, price, Action<int>::Ownerless([price, credits, id](int) {
            if (credits >= price)
                SentOrTold(SysPluginSequence::SequenceSpeedDone(
                    QueueType(), id,
                    CoreCallback<static_cast<void (*)(int)>(&Factory_Ship_New_Page_Ship_Main::CloseSpeedUp)>));
        }),
        CreditConfirmWindow::kSpend, CreditConfirmWindow::kShortBy);
}

// Asks before cancelling. The confirmed action is a free function, so it does not need the page
// that opened the window.
void Factory_Ship_New_Page_Ship_Main::OnClickCancelProc() {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::CancelBtnClick);
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kCancelTitle),
                                                {Format::GetTextData(kCancelAsk)}, Action<>(&ConfirmCancel), nullptr,
                                                Format::GetTextData(kYes));
}

// Cancels the job in the class's queue. It is static and tests the window and the home scene
// before using them, so it works without a live page.
void Factory_Ship_New_Page_Ship_Main::CancelBuildShipProc() {
    // The countdown stops even when the queue turns out to be empty and nothing is cancelled.
    TimeManager::Instance()->RemoveTimer(kDevelopingTimer);
    const Maybe<SequenceData> record = SysPluginSequence::GetSequenceData(QueueType());
    if (!record) return;
    if (Factory_Ship_New_Panel_Static::_instance) Factory_Ship_New_Panel_Static::SetMode(Mode::MODE_SEND_REQ);
    // The wait begins before the request, whose answer, one that it gives itself when nothing was sent, ends it.
    GuardOrder();
    SysPluginShip::Instance()->ReplyCall.Set(Action<int>(&Factory_Ship_New_Page_Ship_Main::Resp_Cancel));
    // No answer will follow a request that was not sent, so the reply is called by hand with a
    // lost connection; Resp_Cancel then ends the wait and restores the mode.
    if (Unsent(SysPluginShip::CancelBuildShip(record->id, static_cast<int>(record->value))))
        SysPluginShip::Instance()->ReplyCall(GameResult::CONNECTION_LOST);
    if (MyHome::instance) MyHome::instance->RemoveHomeProgressBySeqID(record->id);
}

// Ends the wait for either answer. A refusal restores the mode at once; a success first gives the
// queue 0.1 s, then refreshes through the live page, or through the home scene if there is none.
void Factory_Ship_New_Page_Ship_Main::Resp_Cancel(int result) {
    EndOrderWaits();
    if (result != kSuccess) {
        if (!Msg::ShowIfLost(result)) Msg::Show(kFailed);
        BackToNormal();
        return;
    }
    if (instance) {
        instance->CallAfter(0.1f, &Factory_Ship_New_Page_Ship_Main::DelayProc2);
        return;
    }
    BackToNormal();
    if (MyHome::instance) MyHome::instance->CallAfter(0.1f, Action<>(&UpdateHomeFromSequence));
}

// The mode returns to normal after the queue has been read again, so HasJobToSpeedUp stays false
// while the page may still hold the cancelled job.
void Factory_Ship_New_Page_Ship_Main::DelayProc2() {
    _SetHomeProcSlider();
    _Init_SquenceData();
    BackToNormal();
    EndOrderWaits();
}

// Hands over two records: the queue as it is now, empty once the job is gone, and the one this
// page still holds.
void Factory_Ship_New_Page_Ship_Main::_SetHomeProcSlider() {
    SetHomeFactory(SysPluginSequence::GetSequenceData(QueueType()), m_SquenceData);
}
