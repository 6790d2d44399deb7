/*
 * Draws a progress bar whose visible parts depend on a page state, and runs the cancel and
 * function actions its page hands it. OnCreated collects the state panes and builds the function
 * button; afterwards ShowUI hides everything and shows the parts of one state, and the setters
 * fill them in. Because ShowUI and SetDeveloping hide the icons too, SetIcon has to come after
 * them. Cancel goes through a confirmation dialog, whose question is withdrawn when the bar is
 * disabled.
 */
#include "client/shop/UI_SpeedUpProgressBar.h"

#include <utility>

#include "client/research/TechnologyManager.h"
#include "client/shop/SpeedUpParts.h"
#include "client/shop/UI_UseStateDeveloping.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/icons/IconShipCreater.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_SpeedUpProgressBar);

namespace {

constexpr TextId kSpeedUp{152}, kCancelTitle{102003001}, kCancelQuestion{102003002}, kYes{100004001}, kNo{100004002};
constexpr std::string_view kFunctionButton = "prefabs/Common/ButtonController/SingleLineButton";
constexpr float kShipIconScale = 0.5f;
// Slots run from 0 to 6; 2 and 6 have no path below and stay null.
constexpr int kStates = 7;
// The slots of the page states that have a pane on the bar.
constexpr std::pair<int, std::string_view> kControllers[] = {
    {0, "Controller/Developing"}, {1, "Controller/SingleRes"}, {3, "Controller/VipPoint"},
    {4, "Controller/HeroExp"},    {5, "Controller/Buff"},
};

}  // namespace

void UI_SpeedUpProgressBar::OnCreated() {
    // Sized before the loop because at() throws for an index outside the vector.
    StateControllers.assign(kStates, nullptr);
    // A bar has panes only for the states of the page that holds it.
    for (const auto& [slot, path] : kControllers) StateControllers.at(slot) = engine::FindOptional(GetNode(), path);
    // Without a pivot no button is made, and the methods that show, title or grey it skip their
    // work on it.
    if (functionBtnPivot && !m_FunctionBtn) {
        m_FunctionBtn = AddPart(functionBtnPivot, kFunctionButton)->Child<SingleLineButton>("SingleLineButton");
        m_FunctionBtn->SetUp();
        m_FunctionBtn->SetStatus(ButtonEnum::BLUE);
        m_FunctionBtn->SetCenterText(Format::GetTextData(kSpeedUp));
        m_FunctionBtn->OnClickBtn = {this, &UI_SpeedUpProgressBar::OnFunctionClick};
        // The button's parent is switched, here and in ToggleFunctionBtn, so the button starts
        // hidden until the page asks for it.
        m_FunctionBtn->GetNode()->Parent()->SetActive(false);
    }
    if (closeBtn) ui::Listen(closeBtn).click = {this, &UI_SpeedUpProgressBar::OnCancelClick};
    SetPredicValue(0);
}

// Widgets the layout lacks enter the list as null and go through ShowIfPresent like the rest. The
// function button is not in the list, so it keeps its visibility when the state changes.
void UI_SpeedUpProgressBar::HideAll() {
    for (const Ref<Node>& part :
         {progressBar ? progressBar->GetNode() : nullptr, progressBarLabel ? progressBarLabel->GetNode() : nullptr,
          closeBtn, IconPos, TechIcon, ResIcon, VIPIcon, expLabel ? expLabel->GetNode() : nullptr,
          endTimeLabel ? endTimeLabel->GetNode() : nullptr, heroLvLabel ? heroLvLabel->GetNode() : nullptr,
          heroNameLabel ? heroNameLabel->GetNode() : nullptr, HeroIcon, lvUpLabel ? lvUpLabel->GetNode() : nullptr}) {
        ShowIfPresent(part, false);
    }
}

// Hiding first keeps parts of the last state from lingering: going from 4 to 5 leaves only
// endTimeLabel. A state without a case, such as 2, leaves all the listed parts hidden.
void UI_SpeedUpProgressBar::ShowUI(int state) {
    HideAll();
    // The parts mix nodes with several widget types, so the lambda is generic and folds over
    // whatever it is given.
    const auto show = [](const auto&... parts) { (ShowIfPresent(parts, true), ...); };
    switch (state) {
        case 0: show(progressBar, progressBarLabel, closeBtn); break;
        case 1: show(progressBar, progressBarLabel, ResIcon); break;
        case 3: show(progressBar, VIPIcon, expLabel); break;
        case 4: show(heroLvLabel, heroNameLabel, progressBar, progressBarLabel, HeroIcon, lvUpLabel); break;
        case 5: show(endTimeLabel); break;
        default: break;
    }
}

void UI_SpeedUpProgressBar::ShowDevelopingUI() {
    ShowUI(0);
}

void UI_SpeedUpProgressBar::ShowSingleResUI() {
    ShowUI(1);
}

void UI_SpeedUpProgressBar::ShowVIPPointUI() {
    ShowUI(3);
}

void UI_SpeedUpProgressBar::ShowHeroExp() {
    ShowUI(4);
}

void UI_SpeedUpProgressBar::ShowBuffTime() {
    ShowUI(5);
}

// The range is tested before at() is reached, so -1 or 7 gives null instead of throwing. Until
// OnCreated has sized the vector its count is 0, and every state gives null.
Ref<UI_UseStateDeveloping> UI_SpeedUpProgressBar::GetStateController(int state) {
    if (state < 0 || state >= engine::Count(StateControllers) || !StateControllers.at(state)) return nullptr;
    return StateControllers.at(state)->GetComponent<UI_UseStateDeveloping>();
}

