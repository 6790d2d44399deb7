/*
 * Builds and refreshes the lines of the rally window from the war list held by RallyInfoMgr. SetUp
 * registers the news handlers, finds the scene parts and makes the first lines; after that,
 * GuildManager's news drives the changes. A handler usually updates the manager's list, then the
 * matching view in m_RallyItemList, and ends with the counts and the layout. New lines go through
 * GenerateRallyInfoWarItem and existing ones through RefreshRallyInfoWarItem, so both are filled
 * and wired the same way. A selection made in a line travels back through the page's own callbacks
 * to whoever owns the window.
 */
#include "client/fleet/rally/UIRallyInfoWarPage.h"

#include <algorithm>

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/rally/UIRallyInfoWarItem.h"
#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/guild/GuildManager.h"
#include "client/hud/touch/TouchBase.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIRallyInfoWarPage);

namespace {

using Behavior = RallyInfoEnums::RallyBehavior;

constexpr TextId kTitle{208010001};
constexpr TextId kNoWar{201020010};

// An item made for an attack on a member may carry no m_RallyInfo, so both pointers are tested
// before the id is read. Such an item matches no rally.
bool IsRallyOf(const Shared<RallyInfoWarItemInfo>& item, int rallyID) {
    return item && item->m_RallyInfo && item->m_RallyInfo->rally_id == rallyID;
}

}  // namespace

const std::vector<UIRallyInfoWarPage::Item>& UIRallyInfoWarPage::WarList() {
    return RallyInfoMgr::Instance().GetAllRallyInfoWarItemInfoList();
}

// The order matters: InitRallyScrollView loads the prefab and finds the grid, and
// SetRallyScrollView returns without making a line when either is absent.
void UIRallyInfoWarPage::SetUp() {
    InitRegister();
    InitWarPage();
    InitTitleCtrl();
    InitRallyScrollView();
    SetRallyScrollView();
}

// Binds each piece of guild news to one handler of this page. The handlers take only ids and
// times, so they look the current data up again in the managers when they run.
void UIRallyInfoWarPage::InitRegister() {
    GuildManager::RegisterOnRecvRallyCreate({this, &UIRallyInfoWarPage::RefreshRallyCreate});
    GuildManager::RegisterOnRecvRallyDismiss1({this, &UIRallyInfoWarPage::RefreshRallyDismiss});
    GuildManager::RegisterOnRecvGuildAttackByInfo({this, &UIRallyInfoWarPage::RefreshBeRallyItem});
    GuildManager::RegisterOnRecvDismissGuildAttack1({this, &UIRallyInfoWarPage::RefreshBeRallyDismiss});
    GuildManager::RegisterOnQueryRallyMemberShipInfoComplet({this, &UIRallyInfoWarPage::RefreshRallyTotalShipCount});
    GuildManager::RegisterOnRecvRallyTimeOut2({this, &UIRallyInfoWarPage::RefreshRallyTimeOut});
    GuildManager::RegisterOnRecvRallyMemberJoin2({this, &UIRallyInfoWarPage::RefreshRallyMemberJoin});
}

void UIRallyInfoWarPage::InitWarPage() {
    m_RallyListObj = Find("RallyList");
    m_RallyHintObj = Find("RallyHint");
    m_RallyHintLabel = Find<ui::Label>("RallyHint/RallyHintLabel");
    if (m_RallyHintLabel) m_RallyHintLabel->SetText(Format::GetTextData(kNoWar));
}

void UIRallyInfoWarPage::InitTitleCtrl() {
    m_TitleBgCtrl = Find<UITitleBgCtrl>("Static/TitleBg01");
    if (!m_TitleBgCtrl) return;
    m_TitleBgCtrl->GetNode()->SetActive(true);
    m_TitleBgCtrl->SetUp();
    // The page offers no step back, only closing, so the back button gets an empty callback.
    m_TitleBgCtrl->RegisterOnClickBackBtnCallback(nullptr);
    m_TitleBgCtrl->RegisterOnClickCloseBtnCallback({this, &UIRallyInfoWarPage::OnClickCloseBtn});
    m_TitleBgCtrl->SetTitleText(Format::GetTextData(kTitle));
}

