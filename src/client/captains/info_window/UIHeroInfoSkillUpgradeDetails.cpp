/*
 * Fills the skill upgrade panel from the selected captain's record and sends two requests to the
 * core: raising a skill for medals and waking the sixth slot. SetUp has to run first, since it
 * finds the nodes and clones the icons; DetectSelectHeroByID then loads the record and redraws
 * skills, medals and button in that order. Both requests answer to static handlers that reach the
 * panel through Instance, renew the record and redraw through DetectSelectHeroByID again.
 * DetectButton reads the medal count and item that DetectMedal stored, and m_IsWaitingForSkillLvUp
 * ties the button's look to a pending request.
 */
#include "client/captains/info_window/UIHeroInfoSkillUpgradeDetails.h"

#include <algorithm>
#include <charconv>

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/HeroInfoHints.h"
#include "client/captains/info_window/HeroInfoTextures.h"
#include "client/captains/info_window/UIHeroInfoMain.h"
#include "client/captains/info_window/UIHeroPowUpItemSourceWindow.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/lord/LevelUpAnimManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIIconSkill.h"
#include "core_api/enums/GameResult.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UIHeroInfoSkillUpgradeDetails);

namespace {

using Hero = HeroInfoHeroData;

constexpr TextId kUpgrade{206000007};
constexpr TextId kExchange{100004013};
constexpr TextId kCountOfMax{100002003};
constexpr TextId kAwakeningClosed{206000033};
constexpr TextId kAwakeningOpen{206000035};
constexpr TextId kAwakeningDone{206000036};
constexpr TextId kMedalsShort{206000034};
constexpr TextId kAllFull{206000078};
constexpr TextId kAllUnlockedAtTop{206000084};
constexpr int kSkillDepth = 101;
// Passed to both level-up animations, the one for a raised skill and the one for the awakening.
constexpr int kAnnouncementDepth = 50000;

HeroInfoMgr& Heroes() {
    return HeroInfoMgr::Instance();
}

/// "Not enough medals. (2 / 10)": what one training costs, beside what is held.
void SayMedalsShort() {
    Msg::Show(Format::GetTextData(kMedalsShort) + " (" +
              Format::Text(kCountOfMax, Format::ValueFormat(Heroes().GetCurrHeroMedalItemCountBySelectHero()),
                           Format::ValueFormat(Heroes().GetGoalHeroMedalItemCountBySelectHero())) +
              ")");
}

// A free function rather than a method, so the medal source window can hold it without holding the
// panel. It looks the main window up when it runs and does nothing if that is gone.
void BackToSkillUpgrade() {
    if (UIHeroInfoMain::Instance)
        UIHeroInfoMain::Instance->SwitchHeroInfoPage(HeroInfoEnums::HeroInfoPage::SKILL_UPGRADE, false);
}

}  // namespace

