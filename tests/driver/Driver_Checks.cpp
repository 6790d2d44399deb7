#include <limits>
#include <ranges>
#include <regex>
#include <sstream>
#include <typeinfo>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreLibrary.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/economy/SyspluginRazeruRera.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/events/ActivityMgr.h"
#include "client/events/UI_RazeruRera.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/events/special/UI_SV_ActivityType03.h"
#include "client/events/special/UI_SV_ActivityType04.h"
#include "client/events/special/UI_SV_ActivityType05.h"
#include "client/events/special/UI_SV_ActivityType15.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/presets/UIFormatInfoSaveSlotItem.h"
#include "client/galaxy/bookmarks/GalaxyUIPlayerEditBookmark.h"
#include "client/galaxy/map_events/hunter/HunterUIPanels.h"
#include "client/home/MyHome.h"
#include "client/home/overlays/BuildingOverlay.h"
#include "client/home/overlays/BuildingProgress.h"
#include "client/home/slots/BuildingData.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/mail/report_views/BlockDebugPages.h"
#include "client/mail/reports/GuildMailInfo.h"
#include "client/mail/window/SendMailCtrl.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/pve/UI_QuestDaily.h"
#include "client/pve/UI_QuestMgr.h"
#include "client/shop/stores/SV_Crest_Store.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/system/MessageBoard.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/WindowTitle.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "client/ui/foundation/rewards/Main_UI_Reward.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/tabs/UITabRightItem.h"
#include "core_api/Entry.h"
#include "core_api/Mail.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/GuildEnums.h"
#include "core_api/enums/MailEnums.h"
#include "core_api/enums/QuestType.h"
#include "core_api/enums/RedpointType.h"
#include "core_api/enums/ResourceType.h"

#include "driver/Driver.h"
#include "driver/ScreenReport.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Control.h"
#include "platform/ui/Events.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/TextInput.h"
#include "platform/ui/text/Markup.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

/// What a text shows in place of what it should have said: a placeholder left unfilled, a field that was empty, or
/// the id of a text that has no row.
const std::regex& Placeholder() {
    static const std::regex pattern(R"(\{[0-9A-Za-z_]*\}|%[sd]|\bNULL\b|\(null\)|^\s*[0-9]{9}\s*$)");
    return pattern;
}

/// What tells a player the bare number of a result where words should say what happened: a message that is only a
/// number or only the name of a code in the program ("BASIC_FAIL"), or the lost connection's code filled into a
/// refusal ("The ships could not be built (46).").
Maybe<std::string> RawCodeIn(const Ref<Node>& node, const std::string& text) {
    static const std::string lostCode = fmt::format("({})", static_cast<int>(GameResult::CONNECTION_LOST));
    static const std::regex codeName(R"([A-Z][A-Z0-9]*(_[A-Z0-9]+)+)");
    const bool message = static_cast<bool>(node->FindInParents<MessageBoard>());
    const bool bareNumber = !text.empty() && text.find_first_not_of("0123456789") == text.npos && message;
    if (message && std::regex_match(text, codeName))
        return fmt::format("{} tells a result by its name in the program: \"{}\"", node->Path(), text);
    if (!bareNumber && !engine::Contains(text, lostCode)) return {};
    return fmt::format("{} tells a result by its number: \"{}\"", node->Path(), text);
}

/// How far the player's own text runs on in a shown text from a placeholder found at `at`: the length of the run when
/// what follows the placeholder in one of the player's texts is shown whole, or cut short where the shown text ends or
/// gives way to an ellipsis, as a list's line shortens a letter's subject; 0 when it runs in none.
size_t TypedRunAt(std::string_view text, size_t at, std::string_view placeholder,
                  const std::set<std::string, std::less<>>& typed) {
    const std::string_view shown = text.substr(at);
    size_t longest = 0;
    for (const std::string_view own : typed) {
        for (size_t from = own.find(placeholder); from != own.npos; from = own.find(placeholder, from + 1)) {
            const std::string_view rest = own.substr(from);
            const size_t same = static_cast<size_t>(std::ranges::mismatch(shown, rest).in1 - shown.begin());
            const std::string_view after = shown.substr(same);
            if (same < placeholder.size() || (same < rest.size() && !after.empty() && after != "..." && after != "…"))
                continue;
            longest = std::max(longest, same);
        }
    }
    return longest;
}

/// Whether a text shows a placeholder that lies in no run of what the player typed: a line of the player's own may
/// stand beside the game's words, which are held to their placeholders all the same.
bool HoldsPlaceholderNotTyped(const std::string& text, const std::set<std::string, std::less<>>& typed) {
    size_t ownUntil = 0;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), Placeholder()); found != std::sregex_iterator();
         ++found) {
        const size_t at = static_cast<size_t>(found->position());
        if (at < ownUntil) continue;
        const size_t run = TypedRunAt(text, at, found->str(), typed);
        if (run == 0) return true;
        ownUntil = at + run;
    }
    return false;
}

/// A date with its year last, as "05.01.2026" or "01/05/2026": its first two numbers, the sign between them and all.
const std::regex& DateWithYearLast() {
    static const std::regex pattern(R"(\b([0-9]{1,2})([./-])([0-9]{1,2})\2[0-9]{4}\b)");
    return pattern;
}

/// How the player's language writes a date with its year, as the game's one way of writing it shows.
struct DateOrder {
    bool yearFirst = false, dayFirst = false;
    std::string sign;
    std::string sample;
};

Maybe<DateOrder> DateOrderOfTheLanguage() {
    if (!SysPlugin::instance) return {};
    DateOrder order;
    order.sample = Format::DateAndTime(2026, 1, 5, 9, 30);
    std::smatch parts;
    if (order.sample.starts_with("2026")) {
        order.yearFirst = true;
        order.sign = order.sample.substr(4, 1);
    } else if (std::regex_search(order.sample, parts, DateWithYearLast())) {
        order.dayFirst = std::stoi(parts[1]) == 5;
        order.sign = parts[2];
    } else {
        return {};
    }
    return order;
}

/// Whether a date with its year last is written otherwise than the language writes one: its year first, another
/// sign, or a number in the month's place that no month has.
bool WrittenOtherwise(const DateOrder& order, const std::smatch& date) {
    const int first = std::stoi(date[1]), second = std::stoi(date[3]);
    return order.yearFirst || date[2] != order.sign || (order.dayFirst ? second : first) > 12;
}

/// A countdown's hours, minutes and seconds, as "01:59:58" or "59:58".
Maybe<int> CountdownSeconds(const std::string& text) {
    static const std::regex pattern(R"((?:^|\D)(?:(\d+)d\s*)?(?:(\d{1,2}):)?(\d{2}):(\d{2})(?:$|\D))");
    std::smatch found;
    if (!std::regex_search(text, found, pattern)) return {};
    const auto part = [&](int index) { return found[index].matched ? std::stoi(found[index].str()) : 0; };
    return ((part(1) * 24 + part(2)) * 60 + part(3)) * 60 + part(4);
}

/// The amounts that a text shows: "500", "1,200", "2.5K".
std::vector<std::int64_t> AmountsIn(const std::string& text) {
    static const std::regex pattern(R"((\d[\d,]*)(?:\.(\d+))?\s*([KM])?)");
    std::vector<std::int64_t> amounts;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        std::string whole = (*it)[1].str();
        std::erase(whole, ',');
        if (whole.size() > 15) continue;
        double value = std::stod(whole + ((*it)[2].matched ? "." + (*it)[2].str() : ""));
        if ((*it)[3].matched) value *= (*it)[3].str() == "K" ? 1e3 : 1e6;
        amounts.push_back(static_cast<std::int64_t>(value));
    }
    return amounts;
}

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

/// What the player holds of each item and resource, by id.
std::map<int, std::int64_t> Holdings() {
    std::map<int, std::int64_t> held;
    for (int index = 0; index < SysPluginResource::GetResorceTotalCount(); ++index) {
        int id = 0, count = 0;
        if (SysPluginResource::GetResourceValueByIndex(index, id, count)) held[id] += count;
    }
    return held;
}

/// A text of the table as a pattern in which each placeholder ("{0}") catches what filled it.
std::regex PatternOf(std::string_view text) {
    std::string pattern;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
            text[i + 2] == '}') {
            pattern += "(.+?)";
            i += 2;
        } else {
            if (std::string_view(R"(.^$|()[]{}*+?\)").find(text[i]) != std::string_view::npos) pattern += '\\';
            pattern += text[i];
        }
    }
    return std::regex(pattern);
}

