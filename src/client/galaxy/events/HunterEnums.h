#pragma once

#include "platform/scene/Component.h"

/// The pages and tabs of the hunter event's information window.
class HunterEnums : public engine::Component {
public:
    enum class HunterInfoPage { MAIN_PAGE = 0, RANK_PAGE = 1, INTRO_PAGE = 2 };
    enum class HunterInfoIntroPageTab { INTRO = 0, UNIT = 1, REWARD = 2, MAX = 3 };
    enum class HunterInfoIntroPageIntroContent { GAMEPLAY = 0, FLOWCHART = 1, MAX = 2 };
    enum class HunterInfoIntroPageRewardContent { ROUND = 0, TOTAL = 1, MAX = 2 };
};
