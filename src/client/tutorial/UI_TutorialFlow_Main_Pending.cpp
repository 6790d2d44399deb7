/*
 * Gives seven methods of the tutorial overlay a body that passes the method's own qualified name
 * to NotBuilt and does nothing else. The parameters are unnamed because no body reads them, and
 * neither the overlay's fields nor its nodes are touched here.
 */
#include "client/tutorial/UI_TutorialFlow_Main.h"
#include "platform/base/NotBuilt.h"

void UI_TutorialFlow_Main::InitBgCollider(Ref<Node>) {
    NotBuilt("UI_TutorialFlow_Main::InitBgCollider");
}

void UI_TutorialFlow_Main::LoadMaskWindow(Ref<Node>) {
    NotBuilt("UI_TutorialFlow_Main::LoadMaskWindow");
}

void UI_TutorialFlow_Main::ShowMaskWindow(const TutorialData&) {
    NotBuilt("UI_TutorialFlow_Main::ShowMaskWindow");
}

void UI_TutorialFlow_Main::CloseTutorialFlow() {
    NotBuilt("UI_TutorialFlow_Main::CloseTutorialFlow");
}

void UI_TutorialFlow_Main::SetPanelAlpha(int) {
    NotBuilt("UI_TutorialFlow_Main::SetPanelAlpha");
}

void UI_TutorialFlow_Main::DoLogintTweenAlpha(int) {
    NotBuilt("UI_TutorialFlow_Main::DoLogintTweenAlpha");
}

void UI_TutorialFlow_Main::ShowMask27To29_Step2() {
    NotBuilt("UI_TutorialFlow_Main::ShowMask27To29_Step2");
}
