#pragma once

namespace core_api::quest_type {
/// The list that a quest belongs to.
enum QuestType : int {
    QUEST_MAIN_AND_SUB = 1,
    QUEST_AD = 2,
    QUEST_DAILY = 5,
    QUEST_GP_SPECIAL = 10,
    QUEST_GP_DAILY = 11,
    QUEST_GP_MAIN = 12,
    QUEST_GP_CHALLENGE = 13,
};

/// Whether quests of this type belong to the season pass.
constexpr bool IsPassQuest(int type) {
    return type >= QUEST_GP_SPECIAL && type <= QUEST_GP_CHALLENGE;
}
}  // namespace core_api::quest_type
using core_api::quest_type::IsPassQuest;
using core_api::quest_type::QuestType;
