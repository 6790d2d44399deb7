/*
 * Fills and refreshes the page where guild members open gift boxes and claim the big treasure.
 * Amounts, levels and end times are read from GuildGiftMgr and SysPluginGuild, while
 * UIGuildGiftMain holds the state that one reward passes to the next step: the lock, the box being
 * opened and the item lists. SetUp has to run first, since the refresh methods use the widgets it
 * finds. Opening a box sends a request; trails then fly to the banner and the battery, and
 * RefreshGiftBox, their callback, lifts the lock and reads everything again. Claiming the treasure
 * runs on its own timer in OnFixedStep, and its answers come back through static callbacks that
 * find the page by Instance.
 */
#include "client/guild/windows/UIGuildGiftMainPage.h"

#include <algorithm>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UIGuildGiftMain.h"
#include "client/hud/gains/UI_TrailEffect.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/GameResult.h"
#include "core_api/records/MallRecords.h"
#include "platform/animation/Animator.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIGuildGiftMainPage);
REGISTER_COMPONENT(UIGuildGiftBoxItem);

namespace {

constexpr TextId kBigGiftTitle{208080001}, kNoBox{208080002}, kOpenAll{100006030}, kOpen{100004005};
constexpr TextId kBoxes{100006038}, kCountOfLimit{100002003}, kExpHint{208080006}, kBatteryHint{208080005};
constexpr TextId kPreviewName{100006016}, kPreviewDescription{208114002};
// This and kBigGiftLevelUp are lookup keys for GetModulusValue and GetLevelFlagData. The box limit
// shown on the page is the value found under the key, not 602.
constexpr int kMostBoxes = 602;
constexpr int kBigGiftLevelUp = 8;
constexpr std::string_view kExpTrailPath = "Effect/Prefabs/fx_resource_01_trail";
constexpr std::string_view kBatteryTrailPath = "Effect/Prefabs/fx_resource_05_trail";
constexpr float kTrailSpeed = 0.07f, kTrailRange = 0.1f;
constexpr float kHintWidth = 600;

uint32_t ServerNow() {
    return SysPlugin::GetServerTime();
}

// A node that was not found is skipped, so a layout without that button still sets up.
void OnTap(const Ref<Node>& node, Action<> action) {
    if (node) node->GetOrAddComponent<ui::Button>()->onClick.Set(std::move(action));
}

// The range test comes first because a limit of 0 would divide by zero. 30 of 120 gives 0.25, 150
// of 120 is held at 1, and any value against a limit of 0 gives 0.
float Fraction(int value, int most) {
    return most < 1 ? 0.0F : std::clamp(static_cast<float>(value) / static_cast<float>(most), 0.0F, 1.0F);
}

// Needs an end time later than the server clock: the subtraction is unsigned, so a past time would
// not come out as a small negative number. Both callers compare the two before calling.
std::string Remaining(uint32_t endTime) {
    return Format::ConvertToTimeFormat(static_cast<int>(endTime - ServerNow()));
}

// The caption, colour and tap action are left to the caller. Each call clones another button, so
// callers keep the result and make it only once.
Ref<UniversalButton> MakeButton(const Ref<Node>& holder) {
    const Ref<Node> made = LoadPart(UIGuildGiftBoxItem::UNIVERSAL_BUTTON_PREFAB_PATH)->Clone(holder);
    PlaceUnder(made, nullptr);
    const Ref<UniversalButton> button = made->Child<UniversalButton>("UniversalButton");
    button->SetUp();
    return button;
}

}  // namespace

// A box