/// The gems that the hunting ground's board counts as won in the match, while it shows them.
Maybe<std::int64_t> BoardGems(const Ref<Node>& board) {
    const Ref<Node> label = engine::FindOptional(board, "TopBoard/Gem/GemLabel");
    if (!label || !IsShown(label)) return {};
    const std::vector<std::int64_t> amounts = AmountsIn(TextOf(label));
    return amounts.empty() ? Maybe<std::int64_t>() : Maybe<std::int64_t>(amounts.front());
}

/// The texts that tell how long until something happens: "Resets in {0}", "{0} left". A time filled into one of them is
/// a countdown from the first look, where a bare time may be a duration that stands, as a march's on its button.
constexpr TextId kCountdownTexts[] = {100000023, 211020011, 900667,    208040033, 208070016,
                                      976000001, 901398,    203070002, 202010018};

/// A text without its figures: "Resets in d ::" of "Resets in 6d 11:55:35".
std::string WordsOf(std::string text) {
    std::erase_if(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return text;
}

/// Whether the player holds less of something than before: a thing used, or a price paid.
bool SpentSince(const std::map<int, std::int64_t>& before, const std::map<int, std::int64_t>& now) {
    return std::ranges::any_of(before, [&](const auto& entry) {
        const auto held = now.find(entry.first);
        return (held == now.end() ? 0 : held->second) < entry.second;
    });
}

/// Whether the text is one of those, in the game's language as it is now.
bool ReadsAsCountdown(const std::string& text) {
    static std::vector<std::string> wordings;
    static std::vector<std::regex> patterns;
    std::vector<std::string> now;
    for (const TextId id : kCountdownTexts) now.push_back(Format::GetTextData(id));
    if (now != wordings) {
        wordings = std::move(now);
        patterns.clear();
        for (const std::string& wording : wordings) patterns.push_back(PatternOf(wording));
    }
    return std::ranges::any_of(patterns, [&](const std::regex& pattern) { return std::regex_search(text, pattern); });
}

/// None while no account is signed in, as on the title screen of a new sign-in.
Maybe<std::int64_t> PlayerId() {
    if (!SysPlugin::instance || !SysPlugin::instance->IsDataComplete()) return {};
    return SysPluginPlayer::GetUserID();
}

/// What the player spends at a price that a window shows: credits, guild credit, the stores' stars, merits and the
/// forces' points, and the captains' medals.
struct Spent {
    int id;
    std::string_view name;
};
constexpr Spent kSpent[] = {
    {ResourceType::CREDIT, "credits"}, {ResourceType::GUILD_CREDITS, "guild credits"},
    {ResourceType::STAR, "stars"},     {ResourceType::WAR_ACHIEVEMENT, "merits"},
    {171, "force points (1)"},         {172, "force points (2)"},
    {173, "force points (3)"},         {174, "force points (4)"},
    {175, "force points (5)"},         {7403, "Rare Service Medals"},
    {7404, "Epic Service Medals"},     {7405, "Legendary Service Medals"},
};

/// What the player holds of each, read from the core as the client's facade reads it, but without the facade's own
/// note of what was spent since its last reading, which is the game's.
std::map<int, std::int64_t> HeldOfSpent() {
    std::map<int, std::int64_t> held;
    if (!SysPlugin::instance || !SysPlugin::instance->Resource) return held;
    for (const Spent& spent : kSpent) held[spent.id] = core_api::GamePlayer_GetResourceValue(spent.id);
    return held;
}

/// The causes that the core's ledger gives its changes, by number, in its words.
constexpr std::string_view kLedgerCauses[] = {"a price", "a purchase", "a reward",  "a yield",   "a refund",
                                              "a use",   "a plunder",  "a counter", "the start", "a tester"};

/// A shown amount in thousands or millions is rounded: "1.2K" stands for anything from 1,140 to 1,260.
bool ShownAs(std::int64_t shown, std::int64_t amount) {
    // The least amount that a button shows in thousands, and the share of it that rounding may hide, a twentieth.
    constexpr std::int64_t kLeastRounded = 1000;
    constexpr std::int64_t kRoundedShare = 20;
    return shown == amount || (shown >= kLeastRounded && std::abs(shown - amount) * kRoundedShare <= shown);
}

bool Shows(const std::set<std::int64_t>& amounts, std::int64_t spent) {
    return std::ranges::any_of(amounts, [&](std::int64_t shown) { return ShownAs(shown, spent); });
}

/// The ids of the mails in one of the player's boxes, as the core holds them.
std::vector<uint32_t> MailsIn(core_api::MailType box) {
    static std::vector<uint32_t> listed;
    listed.clear();
    const int count = core_api::GamePlayer_GetMailCount(static_cast<int>(box));
    // The core answers a list before it returns: pairs of an id and whether it was read.
    core_api::GamePlayer_GetMailList(static_cast<int>(box), 0, count, CoreCallback<+[](int size, const int* pairs) {
                                         for (int i = 0; i + 1 < size; i += 2)
                                             listed.push_back(static_cast<uint32_t>(pairs[i]));
                                     }>);
    return listed;
}

/// The letters that the player wrote and that wait for their answers, each as "addressee title".
std::vector<std::string> LettersOnTheirWay() {
    std::vector<std::string> letters;
    core_api::Entry<const char*()> read("OfflineMail_Letters");
    const char* lines = read();
    std::istringstream text(lines ? lines : "");
    for (std::string line; std::getline(text, line);) letters.push_back(line);
    return letters;
}

/// What the open windows are about to make so, each under the message that will say it was done.
std::vector<Driver::Deed> DeedsOnScreen() {
    constexpr TextId kSent{204001005}, kBookmarkSaved{202020020}, kFormationSaved{201010051};
    std::vector<Driver::Deed> deeds;
    for (const Ref<Node>& node : ActiveNodes()) {
        if (const Ref<SendMailCtrl> composer = node->GetComponent<SendMailCtrl>()) {
            // A letter to one player goes to its addressee alone, who answers it a little later.
            if (!composer->IsGuildMode() && CoreLibrary::HasEntry("OfflineMail_Letters")) {
                const Ref<ui::TextInput> title = engine::FindOptional<ui::TextInput>(node, "Title");
                const std::string letter = fmt::format("{} {}", composer->SenderID(), title ? title->Value() : "");
                const long before = std::ranges::count(LettersOnTheirWay(), letter);
                deeds.push_back(
                    {Format::GetTextData(kSent), fmt::format("letter to {} on its way to be answered", letter),
                     [letter, before] { return std::ranges::count(LettersOnTheirWay(), letter) > before; }, true});
                continue;
            }
            if (!composer->IsGuildMode()) continue;
            // A guild mail to every member reaches the writer too.
            const Ref<ui::TextInput> title = engine::FindOptional<ui::TextInput>(node, "Title");
            const std::string typed = title ? title->Value() : "";
            const std::vector<uint32_t> before = MailsIn(core_api::MailType::GUILD_MAIL);
            deeds.push_back({Format::GetTextData(kSent),
                             fmt::format("a guild mail titled \"{}\" in the guild's mailbox", typed),
                             [typed, before] {
                                 return std::ranges::any_of(MailsIn(core_api::MailType::GUILD_MAIL), [&](uint32_t id) {
                                     if (std::ranges::find(before, id) != before.end()) return false;
                                     const GuildMailInfo mail(core_api::GamePlayer_GetGuildReport(id));
                                     return engine::Contains(mail.GetMailDataTitle({}), ui::EscapeMarkup(typed));
                                 });
                             },
                             true});
        }
        if (const Ref<UIFormatInfoSaveSlotItem> slot = node->GetComponent<UIFormatInfoSaveSlotItem>();
            slot && slot->Saves()) {
            // A formation saved into a slot is there, with its captains and ships, when the slot is read back.
            const FormatInfoSaveSlotInfo choice = slot->Choice();
            const auto ships = [](const Maybe<std::vector<int>>& list) { return list ? *list : std::vector<int>(); };
            deeds.push_back(
                {Format::Fill(Format::GetTextData(kFormationSaved), choice.m_Index),
                 fmt::format("formation {} of captains {} and {} with {} kinds of ships in its slot", choice.m_Index,
                             choice.m_FirstHeroID, choice.m_SecondHeroID, choice.m_ShipClassCount),
                 [choice, ships] {
                     const Maybe<FormatInfoSaveSlotInfo> kept =
                         FormatInfoMgr::GetRecordFormatTroopSaveSlot(choice.m_Index);
                     return kept && kept->m_FirstHeroID == choice.m_FirstHeroID &&
                            kept->m_SecondHeroID == choice.m_SecondHeroID &&
                            ships(kept->m_ShipIDArr) == ships(choice.m_ShipIDArr) &&
                            ships(kept->m_ShipCountArr) == ships(choice.m_ShipCountArr);
                 }});
        }
        if (const Ref<GalaxyUIPlayerEditBookmark> editor = node->GetComponent<GalaxyUIPlayerEditBookmark>();
            editor && editor->inputDesc) {
            const UserMapInfo at = editor->currPos;
            const std::string typed = editor->inputDesc->Value();
            const auto says = [typed](const Maybe<BookMarkInfo>& mark) {
                const std::string kept(mark ? mark->desc.view() : "");
                return mark && (typed.empty() || (!kept.empty() && typed.starts_with(kept)));
            };
            deeds.push_back(
                {Format::GetTextData(kBookmarkSaved),
                 fmt::format("a bookmark \"{}\" at {}:{},{}", typed, at.map_id, at.map_x, at.map_y), [at, says] {
                     int index = 0;
                     return says(SysPluginGalaxy::GetBookMark(at.map_id, at.map_x, at.map_y)) ||
                            says(SysPluginGuild::GetGuildBookMarkInfo(at.map_id, at.map_x, at.map_y, index));
                 }});
        }
    }
    return deeds;
}

/// Less than this much of a label's alpha is hard to read.
constexpr float kLegible = 0.5f;

bool WithinWindow(const Rect& rect) {
    const Vec2 window = engine::Screen::Size();
    return rect.x >= 0 && rect.y >= 0 && rect.XMax() <= window.x && rect.YMax() <= window.y;
}

/// Whether a part of the HUD belongs to a panel that the player opened over the base, one that takes every touch
/// beside it with a board that draws nothing, to close at a tap there.
bool WithinOpenedPanel(Ref<Node> part) {
    const Vec2 window = engine::Screen::Size();
    for (; part && part != MainUIMgr::instance->GetNode(); part = part->Parent()) {
        for (const Ref<Node>& child : part->Children()) {
            const ui::Widget* board = child->GetComponent<ui::Widget>().Get();
            if (!board || typeid(*board) != typeid(ui::Widget) || !child->IsActive() ||
                !child->GetComponent<ui::HitBox>()) {
                continue;
            }
            const Maybe<Rect> rect = ScreenRectOf(child);
            if (rect && rect->x <= 0 && rect->y <= 0 && rect->XMax() >= window.x && rect->YMax() >= window.y)
                return true;
        }
    }
    return false;
}

/// The window of an entry of the window stack: a page stacks its title bar, and the page is what lies under its root.
Ref<Node> WindowOf(Ref<Node> stacked) {
    while (stacked->Parent() && !stacked->Parent()->GetComponent<ui::Root>()) stacked = stacked->Parent();
    return stacked;
}

/// Whether a part belongs to a window on the window stack. A part of the HUD that is stacked is its own window.
bool OnTheStack(const Ref<Node>& part) {
    UIManager& stack = UIManager::Instance();
    const Ref<Node> hud = MainUIMgr::instance ? MainUIMgr::instance->GetNode() : nullptr;
    return std::ranges::any_of(std::views::iota(0, stack.Count()), [&](int i) {
        const Ref<Node> window = stack.GetUI(i);
        return window && part->IsWithin(hud && window->IsWithin(hud) ? window : WindowOf(window));
    });
}

/// Whether a part of the HUD belongs to the testers' menu, which a tester opens over the base from its tab and reads
/// meanwhile, as a window.
bool WithinTestersMenu(const Ref<Node>& part) {
    const Ref<Node> menu =
        engine::FindOptional(MainUIMgr::instance->GetNode(), "Main/Special/SceneObject/Anim/Content/Menu");
    return menu && part->IsWithin(menu);
}

/// Whether what takes the touches at a point of the base is something that the player reads over it meanwhile: a
/// window on the stack, a panel opened from the HUD or the testers' menu. What lies under it is not read.
bool ReadOverTheBase(Vec2 point) {
    const Ref<Node> hit = ui::Events::HitAt(point);
    if (!hit) return false;
    if (OnTheStack(hit)) return true;
    return MainUIMgr::instance && hit->IsWithin(MainUIMgr::instance->GetNode()) &&
           (WithinOpenedPanel(hit) || WithinTestersMenu(hit));
}

/// Whether a label's alpha is in a fade that the game plays, as a bar that turns between two lines fades one out and
/// the other in: a fade that has stopped is not passing.
bool InAFade(Ref<Node> node, const Ref<Node>& top) {
    for (; node; node = node->Parent()) {
        for (const Ref<ui::TweenAlpha>& fade : node->GetComponents<ui::TweenAlpha>())
            if (fade->IsEnabled()) return true;
        if (node == top) break;
    }
    return false;
}

/// Why a building's countdown cannot be read while its building is on the screen, else nothing.
Maybe<std::string> WhyUnreadable(const BuildingOverlay& overlay) {
    const Ref<BuildingData> building = overlay.Building();
    const Ref<Node> point = building ? building->GetBuildingProgressPointObj() : nullptr;
    const Ref<Node> label = engine::FindOptional(overlay.GetNode(), "ProgressBar/TimeLabel");
    if (!point || !label || !IsDrawn(label) || TextOf(label).empty() || !MyHome::instance) return {};
    const Vec3 place = MyHome::instance->GetMainCamera()->WorldToScreen(point->Position());
    if (place.z <= 0 || !Rect({}, engine::Screen::Size()).Contains(place.XY())) return {};
    // The layer fades out while the base is dragged, and the bars of one building take turns.
    const Ref<ui::Panel> layer = overlay.GetNode()->FindInParents<ui::Panel>();
    if (!layer || layer->Alpha() < 1) return {};
    const bool alone =
        !dynamic_cast<const BuildingProgress*>(&overlay) || overlay.GetNode()->Parent()->ChildCount() == 1;
    const Maybe<Rect> rect = ScreenRectOf(label);
    // Under a window the base is not what the player reads.
    if (!rect || ReadOverTheBase(rect->Center())) return {};
    const float alpha = label->GetComponent<ui::Label>()->FinalAlpha();
    if (alpha < kLegible) {
        return alone && !InAFade(label, overlay.GetNode()) ? Maybe<std::string>("faded out") : Maybe<std::string>();
    }
    if (!WithinWindow(*rect)) return Maybe<std::string>("over the window's edge");
    // A tutorial's overlay or a page takes the touches over the base, but the HUD is what is drawn over it.
    const Ref<Node> hit = ui::Events::HitAt(rect->Center());
    const bool underTheHud = hit && MainUIMgr::instance && hit->IsWithin(MainUIMgr::instance->GetNode());
    if (underTheHud && IsCovered(label, rect->Center())) return Maybe<std::string>("under " + hit->Path());
    return {};
}

/// A part of the screen that toasts keep off, and the widest toast that has room beside it on the screen.
struct KeptClear {
    std::string name;
    Rect rect;
    float roomBeside = std::numeric_limits<float>::max();
};

/// The lowest depth of the panels that a window draws with.
int LowestDepth(const Ref<Node>& window) {
    int lowest = std::numeric_limits<int>::max();
    for (const Ref<ui::Panel>& panel : window->FindAllInChildren<ui::Panel>())
        if (panel->GetNode()->IsActiveInHierarchy()) lowest = std::min(lowest, panel->Depth());
    return lowest;
}

/// The parts of the HUD that a player can touch and that lie over a window on the window stack. A window opened from
/// the HUD stands over it; only a panel opened from the HUD over the window, which takes every touch beside it, and
/// the testers' menu may lie over it.
std::vector<std::string> HudPartsOverWindows(const std::vector<Ref<Node>>& nodes) {
    std::vector<std::string> over;
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!hud) return over;
    struct Window {
        Ref<Node> node;
        int depth = 0;
        Rect rect;
    };
    std::vector<Window> windows;
    UIManager& stack = UIManager::Instance();
    for (int i = 0; i < stack.Count(); ++i) {
        Ref<Node> window = stack.GetUI(i);
        if (!window || !window->IsActiveInHierarchy() || window->IsWithin(hud->GetNode())) continue;
        window = WindowOf(window);
        if (const Maybe<Rect> rect = ScreenRectOf(window)) windows.push_back({window, LowestDepth(window), *rect});
    }
    if (windows.empty()) return over;
    for (const Ref<Node>& part : nodes) {
        if (!part->GetComponent<ui::HitBox>() || !part->IsWithin(hud->GetNode()) || !IsShown(part)) continue;
        const Ref<ui::Panel> panel = part->FindInParents<ui::Panel>();
        const Maybe<Rect> rect = ScreenRectOf(part);
        if (!panel || !rect || WithinOpenedPanel(part) || WithinTestersMenu(part)) continue;
        const Vec2 centre = VisiblePart(*rect, part).Center();
        const Ref<Node> hit = ui::Events::HitAt(centre);
        if (!hit || !hit->IsWithin(part)) continue;
        for (const Window& window : windows) {
            if (panel->Depth() > window.depth && window.rect.Contains(centre))
                over.push_back(
                    fmt::format("the HUD's {} has lain over the window {}", part->Path(), window.node->Path()));
        }
    }
    return over;
}

