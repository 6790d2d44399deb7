/*
 * Turns a hero's skill slot into display text. DetectHeroSkillHint walks the slots and stores each
 * result in m_AllHeroSkillHintDataMap, which GetHeroSkillHintDataMap only reads, so detection has
 * to run first. For one slot the skill row is loaded, then AnalysisDescription swaps the brace
 * tokens in its localized description for numbers taken from skill and buff rows. Some tokens also
 * append a coloured line of per-level values to the preview text as a side effect of being
 * resolved. The awakening slot is then reworked: its preview is dropped and before and after texts
 * may take the place of the description.
 */
#include <array>
#include <functional>
#include <map>
#include <regex>
#include <string>

#include <fmt/format.h>

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/ui/foundation/text/Format.h"

namespace {

using Hint = HeroInfoHeroSkillHintData;
using LevelRows = HeroInfoMgr::LevelRows;

constexpr TextId kInitiativeLabel{206000010};
constexpr TextId kPassiveLabel{206000011};
constexpr TextId kRageLine{206000073};
constexpr TextId kPreviewHeading{203030003};
constexpr TextId kAwakeningAdds{206000012};
constexpr TextId kAwakeningReplaces{206000013};
constexpr TextId kBeforeAwakening{206000075};
constexpr TextId kAfterAwakening{206000076};
constexpr TextId kOpensWithStars{206000014};
constexpr TextId kNotAwakened{206000015};
constexpr TextId kReplacedByAwakening{206000074};
constexpr TextId kDamageHeader{502003001};
constexpr TextId kRepairHeader{502003002};
constexpr TextId kProbabilityHeader{502003045};

// Rows in a skill group; the row for level n has the id group + n - 1.
constexpr int kLevels = 5;
constexpr int kAwakeningSlot = HeroInfoHeroData::kAwakeningSlot;
// The stringFactor that makes CheckAllSkillToGetPreviewContent print m_EffectValue; it is passed
// when token "{3}" is resolved.
constexpr int kEffectValueFactor = 3;
/// Below it a trigger value names a skill; above it, the skill's own levels. It itself names nothing.
constexpr int kTriggerSkillLimit = 40000;

std::string Number(int value) {
    return std::to_string(value);
}

// Up to seven significant digits with no trailing zeros: 30.0 prints as "30" and 12.5 as "12.5".
// From ten million upward the output switches to exponent form.
std::string Number(float value) {
    return fmt::format("{:.7g}", value);
}

// Group 500 yields rows 500 to 504. A missing row still takes its place as an empty element, so
// the position in the result stays level - 1.
LevelRows GroupRows(int group) {
    LevelRows rows;
    for (int level = 0; level < kLevels; ++level) rows.push_back(SysPluginData::GetSkillData(group + level));
    return rows;
}

// Reads the trigger value as a buff id, although ResolveTriggers may read the same array as skill
// ids. The entry goes to at() unclamped, so the row must have that many trigger values.
Maybe<BuffData> BuffOf(const SkillData& skill, int entry) {
    return SysPluginBuff::FuncGameData_GetBuffData(skill.m_BuffTriggerValue.at(entry));
}

// i counts from 0 and skillLv from 1, so level 3 marks i = 2. At level 0 only slot 0 marks a
// value, its first one; the other slots show the whole line in grey.
bool IsHighlighted(int i, int skillLv, int skillIndex) {
    return i == skillLv - 1 || (skillLv == 0 && skillIndex == 0 && i == 0);
}

// The marked value is black and bold, the rest grey, all through inline text markup.
void AppendEntry(std::string& preview, int i, int skillLv, int skillIndex, const std::string& value) {
    preview += IsHighlighted(i, skillLv, skillIndex) ? "[000000][b]" + value + "[/b][-]" : "[909090]" + value + "[-]";
}

// Index 4 ends the line and lower indexes add a slash, so a full set reads 10/20/30/40/50 followed
// by a newline.
void AppendSeparator(std::string& preview, int i) {
    preview += i == kLevels - 1 ? " \n" : "[909090]/[-]";
}

void AppendHeader(std::string& preview, const std::string& text) {
    preview += "[000000]" + text + ": [-]";
}

/// The trigger skill of entry 0 and the level rows that the buff previews walk.
struct Triggers {
    // Set from entry 0 alone; empty when that value matches neither range or its row does not
    // exist.
    Maybe<SkillData> skill;
    // Set by the last entry that resolves, so it may belong to a different group than skill.
    LevelRows rows;
};

// Entry 0 must exist. Values of zero or less, and exactly 40000, change nothing. With the values
// {1200, 45000}, skill becomes row 1200 and rows first hold that row's group, then the second
// value replaces them with the group of the skill passed in.
Triggers ResolveTriggers(const SkillData& skill) {
    Triggers triggers;
    const int first = skill.m_BuffTriggerValue.at(0);
    if (first >= 1 && first < kTriggerSkillLimit) {
        triggers.skill = SysPluginData::GetSkillData(first);
        // Without the trigger row the group is unknown; rows stay empty, and the buff preview
        // returns early on empty rows.
        if (triggers.skill) triggers.rows = GroupRows(triggers.skill->m_Group);
    } else if (first > kTriggerSkillLimit) {
        triggers.skill = SysPluginData::GetSkillData(first);
        triggers.rows = GroupRows(skill.m_Group);
    }
    // Later entries may only replace rows; skill keeps what entry 0 gave it.
    for (int entry = 1; entry < std::ssize(skill.m_BuffTriggerValue); ++entry) {
        const int value = skill.m_BuffTriggerValue.at(entry);
        if (value >= 1 && value < kTriggerSkillLimit) {
            // A value whose row is missing leaves the rows of the previous entry in place.
            if (const Maybe<SkillData> other = SysPluginData::GetSkillData(value))
                triggers.rows = GroupRows(other->m_Group);
        } else if (value > kTriggerSkillLimit) {
            triggers.rows = GroupRows(skill.m_Group);
        }
    }
    return triggers;
}

/// "{4}" to "{15}": the condition, probability and check value of a buff entry.
std::string BuffEntryValue(const SkillData& skill, int number) {
    // Three tokens share an entry: 4, 5 and 6 read entry 0, and 15 reads entry 3. For 9, (9 - 4) /
    // 3 is entry 1 and (9 - 4) % 3 is 2, which selects the check value.
    const int entry = (number - 4) / 3;
    switch ((number - 4) % 3) {
        case 0: return Number(skill.m_BuffConditionValue.at(entry));
        case 1: return Number(skill.m_BuffProbability.at(entry));
        default: return Number(skill.m_BuffSkillCheckValue.at(entry));
    }
}

// Bundles the state for resolving one token. It holds references to locals and out parameters of
// MatchHeroSkillKey, so it must not outlive that call.
struct TokenContext {
    const SkillData& skill;
    const Triggers& triggers;
    // Written only by the letter tokens E to H.
    Maybe<SkillData>& triggerOut;
    // Grows as tokens are resolved, so the order of tokens in the description decides the order of
    // preview lines.
    std::string& preview;
    int skillLv;
    int skillIndex;
    bool isMerge;
};

/// "{A0}" to "{H3}": a value of a triggered buff; A to D of the skill's own entries, E to H of the trigger skill's.
std::string BuffTokenValue(TokenContext& c, char letter, int part) {
    const bool ofTrigger = letter >= 'E';
    // Both letter ranges map to entries 0 to 3: C gives 2, and G gives 6 % 4, also 2.
    const int entry = (letter - 'A') % 4;
    if (ofTrigger) {
        // Assigned before the check, so an absent trigger skill is handed on as empty too.
        c.triggerOut = c.triggers.skill;
        if (!c.triggers.skill) return {};
    }
    // Only the buff for the text comes from this source; the preview always walks triggers.rows,
    // for the letters A to D as well.
    const SkillData& source = ofTrigger ? *c.triggers.skill : c.skill;
    const Maybe<BuffData> buff = BuffOf(source, entry);
    if (!buff) return {};
    switch (part) {
        case 0: return Number(buff->m_ContinueValue);
        case 1:
            // Resolving part 1 also writes the preview. With isMerge set, this one call prints
            // both result values for each level.
            HeroInfoMgr::CheckAllBuffToGetPreviewContent(buff, c.triggers.rows, entry, 1, c.preview, c.skillLv,
                                                         c.skillIndex, c.isMerge);
            return Number(buff->m_ResultTypeValue1);
        case 2:
            // In merge mode the part 1 token prints the pair, so a second line for part 2 would
            // repeat its value.
            if (!c.isMerge) {
                HeroInfoMgr::CheckAllBuffToGetPreviewContent(buff, c.triggers.rows, entry, 2, c.preview, c.skillLv,
                                                             c.skillIndex, false);
            }
            return Number(buff->m_ResultTypeValue2);
        default: return Number(buff->m_OverlyingCount);
    }
}

// An unrecognised token resolves to an empty string, which makes it vanish from the description
// rather than show up raw.
std::string TokenValue(TokenContext& c, const std::string& token) {
    const std::string name = token.substr(1, token.size() - 2);
    // Letter names are tested before numbers; a letter past H or a digit past 3 falls through to
    // the digit test and ends up empty.
    if (name.size() == 2 && name[0] >= 'A' && name[0] <= 'H' && name[1] >= '0' && name[1] <= '3') {
        return BuffTokenValue(c, name[0], name[1] - '0');
    }
    // The limit of two digits keeps stoi within range, and the digit test keeps it from throwing.
    if (name.empty() || name.size() > 2 || !std::ranges::all_of(name, [](char ch) { return ch >= '0' && ch <= '9'; }))
        return {};
    const int number = std::stoi(name);
    const SkillData& skill = c.skill;
    switch (number) {
        case 0: return Number(skill.m_ConditionValue);
        case 1: return Number(skill.m_Probability);
        case 2: return Number(skill.m_SkillCheckValue);
        case 3:
            // The only numeric token that also writes a preview line.
            HeroInfoMgr::CheckAllSkillToGetPreviewContent(skill, GroupRows(skill.m_Group), kEffectValueFactor,
                                                          c.preview, c.skillLv, c.skillIndex);
            return Number(skill.m_EffectValue);
        default: break;
    }
    if (number >= 4 && number <= 15) return BuffEntryValue(skill, number);
    // The same layout read from the trigger skill: 20 becomes 8, which is the probability of entry
    // 1. Without a trigger skill the text is empty.
    if (number >= 16 && number <= 27) return c.triggers.skill ? BuffEntryValue(*c.triggers.skill, number - 12) : "";
    return {};
}

}  // namespace

