/*
 * Checks a typed name and shows the verdict through the text's colour, the marks and the counter.
 * Both checks gather their reasons to reject and pass the result to ShowVerdict, which stores it
 * for IsReject. The owner can add a rule and replace either number of the counter. SetUp comes
 * before the rest, as it finds the input and the labels.
 */
#include "client/ui/foundation/pages/UI_InputController.h"

#include "client/ui/foundation/text/Format.h"
#include "platform/base/Utf8.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_InputController);

void UI_InputController::SetUp(bool _bSetUpInputField) {
    // A second call changes nothing, so the change handler is not added twice and the first call's
    // choice stands.
    if (inputField_) return;
    inputField_ = Child<ui::TextInput>("Input");
    titleField_ = Child<ui::Label>("TitleLabel");
    lengthField_ = Child<ui::Label>("LengthLabel");
    checkIcon_ = Child("CheckIcon");
    rejectIcon_ = Child("RejectIcon");
    if (_bSetUpInputField) inputField_->onChange += {this, &UI_InputController::CheckInputChange};
}

void UI_InputController::Init() {
    inputField_->SetValue("");
    UpdateLength_();
    ShowIcons(false, false);
}

void UI_InputController::SetInputCharacterLimit(int length, int minLimit) {
    inputField_->limit = length;
    minLimitNums = minLimit;
}

void UI_InputController::SetTitleText(std::string_view text) {
    titleField_->SetText(text);
}

int UI_InputController::isChinese(std::string_view strChinese) {
    return static_cast<int>(std::ranges::count_if(engine::utf8::Decode(strChinese), IsIdeograph));
}

int UI_InputController::Length() const {
    return engine::utf8::Length(GetInputText());
}

void UI_InputController::CheckInputChange() {
    bool badLength = Length() == 0;
    // With a limit of 6 and no minimum, only 6 letters pass; with a minimum of 2, a text of 2 or
    // more does.
    if (isEqualCharacterLimit) badLength = minLimitNums > 0 ? Length() < minLimitNums : Length() != inputField_->limit;
    // Five ideographs still pass and a sixth rejects. The owner's rule is asked last, only for a
    // text that has passed the rest.
    ShowVerdict(badLength || isChinese(GetInputText()) > kMostIdeographs || (fits_ && !fits_(GetInputText())));
}

bool UI_InputController::CheckInputChangeWithoutIllegalChar() {
    // Before SetUp there is nothing to check, and the answer is false.
    if (!inputField_) return false;
    const bool badLength = isEqualCharacterLimit ? Length() != inputField_->limit : Length() == 0;
    ShowVerdict(badLength || !Format::IsLegalName(GetInputText()) || isChinese(GetInputText()) > kMostIdeographs ||
                (fits_ && !fits_(GetInputText())));
    return isReject_;
}

void UI_InputController::ShowVerdict(bool reject) {
    isReject_ = reject;
    inputField_->SetTextColor(reject ? errorColor : normalColor);
    UpdateLength_();
    if (m_UpdateIcon) ShowIcons(!reject, reject);
    // Comes last to override the marks set above, even when `m_UpdateIcon` is off. An empty
    // original name turns this off.
    if (!orignalText_.empty() && orignalText_ == GetInputText()) ShowIcons(false, true);
}

void UI_InputController::UpdateLength_() {
    // Either number may come from the owner: 3 letters under a limit of 12 show as 3/12 unless
    // `count_` or `room_` is set.
    const int count = count_ ? count_(GetInputText()) : Length();
    lengthField_->SetText(fmt::format("{}/{}", count, room_ ? room_(GetInputText()) : inputField_->limit));
}

void UI_InputController::ShowIcons(bool check, bool reject) {
    checkIcon_->SetActive(check);
    rejectIcon_->SetActive(reject);
}
