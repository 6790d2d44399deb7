#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/core_bridge/records/MapObjectData.h"
#include "client/fleet/formation/FormatInfoEnums.h"
#include "client/fleet/formation/FormatInfoRecords.h"
#include "client/fleet/rally/RallyInfoEnums.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace ui {
class Grid;
class Label;
class Sprite;
class Table;
}  // namespace ui
struct FreeGoInfo;
struct ReinforceInfo;
class UIFormatInfoShipItem;
class UniversalButton;

/// The ship page of the formation window. It lists the player's ship instances as count rows, works out how many
/// ships the chosen captains may lead, fills and trims the rows against that cap (and, for gathering, against what the
/// resource point still holds), and shows the march's figures. From the rows it composes the troop that its march or
/// hunter button sends. It also carries the preset buttons and the help on the ship limit.
///
/// The rows hand their counts over in their frame updates, so a change reaches the totals one frame later.
class UIFormatInfoShipList : public engine::Component {
public:
    using ShowStatus = FormatInfoEnums::FormatPageShowStatus;
    using HeroOrderType = FormatInfoEnums::HeroOrderType;
    using ButtonStatus = FormatInfoEnums::ShipListBtnStatus;
    using SlotStatus = FormatInfoEnums::FormatSaveSlotStatus;
    using Records = std::vector<Shared<FormatInfoShipItemInfo>>;
    static constexpr int MAX_SAVE_INDEX_ITEM_COUNT = 5;
    static constexpr Vec3 m_ShipQandABtnPos1{-198.8f, -139.8f, 0};
    static constexpr Vec3 m_ShipQandABtnPos2{-198.8f, -152.4f, 0};

    /// The page of the open window, for the answers of the core.
    static inline Ref<UIFormatInfoShipList> Instance;

    void SetUp();
    void SetFreeGoInfo(Shared<FreeGoInfo> order) { m_SelectFreeGoInfo = std::move(order); }
    /// The order the troop is sent on.
    Shared<FreeGoInfo> Order() const { return m_SelectFreeGoInfo; }
    void SetRallyInfo(int64_t targetID, RallyTimeType timeType);
    void SetRallyInfo(const RallyInfo& rallyInfo) { m_SelectRallyInfo = rallyInfo; }
    void SetReinforceInfo(Shared<ReinforceInfo> reinforceInfo) { m_SelectReinforceInfo = std::move(reinforceInfo); }
    void SetSelectHeroID(int firstHeroID, int secondHeroID);
    void InitRecommendShipCount() { m_RecommendShipCount = 0; }
    void RefreshAllShipListInfo(bool isSelectEmptyShip);
    void RefreshIsCurrShowHint() {}
    static void CheckIsCurrShowHint();
    void SetLeftButtonsStatus(ButtonStatus status);
    void SetRightButtonsStatus(ButtonStatus status);
    void GetTroopInfoTest(int& shipCount, Maybe<std::vector<int>>& shipIDArr, Maybe<std::vector<int>>& shipCountArr,
                          int& heroCount, Maybe<std::vector<int>>& heroIDArr) const;

    void RegisterOnRefreshIsCurrShowHintCallback(Action<> callback) {
        OnRefreshIsCurrShowHintCallback = std::move(callback);
    }
    void RegisterOnSetFormatPageCallBack(Action<ShowStatus, HeroOrderType, bool, bool> callback) {
        m_OnSetFormatPageCallBack = std::move(callback);
    }
    void RegisterOnSetAllSaveSlotItmeStatusCallback(Action<SlotStatus> callback) {
        OnSetAllSaveSlotItmeStatusCallback = std::move(callback);
    }
    void RegisterOnSetShipIDArrOrCountArrCallback(Action<std::vector<int>, std::vector<int>> callback) {
        OnSetShipIDArrOrCountArrCallback = std::move(callback);
    }
    void RegisterOnSetRecordHeroIDBySaveRecordCallback(Action<int, int> callback) {
        OnSetRecordHeroIDBySaveRecordCallback = std::move(callback);
    }
    void RegisterOnToggleFormatInfoPageCallback(Action<FormatInfoEnums::FormatInfoPage> callback) {
        OnToggleFormatInfoPageCallback = std::move(callback);
    }

