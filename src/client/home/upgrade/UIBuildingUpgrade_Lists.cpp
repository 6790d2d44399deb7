/*
 * Builds the window's two lists: the bonuses and power of the level on offer, and the conditions
 * that stand before it. The conditions come in three groups, queue, required buildings and cost,
 * and each group lowers its own pass flag, which AllConditionsPass reads together. The required
 * buildings arrive through a static callback that finds the window by m_Instance and reads
 * m_NextBuildData, so both must be set before the conditions are generated. The cost rows also
 * fill PopSpeedup's shared shortage lists, which the resource buttons use.
 */
#include <algorithm>
#include <span>
#include <string_view>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/records/BuildCostResInfo.h"
#include "client/home/upgrade/BuildingBuffItem.h"
#include "client/home/upgrade/UIBuildingUpgrade.h"
#include "client/research/conditions/Condition_Module.h"
#include "client/shop/PopSpeedup.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/BuildType.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/BuffRecords.h"
#include "core_api/records/HomeRecords.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Format.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Grid.h"

namespace {

constexpr TextId kNameAndLevel{203000001};
constexpr TextId kQueueBusy{203000002};
constexpr std::string_view kBuildingIcon = "res_icon_building";

/// The defence centre's second bonus is not for show.
bool ShowsBuff(const BuildData& row, size_t index) {
    // A buff id of 0 marks an entry without a bonus.
    return row.m_BuildBuffType[index] != 0 && !(index == 1 && row.m_BuildType == BuildType::DEFENSE_CENTER);
}

bool AreBuildQueuesBusy() {
    // The second queue counts only while it is alive. With a job in BUILD, a live and idle BUILD2
    // still leaves room for an order, but a BUILD2 that is not alive makes the queues busy.
    return SysPluginSequence::GetSequenceData(SequenceType::BUILD) &&
           (!SysPluginHome::IsSecondBuildQueueAlive() || SysPluginSequence::GetSequenceData(SequenceType::BUILD2));
}

/// Tells the speed-up pop-up what to offer, once for each of the four resources.
void NoteShortage(int resType, int need) {
    if (resType < ResourceType::HE3 || resType > ResourceType::DARMATTER) return;
    // The first need noted for a type stands; a second cost row of the same type adds nothing. The
    // two arrays must grow together, because one index is used for both.
    if (std::ranges::count(PopSpeedup::NeedTypeArray, resType) > 0) return;
    PopSpeedup::NeedTypeArray.push_back(resType);
    PopSpeedup::NeedValueArray.push_back(need);
}

Action<int, int> WayToGet(UIBuildingUpgrade* window, int resType) {
    switch (resType) {
        case ResourceType::HE3: return {window, &UIBuildingUpgrade::OnClickGotoResType_HE3_Btn};
        case ResourceType::IRON: return {window, &UIBuildingUpgrade::OnClickGotoResType_IRON_Btn};
        case ResourceType::GOLD: return {window, &UIBuildingUpgrade::OnClickGotoResType_GOLD_Btn};
        case ResourceType::DARMATTER: return {window, &UIBuildingUpgrade::OnClickGotoResType_DARMATTER_Btn};
        // Whatever is not one of the four resources is sought in the store, by the item id that
        // the row passes on.
        default: return {window, &UIBuildingUpgrade::OnClickGotoStoreBtn};
    }
}

}  // namespace

void UIBuildingUpgrade::ClearBuildingBuffAndCondition() {
    // At once, because the new rows are laid out in this frame.
    for (const Ref<ui::Grid>& grid : {m_BuffGrid, m_ConditionGrid}) {
        for (const Ref<Node>& row : grid->GetNode()->Children()) row->DestroyNow();
    }
}

