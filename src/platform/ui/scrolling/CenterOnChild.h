#pragma once

#include "platform/scene/Component.h"

namespace ui {

class ScrollView;

/// Makes pages of its node's children: after every drag the scroll view above glides until one is in its middle.
class CenterOnChild : public engine::Component {
public:
    float strength = 10;
    /// Fires when a child is chosen, as the glide begins.
    Event<Ref<Node>> onCentered;
    /// Fires when it has arrived.
    Event<> onFinished;

    Ref<Node> Centered() const { return m_Centered; }
    void CenterOn(const Ref<Node>& child);
    /// Chooses the child nearest to the middle, or the next one when the content was flicked.
    void Recenter();

private:
    void OnStarted() override;
    void OnDragFinished();
    Ref<ScrollView> View() const;

    Ref<Node> m_Centered;
    FIELDS(strength, onFinished);
};

}  // namespace ui
