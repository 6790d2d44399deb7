#pragma once

#include "platform/scene/Component.h"

/// The season-pass window.
class UI_RazeruRera : public engine::Component {
public:
    static inline Ref<UI_RazeruRera> instance;
    std::vector<std::string> m_GP_GetRewardIconStrList{};
    void ShowPage();
    /// Leaves the window stack and closes every window.
    void CloseUI();
    void SetUpWindowTitleCode();
    int WindowTitleCode() const;
    void DoGetReward(int aLv, bool bRazeruRera, bool bBigPrize);
};
