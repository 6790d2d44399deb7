/*
 * Runs a check-in window whose day cards show rewards and claim them. SetPageInfo reads one
 * activity, its rows and the check-in status from the core and prepares a card for each day. A tap
 * on a due card sends a claim through CheckDay; the answer arrives at a static callback, which
 * finds the card through the shared _CurCheckItem. The cards take the activity from static members
 * of the window, so a claim goes to the activity shown last. CloseUI turns to the next activity
 * while a run through all of them is on, and hides the window otherwise.
 */
#include "client/events/SvActivityWindow.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/events/ActivityMgr.h"
#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/hints/HintIconFormat.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(SvActivityWindow);
REGISTER_COMPONENT(SvActivityDayItem);

namespace {

constexpr TextId kPeriod{100002003}, kDayTitle{211000012}, kClaimed{100004006};
// The one result code on which a day is marked as claimed and its drop shown.
constexpr int kResultReward = 53;
constexpr float kClaimVeilSeconds = 10;
// For this activity id the period label stays hidden, and the schedule is not even asked for.
constexpr int kNoPeriodActivity = 99;
constexpr Color kBgNormal{0, 0, 0, 0x4C / 255.f}, kBgAvailable{1, 1, 1, 0x4C / 255.f};
constexpr Color kTitleNormal{0xB5 / 255.f, 0xEE / 255.f, 0xF7 / 255.f, 1}, kTitleAvailable{1, 0xBA / 255.f, 0, 1};
constexpr TextId kTapToCollect{211000021}, kLaterDay{211000022};
// Rewards fill the slots in this order, so a drop list with more items than slots shows only its
// first ones.
constexpr std::array<std::string_view, 2> kItemSlots{"Content/Item01/IconItem", "Content/Item02/IconItem"};
// The veil over a day's claim, which its answer ends, a refusal or a late one included, and no other part's.
TimeoutManager::Waits g_ClaimSent;

// Day 3 gives "Days/Table/ItemDayReward03". The zero is part of the pattern and not padding, so
// the day is expected to have one digit.
std::string CardPath(int day) {
    return Format::Fill("Days/Table/ItemDayReward0{0}", day);
}

}  // namespace

// The window

void SvActivityWindow::SetUp() {
    // The exchange makes the binding run once, however often SetUp is called.
    if (!std::exchange(m_Bound, true)) {
        const Ref<UITitleBgCtrl> title = Child<UITitleBgCtrl>("TitleBg01");
        title->SetUp();
        title->RegisterOnClickBackBtnCallback(nullptr);
        title->RegisterOnClickCloseBtnCallback({this, &SvActivityWindow::CloseUI});
        m_Title = title->GetNode();
        LabelCheckInTime = Child<ui::Label>("Label_Title");
        SetTextAt(GetNode(), "Days/Label_Hint", Format::GetTextData(kTapToCollect));
        TextureHero = Child("Hero/Img_Hero");
    }
}

void SvActivityWindow::OnEnabled() {
    // Paired with RemoveUI in OnDisabled, so the window is registered only while it is enabled.
    UIManager::Instance().AddUI(GetNode(), {this, &SvActivityWindow::CloseUI});
}

void SvActivityWindow::OnDisabled() {
    UIManager::Instance().RemoveUI(GetNode(), false);
}

std::vector<Ref<SvActivityDayItem>> SvActivityWindow::Cards() const {
    std::vector<Ref<SvActivityDayItem>> cards;
    // Days count from 1. A day without a node is skipped, so the position in the result need not
    // be the day minus one.
    for (int day = 1; day <= kDays; ++day)
        if (const Ref<Node> card = Find(CardPath(day))) cards.push_back(card->GetComponent<SvActivityDayItem>());
    return cards;
}

void SvActivityWindow::SetPageInfo() {
    // Starts a run through all activities: while this flag is set, CloseUI moves on to the next
    // one before it hides the window.
    _ShowAllActivity = true;
    _CurShowActivityIdx = 0;
    SetPageInfo(0);
}

