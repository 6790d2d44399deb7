/*
 * Runs the page on which the player browses the lords, unlocks one or chooses one. The lord on
 * show lives in LordCastMgr, and the page's name, bonuses, price and buttons are filled from it.
 * An arrow starts the End clip; when that clip stops, SpineTimeLineStopNotify loads the next lord
 * and plays Start, and after that Loop. Unlocking and choosing send a request whose answer arrives
 * in a static callback, which reaches the page through instance_. InitObj has to run before SetUp,
 * since it finds the nodes that SetUp fills.
 */
#include "client/lord/pages/UI_LordInfo_CastPage.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/pages/LordPageParts.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/ButtonController.h"
#include "client/ui/widgets/figures/UI_SpineRender.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_LordInfo_CastPage);
REGISTER_COMPONENT(UI_LordInfo_CastPage_BuffItem);
REGISTER_COMPONENT(LordCustomTrackNotify);

namespace {

constexpr TextId kTitle{200010001}, kUnlock{900010}, kDone{100004001};
constexpr TextId kUnlocked{900327}, kAlreadyChosen{900326}, kChosen{900325};
constexpr TextId kNoBonus{945000003};
// The values of m_UnlockCondition handled here. With the first two, m_UnlockValue1 is the price;
// with the third it is the item, and m_UnlockValue2 the price.
constexpr int kByCredits = 1, kByGuildCredits = 2, kByItem = 3;

LordCastMgr& Cast() {
    return LordCastMgr::Instance();
}

// 0 while the player's details are absent. The browsing list starts at id 1, so 0 matches no lord
// in it.
int CurrentLord() {
    const Maybe<MyLordDetailInfo>& me = LordInfoMgr::Instance().MyLord();
    return me ? me->LordID : 0;
}

}  // namespace

void UI_LordInfo_CastPage::InitObj() {
    instance_ = this;
    if ((titleCtrl_ = Find<UI_TitleController>("Top03"))) {
        titleCtrl_->SetActive(true);
        titleCtrl_->RegisterOnBack({this, &UI_LordInfo_CastPage::OnBackBtnClick_});
        titleCtrl_->RegisterOnPromit(nullptr);
        titleCtrl_->RegisterOnClose({this, &UI_LordInfo_CastPage::OnCloseBtnClick_});
        titleCtrl_->SetUp(false);
        titleCtrl_->SetTitleText(Format::GetTextData(kTitle));
    }
    lordNameLabel_ = Find<ui::Label>("LordInfo/BuffInfo/Static/LordNameLabel");
    buffTable_ = Find<ui::Table>("LordInfo/BuffInfo/BuffTable");
    buffItemPrefab_ = GetNode()->Find("LordInfo/BuffInfo/BuffContent/BuffItem");
    buffItemObjList = std::vector<Ref<Node>>{};
    preCastBtnObj_ = GetNode()->Find("LordInfo/Buttons/PreCastBtn");
    nextCastBtnObj_ = GetNode()->Find("LordInfo/Buttons/NextCastBtn");
    unlockBtnObj_ = GetNode()->Find("LordInfo/Buttons/UnlockBtn");
    doneBtnObj_ = GetNode()->Find("LordInfo/Buttons/DoneBtn");
    lord_pages::OnTap(preCastBtnObj_, {this, &UI_LordInfo_CastPage::OnClickPre_});
    lord_pages::OnTap(nextCastBtnObj_, {this, &UI_LordInfo_CastPage::OnClickNext_});
    lord_pages::OnTap(unlockBtnObj_, {this, &UI_LordInfo_CastPage::OnClickUnlock_});
    lord_pages::OnTap(doneBtnObj_, {this, &UI_LordInfo_CastPage::OnClickDone_});
}

void UI_LordInfo_CastPage::OnStarted() {
    SysPluginResource::Instance()->RegistResourceChangeNotify({this, &UI_LordInfo_CastPage::UpdateUnlockBtn_});
}

void UI_LordInfo_CastPage::OnDestroyed() {
    // Takes back the notice with the same object and method that OnStarted registered, so that no
    // resource change calls a page that is gone.
    SysPluginResource::Instance()->RemoveResourceChangeNotify({this, &UI_LordInfo_CastPage::UpdateUnlockBtn_});
}

