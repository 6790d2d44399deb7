/*
 * Registers three console commands that raise quest counters. The two list commands take a
 * position, find the quest id there and raise the counter that the quest's own condition names;
 * the history command looks for its quest itself. Arguments are parsed before a quest is looked up
 * and throw on bad text, so a malformed command changes no counter.
 */
#include "client/tools/qa/QuestCommand.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "core_api/Quest.h"
#include "platform/base/Console.h"

namespace {

constexpr int kFirstCapacity = 100;

// The whole text has to be one number that fits an int: "12x", an empty argument and an
// overflowing number throw. from_chars accepts no plus sign, so a leading one is stepped over and
// "+5" gives 5.
int Number(std::span<const std::string> arguments, std::size_t index) {
    if (index >= arguments.size()) throw std::invalid_argument("argument " + std::to_string(index) + " is missing");
    const std::string& text = arguments[index];
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    int value = 0;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + text + "\" is not a number");
    return value;
}

// Raises zero and negative amounts to 1: "-3" adds 1.
int Amount(std::span<const std::string> arguments, std::size_t index) {
    return std::max(Number(arguments, index), 1);
}

/// The ids of a list, asked for again with room for all of them when there are more than a hundred.
std::vector<int> ReadList(std::vector<int> (*read)(int&, int)) {
    int count = 0;
    std::vector<int> ids = read(count, kFirstCapacity);
    if (count > kFirstCapacity) ids = read(count, count);
    // Clamped at both ends: a negative count gives an empty list, and a count above the ids
    // returned does not pad the list with zeros.
    ids.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(ids.size()))));
    return ids;
}

/// The quest's own condition counts as a deed of its subject would.
void Count(const QuestData& row, int amount) {
    core_api::GamePlayer_AddCounter(row.m_ConditionID, row.m_ConditionValue2, amount);
}

void AddAt(std::vector<int> (*read)(int&, int), std::span<const std::string> arguments) {
    const int position = Number(arguments, 0);
    const int amount = Amount(arguments, 1);
    const std::vector<int> ids = ReadList(read);
    if (position < 0 || position >= static_cast<int>(ids.size()))
        throw std::out_of_range("there is no quest at " + std::to_string(position));
    const int id = ids.at(static_cast<std::size_t>(position));
    const Maybe<QuestInfo> info = SyspluginQuest::GetQuestInfo(id);
    const Maybe<QuestData> row = SyspluginQuest::GetQuestData(id);
    // The info is not used beyond this check; a quest without info or without a row is passed over
    // silently.
    if (info && row) Count(*row, amount);
}

// Initialising this constant registers the commands, so no set-up function has to be called.
[[maybe_unused]] const bool registered = [] {
    engine::Console::Register("addchallenge", "增加挑戰次數(arg0:第[0-4]項挑戰, arg1:增加次數",
                              &QuestCommand::AddChallengeCount);
    engine::Console::Register("addach", "增加成就次數(arg0:第[0-100?]項成就, arg1:增加次數",
                              &QuestCommand::AddAchievement);
    engine::Console::Register("addHistory", "增加歷程次數(arg0:增加次數", &QuestCommand::AddHistory);
    return true;
}();

}  // namespace

void QuestCommand::AddChallengeCount(std::span<const std::string> arguments) {
    AddAt(&SyspluginQuest::GetChallenge, arguments);
}

void QuestCommand::AddAchievement(std::span<const std::string> arguments) {
    AddAt(&SyspluginQuest::GetAchievement, arguments);
}

void QuestCommand::AddHistory(std::span<const std::string> arguments) {
    const int amount = Amount(arguments, 0);
    for (const int id : ReadList(&SyspluginQuest::GetHistory)) {
        const Maybe<QuestInfo> info = SyspluginQuest::GetQuestInfo(id);
        if (!info) return;
        // The last decimal digit of the state decides, so the higher digits can hold anything
        // without hiding a completed quest.
        if (info->m_State % 10 == QuestInfo::STATE_COMPLETE) continue;
        if (const Maybe<QuestData> row = SyspluginQuest::GetQuestData(id)) Count(*row, amount);
        return;
    }
}
