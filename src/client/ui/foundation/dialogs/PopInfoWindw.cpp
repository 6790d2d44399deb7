/*
 * Shows one title and one text in a framed window whose height follows the text. SetUp finds the
 * frame and the label that PopInfoWindow then fills, so it must run first.
 */
#include "client/ui/foundation/dialogs/PopInfoWindw.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFit.h"
#include "client/ui/foundation/WindowFrame.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace {

constexpr TextId kInformation{158};
/// Heights of the window: its title bar over a line of text, and as much as the screen holds well.
constexpr float kLeast = 150, kMost = 560;

}  // namespace

REGISTER_COMPONENT(PopInfoWindw);

void PopInfoWindw::SetUp() {
    _frame = SetUpWithFrame("Panel/Content/WindowFrame", {this, &PopInfoWindw::OnClose});
    // A default title; each PopInfoWindow call replaces it.
    _frame->SetTitle(SysPlugin::GetLocalTextData(kInformation));
    _content = Child<ui::Label>("Panel/Content/Label");
}

void PopInfoWindw::PopInfoWindow(std::string_view title, std::string_view Content) {
    FlowMgr::RefreshDepth(GetNode());
    SetActive(true);
    _frame->SetTitle(title);
    _content->SetText(Content);
    // The text must be in the label by now, since the fit is made to it.
    WindowFit::ToText(Child<ui::Widget>("Panel/Content"), _content, kLeast, kMost);
    PlayTweenWindow();
}

void PopInfoWindw::OnClose() {
    TweenWindow::OnClose();
    // Tested before the window is hidden, so closing one that is already hidden makes no sound.
    if (IsActive()) SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    SetActive(false);
}
