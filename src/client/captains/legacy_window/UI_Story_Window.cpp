/*
 * Shows a captain's name and story in a pop-up window. InitUIByCaptainTypeData replaces the text
 * row, opens the window and then writes the texts, while the background, the close button and
 * OnClose all lead to OnCloseBtnClick. ObjInit has to run first, as it finds the parts that the
 * other methods use.
 */
#include "client/captains/legacy_window/UI_Story_Window.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_Story_Window);

namespace {

constexpr int kFrameWidth = 652;
constexpr int kFrameHeight = 540;

}  // namespace

void UI_Story_Window::ObjInit() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UI_Story_Window::OnCloseBtnClick});
    // Keeps a repeated ObjInit from setting up the frame a second time.
    if (!frame) {
        frame = Child<WindowFrame>("Content/WindowFrame");
        frame->RegisterOnClickCloseBtn({this, &UI_Story_Window::OnCloseBtnClick});
        frame->SetUp();
        frame->SetSize(kFrameWidth, kFrameHeight);
        frame->SetTitle("Test");
    }
    dialogueLabel = Child<ui::Label>("Content/Hero_Info/Label_Dialogue");
    scrollView = Child<SimpleScrollView>("Content/Hero_Info/SimpleScrollView");
    scrollView->SetUp();
    LabelDescriptionSampleObj = Child("Content/Hero_Info/SimpleScrollView/ScrollViewContent/Label_Description");
    // The sample stays hidden, and just its copies are shown.
    LabelDescriptionSampleObj->SetActive(false);
}

void UI_Story_Window::InitUIByCaptainTypeData(const CaptainTypeData& typeData) {
    // Has to come before SetDescription, because it points descriptionLabel at the new row. In the
    // other order the text would go to the label of the row being replaced.
    InitDescriptionScrollView();
    SetHeroName(SysPlugin::Sys_GetTextData(TextId{typeData.m_NameID}));
    SetDialogue(SysPlugin::Sys_GetTextData(TextId{typeData.m_DescriptionID}));
    SetDescription(SysPlugin::Sys_GetTextData(TextId{typeData.m_DescriptionID}));
}

void UI_Story_Window::InitDescriptionScrollView() {
    scrollView->ClearAllItem();
    scrollView->ScrollViewReposition2();
    const Ref<Node> copy =
        LabelDescriptionSampleObj ? LabelDescriptionSampleObj->Clone(scrollView->GetNode()) : nullptr;
    // Without a copy the method leaves early, so the window is not opened either.
    if (!copy) return;
    scrollView->AddItem(copy);
    descriptionLabel = copy->GetComponent<ui::Label>();
    scrollView->TableReposition();
    copy->SetActive(true);
    SetActive(true);
    PlayTweenWindow();
}

void UI_Story_Window::SetHeroName(std::string_view name) {
    frame->SetTitle(name);
}

void UI_Story_Window::SetDialogue(std::string_view text) {
    SetTextIfPresent(dialogueLabel, text);
}

void UI_Story_Window::SetDescription(std::string_view text) {
    SetTextIfPresent(descriptionLabel, text);
}

void UI_Story_Window::OnCloseBtnClick() {
    // The class name in front is needed: a plain OnClose() would reach this class's override,
    // which calls this method again without end.
    TweenWindow::OnClose();
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    SetActive(false);
}