// Counts down the pause that Switch starts. With 0.01 s left and a frame of 0.016 s the time falls
// to -0.006 and the arrows come back; the first line then ends later frames at once, so they are
// switched on once per pause.
void UI_LordInfo_CastPage::OnFrame() {
    if (castCoolDownTime_ <= 0) return;
    castCoolDownTime_ -= Time::Delta();
    if (castCoolDownTime_ <= 0) SetArrowsLive_(true);
}

void UI_LordInfo_CastPage::SetArrowsLive_(bool live) {
    for (const Ref<Node>& arrow : {preCastBtnObj_, nextCastBtnObj_}) {
        if (const Ref<ui::Button> button = arrow ? arrow->GetComponent<ui::Button>() : nullptr)
            button->SetInteractable(live);
    }
}

// Opens the page on the player's current lord. InitLordData has to come before the calls below it,
// as they read the lord's row from LordCastMgr.
void UI_LordInfo_CastPage::SetUp() {
    LordInfoMgr& lords = LordInfoMgr::Instance();
    lords.GetMyLordInfoData();
    if (!lords.MyLord()) return;
    // RefreshLordInsList does nothing unless the flag is set, so setting it here makes the list be
    // read anew each time the page is set up.
    Cast().SetRefreshLordInsList();
    Cast().RefreshLordInsList();
    Cast().InitLordData(lords.MyLord()->LordID);
    ShowLordName_();
    SetUpBuffItemSpawn();
    lord_pages::ShowLordFigure(lordSpineRender_, Cast().GetLordID(), false);
    SetUpButtons_();
    LordButtonControl_(Cast().GetLordID());
}

void UI_LordInfo_CastPage::ShowLordName_() {
    if (Cast().GetLordData()) SetTextIfPresent(lordNameLabel_, Format::GetTextData(Cast().GetLordData()->m_NameID));
}

// Row objects are kept and reused: all are hidden first, then as many as needed are filled and
// shown, and copies are made only when there are too few. After a lord with four bonuses, one with
// two fills the first two objects and leaves the other two hidden.
void UI_LordInfo_CastPage::SetUpBuffItemSpawn() {
    if (!buffItemPrefab_ || !buffTable_) return;
    const Maybe<std::vector<LordBuffItemContent>>& rows = Cast().GetLordBuffItemsContent();
    if (!rows) return;
    // A lord without bonuses shows no heading over an empty list, but says that it brings none.
    ShowAt(GetNode(), "LordInfo/BuffInfo/Static/BonusHeader", !rows->empty());
    SetTextAt(GetNode(), "LordInfo/BuffInfo/Static/NoBonus", Format::GetTextData(kNoBonus));
    ShowAt(GetNode(), "LordInfo/BuffInfo/Static/NoBonus", rows->empty());
    if (!buffItemObjList) buffItemObjList = std::vector<Ref<Node>>{};
    std::vector<Ref<Node>>& objects = *buffItemObjList;
    for (const Ref<Node>& object : objects) ShowIfPresent(object, false);
    for (int n = 0; n < static_cast<int>(rows->size()); ++n) {
        if (n >= static_cast<int>(objects.size())) {
            const Ref<Node> copy = buffItemPrefab_->Clone(buffTable_->GetNode());
            PlaceUnder(copy, nullptr);
            objects.push_back(copy);
        }
        // Taken only after the push_back above, which may move the vector's elements and would
        // leave an earlier reference dangling.
        const Ref<Node>& object = objects.at(n);
        const Ref<UI_LordInfo_CastPage_BuffItem> item = object->GetOrAddComponent<UI_LordInfo_CastPage_BuffItem>();
        item->InitObj();
        // Passes the running number n, not itemIndex, so the topmost row is always number 0 and
        // goes without its line even if the lord's first bonus ids were skipped.
        item->SetUp(n, rows->at(n).title, rows->at(n).description);
        object->SetActive(true);
    }
    // Comes last, once it is settled which rows are shown.
    buffTable_->Reposition();
}