// Runs again whenever the page is shown, so whatever must exist once (the icon clones, the
// button's first handler) is guarded by a test of its own member. A node that is not found leaves
// its reference null, and the code that uses it later tests for that.
void UIHeroInfoSkillUpgradeDetails::SetUp() {
    if (!Instance) Instance = this;
    m_IsWaitingForSkillLvUp = false;
    m_HintLabelItemPrefabObj = LoadPart(HINT_LABEL_ITEM_PREFAB_PATH);
    if ((m_BgBtnObj = Find("Static/BgBtn")))
        ui::Listen(m_BgBtnObj).click = {this, &UIHeroInfoSkillUpgradeDetails::OnClickBgBtn};
    m_HeroIconSkillPrefabObj = LoadPart(HERO_ICON_SKILL_PREFAB_PATH);
    m_SkillObj = Find("Skills");
    // The list is filled once per panel. Without the first test, a second SetUp would clone
    // another set of icons under the same slots.
    if (!m_IconSkillList && m_HeroIconSkillPrefabObj && m_SkillObj) {
        m_IconSkillList.Emplace();
        for (int slot = 0; slot < Hero::kSkillSlots; ++slot) {
            m_SkillObjArr.at(slot) = Find("Skills/" + std::to_string(slot));
            if (!m_SkillObjArr.at(slot)) {
                // The empty entry keeps list index and slot number equal; skipping it would shift
                // the icons of the later slots. SetIcon returns early on such an entry.
                m_IconSkillList->push_back(nullptr);
                continue;
            }
            const Ref<Node> node = m_HeroIconSkillPrefabObj->Clone(m_SkillObjArr.at(slot));
            PlaceUnder(node, nullptr);
            // The name is data: OnClickHeroSkillDescription parses it back to learn which slot was
            // tapped, so renaming these nodes breaks the hints.
            node->SetName(std::to_string(slot));
            node->SetActive(false);
            node->GetOrAddComponent<ui::HitBox>();
            const Ref<UIIconSkill> icon = node->GetComponent<UIIconSkill>();
            if (icon) {
                icon->SetUp();
                icon->SetSkillIcon("");
                icon->ToggleBg(slot != Hero::kAwakeningSlot);
                icon->SetSkillLv(0);
                icon->ShowIconHeroGrayScale(true);
            }
            m_IconSkillList->push_back(icon);
        }
    }
    if ((m_AwakeningSkillUnlockBtnObj = Find("Skills/5/UnlockBtn")))
        ui::Listen(m_AwakeningSkillUnlockBtnObj).click = {
            this, &UIHeroInfoSkillUpgradeDetails::OnClickAwakeningSkillUnlockBtn};
    if ((m_AwakeningSkillIconLockObj = Find("Skills/5/IconLock")))
        ui::Listen(m_AwakeningSkillIconLockObj).click = {
            this, [this] { OnClickHeroSkillDescription(m_AwakeningSkillIconLockObj); }};
    m_AwakeningSkillProgressBar = Find<ui::ProgressBar>("Skills/5/Progress");
    m_AwakeSkillUnlockFxObj = Find("Skills/5/UIFxHeroAwakeSkillUnlock");
    m_AwakeSkillUnlockFxIconPointObj = Find("Skills/5/UIFxHeroAwakeSkillUnlock/Icon_Point");
    m_AwakeSkillUnlockFxStep1Obj = Find("Skills/5/UIFxHeroAwakeSkillUnlock/fx/step1");
    m_HintPosObj = Find("Skills/HintPos");
    m_ItemIconPrefabObj = LoadPart(ITEM_ICON_PREFAB_PATH);
    m_ExchangeObj = Find("Exchange");
    if ((m_ExchangeBtnObj = Find("Exchange/ExchangeBtn")))
        ui::Listen(m_ExchangeBtnObj).click = {this, &UIHeroInfoSkillUpgradeDetails::OnClickExchangeBtn};
    if ((m_ExchangeLabel = Find<ui::Label>("Exchange/ExchangeLabel")))
        m_ExchangeLabel->SetText(Format::GetTextData(kExchange));
    m_ExcahgneMedalIcon = Find<ui::Picture>("Exchange/ExchangeBtn/MedalIcon/Icon");
    m_MedalObj = Find("Medal");
    m_MedalIcon = Find<ui::Picture>("Medal/MedalIcon/Icon");
    m_MedalLabel = Find<ui::Label>("Medal/MedalLabel");
    m_MedalProgressBar = Find<ui::ProgressBar>("Medal/Progress");
    if ((m_MedalSourceBtnObj = Find("Medal/Btns/MedalSourceBtn")))
        ui::Listen(m_MedalSourceBtnObj).click = {this, &UIHeroInfoSkillUpgradeDetails::OnClickMedalSourceBtn};
    if ((m_ExchangeHintLabel = Find<ui::Label>("Info/ExchangeHintLabel")))
        m_ExchangeHintLabel->SetText(Format::GetTextData(kAllUnlockedAtTop));
    m_SkillUpgradeBtnObj = Find("Btns/SkillUpgradeBtn");
    // Set up on the first find alone. Later runs skip this block and leave in place the click
    // handler that DetectButton chose.
    if (!m_SkillUpgradeBtnSLB && m_SkillUpgradeBtnObj &&
        (m_SkillUpgradeBtnSLB = m_SkillUpgradeBtnObj->Find<UniversalButton>("UniversalButton"))) {
        m_SkillUpgradeBtnSLB->SetUp(ButtonEnum::BLUE, {this, &UIHeroInfoSkillUpgradeDetails::OnClickSkillUpgradeBtn});
        m_SkillUpgradeBtnSLB->ShowText(Format::GetTextData(kUpgrade));
        m_SkillUpgradeBtnSLB->SetActive(true);
    }
}

