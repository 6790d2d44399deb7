/*
 * Runs a shared dialog that shows a message or a cost and hands the player's answer to the
 * caller's action. Pop brings it up in a neutral state, after which the text, layout and countdown
 * calls shape it for one use. Yes and the close button go through Answer, which closes the dialog
 * before it runs the action. A close without an answer runs OnDismissed_ instead, so a caller can
 * tell the two apart.
 */
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"

#include "client/content/PlayerPrefsManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/dialogs/DialogText.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Toggle.h"

namespace {

constexpr TextId kNotAgainToday{201000013};

/// Keeps the tap that opened the dialog from also counting as one outside it.
constexpr float kBlockGuardSeconds = 0.5f;
constexpr Vec3 kInfoMessagePosition{0, -40, 0};
constexpr float kMessageTopMargin = 16;
constexpr float kCostIconRoom = 42;
constexpr float kCostLineShift = 0.23f;

// Relies on the order of the enum: a type outside this range leaves the dialog's texts and layout
// as they were.
bool IsKnown(PopWindowType type) {
    return type >= PopWindowType::MsgInfo && type <= PopWindowType::OKCheck_NO_CloseBtn;
}

void SetLocalX(Ref<Node> node, float x) {
    const Vec3 position = node->LocalPosition();
    node->SetLocalPosition({x, position.y, position.z});
}

PlayerPrefsManager& Prefs() {
    return *LinkSystem::instance->m_PlayerPrefsMgr;
}

}  // namespace

REGISTER_COMPONENT(DoubleCheckWindow);

// The parts looked up with Find may be absent from a template, and their uses check for null;
// Block, the frame, the message label and Deco are used unchecked.
void DoubleCheckWindow::SetUp() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &DoubleCheckWindow::ClickClose_});
    Block = Child("Panel/Block");
    ui::Listen(Block).click = {this, &DoubleCheckWindow::BlockClick_};

    const Ref<Node> content = Child("Panel/Content");
    windowFrame_ = content->Child<WindowFrame>("WindowFrame");
    windowFrame_->RegisterOnClickCloseBtn({this, &DoubleCheckWindow::ClickClose_});
    windowFrame_->SetUp();
    msgLabel_ = content->Child<ui::Label>("MsgLabel");
    // Kept because an info message moves the label, and the next message of another type must put
    // it back.
    m_msgCenterOriPos = msgLabel_->GetNode()->LocalPosition();
    Deco = content->Child("Deco");

    ContentWidget = content->Find<ui::Widget>("ContentWidget");
    CreditCheck_widget = content->Find("CreditCheck_Widget");
    CreditLabel1_ = content->Find<ui::Label>("CreditCheck_Widget/MsgLabel1");
    CreditLabel2_ = content->Find<ui::Label>("CreditCheck_Widget/MsgLabel2");
    CreditLabel3_ = content->Find<ui::Label>("CreditCheck_Widget/MsgLabel3");
    CreditIcon_ = content->Find<ui::Sprite>("CreditCheck_Widget/Icon");
    Wid_TNS_CheckBox = content->Find("Wid_TNS_CheckBox");
    if (Wid_TNS_CheckBox) Toggle_TNS_CheckBox = Wid_TNS_CheckBox->FindInChildren<ui::Toggle>(true);

    m_YesBtn = SetUpButton("YESButton", ButtonEnum::GREEN, {this, &DoubleCheckWindow::ClickYES_});
    m_NoBtn = SetUpButton("NOButton", ButtonEnum::RED, {this, &DoubleCheckWindow::ClickNO_});
    SetYesBtnText();
    SetNoBtnText();
    SetActive(false);
}

Ref<UniversalButton> DoubleCheckWindow::SetUpButton(std::string_view path, ButtonEnum::eStatus status,
                                                    Action<> onClick) {
    const auto button = Find<UniversalButton>(fmt::format("Panel/Content/{}/UniversalButton", path));
    if (button) button->SetUp(status, std::move(onClick));
    return button;
}

void DoubleCheckWindow::SetTitle(std::string_view title) {
    windowFrame_->SetTitle(title);
}

void DoubleCheckWindow::ToggleCloseButton(bool show) {
    windowFrame_->SetEnableCloseBtn(show);
}

