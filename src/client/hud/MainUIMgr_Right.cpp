/*
 * Runs the HUD's right column: the fixed entries, the special events and the offers, each held as
 * a slot in ButtonGroup. BindRightColumn has to come first, because the refresh methods work on
 * the slots it fills. A refresh switches nodes on or off and sets badges; many then ask
 * RepositionBurst for more layouts, which RunRepositionBurst works off one round per call. Offers
 * depend on the other entries: they get icons of their own only if the shown entries leave enough
 * room, and otherwise share one set icon that unfolds a list.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "client/content/loading/ResourcesLoader.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/economy/SyspluginRazeruRera.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/core_bridge/records/ActivityData.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/RightColumnFit.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/assets/Resources.h"
#include "platform/base/Format.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/tweeners/Tweener.h"

// The right column: which entries show, with which badge, in which order, and what their taps open.

namespace {

constexpr int kIconLimitConstant = 2115;
// Offer slots are numbered backwards: TriggeredBox10 has the lowest number and TriggeredBox1 the
// highest. Code below therefore reaches the slot of unit i as TriggeredBox1 - i.
constexpr int kUnitSlots = MainUIMgr::TriggeredBox1 - MainUIMgr::TriggeredBox10 + 1;
constexpr int kSvActivitySlots = MainUIMgr::SvActivity5 - MainUIMgr::SvActivity1 + 1;
// Counted in calls of RunRepositionBurst, not in seconds, so the length of a burst depends on how
// often that method is called.
constexpr int kListRounds = 100, kOrderRounds = 20;
constexpr TextId kManyRewards = 100004012, kNewSeason = 211010009;
constexpr Color kPassValid = Color::Bytes(255, 175, 0), kPassPlain = Color::Bytes(220, 241, 255);
constexpr float kSeasonPassPeriod = 1, kSeasonBannerTime = 3;
const char* const kOfferSetTemplate = "UI/TriggeredBox/TriggeredBoxSet";
const char* const kOfferUnitTemplate = "UI/TriggeredBox/TriggeredBoxUnit";
const char* const kOfferListTemplate = "UI/TriggeredBox/TriggeredBoxList";

/// The offer templates come with the shop; a HUD without them shows no offers.
Ref<Node> LoadOptionalPart(const char* path) {
    // A null result is a normal outcome here, so each caller tests it before cloning.
    return engine::HasBuiltIn(path) ? LoadPart(path) : nullptr;
}

bool IsShown(const Ref<Node>& node) {
    return node && node->IsActive();
}

int IconLimit() {
    return MainUIMgr::TriggeredBoxIconLimit(SysPluginData::GetModulusData(kIconLimitConstant));
}

}  // namespace

// Turns the designer's text into a whole number of icons from 0 to kUnitSlots. Fractions are cut
// off and text after the number is ignored: "3.7" gives 3, "8x" gives 8, "25" gives 10, "-2" gives
// 0. Text that does not start with a number, apart from leading spaces, gives 0, which turns the
// single offer icons off.
int MainUIMgr::TriggeredBoxIconLimit(std::string_view designerValue) {
    float value = 0;
    const char* const end = designerValue.data() + designerValue.size();
    const char* begin = designerValue.data();
    while (begin != end && *begin == ' ') ++begin;
    // from_chars also accepts "inf" and "nan". A NaN would pass through the clamp unchanged, and
    // converting it to int is undefined, so both are turned away here. The float is clamped before
    // the cast for the same reason: a huge value has no int to become.
    if (std::from_chars(begin, end, value).ec != std::errc{} || !std::isfinite(value)) return 0;
    // The column has ten offer slots; a larger designer value must not reach into the entries before them.
    return std::clamp(static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(kUnitSlots))), 0, kUnitSlots);
}

void MainUIMgr::BindRightColumn() {
    // An entry missing from the layout leaves its slot as it was. That is why later code tests
    // RootObj, or goes through ShowIfPresent, before touching a node.
    const auto bind = [this](ButtonNumber number, std::string_view path) {
        const Ref<Node> root = Find(path);
        if (!root) return;
        ButtonGroup.at(number) = _ButtonGroup::Of(root, root->Find("Btn"));
    };
    bind(HunterInfo, "Main/Right/Table/HunterInfo");
    bind(RazeruRera, "Main/Right/Table/RazeruRera");
    bind(MonthCard, "Main/Right/Table/MonthCard");
    bind(ShopInfo, "Main/Right/Table/ShopInfo");
    bind(Activity, "Main/Right/Table/Activity");
    // Only the first event entry exists in the layout. RefreshSvActivityBtns clones it for the
    // other event slots, so this node must stay alive even while hidden.
    bind(SvActivity1, "Main/Right/Table/SvActivity");
    if (m_RightTable) {
        // SetUp records where the table, the help button and the warning icon stand now, so it has
        // to run before anything moves them. Subscribing Fit to onRepositioned makes the column's
        // size get checked again after its layouts.
        const Ref<RightColumnFit> fit = GetNode()->AddComponent<RightColumnFit>();
        fit->SetUp(m_RightTable, Find("Main/Right/System"),
                   {Find("Main/Right/Help"), Find("Main/Right/IconEarlyWarning")});
        m_RightTable->onRepositioned += {fit.Get(), &RightColumnFit::Fit};
    }
    // These entries start hidden and are switched on by their own refresh methods once the data
    // calls for them.
    ShowIfPresent(ButtonGroup[RazeruRera].RootObj, false);
    ShowIfPresent(ButtonGroup[SvActivity1].RootObj, false);
    if (const Ref<Node> card = ButtonGroup[MonthCard].RootObj) {
        card->SetActive(false);
        ButtonGroup[MonthCard].OnObj = card->Find("Btn/On");
        ButtonGroup[MonthCard].OffObj = card->Find("Btn/Off");
    }
    if (const Ref<Node> warning = Find("Main/Right/IconEarlyWarning")) {
        warning->SetActive(false);
        // The warning icon is its own button, so the same node serves as root and as button.
        ButtonGroup[EarlyWarning] = _ButtonGroup::Of(warning, warning);
    }
}

void MainUIMgr::RepositionBurst(int rounds, bool andList) {
    // The larger count wins and counts are not added: asking for 100 with 40 left gives 100, not
    // 140, and asking for 20 with 60 left keeps 60.
    m_RepositionRounds = std::max(m_RepositionRounds, rounds);
    if (andList) m_ListRounds = std::max(m_ListRounds, rounds);
}

// Entries appear and vanish while their data arrives, so the column is laid out again for a while after each
// change. Overlapping bursts share their rounds: one layout a frame is all that any of them can want.
void MainUIMgr::RunRepositionBurst() {
    if (m_RepositionRounds > 0) {
        --m_RepositionRounds;
        if (m_RightTable) m_RightTable->Reposition();
    }
    // The list comes after the column's layout because it takes its position from the set icon,
    // which that layout may just have moved.
    if (m_ListRounds > 0) {
        --m_ListRounds;
        RefreshTriggeredBoxList();
    }
}

void MainUIMgr::RefreshActivity() {
    ShowIfPresent(ButtonGroup[Activity].RootObj, true);
}

void MainUIMgr::RefreshShopInfo() {
    ShowIfPresent(ButtonGroup[ShopInfo].RootObj, true);
}

void MainUIMgr::RefreshHunterInfo() {
    ShowIfPresent(ButtonGroup[HunterInfo].RootObj, DataTableManager::GetLevelFlagData(LevelFlagENUM::M7_Hunter));
}

void MainUIMgr::ShowActivity(Ref<Node>) {
    if (FlowMgr::instance && FlowMgr::instance->CheckScene(Scene::SvActivity)) FeatureCalls::Hooks().openEvents();
    RepositionBurst(kListRounds, false);
}

void MainUIMgr::ShowShopInfo(Ref<Node>) {
    if (FreezeFor(Scene::ShopInfo)) FlowMgr::instance->ShowShopInfoScene();
    RepositionBurst(kListRounds, true);
}

void MainUIMgr::ShowMonthCard(Ref<Node>) {
    PopWindowManager::instance->SetShopMonthCardWindow();
    RepositionBurst(kListRounds, false);
}

void MainUIMgr::ShowHunterInfo(Ref<Node>) {
    if (FreezeFor(Scene::HunterInfo)) FlowMgr::instance->ShowHunterInfoScene();
    RepositionBurst(kListRounds, true);
}

void MainUIMgr::ShowRazeruRera(Ref<Node>) {
    // The HUD is hidden only once the scene has arrived and showSeasonPass has accepted it. If it
    // declines, the scene is unloaded again and the HUD stays as it was.
    Open(Scene::SeasonPass, Backdrop::Live, {this, [this](Ref<engine::Scene> scene) {
                                                 if (!FeatureCalls::Hooks().showSeasonPass(scene))
                                                     return FlowMgr::instance->UnLoadScene(Scene::SeasonPass);
                                                 ShowMainUI(false, true);
                                             }});
}

// Shows the card while a month reward is waiting. The first id that has items settles the matter
// and ends the loop, because the states are judged as one group and not per id.
void MainUIMgr::RefreshMonthCardIcon() {
    const _ButtonGroup& card = ButtonGroup[MonthCard];
    const int count = SysPluginMall::GetMonthRewardCount();
    ShowIfPresent(card.RootObj, count > 0);
    if (count < 1) return;
    int filled = 0;
    std::vector<int> ids, states;
    SysPluginMall::GetMonthRewardStatus(count, filled, ids, states);
    for (const int id : ids) {
        if (SysPluginMall::GetMonthRewardItemListCount(id) <= 0) continue;
        // Only the first filled entries of states count. The number is held between 0 and the
        // vector's size, since a span may not be cut longer than its data. With states {0, 1, 1}
        // and filled 1, only the 0 is looked at and the card is not lit.
        const auto firstStates = std::span(states).first(std::min<size_t>(std::max(filled, 0), states.size()));
        const bool lit = std::ranges::find(firstStates, 1) != firstStates.end();
        ShowIfPresent(card.OnObj, lit);
        ShowIfPresent(card.OffObj, !lit);
        // The root must be switched before the offers are refreshed, because they count the shown
        // entries to find out how much room is left.
        ShowIfPresent(card.RootObj, lit);
        // The card's slot is free for an offer once nothing waits on it.
        if (!lit) RefreshTriggeredBoxUnitList();
        RepositionBurst(kListRounds, true);
        return;
    }
}

// Meant to be called repeatedly: without bForce it does its work about once per kSeasonPassPeriod,
// and with bForce at once. Neither does anything while the season pass is open.
void MainUIMgr::RefreshRazeruRera(bool bForce) {
    if (FeatureCalls::Hooks().seasonPassOpen()) return;
    if (!bForce) {
        // A negative rest means the last period has run out, so a new one starts. With a
        // FixedDeltaTime of 0.3 the calls leave 0.7, 0.4, 0.1 and then -0.2, which lets the
        // refresh through; the next call starts again from 1.
        if (LastRefreshTimeGPTime < 0) LastRefreshTimeGPTime = kSeasonPassPeriod;
        LastRefreshTimeGPTime -= TimeManager::Instance()->FixedDeltaTime;
        if (LastRefreshTimeGPTime > 0) return;
    }
    const _ButtonGroup& pass = ButtonGroup[RazeruRera];
    if (!pass.RootObj) return;
    // A period of 0 or less skips the table and leaves the row list empty, so the entry is hidden.
    // Otherwise it shows only if a row of Type 0 carries the current period.
    const int period = SyspluginRazeruRera::GetRazeruReraCurrentPeriod();
    const auto rows = period > 0 ? DataTableManager::GetRazeruReraDataList() : std::vector<Designer_RazeruReraData>{};
    const bool hasSeason = std::ranges::any_of(
        rows, [period](const Designer_RazeruReraData& row) { return row.Type == 0 && row.Period == period; });
    pass.RootObj->SetActive(hasSeason);
    if (!hasSeason) return;

    const int rewards = SyspluginRazeruRera::GetRazeruReraRewardCount();
    // Up to 99 the badge shows the number itself; from 100 on it shows a fixed text. At 0 the
    // badge is hidden and its label keeps the old text unseen.
    ShowIfPresent(pass.NumberRoot, rewards >= 1);
    if (rewards >= 1 && pass.NumberLabel)
        pass.NumberLabel->SetText(rewards > 99 ? Format::GetTextData(kManyRewards) : std::to_string(rewards));
    uint32_t expiry = 0;
    const bool valid = SyspluginRazeruRera::GetRazeruReraValidInfo(expiry);
    ShowIfPresent(pass.RootObj->Find("Btn/FxLine"), valid);
    for (const char* path : {"Btn/Icon", "Btn/Sh"}) {
        if (const auto sprite = pass.RootObj->Find<ui::Sprite>(path)) sprite->SetColor(valid ? kPassValid : kPassPlain);
    }
}

void MainUIMgr::ShowGP_ChangeSeasonEffect(int aTitleCode) {
    // The banner replaces an open season pass, so nothing happens if the pass is closed. A banner
    // still on screen also blocks a second one, which would otherwise overwrite the only reference
    // to the first.
    if (GP_ChgSeasonEff || !FeatureCalls::Hooks().seasonPassOpen()) return;
    FeatureCalls::Hooks().closeSeasonPass();
    GP_ChgSeasonEff = AddPart(Child("Main"), "UI/Effect/Prefab/UIFxRazeruReraStart");
    if (const auto label = GP_ChgSeasonEff->FindInChildren<ui::Label>())
        label->SetText(Format::Text(kNewSeason, Format::GetTextData(aTitleCode)));
    // Starts the countdown that CheckGP_ChgSeasonEffect runs down; without it the banner would
    // never be removed.
    LastCheckGP_EffectTime = kSeasonBannerTime;
}

void MainUIMgr::CheckGP_ChgSeasonEffect() {
    constexpr int kBannerTutorialStep = 151;
    // At or below 0 no banner is pending. The code past the countdown thus runs once per banner,
    // on the call that takes the rest from above 0 to 0 or less.
    if (LastCheckGP_EffectTime <= 0) return;
    LastCheckGP_EffectTime -= TimeManager::Instance()->FixedDeltaTime;
    if (LastCheckGP_EffectTime > 0) return;
    if (GP_ChgSeasonEff) GP_ChgSeasonEff->Destroy();
    GP_ChgSeasonEff = nullptr;
    const FeatureCalls& tutorial = FeatureCalls::Hooks();
    if (tutorial.inTriggeredTutorial() && tutorial.tutorialStep() == kBannerTutorialStep)
        tutorial.showMonsterEventMask();
}

// Zero and negative numbers hide the badge. An entry lacking either the badge or its label is left
// alone entirely.
void MainUIMgr::SetBtnNumber(ButtonNumber group, int number) {
    const _ButtonGroup& entry = ButtonGroup.at(group);
    if (!entry.NumberRoot || !entry.NumberLabel) return;
    entry.NumberRoot->SetActive(number > 0);
    entry.NumberLabel->SetText(std::to_string(number));
}

void MainUIMgr::HideAllBtnNumber() {
    for (const _ButtonGroup& entry : ButtonGroup) ShowIfPresent(entry.NumberRoot, false);
}

// Borrows the number badge to show a time. An empty timestr hides the badge and stops the button's
// tweener, while a value shows the text and starts it. SetBtnNumber writes to the same label, so
// the later call wins.
void MainUIMgr::SetBtnTimer(ButtonNumber group, const Maybe<std::string>& timestr) {
    const _ButtonGroup& entry = ButtonGroup.at(group);
    if (!entry.NumberLabel) return;
    const Ref<ui::Tweener> pulse = entry.ButtonObj ? entry.ButtonObj->FindInChildren<ui::Tweener>() : nullptr;
    if (timestr) entry.NumberLabel->SetText(*timestr);
    ShowIfPresent(entry.NumberRoot, static_cast<bool>(timestr));
    if (pulse) pulse->SetEnabled(static_cast<bool>(timestr));
}

// Special events

void MainUIMgr::RefreshSvActivityBtns() {
    const FeatureCalls& calls = FeatureCalls::Hooks();
    const std::vector<ActivityData> activities = calls.specialEvents();
    // The column has room for five; more are left to their window.
    const int count = std::clamp<int>(std::min<size_t>(std::max(calls.specialEventCount(), 0), activities.size()), 0,
                                      kSvActivitySlots);
    const Ref<Node> model = ButtonGroup[SvActivity1].RootObj;
    for (int i = 0; i < count && model; ++i) {
        _ButtonGroup& entry = ButtonGroup.at(SvActivity1 + i);
        // The first slot already holds the model, so cloning starts with the second event. Clones
        // stay in their slots and are used again by later refreshes, which only switch them on or
        // off.
        if (!entry.RootObj) {
            const Ref<Node> copy = model->Clone(model->Parent());
            entry = _ButtonGroup::Of(copy, copy->Find("Btn"));
        }
        entry.RootObj->SetActive(true);
        // The name carries the event's position: ShowSvActivity reads it back from the tapped
        // button's parent. Renaming these nodes would open the wrong event.
        entry.RootObj->SetName(std::to_string(i));
        const ActivityData& activity = activities.at(i);
        if (!entry.ButtonObj) continue;
        // An event without an icon name keeps the sprite its entry already has.
        if (const auto icon = entry.ButtonObj->Find<ui::Sprite>("Icon"); icon && !activity.m_ActIcon.empty())
            icon->SetSprite(activity.m_ActIcon);
        ui::Listen(entry.ButtonObj).click = {this, &MainUIMgr::ShowSvActivity};
        // Events use the badge as a plain dot, so its number label is switched off below.
        ShowIfPresent(entry.NumberRoot, CheckSvActivityShowRedPoint(activity.m_ID));
        if (entry.NumberLabel) entry.NumberLabel->SetActive(false);
    }
    // Hides slots left over from a longer list: with three events the fourth and fifth go.
    for (int number = SvActivity1 + std::max(count, 1); number <= SvActivity5; ++number)
        ShowIfPresent(ButtonGroup.at(number).RootObj, false);
    if (m_RightTable) m_RightTable->Reposition();
}

bool MainUIMgr::CheckSvActivityShowRedPoint(int activityId) {
    int maxDays = 0, lastDay = 0, dropID = 0, vipLV = 0;
    SysPluginActivity::GetActivityCheckinStatus(activityId, maxDays, lastDay);
    // Asks about the day after the last check-in: with lastDay 3 the status of day 4 decides
    // whether the dot shows.
    return SysPluginActivity::GetActivityCheckinDayStatus(activityId, lastDay + 1, dropID, vipLV);
}

void MainUIMgr::UpdateSvActivityRedPoint() {
    const std::vector<ActivityData> activities = FeatureCalls::Hooks().specialEvents();
    const int shown = FeatureCalls::Hooks().specialEventShown();
    const size_t count = std::min<size_t>(activities.size(), kSvActivitySlots);
    for (size_t i = 0; i < count; ++i) {
        const int id = activities[i].m_ID;
        // Only the event now on display is checked again. Position i must mean the same event here
        // as in RefreshSvActivityBtns, so both have to read specialEvents in the same order.
        if (id == shown) ShowIfPresent(ButtonGroup.at(SvActivity1 + i).NumberRoot, CheckSvActivityShowRedPoint(id));
    }
}

void MainUIMgr::ShowSvActivity(Ref<Node> btn) {
    Taps::PlayClick();
    int position = 0;
    const std::string name = btn && btn->Parent() ? btn->Parent()->Name() : "";
    // A missing parent or a name that is not a number leaves position at 0, which opens the first
    // event.
    std::from_chars(name.data(), name.data() + name.size(), position);
    PopWindowManager::instance->ShowSvActivityWindow(position, false);
}

void MainUIMgr::HideSvActivityBtns(int activityIdx) {
    // Without this check an index outside the five event slots would hide some other entry of
    // ButtonGroup or throw from at().
    if (activityIdx < 0 || activityIdx >= kSvActivitySlots) return;
    ShowIfPresent(ButtonGroup.at(SvActivity1 + activityIdx).RootObj, false);
    if (m_RightTable) m_RightTable->Reposition();
}

void MainUIMgr::CheckSvActivityDailyShow() {
    // The tests run from left to right, so newDayForSpecialEvents is asked only when nothing else
    // stands in the way.
    const FeatureCalls& calls = FeatureCalls::Hooks();
    // A level-up announcement, which lies over every window, is closed first, so that the two do not show at once.
    if (calls.specialEventsPoppedUpToday() || !FlowMgr::instance || !FlowMgr::instance->IsBigLoadingComplete() ||
        SysPluginTutorialFlow::Hooks().inOpeningTutorial() ||
        FlowMgr::instance->IsLoadingOrLoaded(Scene::LevelUpAnim) || !calls.newDayForSpecialEvents()) {
        return;
    }
    PopWindowManager::instance->ShowSvActivityWindow(0, true);
    calls.specialEventsPoppedUp();
}

// Offers

void MainUIMgr::InitTriggeredBoxSet() {
    // The set icon is cloned once. Later calls keep it and only bind its slot and tap handler
    // again.
    if (!m_TriggeredBoxSet && m_RightTable) {
        if (const Ref<Node> model = LoadOptionalPart(kOfferSetTemplate))
            m_TriggeredBoxSet = FeatureCalls::Hooks().offerSetOn(model->Clone(m_RightTable->GetNode()));
    }
    if (!m_TriggeredBoxSet) return;
    const Ref<Node> set = AsComponent(m_TriggeredBoxSet)->GetNode();
    ButtonGroup[TriggeredBoxSet] = _ButtonGroup::Of(set, set->Find("Btn"));
    if (ButtonGroup[TriggeredBoxSet].ButtonObj)
        ui::Listen(ButtonGroup[TriggeredBoxSet].ButtonObj).click = {this, &MainUIMgr::OnClickTriggeredBoxSet};
}

void MainUIMgr::InitTriggeredBoxUnitList() {
    const int limit = IconLimit();
    // Also covers a limit of 0, where the empty list already counts as full and no template is
    // loaded.
    if (std::ssize(m_TriggeredBoxUnitList) >= limit || !m_RightTable) return;
    const Ref<Node> model = LoadOptionalPart(kOfferUnitTemplate);
    if (!model) return;
    const FeatureCalls& calls = FeatureCalls::Hooks();
    for (int i = 0; i < limit; ++i) {
        const Ref<UITriggeredBoxUnit> unit = calls.offerUnitOn(model->Clone(m_RightTable->GetNode()));
        if (!unit) continue;
        calls.setUpOfferUnit(unit, *this);
        m_TriggeredBoxUnitList.push_back(unit);
        // Fills the slots downward: unit 0 goes to TriggeredBox1, unit 1 to the number below it.
        // RefreshTriggeredBoxUnitList relies on the same mapping when it hides units.
        _ButtonGroup& entry = ButtonGroup.at(TriggeredBox1 - i);
        const Ref<Node> node = AsComponent(unit)->GetNode();
        entry = _ButtonGroup::Of(node, node->Find("Btn"));
        if (entry.ButtonObj) ui::Listen(entry.ButtonObj).click = {this, &MainUIMgr::OnClickTriggeredBoxUnit};
    }
}

void MainUIMgr::InitTriggeredBoxList() {
    if (m_TriggeredBoxList) return;
    // The list hangs under Main/Right instead of the table's own node, so the column does not lay
    // it out as one of its entries.
    if (const Ref<Node> model = LoadOptionalPart(kOfferListTemplate))
        m_TriggeredBoxList = FeatureCalls::Hooks().offerListOn(model->Clone(Child("Main/Right")));
}

int MainUIMgr::GetTableRightActiveIconCount() const {
    // The end is exclusive: counting runs up to SvActivity1, so event entries from the second on
    // are not part of the result.
    return static_cast<int>(std::count_if(ButtonGroup.begin() + HunterInfo, ButtonGroup.begin() + SvActivity2,
                                          [](const _ButtonGroup& entry) { return IsShown(entry.RootObj); }));
}

void MainUIMgr::RefreshTriggeredBoxUnitList() {
    if (m_TriggeredBoxUnitList.empty()) return;
    const FeatureCalls& offers = FeatureCalls::Hooks();
    Debuger::Log("MainUIMgr > RefreshTriggeredBoxUnitList() > start TriggeredBoxMgr.Instance.DetectTriggeredBoxList()");
    // Detection comes before offerCount is read, so that the count reflects the offers just found.
    offers.detectOffers();
    const int active = GetTableRightActiveIconCount();
    const int limit = IconLimit();
    Debuger::Log(engine::Concat("MainUIMgr > RefreshTriggeredBoxUnitList() > limitIconCount = ", limit));
    const int count = offers.offerCount();
    if (count <= 0) {
        // The set icon's number lies just above the units, so this one loop hides the set and as
        // many unit slots as the limit allows.
        for (int number = TriggeredBoxSet; number >= TriggeredBoxSet - limit; --number)
            ShowIfPresent(ButtonGroup.at(number).RootObj, false);
        // The column closes up over the offer that ran out, rather than leaving its place empty.
        RepositionBurst(kListRounds, true);
        return;
    }
    // Either all offers get an icon or none does. With a limit of 8 and 5 entries shown, 3 offers
    // fit as single icons; a fourth makes shown 0, which hides the units and brings up the set
    // icon instead.
    const bool fits = limit - active >= count;
    const int shown = fits ? offers.showOffersOn(m_TriggeredBoxUnitList) : 0;
    for (int i = shown; i < std::ssize(m_TriggeredBoxUnitList); ++i)
        ShowIfPresent(ButtonGroup.at(TriggeredBox1 - i).RootObj, false);
    ShowIfPresent(ButtonGroup[TriggeredBoxSet].RootObj, !fits);
    ChangeRightTableChildObjOrder();
    RepositionBurst(kListRounds, true);
}

// Arranges the table's children as units, set icon, then the other entries. With a limit of 3,
// units 0, 1 and 2 get the indexes 2, 1 and 0, the set gets 3, and the rest follow from 4.
void MainUIMgr::ChangeRightTableChildObjOrder() {
    const int limit = IconLimit();
    if (m_TriggeredBoxUnitList.empty() || !m_TriggeredBoxSet) return;
    for (int j = 0; j < std::min<int>(limit, std::ssize(m_TriggeredBoxUnitList)); ++j) {
        if (const Ref<UITriggeredBoxUnit> unit = m_TriggeredBoxUnitList[j])
            AsComponent(unit)->GetNode()->SetSiblingIndex(limit - 1 - j);
    }
    AsComponent(m_TriggeredBoxSet)->GetNode()->SetSiblingIndex(limit);
    if (!m_RightTable) return;
    m_RightTable->Reposition();
    int place = limit;
    for (int number = HunterInfo; number <= SvActivity1; ++number) {
        // place is raised before use because the set icon holds the index limit. An entry without
        // a root uses up no index, so no gap appears.
        if (const Ref<Node> root = ButtonGroup.at(number).RootObj) root->SetSiblingIndex(++place);
    }
    // The entries were reordered after the layout above, so further rounds are needed to show
    // their final order.
    RepositionBurst(kOrderRounds, false);
}

void MainUIMgr::RefreshTriggeredBoxList() {
    const Ref<Node> set = ButtonGroup[TriggeredBoxSet].RootObj;
    // A folded list has nothing to lay out, and raising it would draw the HUD over the windows opened since.
    if (!m_TriggeredBoxList || !set || !AsComponent(m_TriggeredBoxList)->GetNode()->IsActive()) return;
    const Ref<Node> list = AsComponent(m_TriggeredBoxList)->GetNode();
    // Set anew in each round, because the set icon the list hangs from can move while the column
    // settles.
    list->SetPosition(set->Position() - Vec3{0, 0.1f, 0});
    FeatureCalls::Hooks().fillOfferList(m_TriggeredBoxList);
    // The second argument must stay false. With true, each list round would raise m_ListRounds
    // back to 100, and the burst would never end while the list is open.
    RepositionBurst(kListRounds, false);
    // The bursts run this a hundred times a second: re-sorting a list that is still on top would only raise the
    // depth that every later window starts from, until pop-ups with a depth of their own fall under the pages.
    const Ref<FlowMgr> flow = FlowMgr::instance;
    if (flow && flow->GetCurrMaxDepth() != m_TriggeredBoxListTop) {
        FlowMgr::RefreshDepth(list);
        // Read after RefreshDepth, so that a depth changed by raising the list itself is not taken
        // for a new window in the next round.
        m_TriggeredBoxListTop = flow->GetCurrMaxDepth();
    }
}

void MainUIMgr::OnClickTriggeredBoxUnit(Ref<Node> btn) {
    Taps::PlayClick();
    const Shared<TriggeredBoxInfo> offer = FeatureCalls::Hooks().offerOfButton(btn);
    // A button that no longer stands for an offer opens nothing.
    if (!offer) return;
    PopWindowManager::instance->SetTriggeredBoxWindow(offer);
    RepositionBurst(kListRounds, true);
}

void MainUIMgr::OnClickTriggeredBoxSet(Ref<Node>) {
    Taps::PlayClick();
    if (!m_TriggeredBoxList) return;
    const Ref<Node> list = AsComponent(m_TriggeredBoxList)->GetNode();
    // The list is switched before the refresh, which returns early for an inactive list.
    list->SetActive(!list->IsActive());
    if (list->IsActive()) RefreshTriggeredBoxList();
}