// Also serves as the callback of the exchange window, so it must be able to redraw the whole panel
// from an ID alone.
void UIHeroInfoSkillUpgradeDetails::DetectSelectHeroByID(int heroID) {
    m_SelectHeroID = heroID;
    // An ID without a record leaves m_SelectHeroData null and the old picture on screen; the click
    // handlers that need the record test it and return.
    if (!(m_SelectHeroData = Heroes().GetHeroInfoHeroDataByID(heroID))) return;
    DetectSkill();
    DetectExchangeIcon();
    // Must precede DetectButton, which may overwrite the medal label using the count and item
    // stored here.
    DetectMedal();
    DetectButton();
}

void UIHeroInfoSkillUpgradeDetails::DetectSkill() {
    if (!m_SkillObj || !m_SelectHeroData || !m_SelectHeroData->HasSkills() || !m_IconSkillList) return;
    const Hero& hero = *m_SelectHeroData;
    // Stops at the shorter of the icon list and the ID array. An ID below 1 marks a slot without a
    // skill, whose node is hidden rather than redrawn.
    for (int slot = 0; slot < std::ssize(*m_IconSkillList) && slot < std::ssize(hero.m_HeroSkillIDArr); ++slot) {
        const int id = hero.m_HeroSkillIDArr.at(slot);
        if (id >= 1) SetIcon(slot, id, hero.m_HeroSkillLvArr.at(slot));
        ShowIfPresent(m_SkillObjArr.at(slot), id >= 1);
    }
    // DetectAwakening dereferences m_SelectHeroData without a test of its own and relies on the
    // one at the top of this method.
    DetectAwakening();
    m_SkillObj->SetActive(true);
}

void UIHeroInfoSkillUpgradeDetails::SetIcon(int slot, int skillID, int skillLv) {
    const Ref<UIIconSkill>& icon = m_IconSkillList->at(slot);
    if (!icon) return;
    // DetectSkill already filters IDs below 1, so from there it is a negative level that hides the
    // icon. Level 0 passes and is drawn in grey below.
    if (skillID < 1 || skillLv < 0) {
        icon->SetActive(false);
        return;
    }
    icon->SetUp();
    if (const Maybe<SkillData> row = SysPluginData::GetSkillData(skillID)) icon->SetSkillIcon(row->m_IconName);
    icon->ToggleBg(slot != Hero::kAwakeningSlot);
    icon->SetSkillLv(skillLv);
    // The awakening slot shows no level number, so this has to follow SetSkillLv.
    if (slot == Hero::kAwakeningSlot) icon->ShowSkillLv(false);
    icon->ShowIconHeroGrayScale(skillLv == 0);
    const Ref<Node> node = icon->GetNode();
    // The lambda holds its own reference to the node, because the local one ends with this call
    // while the tap comes later.
    ui::Listen(node).click = {this, [this, node] { OnClickHeroSkillDescription(node); }};
    node->SetLocalPosition({});
    node->SetLocalScale({1, 1, 1});
    icon->SetDepth(kSkillDepth);
    icon->SetActive(true);
}