// The usual labels are start-up texts, since the dialog also reports what goes wrong before the tables are in.
void DoubleCheckWindow::SetYesBtnText(const ButtonText& label) {
    // Only an absent label falls back to the usual text; an empty string that is given shows as
    // empty.
    if (m_YesBtn) m_YesBtn->ShowText(label.value_or(SysPlugin::GetLocalTextData(DialogText::kYes)));
}

void DoubleCheckWindow::SetNoBtnText(const ButtonText& label) {
    if (m_NoBtn) m_NoBtn->ShowText(label.value_or(SysPlugin::GetLocalTextData(DialogText::kNo)));
}

void DoubleCheckWindow::EnableTNSCheckBox(bool enable) {
    if (!Wid_TNS_CheckBox) return;
    Wid_TNS_CheckBox->SetActive(enable);
    if (enable) Wid_TNS_CheckBox->FindInChildren<ui::Label>()->SetText(SysPlugin::GetLocalTextData(kNotAgainToday));
}

void DoubleCheckWindow::SetCreditCheckIcon(int resType) {
    if (CreditIcon_) CreditIcon_->SetSprite(ResourceType::GetSpriteName(resType));
}

void DoubleCheckWindow::SetMsgsByPopWindowType(PopWindowType type, const std::vector<std::string>& contents,
                                               ui::Align alignment) {
    if (!IsKnown(type)) return;
    // A type that gets fewer texts than it shows has empty lines instead of a read past the end.
    const auto line = [&](size_t index) { return index < contents.size() ? contents[index] : ""; };
    if (type == PopWindowType::CreditCheck) return SetCostTexts(line(0), line(1));

    SetMsgLabelPos(type == PopWindowType::MsgInfo ? kInfoMessagePosition : m_msgCenterOriPos);
    SetMsg(line(0));
    SetMsgLabel(alignment);
}

void DoubleCheckWindow::SetCostTexts(const std::string& question, const std::string& balance) {
    if (CreditLabel1_) CreditLabel1_->SetText(question);
    if (CreditLabel2_) CreditLabel2_->SetText("( " + Format::GetTextData(DialogText::kYouHave));
    if (CreditLabel3_) CreditLabel3_->SetText(balance);
    if (!CreditLabel2_ || !CreditLabel3_) return;
    // Measured after both texts are set, since the widths depend on them. Labels 100 and 60 wide
    // make a line of 100 + 42 + 60 = 202, which puts the second label at x = -202 * 0.23, about
    // -46.
    const float lineWidth = CreditLabel2_->Width() + kCostIconRoom + CreditLabel3_->Width();
    SetLocalX(CreditLabel2_->GetNode(), -lineWidth * kCostLineShift);
}

// Call it after Pop, which turns the close button on again and would undo the layout of the type
// that has none.
void DoubleCheckWindow::SetLayoutByPopWindowType(PopWindowType type, bool bTNS) {
    using enum PopWindowType;
    if (!IsKnown(type)) return;
    const bool showsCost = type == CreditCheck;

    Deco->SetActive(type != MsgInfo);
    msgLabel_->SetActive(!showsCost);
    if (CreditCheck_widget) CreditCheck_widget->SetActive(showsCost);
    showsCost ? FitBodyTo(CreditCheck_widget, 0) : FitBodyTo(msgLabel_->GetNode(), kMessageTopMargin);
    // An info message has no buttons, a double check or a cost has both, and the other types have
    // Yes alone.
    PlaceButtons(type != MsgInfo, type == DoubleCheck || showsCost);
    ToggleCloseButton(type != OKCheck_NO_CloseBtn);

    EnableTNSCheckBox(bTNS && (type == MsgInfo || type == DoubleCheck));
    if (bTNS && type == DoubleCheck && Toggle_TNS_CheckBox) {
        Toggle_TNS_CheckBox->SetOn(Prefs().IsTodayNoShow(Prefs().m_CurTNS_Key()));
    }
}

void DoubleCheckWindow::PlaceButtons(bool yes, bool no) {
    if (m_NoBtn) m_NoBtn->SetActive(no);
    if (!m_YesBtn) return;
    m_YesBtn->SetActive(yes);
    // The buttons' parents carry the positions. With No at x = 120, Yes goes to -120; without No
    // it stands in the middle, at 0.
    const float mirrorOfNo = no && m_NoBtn ? -m_NoBtn->GetNode()->Parent()->LocalPosition().x : 0;
    SetLocalX(m_YesBtn->GetNode()->Parent(), mirrorOfNo);
}

