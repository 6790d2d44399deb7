#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core_api/enums/ResourceType.h"
#include "core_api/records/HomeRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/Table.h"

namespace ui {
class Grid;
class Label;
class Table;
}  // namespace ui
class BuildingBuffItem;
class Condition_Module;
class PopSpeedup;
class UniversalButton;

/// The window that shows what a slot's next level gives and needs, and orders it. Whoever loads its scene calls SetUp
/// and then SetData.
class UIBuildingUpgrade : public engine::Component {
public:
    /// The window last set up.
    static inline Ref<UIBuildingUpgrade> m_Instance;

    void SetUp();
    void SetData(int area, int slot);
    /// Shows the window again, filled anew for the same slot.
    void RefreshBuildingUpgrade();
    /// Closes every window, and lets go of the selected building.
    void CloseUI();

    Ref<UniversalButton> TutorialUpgradeBtnObj() const { return m_UpgradeBtn; }

    void OnClickUpgradeBtn();
    void OnClickInstantBtn();
    void CreditFinishUpgradeCB() { SendRequest(true); }
    void OnClickClose();
    void OnCloseHint();

    void SeqCompleteNotifyResp(std::span<const int> triples);
    void SeqChangeNotifyResp(int sequence_type, int sequence_id);

    // The ways to meet a condition
    void OnClickGotoSequenceBuildingBtn();
    void OnClickGotoFrontBuildingBtn(int buildID, int itemID);
    void OnClickGotoResType_HE3_Btn() { GotoResource(ResourceType::HE3); }
    void OnClickGotoResType_IRON_Btn() { GotoResource(ResourceType::IRON); }
    void OnClickGotoResType_GOLD_Btn() { GotoResource(ResourceType::GOLD); }
    void OnClickGotoResType_DARMATTER_Btn() { GotoResource(ResourceType::DARMATTER); }
    void OnClickGotoStoreBtn(int buildID, int itemID);
    void OnClickAddResource(std::vector<int> resType, std::vector<int> needValue, int idx);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override { RefreshBuildingSequenceConditionTime(); }

    void ListenToQueues();
    void StopListeningToQueues();
    void ShowHeading(const BuildData& named);
    void ShowButtons();
    bool AllConditionsPass() const { return m_IsSeqConditionPass && m_IsBuildConditionPass && m_IsResConditionPass; }
    void SendRequest(bool useCredit);

    void ClearBuildingBuffAndCondition();
    void GenerateBuildingBuffList(const Maybe<BuildData>& currData, const Maybe<BuildData>& nextData, bool isEmpty,
                                  bool isMaxLv);
    void AddSingleLevelBuff(int buffId, bool isEmpty, bool isMaxLv);
    void AddChangingBuff(int currBuffId, int nextBuffId);
    Ref<BuildingBuffItem> AddBuffRow();

    void GenerateBuildingConditionList(int area, int slot, const BuildData& nextData);
    void GenerateBuildingSeuqenceCondition();
    void RefreshBuildingSequenceConditionTime();
    void QueryAndGenerateBuildingCondition(const BuildData& nextBuildData);
    static void CheckFrontByBuild(std::span<const int> unmetIds);
    void GenerateBuildingCondition();
    void GenerateResCostCondition(int area, int slot);
    void AddCostRow(int itemId, int need);
    Ref<Condition_Module> AddConditionRow(bool met, std::string_view icon, Action<int, int> onGo);

    void GotoResource(int resType);
    /// Opens the speed-up pop-up in the window's place; its back button brings the window back.
    void HandOverToPopUp(Action<Ref<PopSpeedup>> showPage);

    Ref<ui::Label> m_TitleLabel;
    Ref<Node> m_AgeBannerObj;
    Ref<ui::Table> m_UpgradeInfoTable;
    Ref<ui::Label> m_UpgradeInfoCurrLv;
    Ref<ui::Label> m_UpgradeInfoNextLv;
    Ref<ui::Label> m_MaxLevelInfoLv;
    Ref<ui::Grid> m_BuffGrid;
    Ref<ui::Grid> m_ConditionGrid;
    Ref<ui::Label> m_ConditionMaxLvInfo;
    Ref<UniversalButton> m_InstantBtn;
    Ref<UniversalButton> m_UpgradeBtn;
    Ref<Node> m_BuffItemPrefab;
    Ref<Node> m_ConditionPrefab;
    /// None on an empty slot.
    Maybe<BuildData> m_CurrBuildData;
    /// None at the highest level.
    Maybe<BuildData> m_NextBuildData;
    Ref<Condition_Module> m_SeqCondition;
    int m_SelectBuildArea = 0;
    int m_SelectBuildSlot = 0;
    std::vector<BuildData> m_UnpassFrontBuildList;
    bool m_IsSeqConditionPass = true;
    bool m_IsBuildConditionPass = true;
    bool m_IsResConditionPass = true;
    int m_SelectItemID = 0;
};