// Picks one of several states for the sixth slot: locked, ready to be woken, or already woken. The
// hint text, the unlock button and the lock icon are decided together and applied at the end, so
// they cannot disagree.
void UIHeroInfoSkillUpgradeDetails::DetectAwakening() {
    if (!m_AwakeningSkillUnlockBtnObj || !m_AwakeningSkillIconLockObj || !m_AwakeningSkillProgressBar) return;
    const Hero& hero = *m_SelectHeroData;
    // Two conditions must hold: the skill levels pass the manager's check, and the core reports
    // that this captain may be woken. If either fails, the lock is shown in place of the button.
    const bool open = HeroInfoMgr::CheckHeroAllSkillIsHighLevel(hero.m_HeroSkillIDArr, hero.m_HeroSkillLvArr) &&
                      SysPluginCaptain::IsCaptainSkillWakeUp(m_SelectHeroID);
    TextId hint = kAwakeningDone;
    bool unlock = true, lock = false;
    if (!open) {
        hint = kAwakeningClosed, unlock = false, lock = true;
    } else if (HeroInfoMgr::CheckIsAwakeningSkillWakeUp(hero.m_HeroSkillIDArr, hero.m_HeroSkillLvArr)) {
        unlock = false;
    } else if (Heroes().CheckHasAwakeningSkillByHeroID(m_SelectHeroID)) {
        hint = kAwakeningOpen;
    }
    // Replaces the text that SetUp put on this label, so the wording seen after a redraw is the
    // one chosen here.
    SetTextIfPresent(m_ExchangeHintLabel, Format::GetTextData(hint));
    m_AwakeningSkillUnlockBtnObj->SetActive(unlock);
    m_AwakeningSkillIconLockObj->SetActive(lock);
    // Progress is the number of skills at the top level out of five: 3 at the top gives 3 / 5 =
    // 0.6. The count runs over the whole level array, so a sixth match would give 1.2, which the
    // clamp cuts to 1.
    const auto top = std::ranges::count(hero.m_HeroSkillLvArr, Hero::kTopSkillLevel);
    m_AwakeningSkillProgressBar->SetValue(std::clamp(static_cast<float>(top) / 5.0f, 0.0f, 1.0f));
    m_AwakeningSkillProgressBar->SetActive(true);
}

void UIHeroInfoSkillUpgradeDetails::DetectExchangeIcon() {
    if (!m_ExcahgneMedalIcon) return;
    if (const Maybe<ItemData> common = Heroes().GetExchangeCommonItemDataBySelectHero())
        ShowItemTexture(m_ExcahgneMedalIcon, common->GetIconPath());
}

// The counts and the item come from manager calls that take no hero ID, unlike the skills, which
// come from the record fetched for m_SelectHeroID. The two agree as long as the manager's
// selection is the hero shown here.
void UIHeroInfoSkillUpgradeDetails::DetectMedal() {
    if (!m_MedalObj || !m_SelectHeroData) return;
    m_CurrMedalCount = Heroes().GetCurrHeroMedalItemCountBySelectHero();
    m_GoalMedalCount = Heroes().GetGoalHeroMedalItemCountBySelectHero();
    // With no item there is no name or icon to draw, so the medal area is left as it was. The
    // counts are already stored by then, and m_ItemData is empty, which DetectButton tests.
    if (!(m_ItemData = Heroes().GetHeroMedalItemDataBySelectHero())) return;
    ShowItemTexture(m_MedalIcon, m_ItemData->GetIconPath());
    const std::string name = Format::GetTextData(m_ItemData->m_NameID) + " ";
    // A price of 0 leaves nothing to compare with, so the label shows the held count alone instead
    // of "held / price".
    SetTextIfPresent(m_MedalLabel, m_GoalMedalCount == 0
                                       ? name + Format::ValueFormat(m_CurrMedalCount)
                                       : name + Format::Text(kCountOfMax, Format::ValueFormat(m_CurrMedalCount),
                                                             Format::ValueFormat(m_GoalMedalCount)));
    // With 3 medals held and a price of 10 the bar stands at 0.3; with 12 held the share is 1.2
    // and is clamped to 1. A negative price is replaced by 1 before dividing.
    if (m_MedalProgressBar) {
        // A price of 0 is met by any medal held.
        const float share = m_GoalMedalCount == 0 ? (m_CurrMedalCount > 0 ? 1.0f : 0.0f)
                                                  : static_cast<float>(m_CurrMedalCount) /
                                                        static_cast<float>(m_GoalMedalCount < 0 ? 1 : m_GoalMedalCount);
        m_MedalProgressBar->SetValue(std::clamp(share, 0.0f, 1.0f));
    }
    m_MedalObj->SetActive(true);
}