void HeroInfoMgr::DetectHeroSkillHint(int heroID) {
    const Shared<HeroInfoHeroData> hero = GetHeroInfoHeroDataByID(heroID);
    if (!hero || !hero->HasSkills()) return;
    // Creates the hero's entry even if no slot gets filled below.
    auto& slots = m_AllHeroSkillHintDataMap[heroID];
    for (int slot = 0; slot < HeroInfoHeroData::kSkillSlots && slot < std::ssize(hero->m_HeroSkillIDArr); ++slot) {
        // An empty slot is passed over without erasing, so an entry stored for it by an earlier
        // run stays.
        if (hero->m_HeroSkillIDArr.at(slot) <= 0) continue;
        slots[slot] = DetectHeroSkillHintBySkillIndex(hero->m_CaptainTypeData, hero->m_HeroSkillIDArr,
                                                      hero->m_HeroSkillLvArr, slot);
    }
}

// A pure lookup that computes nothing; an unknown hero and an unfilled slot both give an empty
// result.
Maybe<HeroInfoHeroSkillHintData> HeroInfoMgr::GetHeroSkillHintDataMap(int heroID, int skillIndex) const {
    const auto hero = m_AllHeroSkillHintDataMap.find(heroID);
    if (hero == m_AllHeroSkillHintDataMap.end()) return {};
    const auto slot = hero->second.find(skillIndex);
    return slot == hero->second.end() ? Maybe<HeroInfoHeroSkillHintData>{} : slot->second;
}

