#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/controls/TextBuffer.h"

namespace engine {
struct Keystroke;
}

namespace ui {

class Label;
class Widget;

/// Lets the player edit the text of a label while its node is selected: caret, selection, clipboard and input method.
/// What is typed is never read as markup.
class TextInput : public Control {
public:
    enum class Validation { None, Integer, Decimal, Alphanumeric };

    /// Only real changes, whether typed or set.
    Event<> onChange;
    /// Enter was pressed; the input then gives up the focus.
    Event<> onSubmit;
    /// By default the first label at or below its node. The text it starts with is the placeholder.
    Ref<Label> label;
    /// In UTF-16 units; 0 for any length.
    int limit = 0;
    /// Characters that do not pass are dropped, also from `SetValue`. A number's takes full-width digits (０-９) as
    /// the digits they are.
    Validation validation = Validation::None;
    /// Has the last word on each character.
    Delegate<bool(char32_t)> accepts;
    bool password = false;
    /// Enter breaks the line, and Ctrl+Enter submits.
    bool multiline = false;
    /// The touch that gives it the focus selects all that it holds, so that what is typed then takes its place, as in
    /// a count's field; a later touch places the caret.
    bool selectsAllOnFocus = false;

    const std::string& Value() const { return m_Value; }
    void SetValue(std::string_view value);
    void SetValueQuietly(std::string_view value);

    /// Shown while it is empty and not being edited.
    const std::string& Placeholder();
    void SetPlaceholder(std::string text);
    /// The colour of the value; by default the label's.
    Color TextColor();
    void SetTextColor(Color color);

    bool IsFocused() const { return m_Focused; }
    void SetFocused(bool focused);
    /// The input that is being edited, if any.
    static Ref<TextInput> Focused();

    DragRole RoleInDrags() const override { return m_Focused ? DragRole::Keeps : DragRole::Watches; }
    /// A double tap selects all that it holds.
    bool TakesSecondTap() const override { return true; }
    void OnSelect(bool selected) override;
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
    void OnDoubleClick() override;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnFrame() override;
    void AdoptLabel();

    void Handle(const engine::Keystroke& stroke);
    void HandleShortcut(const engine::Keystroke& stroke);
    void Submit();
    void Type(std::string_view text);
    bool Passes(char32_t character) const;
    void Commit();

    void Show();
    std::u32string EditedText() const;
    void ScrollToCaret(const std::u32string& text, size_t caret);
    void PlaceMarks(size_t caret);
    void Blink();
    Rect CaretRect(size_t place) const;
    size_t PlaceAt(Vec2 screenPoint) const;
    size_t PlaceOnLine(int linesUp) const;
    size_t PlaceNear(Vec2 pointInLabel) const;

    std::string m_Value;
    Maybe<std::string> m_Placeholder;
    Maybe<Color> m_TextColor;
    Maybe<Color> m_PlaceholderColor;
    TextBuffer m_Buffer;
    std::string m_Composition;
    /// The label shows the edited text from this place on.
    size_t m_FirstShown = 0;
    std::u32string m_Shown;
    Ref<Widget> m_CaretMark;
    /// The first line, the lines between and the last line.
    std::array<Ref<Widget>, 3> m_SelectionMarks;
    double m_BlinkStart = 0;
    bool m_Focused = false;
    /// The touch under way gave the focus, and selected all.
    bool m_SelectedByTouch = false;
    FIELDS(onChange, onSubmit, label, limit, validation, password, multiline, selectsAllOnFocus, m_Value, m_Placeholder,
           m_TextColor, m_PlaceholderColor);
};
ENUM_NAMES(TextInput::Validation, None, Integer, Decimal, Alphanumeric);

}  // namespace ui
