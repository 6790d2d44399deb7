#include "client/ui/widgets/text/WordReveal.h"

#include "client/ui/widgets/text/DynamicSizeContainer.h"
#include "platform/base/Utf8.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(WordReveal);

void WordReveal::SetString(Ref<Node> LableObj, std::string_view strString) {
    if (!LableObj) return;
    Restart(LableObj->GetComponent<ui::Label>(), strString);
    m_Label->SetText("");
}

void WordReveal::AdoptOwnLabel() {
    const Ref<ui::Label> label = Child<ui::Label>(".");
    // A text still coming in is the label's, though it shows only its first characters yet: a page that is set up
    // again just after its title was set keeps that title.
    if (!IsRevealing() || m_Label != label) Restart(label, label->Text());
    // The first to come measures for both, as the other will find the label emptied.
    for (const Ref<WordReveal>& reveal : GetNode()->GetComponents<WordReveal>()) {
        if (reveal->ObjectSize == Vec2{})
            reveal->ObjectSize = {std::trunc(label->Width()), std::trunc(label->Height())};
    }
    if (LoopTest) Start(LoopTest_Fun());
    const Ref<Node> parent = GetNode()->Parent();
    if (Dynamic_Widget && parent && !parent->GetComponent<DynamicSizeContainer>()) {
        parent->AddComponent<DynamicSizeContainer>()->TargetObject = GetNode();
    }
}

void WordReveal::Restart(Ref<ui::Label> label, std::string_view text) {
    m_Label = label;
    strShow = engine::utf8::Decode(text);
    strIndex = 0;
    ActTime = 0;
}

void WordReveal::ShowRevealed(std::string_view tail) {
    m_Label->SetText(engine::utf8::Encode(std::u32string_view(strShow).substr(0, strIndex)).append(tail));
}

Task WordReveal::LoopTest_Fun() {
    for (;;) {
        co_await Wait::Seconds(2);
        SetString(GetNode(), Child<ui::Label>(".")->Text());
    }
}
