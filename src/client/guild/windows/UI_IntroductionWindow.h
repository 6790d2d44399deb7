#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class TextInput;
}  // namespace ui

/// The introduction that a player writes when applying to a guild that reviews applications. An untouched input
/// keeps its default text, which is then what is sent.
class IntroductionInput : public engine::Component {
public:
    void SetUp();
    void SetTitleText(std::string_view text);
    void SetDefaultText(std::string text);
    std::string GetInputText() const;

    Color tipsColor = Color::Rgb(0x959595);
    Color normalColor = Color::White();

private:
    void OnFrame() override;
    void CheckInputChange_();

    Ref<ui::TextInput> inputField_;
    Ref<ui::Label> titleField_, lengthField_;
    bool isSelect_ = false;
    std::string defaultText_;
};

/// The pop-up that takes that introduction and hands it to whoever registered.
class UI_IntroductionWindow : public engine::Component {
public:
    void SetUp();
    void RegisterOnJoin(Action<const std::string&> callback) { OnJoin_ = std::move(callback); }
    void PopUp();
    void Join_();
    void OnClose_();

private:
    Ref<IntroductionInput> introductionInput_;
    Action<const std::string&> OnJoin_;
};

/// A selectable language entry.
class UI_LangData : public engine::Component {
public:
    void SetUp();
    void SetText(std::string text);
    void RegisterOnSelect(Action<const std::string&> callback) { OnSelect_ = std::move(callback); }
    void ClickItem_();

    bool isActive = false;

private:
    Ref<ui::Label> normal_, select_;
    Ref<Node> normalObj_, selectObj_;
    std::string langText_;
    Action<const std::string&> OnSelect_;
    FIELDS(isActive);
};
