#include "offline_core/player/Lord.h"

#include <algorithm>
#include <utility>

#include "core_api/enums/GameResult.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/player/Account.h"
#include "offline_core/player/Player.h"
#include "offline_core/tables/Constants.h"
#include "offline_core/tables/SharedRows.h"
#include "platform/base/Names.h"

namespace offline {

OFFLINE_DOMAIN(Lord, Stage::Progress);

namespace {

constexpr int kExperiencePerDeed = 10;
constexpr std::size_t kLongestName = 31;
constexpr int kNameCard = 61;
constexpr int kNickNameCard = 62;
/// The constant that holds what a rename costs in credits.
constexpr int kRenamePrice = 112;
constexpr int kOwnPicture = 0;

bool IsWellFormed(const std::string& name) {
    return name.size() <= kLongestName && engine::names::IsWellFormed(name, true);
}

}  // namespace

int Lord::ExperienceOf(int level) {
    const LordLvData* row = lordLevelTable.Find(level);
    return row ? row->m_EXP : 0;
}

int Lord::Experience() const {
    return ExperienceOf(The<Player>().Profile().level - 1) + m_State.earned;
}

Result Lord::Wear(int lordId) {
    // 0 is the picture of the player's own that the portrait service took.
    if (lordId == kOwnPicture) {
        The<Player>().Profile().portrait = kOwnPicture;
        return kSuccess;
    }
    if (!portraitTable.Find(lordId)) return kInvalid;
    if (!The<Account>().HasPortrait(lordId)) return kFail;
    The<Player>().Profile().portrait = lordId;
    return kSuccess;
}

Result Lord::Unlock(int lordId) {
    const CommanderData* row = portraitTable.Find(lordId);
    if (!row) return kInvalid;
    if (The<Account>().HasPortrait(lordId) || row->m_UnlockCondition == CommanderData::BY_ACTIVITY) return kFail;
    // A portrait for credits or for an item costs m_UnlockValue2 of what m_UnlockValue1 names, the price that the
    // client's confirmation reads from the same row.
    if (!The<Wallet>().Charge({Stack{row->m_UnlockValue1, row->m_UnlockValue2}}, Cause::kPrice))
        return kNotEnoughResources;
    The<Account>().UnlockPortrait(lordId);
    return kSuccess;
}

Result Lord::CheckName(const std::string& name) const {
    if (!IsWellFormed(name)) return kInvalid;
    if (name == The<Player>().Profile().name) return GameResult::LORD_NAME_SAME;
    // A name that reads as another's is theirs: it would show them as its bearer.
    const auto bearsIt = [&](const Base& base) {
        return !IsSelf(base.id) && engine::names::ReadAlike(base.name, name);
    };
    return std::ranges::any_of(The<Neighbours>().All(), bearsIt) ? GameResult::LORD_NAME_EXIST : kSuccess;
}

Result Lord::Rename(int type, const std::string& name, bool withCredits) {
    if ((type != kName && type != kNickName) || !IsWellFormed(name)) return kInvalid;
    PlayerState& profile = The<Player>().Profile();
    std::string& current = type == kName ? profile.name : profile.nickName;
    if (name == current) return GameResult::LORD_NAME_SAME;
    if (const Result result = type == kName ? CheckName(name) : kSuccess; result != kSuccess) return result;

    const Stack card{type == kName ? kNameCard : kNickNameCard, 1};
    if (!The<Wallet>().Charge({withCredits ? Stack{kCredits, WholeConstant(kRenamePrice)} : card}, Cause::kPrice))
        return kNotEnoughResources;
    current = name;
    return kSuccess;
}

std::optional<QueryLordDetailInfo> Lord::DetailOf(std::int64_t playerId) const {
    const std::optional<Base> base = The<Neighbours>().Find(playerId);
    if (!base) return {};
    QueryLordDetailInfo detail;
    detail.UserId = playerId;
    detail.PlayerName = base->name;
    detail.KillCount = static_cast<uint32_t>(base->kills);
    detail.CombatPower = static_cast<uint32_t>(base->power);
    detail.VipLv = static_cast<uint8_t>(IsSelf(playerId) ? The<Player>().Profile().vipLevel : 0);
    detail.Lv = static_cast<uint8_t>(base->level);
    detail.LoadId = static_cast<uint16_t>(base->portrait);
    detail.GuildId = base->guild;
    return detail;
}

std::optional<QueryLordStatistics> Lord::StatisticsOf(std::int64_t playerId) const {
    const std::optional<Base> base = The<Neighbours>().Find(playerId);
    if (!base) return {};
    const bool self = IsSelf(playerId);
    // A neighbour's power is one figure, which is shown in four nearly equal parts that add up to it: the remainder of
    // the division goes one apiece to the first parts, so that the total on the statistics is the profile's.
    const auto power = [&](Power kind, int part) {
        if (self) return static_cast<uint32_t>(The<Player>().CombatPower(kind));
        return static_cast<uint32_t>(base->power / 4 + (part < base->power % 4 ? 1 : 0));
    };
    QueryLordStatistics figures = self ? m_State.record : QueryLordStatistics{};
    figures.kill = static_cast<uint32_t>(base->kills);
    figures.shipTroopPow = power(Power::Ships, 0);
    figures.captainPow = power(Power::Captains, 1);
    // The lord's level follows the command centre's, so the power it stands for is shown with the buildings'.
    figures.buildingPow = power(Power::Buildings, 2) + (self ? power(Power::Lord, 3) : 0);
    figures.myTechPow = power(Power::Research, 3);
    figures.historyTopPow = std::max(figures.historyTopPow, static_cast<uint32_t>(base->power));
    return figures;
}

void Lord::Connect() {
    OnDeed([this](const Deed& deed) { Hear(deed); });
}

void Lord::Tick() {
    const std::int64_t power = The<Player>().CombatPower();
    m_State.record.historyTopPow = std::max(m_State.record.historyTopPow, static_cast<uint32_t>(power));
    if (std::exchange(m_ToldPower, power) != power) powerChanged.Post(static_cast<int>(power));
}

void Lord::Hear(const Deed& deed) {
    QueryLordStatistics& record = m_State.record;
    switch (deed.kind) {
        case DeedKind::PlayerLevelled: {
            // A level that a test set is no level-up to announce.
            if (Player::IsSettingScene()) break;
            const int level = static_cast<int>(deed.amount);
            const int rest = ExperienceOf(level - 1) - ExperienceOf(level - 2) - std::exchange(m_State.earned, 0);
            experienceGained.Post(std::max(rest, 0), 1);
            break;
        }
        case DeedKind::BuildingUpgraded:
        case DeedKind::TechResearched: Earn(kExperiencePerDeed); break;
        case DeedKind::PirateBeaten: ++record.win; break;
        case DeedKind::BaseAttacked:
        case DeedKind::DenAttacked: ++(deed.subject ? record.win : record.lose); break;
        case DeedKind::BaseDefended:
            ++(deed.subject ? record.win : record.lose);
            // A defence lost is a base lost: it burns.
            if (!deed.subject) ++record.myCrash;
            break;
        case DeedKind::Scouted: ++record.scout; break;
        case DeedKind::ResourceGathered: record.totalgatherRes += static_cast<uint32_t>(deed.amount); break;
        default: break;
    }
}

Result Lord::Gain(int experience) {
    if (experience < 1) return kInvalid;
    Earn(experience);
    return kSuccess;
}

void Lord::Earn(int experience) {
    const int gain = std::min(experience, ExperienceOf(The<Player>().Profile().level) - 1 - Experience());
    if (gain <= 0) return;
    m_State.earned += gain;
    experienceGained.Post(gain, 0);
}

}  // namespace offline