void UIBuildingUpgrade::GenerateBuildingBuffList(const Maybe<BuildData>& currData, const Maybe<BuildData>& nextData,
                                                 bool isEmpty, bool isMaxLv) {
    // An empty slot has no current level, so its list is drawn from the level to be built;
    // otherwise the current level decides which rows appear.
    const Maybe<BuildData>& listed = isEmpty ? nextData : currData;
    if (!listed) {
        return Debuger::LogError(isEmpty ? "[GenerateBuildingBuffList] nextData is null."
                                         : "[GenerateBuildingBuffList] currData is null.");
    }
    for (size_t i = 0; i < listed->m_BuildBuffType.size(); ++i) {
        if (!ShowsBuff(*listed, i)) continue;
        // Bonuses of the two levels are paired by their place in the list, so entry 1 now is
        // compared with entry 1 of the next level. This branch needs nextData, which is why the
        // highest level must come with isMaxLv set.
        isEmpty || isMaxLv ? AddSingleLevelBuff(listed->m_BuildBuffType[i], isEmpty, isMaxLv)
                           : AddChangingBuff(listed->m_BuildBuffType[i], nextData->m_BuildBuffType[i]);
    }
    // The power row closes the list on an empty slot and at the highest level too; the level that
    // does not exist is replaced by a default BuildData.
    AddBuffRow()->SetPowerBuffData(currData.Or({}).m_CombatPoint, nextData.Or({}).m_CombatPoint, isEmpty, isMaxLv);
    m_BuffGrid->Reposition();
}

Ref<BuildingBuffItem> UIBuildingUpgrade::AddBuffRow() {
    const auto row = ui::AddChild(m_BuffGrid->GetNode(), m_BuffItemPrefab)->GetComponent<BuildingBuffItem>();
    row->SetActive(true);
    row->SetUp();
    return row;
}

void UIBuildingUpgrade::AddSingleLevelBuff(int buffId, bool isEmpty, bool isMaxLv) {
    const Ref<BuildingBuffItem> row = AddBuffRow();
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(buffId);
    if (!buff) {
        return Debuger::LogError(isEmpty ? "[GenerateBuildingBuffList] nextBuffData is null."
                                         : "[GenerateBuildingBuffList] currBuffData is null.");
    }
    const float value = buff->m_ResultTypeValue1;
    // The value goes on the side of the level that exists. A bonus of 5 is passed as 0 and 5 for
    // an empty slot, and as 5 and 0 at the highest level.
    row->SetNormalBuffData(*buff, isEmpty ? 0 : value, isEmpty ? value : 0, Format::GetTextData(buff->m_DescriptionID),
                           isEmpty, isMaxLv);
}

void UIBuildingUpgrade::AddChangingBuff(int currBuffId, int nextBuffId) {
    const Ref<BuildingBuffItem> row = AddBuffRow();
    const Maybe<BuffData> current = SysPluginBuff::FuncGameData_GetBuffData(currBuffId);
    const Maybe<BuffData> next = SysPluginBuff::FuncGameData_GetBuffData(nextBuffId);
    if (!current) return Debuger::LogError(engine::Concat("not found current lv buff : ", currBuffId));
    if (!next) return Debuger::LogError(engine::Concat("not found next lv buff : ", nextBuffId));
    // The row is built on the current buff's record, but its description is taken from the next
    // level's.
    row->SetNormalBuffData(*current, current->m_ResultTypeValue1, next->m_ResultTypeValue1,
                           Format::GetTextData(next->m_DescriptionID), false, false);
}

void UIBuildingUpgrade::GenerateBuildingConditionList(int area, int slot, const BuildData& nextData) {
    // The steps below only ever lower these flags, so they must be raised first, or a condition
    // that failed before would block the upgrade after it has been met. The order of the calls is
    // also the order in which the groups are asked for.
    m_IsSeqConditionPass = m_IsBuildConditionPass = m_IsResConditionPass = true;
    GenerateBuildingSeuqenceCondition();
    QueryAndGenerateBuildingCondition(nextData);
    GenerateResCostCondition(area, slot);
    m_ConditionGrid->Reposition();
}

Ref<Condition_Module> UIBuildingUpgrade::AddConditionRow(bool met, std::string_view icon, Action<int, int> onGo) {
    const auto row = ui::AddChild(m_ConditionGrid->GetNode(), m_ConditionPrefab)->GetComponent<Condition_Module>();
    row->Init();
    row->SetIcon(icon);
    row->OnClickGotoCallback = std::move(onGo);
    met ? row->SetStatusPass() : row->SetStatusUnPass();
    return row;
}

void UIBuildingUpgrade::GenerateBuildingSeuqenceCondition() {
    if (!AreBuildQueuesBusy()) return;
    m_IsSeqConditionPass = false;
    // The row exists only while the queues are busy, so it is made as not met. It is kept in
    // m_SeqCondition so that its countdown can be rewritten.
    m_SeqCondition = AddConditionRow(false, kBuildingIcon, {this, &UIBuildingUpgrade::OnClickGotoSequenceBuildingBtn});
    // Gives the row its text at once instead of leaving it blank until the next frame.
    RefreshBuildingSequenceConditionTime();
}