void SvActivityWindow::SetPageInfo(int activityIdx) {
    const std::vector<ActivityData>& list = ActivityMgr::Instance().svActivityDataList;
    // An index outside the list leaves the page as it stands.
    if (activityIdx < 0 || activityIdx >= std::ssize(list)) return;
    _CurShowActivityIdx = activityIdx;
    _Data = list.at(activityIdx);
    _ActivityID = _Data->m_ID;
    const ActivityData& data = *_Data;
    const std::vector<DailyCheckInData> rows =
        SysPluginActivity::GetDailyCheckInDataArrayByGroupID(data.m_CheckInGroup);
    if (const Ref<UITitleBgCtrl> title = m_Title ? m_Title->GetComponent<UITitleBgCtrl>() : nullptr)
        title->SetTitleText(data.ActivityName());
    // Without an icon name, or when the texture can't be loaded, the hero picture keeps what it
    // showed before.
    if (!data.m_IconName.empty()) {
        const std::string path = std::string(TEXTURE_PATH) + "/" + std::string(data.m_IconName);
        const Ref<engine::Texture> texture = LoadPart<engine::Texture>(path);
        const Ref<ui::Picture> picture = TextureHero ? TextureHero->GetComponent<ui::Picture>() : nullptr;
        if (!texture) {
            engine::Log::Error("SvActivityWindow:SetPageInfo: can't find asset Path at UI/PickUpDaily/{}",
                               data.m_IconName);
        } else if (picture) {
            picture->SetTexture(texture);
        }
    }
    // Hidden first, so that an activity without a schedule does not show the period of the one
    // before it.
    LabelCheckInTime->SetActive(false);
    if (_ActivityID != kNoPeriodActivity) {
        if (const Maybe<ActiveTimeRange> range = SysPluginActivity::GetActiveSchedule(data.m_ScheduleDataID)) {
            LabelCheckInTime->SetActive(true);
            LabelCheckInTime->SetText(Format::Text(kPeriod, range->beginTime, range->endTime));
        }
    }
    int maxDays = 0, last = 0;
    SysPluginActivity::GetActivityCheckinStatus(_ActivityID, maxDays, last);
    Ref<SvActivityDayItem> today;
    // Limited by both the rows and the cards, which keeps rows.at(n - 1) within range.
    const int shown = std::min<int>(std::ssize(rows), kDays);
    for (int n = 1; n <= shown; ++n) {
        const Ref<Node> cardNode = Child(CardPath(n));
        cardNode->SetActive(true);
        const Ref<SvActivityDayItem> card = cardNode->GetOrAddComponent<SvActivityDayItem>();
        int drop = 0, vip = 0;
        // Days up to last count as claimed; a later one is claimable only if the core agrees. With
        // last at 2, days 1 and 2 are claimed, and day 3 can be taken once the core reports it as
        // due.
        const bool claimable = SysPluginActivity::GetActivityCheckinDayStatus(_ActivityID, n, drop, vip) && last < n;
        // The order matters: SetItemInfo needs the row that SetUp loads, and SetState must follow
        // because it hides the glow that SetItemInfo may have switched on.
        card->SetUp(rows.at(n - 1).m_ID);
        card->SetItemInfo();
        card->SetState(last >= n, claimable);
        card->SetToday(false);
        // The last match wins, so a claimable day takes the frame from the day claimed last. With
        // last at 2 and day 3 claimable, day 3 gets it; if nothing is claimable, it stays on day
        // 2.
        if (claimable || n == last) today = card;
    }
    if (today) today->SetToday(true);
    // These cards may still be visible from an activity with more days.
    for (int n = shown + 1; n <= kDays; ++n) ShowAt(GetNode(), CardPath(n), false);
}

void SvActivityWindow::CloseUI() {
    ActivityMgr& activities = ActivityMgr::Instance();
    const bool done = activities.CheckIsSvActivityDone(_ActivityID, true);
    if (done && MainUIMgr::instance) MainUIMgr::instance->HideSvActivityBtns(_CurShowActivityIdx);
    // A finished activity leaves the index where it is, and an unfinished one moves it on by one:
    // from index 1 the next page is 1 or 2. The list size is read only after CheckIsSvActivityDone
    // has run.
    const int next = done ? _CurShowActivityIdx : _CurShowActivityIdx + 1;
    if (_ShowAllActivity && next < std::ssize(activities.svActivityDataList)) {
        SetPageInfo(next);
    } else {
        _ShowAllActivity = false;
        Taps::PlayConfirm();
        GetNode()->SetActive(false);
        _ActivityID = 0;
        _CurShowActivityIdx = 0;
        // A claim without its answer is forgotten with the window, so that a lost answer blocks nothing.
        SvActivityDayItem::ForgetWaitingClaim();
    }
    OnCloseUIAction.CallOnce();
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow)
        PopWindowManager::instance->hintWindow->Close();
}