void UIRallyInfoWarPage::InitRallyScrollView() {
    m_RallyScrollView = Find<ui::ScrollView>("RallyList/RallyScrollView");
    m_RallyGrid = Find<ui::Grid>("RallyList/RallyScrollView/RallyGrid");
    // The views are matched to the war list by position, so the first build has to start from an
    // empty list.
    m_RallyItemList.clear();
    m_RallyItemPrefabObj = LoadPart(RALLY_ITEM_PREFAB_PATH);
}

void UIRallyInfoWarPage::SetRallyScrollView() {
    if (!m_RallyItemPrefabObj || !m_RallyGrid) return;
    DetectAllRallyCount();
    // The manager rebuilds its list here, after the counts were read and before the list is
    // compared with them and turned into lines.
    DetectAllRallyInfoWarItemInfo();
    // Rallies that share a target share a line; the refresh that shows the page then lays them out by position.
    if (engine::Count(WarList()) != m_CurrRallyCount + m_CurrBeRallyCount) return;
    // Iterating over a copy keeps the loop valid even if a call made while building a line changes
    // the manager's list. The shared items themselves are not duplicated.
    for (const Item& item : std::vector(WarList())) {
        if (!item) continue;
        PrepareGroups(item);
        if (const Ref<UIRallyInfoWarItem> view = GenerateRallyInfoWarItem(item)) {
            view->GetNode()->SetActive(true);
            m_RallyItemList.push_back(view);
        }
    }
    LayOutIfAny();
}

// Reads both counts anew and switches between the list and the hint, so exactly one of the two is
// meant to show. With 2 rallies and 1 attack the sum is 3 and the list shows; with 0 and 0 the
// hint does.
void UIRallyInfoWarPage::DetectAllRallyCount() {
    m_CurrRallyCount = RallyInfoMgr::GetRallyCount();
    m_CurrBeRallyCount = RallyInfoMgr::GetBeRallyCount();
    const bool isEmpty = m_CurrRallyCount + m_CurrBeRallyCount < 1;
    ShowIfPresent(m_RallyListObj, !isEmpty);
    ShowIfPresent(m_RallyHintObj, isEmpty);
}

void UIRallyInfoWarPage::DetectAllRallyInfoWarItemInfo() {
    if (m_RallyItemPrefabObj && m_RallyGrid) RallyInfoMgr::Instance().DetectRallyInfoWarItemInfoList();
}

void UIRallyInfoWarPage::DetectRallyInfoWarItemInfo(int rallyID, int moveTime) {
    RallyInfoMgr::Instance().SetMoveTimeRallyInfoWarItemInfoByRallyID(rallyID, moveTime);
}

// Runs before a line is filled, so that the troop details manager has dealt with the rally's
// groups by then. Items without a rally are passed over.
void UIRallyInfoWarPage::PrepareGroups(const Item& item) const {
    if (item->m_RallyInfo) TroopDetailsMgr::Instance().GetRallyInfoTroopDetailsGroupMap(item->m_RallyInfo->rally_id);
}

// Starts from an empty reference, which makes RefreshRallyInfoWarItem clone a new line. The result
// is empty when the item, grid, prefab or component is missing. The caller still has to activate
// the node and add the view to m_RallyItemList.
Ref<UIRallyInfoWarItem> UIRallyInfoWarPage::GenerateRallyInfoWarItem(const Item& item) {
    Ref<UIRallyInfoWarItem> view;
    if (!item) return view;
    RefreshRallyInfoWarItem(item, view);
    // Ship totals are asked for separately; RefreshRallyTotalShipCount is the handler registered
    // for the completed query and updates the line then.
    if (view && item->m_RallyInfo) GuildManager::QueryRallyMemberShipInfo(item->m_RallyInfo->rally_id);
    return view;
}

