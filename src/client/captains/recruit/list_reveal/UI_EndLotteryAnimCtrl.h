/*
 * Shows and hides a prompt, replaying on each Play() the tweeners that SetUp() gathered.
 */
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Tweener;
}

/// The list reveal's end prompt.
class UI_EndLotteryAnimCtrl : public engine::Component {
public:
    void SetUp();
    void Play();
    void Hide();

private:
    void ReTween_();

    std::vector<Ref<ui::Tweener>> tweeners_;
};