void UIGuildGiftBoxItem::SetUp(const Maybe<GuildGiftBoxInfo>& info) {
    m_BoxNameLabel = Child<ui::Label>("Info/BoxNameLabel");
    m_RemainTimeLabel = Child<ui::Label>("Info/RemainTimeLabel");
    m_BatteryCountLabel = Child<ui::Label>("Info/BatteryCountLabel");
    m_GiftExpLabel = Child<ui::Label>("Info/GiftExpLabel");
    m_BatteryIcon = Child<ui::Sprite>("Static/BatteryIcon");
    m_GiftExpIcon = Child<ui::Sprite>("Static/GiftExpIcon");
    m_BoxImg = Child<ui::Picture>("Box/BoxLogo");
    m_BoxReceiveBtnObj = Child("Btns/BoxReceiveBtn");
    // Rows are reused for other boxes on each refresh, so this runs many times on one item. The
    // button is cloned the first time only; later calls just turn it blue again, as an expired box
    // may have left it gray.
    if (m_BoxReceiveBtnUB) {
        m_BoxReceiveBtnUB->SetStatus(ButtonEnum::BLUE);
    } else {
        m_BoxReceiveBtnUB = MakeButton(m_BoxReceiveBtnObj);
        m_BoxReceiveBtnUB->ShowText(Format::GetTextData(kOpen));
        m_BoxReceiveBtnUB->SetStatus(ButtonEnum::BLUE);
        m_BoxReceiveBtnUB->OnClickBtn = {this, &UIGuildGiftBoxItem::OnClickBoxReceiveBtn};
    }
    // Stored before the empty check, so a row given no box also forgets its former one, and
    // neither a tap nor the countdown acts on old data.
    m_SelectGuildGiftBoxInfo = info;
    if (!info) return;
    m_BoxImg->SetTexture(LoadPart<engine::Texture>("Icons/Item/" + info->m_BoxImg));
    m_BoxNameLabel->SetText(info->m_BoxName);
    // An end time of 0 hides the row again after OnInitializeItem has shown it. If the row still
    // had a countdown running from an earlier box, the forced refresh below ends it, as no server
    // time is earlier than 0.
    if (info->m_EndTime == 0) {
        GetNode()->SetActive(false);
    } else if (!m_IsTimeDown) {
        // In a box this flag means that the countdown runs and the box may be opened. The page has
        // a flag of the same name with another meaning: there it blocks a second claim.
        m_IsTimeDown = true;
    }
    m_BatteryCountLabel->SetText("x " + Format::ValueFormat(info->m_BatteryCount));
    m_GiftExpLabel->SetText("x " + Format::ValueFormat(info->m_GiftExp));
    // Forced, so that the time shows at once and a box that has already expired turns gray without
    // waiting for the interval.
    RefreshRemainTime(true);
}

// Without bForce, each call counts as one fixed step and the label is rewritten only when
// kRefreshInterval has been used up. A forced call skips the counter and leaves it as it was.
void UIGuildGiftBoxItem::RefreshRemainTime(bool bForce) {
    if (!m_IsTimeDown || !m_SelectGuildGiftBoxInfo) return;
    if (!bForce) {
        if (LastRefreshRemainTime <= 0) LastRefreshRemainTime = kRefreshInterval;
        LastRefreshRemainTime -= engine::Time::kFixedStep;
        if (LastRefreshRemainTime > 0) return;
    }
    if (ServerNow() < m_SelectGuildGiftBoxInfo->m_EndTime) {
        m_RemainTimeLabel->SetText(Remaining(m_SelectGuildGiftBoxInfo->m_EndTime));
        return;
    }
    // Expiry is handled once: with the flag cleared, later calls return at the top and
    // OnClickBoxReceiveBtn refuses the tap. Only SetUp with a box whose end time is not 0 starts
    // the countdown again.
    m_IsTimeDown = false;
    m_BoxReceiveBtnUB->SetStatus(ButtonEnum::GRAY);
    m_RemainTimeLabel->SetText("");
}

