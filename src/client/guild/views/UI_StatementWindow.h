#pragma once

#include <string>

#include "client/ui/foundation/TweenWindow.h"

class WindowFrame;
namespace ui {
class Label;
class TextInput;
}  // namespace ui

/// A titled declaration with a translation button, on a guild's info page.
class DeclarationItem : public engine::Component {
public:
    void SetUp();
    void SetTitleText(std::string_view text);
    /// Another player's text: it shows as it stands.
    void SetDeclarationText(std::string_view text);
    void RegisterOnClickTranslationBtn(Action<> action) { OnClickTranslationBtn_ = std::move(action); }

private:
    Ref<ui::Label> titleLabel_, msgLabel_;
    Action<> OnClickTranslationBtn_;
};

/// The declaration being written, with its count of characters.
class DeclarationInput : public engine::Component {
public:
    void SetUp();
    void SetUpInputFeature(int maxLines, int characterLimit, Action<> onChange);
    void SetDeclarationText(std::string_view text);
    void SetCountLabelText(std::string_view text);
    Ref<ui::TextInput> GetUIInput() const { return uiInput_; }

private:
    void OnTapInput();

    Ref<ui::TextInput> uiInput_;
    Ref<ui::Label> msgLabel_, countLabel_;
    int characterLimit_ = 0;
};

/// The pop-up in which an officer rewrites the guild's inner or outer declaration. The same text is refused.
class UI_StatementWindow : public TweenWindow {
public:
    enum class StatementType { Inside, Outside };

    static constexpr int MAX_INPUT_LINE = 11;
    static constexpr int MAX_INPUT_LENGTH = 500;

    void SetUp() override;
    void OnClose() override { OnCloseBtnClick(); }
    /// Fills the editor from the guild's stored declaration and shows it.
    void InitObj(StatementType type);
    void OnRespInputMsgChanged(int length, const std::string& text);
    void OnClickEnterMsg();
    void OnCloseBtnClick();
    void CleanInputDesc();
    static std::string GetGuildDeclaration(StatementType type);

    const std::string& CountText() const { return countText; }

private:
    Ref<WindowFrame> frame;
    Ref<DeclarationInput> declarationInput;
    Ref<ui::Label> labelBtnConfirm;
    std::string defaultDeclaration;
    std::string oldDeclaration;
    StatementType nowStatementType = StatementType::Outside;
    std::string countText;
};
