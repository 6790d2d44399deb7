#pragma once

#include "platform/scene/Component.h"

namespace ui {

class Label;

/// Paragraphs shown in one label. Inside a scroll view, a label that grows in height can be scrolled through.
class TextList : public engine::Component {
public:
    /// By default the first label at or below its node.
    Ref<Label> label;
    /// Older paragraphs are dropped.
    int maxParagraphs = 100;
    /// Scrolls to each new paragraph, as a chat does, instead of staying at the top.
    bool followEnd = false;

    void Add(std::string paragraph);
    void Clear();
    int Count() const { return static_cast<int>(m_Paragraphs.size()); }
    Ref<Label> GetLabel() const;

private:
    void Show();

    std::vector<std::string> m_Paragraphs;
    FIELDS(label, maxParagraphs, followEnd);
};

}  // namespace ui