void UIGuildGiftBoxItem::OnClickBoxReceiveBtn() {
    Taps::PlayConfirm();
    const Ref<UIGuildGiftMain> window = UIGuildGiftMain::instance;
    // While the lock is set, a reward is still on its way and another box must wait;
    // RefreshGiftBox clears the lock.
    if (!m_IsTimeDown || !m_SelectGuildGiftBoxInfo || !window || window->bLockGainItem) return;
    // Noted before the request goes out, because ShowGetRewardTrailEffect later takes the start of
    // the trails from this row's icons.
    window->m_CurGetReWardBox = this;
    GuildManager::UseCore(m_SelectGuildGiftBoxInfo->m_BoxID, false);
}

// The page

void UIGuildGiftMainPage::SetUp() {
    // The answers from the core arrive in static functions, which have no other way to reach the
    // page.
    Instance = this;
    m_HintLabelItemPrefabObj = LoadPart(HINT_LABEL_ITEM_PREFAB_PATH);
    m_ExpProgressBar = Child<ui::ProgressBar>("BannerItem/Progress/Bar");
    m_ExpProgressLabel = Child<ui::Label>("BannerItem/Progress/ProgressLabel");
    m_ExpProgressLabel->SetText("");
    m_VipLabel = Child<ui::Label>("BannerItem/Info/VipLabel");
    m_GiftExpHintBtnObj = Child("BannerItem/Btns/GiftExpHintBtn");
    OnTap(m_GiftExpHintBtnObj, {this, [this] { OnClickGiftExpHintBtn(m_GiftExpHintBtnObj); }});
    m_Sp_GiftExpIcon = Child<ui::Sprite>("BannerItem/Info/ExpIcon");

    m_TitleLabel = Child<ui::Label>("GiftOverview/Info/TitleLabel");
    m_TitleLabel->SetText(Format::GetTextData(kBigGiftTitle));
    m_TimeLabel = Child<ui::Label>("GiftOverview/Info/TimeLabel");
    m_TimeLabel->SetActive(true);
    m_TimeLabel->SetText("");
    m_Treasure_Idle = Child<ui::Sprite>("GiftOverview/Treasure/Logo_Gift");
    m_Treasure_Last = Child<ui::Sprite>("GiftOverview/Treasure/Logo_LastGift");
    m_Treasure_Next = Child<ui::Sprite>("GiftOverview/Treasure/Logo_NextGift");
    m_BatteryProgressBar = Child<ui::ProgressBar>("GiftOverview/Battery/Progress/Bar");
    m_BatteryProgressLabel = Child<ui::Label>("GiftOverview/Battery/Progress/ProgressLabel");
    m_BatteryProgressLabel->SetText("");
    m_GiftBatteryHintBtnObj = Child("GiftOverview/Btns/GiftBatteryHintBtn");
    m_GiftPreviewBtnObj = Child("GiftOverview/Btns/GiftPreviewBtn");
    m_GiftReceiveBtnObj = Child("GiftOverview/Btns/GiftReceiveBtn");
    OnTap(m_GiftBatteryHintBtnObj, {this, [this] { OnClickGiftBatteryHintBtn(m_GiftBatteryHintBtnObj); }});
    OnTap(m_GiftPreviewBtnObj, {this, [this] { OnClickGiftPreviewBtn(m_GiftPreviewBtnObj); }});
    OnTap(m_GiftReceiveBtnObj, {this, [this] { OnClickGiftReceiveBtn(m_GiftReceiveBtnObj); }});
    m_GiftErrectObj = Child("GiftOverview/Treasure/UIFxTreasureboxOpen01");
    m_Sp_BatteryIcon = Child<ui::Sprite>("GiftOverview/Battery/Static/BatteryIcon");
    m_Animator = Find<engine::Animator>("GiftOverview/Treasure");

    m_BoxCountLabel = Child<ui::Label>("GiftContent/Info/BoxCountLabel");
    m_NoBoxObj = Child("GiftContent/NoBox");
    m_NoBoxLabel = Child<ui::Label>("GiftContent/NoBox/NoBoxLabel");
    m_NoBoxLabel->SetText(Format::GetTextData(kNoBox));
    m_Panel = Child<ui::ScrollView>("GiftContent/BoxList/Panel");
    m_Grid = Child<ui::Arranger>("GiftContent/BoxList/Panel/Grid");

    // Makes a hidden template that FlyTrail clones for each flight. Its own UI_AddResTrailEffect
    // is switched off, since each copy gets a UI_TrailEffect to move it.
    const auto trail = [this](std::string_view path) {
        const Ref<Node> asset = LoadPart(path)->Clone(GetNode());
        asset->SetActive(false);
        if (const Ref<engine::Component> own = asset->Find<UI_AddResTrailEffect>(".")) own->SetEnabled(false);
        return asset;
    };
    if (!fx_res_trail_Exp) fx_res_trail_Exp = trail(kExpTrailPath);
    if (!fx_res_trail_Battery) fx_res_trail_Battery = trail(kBatteryTrailPath);
    m_OneKeyBtnObj = Child("GiftContent/Btns/OneKeyBtn");
    // No tap action is set here. DetectGuildGiftContent adds or removes it with the number of
    // boxes, so the button does nothing until that has run.
    if (!m_OneKeyBtnUB) {
        m_OneKeyBtnUB = MakeButton(m_OneKeyBtnObj);
        m_OneKeyBtnUB->ShowText(Format::GetTextData(kOpenAll));
        m_OneKeyBtnUB->SetStatus(ButtonEnum::GREEN);
        m_OneKeyBtnUB->GetNode()->SetActive(true);
    }
    RefreshGuildTreasure();
}