/// The HUD shown where it stays away: over a page that hid it as it opened, or on the hunting ground, whose own panels
/// take its place. It comes back only over the bare base or map.
Maybe<std::string> HudPastItsGate() {
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    const Ref<FlowMgr> flow = FlowMgr::instance;
    if (!hud || !flow || !hud->IsActiveInHierarchy()) return {};
    const int top = FlowMgr::GetCurrUIIdx();
    const FlowMgr::SceneNameHolder* page = top >= 0 ? flow->GetSceneData(top) : nullptr;
    if (page && page->bCloseMainUI && page->status == FlowMgr::Status::Complete)
        return fmt::format("the HUD has shown over the page {}", page->path);
    if (flow->IsLoadingOrLoaded(Scene::HunterUI)) return std::string("the HUD has shown over the hunt's panels");
    return {};
}

/// The buttons and texts of the window on top of the window stack that a page below it lies over, where the player
/// sees and touches the page in their place, as a question under the cards of the page that asked it. A page covers
/// with the whole of its scene.
std::vector<std::string> TopWindowPartsUnderPagesBelow(const std::vector<Ref<Node>>& nodes) {
    std::vector<std::string> under;
    UIManager& stack = UIManager::Instance();
    const int open = stack.Count();
    const Ref<Node> stackedTop = open > 0 ? stack.GetUI(open - 1) : nullptr;
    if (!stackedTop || !stackedTop->IsActiveInHierarchy()) return under;
    const Ref<Node> top = WindowOf(stackedTop);
    const Ref<ui::Root> topRoot = top->FindInParents<ui::Root>();
    // The pop-ups share a scene with the veil over a request that is awaited, which covers all: a pop-up below covers
    // only with what it draws of its own.
    const Ref<ui::Root> popUps =
        PopWindowManager::instance ? PopWindowManager::instance->GetNode()->FindInParents<ui::Root>() : nullptr;
    const auto belowAt = [&](const Ref<Node>& hit) -> Ref<Node> {
        for (int i = 0; i < open - 1; ++i) {
            const Ref<Node> stacked = stack.GetUI(i);
            const Ref<ui::Root> root = stacked ? stacked->FindInParents<ui::Root>() : nullptr;
            if (!root || root == topRoot || !stacked->IsActiveInHierarchy()) continue;
            if (hit->IsWithin(root == popUps ? WindowOf(stacked) : root->GetNode())) return WindowOf(stacked);
        }
        return nullptr;
    };
    for (const Ref<Node>& part : nodes) {
        // A button whose touch box is switched off takes no touch that a page below could take from it.
        const bool button = part->GetComponent<ui::Control>() && HitBoxOf(part);
        if (!part->IsWithin(top) || (!button && TextOf(part).empty()) || !IsShown(part)) continue;
        const Maybe<Rect> rect = ScreenRectOf(part);
        const Rect visible = rect ? VisiblePart(*rect, part) : Rect{};
        if (visible.width <= 0 || visible.height <= 0) continue;
        const Ref<Node> hit = ui::Events::HitAt(visible.Center());
        if (!hit || hit->IsWithin(top)) continue;
        if (const Ref<Node> below = belowAt(hit))
            under.push_back(fmt::format("{} of the window {} has lain under {}, of the page below it {}",
                                        button ? "the button " + part->Path() : "the text \"" + TextOf(part) + "\"",
                                        top->Path(), hit->Path(), below->Path()));
    }
    return under;
}

