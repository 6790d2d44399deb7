/*
 * Takes a player's introduction for a guild application and hands it to a registered callback, and
 * shows selectable language entries. UI_IntroductionWindow wires its parts in SetUp, fills in the
 * default text at each PopUp, and in Join_ reads the input, calls back and hides itself.
 * IntroductionInput watches the focus frame by frame to recolour the text and restore the default.
 * UI_LangData stands apart from both and reports a tap through its own callback.
 */
#include "client/guild/windows/UI_IntroductionWindow.h"

#include "client/core_bridge/Msg.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "platform/base/Utf8.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT(IntroductionInput);
REGISTER_COMPONENT(UI_IntroductionWindow);
REGISTER_COMPONENT(UI_LangData);

namespace {

constexpr TextId kTitle{208000033}, kInputTitle{878}, kJoin{201020009}, kDefaultIntroduction{879};
// Compared with the text given to SetText, so it must match that text exactly.
constexpr std::string_view kSelectedByDefault = "中文";
constexpr TextId kComingSoon{100000036};

}  // namespace

// The input

void IntroductionInput::SetUp() {
    inputField_ = Child<ui::TextInput>("Input");
    inputField_->onChange += {this, &IntroductionInput::CheckInputChange_};
    // The field first holds the default text, shown in the tips colour until the player focuses
    // it.
    inputField_->label->SetColor(tipsColor);
    titleField_ = Child<ui::Label>("TitleLabel");
    lengthField_ = Child<ui::Label>("LengthLabel");
}

void IntroductionInput::OnFrame() {
    // Frames may come before SetUp has found the field.
    if (!inputField_) return;
    const bool selected = inputField_->IsFocused();
    if (selected && !isSelect_) inputField_->label->SetColor(normalColor);
    // On losing focus with nothing typed, the default comes back: a player who clears the box and
    // taps elsewhere sees it again.
    if (!selected && isSelect_ && inputField_->Value().empty()) inputField_->SetValue(defaultText_);
    // Keeps this frame's focus for the next. It must come last, as both tests above compare
    // against the previous frame.
    isSelect_ = selected;
}

void IntroductionInput::CheckInputChange_() {
    // Counts through utf8::Length because size() gives bytes: two Chinese characters take 6 bytes
    // in UTF-8.
    lengthField_->SetText(Format::Fill("{0}/{1}", engine::utf8::Length(inputField_->Value()), inputField_->limit));
}

void IntroductionInput::SetTitleText(std::string_view text) {
    titleField_->SetText(text);
}

// Overwrites whatever the field holds, and keeps the text for OnFrame to restore.
void IntroductionInput::SetDefaultText(std::string text) {
    defaultText_ = std::move(text);
    inputField_->SetValue(defaultText_);
}

std::string IntroductionInput::GetInputText() const {
    return inputField_->Value();
}

// The window

void UI_IntroductionWindow::SetUp() {
    const Ref<WindowFrame> frame = Child<WindowFrame>("Panel/Content/WindowFrame");
    frame->SetUp();
    frame->RegisterOnClickCloseBtn({this, &UI_IntroductionWindow::OnClose_});
    frame->SetTitle(Format::GetTextData(kTitle));
    introductionInput_ = Child<IntroductionInput>("Panel/Content/IntroductionInput");
    introductionInput_->SetUp();
    introductionInput_->SetTitleText(Format::GetTextData(kInputTitle));
    const Ref<SingleLineButton> join = Child<SingleLineButton>("Panel/Content/JoinButton/SingleLineButton");
    join->SetUp();
    join->SetStatus(ButtonEnum::GREEN);
    join->SetMode(ButtonEnum::TEXT);
    join->SetCenterText(Format::GetTextData(kJoin));
    join->OnClickBtn = {this, &UI_IntroductionWindow::Join_};
}

// Each opening starts from the default text, so words typed earlier and not sent are dropped.
void UI_IntroductionWindow::PopUp() {
    GetNode()->SetActive(true);
    introductionInput_->SetDefaultText(Format::GetTextData(kDefaultIntroduction));
}

// The window is hidden after the callback returns, so a callback that calls PopUp would see it
// closed again.
void UI_IntroductionWindow::Join_() {
    const std::string text = introductionInput_->GetInputText();
    if (OnJoin_) OnJoin_(text);
    GetNode()->SetActive(false);
}

// Closing does not call OnJoin_, so the text goes nowhere.
void UI_IntroductionWindow::OnClose_() {
    GetNode()->SetActive(false);
}

// A language entry

void UI_LangData::SetUp() {
    normal_ = Child<ui::Label>("Btn/Normal/Label");
    select_ = Child<ui::Label>("Btn/Selected/Label");
    normalObj_ = Child("Btn/Normal");
    selectObj_ = Child("Btn/Selected");
    Child("Btn")->GetOrAddComponent<ui::Button>()->onClick.Set({this, &UI_LangData::ClickItem_});
}

// Both looks get the text, since either may be the one showing. Only the default entry is switched
// to its selected look; the others keep the state they had.
void UI_LangData::SetText(std::string text) {
    langText_ = std::move(text);
    normal_->SetText(langText_);
    select_->SetText(langText_);
    if (langText_ != kSelectedByDefault) return;
    selectObj_->SetActive(true);
    normalObj_->SetActive(false);
}

// An entry that is not active shows a message and never reaches OnSelect_. isActive starts false,
// so an entry has to be enabled before it can be chosen.
void UI_LangData::ClickItem_() {
    if (!isActive) return Msg::Show(kComingSoon);
    Msg::Show(langText_);
    if (OnSelect_) OnSelect_(normal_->Text());
}