// Runs every frame. It shows the time of the job in BUILD, the same queue that the row's button
// prefers. When that job is gone the last text stays until the list is built again.
void UIBuildingUpgrade::RefreshBuildingSequenceConditionTime() {
    if (!m_SeqCondition) return;
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(SequenceType::BUILD);
    if (!job) return;
    m_SeqCondition->SetConditionName(Format::GetTextData(kQueueBusy) + " " +
                                     Format::SecondsFormat_WithString(Format::TimeLeft(job->time)));
}

void UIBuildingUpgrade::QueryAndGenerateBuildingCondition(const BuildData& nextBuildData) {
    // The callback is a template argument and carries no object, so CheckFrontByBuild has to be
    // static and reach the window through m_Instance.
    SysPluginHome::IsCanBuildByBuild(nextBuildData.m_ID, CoreCallback<&CheckFrontByBuild>);
}

void UIBuildingUpgrade::CheckFrontByBuild(std::span<const int> unmetIds) {
    // No window may be set up when the answer comes.
    if (!m_Instance) return;
    // Emptied for each answer, or buildings that have been finished since would still count as
    // unmet.
    m_Instance->m_UnpassFrontBuildList.clear();
    if (!unmetIds.empty()) m_Instance->m_IsBuildConditionPass = false;
    for (const int id : unmetIds) m_Instance->m_UnpassFrontBuildList.push_back(*SysPluginHome::GetBuildData(id));
    m_Instance->GenerateBuildingCondition();
}

void UIBuildingUpgrade::GenerateBuildingCondition() {
    for (const int id : m_NextBuildData->m_FrontBuildID) {
        // An id of 0 is an unused place in the list.
        if (id == 0) continue;
        const BuildData required = *SysPluginHome::GetBuildData(id);
        // Matched by type and not by id, so the requirement fails even if the unmet row reported
        // is for another level of the same building.
        const auto unmet = std::ranges::find(m_UnpassFrontBuildList, required.m_BuildType, &BuildData::m_BuildType);
        const bool met = unmet == m_UnpassFrontBuildList.end();
        const auto row = AddConditionRow(met, kBuildingIcon, {this, &UIBuildingUpgrade::OnClickGotoFrontBuildingBtn});
        row->SetConditionName(Format::Text(kNameAndLevel, Format::GetTextData(required.m_NameID), required.m_BuildLV));
        // An unmet row leads to the building that was reported, while its text names the level
        // required.
        row->m_BuildID = met ? id : unmet->m_ID;
    }
}

void UIBuildingUpgrade::GenerateResCostCondition(int area, int slot) {
    // The lists are shared and outlive the window's rows, so the shortages of an earlier slot or
    // refresh must go before new ones are noted.
    PopSpeedup::NeedTypeArray.clear();
    PopSpeedup::NeedValueArray.clear();
    int filled = 0;
    const int count = SysPluginHome::GetBuildOrUpgradeResCount(area, slot);
    const BuildCostResInfo cost = SysPluginHome::GetBuildOrUpgradeRes(area, slot, count, filled);
    // Stops at the smaller of the two counts: with count 4 and filled 3, three rows are made and
    // the fourth place is not read.
    for (int i = 0; i < std::min(count, filled); ++i) AddCostRow(cost.m_ItemIDs.at(i), cost.m_ResValues.at(i));
}

void UIBuildingUpgrade::AddCostRow(int itemId, int need) {
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemId);
    if (!item) return Debuger::LogError("[GenerateResCostCondition] itemData is null");
    const Maybe<ResTypeData> resource = SysPluginData::GetResourceTypeData(item->m_ResourceType);
    if (!resource) return Debuger::LogError("[GenerateResCostCondition] resTypeData is null");

    const int held = SysPluginResource::Instance()->GetResourceValue(itemId);
    if (held < need) {
        m_IsResConditionPass = false;
        // The whole need is noted, not the part that is missing: holding 300 of 500 notes 500.
        // Holding exactly 500 passes and notes nothing.
        NoteShortage(item->m_ResourceType, need);
    }
    const auto row = AddConditionRow(held >= need, resource->m_IconName1, WayToGet(this, item->m_ResourceType));
    row->SetTechCondition(TechCondition::Resource);
    row->SetIconHintData(item->m_ID);
    row->SetConditionName(Format::ValueToSIPrefix(held) + "/" + Format::ValueToSIPrefix(need));
}
