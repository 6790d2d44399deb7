/*
 * Wires the numbered test buttons to one sample hint, which opens in the shared hint window at the
 * pressed button. It takes the same path as the real hints: rows from HintLabelItem, then PopUp.
 */
#include "client/ui/foundation/hints/TestHintPage.h"

#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(TestHintPage, {"CloseHint", &TestHintPage::CloseHint});

void TestHintPage::SetUp() {
    constexpr int kButtons = 12;
    for (int number = 1; number <= kButtons; ++number) {
        // The nodes are numbered from 1, so the names run from TestBtn1 to TestBtn12.
        const Ref<ButtonEvent> button = Child<ButtonEvent>(fmt::format("TestBtn{}", number));
        button->RegisterOnClickBtn({this, [button] { ShowSampleAt(button->GetNode()); }});
    }
}

void TestHintPage::ShowSampleAt(Ref<Node> button) {
    constexpr float kWidth = 260;
    const auto title = HintLabelItem::Create("Sample hint", kWidth, true);
    const auto text =
        HintLabelItem::Create("A bubble opens on the first side of its point where all of it fits.", kWidth);
    // The font size and the spacing can be changed only after Create, which finds the label and
    // its font scale.
    text->SetFontSize(18);
    text->Label()->SetLineSpacing(10);
    PopWindowManager::instance->hintWindow->PopUp(button->Position(), {title->GetNode(), text->GetNode()},
                                                  ui::Pivot::Left, false);
}

void TestHintPage::CloseHint() {
    PopWindowManager::instance->hintWindow->Close();
}