bool SvActivityWindow::IsNewDay() {
    const engine::DateTime now = SysPlugin::CurServerDateTime();
    // A year before 1971 is taken to mean that the server time is not known yet; nothing is stored
    // then, so a later call can still report the new day.
    if (now.Year() < 1971) return false;
    const int stored = engine::Preferences::GetInt(STR_PLAYERPREF_LASTUTCDAY, 0);
    // Asking also records the day, so a second call on the same day returns false. The default of
    // 0 matches no day of a month, so with nothing stored the answer is true.
    engine::Preferences::SetInt(STR_PLAYERPREF_LASTUTCDAY, now.Day());
    engine::Preferences::Save();
    return stored != now.Day();
}

// A day card

std::string SvActivityDayItem::StripCodes(std::string_view text) {
    // Cuts out each bracketed code and keeps the text between them: "[ff0000]Day {0}[-]" becomes
    // "Day {0}", with the placeholder left for Format::Fill. An opening bracket that is never
    // closed stays in the text with all that follows it.
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('[', at);
        if (open == std::string_view::npos) break;
        const size_t close = text.find(']', open);
        if (close == std::string_view::npos) break;
        out.append(text.substr(at, open - at));
        at = close + 1;
    }
    out.append(text.substr(at));
    return out;
}

void SvActivityDayItem::SetUp(int dataID) {
    if (!m_inited) {
        m_inited = true;
        SpriteBg = Find<ui::Sprite>("Content/Bg01");
        LabelDayTitle = Find<ui::Label>("Content/Label_Title");
        GoClaimed = Find("Claimed");
        GoDayItem = Find("Content");
        GoTodayFx = Find("Content/EffectFrame");
        SetTextAt(GetNode(), "Claimed/Label_Title", Format::GetTextData(kClaimed));
        if (GoDayItem) ui::Listen(GoDayItem).click = {this, [this](Ref<Node>) { OnClickContent(); }};
        // A slot missing from the scene is left out, so m_ItemSlots may be shorter than
        // kItemSlots.
        for (std::string_view slot : kItemSlots)
            if (const Ref<Node> place = Find(slot)) m_ItemSlots.push_back(place);
    }
    // A card that showed another activity's day takes its rows and icons anew.
    if (!m_data || m_data->m_ID != dataID) {
        m_data = SysPluginActivity::GetDailyCheckInData(dataID);
        // An id of 0 marks the entry as unfilled, and SetItemInfo then takes the id from the new
        // day's drop list. The cloned icons are kept and used again.
        for (SvActivityItem& item : m_itemDatas) item.m_ItemID = 0;
    }
}

void SvActivityDayItem::SetItemInfo() {
    if (!m_data) return;
    SetTextIfPresent(LabelDayTitle, Format::Fill(StripCodes(Format::GetTextData(kDayTitle)), m_data->m_Days));
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(m_data->m_DropGroupData, items, counts, equipment, equipmentCounts);
    const Ref<Node> iconSource = LoadPart(UIItemIcon::kLargeTemplate);
    const Ref<Node> glowSource = ResourcesLoader::Instance()->GetAssetObject<Node>(ITEM_FX_RES_PATH);
    for (int i = 0; i < std::ssize(m_ItemSlots); ++i) {
        const bool used = i < std::ssize(items);
        m_ItemSlots[i]->SetActive(used);
        if (!used) continue;
        // Icon and glow are cloned once for a slot and reused by later calls. The used slots
        // always come first, so entry i of m_itemDatas belongs to slot i.
        if (i >= std::ssize(m_itemDatas)) {
            SvActivityItem made;
            if (glowSource) {
                made.GoFx = glowSource->Clone(m_ItemSlots[i]);
                PlaceUnder(made.GoFx, nullptr, 1.35f);
            }
            if (iconSource) {
                made.GoItem = iconSource->Clone(m_ItemSlots[i]);
                PlaceUnder(made.GoItem, nullptr);
                made.ItemIcon = made.GoItem->GetComponent<UIItemIcon>();
                if (made.ItemIcon) made.ItemIcon->SetUp();
            }
            m_itemDatas.push_back(made);
        }
        SvActivityItem& item = m_itemDatas.at(i);
        if (item.m_ItemID == 0) item.m_ItemID = items[i];
        if (item.ItemIcon) {
            item.ItemIcon->SetItemData(SysPluginData::GetItemData(item.m_ItemID));
            item.ItemIcon->SetCount(i < std::ssize(counts) ? counts[i] : 0);
            // The handler holds the slot number and not a reference to the item, because
            // m_itemDatas may move its elements when it grows.
            item.ItemIcon->SetClickEvent({this, [this, i] { OnClickItem(i); }});
        }
        ShowIfPresent(item.GoFx, m_data->m_RareTag == 1);
    }
}