// The view is passed by reference so that a slot of m_RallyItemList can be filled in place: an
// empty slot receives the new line, while a filled one keeps its node and only gets new data.
void UIRallyInfoWarPage::RefreshRallyInfoWarItem(const Item& item, Ref<UIRallyInfoWarItem>& view) {
    if (!item || !m_RallyGrid || !m_RallyItemPrefabObj) return;
    if (!view) {
        const Ref<Node> line = m_RallyItemPrefabObj->Clone(m_RallyGrid->GetNode());
        PlaceUnder(line, nullptr);
        view = line->GetComponent<UIRallyInfoWarItem>();
        // A clone without the line component can't be used, so its node is removed again and the
        // reference stays empty for the caller to test.
        if (!view) return line->Destroy();
    }
    view->SetUp();
    view->SetRallyInfoWarItem(item);
    view->RegisterOnSetRallyInfoWarItemInfoCallback({this, &UIRallyInfoWarPage::SetRallyInfoWarItemInfo});
    view->RegisterOnToggleRallyInfoPageCallback({this, &UIRallyInfoWarPage::ToggleRallyInfoPage});
}

void UIRallyInfoWarPage::RefreshRallyScrollView() {
    if (!m_RallyItemPrefabObj || !m_RallyGrid) return;
    DetectAllRallyCount();
    const std::vector<Item> list = WarList();
    for (int position = 0; position < m_CurrRallyCount; ++position) {
        // Rallies that share a target share a line, so the count can be larger than the list. With
        // 3 rallies on 2 lines, position 2 has no item and must not be read.
        if (position >= engine::Count(list) || !list[position]) return;
        const Item& item = list[position];
        PrepareGroups(item);
        // A position that already has a view is refilled in place, which keeps its node; only
        // positions past the existing views lead to a new line.
        if (position < engine::Count(m_RallyItemList) && m_RallyItemList[position]) {
            RefreshRallyInfoWarItem(item, m_RallyItemList[position]);
            continue;
        }
        if (const Ref<UIRallyInfoWarItem> view = GenerateRallyInfoWarItem(item)) {
            view->GetNode()->SetActive(true);
            m_RallyItemList.push_back(view);
        }
    }
    LayOutIfAny();
}

void UIRallyInfoWarPage::SetRallyInfoWarItemInfo(Item item) {
    if (OnSetSelectRallyInfoWarItemInfoCallback) OnSetSelectRallyInfoWarItemInfoCallback(std::move(item));
}

void UIRallyInfoWarPage::ToggleRallyInfoPage(RallyInfoEnums::RallyPage page) {
    if (OnToggleRallyInfoPageCallback) OnToggleRallyInfoPageCallback(page);
}

// The guild's news

void UIRallyInfoWarPage::RefreshRallyCreate(int rallyID) {
    // The news may come after the window was opened with the rally already in it.
    const auto isShown = [rallyID](const Ref<UIRallyInfoWarItem>& view) {
        return view && IsRallyOf(view->GetCurrRallyInfoWarItemInfo(), rallyID);
    };
    if (std::ranges::any_of(m_RallyItemList, isShown)) return;
    const Item item = RallyInfoMgr::GetRallyInfoRallyItemInfo(RallyInfoMgr::GetRallyInfo(rallyID));
    // An unknown rally gives an empty item, and GenerateRallyInfoWarItem then returns an empty
    // view, so the page stays as it was.
    const Ref<UIRallyInfoWarItem> view = GenerateRallyInfoWarItem(item);
    if (!view) return;
    view->GetNode()->SetActive(true);
    m_RallyItemList.push_back(view);
    LayOutIfAny();
    DetectAllRallyCount();
}

// Discards the node while the list still holds the view, then erases the entry. Later views move
// down one position, and references into the list from the erased entry onward are no longer
// valid. An index outside the list throws from at().
void UIRallyInfoWarPage::Drop(int index) {
    Discard(m_RallyItemList.at(index)->GetNode());
    m_RallyItemList.erase(m_RallyItemList.begin() + index);
}