// Ties the body's top and bottom to the content's edges, so that it takes the content's height;
// the margin adds room above only.
void DoubleCheckWindow::FitBodyTo(Ref<Node> content, float topMargin) {
    if (!ContentWidget || !content) return;
    ContentWidget->Anchors()->Set(ui::Edge::Top, content, 1, topMargin);
    ContentWidget->Anchors()->Set(ui::Edge::Bottom, content, 0, 0);
    ContentWidget->UpdateAnchors();
}

void DoubleCheckWindow::Pop() {
    // A dialog popped again while it still shows counts as dismissed for its earlier caller. A new
    // OnDismissed_ must therefore be set after Pop, or it would run here at once.
    OnDismissed_.CallOnce();
    ++m_Pops;
    FlowMgr::RefreshDepth(GetNode());
    SetActive(false);
    SetActive(true);
    Block->SetActive(true);
    closeTimer_ = kBlockGuardSeconds;
    isLockBlockClose_ = false;
    ToggleCloseButton(true);
    PlayTweenWindow();
}

void DoubleCheckWindow::ShowCountDownString(std::string str, int futureTime) {
    text = std::move(str);
    UpdateTime = true;
    FutureTime = futureTime;
    // Replaces the short guard that Pop set, so this too must come after Pop.
    closeTimer_ = static_cast<float>(Format::TimeLeft(futureTime));
}

void DoubleCheckWindow::OnFrame() {
    closeTimer_ = std::max(0.0f, closeTimer_ - Time::Delta());
}

void DoubleCheckWindow::OnFixedStep() {
    if (!UpdateTime) return;
    SetMsg(fmt::format("{}[ffba00]{}[-]", text, Format::SecondsFormat_WithString(Format::TimeLeft(FutureTime))));
    // A countdown that runs out closes the dialog without an answer: no button's action runs, but
    // OnDismissed_ does.
    if (CheckCanClose()) OnClose();
}

void DoubleCheckWindow::ClickYES_() {
    // The tick is saved before Answer, which hides the dialog and with it the box, so this test
    // would then fail. Either state is saved, so clearing the tick takes back an earlier choice.
    if (Toggle_TNS_CheckBox && Toggle_TNS_CheckBox->IsActiveInHierarchy()) {
        Prefs().ChangeTodayNoShowSetting(Prefs().m_CurTNS_Key(), Toggle_TNS_CheckBox->IsOn());
    }
    Answer(OnClickYES_);
}

void DoubleCheckWindow::ClickClose_() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    Answer(OnClickClose_);
}

void DoubleCheckWindow::BlockClick_() {
    if (!CheckCanClose() || isLockBlockClose_) return;
    OnClickBlock_();
    // The action decides whether a tap outside closes the dialog. If it still shows, its buttons
    // must keep their actions.
    if (!IsActive()) ClearActions();
}

// Takes the action by value, since ClearActions empties the member it came from. OnDismissed_ is
// dropped first, so that OnClose doesn't report an answered dialog as dismissed. The action runs
// last, so it can pop this same dialog with new actions without their being cleared.
void DoubleCheckWindow::Answer(Action<> action) {
    OnDismissed_ = nullptr;
    OnClose();
    ClearActions();
    action();
}

// OnClickBlock_ is not among them and stays set until it is replaced.
void DoubleCheckWindow::ClearActions() {
    OnClickYES_ = OnClickNO_ = OnClickClose_ = nullptr;
}

void DoubleCheckWindow::OnClose() {
    TweenWindow::OnClose();
    Close();
    // Runs once the dialog is hidden, so a handler that pops it again is not undone by this close.
    OnDismissed_.CallOnce();
}

void DoubleCheckWindow::Close() {
    // Taken on each close, even when there is no FlowMgr to give the depth to.
    const Maybe<int> kept = SysPluginTutorialFlow::Hooks().takeKeptMaxDepth();
    if (kept && FlowMgr::instance) FlowMgr::instance->SetCurrMaxDepth(*kept);
    closeTimer_ = 0;
    Block->SetActive(false);
    SetActive(false);
}
