#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/TextInput.h"

#include <functional>

namespace ui {
class Label;
}  // namespace ui

/// A name input with a title, a length counter and a mark that says whether the text will do.
class UI_InputController : public engine::Component {
public:
    /// With `_bSetUpInputField` every change is checked by CheckInputChange.
    void SetUp(bool _bSetUpInputField);
    /// Empties the input and hides the marks.
    void Init();
    void SetInputCharacterLimit(int length, int minLimit);
    void SetInputDefultText(std::string text) { inputField_->SetPlaceholder(std::move(text)); }
    void SetTitleText(std::string_view text);
    void SetInputValidation(ui::TextInput::Validation _validation) { inputField_->validation = _validation; }
    /// Typing it shows the reject mark, though IsReject stays false.
    void SetOrignalName(std::string _name) { orignalText_ = std::move(_name); }
    /// A rule of the owner's that the text must pass as well, such as what the record it goes into can hold: a text
    /// that fails it is marked rejected, as OK will refuse it.
    void SetTextRule(std::function<bool(const std::string&)> fits) { fits_ = std::move(fits); }
    /// How many letters the field holds with the text in it, which the counter counts against in place of the limit.
    void SetRoom(std::function<int(const std::string&)> room) { room_ = std::move(room); }
    /// What the counter counts in place of the letters, such as the room that the text takes in its record.
    void SetCount(std::function<int(const std::string&)> count) { count_ = std::move(count); }

    void CheckInputChange();
    /// Also rejects spaces and signs, but knows no minimum length. Gives IsReject.
    bool CheckInputChangeWithoutIllegalChar();
    bool IsReject() const { return isReject_; }
    const std::string& GetInputText() const { return inputField_->Value(); }
    static bool IsIdeograph(char32_t c) { return c >= 0x4E00 && c < 0x9FFF; }
    /// The number of CJK ideographs.
    static int isChinese(std::string_view strChinese);
    /// The most ideographs that a text may hold.
    static constexpr int kMostIdeographs = 5;

    /// The text must fill the limit exactly or, with a minimum, reach that.
    bool isEqualCharacterLimit = false;
    bool m_UpdateIcon = true;

private:
    int Length() const;
    void ShowVerdict(bool reject);
    void UpdateLength_();
    void ShowIcons(bool check, bool reject);

    Color errorColor = Color::Red();
    Color normalColor = Color::White();
    Ref<ui::TextInput> inputField_;
    Ref<ui::Label> titleField_, lengthField_;
    Ref<Node> checkIcon_, rejectIcon_;
    bool isReject_ = false;
    std::string orignalText_;
    std::function<bool(const std::string&)> fits_;
    std::function<int(const std::string&)> room_, count_;
    int minLimitNums = 0;
    FIELDS(isEqualCharacterLimit, m_UpdateIcon, errorColor, normalColor);
};