// The treasure goes up one level for every ten gift levels, starting at 1, and stops at a tenth of
// the table's row count. With 100 rows, level 9 gives 1, level 10 gives 2, and level 100 would
// give 11 but is held at 10. The level picks the sprite, so the cap keeps it within the table.
int UIGuildGiftMainPage::GiftLvToTreasureLv(int aGiftLv) {
    const int rows = static_cast<int>(DataTableManager::GetReactorDataList().size());
    return std::min(aGiftLv / 10 + 1, rows / 10);
}

std::string UIGuildGiftMainPage::TreasureSprite(std::string_view pattern, int level) const {
    return Format::Fill(pattern, level);
}

void UIGuildGiftMainPage::SetLvLabel(int level) {
    m_VipLabel->SetText(Format::Text(100006009, level));
    // The text shows the level passed in, but the pictures follow the treasure level from the core
    // and fall back to the passed level when that is 0 or less. The result stays in m_TreasuretLv,
    // against which OnFixedStep later tests for a level-up.
    const int core = SysPluginGuild::GetGuildTreasureLevel();
    m_TreasuretLv = GiftLvToTreasureLv(core > 0 ? core : level);
    m_Treasure_Last->SetSprite(TreasureSprite(SpriteName_TreasureOn, m_TreasuretLv));
    m_Treasure_Idle->SetSprite(TreasureSprite(SpriteName_TreasureOff, m_TreasuretLv));
}

void UIGuildGiftMainPage::DetectGuildGiftOverview() {
    GuildGiftMgr& gifts = GuildGiftMgr::Instance();
    // The manager has to bring its figures up to date before the two getters below read them.
    gifts.DetectGuildGiftExpAndBattery();
    gifts.GetGuildGiftExp(m_GuildGiftLv, m_GuildGiftCurrExp, m_GuildGiftMaxExp);
    SetLvLabel(m_GuildGiftLv);
    m_ExpProgressBar->SetValue(Fraction(m_GuildGiftCurrExp, m_GuildGiftMaxExp));
    m_ExpProgressLabel->SetText(Format::Text(kCountOfLimit, m_GuildGiftCurrExp, m_GuildGiftMaxExp));
    // Saved before GetBattery overwrites the current value; the other way round both fields would
    // hold the new charge.
    m_PrevBattery = m_CurrBattery;
    gifts.GetBattery(m_CurrBattery, m_MaxBattery);
    m_BatteryProgressBar->SetValue(Fraction(m_CurrBattery, m_MaxBattery));
    m_BatteryProgressLabel->SetText(Format::Text(kCountOfLimit, m_CurrBattery, m_MaxBattery));
}

