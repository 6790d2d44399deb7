/*
 * Holds the requests to shorten queue jobs, the player's own and those of its neighbours in the
 * guild. The player's requests are answered from Tick, where one guild member at a time takes a
 * piece off the job, while Give lets the player help a neighbour and earn credit. IsOver decides
 * when a request has lost its purpose, and both Tick and the news of a member leaving clear the
 * list with it. A full request of the player's stays stored until its job is over, but Open hides
 * it.
 */
#include "offline_core/guild/Help.h"

#include "core_api/enums/ResourceType.h"
#include "offline_core/economy/Bonuses.h"
#include "offline_core/player/Player.h"
#include "offline_core/player/Queues.h"
#include "offline_core/session/Calendar.h"

namespace offline {

OFFLINE_DOMAIN(Help, Stage::Progress);

namespace {

constexpr int kHelpedQueues[] = {kBuildQueue,  kSecondBuildQueue,   kResearchQueue,
                                 kRepairQueue, kShipBlueprintQueue, kModuleBlueprintQueue};
constexpr int kLeastHelps = 3;
constexpr int kSecondsBetweenHelps = 8;
constexpr int kCreditPerHelp = 50;
constexpr int kNeighbourHelps = 10;

bool IsFull(const HelpRequest& request) {
    return request.info.count >= request.info.countLimit;
}

// A neighbour's request runs out by the clock alone, while the player's own is checked against the
// real job in Queues.
bool IsOver(const HelpRequest& request) {
    if (!IsFellow(request.player)) return true;
    if (!IsSelf(request.player)) return request.info.expiredTime <= Now();
    // Job ids are used again. A job only ever gets shorter, so one that ends later is another.
    const Job* job = The<Queues>().Find(request.info.seqType, request.info.seqID);
    // The request keeps the end that the job had when help was asked. If that was 5000 and helps
    // brought it to 4900, it is the same job; one under the same id that ends at 9000 is new, and
    // the request is over.
    return !job || job->end > request.info.expiredTime;
}

}  // namespace

std::vector<HelpRequest> Help::Open() const {
    std::vector<HelpRequest> open = m_State.requests;
    std::erase_if(open, [](const HelpRequest& request) { return IsFull(request) || IsOver(request); });
    return open;
}

// Full requests are found as well, which is why CanAsk refuses a second request for a job that has
// already had all its helps.
const HelpRequest* Help::Find(PlayerId player, int queue, int job) const {
    const auto matches = [&](const HelpRequest& it) {
        return it.player == player && it.info.seqType == queue && it.info.seqID == job && !IsOver(it);
    };
    return FindBy(m_State.requests, matches, true);
}

bool Help::CanAsk(int queue, int job) const {
    return OwnGuild() != 0 && std::ranges::count(kHelpedQueues, queue) > 0 && The<Queues>().Find(queue, job) &&
           !Find(The<Player>().Id(), queue, job);
}

Result Help::Ask(int queue, int job) {
    if (!CanAsk(queue, job)) return OwnGuild() == 0 ? kNotInGuild : kFail;
    // With a bonus of 0 a request takes 3 helps, with a bonus of 5 it takes 5.
    const int limit = std::max(PlayerBonuses().Whole(Bonus::GuildHelps), kLeastHelps);
    // The job can be used unchecked here, because CanAsk has just found it.
    Add(The<Player>().Id(), queue, job, limit, The<Queues>().Find(queue, job)->end);
    return kSuccess;
}

void Help::AskAsNeighbour(PlayerId player, int queue) {
    // Neighbours have no real jobs, so job 1 stands in, and each has at most one open request for
    // a queue. It lasts an hour.
    if (!Find(player, queue, 1)) Add(player, queue, 1, kNeighbourHelps, Now() + kHour);
}

void Help::Add(PlayerId player, int queue, int job, int limit, Time ends) {
    HelpInfo info;
    info.seqType = queue;
    info.seqID = job;
    info.countLimit = limit;
    info.expiredTime = ends;
    // Setting lastHelped to now makes the first helper wait the same 8 seconds as the later ones.
    m_State.requests.push_back({.id = ++m_State.lastId, .player = player, .info = info, .lastHelped = Now()});
    guildNews.helpAsked.Post(kSuccess);
}

Result Help::Give(PlayerId player, int queue, int job) {
    const HelpRequest* request = Find(player, queue, job);
    if (!request || IsSelf(player)) return kRequestGone;
    // The id is copied first, since it lies inside the very element that is being erased. The
    // request goes after a single help, because the player can help it only once.
    EraseBy(m_State.requests, &HelpRequest::id, int{request->id});
    // With 980 earned today only 20 are granted; at 1000 nothing is, though the help still counts.
    // One resource is the credit itself, the other counts towards the daily limit.
    const int credit = std::min(kCreditPerHelp, kDailyCredit - The<Wallet>().Amount(ResourceType::GUILD_HELP_CREDIT));
    if (credit > 0)
        The<Wallet>().Grant({{ResourceType::GUILD_CREDITS, credit}, {ResourceType::GUILD_HELP_CREDIT, credit}},
                            Cause::kReward);
    guildNews.helped.Post(The<Player>().Id(), player, queue);
    guildNews.helpGone.Post(kSuccess);
    return kSuccess;
}

// Needs one of the player's own requests whose job still exists, as the job is read without a
// check.
void Help::HelpPlayer(HelpRequest& request) {
    const auto isFree = [&](const Member& it) {
        return !IsSelf(it.id) && std::ranges::count(request.helpers, it.id) == 0;
    };
    const Member* helper = FindBy(The<Guilds>().Own()->members, isFree, true);
    // Each member helps a request once. When nobody is left, lastHelped stays as it is, so the
    // next Tick simply looks again.
    if (!helper) return;
    request.helpers.push_back(helper->id);
    request.lastHelped = Now();
    ++request.info.count;
    guildNews.helped.Post(helper->id, request.player, request.info.seqType);
    if (IsFull(request)) guildNews.helpGone.Post(kSuccess);
    // A minute, or a hundredth of a long job.
    const int seconds = std::max(The<Queues>().Find(request.info.seqType, request.info.seqID)->duration / 100, kMinute);
    // A job of 20000 seconds loses 200 with each help; one of 3600 loses the full minute, since a
    // hundredth would be only 36.
    The<Queues>().Shorten(request.info.seqType, request.info.seqID, seconds);
}

void Help::Connect() {
    The<Guilds>().OnLeft([this](PlayerId) {
        if (std::erase_if(m_State.requests, IsOver) > 0) guildNews.helpGone.Post(kSuccess);
    });
}

void Help::Tick() {
    // A new state has creditResets at 0, so its first Tick sets the time of the next reset.
    if (Now() >= m_State.creditResets) {
        m_State.creditResets = NextDailyReset();
        if (The<Wallet>().Amount(ResourceType::GUILD_HELP_CREDIT) > 0)
            The<Wallet>().Set(ResourceType::GUILD_HELP_CREDIT, 0, Cause::kCounter);
    }
    // Clearing comes before the helping, so that HelpPlayer meets only requests whose job is still
    // there.
    if (std::erase_if(m_State.requests, IsOver) > 0) guildNews.helpGone.Post(kSuccess);
    for (HelpRequest& request : m_State.requests) {
        if (IsSelf(request.player) && !IsFull(request) && Now() >= request.lastHelped + kSecondsBetweenHelps) {
            HelpPlayer(request);
        }
    }
}

}  // namespace offline