// Sets the price fields that UpdateUnlockBtn_ and OnClickUnlock_ rely on, so it has to run again
// whenever another lord is loaded.
void UI_LordInfo_CastPage::SetUpButtons_() {
    SetTextAt(GetNode(), "LordInfo/Buttons/UnlockBtn/UnlockLabel", Format::GetTextData(kUnlock));
    SetTextAt(GetNode(), "LordInfo/Buttons/DoneBtn/DoneLabel", Format::GetTextData(kDone));
    const Maybe<LordData>& row = Cast().GetLordData();
    // Cleared before the row is checked, so that a lord without a row or with another condition
    // does not keep the price of the lord shown before.
    unlockCondition_ = unlockItem_ = unlockCost_ = 0;
    const Ref<Node> icon = unlockBtnObj_ ? unlockBtnObj_->Find("Icon") : nullptr;
    const Ref<ui::Label> cost = unlockBtnObj_ ? unlockBtnObj_->Find<ui::Label>("CostLabel") : nullptr;
    if (!row) return;
    switch (row->m_UnlockCondition) {
        case kByCredits:
        case kByGuildCredits:
            unlockCondition_ = row->m_UnlockCondition;
            unlockItem_ = row->m_UnlockCondition == kByCredits ? ResourceType::CREDIT : ResourceType::GUILD_CREDITS;
            unlockCost_ = row->m_UnlockValue1;
            ShowIfPresent(icon, true);
            if (icon) icon->GetComponent<ui::Sprite>()->SetSprite(ResourceType::GetSpriteName(unlockItem_));
            SetTextIfPresent(cost, Format::ValueFormat(unlockCost_));
            // Has to follow the three assignments above, because the colour is worked out from
            // them.
            UpdateUnlockBtn_();
            break;
        case kByItem:
            unlockCondition_ = kByItem;
            unlockItem_ = row->m_UnlockValue1;
            unlockCost_ = row->m_UnlockValue2;
            ShowIfPresent(icon, false);
            // The text brings its own colour tag, since UpdateUnlockBtn_ does not colour the label
            // for this condition.
            SetTextIfPresent(cost, "[FFFFFF]" + Format::GetTextData(row->m_UnlockValue1) + "[-]");
            break;
        default:
            ShowIfPresent(icon, false);
            SetTextIfPresent(cost, "");
            break;
    }
}

// Runs when a price is set up and again on each resource change, so the colour follows the
// player's stock while the page is open.
void UI_LordInfo_CastPage::UpdateUnlockBtn_() {
    if (unlockCondition_ != kByCredits && unlockCondition_ != kByGuildCredits) return;
    const Ref<ui::Label> cost = unlockBtnObj_ ? unlockBtnObj_->Find<ui::Label>("CostLabel") : nullptr;
    if (!cost) return;
    // Holding 300 against a price of 500 is short and turns the label red; holding exactly 500 is
    // enough.
    const bool short_ = SysPluginResource::Instance()->GetResourceValue(unlockItem_) < unlockCost_;
    cost->SetColor(short_ ? Format::GetResRedColor() : Format::GetResTypeColor(unlockItem_));
}

// A locked lord gets the unlock button, an unlocked one the done button. For the lord already
// chosen the done button is only drawn grey: it still takes taps, and OnClickDone_ answers them
// with a message.
void UI_LordInfo_CastPage::LordButtonControl_(int lordId) {
    const bool locked = LordCastMgr::GetIsLordLock(lordId);
    ShowIfPresent(unlockBtnObj_, locked);
    ShowIfPresent(doneBtnObj_, !locked);
    const Ref<ui::Sprite> face = doneBtnObj_ ? doneBtnObj_->Find<ui::Sprite>("Bg") : nullptr;
    if (face)
        face->SetSprite(
            Format::GetBtnCtrlSpriteName(lordId == CurrentLord() ? ButtonController::GRAY : ButtonController::GREEN));
}

