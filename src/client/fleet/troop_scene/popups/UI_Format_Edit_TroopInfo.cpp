/*
 * Turns the captains of one troop into two blocks of bonus text. ShowTroopInfo follows each
 * captain to its skills and each skill to a buff, and AddTroopInfoSlotData filters those buffs and
 * folds them by group into _TroopInfoSlotDataList. SectionText then reads that list twice, once
 * for level support and once for rank support. The list is rebuilt at each showing and keeps its
 * rows until the next one. SetUp has to run before ShowTroopInfo, because it finds the labels,
 * table and scroll view that are filled there.
 */
#include "client/fleet/troop_scene/popups/UI_Format_Edit_TroopInfo.h"

#include <algorithm>
#include <array>

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_Format_Edit_TroopInfo, {"ClickCloseBtn", &UI_Format_Edit_TroopInfo::ClickCloseBtn});

namespace {

constexpr TextId kTitle{900992}, kLevelTitle{900990}, kRankTitle{900991}, kNoLevelBonus{900993}, kNoRankBonus{900994};
// The effect types that may appear in the window. A buff whose first effect type is missing here
// never gets a row, so a new kind of bonus stays hidden until its type is added.
constexpr std::array kShownEffects{101, 102, 103, 104, 105, 106, 351, 352, 353, 355, 356, 357};
/// A passive skill names the buff it gives its troop.
constexpr int kSkillBuffBase = 500000;

std::string FloatText(float value) {
    return engine::Compose("{0}", value);
}

}  // namespace

void UI_Format_Edit_TroopInfo::SetUp() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UI_Format_Edit_TroopInfo::ClickCloseBtn});
    _WindowFrame = Child<WindowFrame>("Content/WindowFrame");
    _WindowFrame->SetUp();
    _WindowFrame->SetTitle(Format::GetTextData(kTitle));
    _WindowFrame->RegisterOnClickCloseBtn({this, &UI_Format_Edit_TroopInfo::ClickCloseBtn});
    _ScrollView = Child<ui::ScrollView>("Content/ScrollView");
    _Table = Child<ui::Table>("Content/ScrollView/Table");
    _CaptainLvSupTitleLabel = Child<ui::Label>("Content/ScrollView/Table/CaptainDataLvSup/Title");
    _CaptainLvSupContentLabel = Child<ui::Label>("Content/ScrollView/Table/CaptainDataLvSup/Content");
    _CaptainRankSupTitleLabel = Child<ui::Label>("Content/ScrollView/Table/CaptainDataRankSup/Title");
    _CaptainRankSupContentLabel = Child<ui::Label>("Content/ScrollView/Table/CaptainDataRankSup/Content");
    _CaptainLvSupTitleLabel->SetText(Format::GetTextData(kLevelTitle));
    _CaptainRankSupTitleLabel->SetText(Format::GetTextData(kRankTitle));
}

void UI_Format_Edit_TroopInfo::ShowTroopInfo(const TroopInfo& troopInfo) {
    std::vector<CaptainData> captains;
    for (const int id : troopInfo.m_CaptainInsIDArray) {
        // Zero marks a place without a captain. An ID that finds no instance, or an instance
        // without a table row, is passed over in the same way.
        if (id == 0) continue;
        const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstance(id);
        if (const Maybe<CaptainData> row =
                captain ? SysPluginData::GetCaptainData(captain->m_DataID) : Maybe<CaptainData>{})
            captains.push_back(*row);
    }
    // Has to come before the loop: the adding step sums into rows that already exist, so showing
    // the same troop twice without this would double its values.
    ClearBuffList();
    for (const CaptainData& captain : captains) {
        // The skill type doubles as the index into m_SkillID, so the enum values from MODULE to
        // MASTERY3 must stay consecutive and match the order of that array.
        for (int type = CaptainData::MODULE; type <= CaptainData::MASTERY3; ++type) {
            const int skillId = captain.m_SkillID.at(type);
            if (skillId == 0) continue;
            const Maybe<SkillData> skill = SysPluginData::GetSkillData(skillId);
            if (!skill) continue;
            // A nonzero first trigger value is itself the buff ID. Otherwise the ID is derived
            // from the skill: skill 1234 gives 500000 + 1234 = 501234.
            const int buffId =
                skill->m_BuffTriggerValue.at(0) != 0 ? skill->m_BuffTriggerValue.at(0) : kSkillBuffBase + skillId;
            if (const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(buffId))
                AddTroopInfoSlotData(*buff, static_cast<CaptainData::SkillType>(type));
        }
    }
    _CaptainLvSupContentLabel->SetText(LevelSupportText());
    _CaptainRankSupContentLabel->SetText(RankSupportText());
    // The texts are already in place here, so the table lays out its rows around the new contents;
    // the scroll position is reset after that layout.
    _Table->SetEnabled(true);
    _Table->Reposition();
    _ScrollView->ResetPosition();
    GetNode()->SetActive(true);
    PlayTweenWindow();
}