    // Presets and help
    void ChangeSaveIndexBtnSelect(int selectIndex);
    void ChangeSaveOrLoadTroopBtnSelect(bool isSaveSelect, bool isLoadSelect);
    void RefreshRecordAllShipListInfo(int saveIndex, Maybe<std::vector<int>> shipIDArr,
                                      Maybe<std::vector<int>> shipCountArr);
    void DetectSaveIndexBtn();
    void OnClickSaveTroopBtn();
    void OnClickLoadTroopBtn();
    void OnClickSaveIndexBtn(Ref<Node> btn);
    void OnClickShipQandABtn();

    // Dispatch
    void OnClickMaxBtn();
    void OnClickCleanBtn();
    void OnClickMarchBtn();
    void OnClickHunterBtn();
    bool MakeTroop();
    bool CreateRally();
    bool JoinRallyCreateTroop();
    bool HunterMatch();
    static void MakeTroopCallBack(int troopID, int result);
    /// Whether the core refused the opening tutorial's troop last asked for. An answer may come seconds late, and the
    /// formation closes a moment after one that takes it.
    static bool TutorialTroopRefused();
    void MarchTroop(int troopID);
    static void CreateRallyCallBack(int result);
    void CreateRally(int rallyID);
    static void JoinRallyCreateTroopCallBack(int rallyID, int result);
    void JoinRallyCreateTroop(int rallyID);
    static void HunterMatchCallback(int result, int troopID);
    void HunterMatchTroop(int troopID);

    // Figures, for the help and for tests
    const Records& ShipItemInfoList() const { return m_ShipItemInfoList; }
    const std::vector<Ref<UIFormatInfoShipItem>>& ShipItems() const { return m_ShipItemList; }
    int NormalMaxShipCount() const { return m_NormalMaxShipCount; }
    int NormalSelectShipCount() const { return m_NormalSelectShipCount; }
    float TotalLoadCount() const { return m_TotalLoadCount; }
    int TroopTime() const { return m_TroopTime; }
    bool IsFull() const { return m_IsFull; }
    int FirstHeroID() const { return m_FirstHeroID; }
    int SecondHeroID() const { return m_SecondHeroID; }
    /// The designer object of the rally target that the last rally request named.
    uint32_t TargetDataID() const { return m_TargetDataID; }

private:
    /// When the opening tutorial asked for its troop, in real seconds of the run; negative once answered.
    static inline double s_TutorialTroopAskedAt = -1;
    /// Whether its last answer refused it, or the last press of March asked for none.
    static inline bool s_TutorialTroopRefused = false;
    /// Slides the preset slots in over the captain list, ready to save the troop into a slot or to load one.
    void OpenPresets(bool saving);
    void OnDisabled() override;
    void FindParts();
    void MakeButtons();
    void SetScrollView();
    void SortAllShipItemInfo(Records& records) const;
    void DetectNormalShipCount(bool isFirstDetect);
    void DetectSummaryGrid(bool isFirstDetect);
    void DetectRallyShipCount();
    void DetectRallySetAPCostOrLoadCount();
    static void OnRallyTargetFound(const Maybe<MapObjectData>& object);
    void ShowRallyTarget(const MapObjectData& object);
    void DetectReinforceShipCount();
    void DetectLoadCount();
    void SetNormalShipCount();
    void SetAPCostLabel(int number);
    void SetRallyShipCount();
    void SetReinforceShipCount();
    void SetFormatPowerHint();
    void DetectPower();
    void ShowPower();
    void DetectMarchBtnTroopTotalTime();
    void DetectShipCountMarchBtnCtrl();
    void DetectShipCountNotEnoughLabel();
    void DetectRightButtons();
    void RefreshAllHeroListInfo();
    /// The ships that the rows show chosen.
    int ChosenShips() const;
    void ClearTroop();
    void TakeSelected(bool isSelectEmptyShip);
    void FillShipArrays();
    void RepositionSummary();
    void RecordHeroCache() const;
    int State() const;
    int TargetType() const;

    // Order inputs
    Shared<FreeGoInfo> m_SelectFreeGoInfo;
    int64_t m_RallyTargetID = 0;
    RallyTimeType m_RallyTimeType = RallyTimeType::RallyTimeType2;
    Maybe<RallyInfo> m_SelectRallyInfo;
    Shared<ReinforceInfo> m_SelectReinforceInfo;
    int m_FirstHeroID = 0;
    int m_SecondHeroID = 0;

