/*
 * Runs the page around a technology tree: its grid, its category buttons and the bar of the
 * running research. Clicks are passed on to UI_Tech_Mgr, while the state of the research is read
 * from TechnologyManager. The bar has one function button, which CheclFunctionBtn sets either to
 * ask the guild for help or to speed up. After an ask, OnFrame watches for the end of the wait and
 * has the button chosen again.
 */
#include "client/research/tree/UI_Tech_Tree_Page.h"

#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildManager.h"
#include "client/research/TechnologyManager.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/research/tree/SubGather_Module.h"
#include "client/shop/UI_SpeedUpProgressBar.h"
#include "client/shop/UI_UseStateDeveloping.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "core_api/enums/SequenceType.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(UI_Tech_Tree_Page);

namespace {

constexpr TextId kResearching{268};
constexpr TextId kAskForHelp{203030005};
constexpr TextId kSpeedUp{100004009};
constexpr Vec3 kGridPlace{-30, -320, 0};
// Tech_Module::Init turns each cell by -90 degrees, which cancels this turn for the cells under
// the grid. Change the two together.
constexpr Vec3 kGridTurn{0, 0, 90};
constexpr Vec2 kCell{100, 336};
constexpr float kBarNudge = 0.001f;

}  // namespace

void UI_Tech_Tree_Page::OnCreated() {
    TreeGrid->GetNode()->SetLocalPosition(kGridPlace);
    TreeGrid->GetNode()->SetLocalRotation(Quat::Euler(kGridTurn));
    TreeGrid->cell = kCell;
    if (scrollview) scrollview->movement = ui::ScrollView::Movement::Horizontal;
    for (int index = 0; index < engine::Count(SubGatherbtn); ++index) {
        const Ref<SubGather_Module> button = SubGatherbtn.at(index);
        button->SetActive(true);
        button->SetUp();
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        ui::Listen(button).click = {this, [index] {
                                        if (UI_Tech_Mgr::instance) UI_Tech_Mgr::instance->OnClickSubGather(index);
                                    }};
    }
    if (SpeedUpProgressBar) {
        // Speeding up is the button's action until CheclFunctionBtn first makes its choice.
        SpeedUpProgressBar->OnFunction = {this, &UI_Tech_Tree_Page::SpeedResearch};
        Developing();
    }
    ToggleSpeedUpProgressBar(false);
}

// The bar finds its panes as it wakes, which may come after this page.
Ref<UI_UseStateDeveloping> UI_Tech_Tree_Page::Developing() {
    // Looked up again on each call until it is found, and then kept. The result can still be null,
    // so callers check it.
    if (!useStateDeveloping && SpeedUpProgressBar)
        useStateDeveloping = SpeedUpProgressBar->GetStateController(UI_SpeedUpProgressBar::DEVELOGING);
    return useStateDeveloping;
}

void UI_Tech_Tree_Page::OnEnabled() {
    TechnologyManager::Instance().RegisterCancelResearchcb({this, [](int) {}});
}

void UI_Tech_Tree_Page::OnDisabled() {
    TechnologyManager::Instance().UnRegisterCancelResearchcb();
}

// Switching on shows the developing pane but does not fill it; SetSequenceType does that.
// Switching off first resets the pane to no research, then hides the panes, and deactivates the
// bar last.
void UI_Tech_Tree_Page::ToggleSpeedUpProgressBar(bool toggle) {
    if (SpeedUpProgressBar) {
        if (toggle) {
            SpeedUpProgressBar->ShowUI(UI_SpeedUpProgressBar::DEVELOGING);
        } else {
            if (Developing()) {
                Developing()->ShowDeveloping(false, "", SequenceType::MAX, -1);
            }
            SpeedUpProgressBar->HideAll();
        }
        SpeedUpProgressBar->SetActive(toggle);
    }
    if (SpeedUpBgObj) SpeedUpBgObj->SetActive(toggle);
}

// Fills the pane for the given research and shows the background. The bar itself is made active by
// ToggleSpeedUpProgressBar.
void UI_Tech_Tree_Page::SetSequenceType(int64_t currSequenceID) {
    if (Developing()) {
        Developing()->ShowDeveloping(true, Format::GetTextData(kResearching), SequenceType::TECH,
                                     static_cast<int>(currSequenceID));
    }
    if (SpeedUpProgressBar) SpeedUpProgressBar->ToggleFunctionBtn(true);
    if (SpeedUpBgObj) SpeedUpBgObj->SetActive(true);
    // Comes last so that the button's text and action fit the research now shown.
    CheclFunctionBtn();
}