void UI_SpeedUpProgressBar::SetPredicValue(float value) {
    DrawPrediction(progressBar, value);
}

void UI_SpeedUpProgressBar::ToggleFunctionBtn(bool show) {
    if (m_FunctionBtn) m_FunctionBtn->GetNode()->Parent()->SetActive(show);
}

void UI_SpeedUpProgressBar::SetFunctionBtnString(int textId) {
    if (m_FunctionBtn) m_FunctionBtn->SetCenterText(Format::GetTextData(textId));
}

void UI_SpeedUpProgressBar::SetOnCancel(Action<> action) {
    OnCancel = std::move(action);
}

void UI_SpeedUpProgressBar::ShowCancelBtn(bool on) {
    ShowIfPresent(closeBtn, on);
}

// IconPos holds the default icon and the ship icon, while TechIcon is switched separately. Each
// type first turns off what another may have left on, then shows its own.
void UI_SpeedUpProgressBar::SetIcon(int type, int param1) {
    if (type == 0) {
        ShowIfPresent(IconPos, true);
        if (IconPos) ShowIfPresent(IconPos->Find("DefaultIcon"), true);
        ShowIfPresent(TechIcon, false);
        return;
    }
    if (IconPos) ShowIfPresent(IconPos->Find("DefaultIcon"), false);
    // Hidden before the lookup, since SetTechIcon returns early for an unknown technology and
    // would otherwise leave the previous icon up.
    ShowIfPresent(TechIcon, false);
    if (type == 2) {
        // The technology's icon lies in the icon's place, which the developing pane hid with the rest.
        ShowIfPresent(IconPos, true);
        SetTechIcon(param1);
    }
    if (type == 1 && IconPos) {
        IconPos->SetActive(true);
        IconShipCreater::Create(param1, IconPos, kShipIconScale);
    }
}

void UI_SpeedUpProgressBar::SetTechIcon(int techId) {
    const Maybe<TechData> tech = TechnologyManager::GetTechDataByID(techId);
    if (!tech || !TechIcon) return;
    TechIcon->SetActive(true);
    if (const Ref<ui::Sprite> image = TechIcon->Find<ui::Sprite>("Tech_img"))
        image->SetSprite(std::string(tech->m_IconName));
}

// Turns time left into the share done: 30 left of 120 gives (120 - 30) / 120 = 0.75. A total of 0
// or less shows a full bar, which also avoids dividing by zero.
void UI_SpeedUpProgressBar::SetDevelopingUI(float rest, float max) {
    if (progressBarLabel) progressBarLabel->SetText(Format::SecondsFormat_WithString(engine::ToInt<int>(rest)));
    if (progressBar) progressBar->SetValue(max > 0 ? (max - rest) / max : 1.f);
}

void UI_SpeedUpProgressBar::SetProgressBarText(std::string text) {
    if (progressBarLabel) progressBarLabel->SetText(text);
}

void UI_SpeedUpProgressBar::SetProgressBarRatio(float ratio) {
    if (progressBar) progressBar->SetValue(ratio);
}

// Switching on rebuilds the whole state 0 look, so an icon set or a cancel button hidden earlier
// has to be set again.
void UI_SpeedUpProgressBar::SetDeveloping(bool on) {
    if (on) {
        ShowUI(0);
    } else {
        HideAll();
    }
}

// Only asks the question; the job's own cancel action runs from the Yes answer. Without a pop-up
// manager nothing beyond the sound happens.
void UI_SpeedUpProgressBar::OnCancelClick() {
    SoundMgr::SoundPlay(SoundMgr::CancelBtnClick);
    if (!PopWindowManager::instance) return;
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::GetTextData(kCancelTitle), {Format::GetTextData(kCancelQuestion)},
        {this,
         [this] {
             // OnCancel is read when the answer comes, so an action set while the question is up
             // is the one that runs.
             if (OnCancel) OnCancel();
         }},
        Action<>::Ownerless([] {}), Format::GetTextData(kYes), Format::GetTextData(kNo));
    // Read after the question is shown, so the number includes it and OnDisabled can recognise it.
    m_Asked = PopWindowManager::instance->doubleCheckWindow->Pops();
}

// Closes the dialog only if it still shows this bar's question. If the count was 5 when asked and
// is 6 now, the dialog has moved on to another question and stays open.
void UI_SpeedUpProgressBar::OnDisabled() {
    // Taken and cleared in one step, so the number is forgotten whether or not the dialog gets
    // closed.
    const Maybe<int> asked = std::exchange(m_Asked, {});
    const Ref<PopWindowManager> popUps = PopWindowManager::instance;
    if (asked && popUps && popUps->IsCheckWindowShown() && popUps->doubleCheckWindow->Pops() == *asked)
        popUps->doubleCheckWindow->OnClose();
}

void UI_SpeedUpProgressBar::ShowFunctionWaiting(bool waiting) {
    // Kept apart from the button's look, because OnFunctionClick tests it before it asks the
    // button.
    m_FunctionShownWaiting = waiting;
    if (m_FunctionBtn) m_FunctionBtn->SetStatus(waiting ? ButtonEnum::GRAY : ButtonEnum::BLUE);
}

// Needs m_FunctionBtn to exist, which holds when the button's own click leads here.
void UI_SpeedUpProgressBar::OnFunctionClick() {
    // Grey as the finger came down, while the function waited, the button does nothing, though the answer lit it and
    // made it another meanwhile.
    if (m_FunctionShownWaiting || m_FunctionBtn->PressedGrey()) return;
    if (OnFunction) OnFunction();
}
