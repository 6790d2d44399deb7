#include <ranges>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/economy/SyspluginRazeruRera.h"
#include "client/events/ActivityMgr.h"
#include "client/events/UI_RazeruRera.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/events/special/UI_SV_ActivityType03.h"
#include "client/events/special/UI_SV_ActivityType04.h"
#include "client/events/special/UI_SV_ActivityType05.h"
#include "client/events/special/UI_SV_ActivityType15.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/pve/UI_QuestDaily.h"
#include "client/pve/UI_QuestMgr.h"
#include "client/shop/stores/SV_Crest_Store.h"
#include "client/ui/widgets/tabs/UITabRightItem.h"
#include "core_api/Resource.h"
#include "core_api/enums/QuestType.h"
#include "core_api/enums/RedpointType.h"

#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

/// What the quest window offers to collect: the main and side quests and the daily ones whose rewards wait, and the
/// daily score's chests that are reached and not yet opened.
int ClaimableQuests() {
    int claimable = 0;
    const auto count = [&](const std::vector<int>& ids, int type) {
        for (const int id : ids) {
            const UI_QuestMgr::QuestContentData row = UI_QuestMgr::ContentOf(id);
            claimable += row.info && row.HasData() && row.data.m_Type == type && row.State() == QuestInfo::STATE_REWARD;
        }
    };
    count(SyspluginQuest::GetNewHistory(), QuestType::QUEST_MAIN_AND_SUB);
    count(SyspluginQuest::GetNewChallenge(), QuestType::QUEST_DAILY);
    for (int step = 1; step <= UI_QuestDaily::kSteps; ++step)
        claimable +=
            SyspluginQuest::IsDailyTargetDone(step) && !SyspluginQuest::IsDailyTargetReward(static_cast<int8_t>(step));
    return claimable;
}

/// A red point that shows no count, or one too large to show ("99+"), stands for something to claim.
constexpr int kDot = -1;

/// The count on a red point, or `kDot`, when it shows.
Maybe<int> DotCount(const Ref<Node>& dot) {
    if (!dot || !IsShown(dot)) return {};
    const Ref<ui::Label> count = dot->FindInChildren<ui::Label>();
    const std::optional<int> shown = count ? engine::TryParse<int>(count->Text()) : std::nullopt;
    return shown ? *shown : kDot;
}

/// The count on a red point of the HUD, or `kDot`, when it shows.
Maybe<int> HudCount(std::string_view path) {
    if (!MainUIMgr::instance) return {};
    return DotCount(engine::FindOptional(MainUIMgr::instance->GetNode(), path));
}

/// Whether a red point says what its window offers.
bool Counts(int badge, int offered) {
    return badge == kDot ? offered > 0 : badge == offered;
}

/// Whether a window of that kind is open on screen.
template <class Window>
bool IsOpen() {
    const Ref<Window> window = Window::instance;
    return window && window->GetNode()->IsActiveInHierarchy();
}

/// What the mail window counts on its tabs: the unread mail of each box.
int UnreadMail() {
    using enum RedpointType;
    int unread = 0;
    for (const RedpointType type : {MAIL_SYSTEM, MAIL_BACKSTAGE, MAIL_BATTLE, MAIL_PERSONAL, MAIL_GUILD})
        unread += SysPluginRedPoint::GetRedpointCount(type);
    return unread;
}

/// What the bag marks as new: the new kinds that the player still holds.
int NewItemsHeld() {
    int size = 0;
    std::vector<int> points, types;
    SysPluginRedPoint::GetRedpointByType(RedpointType::NEWITEM, size, points, types);
    std::set<int> held;
    for (size_t i = 1; i < points.size(); i += 2)
        if (core_api::GamePlayer_GetResourceValue(points[i]) > 0) held.insert(points[i]);
    return static_cast<int>(held.size());
}