// Only starts the change: the lord on show stays loaded until the End clip has stopped. Calls
// during the pause are dropped, so quick taps cannot skip a clip.
void UI_LordInfo_CastPage::Switch(LordSpineCastFrom from) {
    if (castCoolDownTime_ > 0) return;
    if (lordSpineRender_) {
        lordSpineRender_->SetSpineLock(LordCastMgr::GetIsLordLock(Cast().GetLordID()));
        lordSpineRender_->PlaySpineTimeLine(SpineTimeLineState::End, from == LordSpineCastFrom::LEFT);
    }
    castCoolDownTime_ = CAST_COOL_DOWN_TIME;
    SetArrowsLive_(false);
    // Has to be stored before the notify below, which reads it to pick the next lord.
    lordSpineCastFrom = from;
    // A lord without a figure has no clip to end, so the switch goes on at once.
    if (!lordSpineRender_ || Cast().GetLordSpineName().empty()) SpineTimeLineStopNotify();
}

// Moves the sequence on by the clip that has just stopped: End loads and shows the next lord,
// Start passes into Loop, and after Loop nothing happens. Without a render the state counts as
// End, so browsing works without figures.
void UI_LordInfo_CastPage::SpineTimeLineStopNotify() {
    // The notice comes from a component being disabled, which can also happen because the page
    // itself is hidden; without this check that could step to another lord.
    if (!GetNode()->IsActiveInHierarchy()) return;
    const SpineTimeLineState state = lordSpineRender_ ? lordSpineRender_->GetTimeLineState() : SpineTimeLineState::End;
    if (state == SpineTimeLineState::End) {
        const int id = Cast().GetPreOrNextLordID(lordSpineCastFrom);
        // Loads the row for the id just picked; the calls below and the next step through the list
        // all start from it.
        Cast().InitLordData(id);
        ShowLordName_();
        SetUpBuffItemSpawn();
        const bool locked = LordCastMgr::GetIsLordLock(id);
        lord_pages::ShowLordFigure(lordSpineRender_, id, locked);
        // ShowLordFigure has already set the Loop clip going. Start takes its place here, and when
        // it stops this method is called again and returns to Loop.
        if (lordSpineRender_)
            lordSpineRender_->PlaySpineTimeLine(SpineTimeLineState::Start,
                                                lordSpineCastFrom == LordSpineCastFrom::LEFT);
        SetUpButtons_();
        LordButtonControl_(id);
    } else if (state == SpineTimeLineState::Start) {
        // The render cannot be empty here, because without one the state is End.
        lordSpineRender_->PlaySpineTimeLine(SpineTimeLineState::Loop);
    }
}

void UI_LordInfo_CastPage::OnClickUnlock_() {
    const Maybe<LordData>& row = Cast().GetLordData();
    if (!row) return;
    // Copied out of the row, because `row` refers to LordCastMgr's own data, which changes with
    // the browsed lord, while the confirmation comes later.
    const int lordId = row->m_ID;
    unlockLordName_ = Format::GetTextData(row->m_NameID);
    // Only the two kinds of credits can be spent here, and only at a price above 0. A lord without
    // a price has both fields at 0 and stops at this line.
    if ((unlockItem_ != ResourceType::GUILD_CREDITS && unlockItem_ != ResourceType::CREDIT) || unlockCost_ <= 0) return;
    CreditConfirmWindow::ShowWindow(
        unlockItem_, unlockCost_, Action<int>::Ownerless([lordId](int) {
            SentOrTold(SysPluginLord::LordUnlock(lordId, CoreCallback<&UI_LordInfo_CastPage::OnRespLordUnlockCB>));
        }),
        CreditConfirmWindow::kSpend, CreditConfirmWindow::kShortBy);
}

void UI_LordInfo_CastPage::OnRespLordUnlockCB(int result, int lordId) {
    engine::Log::Info("OnRespLordUnlock : result : {0}", result);
    // On a failure the result is shown and the page stays as it was, so the unlock button can be
    // tapped again.
    if (result != GameResult::BASIC_SUCCESS && result != GameResult::CHECK_SUCCESS) {
        engine::Log::Warning("OnRespLordUnlockCB Fail Result : {0}", result);
        return Msg::ShowResult(result);
    }
    const Ref<UI_LordInfo_CastPage> page = instance_;
    if (!page) return;
    ShowIfPresent(page->unlockBtnObj_, false);
    ShowIfPresent(page->doneBtnObj_, true);
    if (page->lordSpineRender_) page->lordSpineRender_->SetSpineLock(false);
    Msg::Show(kUnlocked);
    // Reads the lord's row anew, so that the page goes on from the lord named in the answer.
    Cast().InitLordData(lordId);
}

