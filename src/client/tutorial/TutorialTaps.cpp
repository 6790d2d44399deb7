/*
 * Presses a control from code: the two public calls try the node's listener and its button in
 * opposite order and stop at the first that has a handler to run.
 */
#include "client/tutorial/TutorialTaps.h"

#include "platform/ui/Listener.h"
#include "platform/ui/controls/Button.h"

namespace {

// A listener without a click handler counts as absent, so the caller goes on to the button.
bool RunListener(const Ref<Node>& node) {
    const Ref<ui::Listener> listener = node->GetComponent<ui::Listener>();
    if (!listener || !listener->click) return false;
    listener->click(nullptr);
    return true;
}

bool RunButton(const Ref<Node>& node) {
    const Ref<ui::Button> button = node->GetComponent<ui::Button>();
    if (!button || !button->onClick) return false;
    button->onClick();
    return true;
}

}  // namespace

bool TutorialTaps::RunTapHandler(const Ref<Node>& node) {
    return node && (RunListener(node) || RunButton(node));
}

bool TutorialTaps::RunClickList(const Ref<Node>& node) {
    return node && (RunButton(node) || RunListener(node));
}