void UIRallyInfoWarPage::RefreshRallyDismiss(int rallyID) {
    RallyInfoMgr& rallies = RallyInfoMgr::Instance();
    // Looked up before anything is removed, because its target is needed below when no line shows
    // this rally.
    const Maybe<RallyInfo> rally = RallyInfoMgr::GetRallyInfo(rallyID);
    bool matched = false;
    for (int index = 0; index < engine::Count(m_RallyItemList); ++index) {
        const Ref<UIRallyInfoWarItem>& view = m_RallyItemList[index];
        if (!view || !IsRallyOf(view->GetCurrRallyInfoWarItemInfo(), rallyID)) continue;
        // The target is read from the line's own item before Drop, since view refers to the list
        // entry that Drop erases. The loop ends right after for the same reason.
        rallies.RemoveRallyInfoWarItemInfoByTargetID(
            view->GetCurrRallyInfoWarItemInfo()->m_RallyInfo->target_player_id);
        Drop(index);
        matched = true;
        break;
    }
    // Without a matching line the manager's list must still lose the entry: by target when the
    // rally is still known, otherwise by the rally id, which is all that is left.
    if (!matched && rally) rallies.RemoveRallyInfoWarItemInfoByTargetID(rally->target_player_id);
    if (!matched && !rally) rallies.RemoveRallyInfoWarItemInfoByRallyID(rallyID);
    DetectAllRallyCount();
    LayOutIfAny();
}

void UIRallyInfoWarPage::RefreshBeRallyItem(int64_t attackerID, int64_t) {
    DetectAllRallyCount();
    const Maybe<GuildAttackByInfo> attack = SysPluginGuild::GetGuildAttackByInfoById(attackerID);
    if (!attack) return;
    const Item fresh = RallyInfoMgr::CreateRallyInfoWarItemInfoByGuildAttackByInfo(*attack);
    const std::vector<Item> list = WarList();
    for (int position = 0; position < engine::Count(list); ++position) {
        const Item& item = list[position];
        if (!item) return;
        // Positions that already have a line are refilled only for the attacked member; the others
        // stay untouched. With 3 lines and 4 items, positions 0 to 2 are checked and position 3
        // gets a new line.
        if (position < engine::Count(m_RallyItemList)) {
            const bool isThatMember =
                item->m_GuildAttackByInfo && item->m_GuildAttackByInfo->target_member_id == fresh->m_TargetID;
            if (isThatMember) RefreshRallyInfoWarItem(item, m_RallyItemList[position]);
            continue;
        }
        if (const Ref<UIRallyInfoWarItem> view = GenerateRallyInfoWarItem(item)) {
            view->GetNode()->SetActive(true);
            m_RallyItemList.push_back(view);
        }
    }
    LayOutIfAny();
}

void UIRallyInfoWarPage::RefreshBeRallyDismiss(int64_t attackerID) {
    RallyInfoMgr& rallies = RallyInfoMgr::Instance();
    bool matched = false;
    for (int index = 0; index < engine::Count(m_RallyItemList);) {
        const Ref<UIRallyInfoWarItem>& view = m_RallyItemList[index];
        // Held as its own shared reference, so the item remains usable while the manager's entry
        // and the line are removed.
        const Item item = view ? view->GetCurrRallyInfoWarItemInfo() : Item();
        if (item && item->m_GuildAttackByInfo && item->m_GuildAttackByInfo->player_id == attackerID) {
            rallies.RemoveRallyInfoWarItemInfoByTargetID(item->m_GuildAttackByInfo->target_member_id);
            Drop(index);
            matched = true;
            break;
        }
        if (item && !item->m_GuildAttackByInfo && attackerID == SysPluginPlayer::GetUserID()) {
            rallies.RemoveRallyInfoWarItemInfoByTargetID(attackerID);
            Drop(index);
            DetectAllRallyCount();
            continue;
        }
        ++index;
    }
    // When no line carried this attack, the manager's entry is removed by its creator instead, so
    // that a later rebuild of the lines does not start from it.
    if (!matched) rallies.RemoveRallyInfoWarItemInfoByCreatorID(attackerID);
    DetectAllRallyCount();
    LayOutIfAny();
}

