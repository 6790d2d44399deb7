#pragma once

#include "platform/scene/Component.h"

/// The reveal's last prompt: its button closes the reveal and gives the window back.
class EndLotteryAnim_Crest : public engine::Component {
public:
    void SetUp();
    void EnableEndLotteryAnim();
    void GetClick();
};
