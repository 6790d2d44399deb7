/*
 * Edits a text through keystrokes, touches and code. m_Buffer holds the text with its caret, and
 * m_Value is its UTF-8 copy that listeners see. While focused, OnFrame passes keystrokes to
 * Handle, which changes the buffer and then commits it through SetValue. Typed, pasted and
 * assigned text all go through Type, which filters it and keeps to the limit. Focus follows the
 * selection in Events and takes effect in OnSelect.
 */
#include "platform/ui/controls/TextInput.h"

#include <utility>

#include "platform/base/Utf8.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Events.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"

namespace ui {
namespace {

namespace utf8 = engine::utf8;
using engine::Key;

Ref<TextInput> g_Focused;

int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

/// A Japanese or Chinese keyboard types digits in their full-width forms; a number takes them as the digits they are.
char32_t AsDigit(char32_t character) {
    constexpr char32_t kFullWidthZero = 0xFF10, kFullWidthNine = 0xFF19;
    // The full-width five, 0xFF15, lies 5 above the full-width zero and becomes '5'.
    return character >= kFullWidthZero && character <= kFullWidthNine ? U'0' + (character - kFullWidthZero) : character;
}

}  // namespace

REGISTER_COMPONENT(TextInput);

void TextInput::SetValue(std::string_view value) {
    const std::string before = m_Value;
    SetValueQuietly(value);
    if (m_Value != before) onChange();
}

void TextInput::SetValueQuietly(std::string_view value) {
    // A listener that writes back what was typed must not move the caret.
    if (value != utf8::Encode(m_Buffer.Text())) {
        // Emptied first, so that Type measures the limit and checks a number from the start.
        m_Buffer = {};
        Type(value);
    }
    // Read back from the buffer, since Type may have dropped part of what was asked for.
    m_Value = utf8::Encode(m_Buffer.Text());
    Show();
}

const std::string& TextInput::Placeholder() {
    AdoptLabel();
    return *m_Placeholder;
}

void TextInput::SetPlaceholder(std::string text) {
    m_Placeholder = std::move(text);
    Show();
}

Color TextInput::TextColor() {
    AdoptLabel();
    return *m_TextColor;
}

void TextInput::SetTextColor(Color color) {
    // Comes first so that the placeholder's colour, if not yet known, derives from the label's
    // colour and not from the new one.
    AdoptLabel();
    m_TextColor = color;
    Show();
}

// Changes the selection in Events; m_Focused itself changes in OnSelect.
void TextInput::SetFocused(bool focused) {
    if (focused) {
        Events::Select(GetNode());
    } else if (Events::Selected() == GetNode()) {
        Events::Select(nullptr);
    }
}

Ref<TextInput> TextInput::Focused() {
    return g_Focused;
}

void TextInput::OnSelect(bool selected) {
    if (selected == m_Focused) return;
    m_Focused = selected;
    m_Composition.clear();
    m_FirstShown = 0;
    if (selected) {
        g_Focused = this;
        // Focus given by code, without a touch under way, puts the caret at the end instead.
        m_SelectedByTouch = selectsAllOnFocus && static_cast<bool>(Events::CurrentTouch());
        if (m_SelectedByTouch) {
            m_Buffer.SelectAll();
        } else {
            m_Buffer.MoveCaret(m_Buffer.Text().size());
        }
    } else if (g_Focused.Get() == this) {
        // Reached only if no other input has taken over g_Focused; otherwise ending the text entry
        // here would cut off that one.
        g_Focused = nullptr;
        engine::Input::EndTextEntry();
    }
    Show();
}

void TextInput::OnPress(bool pressed) {
    const Maybe<TouchState> touch = Events::CurrentTouch();
    // The touch that selected all leaves the selection as it is, until it lets go.
    if (std::exchange(m_SelectedByTouch, m_SelectedByTouch && pressed)) return;
    // A release does nothing more, so the anchor set by the press stays for the selection that a
    // drag extends.
    if (!pressed || !touch || !m_Focused) return;
    m_Buffer.MoveCaret(PlaceAt(touch->position));
    Show();
}

void TextInput::OnDrag(Vec2) {
    const Maybe<TouchState> touch = Events::CurrentTouch();
    if (!touch || !m_Focused || m_SelectedByTouch) return;
    m_Buffer.MoveCaret(PlaceAt(touch->position), true);
    Show();
}

void TextInput::OnDoubleClick() {
    m_Buffer.SelectAll();
    Show();
}

void TextInput::OnCreated() {
    GetOrAddComponent<HitBox>();
    // A buffer that SetValueQuietly has already filled is kept.
    if (m_Buffer.Text().empty()) m_Buffer.Insert(utf8::Decode(m_Value));
    Show();
}

void TextInput::OnDisabled() {
    if (m_Focused) OnSelect(false);
}

void TextInput::OnFrame() {
    if (!m_Focused) return;
    engine::Input::BeginTextEntry(label->ScreenRect());
    // Taken before the loop, so strokes without text are dropped on the basis of the last
    // composition shown, while those with text still get through. Focus is checked for each
    // stroke, because Enter or Escape may end it midway.
    const bool wasComposing = !m_Composition.empty();
    for (const engine::Keystroke& stroke : engine::Input::Keystrokes()) {
        // While an input method composes, the keys are its own.
        if (m_Focused && !(wasComposing && stroke.text.empty())) Handle(stroke);
    }
    if (m_Focused && m_Composition != engine::Input::Composition()) {
        m_Composition = engine::Input::Composition();
        Show();
    }
    Blink();
}

void TextInput::AdoptLabel() {
    constexpr float kPlaceholderAlpha = 0.45f;
    if (!label) label = GetNode()->FindInChildren<Label>(true);
    // Must be read before Show first writes to the label, or the input's own text would be taken
    // for the placeholder. Values that are already set stay.
    if (!m_Placeholder) m_Placeholder = label->Text();
    if (!m_TextColor) m_TextColor = label->GetColor();
    if (!m_PlaceholderColor) m_PlaceholderColor = m_TextColor->WithAlpha(m_TextColor->a * kPlaceholderAlpha);
}

void TextInput::Handle(const engine::Keystroke& stroke) {
    // The letters of the shortcuts have no case below, so they fall through to Commit; Enter with
    // control is handled in the switch.
    if (stroke.control) HandleShortcut(stroke);
    switch (stroke.key) {
        case Key::None: Type(stroke.text); break;
        case Key::Backspace: m_Buffer.Erase(-1); break;
        case Key::Delete: m_Buffer.Erase(1); break;
        case Key::Left: m_Buffer.StepCaret(-1, stroke.shift); break;
        case Key::Right: m_Buffer.StepCaret(1, stroke.shift); break;
        case Key::Up: m_Buffer.MoveCaret(PlaceOnLine(1), stroke.shift); break;
        case Key::Down: m_Buffer.MoveCaret(PlaceOnLine(-1), stroke.shift); break;
        case Key::Home: m_Buffer.MoveCaret(0, stroke.shift); break;
        case Key::End: m_Buffer.MoveCaret(m_Buffer.Text().size(), stroke.shift); break;
        // Drops the focus but keeps the text, which earlier strokes have already committed.
        case Key::Escape: return SetFocused(false);
        case Key::Enter:
        case Key::PadEnter:
            if (!multiline || stroke.control) return Submit();
            Type("\n");
            break;
        default: break;
    }
    // Also runs when just the caret moved: the value is then unchanged and raises no event, but
    // the marks are redrawn.
    Commit();
}

void TextInput::HandleShortcut(const engine::Keystroke& stroke) {
    if (stroke.key == Key::A) m_Buffer.SelectAll();
    if (stroke.key == Key::V) Type(engine::Device::Clipboard());
    // A password is neither copied nor cut, though it can be pasted over.
    if ((stroke.key == Key::C || stroke.key == Key::X) && m_Buffer.HasSelection() && !password) {
        engine::Device::SetClipboard(utf8::Encode(m_Buffer.Selection()));
        if (stroke.key == Key::X) m_Buffer.Insert({});
    }
}

void TextInput::Submit() {
    onSubmit();
    // A listener may have removed the input, so its node is checked first.
    if (GetNode()) SetFocused(false);
}

void TextInput::Type(std::string_view text) {
    // The selection does not count, as the first inserted character replaces it. With a limit of 5
    // and 2 of 4 letters selected, the count starts at 2 and three more letters fit.
    int length = utf8::Length(utf8::Encode(m_Buffer.Text())) - utf8::Length(utf8::Encode(m_Buffer.Selection()));
    for (char32_t character : utf8::Decode(text)) {
        if (character == '\t' || (character == '\n' && !multiline)) character = ' ';
        if (validation == Validation::Integer || validation == Validation::Decimal) character = AsDigit(character);
        if (!Passes(character)) continue;
        // Comes after the filter, so dropped characters use up no room. The first one that does
        // not fit ends the typing, even if a shorter one follows.
        if (limit > 0 && (length += Utf16Units(character)) > limit) return;
        m_Buffer.Insert({&character, 1});
    }
}

bool TextInput::Passes(char32_t character) const {
    const bool isControl = (character < ' ' && character != '\n') || character == 0x7F;
    if (isControl || (accepts && !accepts(character))) return false;
    if (validation == Validation::None) return true;
    // The range check comes first because isalnum is undefined for values beyond an unsigned char.
    if (validation == Validation::Alphanumeric) return character < 0x80 && std::isalnum(static_cast<int>(character));

    // The character is judged as if it had replaced the selection: in "1.5" a second point is
    // refused, unless the first one is selected.
    const std::u32string_view text = m_Buffer.Text();
    const std::u32string_view before = text.substr(0, m_Buffer.SelectionStart());
    const std::u32string_view after = text.substr(m_Buffer.SelectionEnd());
    // Nothing may go in front of a minus sign, which also rules out a second one.
    if (after.starts_with('-')) return false;
    if (character == '.')
        return validation == Validation::Decimal && before.find('.') == text.npos && after.find('.') == text.npos;
    return IsDigit(character) || (character == '-' && before.empty());
}

void TextInput::Commit() {
    // The buffer already equals this value, so SetValue leaves the caret where it is.
    SetValue(utf8::Encode(m_Buffer.Text()));
}

}  // namespace ui