// Checks the arrays, then takes the slot's id and level from them and passes plain values to the
// other overload. Both arrays must cover skillIndex, otherwise the result is empty.
Maybe<HeroInfoHeroSkillHintData> HeroInfoMgr::DetectHeroSkillHintBySkillIndex(
    const Maybe<CaptainTypeData>& captainTypeData, const Slots& skillIDArr, const Slots& skillLvArr, int skillIndex) {
    if (!captainTypeData || skillIDArr.empty() || skillLvArr.empty()) return {};
    if (skillIndex < 0 || skillIndex >= std::ssize(skillIDArr) || skillIndex >= std::ssize(skillLvArr)) return {};
    // The hero counts as awakened once the awakening slot has a level. The size test comes first
    // because the array may be too short to hold that slot.
    const bool isAwake = std::ssize(skillLvArr) > kAwakeningSlot && skillLvArr.at(kAwakeningSlot) > 0;
    return DetectHeroSkillHintBySkillIndex(*captainTypeData, skillIndex, skillIDArr.at(skillIndex),
                                           skillLvArr.at(skillIndex), isAwake);
}

// Returns an empty result when the skill row cannot be found; otherwise the hint is filled step by
// step, with later steps overwriting earlier ones for the awakening slot.
Maybe<HeroInfoHeroSkillHintData> HeroInfoMgr::DetectHeroSkillHintBySkillIndex(const CaptainTypeData& type,
                                                                              int skillIndex, int skillId, int skillLv,
                                                                              bool isAwake) {
    Hint hint;
    if (skillIndex >= 0 && skillIndex < kAwakeningSlot) {
        // skillId is the level 1 row of the slot: id 700 at level 3 loads 702. Level 0 is raised
        // to 1, so a locked skill shows its first level.
        hint.m_CurrSkillID = skillId + std::max(skillLv, 1) - 1;
    } else if (skillIndex == kAwakeningSlot) {
        // The awakening skill's id is used as it is, with no level offset.
        hint.m_CurrSkillID = skillId;
    }
    hint.m_CurrSkillLv = skillLv;
    hint.m_CurrSkillIndex = skillIndex;
    const Maybe<SkillData> row = SysPluginData::GetSkillData(hint.m_CurrSkillID);
    if (!row) return {};
    hint.m_CurrSkillData = row;
    hint.m_SkillName = Format::GetTextData(row->m_NameID);
    hint.m_SkillDescription = Format::GetTextData(row->m_DescriptionID) + "\n";
    // Rewrites the description in place and fills the trigger skill and preview, so the raw text
    // has to be set first.
    AnalysisDescription(hint.m_SkillDescription, row, hint.m_TriggerSkillData, hint.m_UpgradePreviewContent, skillLv,
                        skillIndex);

    if (skillIndex == 0) {
        hint.m_InitiativeOrPassiveHint = Format::GetTextData(kInitiativeLabel);
        hint.m_RegeHint = Format::GetTextData(kRageLine) + Number(row->m_RageValue);
        hint.m_UpgradePreview = Format::GetTextData(kPreviewHeading);
    } else if (skillIndex < kAwakeningSlot) {
        hint.m_InitiativeOrPassiveHint = Format::GetTextData(kPassiveLabel);
        hint.m_UpgradePreview = Format::GetTextData(kPreviewHeading);
    } else if (skillIndex == kAwakeningSlot) {
        // May be empty; the uses below test it before reading.
        const Maybe<SkillData> replaced = SysPluginData::GetSkillData(type.m_ReplaceSkill);
        if (type.m_AwakeningType == 2) {
            hint.m_AddOrImproveHint = Format::GetTextData(kAwakeningReplaces) + ": [b]" +
                                      (replaced ? Format::GetTextData(replaced->m_NameID) : "") + "[/b]";
            // For a replacing awakening the texts go into the before and after contents, so the
            // filled description is blanked.
            hint.m_SkillDescription = " ";
        } else if (type.m_AwakeningType == 1) {
            hint.m_AddOrImproveHint = Format::GetTextData(kAwakeningAdds);
        }
        // Removes the preview lines that the AnalysisDescription call above has already appended
        // for this slot.
        hint.m_UpgradePreview.clear();
        hint.m_UpgradePreviewContent.clear();
        // Fills another skill's description using throwaway trigger and preview variables, so the
        // hint's own trigger data and preview stay untouched.
        const auto filled = [&](const Maybe<SkillData>& skill) {
            if (!skill) return std::string();
            std::string description = Format::GetTextData(skill->m_DescriptionID);
            Maybe<SkillData> unusedTrigger;
            std::string unusedPreview;
            AnalysisDescription(description, skill, unusedTrigger, unusedPreview, skillLv, skillIndex);
            return description;
        };
        if (type.m_AwakeningType == 2) {
            hint.m_AwakeningBefore = Format::GetTextData(kBeforeAwakening);
            hint.m_AwakeningAfter = Format::GetTextData(kAfterAwakening);
            if (type.m_ReplaceSkill > 0 && replaced) {
                // The fifth and last row of the group, so the comparison starts from the replaced
                // skill at its top level: group 500 gives 504.
                hint.m_AwakeningBeforeContent = filled(SysPluginData::GetSkillData(replaced->m_Group + 4));
            }
            if (type.m_AwakeningSkill >= 1) {
                hint.m_AwakeningAfterContent = filled(SysPluginData::GetSkillData(type.m_AwakeningSkill));
            }
        } else if (type.m_AwakeningType == 1 && type.m_AwakeningSkill >= 1 && type.m_ReplaceSkill <= 0) {
            if (const Maybe<SkillData> awakening = SysPluginData::GetSkillData(type.m_AwakeningSkill)) {
                // The slot itself does not tell active from passive, so the label follows
                // m_SkillType; any value besides 1 and 2 leaves it unset.
                if (awakening->m_SkillType == 2) hint.m_InitiativeOrPassiveHint = Format::GetTextData(kPassiveLabel);
                if (awakening->m_SkillType == 1) hint.m_InitiativeOrPassiveHint = Format::GetTextData(kInitiativeLabel);
            }
        }
    }

    // The first match wins, so a locked slot shows its unlock text even if its skill is also the
    // replaced one.
    if (skillIndex >= 1 && skillIndex < kAwakeningSlot && skillLv == 0) {
        // Slot 2 passes 3 to the text as the star count.
        hint.m_LastHint = Format::Text(kOpensWithStars, skillIndex + 1);
    } else if (skillIndex == kAwakeningSlot && skillLv < 1) {
        hint.m_LastHint = Format::GetTextData(kNotAwakened);
    } else if (type.m_ReplaceSkill == skillId && isAwake) {
        // The test compares the slot's base skillId, not the level-adjusted row id. The preview is
        // dropped along with it, as the awakening has taken this skill's place.
        hint.m_LastHint = Format::GetTextData(kReplacedByAwakening);
        hint.m_UpgradePreview.clear();
        hint.m_UpgradePreviewContent.clear();
    }
    return hint;
}