/// What toasts keep off: the HUD's resources and bottom bar while they show, and the titles of windows.
std::vector<KeptClear> KeptClearOfToasts(const std::vector<Ref<Node>>& nodes) {
    std::vector<KeptClear> parts;
    const auto add = [&](const Ref<Node>& part, std::string name) {
        if (!part || !IsShown(part)) return;
        if (const Maybe<Rect> rect = ScreenRectOf(part)) parts.push_back({std::move(name), VisiblePart(*rect, part)});
    };
    // Under a window the HUD is not what the player reads, and a toast may take the band along the top.
    const auto addHud = [&](const Ref<Node>& part, std::string name) {
        const Maybe<Rect> rect = part ? ScreenRectOf(part) : Maybe<Rect>();
        if (rect && !IsCovered(part, VisiblePart(*rect, part).Center())) add(part, std::move(name));
    };
    if (const Ref<MainUIMgr> hud = MainUIMgr::instance) {
        addHud(engine::FindOptional(hud->GetNode(), "Main/Resources/Grid"), "the HUD's resources");
        addHud(engine::FindOptional(hud->GetNode(), "Main/Bottom"), "the HUD's bottom bar");
    }
    // A window's title that another window lies over is not what the player reads either. Over a window that fills
    // the screen the band of its title is the toasts' last room, and one too wide to stand beside the title takes it.
    for (const Ref<Node>& node : nodes) {
        const Ref<Node> title = WindowTitle::Of(node);
        const Maybe<Rect> rect = title ? ScreenRectOf(title) : Maybe<Rect>();
        if (!rect || TextOf(title).empty() || IsCovered(title, VisiblePart(*rect, title).Center())) continue;
        const size_t before = parts.size();
        add(title, fmt::format("the title \"{}\"", TextOf(title)));
        if (parts.size() == before) continue;
        const Rect& kept = parts.back().rect;
        parts.back().roomBeside = std::max(kept.x, engine::Screen::Size().x - kept.XMax());
    }
    return parts;
}

/// The flow's table holds no scene of a higher id.
constexpr int kSceneIdsBelow = 4000;

/// The entries of the flow's table that hold a scene, loaded or on its way.
std::vector<const FlowMgr::SceneNameHolder*> FlowScenes() {
    std::vector<const FlowMgr::SceneNameHolder*> scenes;
    for (int id = 0; id < kSceneIdsBelow && FlowMgr::instance; ++id) {
        const FlowMgr::SceneNameHolder* entry = FlowMgr::instance->GetSceneData(id);
        if (entry && entry->status != FlowMgr::Status::None) scenes.push_back(entry);
    }
    return scenes;
}

/// The scenes besides the main scene in which something that is not the HUD shows to touch, by name: a page, a
/// window, a pop-up, the tutorial's overlay, the hunt's panels, the troops' list, a loading screen.
std::set<std::string> ScenesShownOver(const Ref<engine::Scene>& main) {
    std::set<std::string> shown;
    const Ref<Node> hud = MainUIMgr::instance ? MainUIMgr::instance->GetNode() : nullptr;
    for (const Ref<Node>& node : ActiveNodes()) {
        if (!TakesTouches(node) || !IsShown(node) || node->GetScene() == main) continue;
        if ((hud && node->IsWithin(hud)) || node->FindInParents<MessageBoard>()) continue;
        shown.insert(node->GetScene() ? node->GetScene()->Name() : node->Path());
    }
    return shown;
}

/// How the base or the map shows, when it shows with nothing of the interface over it: neither the HUD nor a page,
/// window, pop-up, the veil over an awaited answer, a loading screen or a tutorial's layer in its place. The HUD is
/// rightly away over a scene loaded alone or a battle's replay, which are no base or map, while a scene loads, while
/// a ghost is placed (its page stands in for the HUD, and the checks of
/// the interface watch it) and while the connection is being made again.
Maybe<std::string> BareMainScene() {
    const Ref<FlowMgr> flow = FlowMgr::instance;
    if (!flow || !flow->MainSceneHasHud()) return {};
    const FlowMgr::SceneNameHolder* main = flow->GetSceneData(FlowMgr::GetCurrSceneIdx());
    if (!main || main->status != FlowMgr::Status::Complete || !main->scene) return {};
    const std::vector<const FlowMgr::SceneNameHolder*> scenes = FlowScenes();
    if (std::ranges::any_of(scenes, [](const auto* entry) { return entry->status != FlowMgr::Status::Complete; }))
        return {};
    if (flow->IsBigLoading()) return {};
    if (MainUIMgr::instance && MainUIMgr::instance->GetNode()->IsActiveInHierarchy()) return {};
    const Ref<Node> overlay = TutorialFlowMgr::rootObj;
    if (TutorialFlowMgr::Instance().RestsBackKey() || (overlay && overlay->IsActiveInHierarchy())) return {};
    if (TimeoutManager::Instance().IsTimeoutActing() || SysPluginNet::AnswersAreLost()) return {};
    const Shared<GameTouch::GalaxyTouch>& touch = GameTouch::GalaxyTouch::instance;
    if (touch && touch->CheckInDragObjectMode()) return {};
    UIManager& stack = UIManager::Instance();
    for (int i = 0; i < stack.Count(); ++i) {
        if (const Ref<Node> window = stack.GetUI(i); window && window->IsActiveInHierarchy()) return {};
    }
    if (!ScenesShownOver(main->scene).empty()) return {};
    // What stays open with nothing shown says most of how it came so.
    std::vector<std::string> open;
    for (const FlowMgr::SceneNameHolder* entry : scenes) {
        if (entry->kind == FlowMgr::SceneNameHolder::Kind::Page || entry->kind == FlowMgr::SceneNameHolder::Kind::OnTop)
            open.push_back(fmt::format("{}{}", entry->path, entry->bCloseMainUI ? " (which hides the HUD)" : ""));
    }
    return fmt::format(
        "{} shows with neither its HUD nor a page, window, pop-up, veil, loading screen or tutorial "
        "layer in its place; {}",
        main->num == Scene::Home ? "the base" : "the galaxy map",
        open.empty() ? "no page is open" : "open with nothing shown: " + engine::Join(open, ", "));
}
}  // namespace