// Adds one buff to the rows. Only the first effect type decides whether it is shown, so a buff
// that has a listed type only as its second effect is dropped.
void UI_Format_Edit_TroopInfo::AddTroopInfoSlotData(const BuffData& buffData, CaptainData::SkillType skillType) {
    if (!CheckNeedShowInfo(buffData.m_ResultTypeID1)) return;
    const auto group = std::ranges::find(_TroopInfoSlotDataList, buffData.m_GroupID, &TroopInfoSlotData::GroupID);
    if (group != _TroopInfoSlotDataList.end()) {
        // Two buffs of one group with values 2.5 and 1.25 leave a single row with 3.75. The row
        // keeps the buff ID, effect types and skill type of whichever came first, so that one also
        // decides the description and the section.
        group->ResultTypeValue1 += buffData.m_ResultTypeValue1;
        group->ResultTypeValue2 += buffData.m_ResultTypeValue2;
        return;
    }
    _TroopInfoSlotDataList.push_back({buffData.m_ID, buffData.m_GroupID, skillType, buffData.m_ResultTypeID1,
                                      buffData.m_ResultTypeValue1, buffData.m_ResultTypeID2,
                                      buffData.m_ResultTypeValue2});
}

std::vector<TroopInfoSlotData> UI_Format_Edit_TroopInfo::GetTroopInfoSlotDataList(TroopInfoType type) const {
    std::vector<TroopInfoSlotData> rows;
    for (const TroopInfoSlotData& row : _TroopInfoSlotDataList) {
        const bool level = row.SkillType == CaptainData::MODULE || row.SkillType == CaptainData::SUPPORT;
        const bool rank = row.SkillType == CaptainData::MASTERY1 || row.SkillType == CaptainData::MASTERY2 ||
                          row.SkillType == CaptainData::MASTERY3;
        // Any type other than CAPTAIN_LV_SUP selects the rank rows. A row whose skill type is in
        // neither group appears in neither section.
        if (type == TroopInfoType::CAPTAIN_LV_SUP ? level : rank) rows.push_back(row);
    }
    return rows;
}

std::string UI_Format_Edit_TroopInfo::GetBuffDescriptionText(int buffID) {
    if (buffID == 0) return {};
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(buffID);
    return buff ? TableValueFormat::_TableValueFormat_BuffData(buffID, TextId{buff->m_DescriptionID}) : std::string{};
}

bool UI_Format_Edit_TroopInfo::CheckNeedShowInfo(int resultTypeID) {
    return std::ranges::count(kShownEffects, resultTypeID) > 0;
}

std::string UI_Format_Edit_TroopInfo::SectionText(TroopInfoType type) const {
    std::string text;
    for (const TroopInfoSlotData& row : GetTroopInfoSlotDataList(type)) {
        // The wording belongs to the first buff of the group, but the number put in is the sum
        // over the group. {1} is replaced only when the row has a second effect.
        std::string line = engine::Replace(GetBuffDescriptionText(row.BuffID), "{0}", FloatText(row.ResultTypeValue1));
        if (row.ResultTypeID2 != 0) line = engine::Replace(line, "{1}", FloatText(row.ResultTypeValue2));
        if (!text.empty()) text += '\n';
        text += line;
    }
    // A section without rows shows its own "no bonus" text instead of staying blank.
    if (!text.empty()) return text;
    return Format::GetTextData(type == TroopInfoType::CAPTAIN_LV_SUP ? kNoLevelBonus : kNoRankBonus);
}

std::string UI_Format_Edit_TroopInfo::LevelSupportText() const {
    return SectionText(TroopInfoType::CAPTAIN_LV_SUP);
}

std::string UI_Format_Edit_TroopInfo::RankSupportText() const {
    return SectionText(TroopInfoType::CAPTAIN_RANK_SUP);
}

void UI_Format_Edit_TroopInfo::ClickCloseBtn() {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    OnClose();
}

// Both the close button and a click on the background end up here through ClickCloseBtn, which
// adds the sound.
void UI_Format_Edit_TroopInfo::OnClose() {
    TweenWindow::OnClose();
    GetNode()->SetActive(false);
}