// Builds one fresh item and hands it to each line of that rally. Only the data is replaced; the
// line's callbacks stay as they were registered.
void UIRallyInfoWarPage::RefreshRallyTotalShipCount(int rallyID) {
    const Item item = RallyInfoMgr::CreateRallyInfoWarItemInfoByRallyID(rallyID);
    for (const Ref<UIRallyInfoWarItem>& view : m_RallyItemList) {
        if (view && view->GetRallyID() == rallyID) view->SetRallyInfoWarItem(item);
    }
}

void UIRallyInfoWarPage::RefreshRallyTimeOut(int rallyID, int moveTime) {
    // The new move time goes into the manager first, because the refill that follows reads its
    // items from there.
    DetectRallyInfoWarItemInfo(rallyID, static_cast<uint16_t>(moveTime));
    RefreshRallyScrollView();
}

// Updates the manager's record only; no line is refilled here. The news carries a 64-bit id while
// the manager takes an int.
void UIRallyInfoWarPage::RefreshRallyMemberJoin(int64_t rallyID) {
    RallyInfoMgr::Instance().SetWaitTimeRallyInfoWarItemInfoByRallyID(static_cast<int>(rallyID));
}

// Layout

void UIRallyInfoWarPage::LayOutIfAny() {
    if (!m_RallyItemList.empty()) ScrollViewReposition();
}

void UIRallyInfoWarPage::ScrollViewReposition() {
    // The lines are placed before the scroll view is reset, so that the reset works with their new
    // positions.
    if (m_RallyGrid) m_RallyGrid->Reposition();
    RepositionScrollView_();
    SetUpScrollView_();
}

void UIRallyInfoWarPage::RepositionScrollView_() {
    // The list shows from its top.
    if (m_RallyScrollView) m_RallyScrollView->ResetPosition();
}

void UIRallyInfoWarPage::SetUpScrollView_() {
    if (!m_RallyScrollView) return;
    m_OriginalPos = {};
    // Layout runs many times while the page lives. Removing each handler before adding it keeps
    // one subscription, so a drag is not handled several times after several layouts.
    m_RallyScrollView->onDragStarted -= {this, &UIRallyInfoWarPage::OnDragStarted_};
    m_RallyScrollView->onDragFinished -= {this, &UIRallyInfoWarPage::OnDragFinished_};
    m_RallyScrollView->onDragStarted += {this, &UIRallyInfoWarPage::OnDragStarted_};
    m_RallyScrollView->onDragFinished += {this, &UIRallyInfoWarPage::OnDragFinished_};
}

void UIRallyInfoWarPage::OnDragStarted_() {
    isScrolling_ = true;
    isTriggerEdge_ = false;
}

// Decides where the list rests after a drag. Content of 800 in a view of 500 overflows and is kept
// inside its bounds; content of 300, or of exactly 500, fits and springs back to m_OriginalPos.
void UIRallyInfoWarPage::OnDragFinished_() {
    if (!m_RallyScrollView) return;
    isScrolling_ = false;
    const bool overflows = m_RallyScrollView->ContentRect().height > m_RallyScrollView->ViewRect().height;
    m_RallyScrollView->keepInside = overflows;
    if (!overflows) m_RallyScrollView->SpringTo(m_OriginalPos);
}

void UIRallyInfoWarPage::OnEnabled() {
    // The close handler is given to UIManager as well, so closing through it runs the same steps
    // as the title's button.
    UIManager::Instance().AddUI(GetNode(), {this, &UIRallyInfoWarPage::OnClickCloseBtn});
}

void UIRallyInfoWarPage::OnDisabled() {
    // Zoom and camera movement are switched on whenever the page is disabled, not only when it is
    // closed by its button.
    TouchBase::SwitchZoomAndCamMove(true);
    UIManager::Instance().RemoveUI(GetNode(), false);
}

void UIRallyInfoWarPage::OnClickCloseBtn() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // The owner is told before the scene is unloaded, while the page still exists.
    if (m_OnClickCloseBtn) m_OnClickCloseBtn();
    FlowMgr::instance->UnLoadScene(Scene::RallyInfo);
}
