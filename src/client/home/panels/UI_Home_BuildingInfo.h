#pragma once

#include <span>
#include <string>
#include <vector>

#include "core_api/records/HomeRecords.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace ui {
class Grid;
class Label;
class Panel;
class Sprite;
}  // namespace ui
class BuildingData;
class Condition_Module;
class PopSpeedup;
class UI_TitleController;

/// The build-and-upgrade panel of one slot of the base: what the next level gives and needs, what it costs and how
/// long it takes, and the orders; while the slot's work runs, its progress with speed-up and cancel. The home scene
/// fills it through `instance`: first `SetBuildingData`, then `ShowBuildingInfo`. Every order goes through `MyHome`,
/// and the panel closes as soon as it has handed one over.
class UI_Home_BuildingInfo : public engine::Component {
public:
    enum class InfoType { Build, Building, Upgrade, Upgrading, max };
    /// What the per-frame refresh rewrites: the slot's own progress, or the busy queue's row.
    enum class NeedRefreshType { None, ThisBuilding, OtherBuilding };

    static inline Ref<UI_Home_BuildingInfo> instance;
    /// Set when the panel was created with no core bridge running: it then starts one of its own, shows a fixed
    /// sample row and reports a fixed set of missing buildings, so the scene can be laid out on its own.
    bool TestMode = false;
    /// The outermost panel of the scene, and the depth the scene was placed at.
    Ref<ui::Panel> UIRoot;
    int UIRootDepth = 0;

    void SetBuildingData(Ref<BuildingData> building);
    void ShowBuildingInfo(const Maybe<BuildData>& row, Ref<Node> model, int area, int slot, InfoType type);
    // Set from the moment the panel starts to close, also when it closes itself while showing a finished job.
    bool IsClosing() const { return isClose; }

    // Needs and costs
    void SetLV(const Maybe<BuildData>& current, const Maybe<BuildData>& next);
    void BuffInit(const Maybe<BuildData>& current, const BuildData& next);
    void FrontCheck(const BuildData& next, InfoType infotype);
    void BtnTimeSet(const BuildData& next, InfoType infotype);
    void UpdateImmediatelyDoneBtn();
    void ConditionInit(const BuildData& next, InfoType infotype);
    bool IsBuildingQueueFull() const;
    Maybe<SequenceData> CheckBuildSeq() const;
    void RefreshSequenceData() { sqdata = CheckBuildSeq(); }
    void RefreshBuildCostInit();
    bool ResourceCheck(const BuildData& row) const;
    void BtnClick_HE3(int buildID, int itemID);
    void BtnClick_IRON(int buildID, int itemID);
    void BtnClick_GOLD(int buildID, int itemID);
    void BtnClick_DARMATTER(int buildID, int itemID);
    void OnClickAddResource(int resType, int needValue);

    // The core's prerequisite reports: the rows or technologies that are missing.
    bool IsCanBuildByBuild(int rowId);
    bool IsCanBuildByTech(int rowId);
    static void CheckFrontByBuild(std::span<const int> missing);
    static void CheckFrontByTech(std::span<const int> missing);
    void SetFrontBuildList(std::span<const int> list) { SetUnpassBuildList({list.begin(), list.end()}); }
    void SetFrontTechList(std::span<const int> list) { SetUnpassTechList({list.begin(), list.end()}); }
    void SetUnpassBuildList(std::vector<int> list) { unpassfront_build = std::move(list); }
    void SetUnpassTechList(std::vector<int> list) { unpassfront_tech = std::move(list); }

    // Orders
    void Upgrade();
    void CreditFinishUpgrade();
    void CreditFinishBuild();
    void CreditFinishUpgradeCB(int);
    void CreditFinishBuildCB(int);
    void Speedup();
    void CreditFinishCB();
    void FreeFinishCB();
    void Cancel();
    void CancelBuildingProcess();
    void ShowSeqFull();
    void ShowNeedRSS();
    void ShowNeedPreBuilding();
    void ShowExistFreeSpeedUp();
    void GotoFrontBuilding(int buildID, int itemID);
    void GotoSequenceBuilding(int buildID, int itemID);
    void RefreshTime();
    /// The queue's news that a building finished, with the row it stands at now.
    void RefreshBuildingInfo(int respBuildingID);
    /// Closes the panel and returns to the home view.
    void OnClose();
    void Build();
    void Show(bool) {}
    void RePositionConGrid();
    void RePosBuffGrid();