// Sets the button's colour and its click handler as a pair, so that a grey button still answers a
// tap by saying why it is grey. Fullness is tested before medals, because a captain with nothing
// left to raise should not be told to collect more.
void UIHeroInfoSkillUpgradeDetails::DetectButton() {
    if (!m_SkillUpgradeBtnSLB) return;
    if (Heroes().CheckAllHeroSkillIsFullByHeroID(m_SelectHeroID)) {
        m_SkillUpgradeBtnSLB->SetStatus(ButtonEnum::GRAY);
        m_SkillUpgradeBtnSLB->OnClickBtn = {this, &UIHeroInfoSkillUpgradeDetails::OnClickSkillUpgradeGrayBtnFullSkill};
        // Rewrites the label from DetectMedal without the price, since nothing remains to be
        // bought.
        if (m_ItemData)
            SetTextIfPresent(m_MedalLabel,
                             Format::GetTextData(m_ItemData->m_NameID) + " " + Format::ValueFormat(m_CurrMedalCount));
        ShowIfPresent(m_ExchangeObj, false);
    } else if (Heroes().CheckIsEnoughMedalBySelectHero()) {
        m_SkillUpgradeBtnSLB->SetStatus(ButtonEnum::BLUE);
        m_SkillUpgradeBtnSLB->OnClickBtn = {this, &UIHeroInfoSkillUpgradeDetails::OnClickSkillUpgradeBtn};
        ShowIfPresent(m_ExchangeObj, true);
    } else {
        // The exchange stays visible here, as it is one way to get the missing medals.
        m_SkillUpgradeBtnSLB->SetStatus(ButtonEnum::GRAY);
        m_SkillUpgradeBtnSLB->OnClickBtn = {this,
                                            &UIHeroInfoSkillUpgradeDetails::OnClickSkillUpgradeGrayBtnNotEnoughMedal};
        ShowIfPresent(m_ExchangeObj, true);
    }
    // One training at a time: while one waits for its answer, Upgrade takes no other, and shows it.
    if (m_IsWaitingForSkillLvUp) m_SkillUpgradeBtnSLB->SetStatus(ButtonEnum::GRAY);
}

// Upgrades