void HeroInfoMgr::AnalysisDescription(std::string& description, const Maybe<SkillData>& currSkillData,
                                      Maybe<SkillData>& triggerSkillData, std::string& previewContent, int skillLv,
                                      int skillIndex) {
    // Built once and reused. Matches braces around letters, digits or underscores.
    static const std::regex kToken(R"(\{\w+\})");
    std::vector<std::string> tokens;
    for (auto it = std::sregex_iterator(description.begin(), description.end(), kToken); it != std::sregex_iterator();
         ++it) {
        // Tokens are copied out before any replacement, because editing the description would
        // invalidate the iterators that the regex search holds.
        tokens.push_back(it->str());
    }
    // One counter for each of the letters A to H, covering parts 1 and 2. "{B1}" and "{B2}" bring
    // B to 2 and are merged into one preview line; "{B1}" alone stays at 1 and is not.
    std::array<int, 8> pairs{};
    for (const std::string& token : tokens) {
        if (token.size() == 4 && token[1] >= 'A' && token[1] <= 'H' && (token[2] == '1' || token[2] == '2'))
            ++pairs.at(token[1] - 'A');
    }
    for (const std::string& token : tokens) {
        const bool merge = token.size() == 4 && token[1] >= 'A' && token[1] <= 'H' &&
                           (token[2] == '1' || token[2] == '2') && pairs.at(token[1] - 'A') == 2;
        const std::string value =
            MatchHeroSkillKey(token, currSkillData, triggerSkillData, previewContent, skillLv, skillIndex, merge);
        // Replaces all occurrences. The search resumes behind the inserted value, so inserted text
        // is not scanned again; an empty value just deletes the token.
        for (size_t at = description.find(token); at != std::string::npos; at = description.find(token, at)) {
            description.replace(at, token.size(), value);
            at += value.size();
        }
    }
}