void UI_LordInfo_CastPage::OnClickDone_() {
    const Maybe<LordData>& row = Cast().GetLordData();
    if (!row) return;
    doneLordName_ = Format::GetTextData(row->m_NameID);
    // Choosing the current lord again is answered on the spot and sends no request.
    if (row->m_ID == CurrentLord()) return Msg::Show(kAlreadyChosen);
    SentOrTold(SysPluginLord::SetLord(row->m_ID, CoreCallback<&UI_LordInfo_CastPage::OnRespSetLordCB>));
}

void UI_LordInfo_CastPage::OnRespSetLordCB(int result, int lordId) {
    if (result != GameResult::NONE && result != GameResult::BASIC_SUCCESS &&
        result != GameResult::BASIC_CHECK_SUCCESS) {
        engine::Log::Warning("OnRespSetLordCB Fail Result : {0}", result);
        return Msg::ShowResult(result);
    }
    // Comes first, because LordButtonControl_ and OnBackBtnClick_ below compare with or return to
    // the current lord, which they take from these details.
    LordInfoMgr::Instance().GetMyLordInfoData();
    // The HUD wears the lord's face too.
    if (MainUIMgr::instance) MainUIMgr::instance->HeadChanged();
    const Maybe<LordData>& row = Cast().GetLordData();
    if (row && Cast().OnChangeAvatarRectIcon)
        Cast().OnChangeAvatarRectIcon(row->m_RectangleIconSAtlas.str(), row->m_RectangleIcon.str());
    // The HUD and the avatar icon are dealt with above this check, so they are updated even if the
    // page is gone; only the page's own part ends here.
    const Ref<UI_LordInfo_CastPage> page = instance_;
    if (!page) return;
    page->LordButtonControl_(lordId);
    Msg::Show(kChosen);
    page->OnBackBtnClick_();
}

// Leaves the page through the handler in OnRefreshFullWindow_; without one the tap does nothing.
// Also runs after a successful choice.
void UI_LordInfo_CastPage::OnBackBtnClick_() {
    if (!OnRefreshFullWindow_) return;
    OnRefreshFullWindow_();
    // Drops a lord that was browsed but not chosen: data and figure go back to the player's
    // current lord, shown unlocked.
    Cast().InitLordData(CurrentLord());
    lord_pages::ShowLordFigure(lordSpineRender_, CurrentLord(), false);
}

// Unlike the back button, this unloads the whole profile scene.
void UI_LordInfo_CastPage::OnCloseBtnClick_() {
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(LordInfoMgr::FULL_LORDINFO_SCENE);
}

void UI_LordInfo_CastPage_BuffItem::InitObj() {
    titleLabel_ = Find<ui::Label>("TitleLabel");
    descriptionLabel_ = Find<ui::Label>("DescriptionLabel");
    lineObj_ = GetNode()->Find("Line");
}

// InitObj has to run first to find the labels. A negative index blanks the row and hides its line.
// Index 0 is the topmost row and has no line; the rows after it show theirs.
void UI_LordInfo_CastPage_BuffItem::SetUp(int index, const std::string& title, const std::string& description) {
    if (index < 0) {
        SetTextIfPresent(titleLabel_, "");
        SetTextIfPresent(descriptionLabel_, "");
        ShowIfPresent(lineObj_, false);
        return;
    }
    ShowIfPresent(lineObj_, index != 0);
    SetTextIfPresent(titleLabel_, title);
    SetTextIfPresent(descriptionLabel_, description);
}

// Being disabled serves as the signal that a clip has stopped. It does not say which one; the page
// asks the render for that.
void LordCustomTrackNotify::OnDisabled() {
    if (const Ref<UI_LordInfo_CastPage> page = UI_LordInfo_CastPage::Instance()) page->SpineTimeLineStopNotify();
}
