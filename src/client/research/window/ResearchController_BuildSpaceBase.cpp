/*
 * Fills the research window with the requirements of a space base and keeps its build button in
 * step with them. SetData builds one condition row for each non-zero building, technology and
 * cost, and keeps the rows in conditionModuleArray_. RefreshButtonStatus_ then asks those same
 * rows whether they are met, at once and again about every second through RefreshStep.
 * RegisterCallbacks takes over the window's buttons, and ClearCallbacks gives them up before the
 * controller closes the window.
 */
#include "client/research/window/ResearchController_BuildSpaceBase.h"

#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/hud/MainUIMgr.h"
#include "client/research/ResearchWindow.h"
#include "client/research/conditions/Condition_Module_Building.h"
#include "client/research/conditions/Condition_Module_Item.h"
#include "client/research/conditions/Condition_Module_Resource.h"
#include "client/research/conditions/Condition_Module_Tech.h"
#include "client/research/window/ResearchButtonModule.h"
#include "client/research/window/UI_Research_BuildSpace_Mod.h"
#include "client/research/window/UI_Research_Tech_Mod.h"
#include "client/shop/PopSpeedup.h"
#include "platform/base/Checked.h"

namespace {

using Button = ResearchButtonModule::ButtonType;
// Building is allowed only while GetBuff gives a non-zero result for this id.
constexpr int kBuildingPermit = 14010;
// Cost types up to and including this one are resources; higher ones are item ids.
constexpr int kLastResourceType = 10;
constexpr float kRefreshSeconds = 1;

}  // namespace

void ResearchController_BuildSpaceBase::RegisterCallbacks() {
    ResearchWindow& window = *researchWindow_;
    // The window's callbacks are plain fields that keep their last value, so the unused ones are
    // emptied. Otherwise a handler set earlier by another controller could still run.
    window.OnClickQuickBtn_ = window.OnClickQuickLockBtn_ = window.OnClickNormalBtn_ = nullptr;
    window.OnClickNormalLockBtn_ = window.OnClickCancelBtn_ = window.OnClickSpeedBtn_ = nullptr;
    window.OnClickBuildBtn_ = {Self(), &ResearchController_BuildSpaceBase::OnClickBuildBtn_};
}

void ResearchController_BuildSpaceBase::ClearCallbacks() {
    // Makes the call harmless once the window is gone.
    if (!researchWindow_) return;
    ResearchWindow& window = *researchWindow_;
    window.OnClickQuickBtn_ = window.OnClickQuickLockBtn_ = window.OnClickNormalBtn_ = nullptr;
    window.OnClickNormalLockBtn_ = window.OnClickCancelBtn_ = window.OnClickSpeedBtn_ = nullptr;
    window.OnClickBuildBtn_ = nullptr;
}

void ResearchController_BuildSpaceBase::Init() {
    researchWindow_->GetTechInfoModule()->Hide();
    if (researchWindow_->buildSpaceInfoModule) researchWindow_->buildSpaceInfoModule->Show();
}

void ResearchController_BuildSpaceBase::SetData(const UserMapInfo& coord, const ObjectData& objData,
                                                const DrawingData& drawData) {
    currCoord = coord;
    currObjData = objData;
    if (researchWindow_->buildSpaceInfoModule) researchWindow_->buildSpaceInfoModule->SetData(objData);
    // The rows have to exist before the button status is worked out, because it is read from them.
    SetConditionListData_(drawData);
    RefreshButtonStatus_();
}

void ResearchController_BuildSpaceBase::SetConditionListData_(const DrawingData& drawData) {
    ResearchWindow& window = *researchWindow_;
    // Emptied together with the window's own list, so that the status check does not ask rows of
    // the previous drawing.
    conditionModuleArray_.clear();
    window.ClearConditions();
    // The pointer argument is never read. It only tells the compiler which condition type to add,
    // which spares the callers the awkward explicit template call on a lambda.
    const auto add = [&]<class Kind>(Kind*) {
        const Ref<Node> made = window.GenerateConditionModule_Empty();
        window.AddCondition(made);
        const Ref<Kind> condition = made->AddComponent<Kind>();
        conditionModuleArray_.push_back(condition);
        return condition;
    };
    for (const int building : drawData.m_FrontBuildID) {
        if (building != 0) add(static_cast<Condition_Module_Building*>(nullptr))->SetBuildingID(building);
    }
    for (const int tech : drawData.m_FrontTechID) {
        if (tech == 0) continue;
        const Ref<Condition_Module_Tech> condition = add(static_cast<Condition_Module_Tech*>(nullptr));
        condition->RegisterOnClickGoBtn({Self(), &ResearchController_BuildSpaceBase::OnClickConditionTechGoBtn_});
        condition->SetTechID(tech);
    }
    // The list is static and shared, so it is emptied before the cost rows of this drawing are
    // made.
    PopSpeedup::NeedTypeArray.clear();
    for (int index = 0; index < engine::Count(drawData.m_ProCostType); ++index) {
        const int type = drawData.m_ProCostType.at(index);
        const int amount = drawData.m_ProCostValue.at(index);
        if (type == 0) continue;
        // Type 10 still becomes a resource row, while 11 becomes an item row.
        if (type > kLastResourceType) {
            add(static_cast<Condition_Module_Item*>(nullptr))->SetItemID(type, amount);
        } else {
            add(static_cast<Condition_Module_Resource*>(nullptr))->SetResourceType(type, amount);
        }
    }
    // Comes last, when all rows are in place.
    window.LayOutConditions();
}

void ResearchController_BuildSpaceBase::RefreshButtonStatus_() {
    bool ok = true;
    for (const Ref<Condition_Module_Base>& condition : conditionModuleArray_) {
        // One unmet row is enough to lock the button. With no rows at all the answer stays true,
        // and the permit alone decides.
        if (condition && !condition->GetCanUpgrate()) ok = false;
    }
    researchWindow_->CalculateAnchor(true, true);
    researchWindow_->ShowButton(ok && SysPluginBuff::GetBuff(kBuildingPermit) ? Button::Build : Button::BuildLock);
}

void ResearchController_BuildSpaceBase::RefreshStep(float deltaTime) {
    refreshTimeCnt += deltaTime;
    if (refreshTimeCnt < kRefreshSeconds) return;
    // Starts again from zero and drops the surplus: two steps of 0.6 give one refresh at 1.2, and
    // the next needs another full second. A long pause therefore causes one refresh, not several.
    refreshTimeCnt = 0;
    RefreshButtonStatus_();
}

void ResearchController_BuildSpaceBase::OnClickConditionTechGoBtn_(int) {
    // The callbacks are released and the window closed before the technology tree opens, so the
    // two do not overlap.
    ClearCallbacks();
    CloseWindow();
    if (MainUIMgr::instance) MainUIMgr::instance->BtnClick_Tech();
}

void ResearchController_BuildSpaceBase::OnClickBuildBtn_() {
    currCoord = std::nullopt;
    currObjData = std::nullopt;
    ClearCallbacks();
    CloseWindow();
}

void ResearchController_BuildSpaceBase::CloseWindow() {
    if (researchWindow_) researchWindow_->OnClose();
}
