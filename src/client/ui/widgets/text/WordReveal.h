#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

/// What RandomWords and ShowWords share: a text that a label shows one character at a time.
class WordReveal : public engine::Component {
public:
    /// Plays again every two seconds, for trying it out.
    bool LoopTest = false;
    /// Above 0, the whole text takes this long.
    float TotalTime = 0;
    /// Gives the parent a DynamicSizeContainer.
    bool Dynamic_Widget = false;
    /// The label's size with its whole text.
    Vec2 ObjectSize;

    /// Empties the node's label and begins to reveal the text there.
    virtual void SetString(Ref<Node> LableObj, std::string_view strString);
    /// Part of the text is still to come.
    bool IsRevealing() const { return m_Label && strIndex < strShow.size(); }

protected:
    /// Takes the text that its own label shows now.
    void AdoptOwnLabel();
    void Restart(Ref<ui::Label> label, std::string_view text);
    /// The seconds for each character that make it take TotalTime, or else `usual`.
    float PaceOr(float usual) const { return TotalTime > 0 && !strShow.empty() ? TotalTime / strShow.size() : usual; }
    void ShowRevealed(std::string_view tail = {});

    Ref<ui::Label> m_Label;
    std::u32string strShow;
    size_t strIndex = 0;
    float ActTime = 0;

private:
    Task LoopTest_Fun();

    FIELDS(LoopTest, TotalTime, Dynamic_Widget, ObjectSize);
};
