/*
 * Asks a YES/NO question in a box that is hidden and shown in place. The owner calls SetUp once,
 * gives the texts and the actions, and then calls Pop. Either answer runs its action and hides the
 * box, and the actions stay registered for the next Pop.
 */
#include "client/ui/foundation/dialogs/Pop_CheckWindow.h"

#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonController.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/tweeners/Tweener.h"

namespace {

constexpr TextId kYes{20};
constexpr TextId kNo{25};

}  // namespace

REGISTER_COMPONENT(Pop_CheckWindow);

void Pop_CheckWindow::SetUp() {
    titleLabel_ = Child<ui::Label>("Panel/Content/TitleLabel");
    msgLabel_ = Child<ui::Label>("Panel/Content/MsgLabel");
    SetUpButton("Panel/Content/NOButton", kNo, {this, &Pop_CheckWindow::ClickNO_});
    SetUpButton("Panel/Content/YESButton", kYes, {this, &Pop_CheckWindow::ClickYES_});
    // The close button hides the box without running either action.
    ui::Listen(Child("Panel/Content/CloseButton")).click = {this, &Pop_CheckWindow::Hide};
    Hide();
}

void Pop_CheckWindow::SetUpButton(std::string_view path, TextId text, Action<> onClick) {
    const Ref<ButtonController> button = Child<ButtonController>(path);
    button->SetUp();
    button->SetText(Format::GetTextData(text));
    button->RegisterOnClickBtn(std::move(onClick));
}

void Pop_CheckWindow::SetTitle(std::string_view title) {
    titleLabel_->SetText(title);
}

void Pop_CheckWindow::SetMsg(std::string_view message) {
    msgLabel_->SetText(message);
}

void Pop_CheckWindow::Pop() {
    SetActive(true);
    // Replays the tweeners of the whole subtree, so that the opening animation runs on each Pop
    // and not just on the first.
    for (const Ref<ui::Tweener>& tweener : GetNode()->FindAllInChildren<ui::Tweener>()) tweener->Replay();
}

// The action runs while the box is still shown; Hide follows once it returns.
void Pop_CheckWindow::ClickYES_() {
    OnClickYES_();
    Hide();
}

void Pop_CheckWindow::ClickNO_() {
    OnClickNO_();
    Hide();
}