void SvActivityDayItem::SetState(bool claimed, bool claimable) {
    ShowIfPresent(GoClaimed, claimed);
    // Only a claimed card has its glow changed here; otherwise it stays as SetItemInfo left it.
    if (claimed)
        for (SvActivityItem& item : m_itemDatas) ShowIfPresent(item.GoFx, false);
    if (SpriteBg) SpriteBg->SetColor(claimable ? kBgAvailable : kBgNormal);
    m_isAvaliable = claimable;
}

void SvActivityDayItem::SetToday(bool today) {
    if (LabelDayTitle) LabelDayTitle->SetColor(today ? kTitleAvailable : kTitleNormal);
    ShowIfPresent(GoTodayFx, today);
}

bool SvActivityDayItem::IsClaimed() const {
    // The visible mark is itself the state: SetState switches it and this reads it back, so a card
    // without that node counts as not claimed.
    return GoClaimed && GoClaimed->IsActive();
}

bool SvActivityDayItem::IsToday() const {
    return GoTodayFx && GoTodayFx->IsActive();
}

void SvActivityDayItem::OnClickContent() {
    // A due day is claimed, a later day gets a message, and a claimed day ignores the tap.
    if (m_isAvaliable || BecameDue()) return CheckDay();
    if (!IsClaimed()) Msg::Show(kLaterDay);
}

// The day may have turned while the window stood open: the card asks the core again before it says "later", and the
// page is drawn again so that the gold frame moves to the day that is now due.
bool SvActivityDayItem::BecameDue() {
    if (IsClaimed() || !m_data) return false;
    int maxDays = 0, last = 0, drop = 0, vip = 0;
    const int activity = SvActivityWindow::ActivityID();
    SysPluginActivity::GetActivityCheckinStatus(activity, maxDays, last);
    // The same two conditions as in SetPageInfo, but asked for this card's own day.
    if (last >= m_data->m_Days || !SysPluginActivity::GetActivityCheckinDayStatus(activity, m_data->m_Days, drop, vip))
        return false;
    if (const Ref<SvActivityWindow> window = GetNode()->FindInParents<SvActivityWindow>())
        window->SetPageInfo(SvActivityWindow::ActivityIndex());
    // Read only after the page was drawn again, since SetPageInfo sets this flag anew through
    // SetState.
    return m_isAvaliable;
}

void SvActivityDayItem::OnClickItem(int slot) {
    // On a due day a tap on the icon claims the reward; on other days it shows the item's hint.
    if (m_isAvaliable || BecameDue()) return CheckDay();
    if (slot >= std::ssize(m_itemDatas) || !m_itemDatas.at(slot).GoItem) return;
    if (const Maybe<ItemData> item = SysPluginData::GetItemData(m_itemDatas.at(slot).m_ItemID))
        HintIconFormat::ItemHint(*item, m_itemDatas.at(slot).GoItem, ui::Pivot::Left, true);
}

// A second claim sent before the first answer would let the first answer stamp the second card, so it waits, and the
// veil over the wait shows why the cards take no tap meanwhile. An answer still missing once the veil has run out is
// taken for lost, and the day is asked for again.
void SvActivityDayItem::CheckDay() {
    if ((_CurCheckItem && TimeoutManager::Instance().IsTimeoutActing()) || !m_data) return;
    // Noted before the request goes out, so that the answer can find its card; a request that
    // could not be sent takes it back.
    _CurCheckItem = this;
    if (!SysPluginActivity::RewardActivity(SvActivityWindow::ActivityID(), m_data->m_Days,
                                           CoreCallback<&SvActivityDayItem::OnRespGetRewardActivity>)) {
        _CurCheckItem = nullptr;
        return;
    }
    g_ClaimSent.Start(kClaimVeilSeconds, true);
}

void SvActivityDayItem::OnRespGetRewardActivity(int result, int dropID) {
    g_ClaimSent.End();
    // Taken and cleared in one step, so that a new claim can start whatever the result. The card
    // is null once the claim has been forgotten; the drop of a granted claim is then still shown,
    // but no card is marked.
    const Ref<SvActivityDayItem> card = std::exchange(_CurCheckItem, nullptr);
    if (Msg::ShowIfLost(result)) return;
    if (result != kResultReward) {
        engine::Log::Warning("SvActivityItem:OnRespGetRewardActivity error ,resutl is:{}", result);
        // The day stays to be taken, and the player hears why the tap brought nothing.
        Msg::ShowResult(result);
        return;
    }
    if (card) card->SetState(true, false);
    RewardMgr::ShowDrop(dropID);
    if (MainUIMgr::instance) MainUIMgr::instance->UpdateSvActivityRedPoint();
}
