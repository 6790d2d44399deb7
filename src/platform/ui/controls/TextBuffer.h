#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace ui {

/// A text being edited, with its caret and selection. Places count code points.
class TextBuffer {
public:
    const std::u32string& Text() const { return m_Text; }
    size_t Caret() const { return m_Caret; }
    size_t SelectionStart() const { return std::min(m_Caret, m_Anchor); }
    size_t SelectionEnd() const { return std::max(m_Caret, m_Anchor); }
    bool HasSelection() const { return m_Caret != m_Anchor; }
    std::u32string Selection() const { return m_Text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

    /// Clamped to the text. `selecting` leaves the other end of the selection where it is.
    void MoveCaret(std::ptrdiff_t place, bool selecting = false) {
        m_Caret = std::clamp<std::ptrdiff_t>(place, 0, std::ssize(m_Text));
        if (!selecting) m_Anchor = m_Caret;
    }
    void StepCaret(int step, bool selecting) {
        if (HasSelection() && !selecting) return MoveCaret(step < 0 ? SelectionStart() : SelectionEnd());
        MoveCaret(static_cast<std::ptrdiff_t>(m_Caret) + step, selecting);
    }
    void SelectAll() {
        m_Anchor = 0;
        m_Caret = m_Text.size();
    }
    /// Puts the text in the place of the selection, and the caret behind it.
    void Insert(std::u32string_view text) {
        const size_t start = SelectionStart();
        m_Text.replace(start, SelectionEnd() - start, text);
        MoveCaret(start + text.size());
    }
    /// Removes the selection or, without one, the character before (-1) or behind (1) the caret.
    void Erase(int step) {
        if (!HasSelection()) StepCaret(step, true);
        Insert({});
    }

private:
    std::u32string m_Text;
    size_t m_Caret = 0;
    size_t m_Anchor = 0;
};

}  // namespace ui