    // Rows
    Records m_ShipItemInfoList;
    std::vector<Ref<UIFormatInfoShipItem>> m_ShipItemList;
    Ref<Node> m_ShipItemPrefab;
    Ref<ui::Grid> m_ShipGrid;

    // Counts and limits
    int m_RecommendShipCount = 0;
    int m_ShipCountByPlugin = 0;
    int m_NormalMaxShipCount = 0;
    int m_NormalSelectShipCount = 0;
    int m_NormalOwnAllShipCount = 0;
    int m_NormalMoreShipCount = 0;
    bool m_IsFull = false;
    float m_NormalSelectShipLoad = 0;
    int m_NormalTotalShipLoad = 0;
    bool m_IsDetectMiningLord = false;
    int m_RallyStartShipCount = 0;
    int m_RallyTotalShipCount = 0;
    int m_RallyMaxShipCount = 0;
    int m_TempFirstHeroID = 0;
    int m_TempSecondHeroID = 0;
    int m_ReinforceStartShipCount = 0;
    int m_ReinforceTotalShipCount = 0;
    int m_ReinforceMaxShipCount = 0;
    int m_MyAllShipPower = 0;
    int m_TargetShipPower = 1;
    float m_TotalLoadCount = 0;
    int m_TroopTime = 0;
    std::string m_TroopTimeText = "00:00:00";
    int m_TotalPower = 0;
    int m_HeroPower = 0;

    // The composed troop
    int m_ShipCount = 0;
    Maybe<std::vector<int>> m_ShipIDArr;
    Maybe<std::vector<int>> m_ShipCountArr;
    int m_HeroCount = 0;
    Maybe<std::vector<int>> m_HeroIDArr;
    std::vector<int> m_SelectIndexList;
    uint8_t m_TroopID = 0;
    uint32_t m_TargetDataID = 0;
    /// The rally target that `m_TargetDataID` was found for.
    int64_t m_TargetDataIDOf = 0;

    // Presets
    Maybe<FormatInfoSaveSlotInfo> m_RecordSaveSlotInfo;
    int m_RecordLoadIndex = 1;

    // Parts
    Ref<ui::Label> m_TotalPowerLabel, m_HeroPowerLabel, m_NotEnoughLabel, m_MarchHintLabel;
    Ref<Node> m_ShipQandABtn;
    Ref<ui::Table> m_SummaryGrid;
    Ref<Node> m_NormalShipCountObj, m_APCostObj, m_LoadCountObj, m_RallyShipCountObj, m_ReinforceShipCountObj;
    Ref<ui::Label> m_NormalShipCountLabel, m_APCostHintLabel, m_APCostLabel, m_LoadCountLabel;
    Ref<ui::Label> m_RallyShipCountLabel, m_ReinforceShipCountLabel;
    Ref<Node> m_MaxBtnObj, m_CleanBtnObj, m_MarchBtnObj, m_HunterBtnObj;
    Ref<UniversalButton> m_MaxBtn, m_CleanBtn, m_MarchBtn, m_HunterBtn;
    Ref<Node> m_SaveTroopBtnObj, m_LoadTroopBtnObj;
    Ref<ui::Sprite> m_SaveTroopBtnBg, m_LoadTroopBtnBg;
    Ref<ui::Table> m_SaveIndexTable;
    std::vector<Ref<Node>> m_SaveIndexBtnObjList;
    std::vector<Ref<ui::Sprite>> m_SaveIndexBtnBgList;
    /// The lines of the open help.
    std::vector<Ref<Node>> m_HintObjArr;

    Action<> OnRefreshIsCurrShowHintCallback;
    Action<ShowStatus, HeroOrderType, bool, bool> m_OnSetFormatPageCallBack;
    Action<SlotStatus> OnSetAllSaveSlotItmeStatusCallback;
    Action<std::vector<int>, std::vector<int>> OnSetShipIDArrOrCountArrCallback;
    Action<int, int> OnSetRecordHeroIDBySaveRecordCallback;
    Action<FormatInfoEnums::FormatInfoPage> OnToggleFormatInfoPageCallback;
};
