/*
 * Answers questions about skills for the captain window by joining table rows with localised text.
 * It is a scene component reached through Instance, which creates it on first use, and its answers
 * are computed anew on each call. Effect texts go through BuffText, which fills a buff's
 * description with its values, while slot questions start from the captain's type, level or rank.
 * A missing row gives an empty text, zero or none, so callers have to expect those.
 */
#include "client/captains/legacy_window/SkillInfoMgr.h"

#include <fmt/format.h>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(SkillInfoMgr);

namespace {

constexpr TextId kTarget{900362};
constexpr int kDescriptionBuff = 48101;
// One above the description row, so that subtracting a step counted from 1 lands on or below
// 48101.
constexpr int kStepsFrom = 48102;

/// Up to seven significant digits, without trailing zeros.
std::string General(float value) {
    // The precision matches what a float holds, so 0.1f prints as 0.1 and not with its binary
    // remainder.
    return fmt::format("{:.7g}", value);
}

// The template may use {0} for the continue value and {1} and {2} for the two result values. A
// missing buff row gives none, which callers can tell from an empty text.
Maybe<std::string> BuffText(int id) {
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(id);
    if (!buff) return {};
    return Format::Fill(Format::GetTextData(TextId{buff->m_DescriptionID}), General(buff->m_ContinueValue),
                        General(buff->m_ResultTypeValue1), General(buff->m_ResultTypeValue2));
}

/// The skill group that a captain type has in a slot of this window, 0 for none.
int TypeSkillGroup(const CaptainTypeData& captainType, int type) {
    // The slot names do not follow the field names: MASTERY1 reads the fourth passive skill and
    // MASTERY2 the awakening skill. MASTERY3 has no case and gives 0.
    switch (type) {
        case CaptainData::SLG: return captainType.m_InitiativeSkill;
        case CaptainData::MODULE: return captainType.m_PassiveSkill1;
        case CaptainData::SUPPORT: return captainType.m_PassiveSkill2;
        case CaptainData::SKILL3: return captainType.m_PassiveSkill3;
        case CaptainData::MASTERY1: return captainType.m_PassiveSkill4;
        case CaptainData::MASTERY2: return captainType.m_AwakeningSkill;
        default: return 0;
    }
}

bool IsSlot(int type) {
    // MAX is excluded, and callers test this before m_SkillID.at(type), which throws on an index
    // out of range.
    return type >= CaptainData::SLG && type < CaptainData::MAX;
}

}  // namespace

Ref<SkillInfoMgr> SkillInfoMgr::Instance() {
    // The new component is not assigned here; this relies on OnCreated having registered it by the
    // time of the return.
    if (!instance) Node::Create("SkillInfoMgr")->AddComponent<SkillInfoMgr>();
    return instance;
}

void SkillInfoMgr::OnCreated() {
    // The first component stays registered; a later one does not replace it.
    if (!instance) instance = this;
}

void SkillInfoMgr::OnDestroyed() {
    // Only the registered component clears the pointer, so the end of a duplicate leaves the real
    // one reachable.
    if (instance == this) instance = nullptr;
}

std::string SkillInfoMgr::GetSkillName(int type, const Maybe<SkillData>& skill) const {
    return skill && IsSlot(type) ? Format::GetTextData(TextId{skill->m_NameID}) : "";
}

std::string SkillInfoMgr::GetSkillCondition(const Maybe<SkillData>& skill) const {
    if (!skill) return "";
    const Maybe<ConditionType> condition = SysPluginData::GetConditionTypeData(skill->m_ConditionID);
    if (!condition) return "";
    // The template gets both the raw value and its hundredth, so 500 offers 500 as {0} and 5 as
    // {1}.
    return Format::Fill(Format::GetTextData(TextId{condition->m_DescriptionID}),
                        Format::ValueFormat(skill->m_ConditionValue),
                        Format::ValueFormat(skill->m_ConditionValue / 100));
}

std::string SkillInfoMgr::GetSkillTarget(const Maybe<SkillData>& skill) const {
    return skill ? Format::GetTextData(kTarget) : "";
}

