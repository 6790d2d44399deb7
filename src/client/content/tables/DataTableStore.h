/*
 * Holds the rows of the designer tables and reads a postponed table the moment something looks at
 * it. Code gets the store through Tables(), picks a member and asks for its rows; each such look
 * passes through Rows(), which hands the table's kind to DataTableManager::ReadIfDeferred before
 * it gives out the map. The loading fills that same map through Filled(), which skips this step.
 * What links a member to its file is the EnumDataTables value in its initializer, so row type and
 * kind must be kept in step by hand.
 */
#pragma once

// Private to DataTableManager: kept out of its header, which half the game includes.

#include "client/content/tables/DataTableManager.h"

/// One table's rows. A table that the start has left to be read on first use is read by the first look at its rows.
template <class Row>
class StoredTable {
public:
    using RowType = Row;

    /// `None` for a table that has no file.
    explicit StoredTable(EnumDataTables kind = EnumDataTables::None) : m_Kind(kind) {}

    // The method is const, yet m_Rows may gain its rows during the call: ReadIfDeferred gets the
    // kind and not this object, so a read that it starts fills the map from outside. The call must
    // stay ahead of the return, or a postponed table would look empty to its first reader.
    const DesignerTable<Row>& Rows() const {
        DataTableManager::ReadIfDeferred(m_Kind);
        return m_Rows;
    }
    // The same check for callers that may change rows. Loading code takes Filled() instead, since
    // coming through here would ask for a read of the very table being read.
    DesignerTable<Row>& Rows() {
        DataTableManager::ReadIfDeferred(m_Kind);
        return m_Rows;
    }
    /// The rows as they are, for the loading that fills them.
    DesignerTable<Row>& Filled() { return m_Rows; }

    // A range-for calls begin() and end() before its first step, so a postponed table is read
    // before the loop sees a row. Both are const and therefore pick the const Rows().
    auto begin() const { return Rows().begin(); }
    auto end() const { return Rows().end(); }
    // Asks for the read first, so on a table that is still waiting this costs a file read instead
    // of giving a quick 0.
    size_t size() const { return Rows().size(); }
    bool empty() const { return Rows().empty(); }

private:
    EnumDataTables m_Kind = EnumDataTables::None;
    // Empty until the loading fills it. References from Rows() point straight at this member and
    // last as long as the store does.
    DesignerTable<Row> m_Rows;
};