void UIHeroInfoSkillUpgradeDetails::OnClickSkillUpgradeBtn() {
    // Grey as the finger came down, while a training waited, Train trains nothing, though a refusal lit it meanwhile.
    if (m_SkillUpgradeBtnSLB && m_SkillUpgradeBtnSLB->PressedGrey()) return;
    CheckIsCurrShowHint();
    if (!m_SelectHeroData || m_SelectHeroData->m_HeroSkillLvArr.empty()) return;
    // Counts are read afresh at the tap instead of taken from m_CurrMedalCount, which dates from
    // the last redraw.
    const int held = Heroes().GetCurrHeroMedalItemCountBySelectHero();
    const int cost = Heroes().GetGoalHeroMedalItemCountBySelectHero();
    if (held < cost) return SayMedalsShort();
    // These are copies, so renewing the record cannot change them. OnHeroSkillLvUp needs the old
    // levels to find which skill the core raised.
    m_BeforeHeroSkillIDArr = m_SelectHeroData->m_HeroSkillIDArr;
    m_BeforeHeroSkillLvArr = m_SelectHeroData->m_HeroSkillLvArr;
    // The medals are spent when the answer comes, so a second tap before it would pay twice for what it saw.
    if (m_IsWaitingForSkillLvUp) return;
    // Set before the request goes out, so that an answer arriving during the call would still find
    // the flag to clear. DetectButton then greys the button while keeping this handler on it.
    m_IsWaitingForSkillLvUp = true;
    DetectButton();
    // If the request cannot be sent, no answer will follow, so the handler is called directly with
    // a failure. That clears the waiting flag and restores the button; without it, the button
    // would stay grey.
    if (!SysPluginCaptain::CaptainSkillLvUp(m_SelectHeroID, m_SelectHeroData->m_CaptainTypeData.m_MedalItem, cost,
                                            CoreCallback<&UIHeroInfoSkillUpgradeDetails::OnHeroSkillLvUp>))
        OnHeroSkillLvUp(GameResult::CONNECTION_LOST, m_SelectHeroID, m_SelectHeroData->m_CaptainTypeData.m_MedalItem);
}

// Compares slot by slot and returns the first match. Levels {3, 2, 0} before and {3, 3, 0} after,
// with equal IDs, give slot 1.
int UIHeroInfoSkillUpgradeDetails::RaisedSlot(const std::vector<int>& beforeIDs, const std::vector<int>& beforeLevels,
                                              const std::vector<int>& afterIDs, const std::vector<int>& afterLevels) {
    for (int slot = 0; slot < std::ssize(afterLevels); ++slot) {
        // The four arrays may differ in length; the search ends at the first slot that one of them
        // lacks.
        if (slot >= std::ssize(beforeLevels) || slot >= std::ssize(beforeIDs) || slot >= std::ssize(afterIDs)) break;
        // The ID must be unchanged too, so a different skill placed in the slot does not count as
        // a raise. Neither does a jump of two levels.
        if (beforeIDs.at(slot) == afterIDs.at(slot) && afterLevels.at(slot) == beforeLevels.at(slot) + 1) return slot;
    }
    return -1;
}

void UIHeroInfoSkillUpgradeDetails::OnHeroSkillLvUp(int result, int heroID, int /*itemID*/) {
    const Ref<UIHeroInfoSkillUpgradeDetails> panel = Instance;
    if (panel) {
        // Cleared before the result is looked at, so a refused upgrade also frees the button for
        // another try.
        panel->m_IsWaitingForSkillLvUp = false;
        panel->DetectButton();
    }
    if (result != GameResult::BASIC_SUCCESS) return SysPlugin::ShowResultCode(result);
    // The record is renewed even when the window has closed since.
    Heroes().RefreshHeroDataByHeroID(heroID);
    if (!panel) return;
    if (const Shared<Hero> after = Heroes().GetHeroInfoHeroDataByID(heroID)) {
        // Read after the refresh, so these are the new levels. An unknown hero or no raised slot
        // skips the animation, while the redraw below still happens.
        panel->m_AfterHeroSkillIDArr = after->m_HeroSkillIDArr;
        panel->m_AfterHeroSkillLvArr = after->m_HeroSkillLvArr;
        const int slot = RaisedSlot(panel->m_BeforeHeroSkillIDArr, panel->m_BeforeHeroSkillLvArr,
                                    panel->m_AfterHeroSkillIDArr, panel->m_AfterHeroSkillLvArr);
        if (slot >= 0) {
            const int level = panel->m_AfterHeroSkillLvArr.at(slot);
            LevelUpAnimManager::Instance().ShowHeroSkillUpgradeAnim(heroID, slot, level - 1, level, kAnnouncementDepth);
        }
    }
    panel->DetectSelectHeroByID(heroID);
    panel->DetectMedal();
}

