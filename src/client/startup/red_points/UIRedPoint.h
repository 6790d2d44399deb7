#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
}

/// The red dot on a button, with an optional count in its child "Label".
class UIRedPoint : public engine::Component {
public:
    /// Leaves it hidden.
    void SetUp();
    void ShowRedPoint();
    void ShowRedPointAndCount(int count);
    void HideRedPoint() { SetActive(false); }

private:
    Ref<ui::Label> m_Label;
};