void Driver::ExpectReadable() {
    // A camera that glides to a building passes its countdown under the HUD for a moment, and a toast slides to its
    // place within a few frames.
    constexpr double kLongestUnderTheHud = 2, kLongestOver = 1;
    constexpr float kFadedIn = 0.9f;
    const double now = Time::Real();
    const std::vector<Ref<Node>> nodes = ActiveNodes();
    std::map<std::string, double> outOfReach;
    std::vector<std::string> wrong;
    const auto note = [&](const std::string& what, double longest) {
        const auto before = m_Unreadable.find(what);
        const double since = before != m_Unreadable.end() ? before->second : now;
        outOfReach[what] = since;
        if (now - since > longest) wrong.push_back(fmt::format("{} for {:.1f} s", what, now - since));
    };
    std::vector<KeptClear> kept;
    bool keptFound = false;
    for (const Ref<Node>& node : nodes) {
        if (const Ref<BuildingOverlay> overlay = node->GetComponent<BuildingOverlay>()) {
            if (const Maybe<std::string> why = WhyUnreadable(*overlay))
                note(fmt::format("the countdown {} has stood {}", node->Path(), *why), kLongestUnderTheHud);
        }
        if (!node->GetComponent<MessageBoard>()) continue;
        if (!std::exchange(keptFound, true)) kept = KeptClearOfToasts(nodes);
        for (const Ref<Node>& toast : node->Children()) {
            const Ref<ui::Sprite> plate = toast->GetComponent<ui::Sprite>();
            if (!toast->IsActive() || !plate || plate->FinalAlpha() < kFadedIn) continue;
            const Rect rect = plate->ScreenRect();
            for (const KeptClear& part : kept) {
                if (part.rect.Overlaps(rect) && rect.width <= part.roomBeside)
                    note(fmt::format("the toast \"{}\" has lain over {}", TextOf(toast->Child("Label")), part.name),
                         kLongestOver);
            }
        }
    }
    // A window opens over the HUD a frame or so after it is stacked.
    for (const std::string& part : HudPartsOverWindows(nodes)) note(part, kLongestOver);
    for (const std::string& part : TopWindowPartsUnderPagesBelow(nodes)) note(part, kLongestOver);
    // A page hides the HUD as it has loaded, and the HUD fades out over some frames.
    if (const Maybe<std::string> shown = HudPastItsGate()) note(*shown, kLongestOver);
    m_Unreadable = std::move(outOfReach);
    if (!wrong.empty()) Fail("the player cannot read what is shown: " + engine::Join(wrong, "; "));
}

void Driver::ExpectHudOrItsStandIn() {
    // The HUD fades out over a few frames as a page comes, and a page's scene fades in as it opens.
    constexpr double kLongestBare = 1.5;
    const Maybe<std::string> bare = BareMainScene();
    if (!bare) {
        m_Standing.hudless.Reset();
        return;
    }
    if (!m_Standing.hudless) m_Standing.hudless = Standing{Time::Real(), m_Move};
    const double stood = Time::Real() - m_Standing.hudless->since;
    if (stood <= kLongestBare) return;
    const int move = m_Standing.hudless->move;
    Fail(fmt::format("{}{}, for {:.1f} s", *bare, move > 0 ? fmt::format(", since move {}", move) : std::string(),
                     stood));
}

std::vector<std::string> Driver::MisdatedTexts() {
    std::vector<std::string> wrong;
    const Maybe<DateOrder> order = DateOrderOfTheLanguage();
    if (!order) return wrong;
    for (const Ref<Node>& node : ShownTexts()) {
        const std::string text = TextOf(node);
        // The pattern is slow, and most texts hold no year.
        if (std::ranges::count_if(text, [](char c) { return c >= '0' && c <= '9'; }) < 6) continue;
        for (auto date = std::sregex_iterator(text.begin(), text.end(), DateWithYearLast());
             date != std::sregex_iterator(); ++date) {
            if (WrittenOtherwise(*order, *date))
                wrong.push_back(fmt::format("{} writes the date \"{}\" otherwise than the player's language, \"{}\"",
                                            node->Path(), date->str(), order->sample));
        }
    }
    return wrong;
}

void Driver::NoteTyped(std::string_view text) {
    m_Typed.emplace(text);
    NoteEdited();
}

void Driver::NoteEdited() {
    if (const Ref<ui::TextInput> input = ui::TextInput::Focused(); input && !input->Value().empty())
        m_Typed.insert(input->Value());
}