void UIHeroInfoSkillUpgradeDetails::OnClickSkillUpgradeGrayBtnNotEnoughMedal() {
    CheckIsCurrShowHint();
    SayMedalsShort();
}

// Explains a tap on the button when DetectButton found every skill full. Which message appears
// depends on whether the captain's skills have passed the level check for awakening.
void UIHeroInfoSkillUpgradeDetails::OnClickSkillUpgradeGrayBtnFullSkill() {
    CheckIsCurrShowHint();
    if (!m_SelectHeroData) return;
    const Hero& hero = *m_SelectHeroData;
    if (HeroInfoMgr::CheckHeroAllSkillIsHighLevel(hero.m_HeroSkillIDArr, hero.m_HeroSkillLvArr)) {
        if (!SysPluginCaptain::IsCaptainSkillWakeUp(m_SelectHeroID)) return;
        if (HeroInfoMgr::CheckIsAwakeningSkillWakeUp(hero.m_HeroSkillIDArr, hero.m_HeroSkillLvArr))
            return Msg::Show(kAwakeningDone);
        Msg::Show(Heroes().CheckHasAwakeningSkillByHeroID(m_SelectHeroID) ? kAwakeningOpen : kAwakeningDone);
        return;
    }
    const bool full = Heroes().CheckAllHeroSkillIsFullBySelectHero();
    if (!full && Heroes().CheckIsEnoughMedalBySelectHero()) return;
    // Reached when all skills are full or the medals do not suffice; fullness wins if both are
    // true.
    full ? Msg::Show(kAllFull) : SayMedalsShort();
}

// Awakening

void UIHeroInfoSkillUpgradeDetails::OnClickAwakeningSkillUnlockBtn() {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
    if (!m_SelectHeroData) return;
    // A captain that the core does not yet let wake gets the slot's hint instead of a request.
    if (!SysPluginCaptain::IsCaptainSkillWakeUp(m_SelectHeroID)) return ShowHint(Hero::kAwakeningSlot);
    // As with the skill upgrade, a request that cannot be sent is reported through its own answer
    // handler, so failures take one path.
    if (!SysPluginCaptain::CaptainSkillWakeUp(
            m_SelectHeroID, CoreCallback<&UIHeroInfoSkillUpgradeDetails::OnHeroAwakeningSkillLevelUp>))
        OnHeroAwakeningSkillLevelUp(GameResult::CONNECTION_LOST, m_SelectHeroID);
}

void UIHeroInfoSkillUpgradeDetails::OnHeroAwakeningSkillLevelUp(int result, int heroID) {
    if (result != GameResult::BASIC_SUCCESS) return SysPlugin::ShowResultCode(result);
    // Comes before the panel test, so the record is renewed even if the panel is gone by the time
    // the answer arrives.
    Heroes().RefreshHeroDataByHeroID(heroID);
    const Ref<UIHeroInfoSkillUpgradeDetails> panel = Instance;
    if (!panel) return;
    // The page points this at the hero stage when it has one, so the stage's effect starts
    // together with the panel's.
    if (panel->OnShowAwakeFxObjCallback) panel->OnShowAwakeFxObjCallback(true);
    panel->ShowAwakeSkilUnlockFx(true);
    panel->DetectSelectHeroByID(heroID);
    // Leaves the unlock effect on screen for 4 seconds before AfterAwakening hides it and starts
    // the announcement.
    engine::Tween::After(m_DelayAwakeningSkillUpgradeAnimTime, {panel, &UIHeroInfoSkillUpgradeDetails::AfterAwakening});
}

void UIHeroInfoSkillUpgradeDetails::AfterAwakening() {
    ShowAwakeSkilUnlockFx(false);
    LevelUpAnimManager::Instance().ShowHeroAwakeningSkillUpgradeAnim(m_SelectHeroID, kAnnouncementDepth);
    DetectSelectHeroByID(m_SelectHeroID);
}

