#pragma once

// Private to DataTableManager: kept out of its header, which half the game includes.

#include "client/content/tables/DataTableManager.h"

/// Every table's rows, for the whole process. Five of them have no file and stay empty.
struct DataTableStore {
    DesignerTable<Designer_ActivityData> _ActivityDatas;
    DesignerTable<Designer_AreaData> _AreaDatas;
    DesignerTable<Designer_BuffData> _BuffDatas;
    DesignerTable<Designer_BuffItemData> _BuffItemDatas;
    DesignerTable<Designer_BuffStyleData> _BuffStyleDatas;
    DesignerTable<Designer_BuffViewData> _BuffViewData;
    DesignerTable<Designer_BuildData> _BuildDatas;
    DesignerTable<Designer_CaptainDataLVData> _CaptainDataLVDatas;
    DesignerTable<Designer_CaptainDataRankData> _CaptainDataRankDatas;
    DesignerTable<Designer_CaptainLVData> _CaptainLVDatas;
    DesignerTable<Designer_CaptainTypeData> _CaptainTypeDatas;
    DesignerTable<Designer_CashData> _CashDatas;
    DesignerTable<Designer_CommanderData> _CommanderDatas;
    DesignerTable<Designer_ConditionTypeData> _ConditionTypeDatas;
    DesignerTable<Designer_CoordinateGroupData> _CoordinateGroupDatas;
    DesignerTable<Designer_CycleData> _CycleDatas;
    DesignerTable<Designer_DailyCheckInData> _DailyCheckInDatas;
    DesignerTable<Designer_DailyRewardData> _DailyRewardData;
    DesignerTable<Designer_DrawingData> _DrawingDatas;
    DesignerTable<Designer_EarlyWarningData> _EarlyWarningData;
    DesignerTable<Designer_FleetData> _FleetDatas;
    DesignerTable<Designer_ItemData> _ItemDatas;
    DesignerTable<Designer_LevelData> _LevelDatas;
    DesignerTable<Designer_LevelFlagData> _LevelFlagDatas;
    DesignerTable<Designer_MapSettingData> _MapSettingDatas;
    DesignerTable<Designer_MeritLotteryData> _MeritLotteryDatas;
    DesignerTable<Designer_NewEffectData> _NewEffectDatas;
    DesignerTable<Designer_NewGroundSetData> _NewGroundSetDatas;
    DesignerTable<Designer_NewModuleData> _NewModuleDatas;
    DesignerTable<Designer_NewModuleQualityData> _NewModuleQualityDatas;
    DesignerTable<Designer_NewObjectArrayData> _NewObjectArrayDatas;
    DesignerTable<Designer_NewShipData> _NewShipDatas;
    DesignerTable<Designer_NewShipQualityData> _NewShipQualityDatas;
    DesignerTable<Designer_NotificationData> _NotificationDatas;
    DesignerTable<Designer_ObjectData> _ObjectDatas;
    DesignerTable<Designer_ObjectTypeData> _ObjectTypeDatas;
    DesignerTable<Designer_QuestData> _QuestDatas;
    DesignerTable<Designer_RankingRewardData> _RankingRewardDatas;
    DesignerTable<Designer_RazeruReraData> _RazeruReraDatas;
    DesignerTable<Designer_ReactorData> _ReactorDatas;
    DesignerTable<Designer_ResourceTypeData> _ResourceTypeDatas;
    DesignerTable<Designer_ScoresData> _ScoresDatas;
    DesignerTable<Designer_ShipTypeData> _ShipTypeDatas;
    DesignerTable<Designer_SkillData> _SkillDatas;
    DesignerTable<Designer_SkillUpgradeData> _SkillUpgradeDatas;
    DesignerTable<Designer_SoundData> _SoundDatas;
    DesignerTable<Designer_SourceData> _SourceDatas;
    DesignerTable<Designer_StarExperienceData> _StarExperienceDatas;
    DesignerTable<Designer_StoreData> _StoreDatas;
    DesignerTable<Designer_StoreTypeData> _StoreTypeDatas;
    DesignerTable<Designer_TechnologyData> _TechnologyDatas;
    DesignerTable<Designer_TechnologyTypeData> _TechnologyTypeDatas;
    DesignerTable<Designer_TextData> _TextDatas;
    DesignerTable<Designer_TriggeredBoxData> _TriggeredBoxDatas;
    DesignerTable<Designer_TutorData> _TutorDatas;
    DesignerTable<Designer_TutorialFlowData> _TutorialFlowDatas;
    DesignerTable<Designer_TutorialShipData> _TutorialShipDatas;
    DesignerTable<Designer_TutorialTextData> _TutorialTextDatas;
    DesignerTable<Designer_USEData> _USEDatas;
    DesignerTable<Designer_VIPData> _VIPDatas;
};

DataTableStore& Tables();