std::string HeroInfoMgr::MatchHeroSkillKey(const std::string& skillKey, const Maybe<SkillData>& currSkillData,
                                           Maybe<SkillData>& triggerSkillData, std::string& previewContent, int skillLv,
                                           int skillIndex, bool isMerge) {
    if (!currSkillData) return {};
    // Cleared for each token, so after a whole description the out value is the one left by its
    // last token.
    triggerSkillData.Reset();
    const Triggers triggers = ResolveTriggers(*currSkillData);
    TokenContext context{*currSkillData, triggers, triggerSkillData, previewContent, skillLv, skillIndex, isMerge};
    return TokenValue(context, skillKey);
}

// Appends one value per level. A missing row contributes neither a value nor a separator.
void HeroInfoMgr::CheckAllSkillToGetPreviewContent(const Maybe<SkillData>& originalSkillData,
                                                   const LevelRows& tempSkillDataLvArr, int stringFactor,
                                                   std::string& previewContent, int skillLv, int skillIndex) {
    for (int i = 0; i < std::ssize(tempSkillDataLvArr) && i < kLevels; ++i) {
        const Maybe<SkillData>& row = tempSkillDataLvArr.at(i);
        if (!row) continue;
        // The heading is written together with the first row and depends on the effect type: 1 for
        // damage, 2 for repair, none for other types.
        if (i == 0 && stringFactor == kEffectValueFactor && originalSkillData) {
            if (originalSkillData->m_EffectType == 1) AppendHeader(previewContent, Format::GetTextData(kDamageHeader));
            if (originalSkillData->m_EffectType == 2) AppendHeader(previewContent, Format::GetTextData(kRepairHeader));
        }
        if (stringFactor == kEffectValueFactor)
            AppendEntry(previewContent, i, skillLv, skillIndex, Number(row->m_EffectValue));
        AppendSeparator(previewContent, i);
    }
}

