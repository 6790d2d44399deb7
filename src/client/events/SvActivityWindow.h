#pragma once

#include <map>
#include <vector>

#include "client/core_bridge/records/ActivityData.h"
#include "platform/scene/Component.h"

class SvActivityDayItem;
class UIItemIcon;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// The novice check-in window, a pop-up of the pop-up host: one novice check-in at a time with up to seven day
/// cards. In show-all mode it goes through the whole novice list, one activity after another. A day's claim waits
/// for the core's answer before another is sent.
class SvActivityWindow : public engine::Component {
public:
    static constexpr int kDays = 7;
    static constexpr std::string_view TEXTURE_PATH = "UI/PickUpDaily";
    static constexpr std::string_view STR_PLAYERPREF_LASTUTCDAY = "STR_PLAYERPREF_LASTUTCDAY";

    void SetUp();
    /// Shows the activity at a place of the novice list; a place outside it shows nothing.
    void SetPageInfo(int activityIdx);
    /// Starts show-all mode.
    void SetPageInfo();
    /// Run once, when the window next closes.
    void RegisterOnCloseUIAction(Action<> action) { OnCloseUIAction = std::move(action); }
    /// Closes, or in show-all mode goes on to the next activity.
    void CloseUI();

    static inline bool IsTutorailFirstDone = false;
    /// Whether it has opened by itself in this run; nothing clears it.
    static inline bool HaveAutoPopUpToday = false;
    /// The event that it shows, 0 while closed.
    static int ActivityID() { return _ActivityID; }
    static int ActivityIndex() { return _CurShowActivityIdx; }
    static const Maybe<ActivityData>& Data() { return _Data; }
    /// Whether the server's day of the month differs from the one stored last time, which it then stores.
    static bool IsNewDay();
    std::vector<Ref<SvActivityDayItem>> Cards() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    static inline int _ActivityID = 0;
    static inline int _CurShowActivityIdx = 0;
    static inline bool _ShowAllActivity = false;
    static inline Maybe<ActivityData> _Data;

    Ref<Node> m_Title;
    Ref<ui::Label> LabelCheckInTime;
    Ref<Node> TextureHero;
    Action<> OnCloseUIAction;
    bool m_Bound = false;
};

/// One day card of the novice check-in window.
class SvActivityDayItem : public engine::Component {
public:
    static constexpr std::string_view ITEM_FX_RES_PATH = "UI/Effect/Prefab/UI_Fx_IconItem_Glow_01";

    /// Binds the card the first time, and binds it again whenever the check-in row changes, so that a card shows
    /// the rewards and day of the activity now shown.
    void SetUp(int dataID);
    void SetItemInfo();
    void SetState(bool claimed, bool claimable);
    void SetToday(bool today);
    void CheckDay();
    static void OnRespGetRewardActivity(int result, int dropID);
    /// The text of the day without its colour codes; an unmatched "[" stays.
    static std::string StripCodes(std::string_view text);

    bool IsClaimable() const { return m_isAvaliable; }
    bool IsClaimed() const;
    bool IsToday() const;
    const Maybe<DailyCheckInData>& Row() const { return m_data; }
    /// The card whose claim waits for the core's answer.
    static Ref<SvActivityDayItem> Waiting() { return _CurCheckItem; }
    static void ForgetWaitingClaim() { _CurCheckItem = nullptr; }

private:
    struct SvActivityItem {
        Ref<Node> GoItem, GoFx;
        Ref<UIItemIcon> ItemIcon;
        int m_ItemID = 0;
    };

    void OnClickContent();
    void OnClickItem(int slot);
    /// Whether a card not yet due when the page was drawn is due now; if so the page is drawn again.
    bool BecameDue();

    static inline Ref<SvActivityDayItem> _CurCheckItem;

    Ref<ui::Sprite> SpriteBg;
    Ref<ui::Label> LabelDayTitle;
    Ref<Node> GoClaimed, GoDayItem, GoTodayFx;
    std::vector<Ref<Node>> m_ItemSlots;
    bool m_inited = false;
    bool m_isAvaliable = false;
    Maybe<DailyCheckInData> m_data;
    std::vector<SvActivityItem> m_itemDatas;
};
