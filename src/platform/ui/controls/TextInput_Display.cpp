/*
 * Draws the input: its text in the label, and the caret and selection as sprites below the label's
 * node. Show is the entry point after a change; when focused it scrolls the text to the caret and
 * then places the marks, which are measured on the text just shown. Places count code points of
 * the whole text, while the label works in bytes of the part it shows, so CaretRect and PlaceNear
 * convert between the two by way of m_FirstShown and m_Shown.
 */
#include <algorithm>
#include <ranges>

#include "platform/base/Utf8.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/TextInput.h"

namespace ui {
namespace {

namespace utf8 = engine::utf8;

constexpr char32_t kBullet = U'•';
constexpr float kCaretWidth = 2;
constexpr double kBlinkPeriod = 1;
constexpr Color kSelectionColor{0.3f, 0.75f, 1, 0.35f};

Ref<Widget> AddMark(const Ref<Label>& label, std::string name) {
    const Ref<Node> node = Node::Create(std::move(name), label->GetNode());
    node->SetLayer(label->GetNode()->Layer());
    const Ref<Sprite> mark = node->AddComponent<Sprite>();
    mark->SetSprite("white");
    return mark;
}

void Cover(const Ref<Widget>& mark, Rect rect, Color color) {
    mark->GetNode()->SetLocalPosition(Vec3(rect.Center()));
    mark->SetSize(rect.Size());
    mark->SetColor(color);
}

void Remove(Ref<Widget>& mark) {
    if (!mark) return;
    mark->SetEnabled(false);
    // Clears the caller's reference too, which tells PlaceMarks to make new marks at the next
    // focus.
    std::exchange(mark, nullptr)->GetNode()->Destroy();
}

}  // namespace

void TextInput::Show() {
    AdoptLabel();
    const bool showsPlaceholder = m_Value.empty() && !m_Focused;
    label->SetMarkup(showsPlaceholder);
    label->SetColor(showsPlaceholder ? *m_PlaceholderColor : *m_TextColor);
    if (m_Focused) {
        // EditedText inserts the composition at the buffer's caret, so the visible caret belongs
        // behind it.
        const size_t caret = m_Buffer.Caret() + utf8::Decode(m_Composition).size();
        ScrollToCaret(EditedText(), caret);
        return PlaceMarks(caret);
    }
    label->SetText(showsPlaceholder ? *m_Placeholder : utf8::Encode(EditedText()));
    Remove(m_CaretMark);
    for (Ref<Widget>& mark : m_SelectionMarks) Remove(mark);
}

std::u32string TextInput::EditedText() const {
    std::u32string text = m_Buffer.Text();
    text.insert(m_Buffer.Caret(), utf8::Decode(m_Composition));
    // One bullet for each code point, so places in the hidden text stay valid in the shown one.
    if (password) std::ranges::fill(text, kBullet);
    return text;
}

/// Shows as much round the caret as the label has room for.
void TextInput::ScrollToCaret(const std::u32string& text, size_t caret) {
    // Tries a part by putting it in the label, so the label holds the last attempt until the final
    // SetText below. Text that had to be cut or made smaller does not fit.
    const auto fits = [&](size_t first, size_t end) {
        label->SetText(utf8::Encode(std::u32string_view(text).substr(first, end - first)));
        return !label->IsCut() && label->ShownFontSize() >= label->FontSize();
    };
    size_t end = text.size();
    if (fits(0, end)) {
        m_FirstShown = 0;
    } else {
        // Moves the start no further than the caret requires. With room for 8 letters, a start at
        // 0 and the caret at 10, the start becomes 2. A caret before the old start becomes the
        // start itself.
        const auto starts = std::views::iota(std::min(m_FirstShown, caret), caret);
        m_FirstShown =
            *starts.begin() +
            (std::ranges::partition_point(starts, [&](size_t first) { return !fits(first, caret); }) - starts.begin());
        // Whatever room is left behind the caret is filled with the text that follows; the search
        // counts how many further ends still fit.
        const auto ends = std::views::iota(caret + 1, text.size() + 1);
        end = caret + (std::ranges::partition_point(ends, [&](size_t last) { return fits(m_FirstShown, last); }) -
                       ends.begin());
    }
    m_Shown = text.substr(m_FirstShown, end - m_FirstShown);
    label->SetText(utf8::Encode(m_Shown));
}

Rect TextInput::CaretRect(size_t place) const {
    // A place outside the shown part moves to its nearer edge, so a selection that runs out of
    // view is drawn up to there.
    const size_t shown = std::clamp(place, m_FirstShown, m_FirstShown + m_Shown.size()) - m_FirstShown;
    return label->CaretRect(utf8::Encode(std::u32string_view(m_Shown).substr(0, shown)).size());
}

void TextInput::PlaceMarks(size_t caret) {
    // The caret's mark stands for all four, as they are made and removed together.
    if (!m_CaretMark) {
        m_CaretMark = AddMark(label, "Caret");
        for (Ref<Widget>& mark : m_SelectionMarks) mark = AddMark(label, "Selection");
    }
    const Rect at = CaretRect(caret);
    Cover(m_CaretMark, {at.x - kCaretWidth / 2, at.y, kCaretWidth, at.height}, *m_TextColor);
    // Restarts the blinking, so the caret is visible right after a change.
    m_BlinkStart = Time::UnscaledNow();

    // What is being composed is marked like a selection.
    const bool composing = !m_Composition.empty();
    const Rect from = CaretRect(composing ? m_Buffer.Caret() : m_Buffer.SelectionStart());
    const Rect to = composing ? at : CaretRect(m_Buffer.SelectionEnd());
    const Rect text = label->TextRect();
    const bool oneLine = from.y == to.y;
    // Up to the end of the selection if it stays on one line, otherwise to the right edge of the
    // text.
    Cover(m_SelectionMarks[0], Rect::MinMax(from.Min(), {oneLine ? to.x : text.XMax(), from.YMax()}), kSelectionColor);
    // With y growing upwards, lines at 60 and 0 that are 20 high leave 20 to 60 to cover. On one
    // line or neighbouring ones the max keeps the height from going negative.
    Cover(m_SelectionMarks[1], Rect::MinMax({text.x, to.YMax()}, {text.XMax(), std::max(from.y, to.YMax())}),
          kSelectionColor);
    Cover(m_SelectionMarks[2], Rect::MinMax({oneLine ? to.x : text.x, to.y}, {to.x, to.YMax()}), kSelectionColor);
}

void TextInput::Blink() {
    if (m_CaretMark)
        m_CaretMark->SetEnabled(std::fmod(Time::UnscaledNow() - m_BlinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
}

size_t TextInput::PlaceAt(Vec2 screenPoint) const {
    return PlaceNear(label->GetNode()->ToLocal(Root::ScreenToWorld(screenPoint)).XY());
}

size_t TextInput::PlaceOnLine(int linesUp) const {
    const Rect caret = CaretRect(m_Buffer.Caret());
    // Steps from the caret's centre by a line's height and spacing; a positive count goes up.
    return PlaceNear(caret.Center() + Vec2{0, linesUp * (caret.height + label->LineSpacing())});
}

size_t TextInput::PlaceNear(Vec2 pointInLabel) const {
    // With m_FirstShown at 4, an offset of 6 bytes into bullets of 3 bytes each is place 6.
    return m_FirstShown + utf8::Decode(std::string_view(label->Text()).substr(0, label->OffsetAt(pointInLabel))).size();
}

}  // namespace ui
