/*
 * Implements the row methods that need more than the row header offers: conversions into core
 * records, text output, language lookup, and small queries on VIP and captain rows. Conversions
 * run in two steps: a generic copy pairs equally named fields, then the method fills in what names
 * or types kept apart. The explicit assignments must follow the copy, because the copy creates the
 * record.
 */
#include <algorithm>

#include "client/content/tables/DataTableManager.h"
#include "core_api/records/ActivityRecords.h"
#include "core_api/records/ItemRecords.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/base/Xml.h"

namespace {

// An empty cell counts as 0 and never reaches the parser, which throws on text that is no number.
int NumberOrZero(const std::string& text) {
    return text.empty() ? 0 : engine::Parse<int>(text);
}

/// Copies each field of a row into the field of the core's record that has its name, with or without "m_".
/// Fields that are a text on one side and a number on the other are left to the caller.
template <class Record, class Row>
Record CopyByName(const Row& row) {
    // A record field with no namesake in the row keeps what default construction gave it.
    Record record;
    record.VisitFields([&]<class Target>(std::string_view name, Target& target) {
        // Strips the prefix from a local view, so "m_Level" is compared as "Level". The comparison
        // is case-sensitive.
        if (name.starts_with("m_")) name.remove_prefix(2);
        row.VisitFields([&]<class Source>(std::string_view sourceName, const Source& source) {
            // Decided at compile time for each pair of types, so a text source facing a number
            // target produces no assignment and still compiles.
            if constexpr (std::is_assignable_v<Target&, Source>) {
                if (sourceName == name) target = source;
            }
        });
    });
    return record;
}

}  // namespace

std::string Designer_TextData::ToXMLString() const {
    const engine::XmlElement element{.name = "List",
                                     .attributes = {{"ID", std::to_string(ID)}, {"EN", EN}, {"CH", CH}, {"CN", CN}}};
    // Trims the written element and returns its own string, so nothing refers to the temporary
    // text afterwards.
    return std::string(engine::Trim(engine::WriteXml(element, false)));
}

const std::string* Designer_TextData::Cell(std::string_view language) const {
    const std::string* cell = nullptr;
    VisitFields([&]<class Field>(std::string_view column, const Field& field) {
        // Only text columns are compared, so asking for "ID" gives null. The result points into
        // this row and is valid only while the row lives; an empty cell gives a pointer to an
        // empty string, not null.
        if constexpr (std::is_same_v<Field, std::string>) {
            if (column == language) cell = &field;
        }
    });
    return cell;
}

ItemData Designer_ItemData::ToItemData() const {
    return CopyByName<ItemData>(*this);
}

QuestData Designer_QuestData::ToQuestData() const {
    auto quest = CopyByName<QuestData>(*this);
    // "Type" and "type" differ to the by-name copy, so this needs its own assignment.
    quest.m_Type = type;
    quest.m_ConditionID = NumberOrZero(ConditionID);
    return quest;
}

ObjectData Designer_ObjectData::ToObjectData() const {
    auto object = CopyByName<ObjectData>(*this);
    object.m_Variable = {Variable1, Variable2, Variable3, Variable4,  Variable5, Variable6,
                         Variable7, Variable8, Variable9, Variable10, Variable11};
    object.m_RefreshTime = NumberOrZero(RefreshTime);
    // Replaces whatever the by-name copy stored, so it has to come after it.
    object.m_LoopEffect = 0;
    return object;
}

int Designer_StoreTypeData::GetRefStoreTypeByResType(int ResType) {
    // Forwards to the table class; no field of a row takes part.
    return TableStoreTypeData::GetRefStoreTypeByResType(ResType);
}

std::vector<std::string> Designer_VIPData::ParserNewBuff() const {
    // "3;7" gives "3" and "7"; an empty cell gives no entries at all.
    return NewSign.empty() ? std::vector<std::string>() : engine::Split(NewSign, ';');
}

bool Designer_VIPData::IsNewBuff(const std::string& buffIdx) const {
    // Compares whole entries as text, so "1" does not match "12". The cell is split again on each
    // call.
    return std::ranges::count(ParserNewBuff(), buffIdx) > 0;
}

int Designer_CaptainTypeData::GetSkillIdByIndex(int skillIdx) const {
    // The order defines the index: 0 is the initiative skill, 1 to 4 the passive ones, 5 the
    // awakening skill. Any other index gives 0, the same as an empty slot.
    const std::array skills{InitiativeSkill, PassiveSkill1, PassiveSkill2,
                            PassiveSkill3,   PassiveSkill4, AwakeningSkill};
    return skillIdx >= 0 && skillIdx < std::ssize(skills) ? skills[skillIdx] : 0;
}

int Designer_CaptainTypeData::SkillCount() const {
    // Must equal the length of the skill list in GetSkillIdByIndex; a seventh skill there would go
    // uncounted until this is raised.
    constexpr int kSlots = 6;
    int count = 0;
    // Adds 1 for each filled slot. With skills 101, 0, 102, 0, 0, 0 the count is 2 although slot 2
    // is in use, so the count is no upper bound for slot indexes.
    for (int slot = 0; slot < kSlots; ++slot) count += GetSkillIdByIndex(slot) > 0;
    return count;
}