void UIGuildGiftMainPage::RefreshGuildGiftBox() {
    if (!m_Grid) return;
    GuildGiftMgr& gifts = GuildGiftMgr::Instance();
    gifts.DetectGuildGiftBoxList();
    std::vector<GuildGiftBoxInfo> boxes = gifts.GetGuildGiftBoxInfoList().Or({});
    // Stable, so boxes that compare as equal keep the order in which the manager listed them.
    std::ranges::stable_sort(boxes,
                             [](const GuildGiftBoxInfo& a, const GuildGiftBoxInfo& b) { return a.CompareTo(b) < 0; });
    const Ref<Node> grid = m_Grid->GetNode();
    // Must be in place before the rows are filled, because OnInitializeItem reads the boxes from
    // this member. Rows are added when there are too few but never removed; a grid without any row
    // has no template and stays empty.
    m_ShownBoxes = std::move(boxes);
    // More boxes than rows: the first row is the template of the others.
    while (grid->Children().size() < m_ShownBoxes.size() && !grid->Children().empty())
        grid->Children().front()->Clone(grid);
    const std::vector<Ref<Node>> rows = grid->Children();
    // The third argument is the negated index, which OnInitializeItem turns back: row 2 is passed
    // as -2 and shows box 2. With five rows and three boxes, rows 3 and 4 are hidden.
    for (size_t i = 0; i < rows.size(); ++i) OnInitializeItem(rows[i], static_cast<int>(i), -static_cast<int>(i));
    m_Panel->SetEnabled(m_ShownBoxes.size() > 1);
    // Layout comes after the rows have been shown or hidden, and the panel is reset only once the
    // new layout stands.
    m_Grid->Reposition();
    m_Panel->ResetPosition();
}

void UIGuildGiftMainPage::OnInitializeItem(Ref<Node> row, int, int realIndex) {
    const int index = -realIndex;
    const bool inside = index >= 0 && index < static_cast<int>(m_ShownBoxes.size());
    row->SetActive(inside);
    if (inside) row->Child<UIGuildGiftBoxItem>(".")->SetUp(m_ShownBoxes.at(static_cast<size_t>(index)));
}

// Rereads the banner, the list and the box count, but not the state of the big treasure, which
// RefreshGiftBox also refreshes.
void UIGuildGiftMainPage::ReflashAllItem() {
    DetectGuildGiftOverview();
    RefreshGuildGiftBox();
    DetectGuildGiftContent();
}

// Spare rows kept from a longer list, and rows hidden for an end time of 0, are inactive and left
// out. The grid must have been found by SetUp, as it is not tested here.
std::vector<Ref<UIGuildGiftBoxItem>> UIGuildGiftMainPage::ShownRows() const {
    std::vector<Ref<UIGuildGiftBoxItem>> rows;
    for (const Ref<Node>& row : m_Grid->GetNode()->Children()) {
        if (row->IsActive()) rows.push_back(row->Child<UIGuildGiftBoxItem>("."));
    }
    return rows;
}