/// Every table's rows, for the whole process. Five of them have no file and stay empty.
struct DataTableStore {
    // Members stand in order of name, while the loading order is that of EnumDataTables; moving a
    // line here does not change when a table is read.
    StoredTable<Designer_ActivityData> _ActivityDatas{EnumDataTables::ActivityData};
    StoredTable<Designer_AreaData> _AreaDatas{EnumDataTables::AreaData};
    StoredTable<Designer_BuffData> _BuffDatas{EnumDataTables::BuffData};
    StoredTable<Designer_BuffItemData> _BuffItemDatas{EnumDataTables::BuffItemData};
    StoredTable<Designer_BuffStyleData> _BuffStyleDatas{EnumDataTables::BuffStyleData};
    StoredTable<Designer_BuffViewData> _BuffViewData{EnumDataTables::BuffViewData};
    StoredTable<Designer_BuildData> _BuildDatas{EnumDataTables::BuildData};
    // No kind is given, so m_Kind is None and a lookup finds nothing. The same holds for
    // _CaptainDataRankDatas, _FleetDatas, _NewShipQualityDatas and _TutorialShipDatas.
    StoredTable<Designer_CaptainDataLVData> _CaptainDataLVDatas;
    StoredTable<Designer_CaptainDataRankData> _CaptainDataRankDatas;
    StoredTable<Designer_CaptainLVData> _CaptainLVDatas{EnumDataTables::CaptainLVData};
    StoredTable<Designer_CaptainTypeData> _CaptainTypeDatas{EnumDataTables::CaptainTypeData};
    StoredTable<Designer_CashData> _CashDatas{EnumDataTables::CashData};
    StoredTable<Designer_CommanderData> _CommanderDatas{EnumDataTables::CommanderData};
    StoredTable<Designer_ConditionTypeData> _ConditionTypeDatas{EnumDataTables::ConditionTypeData};
    StoredTable<Designer_CoordinateGroupData> _CoordinateGroupDatas{EnumDataTables::CoordinateGroupData};
    StoredTable<Designer_CycleData> _CycleDatas{EnumDataTables::CycleData};
    StoredTable<Designer_DailyCheckInData> _DailyCheckInDatas{EnumDataTables::DailyCheckInData};
    StoredTable<Designer_DailyRewardData> _DailyRewardData{EnumDataTables::DailyRewardData};
    StoredTable<Designer_DrawingData> _DrawingDatas{EnumDataTables::DrawingData};
    StoredTable<Designer_EarlyWarningData> _EarlyWarningData{EnumDataTables::EarlyWarningData};
    StoredTable<Designer_FleetData> _FleetDatas;
    StoredTable<Designer_ItemData> _ItemDatas{EnumDataTables::ItemData};
    StoredTable<Designer_LevelData> _LevelDatas{EnumDataTables::LevelData};
    StoredTable<Designer_LevelFlagData> _LevelFlagDatas{EnumDataTables::LevelFlagData};
    StoredTable<Designer_MapSettingData> _MapSettingDatas{EnumDataTables::MapSettingData};
    StoredTable<Designer_MeritLotteryData> _MeritLotteryDatas{EnumDataTables::MeritLotteryData};
    StoredTable<Designer_NewEffectData> _NewEffectDatas{EnumDataTables::NewEffectData};
    StoredTable<Designer_NewGroundSetData> _NewGroundSetDatas{EnumDataTables::NewGroundSetData};
    StoredTable<Designer_NewModuleData> _NewModuleDatas{EnumDataTables::NewModuleData};
    StoredTable<Designer_NewModuleQualityData> _NewModuleQualityDatas{EnumDataTables::NewModuleQualityData};
    StoredTable<Designer_NewObjectArrayData> _NewObjectArrayDatas{EnumDataTables::NewObjectArrayData};
    StoredTable<Designer_NewShipData> _NewShipDatas{EnumDataTables::NewShipData};
    StoredTable<Designer_NewShipQualityData> _NewShipQualityDatas;
    StoredTable<Designer_NotificationData> _NotificationDatas{EnumDataTables::NotificationData};
    StoredTable<Designer_ObjectData> _ObjectDatas{EnumDataTables::ObjectData};
    StoredTable<Designer_ObjectTypeData> _ObjectTypeDatas{EnumDataTables::ObjectTypeData};
    StoredTable<Designer_QuestData> _QuestDatas{EnumDataTables::QuestData};
    StoredTable<Designer_RankingRewardData> _RankingRewardDatas{EnumDataTables::RankingRewardData};
    // Row type and enumerator differ in spelling here, RazeruRera against Razerurera, so a
    // case-sensitive search for one misses the other.
    StoredTable<Designer_RazeruReraData> _RazeruReraDatas{EnumDataTables::RazerureraData};
    StoredTable<Designer_ReactorData> _ReactorDatas{EnumDataTables::ReactorData};
    StoredTable<Designer_ResourceTypeData> _ResourceTypeDatas{EnumDataTables::ResourceTypeData};
    StoredTable<Designer_ScoresData> _ScoresDatas{EnumDataTables::ScoresData};
    StoredTable<Designer_ShipTypeData> _ShipTypeDatas{EnumDataTables::ShipTypeData};
    StoredTable<Designer_SkillData> _SkillDatas{EnumDataTables::SkillData};
    StoredTable<Designer_SkillUpgradeData> _SkillUpgradeDatas{EnumDataTables::SkillUpgradeData};
    StoredTable<Designer_SoundData> _SoundDatas{EnumDataTables::SoundData};
    StoredTable<Designer_SourceData> _SourceDatas{EnumDataTables::SourceData};
    StoredTable<Designer_StarExperienceData> _StarExperienceDatas{EnumDataTables::StarExperienceData};
    StoredTable<Designer_StoreData> _StoreDatas{EnumDataTables::StoreData};
    StoredTable<Designer_StoreTypeData> _StoreTypeDatas{EnumDataTables::StoreTypeData};
    StoredTable<Designer_TechnologyData> _TechnologyDatas{EnumDataTables::TechnologyData};
    StoredTable<Designer_TechnologyTypeData> _TechnologyTypeDatas{EnumDataTables::TechnologyTypeData};
    StoredTable<Designer_TextData> _TextDatas{EnumDataTables::TextData};
    StoredTable<Designer_TriggeredBoxData> _TriggeredBoxDatas{EnumDataTables::TriggeredBoxData};
    StoredTable<Designer_TutorData> _TutorDatas{EnumDataTables::TutorData};
    StoredTable<Designer_TutorialFlowData> _TutorialFlowDatas{EnumDataTables::TutorialFlowData};
    StoredTable<Designer_TutorialShipData> _TutorialShipDatas;
    StoredTable<Designer_TutorialTextData> _TutorialTextDatas{EnumDataTables::TutorialTextData};
    StoredTable<Designer_USEData> _USEDatas{EnumDataTables::USEData};
    StoredTable<Designer_VIPData> _VIPDatas{EnumDataTables::VIPData};
};

// Returns a reference so that loading and readers share the same rows. Bind it with auto&, as
// plain auto would ask for a copy of the whole store.
DataTableStore& Tables();