void Driver::ExpectTrueTexts() {
    // Another account, made or chosen in the settings, has a purse, a bag and quests of its own.
    if (const Maybe<std::int64_t> player = PlayerId(); player != m_Player) {
        m_Player = player;
        m_HeldOfSpent.clear();
        m_Held.clear();
        m_Told.clear();
        m_Arrivals = {};
        m_Badges.clear();
        m_GoneCountdowns.clear();
        m_Intended.clear();
        m_Said.clear();
    }
    // A countdown that has been seen to go down stops for no longer: the screen's clock goes on meanwhile.
    constexpr double kLongestStill = 12;
    // A window may fill its title from an answer that comes a moment after it opened.
    constexpr double kLongestUntitled = 3;
    const double now = Time::Real();
    std::vector<std::string> wrong;
    std::map<std::string, Countdown> seen;
    std::map<std::string, double> untitled;
    struct EmptyTitle {
        Ref<Node> window, title;
        Rect rect;
    };
    std::vector<EmptyTitle> emptyTitles;
    std::set<std::int64_t> shownAmounts;
    std::vector<std::string> countingTexts, allTexts;
    std::vector<Ref<Node>> toastTexts;
    Maybe<std::int64_t> boardGems;
    // A confirmation that is still fading in, or half under the window it came from, has been seen all the same.
    for (const Ref<Node>& node : ActiveNodes()) {
        if (const Ref<Node> title = WindowTitle::Of(node); title && IsShown(title) && TextOf(title).empty()) {
            if (const Maybe<Rect> rect = ScreenRectOf(title)) emptyTitles.push_back({node, title, *rect});
        }
        if (node->GetComponent<HunterUIBattleInfo>()) boardGems = BoardGems(node);
        const std::string text = TextOf(node);
        if (!text.empty()) allTexts.push_back(text);
        // A toast stands over every window and takes no touch, so that what lies under it is what a touch there finds,
        // and it never counts as on top: its words are read all the same.
        if (!text.empty() && node->FindInParents<MessageBoard>() && IsShown(node)) toastTexts.push_back(node);
        if (text.find_first_of("0123456789") == text.npos) continue;
        countingTexts.push_back(text);
        for (const std::int64_t amount : AmountsIn(text)) {
            shownAmounts.insert(amount);
            // A player who said yes to a price, and may have asked not to be asked again, has agreed to it.
            if (node->FindInParents<CreditConfirmWindow>()) m_AgreedAmounts.insert(amount);
        }
    }
    const std::vector<Ref<Node>> shownTexts = ShownTexts();
    for (const EmptyTitle& empty : emptyTitles) {
        const Vec2 middle = VisiblePart(empty.rect, empty.title).Center();
        // A window may show its title in a label of its own laid over the frame's.
        const bool titledOver = std::ranges::any_of(shownTexts, [&](const Ref<Node>& text) {
            const Maybe<Rect> rect = ScreenRectOf(text);
            return rect && rect->Overlaps(empty.rect) && rect->y <= middle.y && middle.y <= rect->YMax();
        });
        if (titledOver || IsCovered(empty.title, middle)) continue;
        const std::string path = empty.title->Path();
        const auto before = m_Untitled.find(path);
        const double since = before != m_Untitled.end() ? before->second : now;
        untitled[path] = since;
        if (now - since > kLongestUntitled)
            wrong.push_back(fmt::format("{} has had no title for {:.0f} s", empty.window->Path(), now - since));
    }
    // A label may reach out of its frame for a moment, as both come in by tweens of their own.
    constexpr double kLongestOutOfFrame = 2;
    std::map<std::string, double> outOfFrame;
    for (const Ref<Node>& node : shownTexts) {
        const Ref<Node> frame = FrameLeftBy(node);
        if (!frame) continue;
        const std::string path = node->Path();
        const auto before = m_OutOfFrame.find(path);
        const double since = before != m_OutOfFrame.end() ? before->second : now;
        outOfFrame[path] = since;
        if (now - since > kLongestOutOfFrame)
            wrong.push_back(fmt::format("{} \"{}\" runs out of its frame {}", path, TextOf(node), frame->Path()));
    }
    m_OutOfFrame = std::move(outOfFrame);
    for (std::string& misdated : MisdatedTexts()) wrong.push_back(std::move(misdated));
    std::vector<Ref<Node>> readTexts = shownTexts;
    for (const Ref<Node>& toast : toastTexts)
        if (std::ranges::find(shownTexts, toast) == shownTexts.end()) readTexts.push_back(toast);
    for (const Ref<Node>& node : readTexts) {
        // A tester's debug block of a report lists the report's raw fields, as they are.
        if (node->FindInParents<ui::TextInput>() || node->FindInParents<BlockDebugPages>()) continue;
        const std::string text = TextOf(node);
        // The patterns are slow, and most texts hold none of what they look for.
        const bool suspect = text.find_first_of("{%") != text.npos || engine::Contains(text, "NULL") ||
                             engine::Contains(text, "(null)") || text.find_first_not_of("0123456789 ") == text.npos;
        if (suspect && HoldsPlaceholderNotTyped(text, m_Typed))
            wrong.push_back(fmt::format("{} reads \"{}\"", node->Path(), text));
        if (const Maybe<std::string> code = RawCodeIn(node, text)) wrong.push_back(*code);
        // A toast tells the time left when it was made, and the next one, in the same place, may tell of another thing.
        if (node->FindInParents<MessageBoard>()) continue;
        const Maybe<int> seconds = text.find(':') != text.npos ? CountdownSeconds(text) : Maybe<int>();
        if (!seconds) continue;
        const std::string path = node->Path();
        Countdown countdown{*seconds, now, false, ReadsAsCountdown(text), now, WordsOf(text), {}};
        if (const auto before = m_Countdowns.find(path); before != m_Countdowns.end()) {
            countdown = before->second;
            countdown.last = now;
            if (*seconds != countdown.seconds) {
                countdown = {*seconds, now, *seconds < countdown.seconds, countdown.worded, now, countdown.words, {}};
            } else if ((countdown.ticked || countdown.worded) && *seconds > 0 &&
                       now - countdown.since > kLongestStill) {
                wrong.push_back(fmt::format("{} has stood at \"{}\" for {:.0f} s", path, text, now - countdown.since));
            }
        } else if (const auto gone = m_GoneCountdowns.find(path);
                   gone != m_GoneCountdowns.end() && !node->FindInParents<DoubleCheckWindow>()) {
            // Shown again, it goes on from where the clock has brought it, unless it has run out meanwhile. A
            // confirmation asks of what was tapped as it opened, which the player may have started again since.
            // Another countdown may show at the same place (a store's weekly reset where another's daily one stood),
            // and a thing used or bought since may have begun it again, as a boost used over the running one.
            const double due = gone->second.seconds - (now - gone->second.last);
            const bool same = countdown.words == gone->second.words && !SpentSince(gone->second.held, Holdings());
            if (countdown.worded && same && due > kLongestStill && *seconds > due + kLongestStill)
                wrong.push_back(
                    fmt::format("{} began again at \"{}\", {:.0f} s after it read {} s, where {:.0f} s were left", path,
                                text, now - gone->second.last, gone->second.seconds, due));
            m_GoneCountdowns.erase(gone);
        }
        seen[path] = countdown;
    }
    // A countdown that leaves the screen, with its window, is remembered for when it shows again.
    for (auto& [path, countdown] : m_Countdowns) {
        if (!countdown.worded || seen.contains(path)) continue;
        // The holdings of the last look, at which it still showed: ExpectToldDone takes this look's after.
        countdown.held = m_Held;
        m_GoneCountdowns[path] = countdown;
    }
    m_Countdowns = std::move(seen);
    m_Untitled = std::move(untitled);
    if (!wrong.empty()) Fail("the screen says what is not so: " + engine::Join(wrong, "; "));
    ReadLedger();
    ExpectSpendsShown(std::move(shownAmounts));
    ExpectBadgesTrue();
    ExpectToldDone(countingTexts);
    ExpectArrivalsTold(allTexts, boardGems);
    ExpectSaidDone(allTexts);
    ExpectReadable();
    ExpectMapTappedWhereDrawn();
}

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

void Driver::TapAt(Vec2 point) {
    // The frames of a stroke that goes nowhere.
    engine::InputFeed::FingerDown(0, point);
    Frames();
    engine::InputFeed::FingerMove(0, point);
    Frames();
    std::vector<Ref<Node>> parts;
    if (const Ref<Node> hit = ui::Events::HitAt(point)) parts.push_back(hit);
    while (!parts.empty()) {
        const Ref<Node> part = parts.back();
        parts.pop_back();
        for (const std::int64_t amount : AmountsIn(TextOf(part))) m_TappedAmounts.insert(amount);
        for (const Ref<Node>& child : part->Children())
            if (child->IsActive()) parts.push_back(child);
    }
    engine::InputFeed::FingerUp(0, point);
    Frames();
}

void Driver::ExpectSpendsShown(std::set<std::int64_t> shownNow) {
    // A spend may come a while after its confirmation, once a late answer is in, also after a lost connection: random
    // play delays an answer by up to 8 s, in which fast moves make many looks.
    constexpr size_t kLooksKept = 40;
    constexpr double kSecondsKept = 10;
    const std::map<int, std::int64_t> held = HeldOfSpent();
    const std::map<int, std::int64_t> before = std::exchange(m_HeldOfSpent, held);
    // What the last tap touched counts from then on, as what this look sees counts from the next.
    const std::set<std::int64_t> tapped = std::exchange(m_TappedAmounts, {});
    shownNow.insert(tapped.begin(), tapped.end());
    // Two buys may end within one look, the first of them delayed: each at a price that was shown. A credit
    // confirmation that the player agreed to stands for later spends of credits.
    const auto paidFor = [&](int id, std::int64_t spent) {
        std::set<std::int64_t> prices = id == ResourceType::CREDIT ? m_AgreedAmounts : std::set<std::int64_t>();
        prices.insert(tapped.begin(), tapped.end());
        for (const auto& [at, look] : m_ShownAmounts) prices.insert(look.begin(), look.end());
        return Shows(prices, spent) || std::ranges::any_of(prices, [&](std::int64_t first) {
                   return first < spent && prices.contains(spent - first);
               });
    };
    // The ledger's changes read at this look: what it took of a currency, and why, is what was spent, whatever came
    // in the same answers, as a reward answered beside a buy that both waited for.
    const bool ledgered = CoreLibrary::HasEntry("OfflineLedger_Read");
    const auto changesOf = [&](int id) {
        std::vector<const Arrival*> changes;
        for (const Arrival& change : m_Arrivals.arrived)
            if (change.id == id && change.look == m_Arrivals.looks) changes.push_back(&change);
        return changes;
    };
    const auto causeOf = [](const Arrival& change) {
        const auto cause = static_cast<size_t>(change.cause);
        return cause < std::size(kLedgerCauses) ? kLedgerCauses[cause] : "an unknown cause";
    };
    std::vector<std::string> unshown, taken;
    for (const Spent& spent : kSpent) {
        const auto now = held.find(spent.id);
        const auto then = before.find(spent.id);
        if (now == held.end() || then == before.end()) continue;
        std::int64_t took = 0, gave = 0;
        std::vector<std::string> tookAs, gaveAs;
        for (const Arrival* change : changesOf(spent.id)) {
            (change->amount < 0 ? took : gave) += std::abs(change->amount);
            (change->amount < 0 ? tookAs : gaveAs)
                .push_back(fmt::format("{} as {}", std::abs(change->amount), causeOf(*change)));
        }
        // A fall that the ledger did not note is spent as well; another core keeps no ledger at all.
        const std::int64_t unnoted =
            std::max<std::int64_t>(0, (then->second - now->second) - (ledgered ? took - gave : 0));
        const std::int64_t spentNow = (ledgered ? took : 0) + unnoted;
        if (spentNow <= 0 || paidFor(spent.id, spentNow)) continue;
        unshown.push_back(fmt::format("{} {}", spentNow, spent.name));
        std::string ledger = fmt::format("of the {} the ledger took {}", spent.name,
                                         tookAs.empty() ? "none" : engine::Join(tookAs, ", "));
        if (!gaveAs.empty()) ledger += fmt::format(" and gave {}", engine::Join(gaveAs, ", "));
        if (ledgered && unnoted > 0) ledger += fmt::format(", and {} went unnoted", unnoted);
        taken.push_back(std::move(ledger));
    }
    const double now = Time::Real();
    m_ShownAmounts.emplace_back(now, std::move(shownNow));
    while (m_ShownAmounts.size() > kLooksKept && now - m_ShownAmounts.front().first > kSecondsKept)
        m_ShownAmounts.pop_front();
    if (!unshown.empty())
        Fail(fmt::format("{} were spent, an amount that no window showed before ({})", engine::Join(unshown, " and "),
                         engine::Join(taken, "; ")));
}