/// What the season pass's rewards page offers to take: the free and, with the pass, the paid reward of each level
/// reached, and the big prize.
int SeasonRewardsWaiting() {
    const int period = SyspluginRazeruRera::GetRazeruReraCurrentPeriod();
    std::vector<Designer_RazeruReraData> levels;
    Designer_RazeruReraData prize;
    for (const Designer_RazeruReraData& row : DataTableManager::GetRazeruReraDataList()) {
        if (row.Period != period) continue;
        row.Type != 0 ? levels.push_back(row) : void(prize = row);
    }
    uint32_t score = 0, level = 0, expiry = 0;
    SyspluginRazeruRera::GetRazeruReraLevelInfo(score, level);
    level = UI_RazeruRera::LevelOf(score, levels);
    const bool paid = SyspluginRazeruRera::GetRazeruReraValidInfo(expiry);
    const auto waits = [&](int at, bool onPaid, uint8_t kind) {
        return (!onPaid || paid) && level >= static_cast<uint32_t>(std::max(at, 0)) &&
               !SyspluginRazeruRera::IsRazeruReraReward(static_cast<uint8_t>(at), onPaid, kind);
    };
    int waiting = period > 0 && waits(prize.Level, true, SyspluginRazeruRera::kBigPrize);
    for (const Designer_RazeruReraData& row : levels) {
        waiting += waits(row.Level, false, SyspluginRazeruRera::kLevelReward);
        waiting += waits(row.Level, true, SyspluginRazeruRera::kLevelReward);
    }
    return waiting;
}

/// What the page of an event offers to collect, the rewards reached and not taken, as the page counts them; nothing for
/// a page that gives no rewards to collect (the exchange, whose reminder stands for nothing to collect, a showcase, a
/// poster).
Maybe<int> EventRewardsOffered(const ActivityData& data) {
    switch (UI_SV_Activity::KindOf(data)) {
        case UI_SV_Activity::Kind_03: return UI_SV_ActivityType03::GetRewardRedPoint(data.m_ID);
        case UI_SV_Activity::Kind_04: return UI_SV_ActivityType04::GetRewardRedPoint(data.m_ID);
        case UI_SV_Activity::Kind_05: return UI_SV_ActivityType05::GetRewardRedPoint(data.m_ID);
        case UI_SV_Activity::Kind_15: return UI_SV_ActivityType15::GetRewardRedPoint(data.m_ID);
        case UI_SV_Activity::Kind_11: {
            const Maybe<GroupActivityRewardRedPoint> group = SysPluginActivity::GetGroupActivityRedPoint(data.m_ID);
            return group ? std::abs(group->TotalRewardCount - group->TresureCount) : 0;
        }
        default: return {};
    }
}

/// Whether the events window is open with its list of events.
bool EventsListed() {
    const Ref<UI_SV_Activity> window = UI_SV_Activity::instance;
    return window && window->GetNode()->IsActiveInHierarchy() && !window->Listed().empty();
}

/// What the events window offers to collect: the rewards that the page of each event that it lists offers; and while
/// it is not open, what it would offer if it opened now, so that a reward that comes in the moments that the window
/// takes to open is told from a red point that counted wrong before.
int EventRewardsWaiting() {
    int waiting = 0;
    if (EventsListed()) {
        for (const ActivityData& data : UI_SV_Activity::instance->Listed()) waiting += EventRewardsOffered(data).Or(0);
        return waiting;
    }
    for (const ActivityData& data : ActivityMgr::Instance().activityDataList)
        if (UI_SV_Activity::GetsTab(data)) waiting += EventRewardsOffered(data).Or(0);
    return waiting;
}

/// The tabs of the events window whose red point does not say what their event's page offers to collect: a tab
/// without one over rewards that wait, or one that counts other than they are.
std::vector<std::string> UntrueEventTabs() {
    std::vector<std::string> untrue;
    const Ref<UI_SV_Activity> window = UI_SV_Activity::instance;
    if (!window) return untrue;
    for (const Ref<UITabRightItem>& tab : window->GetNode()->FindAllInChildren<UITabRightItem>()) {
        if (!tab->GetNode()->IsActiveInHierarchy()) continue;
        const auto listed = std::ranges::find(window->Listed(), tab->GetTabClass(), &ActivityData::m_ID);
        if (listed == window->Listed().end()) continue;
        const Maybe<int> offered = EventRewardsOffered(*listed);
        if (!offered) continue;
        const Maybe<int> dot = DotCount(tab->Child("RedPoint"));
        if (dot ? Counts(*dot, *offered) : *offered == 0) continue;
        const std::string read = !dot ? "none" : *dot == kDot ? "a dot" : std::to_string(*dot);
        untrue.push_back(fmt::format("{} showed {} and offers {}", listed->ActivityName(), read, *offered));
    }
    return untrue;
}

/// The count on a red point of the HUD as it is set, or `kDot`, whether the HUD shows or not: a window over it may
/// hide it.
Maybe<int> HudCountAsSet(std::string_view path) {
    const Ref<Node> dot = MainUIMgr::instance ? engine::FindOptional(MainUIMgr::instance->GetNode(), path) : nullptr;
    if (!dot || !dot->IsActive()) return {};
    const Ref<ui::Label> count = dot->FindInChildren<ui::Label>(true);
    const std::optional<int> shown = count ? engine::TryParse<int>(count->Text()) : std::nullopt;
    return shown ? *shown : kDot;
}

