/*
 * Shows a guild's declaration and lets a player rewrite it. InitObj prepares the editor for the
 * inner or the outer text, remembers the stored version and ties the field's changes to the
 * counter; confirming compares the field with that version and sends the new text through
 * GuildManager. The close button, a tap on the background and a successful send all end in
 * OnCloseBtnClick, which also empties the field. The read-only block and the field find their
 * children in SetUp, so that call has to come before their other methods.
 */
#include "client/guild/views/UI_StatementWindow.h"

#include "client/core_bridge/Msg.h"
#include "client/guild/GuildManager.h"
#include "client/guild/views/GuildTexts.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/text/UIInputExtension.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT(DeclarationItem);
REGISTER_COMPONENT(DeclarationInput);
REGISTER_COMPONENT(UI_StatementWindow);

namespace {

constexpr TextId kInnerTitle{407}, kOuterTitle{408}, kNoInner{208000032}, kNoOuter{900312}, kHint{878};
constexpr TextId kConfirm{100004001}, kCountOfLimit{100002003}, kUnchanged{528};

}  // namespace

// The read-only block

void DeclarationItem::SetUp() {
    titleLabel_ = Child<ui::Label>("TitleLabel");
    msgLabel_ = Child<ui::Label>("MsgLabel");
    const Ref<Node> button = Child("TranslationButton");
    // The registered action is looked up at the tap, so it may be registered after SetUp; without
    // one, the tap still plays its sound.
    button->GetOrAddComponent<ui::Button>()->onClick.Set({this, [this] {
                                                              Taps::PlayConfirm();
                                                              if (OnClickTranslationBtn_) OnClickTranslationBtn_();
                                                          }});
    button->SetActive(false);
}

void DeclarationItem::SetTitleText(std::string_view text) {
    titleLabel_->SetText(text);
}

void DeclarationItem::SetDeclarationText(std::string_view text) {
    // No announcement reads as the guild's page says it, not as an empty box.
    msgLabel_->SetText(GuildTexts::Declaration(text));
}

// The field

void DeclarationInput::SetUp() {
    uiInput_ = Child<ui::TextInput>("InputCollider");
    msgLabel_ = Child<ui::Label>("MsgLabel");
    countLabel_ = Child<ui::Label>("CountLabel");
    ui::Listen(uiInput_->GetNode()).click = {this, &DeclarationInput::OnTapInput};
}

void DeclarationInput::OnTapInput() {
    Taps::PlayConfirm();
}

// Needs SetUp first, for the label and the input. The change action is added to those that the
// input already has, so a second call with an action would add another; a null action is left out.
void DeclarationInput::SetUpInputFeature(int maxLines, int characterLimit, Action<> onChange) {
    msgLabel_->SetMaxLines(maxLines);
    characterLimit_ = characterLimit;
    uiInput_->limit = characterLimit;
    if (onChange) uiInput_->onChange += std::move(onChange);
}

void DeclarationInput::SetDeclarationText(std::string_view text) {
    uiInput_->SetValue(text);
}

void DeclarationInput::SetCountLabelText(std::string_view text) {
    countLabel_->SetText(text);
}

// The editor

void UI_StatementWindow::SetUp() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UI_StatementWindow::OnCloseBtnClick});
}

// Gives an empty string both when the player has no guild and when the guild has no such
// declaration, and InitObj treats the two alike.
std::string UI_StatementWindow::GetGuildDeclaration(StatementType type) {
    const Maybe<GuildInfo> guild = GuildManager::GetSelfGuildInfo();
    if (!guild) return {};
    return type == StatementType::Outside ? guild->outer_declaration.str() : guild->inner_declaration.str();
}

void UI_StatementWindow::InitObj(StatementType type) {
    // The frame doubles as the mark that the children have been found and set up, which happens at
    // the first opening; later openings go straight to the texts.
    if (!frame) {
        frame = Child<WindowFrame>("Content/WindowFrame");
        frame->SetUp();
        frame->RegisterOnClickCloseBtn({this, &UI_StatementWindow::OnCloseBtnClick});
        declarationInput = Child<DeclarationInput>("Content/EditMsgObj/DeclarationInput");
        declarationInput->SetUp();
        declarationInput->SetUpInputFeature(MAX_INPUT_LINE, MAX_INPUT_LENGTH, nullptr);
        labelBtnConfirm = Child<ui::Label>("Content/EditMsgObj/Btn_Enter/Label_Confirm");
    }
    const bool inner = type == StatementType::Inside;
    frame->SetTitle(Format::GetTextData(inner ? kInnerTitle : kOuterTitle));
    oldDeclaration = GetGuildDeclaration(type);
    if (oldDeclaration.empty()) {
        defaultDeclaration = Format::GetTextData(inner ? kNoInner : kNoOuter);
        declarationInput->SetDeclarationText(defaultDeclaration);
    } else {
        declarationInput->SetDeclarationText(oldDeclaration);
    }
    const Ref<ui::TextInput> input = declarationInput->GetUIInput();
    UIInputExtension::Instance().SetMaxInputLength(MAX_INPUT_LENGTH, input,
                                                   {this, &UI_StatementWindow::OnRespInputMsgChanged});
    // The counter is filled by hand once, so that it agrees with the text just put in before the
    // player types anything.
    OnRespInputMsgChanged(UIInputExtension::GetStringLength(input->Value()), input->Value());
    SetTextAt(GetNode(), "Content/EditMsgObj/Label_MsgHint", Format::GetTextData(kHint));
    labelBtnConfirm->SetText(Format::GetTextData(kConfirm));
    Child<ButtonEvent>("Content/EditMsgObj/Btn_Enter")
        ->RegisterOnClickBtn({this, &UI_StatementWindow::OnClickEnterMsg});
    nowStatementType = type;
    GetNode()->SetActive(true);
    PlayTweenWindow();
}

void UI_StatementWindow::OnRespInputMsgChanged(int length, const std::string&) {
    const Ref<ui::TextInput> input = declarationInput->GetUIInput();
    // The reported length only picks the case: below 0 or above 500 the counter reads the full
    // 500, otherwise the field's present value is measured afresh. A report of 501 therefore shows
    // 500, whatever the field holds.
    const int shown =
        length < 0 || length > MAX_INPUT_LENGTH ? MAX_INPUT_LENGTH : UIInputExtension::GetStringLength(input->Value());
    countText = Format::Text(kCountOfLimit, shown, MAX_INPUT_LENGTH);
    declarationInput->SetCountLabelText(countText);
}

void UI_StatementWindow::OnClickEnterMsg() {
    if (!declarationInput) return;
    Taps::PlayConfirm();
    const std::string text = declarationInput->GetUIInput()->Value();
    // The comparison is with the text read at opening, not with the guild's present one.
    if (UIInputExtension::CompareString(text, oldDeclaration)) return Msg::Show(kUnchanged);
    // A declaration that did not go stays in the window, to be sent again.
    if (!GuildManager::SetGuildDeclaration(GuildManager::GetSelfGuildID(), nowStatementType != StatementType::Outside,
                                           text))
        return;
    OnCloseBtnClick();
}

void UI_StatementWindow::CleanInputDesc() {
    // A window closed before its first InitObj has no field yet.
    if (declarationInput) declarationInput->GetUIInput()->SetValueQuietly("");
}

void UI_StatementWindow::OnCloseBtnClick() {
    // The call names TweenWindow because this class's own OnClose leads back here; an unqualified
    // call would recurse without end.
    TweenWindow::OnClose();
    CleanInputDesc();
    GetNode()->SetActive(false);
}