void Driver::ExpectNoMissedLookups() const {
    const std::vector<engine::MissedLookup>& misses = engine::Lookups::Misses();
    if (misses.empty()) return;
    std::string list;
    for (const engine::MissedLookup& miss : misses)
        list +=
            fmt::format("\n  {} has no \"{}\"{}", miss.from, miss.path, miss.file.empty() ? "" : " in " + miss.file);
    throw JourneyFailure(fmt::format("{} look-ups by name found nothing:{}", misses.size(), list));
}

void Driver::ExpectToldDone(const std::vector<std::string>& texts) {
    // The toast and the count come with the same answer, but a look may fall between the two.
    constexpr int kLooksToCount = 2;
    constexpr TextId kBought{203070006};
    static const std::string boughtText = Format::GetTextData(kBought);
    static const std::regex bought = PatternOf(boughtText);
    static const std::string opening = boughtText.substr(0, boughtText.find('{'));
    const bool firstLook = m_Held.empty();
    std::map<int, std::int64_t> held = Holdings();
    std::set<std::string> toasts;
    // A toast counts from when it is made, also while a window that it came from still lies over it.
    for (const std::string& text : texts) {
        std::smatch found;
        if (!text.starts_with(opening) || !std::regex_match(text, found, bought)) continue;
        toasts.insert(text);
        std::string count = found[2].str();
        std::erase(count, ',');
        const std::optional<int> amount = engine::TryParse<int>(count);
        if (!firstLook && amount && !m_Toasts.contains(text)) m_Told.push_back({text, found[1].str(), *amount, m_Held});
    }
    std::erase_if(m_Told, [&](Told& told) {
        const auto grew = [&](const auto& entry) {
            const auto before = told.before.find(entry.first);
            const std::int64_t had = before == told.before.end() ? 0 : before->second;
            return entry.second - had >= told.amount &&
                   TableValueFormat::_TableValueFormat_ItemData_Name(entry.first) == told.what;
        };
        if (std::ranges::any_of(held, grew)) return true;
        if (++told.looks > kLooksToCount)
            Fail(fmt::format("\"{}\" was shown, and the bag holds no {} more of \"{}\" than before", told.text,
                             told.amount, told.what));
        return false;
    });
    m_Toasts = std::move(toasts);
    m_Held = std::move(held);
}

namespace {

/// A message or a window's line that tells what arrived, and where its parts stand: the placeholder that names what
/// came (none: anything gained will do), the one that counts it (none: one), and whether it was used up rather than
/// gained. The longer forms come before the shorter that would match them too, and a line that reads like one but
/// tells no arrival stands first, to be passed over.
struct ArrivalText {
    TextId id;
    int name = -1;
    int count = -1;
    bool used = false;
    bool arrival = true;
    bool orOther = false;   ///< What it names may be a pass, a pack or a card rather than an item.
    bool revealed = false;  ///< Told by a draw's reveal, of what the draw's answer gave as the reveal opened.
};
constexpr ArrivalText kArrivalTexts[] = {
    {210900007, -1, -1, false, false},  // Bought {0} of {1} until the reset.: a store's limit
    {210001006, -1, -1, false, false},  // Used in the Captains window: ...: what an item is for, in its details
    {210001007, -1, -1, false, false},
    {210001008, -1, -1, false, false},
    {210001009, -1, -1, false, false},
    {203110019, -1, -1, false, false},      // Drawn again, this captain brings {0} {1}.: a new captain's showcase
    {203070006, 0, 1, false},               // Bought {0} x{1}.
    {199000033, 0, 1, true},                // Used {0} (x{1}).
    {199000018, 0, -1, true},               // Used {0}.
    {203070007, 0, -1, false, true, true},  // Bought {0}.
    {900946, 0, -1, false, true, true},     // You bought {0}.
    {200071009, 1, 0, false},               // The second build queue is already open. You receive {0} x {1} instead.
    {203110015, 1, 0, false, true, false, true},  // Already in your service: you receive {0} {1} instead.
    {211022999, 1, 0, false},                     // Your guild was the first to take it! You receive {0} {1}.
    {210900010, -1, -1, false},                   // Reward collected.
    {208080003, -1, -1, false},                   // The reactor is full. Your reward has arrived.
};

/// A text's pattern, and the longest run of it that holds no placeholder, which a text must hold to be worth matching.
struct ArrivalPattern {
    ArrivalText text;
    std::regex pattern;
    std::string literal;
};

std::vector<ArrivalPattern> ArrivalPatterns() {
    std::vector<ArrivalPattern> patterns;
    for (const ArrivalText& text : kArrivalTexts) {
        const std::string words = Format::GetTextData(text.id);
        std::string literal, run;
        for (size_t i = 0; i <= words.size(); ++i) {
            const bool placeholder = i + 2 < words.size() && words[i] == '{' && words[i + 2] == '}';
            if (i == words.size() || placeholder) {
                if (run.size() > literal.size()) literal = run;
                run.clear();
                if (placeholder) i += 2;
            } else {
                run += words[i];
            }
        }
        // A text that the tables lack reads as its id, which no message shows.
        if (literal.size() > 1) patterns.push_back({text, PatternOf(words), literal});
    }
    return patterns;
}

/// Whether the player holds an item or resource of that name.
bool HoldsItemNamed(const std::string& name) {
    return std::ranges::any_of(Holdings(), [&](const auto& held) {
        return held.second > 0 && TableValueFormat::_TableValueFormat_ItemData_Name(held.first) == name;
    });
}

/// Whether a message's name is an item's: its full name, or the name of its kind that its row gives, which leaves out
/// the size ("Building Speed-up" of "Building Speed-up (5 min)").
bool NamesItem(const std::string& name, int id) {
    if (TableValueFormat::_TableValueFormat_ItemData_Name(id) == name) return true;
    const int kind = DataTableManager::GetItemData(id).NameID;
    return kind != 0 && Format::GetTextData(kind) == name;
}

/// Whether what arrived covers what was said, which may be rounded.
bool Covers(std::int64_t arrived, std::int64_t said) {
    return arrived >= said || ShownAs(said, arrived);
}

}  // namespace

void Driver::ReadLedger() {
    ++m_Arrivals.looks;
    if (!CoreLibrary::HasEntry("OfflineLedger_Read")) return;
    core_api::Entry<const char*()> read("OfflineLedger_Read");
    const char* changes = read();
    std::istringstream lines(changes ? changes : "");
    Arrival arrival;
    int captain = 0;
    while (lines >> arrival.id >> captain >> arrival.amount >> arrival.cause) {
        arrival.at = Time::Real();
        arrival.look = m_Arrivals.looks;
        arrival.left = arrival.amount;
        if (arrival.id != 0) m_Arrivals.arrived.push_back(arrival);
    }
}

