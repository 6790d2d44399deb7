/*
 * Keeps the full text and gives the label a growing prefix of it. Time adds to `m_Owed`, each
 * visible character takes one from it, and `NextStop` keeps every cut between whole characters or
 * tags. Reaching the end goes through `Finish`, which also serves callers who want to skip ahead.
 */
#include "platform/ui/Typewriter.h"

#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

namespace ui {

REGISTER_COMPONENT(Typewriter);

namespace {

// Counted between the brackets; a longer stretch is typed as plain characters.
constexpr size_t kLongestTag = 10;

}  // namespace

size_t Typewriter::NextStop(std::string_view text, size_t at) {
    if (at >= text.size()) return text.size();
    if (text[at] == '[') {
        const size_t close = text.find(']', at);
        if (close != std::string_view::npos && close - at <= kLongestTag + 1 &&
            engine::IsMarkupTag(text.substr(at, close - at + 1))) {
            return close + 1;
        }
    }
    size_t end = at + 1;
    // The continuation bytes of a UTF-8 character.
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end;
}

void Typewriter::Restart() {
    const Ref<Label> label = GetComponent<Label>();
    // Copies the text out of the label before `Show` empties the label.
    Restart(label ? label->Text() : std::string());
}

void Typewriter::Restart(std::string text) {
    m_Text = std::move(text);
    m_Shown = 0;
    m_Owed = 0;
    Show();
    SetEnabled(true);
}

void Typewriter::Finish() {
    m_Shown = m_Text.size();
    Show();
    // Only a running typewriter reports its end, so a second call fires nothing.
    if (!IsEnabled()) return;
    SetEnabled(false);
    // Fired from a copy and after switching off, so that a handler may call `Restart` and keep it
    // typing.
    const Event<> finished = onFinished;
    finished();
}

void Typewriter::OnFrame() {
    // Fractions carry over: 20 characters a second at 60 frames add a third each frame, so one
    // appears about every third frame.
    m_Owed += charsPerSecond * (realTime ? Time::UnscaledDelta() : Time::Delta());
    while (m_Owed >= 1 && m_Shown < m_Text.size()) {
        const size_t start = m_Shown;
        m_Shown = NextStop(m_Text, start);
        // A tag costs no time: it is not a character that the reader sees.
        const bool tagged = m_Text[start] == '[' && m_Shown - start > 1;
        if (!tagged) m_Owed -= 1;
    }
    Show();
    if (m_Shown >= m_Text.size()) Finish();
}

void Typewriter::Show() {
    if (const Ref<Label> label = GetComponent<Label>()) label->SetText(std::string_view(m_Text).substr(0, m_Shown));
}

}  // namespace ui