// m_ShowType picks the output for each level: 0 prints buff values, 1 prints probabilities, 2
// prints both on separate lines.
void HeroInfoMgr::CheckAllBuffToGetPreviewContent(const Maybe<BuffData>& originalBuffData,
                                                  const LevelRows& tempSkillDataLvArr, int triggerIndex, int buffIndex,
                                                  std::string& previewContent, int skillLv, int skillIndex,
                                                  bool isMerge) {
    if (!originalBuffData || tempSkillDataLvArr.empty()) return;
    std::vector<Maybe<BuffData>> buffs;
    for (int i = 0; i < std::ssize(tempSkillDataLvArr) && i < kLevels; ++i) {
        const Maybe<SkillData>& row = tempSkillDataLvArr.at(i);
        // An empty element is pushed for a missing row, which keeps buffs aligned with the level
        // rows for the second loop.
        buffs.push_back(row ? BuffOf(*row, triggerIndex) : Maybe<BuffData>{});
        if (!buffs.back()) continue;
        const int show = buffs.back()->m_ShowType;
        if (show == 0 || show == 2)
            SetPreviewContentByBuff(i, *buffs.back(), buffIndex, previewContent, skillLv, skillIndex, isMerge);
        if (show == 1) SetPreviewContentBySkill(i, *row, previewContent, triggerIndex, skillLv, skillIndex);
    }
    // Show type 2 needs its own pass; writing probabilities in the first loop would interleave
    // them with the buff values. A buff at i implies that its row exists, so the row is
    // dereferenced without a test.
    for (int i = 0; i < std::ssize(buffs); ++i) {
        if (buffs.at(i) && buffs.at(i)->m_ShowType == 2)
            SetPreviewContentBySkill(i, *tempSkillDataLvArr.at(i), previewContent, triggerIndex, skillLv, skillIndex);
    }
}