    // For tests
    const std::vector<int>& UnpassBuild() const { return unpassfront_build; }
    const std::vector<int>& UnpassTech() const { return unpassfront_tech; }
    NeedRefreshType RefreshMode() const { return isNeedRefresh; }
    const std::vector<int>& NeedCost() const { return resNeedCost; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnFrame() override;

    bool IsRunning() const { return nowInfoType == InfoType::Building || nowInfoType == InfoType::Upgrading; }
    bool IsBuildMode() const { return BuildBuildID != -1; }
    int NextRowId() const;
    void FrontBuildConInit(const BuildData& next, InfoType infotype);
    void FrontTechConInit(const BuildData& next);
    void BuildCostInit(const BuildData& next, InfoType infotype);
    /// Fills one cost row; true when the player is short of it.
    bool FillCostRow(const Ref<Condition_Module>& row, int type, int amount);
    Ref<Condition_Module> AddCondition();
    Ref<Node> AddBuffRow();
    void SetDoneBtnGray();
    void SetResearchBtnGray();
    void SetDoneBtnLight();
    void SetResearchBtnLight();
    void ButtonInit(InfoType infotype);
    void ButtonDisable();
    void SetLockHandlers(void (UI_Home_BuildingInfo::*handler)());
    void DestroyAllCondition();
    void DestroyAllBuff();
    void FadeIn();
    void ClearPreview();
    void CloseMenuAndPanel();
    void OpenResourcePage(Ref<PopSpeedup> popUp, int resType);
    Task DelayGotoBuilding(int BuildingID);

    Ref<Node> Done_btn, Done_Lockbtn, Research_btn, Research_Lockbtn, Speedup_btn, Cancel_btn, Free_btn;
    Ref<ui::Label> Research_Time, CurrentLV, NextLV, MaxLabel;
    Ref<Node> LVArrow, MaxObj, Bot_Line, Con_Scroll, Buff_Prefab, FadeInPanel;
    Ref<ui::Grid> Con_Scroll_Grid, Buff_Grid;
    Ref<Node> Con_Prefab;
    Ref<Node> Process;
    Ref<ui::Label> ProcessTitleLabel, ProcessTimeLabel;
    Ref<ui::Sprite> ProcessBar;
    Ref<ui::Label> TitleName, Done_Cost, Done_Title, Upgrade_Time, Upgrade_Title, Free_Title, DoneLock_Cost,
        DoneLock_Title, UpgradeLock_Time, UpgradeLock_Title, Speedup_Title, Cancle_Title;

    std::string unpass_color = "[fe7859]";
    std::string pass_color = "[a1b4b6]";
    std::string enough_color = "[79FFDB]";
    std::string notEnough_color = "[eb5858]";
    Color gray_label = Color::Rgb(0x7b8595);
    Ref<UI_TitleController> titleObj;

    std::vector<int> unpassfront_build;
    std::vector<int> unpassfront_tech;
    int SelArea = -1;
    int SelSlot = -1;
    int BuildBuildID = -1;
    Ref<Node> PreLoadBuilding;
    Ref<Node> PreLoadBase;
    Maybe<SequenceData> sqdata;
    Ref<BuildingData> SaveSelBuildingData;
    bool IsBuildFree = false;
    bool IsUpgradeFree = false;
    Ref<Condition_Module> RefreshConModule;
    NeedRefreshType isNeedRefresh = NeedRefreshType::None;
    std::vector<int> resNeedCost;
    Maybe<BuildData> nowBuildData;
    InfoType nowInfoType = InfoType::Build;
    std::vector<Ref<Condition_Module>> conditionModuleList;
    bool isClose = false;
    Maybe<BuildData> SaveCurr_BuildTable;
    Ref<Node> SaveCurr_BuildingTf;
    int SaveCurr_Area = -1;
    int SaveCurr_Slot = -1;
    InfoType SaveCurr_infotype = InfoType::Build;
    bool m_Sent = false;

    FIELDS(gray_label);
};
