#pragma once

#include <vector>

#include "platform/scene/Component.h"

class UIGuildGiftBoxItem;
class UIGuildGiftMainPage;
class UI_TitleController;

/// The guild's gift window: the boxes that the player holds, the guild's gift level and battery, and the big gift.
/// While a reward shows, no box opens until its trails have landed.
class UIGuildGiftMain : public engine::Component {
public:
    static inline Ref<UIGuildGiftMain> instance;

    void SetUp();
    void InitTitleCtrl();
    void InitMainPage();
    /// After the reactor is filled: the boxes' count, the bars and the big gift.
    void RefreshMainPage();
    /// At most once every half second.
    void RefreshGuildGiftBox();
    /// The box list and its count, at once: boxes that came while the window was open.
    void ShowNewBoxes();
    void OnClickBackBtn();
    void OnClickCloseBtn();
    void OnRecvUseCore(const std::vector<int>& itemIDs, const std::vector<int>& counts);

    float LastRefreshGuildGiftBoxTime = 0;
    std::vector<int> listItemID, listItemNum;
    Ref<UIGuildGiftBoxItem> m_CurGetReWardBox;
    bool bLockGainItem = false;
    bool IsGetAllReward = false;

private:
    void OnDestroyed() override;
    void OnRewardShown();

    Ref<UI_TitleController> m_TitleCtrl;
    Ref<Node> m_MainPageObj;
    Ref<UIGuildGiftMainPage> m_MainPage;
};