// buffIndex follows the digit of the letter tokens; BuffTokenValue passes 1 or 2.
void HeroInfoMgr::SetPreviewContentByBuff(int i, const BuffData& tempBuffData, int buffIndex,
                                          std::string& previewContent, int skillLv, int skillIndex, bool isMerge) {
    if (i == 0) AppendHeader(previewContent, Format::GetTextData(tempBuffData.m_DescriptionID));
    if (isMerge) {
        if (buffIndex == 1) {
            // Values 5 and 10 appear as the single entry "5,10".
            AppendEntry(previewContent, i, skillLv, skillIndex,
                        Number(tempBuffData.m_ResultTypeValue1) + "," + Number(tempBuffData.m_ResultTypeValue2));
        }
    } else {
        switch (buffIndex) {
            case 0: AppendEntry(previewContent, i, skillLv, skillIndex, Number(tempBuffData.m_ContinueValue)); break;
            case 1: AppendEntry(previewContent, i, skillLv, skillIndex, Number(tempBuffData.m_ResultTypeValue1)); break;
            case 2: AppendEntry(previewContent, i, skillLv, skillIndex, Number(tempBuffData.m_ResultTypeValue2)); break;
            case 3: AppendEntry(previewContent, i, skillLv, skillIndex, Number(tempBuffData.m_Overlying)); break;
            default: break;
        }
    }
    AppendSeparator(previewContent, i);
}

// Uses the level row's probability at the same entry index that located the buff, under a fixed
// heading.
void HeroInfoMgr::SetPreviewContentBySkill(int i, const SkillData& tempSkillData, std::string& previewContent,
                                           int triggerIndex, int skillLv, int skillIndex) {
    if (i == 0) AppendHeader(previewContent, Format::GetTextData(kProbabilityHeader));
    AppendEntry(previewContent, i, skillLv, skillIndex, Number(tempSkillData.m_BuffProbability.at(triggerIndex)));
    AppendSeparator(previewContent, i);
}

// Prints one buff value per level whatever the show type is, and passes isMerge as false, so value
// pairs are not joined.
void HeroInfoMgr::CheckAllBuffMergeToGetPreviewContent(const Maybe<BuffData>& originalBuffData,
                                                       const LevelRows& tempSkillDataLvArr, int triggerIndex,
                                                       int buffIndex, std::string& previewContent, int skillLv,
                                                       int skillIndex) {
    if (!originalBuffData || tempSkillDataLvArr.empty()) return;
    for (int i = 0; i < std::ssize(tempSkillDataLvArr) && i < kLevels; ++i) {
        const Maybe<SkillData>& row = tempSkillDataLvArr.at(i);
        if (!row) continue;
        if (const Maybe<BuffData> buff = BuffOf(*row, triggerIndex))
            SetPreviewContentByBuff(i, *buff, buffIndex, previewContent, skillLv, skillIndex, false);
    }
}
