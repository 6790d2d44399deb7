#pragma once

#include <vector>

#include "client/research/window/UI_Research_BuildSpace_Mod.h"
#include "client/research/window/UI_Research_HomeBuild_Mod.h"
#include "client/ui/foundation/TweenWindow.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/HomeRecords.h"
#include "core_api/records/MapRecords.h"
#include "core_api/records/TechRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"

namespace ui {
class Label;
class Sprite;
class Table;
}  // namespace ui
class Condition_Module;
class Condition_Module_Resource;
class ResearchButtonModule;
class SimpleScrollView;
class UIProcess;
class UI_Research_Tech_Mod;

/// The one pop-up through which a research, a station research, a building's upgrade and a space base are started,
/// finished for credits or free, sped up and cancelled. It is the pop-up host's child "ResearchWindow".
///
/// Each opening makes a controller of its kind, which fills the window and writes its reactions into the window's
/// actions; the next opening overwrites them. While the shown research runs its progress row takes over the queue
/// timer's countdown of it; Close hands that back to the tech window.
class ResearchWindow : public TweenWindow {
public:
    void SetUp() override;
    /// The back key, the window stack and close-all: tells the controller, then closes.
    void OnClose() override;

    void PopTechResearch(int techID);
    void PopTalentResearch(int techID);
    void PopHomeBuildResearch(int buildID, int area, int slotIndex);
    void PopBuildSpaceBase(const UserMapInfo& coord, const ObjectData& objData, const DrawingData& drawData);

    // For the controllers

    void RegisterOnClickCloseBtn(Action<> action) { OnClickCloseBtn_ = std::move(action); }
    void RegisterOnClickQuickBtn(Action<> action) { OnClickQuickBtn_ = std::move(action); }
    void RegisterOnClickQuickLockBtn(Action<> action) { OnClickQuickLockBtn_ = std::move(action); }
    void RegisterOnClickNormalBtn(Action<> action) { OnClickNormalBtn_ = std::move(action); }
    void RegisterOnClickNormalLockBtn(Action<> action) { OnClickNormalLockBtn_ = std::move(action); }
    void RegisterOnClickCancelBtn(Action<> action) { OnClickCancelBtn_ = std::move(action); }
    void RegisterOnClickSpeedBtn(Action<> action) { OnClickSpeedBtn_ = std::move(action); }
    void RegisterOnClickFreeBtn(Action<> action) { OnClickFreeBtn_ = std::move(action); }
    void RegisterOnClickBuildBtn(Action<> action) { OnClickBuildBtn_ = std::move(action); }
    void RegisterOnResearchTimeComplete(Action<> action) { OnResearchTimeComplete_ = std::move(action); }

    /// `type` is a ResearchButtonModule::ButtonType.
    void ShowButton(int type);
    void SetQuickButtonCost(int credits);
    void SetNormalButtonTime(int seconds);
    Ref<Node> GetButtonObject(int type) const;
    Ref<SimpleScrollView> GetConditionModuleScrollView() const { return conditionModuleScrollView_; }
    /// A new requirement row, not yet in the list.
    Ref<Node> GenerateConditionModule_Empty();
    /// Puts a row into the requirement list.
    void AddCondition(const Ref<Node>& row);
    void ClearConditions();
    void LayOutConditions();
    void GenerateConditionModules_Tech(const TechData& data, SequenceType::Type queueType, Action<int> onTechGo);
    void RefeshShowResearching(const TechData& data);
    void RefreshButtonStatus_Tech(const TechData& data);
    void RefreshButtonStatus_TechSelf();
    void CalculateAnchor(bool infoShown, bool requirementsShown);
    void EnableResearchProcess(bool enable);
    void HideAllInfoModule();
    /// Visible again, without a tween or a place on the window stack.
    void Show();
    /// Hands the countdown back to the tech window and hides.
    void Close();
    void ShowTechInfoWindow();
    void ShowRequirements(bool shown);

    Ref<UI_Research_Tech_Mod> GetTechInfoModule() const { return TechInfoModule; }
    int TechID() const { return techID_; }

    Ref<Node> conditionModule;
    Ref<UI_Research_BuildSpace_Mod> buildSpaceInfoModule;
    Ref<UI_Research_HomeBuild_Mod> homeBuildInfoModule;

    Action<> OnClickCloseBtn_, OnClickQuickBtn_, OnClickQuickLockBtn_, OnClickNormalBtn_, OnClickNormalLockBtn_,
        OnClickCancelBtn_, OnClickSpeedBtn_, OnClickFreeBtn_, OnClickBuildBtn_, OnResearchTimeComplete_;

private:
    void OnFrame() override { RefreshSeqTime(); }
    void OnDestroyed() override;
    void BeginOpening();
    void EndOpening();
    void InfoObjsSetUp_();
    void ClickQuickBtn_();
    void ClickQuickLockBtn_();
    void ClickNormalBtn_();
    void ClickNormalLockBtn_();
    void ClickCancelBtn_();
    void ClickSpeedBtn_();
    void ClickFreeBtn_();
    void ClickBuildBtn_();
    void ClickCloseBtn_();
    void ResearchTimeComplete_();
    void ClickGotoOtherTech_(int, int);
    void RefreshSeqTime();
    void Reopen(int techID);
    void ConfirmCancel();
    Task Relayout();

    Ref<Node> infoRootObj_;
    Ref<Node> conditionRootObj_;
    Ref<ui::Table> table_;
    Ref<SimpleScrollView> conditionModuleScrollView_;
    Ref<ResearchButtonModule> researchBtnModule_;
    Ref<UIProcess> uiProcess_;
    Ref<ui::Label> conditionTitleLabel_;
    Ref<ui::Sprite> decoTopSprite_;
    Ref<ui::Label> maxLevelLabel_;
    std::vector<Ref<Condition_Module_Resource>> conditionModuleResArray_;
    int techID_ = 0;
    int tempSeqSec_ = 0;
    Maybe<SequenceData> tempSeqData_;
    SequenceType::Type tempSeqType_ = SequenceType::TECH;
    Ref<Condition_Module> seqCondtionMod_;
    Ref<UI_Research_Tech_Mod> TechInfoModule;

    FIELDS(conditionModule, buildSpaceInfoModule, homeBuildInfoModule);
};