void UI_Tech_Tree_Page::CheclFunctionBtn() {
    if (!SpeedUpProgressBar) return;
    // One answer decides both the text and the action, so the button cannot say one thing and do
    // the other.
    const bool help = IsCanAddHelpTech();
    SpeedUpProgressBar->SetFunctionBtnString(help ? kAskForHelp : kSpeedUp);
    SpeedUpProgressBar->OnFunction =
        help ? Action<>{this, &UI_Tech_Tree_Page::AskHelpResearch} : Action<>{this, &UI_Tech_Tree_Page::SpeedResearch};
}

void UI_Tech_Tree_Page::RefreshSequence() {
    if (Developing()) Developing()->Refresh();
}

void UI_Tech_Tree_Page::CancelResearch() {
    TechnologyManager& manager = TechnologyManager::Instance();
    // Does nothing unless a research is running and the tech window exists.
    if (manager.isResearching() && UI_Tech_Mgr::instance) UI_Tech_Mgr::instance->CancelResearch(manager.ResearchingID);
}

void UI_Tech_Tree_Page::SpeedResearch() {
    TechnologyManager& manager = TechnologyManager::Instance();
    if (!manager.isResearching() || !UI_Tech_Mgr::instance) return;
    UI_Tech_Mgr::instance->SpeedResearch(manager.ResearchingID);
    UI_Tech_Mgr::instance->ClearSpeedResearchActions();
}

void UI_Tech_Tree_Page::AskHelpResearch() {
    // A second tap during the wait is dropped, so only one ask is out at a time.
    if (HelpAwaited()) return;
    const Maybe<SequenceData>& job = TechnologyManager::Instance().sqdata;
    // Keeps the result of AddHelpWaiting: if it is false, the page does not wait and Help can be
    // tapped again.
    if (job) m_HelpAsked = GuildManager::AddHelpWaiting(SequenceType::TECH, job->id);
}

bool UI_Tech_Tree_Page::HelpAwaited() const {
    // Both parts are needed: a command under way may not be this page's ask, and m_HelpAsked stays
    // set until OnFrame sees the wait end.
    return m_HelpAsked && SysPluginNet::CommandUnderWay();
}

void UI_Tech_Tree_Page::OnFrame() {
    const bool waiting = HelpAwaited();
    // The exchange stores the new state and returns the old one, so the rest runs only on a frame
    // where the wait starts or ends.
    if (std::exchange(m_HelpShownWaiting, waiting) == waiting || !SpeedUpProgressBar) return;
    SpeedUpProgressBar->ShowFunctionWaiting(waiting);
    // Once the answer is in, the bar offers the speed-up where the guild has been asked, and Help again if refused.
    if (!waiting) {
        // Left set, this would make the next command from elsewhere look like a wait for help.
        m_HelpAsked = false;
        // The research may have ended during the wait, and then there is no button to choose.
        if (TechnologyManager::Instance().isResearching()) CheclFunctionBtn();
    }
}

// Needs guild information and a current job before the guild is asked whether help can still be
// added.
bool UI_Tech_Tree_Page::IsCanAddHelpTech() {
    if (!GuildManager::IsSelfGuildInfoExist()) return false;
    const Maybe<SequenceData>& job = TechnologyManager::Instance().sqdata;
    return job && SysPluginGuild::CanAddHelp(SequenceType::TECH, static_cast<uint16_t>(job->id));
}

bool UI_Tech_Tree_Page::IsCanVIPFree() {
    TechnologyManager& manager = TechnologyManager::Instance();
    return manager.isResearching() &&
           SysPluginVip::GetVIPFreeLastWaitingTime(SequenceType::TECH, manager.ResearchingID) < 1;
}

void UI_Tech_Tree_Page::ResetScroll() {
    if (scrollview) scrollview->ResetPosition();
}

void UI_Tech_Tree_Page::SetContentAlpha(float alpha) {
    if (scrollview) scrollview->GetPanel()->SetAlpha(alpha);
}

void UI_Tech_Tree_Page::ResetScrollForTop() {
    ResetScroll();
    // The scroll view is reset at once, while the bar is settled over the following frame.
    Start(SettleScrollBar());
}

// The bar is moved to 0.001 and then to 0, so its value really changes even if it already stood at
// 0. It is checked again after each wait, because it may be gone by then.
Task UI_Tech_Tree_Page::SettleScrollBar() {
    co_await Wait::Frame();
    if (scrollBar) scrollBar->SetValue(kBarNudge);
    co_await Wait::EndOfFrame();
    if (scrollBar) scrollBar->SetValue(0);
}