/// A red point of the HUD, and the window behind it that shows what it counts.
struct BadgeKind {
    std::string_view badge, window;
    Maybe<int> (*count)();
    bool (*open)();
    int (*offered)();
    /// For a red point that counts only with the answer to a request of its own: the point, and how long the answer
    /// may take, the longest delay of a request and the core's step of a second before it tells of a change.
    std::string_view answered{};
    double answerTakes = 0;
};

const BadgeKind kBadges[] = {
    {"quest tip", "quest window", [] { return HudCount("Main/Left/Quest_Done/Sprite_Base/Redpoint"); },
     [] { return UI_QuestMgr::Instance() && UI_QuestMgr::Instance()->GetNode()->IsActiveInHierarchy(); },
     &ClaimableQuests},
    {"mail", "mail window", [] { return HudCount("Main/Bottom/Menu/TableHome/Grid/Mail/Redpoint"); },
     &IsOpen<UIMailMainMgr2>, &UnreadMail},
    {"items", "bag", [] { return HudCount("Main/Bottom/Menu/TableHome/Grid/Inventory/Redpoint"); },
     [] {
         return IsOpen<SV_Crest_Store>() &&
                SV_Crest_Store::instance->CurStoreKind() == SV_Crest_Store::KIND_ITEMPACKAGE;
     },
     &NewItemsHeld},
    {"season pass", "season pass", [] { return HudCount("Main/Right/Table/RazeruRera/Redpoint"); },
     &IsOpen<UI_RazeruRera>, &SeasonRewardsWaiting},
    {"events", "events window", [] { return HudCount("Main/Right/Table/Activity/Redpoint"); }, &EventsListed,
     &EventRewardsWaiting, "Main/Right/Table/Activity/Redpoint", 10},
};

}  // namespace

void Driver::ExpectBadgesTrue() {
    m_Badges.resize(std::size(kBadges));
    for (size_t i = 0; i < std::size(kBadges); ++i) {
        const BadgeKind& kind = kBadges[i];
        BadgeSeen& seen = m_Badges[i];
        const bool open = kind.open();
        const bool wasOpen = std::exchange(seen.open, open);
        const bool opened = open && !wasOpen;
        // Something may be done, or a daily reset wipe it, in the moment between the last look and this one.
        const Maybe<int> badge = std::exchange(seen.count, kind.count());
        const int offered = kind.offered();
        const Maybe<int> before = std::exchange(seen.offered, offered);
        const auto told = [&](const Maybe<int>& read) {
            return !read ? "showed none" : *read == kDot ? "showed" : fmt::format("read {}", *read);
        };
        if (seen.readAtOpening) {
            // The answer that counts it again has come while the window stays open, or it may still come.
            const Maybe<int> now = HudCountAsSet(kind.answered);
            if (!open || (now ? Counts(*now, offered) : offered == 0)) {
                seen.readAtOpening = {};
            } else if (Time::Real() > seen.waitsUntil) {
                Fail(fmt::format("the {}'s red point {}, and the {} that opened offers {}; {:.0f} s later it {}",
                                 kind.badge, told(seen.readAtOpening), kind.window, seen.offeredAtOpening,
                                 kind.answerTakes, told(now)));
            }
        }
        if (!opened || !badge || Counts(*badge, offered) || (before && Counts(*badge, *before))) continue;
        if (kind.answerTakes > 0) {
            seen.readAtOpening = badge;
            seen.offeredAtOpening = offered;
            seen.waitsUntil = Time::Real() + kind.answerTakes;
            continue;
        }
        Fail(fmt::format("the {}'s red point {}, and the {} that opened offers {}", kind.badge, told(badge),
                         kind.window, offered));
    }
    // The events window's tabs are set as its list comes, and again as a page takes a reward or a quest changes: each
    // says, as the window opens, what its page offers.
    const bool eventsListed = EventsListed();
    if (eventsListed && !std::exchange(m_EventTabsLooked, true)) {
        if (const std::vector<std::string> untrue = UntrueEventTabs(); !untrue.empty())
            Fail("the events window opened with tabs whose red point is untrue: " + engine::Join(untrue, "; "));
    }
    if (!eventsListed) m_EventTabsLooked = false;
}
