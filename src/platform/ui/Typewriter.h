#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace ui {

class Label;

/// Types out the text of the label on its node a character at a time. A markup tag of the label (`[b]`, `[-]`,
/// `[FF8000]`, ...) appears whole, so that the text never shows half a tag.
class Typewriter : public engine::Component {
public:
    /// Starts again from nothing with the label's whole text as it is now.
    void Restart();
    /// Starts again from nothing with `text`.
    void Restart(std::string text);
    /// Shows the whole text at once and stops.
    void Finish();
    bool IsTyping() const { return IsEnabled(); }
    /// Bytes of the text shown so far.
    size_t Shown() const { return m_Shown; }

    float charsPerSecond = 20;
    bool realTime = true;
    Event<> onFinished;

    /// Where the character or tag that starts at `at` ends.
    static size_t NextStop(std::string_view text, size_t at);

private:
    void OnFrame() override;
    void Show();

    std::string m_Text;
    size_t m_Shown = 0;
    float m_Owed = 0;

    FIELDS(charsPerSecond, realTime);
};

}  // namespace ui
