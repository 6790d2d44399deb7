/*
 * Runs the keypad from ShowPage, which sets the range, the callback and the first number, to the
 * unloading of its scene. Every key changes the number through SetCurrValue, which keeps it in
 * range and on the label, and then lights up through SetSelected. Confirming reports the number
 * before the keypad closes; closing by the panel or the back key reports nothing.
 */
#include "client/ui/widgets/counts/UI_Calculator.h"

#include <algorithm>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/helpers/Extension.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/Taps.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UI_Calculator);

namespace {

constexpr TextId kConfirmText = 100004001;
// Places in m_Keys. They hold only while InitObjs adds the ten digits first, then cancel, then
// confirm.
constexpr int kCancelKey = 10, kConfirmKey = 11;

}  // namespace

void UI_Calculator::InitObjs() {
    thePanel = Child("Calculator");
    thePanel->SetActive(false);
    // The panel is hidden on each call, but the keys are added once; a second round would double
    // m_Keys.
    if (showLabel) return;
    objSelected = Find("Calculator/Content/Button/Grid/Selected");
    // Starting from 0 makes each digit its own index in m_Keys, which SetSelected relies on.
    for (int digit = 0; digit <= 9; ++digit) {
        AddKey(engine::Compose("Number{0:00}", digit), "Label", COLOR_UNSELECTED_BTN,
               {this, [this, digit] { OnClickValue(digit); }});
    }
    AddKey("Cancel", "Icon", COLOR_UNSELECTED_CANCEL, {this, &UI_Calculator::OnClickCancel});
    AddKey("Confirm", "Label", COLOR_UNSELECTED_ENTER, {this, &UI_Calculator::OnClickOK});
    m_Keys[kConfirmKey].face.As<ui::Label>()->SetText(SysPlugin::Sys_GetTextData(kConfirmText));
    showLabel = Child<ui::Label>("Calculator/Content/Volume/Label");
    ui::Listen(thePanel).click = {this, &UI_Calculator::OnClickCloseView};
}

void UI_Calculator::AddKey(const std::string& name, std::string_view face, Color color, Action<> onClick) {
    const Ref<Node> key = Child("Calculator/Content/Button/Grid/" + name);
    m_Keys.push_back({key, key->Child("Btn")->Child<ui::Widget>(face), color});
    m_Keys.back().face->SetColor(color);
    ui::Listener& listener = ui::Listen(key->Child("Btn"));
    listener.click = {this, [onClick] { onClick(); }};
    listener.bBlockMultiClick = false;
}

// Puts the default limits back, so that the range of one showing does not outlast it.
void UI_Calculator::OnDisabled() {
    _maxValue = 999;
    _minValue = 0;
}

void UI_Calculator::ShowPage(int minValue, int maxValue, Action<int> callback, int startValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    _startValue = startValue;
    InitObjs();
    CalculatorCallback = callback;
    // Needs the new limits and start value, as the start value is clamped too.
    ClearShowLabel();
    thePanel->SetActive(true);
    // Over the window that opened it, so that the back key closes the keypad first.
    UIManager::Instance().AddUI(GetNode(), {this, &UI_Calculator::OnClickCloseView});
}

void UI_Calculator::SetCurrValue(int64_t value) {
    _currValue = static_cast<int>(std::min<int64_t>(_maxValue, std::max<int64_t>(_minValue, value)));
    if (showLabel) showLabel->SetText(std::to_string(_currValue));
}

void UI_Calculator::OnClickValue(int digit) {
    Taps::PlayConfirm();
    // At the minimum a digit replaces the number instead of joining it: with a range of 1 to 50,
    // pressing 7 at 1 gives 7, not 17. A 3 after that makes 73, which is cut to 50.
    SetCurrValue(_currValue == _minValue ? digit : _currValue * int64_t{10} + digit);
    SetSelected(digit);
}

void UI_Calculator::OnClickCancel() {
    Taps::PlayConfirm();
    // The clamp still applies: with a minimum of 5, taking a digit from 42 leaves 4, which becomes
    // 5.
    SetCurrValue(_currValue / 10);
    SetSelected(kCancelKey);
}

void UI_Calculator::OnClickOK() {
    Taps::PlayConfirm();
    // Reported before OnClickCloseView takes the keypad off the stack and unloads its scene.
    CalculatorCallback(_currValue);
    SetSelected(kConfirmKey);
    OnClickCloseView();
}

void UI_Calculator::OnClickCloseView() {
    UIManager::Instance().RemoveUI(GetNode(), false);
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    FlowMgr::instance->UnLoadScene(Scene::Calculator);
}

void UI_Calculator::SetSelected(int numIndex) {
    if (!objSelected) return;
    objSelected->SetActive(true);
    if (numIndex >= 0 && numIndex < engine::Count(m_Keys)) {
        objSelected->SetLocalPosition(m_Keys[numIndex].node->LocalPosition());
        m_Keys[numIndex].face->SetColor(COLOR_SELECTED_BTN);
    }
    // An earlier undo still waiting would otherwise end the new key's highlight too soon.
    m_Undo.Stop();
    m_Undo = Start(UnSelected(Extension::ReTween(objSelected)));
}

Task UI_Calculator::UnSelected(float time) {
    co_await Wait::Seconds(time);
    // All keys get their colours back, not just the last, since a quick second press stops the
    // undo of the first.
    for (const KeyView& key : m_Keys) key.face->SetColor(key.color);
    Extension::ReTween(objSelected, true);
    // Leaves the marker visible for the second tween before hiding it.
    co_await Wait::Seconds(time);
    objSelected->SetActive(false);
}