int SkillInfoMgr::GetSkillMaxLevel(const SkillData& skill) const {
    const Maybe<SkillData> highest = SysPluginData::GetSkillMaxLvData(skill.m_Group);
    return highest ? highest->m_LV : 0;
}

int SkillInfoMgr::GetMaxRank() const {
    return SysPluginCaptain::GetMaxRank();
}

// Reads a run of consecutive buff rows, placed so that an open slot's current step falls on row
// 48101. At level 5 the run starts at 48102 - 5 = 48097, and index 4, the fifth text, is 48101. A
// slot without a skill starts at 48101 itself and runs upward.
Maybe<std::vector<std::string>> SkillInfoMgr::GetAllSkillDescription(int max, const Maybe<CaptainData>& captain,
                                                                     int type) const {
    if (!captain) return {};
    // Battle slots advance with the captain's level and permanent ones with the rank; other types
    // count as step 1.
    const int step = type >= CaptainData::SLG && type <= CaptainData::SKILL3          ? captain->m_Lv
                     : type >= CaptainData::MASTERY1 && type <= CaptainData::MASTERY3 ? captain->m_Rank
                                                                                      : 1;
    const bool isOpen = IsSlot(type) && captain->m_SkillID.at(type) != 0;
    const int first = isOpen ? kStepsFrom - step : kDescriptionBuff;
    std::vector<std::string> texts;
    for (int i = 0; i < max; ++i) {
        Maybe<std::string> text = BuffText(first + i);
        // A single gap discards the texts gathered so far, so a caller never gets a list shorter
        // than max.
        if (!text) return {};
        texts.push_back(std::move(*text));
    }
    return texts;
}

Maybe<std::string> SkillInfoMgr::GetOneSkillDescription(const SkillData&) const {
    // The same row that GetAllSkillDescription puts at the current step of an open slot.
    return BuffText(kDescriptionBuff);
}

// Looks at the captain's type at its highest level and rank, where slots still closed for this
// captain may already hold a skill, and goes from that skill's group back to its first level.
Maybe<SkillData> SkillInfoMgr::GetFirstSkillData(const CaptainData& captain, int type) const {
    const int topLevel = SysPluginCaptain::GetCaptainTableMaxLV(captain.m_CaptainType);
    const int topRank = SysPluginCaptain::GetMaxRank();
    const int dataId = SysPluginCaptain::GetCaptainDataID(captain.m_CaptainType, topLevel, topRank);
    const Maybe<CaptainData> top = SysPluginData::GetCaptainData(dataId);
    if (!top || !IsSlot(type)) return {};
    if (const Maybe<SkillData> skill = SysPluginData::GetSkillData(top->m_SkillID.at(type))) {
        return SysPluginData::GetSkillFirstLvData(skill->m_Group);
    }
    // A core that fills only the learned slots still has the type's own skill for the slot.
    const Maybe<CaptainTypeData> captainType = SysPluginData::GetCaptainTypeData(captain.m_CaptainType);
    return captainType ? SysPluginData::GetSkillFirstLvData(TypeSkillGroup(*captainType, type)) : Maybe<SkillData>{};
}

std::vector<std::string> SkillInfoMgr::GetAllRankName(int maxRank) const {
    std::vector<std::string> names;
    for (int rank = 1; rank <= maxRank; ++rank) {
        const Maybe<CaptainRankData> row = SysPluginCaptain::GetRankData(rank);
        // A missing rank adds an empty name, which keeps rank r at index r - 1.
        names.push_back(row ? Format::GetTextData(TextId{row->m_NameID}) : "");
    }
    return names;
}

std::vector<std::string> SkillInfoMgr::GetAllRankIconName(int maxRank) const {
    std::vector<std::string> icons;
    for (int rank = 1; rank <= maxRank; ++rank) {
        const Maybe<CaptainRankData> row = SysPluginCaptain::GetRankData(rank);
        // Gaps are filled here too, so the icons line up with the names from GetAllRankName.
        icons.emplace_back(row ? std::string(row->m_IconName) : "");
    }
    return icons;
}
