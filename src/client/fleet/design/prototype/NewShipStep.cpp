/*
 * Holds back a step's Next button and its initial objects until SelectIndex has an id for that
 * step. On creation both components read that static array, so a step with a recorded choice opens
 * with its objects left as the scene has them. SelectStep reveals and enables, and ClickNextStep
 * then hands over to the LinkScene on the button.
 */
#include "client/fleet/design/prototype/NewShipStep.h"

#include "client/fleet/design/common/DesignParts.h"
#include "client/startup/flow/LinkScene.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(NewShipStep, {"SelectStep", &NewShipStep::SelectStep},
                   {"ClickNextStep", &NewShipStep::ClickNextStep}, {"OnClick", &NewShipStep::OnClick},
                   {"Close", &NewShipStep::Close});
REGISTER_COMPONENT(Init_UI);

bool NewShipStep::HasChoice(int step) {
    // A step outside the array counts as unchosen, so an Init_UI left at its default Step of -1
    // hides its objects.
    return step >= 0 && step < std::ssize(SelectIndex) && SelectIndex.at(static_cast<size_t>(step)) != kNone;
}

void NewShipStep::OnCreated() {
    // The steps fill the screen, as the other design flows do, over a running game too.
    design::HideHud();
    if (!HasChoice(currentStep)) SetNextLive(false);
}

void NewShipStep::Close() {
    design::GoHome();
}

void NewShipStep::SetNextLive(bool live) {
    if (const Ref<ui::Button> button = NextBtn ? NextBtn->GetComponent<ui::Button>() : nullptr)
        button->SetInteractable(live);
}

void NewShipStep::SelectStep() {
    if (const Ref<Node> root = Node::FindInWorld("UI Root (3D)")) {
        if (const Ref<Init_UI> initial = root->GetComponent<Init_UI>()) initial->Hide_ShowObjects(true);
    }
    // The choice must already be in SelectIndex when this runs; otherwise the objects appear but
    // Next stays held back.
    if (HasChoice(currentStep) && NextBtn) SetNextLive(true);
}

void NewShipStep::ClickNextStep() {
    if (!HasChoice(currentStep) || !NextBtn) return;
    if (const Ref<LinkScene> link = NextBtn->GetComponent<LinkScene>()) link->LoadScene();
}

void NewShipStep::OnClick() {
    ReplayListTween();
}

void NewShipStep::ReplayListTween() {
    const Ref<ui::Toggle> toggle = GetComponent<ui::Toggle>();
    if (!toggle || toggle->whenOn.empty() || !toggle->whenOn.front()) return;
    const Ref<Node> list = toggle->whenOn.front();
    // The items sit one level down, under the list's first child, so a list without children has
    // no fades to replay.
    if (!list->Children().empty()) {
        for (const Ref<Node>& item : list->Children().front()->Children()) {
            if (const Ref<ui::TweenAlpha> fade = item->GetComponent<ui::TweenAlpha>()) fade->Replay();
        }
    }
    if (const Ref<ui::ScrollView> view = list->FindInChildren<ui::ScrollView>(true)) view->ResetPosition();
}

void Init_UI::OnCreated() {
    if (!NewShipStep::HasChoice(Step)) Hide_ShowObjects(false);
}

void Init_UI::Hide_ShowObjects(bool show) {
    for (const Ref<Node>& object : InitObjects) {
        if (object) object->SetActive(show);
    }
}
