/*
 * Registers the tip as a component and gives a group of its methods bodies that only pass their
 * own qualified name to NotBuilt. The parameters are unnamed and dropped, so these bodies change
 * no field of the tip and keep no action given to them.
 */
#include "client/research/UI_Developing_Tip.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

// So that the windows that carry the tip can name it.
REGISTER_COMPONENT(UI_Developing_Tip);

void UI_Developing_Tip::SetPredicValue(float) {
    NotBuilt("UI_Developing_Tip::SetPredicValue");
}

void UI_Developing_Tip::SetDeveloping() {
    NotBuilt("UI_Developing_Tip::SetDeveloping");
}

void UI_Developing_Tip::SetUnDeveloping() {
    NotBuilt("UI_Developing_Tip::SetUnDeveloping");
}

void UI_Developing_Tip::SetIcon(int, int) {
    NotBuilt("UI_Developing_Tip::SetIcon");
}

void UI_Developing_Tip::SetDevelopingUI(float, float) {
    NotBuilt("UI_Developing_Tip::SetDevelopingUI");
}

// The text is taken by value and dropped; the body touches neither marquee nor its label.
void UI_Developing_Tip::SetMarqueeText(std::string) {
    NotBuilt("UI_Developing_Tip::SetMarqueeText");
}

void UI_Developing_Tip::ShowCancelBtn(bool) {
    NotBuilt("UI_Developing_Tip::ShowCancelBtn");
}

void UI_Developing_Tip::ShowSpeedBtn(bool) {
    NotBuilt("UI_Developing_Tip::ShowSpeedBtn");
}

void UI_Developing_Tip::SetOnCancel(Action<>) {
    NotBuilt("UI_Developing_Tip::SetOnCancel");
}

void UI_Developing_Tip::SetOnSpeed(Action<>) {
    NotBuilt("UI_Developing_Tip::SetOnSpeed");
}

// Starts no countdown and leaves _type, _ID and _maxtime as they were, so the getters for the
// sequence data see no change from this body.
void UI_Developing_Tip::RegisterBySequenceType(int, int, int, float) {
    NotBuilt("UI_Developing_Tip::RegisterBySequenceType");
}

void UI_Developing_Tip::RegisterPerMillSec(Action<int64_t, int64_t, float>) {
    NotBuilt("UI_Developing_Tip::RegisterPerMillSec");
}

void UI_Developing_Tip::RegisterSeqComplete(Action<>) {
    NotBuilt("UI_Developing_Tip::RegisterSeqComplete");
}

void UI_Developing_Tip::MarqueeStart() {
    NotBuilt("UI_Developing_Tip::MarqueeStart");
}
