/*
 * Builds a message from a prefab under the given parent, replacing the one before it. The static
 * SetMessage does the building and adds a UI_Message component to the new node; that component
 * then either fades the node away or wires its buttons to Close. `MessageObject` is shared by all
 * callers, which is what keeps messages to one at a time.
 */
#include "client/ui/foundation/dialogs/UI_Message.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

constexpr float kToastSeconds = 1.5f;

}  // namespace

void UI_Message::SetMessage(Ref<Node> Parent, std::string_view showString, MsgBoxType Type, TextId textID_1,
                            TextId textID_2) {
    if (MessageObject) {
        MessageObject->SetActive(false);
        MessageObject->Destroy();
    }
    if (Type < MSG_TYPE_1 || Type > MSG_TYPE_4) return;

    const char* path = Type == MSG_TYPE_1 ? "prefabs/Message01" : "prefabs/Message02";
    MessageObject = ui::AddChild(Parent, ResourcesLoader::Instance()->GetAssetObject<Node>(path));
    // The number is the enum's value, which starts at 0: MSG_TYPE_1 gives "Msg00" and MSG_TYPE_4
    // gives "Msg03".
    MessageObject->SetName(fmt::format("Msg{:02}", static_cast<int>(Type)));
    MessageObject->SetActive(true);
    MessageObject->Child<ui::Label>("Content/Label")->SetText(showString);

    const Ref<UI_Message> message = MessageObject->AddComponent<UI_Message>();
    if (Type == MSG_TYPE_1) return message->FadeAway();
    // Only MSG_TYPE_4 uses the text ids; the other boxes keep the labels of the prefab.
    const auto label = [Type](TextId id) { return Type == MSG_TYPE_4 ? Maybe<TextId>(id) : std::nullopt; };
    // The one-button box hides the first button and keeps the second.
    message->SetUpButton("Table/Btn_01", Type != MSG_TYPE_2, label(textID_1));
    message->SetUpButton("Table/Btn_02", true, label(textID_2));
}

void UI_Message::FadeAway() {
    ui::TweenTo<ui::TweenAlpha>(GetNode(), 0, kToastSeconds, engine::Ease::InCubic);
    // The same length as the fade, so the node goes when it has become invisible.
    GetNode()->Destroy(kToastSeconds);
}

void UI_Message::SetUpButton(std::string_view path, bool shown, Maybe<TextId> label) {
    const Ref<Node> button = Child(path);
    button->SetActive(shown);
    if (label) button->Child<ui::Label>("Label")->SetText(Format::GetTextData(*label));
    ui::Listen(button).click = {this, &UI_Message::Close};
}