void UIGuildGiftMainPage::DetectGuildGiftContent() {
    m_CurrBoxCount = GuildGiftMgr::Instance().GetGuildGiftBoxCount();
    const bool any = m_CurrBoxCount > 0;
    m_OneKeyBtnUB->SetStatus(any ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    // With no boxes an empty action replaces the handler, so the gray button also ignores taps and
    // no open-all request is sent for nothing.
    m_OneKeyBtnUB->OnClickBtn = any ? Action<>(this, &UIGuildGiftMainPage::OnClickOneKeyBtn) : Action<>();
    m_MaxBoxCount = static_cast<int>(SysPluginData::GetModulusValue(kMostBoxes));
    m_BoxCountLabel->SetText(Format::Captioned(
        Format::GetTextData(kBoxes),
        Format::Text(kCountOfLimit, Format::ValueFormat(m_CurrBoxCount), Format::ValueFormat(m_MaxBoxCount))));
    m_NoBoxObj->SetActive(!any);
}

void UIGuildGiftMainPage::ShowGetRewardTrailEffect(bool all) {
    const Ref<UIGuildGiftMain> window = UIGuildGiftMain::instance;
    if (!window) return;
    const Ref<UIGuildGiftBoxItem> box = window->m_CurGetReWardBox;
    // Opening everything has no single row to start from, so the trails leave from the open-all
    // button; the same happens when no box was noted.
    const Ref<Node> expFrom = all || !box ? m_OneKeyBtnObj : box->GiftExpIcon()->GetNode();
    const Ref<Node> batteryFrom = all || !box ? m_OneKeyBtnObj : box->BatteryIcon()->GetNode();
    // Both trails carry RefreshGiftBox as their callback, so that method has to cope with running
    // twice for one reward.
    FlyTrail(fx_res_trail_Exp, expFrom, m_Sp_GiftExpIcon->GetNode());
    FlyTrail(fx_res_trail_Battery, batteryFrom, m_Sp_BatteryIcon->GetNode());
}

void UIGuildGiftMainPage::FlyTrail(const Ref<Node>& asset, const Ref<Node>& from, const Ref<Node>& to) {
    // It flies over the page rather than inside the row it starts from, so that no list lays it out.
    const Ref<Node> trail = asset->Clone(GetNode());
    PlaceUnder(trail, nullptr);
    const Ref<UI_TrailEffect> mover = trail->AddComponent<UI_TrailEffect>();
    mover->speed = kTrailSpeed;
    mover->targetRange = kTrailRange;
    // Both positions are taken at launch, so the flight does not depend on the row staying where
    // it was. The copy is activated only afterwards, when its speed, range and path are set.
    mover->Init(from->Position(), to->Position(), {this, &UIGuildGiftMainPage::RefreshGiftBox});
    trail->SetActive(true);
}

void UIGuildGiftMainPage::RefreshGiftBox() {
    const Ref<UIGuildGiftMain> window = UIGuildGiftMain::instance;
    if (!window) return;
    // Released before the refresh, so boxes and the open-all button take taps again. If the main
    // window is gone there is no lock to lift and nothing is refreshed.
    window->bLockGainItem = false;
    RefreshGuildGiftBox();
    DetectGuildGiftContent();
    DetectGuildGiftOverview();
    RefreshGuildTreasure();
}

void UIGuildGiftMainPage::RefreshGuildTreasure() {
    m_GuildTreasureEndTime = SysPluginGuild::GetGuildTreasureEndTime();
    // Preview and claim share one place: exactly one of the two buttons is visible, depending on
    // whether at least one treasure is waiting.
    const bool available = SysPluginGuild::GetGuildTreasureCount() >= 1;
    m_GiftPreviewBtnObj->SetActive(!available);
    m_GiftReceiveBtnObj->SetActive(available);
    if (!available) return m_TimeLabel->SetText("");
    RefreshGuildTreasureEndTime();
}

void UIGuildGiftMainPage::RefreshGuildTreasureEndTime() {
    const float now = static_cast<float>(engine::Time::Now());
    if (m_GuildTreasureEndTime == 0 || now - LastGuildTreasureEndTimeRefreshTime < 1) return;
    // Has to be set before the expiry branch. That branch calls RefreshGuildTreasure, which calls
    // back here while a treasure is still counted; the nested call then finds a difference below 1
    // and returns. Without this order the two methods would call each other without end. The same
    // limit keeps the label from being rewritten on every fixed step.
    LastGuildTreasureEndTimeRefreshTime = now;
    if (ServerNow() < m_GuildTreasureEndTime) return m_TimeLabel->SetText(Remaining(m_GuildTreasureEndTime));
    m_TimeLabel->SetText("");
    RefreshGuildTreasure();
}

void UIGuildGiftMainPage::OnFixedStep() {
    RefreshGuildTreasureEndTime();
    // m_TimeDown is above 0 only while the opening plays. The code below the second test therefore
    // runs once, on the step that takes the timer to 0 or under.
    if (m_TimeDown <= 0) return;
    m_TimeDown -= engine::Time::kFixedStep;
    if (m_TimeDown > 0) return;
    // m_TreasuretLv still holds the level from the last SetLvLabel, so a higher one means that the
    // treasure has grown since. With enough table rows, a core level going from 19 to 20 raises it
    // from 2 to 3 and plays the level-up in place of the plain closing.
    const int reached = GiftLvToTreasureLv(SysPluginGuild::GetGuildTreasureLevel());
    if (DataTableManager::GetLevelFlagData(kBigGiftLevelUp) && reached > m_TreasuretLv) {
        DoTreasureLvUpAnimation(reached);
    } else if (m_Animator) {
        m_Animator->SetTrigger("Close");
    }
    m_GiftErrectObj->SetActive(false);
    RefreshGuildTreasure();
    // A claim still unanswered keeps Claim from sending another; its answer shows the gift as it then stands.
    m_IsTimeDown = m_AwaitingTreasure;
}

// Only the pictures and the animation change here; m_TreasuretLv follows at the next SetLvLabel.
void UIGuildGiftMainPage::DoTreasureLvUpAnimation(int level) {
    m_Treasure_Idle->SetSprite(TreasureSprite(SpriteName_TreasureOff, level));
    m_Treasure_Next->SetSprite(TreasureSprite(SpriteName_TreasureOff, level));
    if (m_Animator) m_Animator->SetTrigger("In");
}

void UIGuildGiftMainPage::OnClickGiftReceiveBtn(Ref<Node>) {
    Taps::PlayConfirm();
    if (m_IsTimeDown) return;
    // Two things hold this flag: the request and the opening animation. If the answer comes first,
    // OnFixedStep clears the flag when the opening ends; if the opening ends first,
    // OnRecvGuildTreasure clears it.
    m_IsTimeDown = true;
    m_AwaitingTreasure =
        SentOrTold(SysPluginGuild::GetGuildTreasure(CoreCallback<&UIGuildGiftMainPage::OnRecvGuildTreasure>));
    // A request that was not sent will get no answer, so nothing would be left to wait for.
    if (!m_AwaitingTreasure) m_IsTimeDown = false;
    SysPluginGuild::RegistGetGuildTreasureNotify(CoreCallback<&UIGuildGiftMainPage::OnRecvGetGuildTreasureNotify>);
    if (m_Animator) m_Animator->SetTrigger("Open");
    m_GiftErrectObj->SetActive(true);
    m_Treasure_Last->SetSprite(
        TreasureSprite(SpriteName_TreasureOn, GiftLvToTreasureLv(SysPluginGuild::GetGuildTreasureLevel())));
    // Starts the countdown that OnFixedStep runs down to close the opening, whether or not the
    // answer has arrived by then.
    m_TimeDown = kOpeningSeconds;
    m_TimeLabel->SetText("");
}

// A refused claim says why; the opening that the tap began closes on the gift still to claim. An answer that comes
// after the opening has closed shows the gift as it now stands, and Claim takes a tap again.
void UIGuildGiftMainPage::OnRecvGuildTreasure(int result, int) {
    // A refusal is shown even if the page no longer exists; only the steps after the Instance test
    // need it.
    if (result != kResultSuccess) Msg::ShowResult(result);
    if (!Instance) return;
    // Cleared before the timer is looked at, because OnFixedStep copies this value into
    // m_IsTimeDown when the opening ends.
    Instance->m_AwaitingTreasure = false;
    if (Instance->m_TimeDown > 0) return Instance->RefreshGuildTreasureEndTime();
    Instance->RefreshGuildTreasure();
    Instance->m_IsTimeDown = false;
}

void UIGuildGiftMainPage::OnRecvGetGuildTreasureNotify(int count, const int* data) {
    const Ref<UIGuildGiftMain> window = UIGuildGiftMain::instance;
    if (count == 0 || !data || !window) return;
    // The lists belong to the main window and outlive this call, so items from an earlier reward
    // must go first.
    window->listItemID.clear();
    window->listItemNum.clear();
    // The array is flat, with item and amount in turn, and count is the number of integers. A
    // count of 4 gives two rewards; with 5, the last integer has no partner and is ignored.
    for (int i = 0; i + 1 < count; i += 2) {
        window->listItemID.push_back(data[i]);
        window->listItemNum.push_back(data[i + 1]);
    }
    PopWindowManager::instance->ui_GetReward->GetReWard(window->listItemID, window->listItemNum, true);
}

void UIGuildGiftMainPage::OnClickGiftPreviewBtn(Ref<Node>) {
    Taps::PlayConfirm();
    // Borrows the shop's details window for the preview: a pack with just a name, a description
    // and a drop group is filled in, and nothing is bought.
    MallCashPackData pack;
    pack.m_NameID = kPreviewName;
    pack.m_DescriptionID = kPreviewDescription;
    pack.m_GroupDataID = GuildGiftMgr::Instance().GetDropGroupID();
    PopWindowManager::instance->SetShopInfoItemDetailsWindow(pack);
}

void UIGuildGiftMainPage::OnClickOneKeyBtn() {
    Taps::PlayConfirm();
    const Ref<UIGuildGiftMain> window = UIGuildGiftMain::instance;
    if (!window || window->bLockGainItem) return;
    // Set before the request, which carries box ID 0 and true in place of a single box's ID and
    // false.
    window->IsGetAllReward = true;
    GuildManager::UseCore(0, true);
}

void UIGuildGiftMainPage::ShowHint(Ref<Node> button, TextId text, Vec3 shift) {
    Taps::PlayConfirm();
    const Ref<HintWindow> hints = PopWindowManager::instance->hintWindow;
    // Both hint buttons share m_IsCurrShowHint, so a tap on one while the other's hint is open
    // closes that hint and opens none.
    if (!m_HintLabelItemPrefabObj || !hints) return;
    // A tap anywhere closes the hint, this button's own among them: a hint that is gone shows again.
    if (std::exchange(m_IsCurrShowHint, false) && hints->IsActive()) return hints->Close();
    const Ref<HintLabelItem> line = HintLabelItem::Create(Format::GetTextData(text), kHintWidth);
    m_IsCurrShowHint = true;
    hints->PopUp(button->Position() + shift, {line->GetNode()}, ui::Pivot::Left, true);
}

void UIGuildGiftMainPage::OnClickGiftExpHintBtn(Ref<Node> tapped) {
    ShowHint(tapped, kExpHint, {0.17f, -0.06f, 0});
}

void UIGuildGiftMainPage::OnClickGiftBatteryHintBtn(Ref<Node> tapped) {
    ShowHint(tapped, kBatteryHint, {0.17f, 0.05f, 0});
}

void UIGuildGiftMainPage::OnDisabled() {
    // The hint window is shared through PopWindowManager, so it is closed only if this page opened
    // a hint.
    if (m_IsCurrShowHint && PopWindowManager::instance && PopWindowManager::instance->hintWindow) {
        PopWindowManager::instance->hintWindow->Close();
    }
    // Reset even when there was no window to close. Of the claim, only the waiting is dropped
    // below: if the opening is still playing, m_IsTimeDown stays set and OnFixedStep clears it at
    // the end.
    m_IsCurrShowHint = false;
    // An answer lost with the connection must not keep Claim from a tap when the page shows again.
    if (std::exchange(m_AwaitingTreasure, false) && m_TimeDown <= 0) m_IsTimeDown = false;
}
