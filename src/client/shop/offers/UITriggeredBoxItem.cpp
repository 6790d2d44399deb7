/*
 * Runs the countdown of an offered box, opens its page on a tap or by itself, and drops the box
 * when its time is over. OnFrame compares the expiry with the server's time: while time is left it
 * writes the label and may pop the page up; after that TimeOut runs once. Both ways in end at
 * PopWindowManager with a record shared with TriggeredBoxMgr. The static MayPopUp and
 * PopTriggeredBox serve both components, so the same conditions hold for a single icon and for the
 * set.
 */
#include "client/shop/offers/UITriggeredBoxItem.h"

#include <charconv>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UITriggeredBoxItem);
REGISTER_COMPONENT(UITriggeredBoxSet);

namespace {

// Reads the leading digits of the node's name: "12" gives 12. A name that doesn't start with a
// number leaves 0.
int TriggerIdOf(const Ref<Node>& node) {
    int id = 0;
    const std::string name = node->Name();
    std::from_chars(name.data(), name.data() + name.size(), id);
    return id;
}

}  // namespace

void UITriggeredBoxItem::SetUp() {
    FindOnce(m_Icon, GetNode(), "Icon");
    FindOnce(m_TimeLabel, GetNode(), "TimeLabel");
    FindOnce(m_TriggeredBtnObj, GetNode(), "Btn");
    if (m_TriggeredBtnObj)
        ui::Listen(m_TriggeredBtnObj).click = {this, [this](Ref<Node>) { OnClickTriggeredBoxItem(); }};
    // An item that is filled again with another offer must be able to time out again.
    m_IsTimeOut = false;
    SetActive(true);
}

void UITriggeredBoxItem::SetIcon(const std::string& iconName) {
    if (!m_Icon) return;
    if (const Ref<ui::Atlas> atlas = LoadPart<ui::Atlas>(IMAGE_ATLAS_PATH)) m_Icon->SetAtlas(atlas);
    m_Icon->SetSprite(iconName);
}

bool UITriggeredBoxItem::CheckCurrPopTriggeredBoxIsThis() const {
    return m_SelectTriggeredBoxInfo &&
           m_SelectTriggeredBoxInfo->m_TriggerID == TriggeredBoxMgr::Instance().GetCurrPopTriggeredBoxID();
}

bool UITriggeredBoxItem::MayPopUp() {
    const int top = FlowMgr::GetCurrUIIdx();
    return (top == 1 || top == 2 || top == -1) && !TutorialFlowMgr::Instance().IsInStartTutorial() &&
           FlowMgr::instance && FlowMgr::instance->IsBigLoadingComplete();
}

void UITriggeredBoxItem::PopTriggeredBox(const Shared<TriggeredBoxInfo>& info) {
    if (!info) return;
    TriggeredBoxMgr& boxes = TriggeredBoxMgr::Instance();
    const int id = info->m_TriggerID;
    // The manager's state decides, not the one in the record passed in. A box it no longer holds
    // gives 0, which is not NEW, so nothing opens.
    if (boxes.GetTriggeredBoxStateByTriggerID(id) != TriggeredBoxEnums::NEW) return;
    boxes.SetTriggeredBox(id);
    if (boxes.GetTriggeredBoxInfoByTriggerID(id)) {
        SysPluginMall::UpdateTriggeredBoxState(static_cast<int16_t>(id));
        // Callers come here every frame; once the state is SHOWED, the check above stops the page
        // from opening again.
        boxes.SetTriggeredBoxStateByTriggerID(id, TriggeredBoxEnums::SHOWED);
    }
    if (PopWindowManager::instance) PopWindowManager::instance->SetTriggeredBoxWindow(info);
}

void UITriggeredBoxItem::OnFrame() {
    const uint32_t now = SysPlugin::GetServerTime();
    // The test comes before the subtraction because both times are unsigned. With an expiry of
    // 1000 and a time of 940 the label gets 60 seconds; at 1000 it gets 0, and at 1001 the box is
    // over.
    if (m_EmpiredTime >= now) {
        m_IsTimeOut = false;
        SetTextIfPresent(m_TimeLabel, Format::ConvertToTimeFormat(static_cast<int>(m_EmpiredTime - now)));
        if (MayPopUp() && CheckCurrPopTriggeredBoxIsThis()) PopTriggeredBox(m_SelectTriggeredBoxInfo);
    } else if (!std::exchange(m_IsTimeOut, true)) {
        TimeOut();
    }
}

void UITriggeredBoxItem::TimeOut() {
    if (!m_SelectTriggeredBoxInfo) return;
    SetActive(false);
    // The box leaves the manager before the callback, so that a recount no longer finds it.
    TriggeredBoxMgr::Instance().RemoveTriggeredBoxInfoByTriggerID(m_SelectTriggeredBoxInfo->m_TriggerID);
    if (OnRefreshTriggeredBoxUnitListCallback) OnRefreshTriggeredBoxUnitListCallback();
}

void UITriggeredBoxItem::OnClickTriggeredBoxItem() {
    Taps::PlayConfirm();
    TriggeredBoxMgr& boxes = TriggeredBoxMgr::Instance();
    const int id = TriggerIdOf(GetNode());
    // A sign-in after a lost connection forgets the boxes, which the HUD's icons still show: they are read again.
    if (!boxes.GetTriggeredBoxInfoByTriggerID(id)) boxes.DetectTriggeredBoxList();
    // Looked up again, since the reading above may have brought the box back. If it is still not
    // held, the tap opens nothing.
    const Shared<TriggeredBoxInfo> info = boxes.GetTriggeredBoxInfoByTriggerID(id);
    if (info && PopWindowManager::instance) PopWindowManager::instance->SetTriggeredBoxWindow(info);
}

void UITriggeredBoxSet::OnFrame() {
    const TriggeredBoxMgr& boxes = TriggeredBoxMgr::Instance();
    const int first = boxes.GetCurrPopTriggeredBoxID();
    if (first == 0) return;
    const Shared<TriggeredBoxInfo> info = boxes.GetTriggeredBoxInfoByTriggerID(first);
    if (info && UITriggeredBoxItem::MayPopUp()) UITriggeredBoxItem::PopTriggeredBox(info);
}
