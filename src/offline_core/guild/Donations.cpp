/*
 * Lets the player donate to the technologies of their guild and turns the levels reached into
 * bonuses. The table has rows by group and level; FindRow leads from any row of a guild technology
 * to the one its group is working on, and Donate charges for it, pays the rewards and advances the
 * progress. Spent resource donations are held as the moment when all are back, the others as a
 * count that raises their price until Tick clears it.
 */
#include "offline_core/guild/Donations.h"

#include "core_api/enums/ResourceType.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Buffs.h"
#include "offline_core/player/Player.h"
#include "offline_core/session/Calendar.h"

namespace offline {

OFFLINE_DOMAIN(Donations, Stage::Progress);

namespace {

constexpr int kRefillSeconds = 20 * kMinute;
constexpr int kPriceStep = 2;

const TechData* RowAt(int group, int level) {
    return techTable.FindIf([&](const TechData& row) { return row.m_Group == group && row.m_LV == level; });
}

// The row after the level reached, held at the highest: with 10 levels, a group at level 3 gives
// row 4 and one at level 10 stays on row 10.
const TechData* CurrentRow(int group) {
    return RowAt(group, std::min(Donations::ProgressOf(group).level + 1, Donations::HighestLevel(group)));
}

}  // namespace

const TechData* Donations::FindRow(int id) {
    const TechData* row = techTable.Find(id);
    return row && row->m_Gather >= kFirstPage ? CurrentRow(row->m_Group) : nullptr;
}

std::vector<const TechData*> Donations::CurrentRows(int page) {
    std::vector<const TechData*> rows;
    for (const TechData& row : techTable) {
        if (row.m_Gather == page && page >= kFirstPage && row.m_LV == 1) rows.push_back(CurrentRow(row.m_Group));
    }
    return rows;
}

TechProgress Donations::ProgressOf(int group) {
    const Guild* guild = The<Guilds>().Own();
    const TechProgress* progress = guild ? FindBy(guild->techs, &TechProgress::group, group) : nullptr;
    return progress ? *progress : TechProgress{group};
}

int Donations::HighestLevel(int group) {
    // The count of rows equals the highest level only while a group has exactly one row for each
    // level from 1 up.
    return static_cast<int>(std::ranges::count(techTable.Rows(), group, &TechData::m_Group));
}

Stack Donations::PriceOf(int type, const TechData& row) const {
    if (type == eGuildTechDonateType::RESOURCE) return {row.m_TechCostType[0], row.m_TechCostValue[0]};
    // The price runs 2, 4, 6 and so on. Donations in stars and in credits share one count, so
    // either makes both dearer.
    return {type == eGuildTechDonateType::STAR ? ResourceType::STAR : kCredits, kPriceStep * (m_State.bought + 1)};
}

int Donations::Left() const {
    // Time missing is rounded up to whole donations: 25 minutes at 20 each count as two spent,
    // which leaves 18 of 20.
    const Time missing = std::max<Time>(m_State.refilled - Now(), 0);
    return kMostInStore - static_cast<int>((missing + kRefillSeconds - 1) / kRefillSeconds);
}

int Donations::SecondsToNext() const {
    // Taking 1 off before the remainder and adding it after makes a full period read as 20 minutes
    // instead of 0. With 25 minutes missing, the next donation is back in 5.
    return m_State.refilled > Now() ? static_cast<int>((m_State.refilled - Now() - 1) % kRefillSeconds) + 1 : 0;
}

Result Donations::Donate(int type, int techId, bool& levelled) {
    Guild* guild = The<Guilds>().Own();
    const TechData* row = FindRow(techId);
    const bool inKind = type == eGuildTechDonateType::RESOURCE;
    if (!guild) return kNotInGuild;
    if (!row || type > eGuildTechDonateType::RESOURCE) return kInvalid;
    TechProgress progress = ProgressOf(row->m_Group);
    // At the highest level the current row is the last one, so this holds only once the group is
    // complete.
    if (progress.level >= row->m_LV) return kTechComplete;
    for (const int front : row->m_FrontTechID) {
        const TechData* needed = front != 0 ? FindRow(front) : nullptr;
        if (needed && ProgressOf(needed->m_Group).level < needed->m_LV) return kFail;
    }
    if (inKind && Left() == 0) return kNoDonationsLeft;
    // The charge is the last step that can refuse, so a refused donation costs nothing and leaves
    // `levelled` as the caller set it.
    if (!The<Wallet>().Charge({PriceOf(type, *row)}, Cause::kPrice)) return kNotEnoughResources;

    if (inKind)
        m_State.refilled = std::max(m_State.refilled, Now()) + kRefillSeconds;
    else
        ++m_State.bought;
    The<Wallet>().Grant({{ResourceType::GUILD_CREDITS, kReward}}, Cause::kReward);
    The<Guilds>().FindMember(The<Player>().Id())->contribution += kContribution;
    guild->depository[Guild::kCreditsSlot] += kReward;

    progress.experience += kExperience;
    levelled = progress.experience >= row->m_TechExpNeed;
    if (levelled) {
        // Experience beyond what the level needed is not carried over to the next.
        progress = {row->m_Group, row->m_LV};
        The<Guilds>().Log(guild->id, LogEntry::Researched, NameOf(The<Player>().Id()));
        The<Guilds>().Log(guild->id, LogEntry::TechnologyLevel, std::to_string(row->m_ID));
    }
    // `progress` is a copy, so it replaces the stored entry; for a group's first donation there is
    // none to erase.
    EraseBy(guild->techs, &TechProgress::group, progress.group);
    guild->techs.push_back(progress);
    return kSuccess;
}

void Donations::Connect() {
    The<Buffs>().AddSource([](Bonuses& bonuses) {
        const Guild* guild = The<Guilds>().Own();
        if (!guild) return;
        for (const TechProgress& progress : guild->techs) {
            // Only the row of the level reached counts, not those of the levels below it.
            if (const TechData* row = RowAt(progress.group, progress.level)) bonuses.Add(row->m_TechBuff[0]);
        }
    });
}

void Donations::Tick() {
    // A state that has never been reset has 0 here, so its first tick sets the next reset.
    // `refilled` is left alone, as resource donations come back with time and not with the day.
    if (Now() < m_State.resets) return;
    m_State.resets = NextDailyReset();
    m_State.bought = 0;
}

}  // namespace offline