void Driver::ExpectArrivalsTold(const std::vector<std::string>& texts, Maybe<std::int64_t> boardGems) {
    // The ledger's changes come with the answer that the screen then tells of; a message shows a moment later, a
    // board that counts refreshes each second, and a look may fall between, also one that came seconds before, as
    // the moves waited.
    constexpr double kSecondsBefore = 3, kSecondsKept = 30;
    constexpr int kLooksBefore = 1;
    constexpr int kLooksToArrive = 2;
    Arrivals& state = m_Arrivals;
    const double now = Time::Real();
    // A reveal that stands open keeps what its answer gave, for the captains that it stages after a wait on each.
    const auto kept = [&](const Arrival& arrival) {
        return now - arrival.at <= kSecondsKept ||
               (state.revealFrom && arrival.look >= state.revealFrom->look - kLooksBefore);
    };
    while (!state.arrived.empty() && !kept(state.arrived.front())) state.arrived.pop_front();

    // Made again when the game speaks another language, or has its texts only now.
    static std::string language;
    static std::vector<ArrivalPattern> patterns;
    if (std::string first = Format::GetTextData(kArrivalTexts[0].id); first != language) {
        language = std::move(first);
        patterns = ArrivalPatterns();
    }
    std::set<std::string> said;
    std::vector<Claim> claims;
    for (const std::string& text : texts) {
        for (const ArrivalPattern& pattern : patterns) {
            std::smatch found;
            if (!engine::Contains(text, pattern.literal) || !std::regex_match(text, found, pattern.pattern)) continue;
            const ArrivalText& kind = pattern.text;
            if (!kind.arrival) break;
            said.insert(text);
            if (state.texts.contains(text)) break;
            const std::string what = kind.name >= 0 ? found[kind.name + 1].str() : "";
            // A pass, a pack or a card bought is no item, and what it brings, if anything, goes by other names.
            if (kind.orOther && !HoldsItemNamed(what)) break;
            // An item's own description may read as a use ("Used to raise the quality of a module."): a use names an
            // item that the player holds, or that the ledger has just taken the last of.
            if (kind.used && !what.empty() && !HoldsItemNamed(what) &&
                std::ranges::none_of(state.arrived, [&](const Arrival& arrival) {
                    return TableValueFormat::_TableValueFormat_ItemData_Name(arrival.id) == what;
                }))
                break;
            const std::vector<std::int64_t> counts =
                kind.count >= 0 ? AmountsIn(found[kind.count + 1].str()) : std::vector<std::int64_t>{1};
            const bool fromReveal = kind.revealed && state.revealFrom;
            claims.push_back({fmt::format("\"{}\" was told", text), what, 0, counts.empty() ? 1 : counts.front(),
                              kind.used, fromReveal ? state.revealFrom->at : now, 0,
                              fromReveal ? state.revealFrom->look : 0});
            break;
        }
    }
    state.texts = std::move(said);
    // A draw's reveal opens on the answer, and stages its captains one by one once their rows have played in: what a
    // stage says came, came as the reveal opened.
    if (!engine::Scene::Find("LotteryAnim")) {
        state.revealFrom.Reset();
    } else if (!state.revealFrom) {
        state.revealFrom = Arrivals::Since{now, state.looks};
    }
    {
        // The reward window's reveal lists what the answer gave, item by item.
        const Ref<UI_GetReward> window =
            PopWindowManager::instance ? PopWindowManager::instance->ui_GetReward : nullptr;
        const Ref<Node> shown = window ? engine::FindOptional(window->GetNode(), "Reward_Object") : nullptr;
        const Ref<Main_UI_Reward> reward = shown ? shown->GetComponent<Main_UI_Reward>() : nullptr;
        // Its list shows what was won or, as often, a preview of what may come, which is no claim.
        if (window && window->LastListed().lists != state.lists) {
            const UI_GetReward::Listed& listed = window->LastListed();
            state.lists = listed.lists;
            for (size_t i = 0; listed.won && i < listed.items.size(); ++i) {
                if (listed.counts[i] <= 0) continue;
                claims.push_back(
                    {fmt::format("the reward window listed {} x{} as won",
                                 TableValueFormat::_TableValueFormat_ItemData_Name(listed.items[i]), listed.counts[i]),
                     "", listed.items[i], listed.counts[i], false, now});
            }
        }
        if (reward && reward->LastRevealed().reveals != state.reveals) {
            const Main_UI_Reward::Revealed& revealed = reward->LastRevealed();
            state.reveals = revealed.reveals;
            for (size_t i = 0; i < revealed.items.size(); ++i) {
                claims.push_back({fmt::format("the reward window showed {} x{}",
                                              TableValueFormat::_TableValueFormat_ItemData_Name(revealed.items[i]),
                                              revealed.counts[i]),
                                  "", revealed.items[i], revealed.counts[i], false, now});
            }
        }
    }
    // The board counts the gems of each pirate beaten as won.
    if (boardGems && state.boardGems && *boardGems > *state.boardGems) {
        claims.push_back({fmt::format("the hunting ground's board counted {} gems won, {} more", *boardGems,
                                      *boardGems - *state.boardGems),
                          "", ResourceType::CREDIT, *boardGems - *state.boardGems, false, now});
    }
    state.boardGems = boardGems;
    if (!std::exchange(state.started, true)) return;
    for (Claim& claim : claims) {
        if (claim.look == 0) claim.look = state.looks;
        state.claims.push_back(std::move(claim));
    }

    std::vector<std::string> unmet;
    std::erase_if(state.claims, [&](Claim& claim) {
        // A message that names nothing only needs a gain, which may also answer for a named claim.
        const auto named = [&] { return !claim.what.empty() || claim.id != 0; };
        const auto matches = [&](const Arrival& arrival) {
            if (arrival.at < claim.at - kSecondsBefore && arrival.look < claim.look - kLooksBefore) return false;
            if (claim.used ? arrival.amount >= 0 : arrival.amount <= 0) return false;
            if (claim.id != 0) return arrival.id == claim.id;
            return claim.what.empty() || NamesItem(claim.what, arrival.id);
        };
        const auto arrivedOf = [&] {
            std::int64_t arrived = 0;
            for (const Arrival& arrival : state.arrived)
                if (matches(arrival)) arrived += std::abs(named() ? arrival.left : arrival.amount);
            return arrived;
        };
        const std::int64_t arrived = arrivedOf();
        if (Covers(arrived, claim.amount)) {
            std::int64_t owed = named() ? claim.amount : 0;
            for (Arrival& arrival : state.arrived) {
                if (owed <= 0) break;
                if (!matches(arrival)) continue;
                const std::int64_t taken = std::min(owed, std::abs(arrival.left));
                owed -= taken;
                arrival.left += arrival.left > 0 ? -taken : taken;
            }
            return true;
        }
        if (++claim.looks <= kLooksToArrive) return false;
        unmet.push_back(fmt::format("{}, and the ledger {} {} of it in that answer", claim.said,
                                    claim.used ? "took" : "gave", arrived));
        return true;
    });
    if (!unmet.empty()) Fail(engine::Join(unmet, "; "));
}

void Driver::ExpectSaidDone(const std::vector<std::string>& texts) {
    // The message and the state come with the same answer, but a look may fall between the two.
    constexpr int kLooksToShow = 2;
    constexpr TextId kNewLeader{208109006};
    static const std::regex leads = PatternOf(Format::GetTextData(kNewLeader));
    // A message tells of one deed however long it stands: it is new only at a look after one that did not show it,
    // though the windows that might have done what it says were closed at the looks between.
    std::set<std::string> messages;
    for (const std::string& text : texts) {
        const std::string message(engine::Trim(text));
        messages.insert(message);
        std::smatch found;
        if (std::regex_match(message, found, leads)) {
            // A hand-over of the lead: the Members page lists the one named as the leader.
            const std::string name = found[1].str();
            if (!m_Messages.contains(message))
                m_Said.push_back({message, fmt::format("{} leading the guild's members", name), [name] {
                                      for (int i = 0; i < SysPluginGuild::GetGuildMemberCount(); ++i) {
                                          const Maybe<GuildMemberInfo> member =
                                              SysPluginGuild::GetGuildMemberDataByIndex(i);
                                          if (member && member->name.view() == name)
                                              return member->job == eGuildJob::R5;
                                      }
                                      return false;
                                  }});
            continue;
        }
        const auto intended = m_Intended.find(message);
        if (intended == m_Intended.end() || intended->second.empty() || m_Messages.contains(message)) continue;
        // A composer may be typed on after the tap that sent while the answer is awaited: what it was about to send
        // at any of the looks since it last said so is what may have been sent.
        std::vector<std::function<bool()>> any;
        for (const auto& [at, deed] : intended->second) any.push_back(deed.done);
        const std::string what = intended->second.back().second.what;
        intended->second.clear();
        m_Said.push_back({message, what, [any] {
                              return std::ranges::any_of(any, [](const std::function<bool()>& done) { return done(); });
                          }});
    }
    m_Messages = std::move(messages);
    std::erase_if(m_Said, [&](Deed& said) {
        if (said.done()) return true;
        if (++said.looks > kLooksToShow)
            Fail(fmt::format("\"{}\" was shown, and there is no {}", said.message, said.what));
        return false;
    });
    // What a window was about to do stands for the message that comes as, or after, it closes.
    // Random play delays an answer by up to 8 s, in which fast moves make many looks.
    constexpr double kSecondsKept = 10;
    const double now = Time::Real();
    for (auto& [message, kept] : m_Intended)
        std::erase_if(kept, [now](const auto& look) { return now - look.first > kSecondsKept; });
    for (Driver::Deed& deed : DeedsOnScreen()) {
        std::deque<std::pair<double, Deed>>& kept = m_Intended[deed.message];
        if (!deed.typedOn) kept.clear();
        kept.emplace_back(now, std::move(deed));
    }
}