void UIHeroInfoSkillUpgradeDetails::ShowAwakeSkilUnlockFx(bool show) {
    if (!m_AwakeSkillUnlockFxObj) return;
    m_AwakeSkillUnlockFxObj->SetActive(show);
    if (show) return;
    // Hiding also puts both nodes back to scale 1, so the next showing does not begin from
    // whatever scale they were left at.
    if (m_AwakeSkillUnlockFxIconPointObj) m_AwakeSkillUnlockFxIconPointObj->SetLocalScale({1, 1, 1});
    if (m_AwakeSkillUnlockFxStep1Obj) m_AwakeSkillUnlockFxStep1Obj->SetLocalScale({1, 1, 1});
}

// Hints and the other windows

void UIHeroInfoSkillUpgradeDetails::CheckIsCurrShowHint() {
    // The flag records that this panel popped a hint, so Close is not called when it has none of
    // its own open. Disabling the panel comes through here as well.
    if (!m_IsCurrShowHint) return;
    HeroInfoHints::Close();
    m_IsCurrShowHint = false;
}

void UIHeroInfoSkillUpgradeDetails::OnClickHeroSkillDescription(Ref<Node> tapped) {
    Taps::PlayConfirm();
    if (!m_HintLabelItemPrefabObj || !tapped) return;
    int slot = Hero::kAwakeningSlot;
    // The lock icon comes from the panel's own layout and its name is not a slot number, so it is
    // recognised by identity. Other nodes carry their slot as a name: "3" gives 3. If the name
    // does not parse, from_chars leaves slot at the awakening slot.
    if (tapped != m_AwakeningSkillIconLockObj) {
        const std::string& name = tapped->Name();
        std::from_chars(name.data(), name.data() + name.size(), slot);
    }
    ShowHint(slot);
}

void UIHeroInfoSkillUpgradeDetails::ShowHint(int slot) {
    // Closes the previous hint first, so a tap on a second skill replaces the lines instead of
    // adding to them.
    CheckIsCurrShowHint();
    const Maybe<HeroInfoHeroSkillHintData> hint = Heroes().GetHeroSkillHintDataMap(m_SelectHeroID, slot);
    if (!hint || !m_HintPosObj) return;
    const std::vector<Ref<Node>> lines = HeroInfoHints::SkillLines(*hint);
    if (lines.empty()) return;
    m_HintObjArr = lines;
    // Set once there are lines to show; the early returns above leave it false, as nothing was
    // popped.
    m_IsCurrShowHint = true;
    HeroInfoHints::Pop(m_HintPosObj->Position(), lines);
}

void UIHeroInfoSkillUpgradeDetails::OnClickExchangeBtn() {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
    if (!PopWindowManager::instance) return;
    PopWindowManager::instance->SetHeroMedalExchangeWindow(
        m_SelectHeroID, {this, &UIHeroInfoSkillUpgradeDetails::DetectSelectHeroByID});
}

void UIHeroInfoSkillUpgradeDetails::OnClickMedalSourceBtn() {
    Taps::PlayConfirm();
    // The window needs the captain's own data ID, so a captain without an instance, or a locked
    // one, opens nothing.
    if (!m_SelectHeroData || !m_SelectHeroData->m_CaptainInstance || SysPluginCaptain::IsCaptainLock(m_SelectHeroID))
        return;
    if (!PopWindowManager::instance) return;
    static const Action<> back = &BackToSkillUpgrade;
    PopWindowManager::instance->SetHeroPowUpItemSourceWindow(UIHeroPowUpItemSourceWindow::SourceType::SKILL_UPGRADE,
                                                             m_SelectHeroData->m_CaptainInstance->m_DataID,
                                                             m_SelectHeroData->m_CaptainTypeData.m_MedalItem, back);
}
