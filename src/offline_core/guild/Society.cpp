/*
 * Makes the other players seem busy: they chat, apply to or invite into guilds, ask for help, send
 * cores, and open and join rallies. Tick drives it: when the time in m_Next comes, DoSomething
 * draws one deed by weight and passes it to the method or domain that carries it out. Joining
 * rallies does not wait for that timer. StartNewPlayer fills the chat with lines dated in the
 * past.
 */
#include "offline_core/guild/Society.h"

#include "offline_core/chat/Chat.h"
#include "offline_core/frame/Core.h"
#include "offline_core/frame/Wording.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/map/View.h"
#include "offline_core/galaxy/marches/NeighbourLife.h"
#include "offline_core/guild/Help.h"
#include "offline_core/guild/Rallies.h"
#include "offline_core/guild/Reactor.h"
#include "offline_core/player/Player.h"
#include "offline_core/player/Queues.h"

namespace offline {

OFFLINE_DOMAIN(Society, Stage::Progress);

namespace {

constexpr int kJoinPeriod = 4;
constexpr int kNeighboursPerRally = 4;
constexpr int kRallyReach = 250;
constexpr int kMostPetitions = 3;
constexpr int kOpeningLines = 5;

constexpr std::string_view kWorldTalk[] = {
    "Anyone else seeing more pirates near the rim today?",
    "The fields get richer towards the centre. So do the pirates.",
    "Looking for an active guild. I gather a lot and complain very little.",
    "Whoever scouted me three times this morning: I see you.",
    "Just finished my first cruiser. She is beautiful.",
    "Tip: send your fleets out gathering before you log off.",
    "Is dark matter worth the trip this early?",
    "Good fight at the gate, everyone. Same time tomorrow?",
    "Never leave your build queue empty. Learned that the hard way.",
    "My captain levelled twice off one den. Recommended.",
    "Peace to all who stay away from my iron field.",
};

// Must have as many lines as kWorldTalk: Talk chooses between the two arrays with ?:, which yields
// an array, and so a size, only when both have the same type.
constexpr std::string_view kGuildTalk[] = {
    "Morning, all. Thanks for the helps overnight!",
    "Remember to donate to our technology, the bonuses are for everyone.",
    "I can reinforce anybody who gets scouted. Just shout.",
    "The reactor is filling up nicely. Open your cores!",
    "Crimson Comet are gathering close to us again. Keep an eye out.",
    "Who is up for a pirate den later?",
    "Research centre done at last. On to the shipyard.",
    "Short of iron? Ask before you spend credits on it.",
    "If you are new: hunt pirates first, they level your captains fast.",
    "One more satellite and we reach the gold fields.",
    "Shield up if you will be away for long.",
};

}  // namespace

PlayerId Society::Pick(GuildId guild) {
    std::vector<PlayerId> players;
    for (const Base& base : The<Neighbours>().All()) {
        if (base.guild == guild && !IsSelf(base.id)) players.push_back(base.id);
    }
    return players.empty() ? 0 : players[m_Dice.Between(0, std::ssize(players) - 1)];
}

void Society::Talk(int channel, PlayerId speaker, Time time) {
    const auto& lines = channel == ChatChannel::kGuild ? kGuildTalk : kWorldTalk;
    // Both lists share the counter, which moves only when a line is said, so a guild line also
    // takes the world list one further.
    if (speaker != 0)
        The<Chat>().Say(Room::Of(channel), speaker, Worded(lines[m_LinesSaid++ % std::size(lines)]), time);
}

// Works both ways: with a guild, a neighbour who has none applies to it; without one, a guild
// drawn at random invites the player. Nothing happens while three petitions are waiting.
void Society::Recruit() {
    Guilds& guilds = The<Guilds>();
    if (const Guild* own = guilds.Own()) {
        const PlayerId stranger = Pick(0);
        if (stranger != 0 && std::ssize(own->applicants) < kMostPetitions) {
            guilds.Apply(stranger, own->id, "I play every day and always answer calls for help.");
        }
        return;
    }
    Guild& guild = *guilds.Find(guilds.All()[m_Dice.Between(0, std::ssize(guilds.All()) - 1)].id);
    if (std::ssize(guilds.WaitingAt(&Guild::invitees)) < kMostPetitions) guilds.InvitePlayer(guild);
}

void Society::OpenRally(PlayerId ally) {
    if (!The<View>().IsOpen() || !The<Rallies>().Friendly().empty()) return;
    const auto isDen = [](const MapObject& object) { return object.type == ObjectType::BARBARIAN_BASE; };
    if (const MapObject* den = The<MapObjects>().Nearest(The<Neighbours>().HomeOf(ally), kRallyReach, isDen)) {
        The<Rallies>().OpenAsNeighbour(ally, Rallies::AttackOn(den->cell.Key()), 5 * kMinute);
    }
}

void Society::JoinRallies() {
    // Goes through a copy, so that a join may change the list of rallies during the loop.
    for (const Rally& rally : std::vector(The<Rallies>().All())) {
        // True 3, 7, 11 and so on seconds after the opening, so neighbours join one by one rather
        // than all at once.
        const bool due = (Now() - rally.opened) % kJoinPeriod == kJoinPeriod - 1;
        // Joining stops once a rally has five members.
        if (!due || rally.marching || std::ssize(Rallies::MembersOf(rally)) > kNeighboursPerRally) continue;
        for (const Member& member : The<Guilds>().Find(The<Neighbours>().GuildOf(rally.creator))->members) {
            if (The<Rallies>().JoinAsNeighbour(member.id, rally) == kSuccess) break;
        }
    }
}

void Society::DoSomething() {
    // The order matters twice: it has to match kWeights, and the deeds from kGuildLine on need an
    // ally. The weights add up to 100, so they read as percentages.
    enum Deed { kWorldLine, kLanguageLine, kRecruit, kGuildLine, kHelpRequest, kGift, kRally };
    constexpr int kWeights[] = {30, 8, 3, 24, 22, 8, 5};
    const std::size_t deed = m_Dice.Weighted(kWeights);
    const PlayerId ally = OwnGuild() != 0 ? Pick(OwnGuild()) : 0;
    // Without an ally, the 59 in 100 draws that need one become recruiting.
    if (deed >= kGuildLine && ally == 0) return Recruit();
    switch (deed) {
        case kWorldLine: return Talk(ChatChannel::kWorld, Pick(m_Dice.Between(0, 4)));
        case kLanguageLine: return Talk(Room::OfOwnLanguage().channel, Pick(m_Dice.Between(0, 4)));
        case kRecruit: return Recruit();
        case kGuildLine: return Talk(ChatChannel::kGuild, ally);
        case kHelpRequest: return The<Help>().AskAsNeighbour(ally, m_Dice.Chance(60) ? kBuildQueue : kResearchQueue);
        case kGift: return The<Reactor>().GiveCore(ally, Reactor::kPiratesBeaten, Reactor::kCommonCore);
        case kRally: return OpenRally(ally);
    }
}

void Society::StartNewPlayer() {
    // A fixed seed, so the same neighbours give the same opening talk.
    m_Dice = Dice(1);
    // Counts down so that the oldest line comes first: 35, 28, 21, 14 and 7 minutes ago, by
    // neighbours of guilds 4 down to 0.
    for (int left = kOpeningLines; left > 0; --left)
        Talk(ChatChannel::kWorld, Pick(left - 1), Now() - left * 7 * kMinute);
    Talk(Room::OfOwnLanguage().channel, Pick(0), Now() - kHour);
    const Guild* guild = The<Guilds>().Own();
    if (!guild) return;
    for (int left = kOpeningLines; left > 0; --left)
        Talk(ChatChannel::kGuild, Pick(guild->id), Now() - left * 9 * kMinute);
    The<Chat>().Say(Room::Of(ChatChannel::kGuild), guild->Leader(),
                    Worded("Welcome, Commander! Ask for help whenever you build or research."));
}

void Society::Tick() {
    if (!The<NeighbourLife>().IsEnabled()) return;
    JoinRallies();
    // Nobody is listening while the world catches up on a gap.
    if (Now() < m_Next || Now() < Core::Instance().GetClock().Present()) return;
    m_Dice = Dice(Now());
    // m_Next is 0 at first and after Reset: that tick only sets the time, and the first deed waits
    // another 30 to 80 seconds.
    if (std::exchange(m_Next, Now() + m_Dice.Between(30, 80)) != 0) DoSomething();
}

}  // namespace offline
