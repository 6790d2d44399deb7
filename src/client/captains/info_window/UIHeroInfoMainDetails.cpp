/*
 * Fills the main page's panel for one captain and answers its taps. SetUp finds the nodes and
 * loads the templates that the rest relies on, so it has to run first. DetectSelectHeroByID then
 * fetches the captain's record from HeroInfoMgr and runs one Detect method per block, with a
 * layout that depends on whether the captain is owned. A tap first closes an open hint, then
 * switches the page through a callback, opens another window, pops a hint or asks the core to
 * unlock the captain. The unlock's answer comes to OnHeroUnlock, which reaches the panel through
 * Instance and fills it again.
 */
#include "client/captains/info_window/UIHeroInfoMainDetails.h"

#include <charconv>

#include <fmt/format.h>

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/HeroInfoHints.h"
#include "client/captains/info_window/UIHeroInfoHeroExcelItem.h"
#include "client/captains/info_window/UIHeroInfoMain.h"
#include "client/captains/info_window/UIHeroInfoStarList.h"
#include "client/captains/info_window/UIHeroPowUpItemSourceWindow.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIIconSkill.h"
#include "core_api/enums/GameResult.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UIHeroInfoMainDetails);

namespace {

using HeroListType = HeroInfoEnums::HeroListType;
using HeroInfoPage = HeroInfoEnums::HeroInfoPage;

constexpr TextId kStarCapNotReached{206000004};
constexpr TextId kAtTopLevel{206000005};
constexpr TextId kSkillsTitle{206000006};
constexpr TextId kSkillUpgrade{206000007};
constexpr TextId kBasicPower{206000008};
constexpr TextId kLevelPart{206000009};
constexpr TextId kSkillPart{206000032};
constexpr TextId kMedalsShort{206000034};
constexpr TextId kBuildingPart{206000077};
constexpr TextId kPower{201010020};
constexpr TextId kTroops{101000032};
constexpr TextId kLevelOfMax{100006009};
constexpr TextId kCountOfMax{100002003};
constexpr TextId kSummon{203110007};
// The building type whose name and level head the building line of the troop hint.
constexpr int kGovernmentCentre = 101;
constexpr int kFullStars = HeroInfoHeroData::kFullStars;
// Used twice: as the top level when the table has no row for full stars, and as the highest cap
// for which OnClickUseExpBtn shows a message.
constexpr int kDefaultTopLevel = 50;
constexpr int kSkillDepth = 101;
constexpr float kSkillIconScale = 0.55f;
constexpr std::string_view kLostTexture = "Icons/Temp/Lost";
// Indexed by type minus one, so the order of the entries has to follow the type values from 1 to
// 6.
constexpr int kExcelNames[] = {206000056, 206000058, 206000060, 206000062, 206000064, 206000066};

/// "[FFAE00]n[-]" and "m" in the pattern "{0}/{1}".
std::string CountOf(int current, int most) {
    return Format::Text(kCountOfMax, "[FFAE00]" + Format::ValueFormat(current) + "[-]", Format::ValueFormat(most));
}

// The filled part of a bar, kept within 0 and 1. 30 of 120 gives 0.25 and 150 of 120 gives 1. A
// negative maximum is replaced by 1, so 5 of -3 is also full. With a maximum of zero the quotient
// is not usable, and the check below returns before it is read: 5 of 0 is full.
float Fraction(int currNum, int maxNum) {
    const float share = static_cast<float>(currNum) / static_cast<float>(maxNum < 0 ? 1 : maxNum);
    // Nothing of nothing is an empty bar.
    if (maxNum == 0) return currNum > 0 ? 1.0f : 0.0f;
    return std::clamp(share, 0.0f, 1.0f);
}

}  // namespace

// The node is stored even when it is null, so users of the field must allow for that. The tap is
// attached only to a node that was found.
void UIHeroInfoMainDetails::Bind(std::string_view path, Ref<Node>& node, void (UIHeroInfoMainDetails::*tap)()) {
    if ((node = Find(path)) && tap) ui::Listen(node).click = {this, tap};
}

// Returns the button inside `holder`, ready with text and tap, or null when there is neither a
// built-in button nor a loaded template. In SetUp the template must therefore be loaded before the
// first call.
Ref<UniversalButton> UIHeroInfoMainDetails::MakeButton(const Ref<Node>& holder, int textId,
                                                       void (UIHeroInfoMainDetails::*tap)()) {
    if (!holder) return nullptr;
    // A holder of the kit comes with its button; a bare anchor gets one from the template.
    Ref<UniversalButton> button = holder->Find<UniversalButton>("UniversalButton");
    if (!button && m_UniversalButtonPrefabObj) {
        // The clone is a wrapper: the button sits below it under the same name that was looked for
        // in the holder.
        const Ref<Node> node = m_UniversalButtonPrefabObj->Clone(holder);
        PlaceUnder(node, nullptr);
        button = node->Find<UniversalButton>("UniversalButton");
    }
    if (!button) return nullptr;
    button->SetUp(ButtonEnum::BLUE, {this, tap});
    button->ShowText(Format::GetTextData(textId));
    button->SetActive(true);
    return button;
}

void UIHeroInfoMainDetails::SetUp() {
    // OnHeroUnlock finds the panel through this slot, which the first panel set up keeps.
    if (!Instance) Instance = this;
    m_HintLabelItemPrefabObj = LoadPart(HINT_LABEL_ITEM_PREFAB_PATH);
    Bind("Static/BgBtn", m_BgBtnObj, &UIHeroInfoMainDetails::OnClickBgBtn);
    m_HeroExcelItemPrefabObj = LoadPart(HERO_EXCEL_ITEM_PREFAB_PATH);
    m_IntroObj = Find("Intro");
    m_IntroBg = Find<ui::Sprite>("Intro/Static/Bg");
    m_IntroHeroName = Find<ui::Label>("Intro/Name/NameLabel");
    m_ExcelRootObj = Find("Intro/Excel");
    m_ExcelTable = Find<ui::Table>("Intro/Excel/Table");
    Bind("Intro/IntroBtn", m_IntroBtnObj, &UIHeroInfoMainDetails::OnClickIntroBtn);
    m_StarObj = Find("Star");
    m_StarList = Find<UIHeroInfoStarList>("Star/StarList/HeroInfoStarList");
    // This tap is a starting value; DetecttStarCount binds the button again for each captain it
    // shows the button for.
    Bind("Star/Btns/StarUpgradeBtn", m_StarUpgradeBtnObj, &UIHeroInfoMainDetails::OnClickStarUpgradeBtn);
    m_StarUpgradeBtnIcon = Find<ui::Sprite>("Star/Btns/StarUpgradeBtn/Icon");
    m_StarUpgradeBtnBg = Find<ui::Sprite>("Star/Btns/StarUpgradeBtn/Bg");
    m_PowerObj = Find("Power");
    m_PowerTitleLabel = Find<ui::Label>("Power/Info/TitleLabel");
    m_PowerLabel = Find<ui::Label>("Power/Info/PowerLabel");
    Bind("Power/Btns/PowerQandABtn", m_PowerQandABtnObj, &UIHeroInfoMainDetails::OnClickPowerQandABtn);
    m_TroopObj = Find("Troop");
    m_TroopTitleLabel = Find<ui::Label>("Troop/Info/TitleLabel");
    m_TroopCountLabel = Find<ui::Label>("Troop/Info/TroopCountLabel");
    Bind("Troop/Btns/TroopQandABtn", m_TroopQandABtnObj, &UIHeroInfoMainDetails::OnClickTroopQandABtn);
    m_ExpObj = Find("Exp");
    m_ExpLvLabel = Find<ui::Label>("Exp/ExpInfo/LvLabel");
    m_ExpLabel = Find<ui::Label>("Exp/ExpInfo/ExpLabel");
    m_ExpProgressBar = Find<ui::ProgressBar>("Exp/Progress");
    Bind("Exp/Btns/UseExpBtn", m_UseExpBtnObj, &UIHeroInfoMainDetails::OnClickUseExpBtn);
    m_HeroIconSkillPrefabObj = LoadPart(HERO_ICON_SKILL_PREFAB_PATH);
    m_SkillObj = Find("Skill");
    m_SkillTitleLabel = Find<ui::Label>("Skill/TitleLabel");
    SetTextIfPresent(m_SkillTitleLabel, Format::GetTextData(kSkillsTitle));
    m_SkillTable = Find<ui::Table>("Skill/SkillList/Table");
    m_MedalObj = Find("Medal");
    m_MedalIcon = Find<ui::Picture>("Medal/MedalIcon/Icon");
    m_MedalLabel = Find<ui::Label>("Medal/MedalLabel");
    m_MedalProgressBar = Find<ui::ProgressBar>("Medal/Progress");
    Bind("Medal/Btns/MedalSourceBtn", m_MedalSourceBtnObj, &UIHeroInfoMainDetails::OnClickMedalSourceBtn);
    // Has to come before the two MakeButton calls below, which clone it for holders without a
    // button of their own.
    m_UniversalButtonPrefabObj = LoadPart(UNIVERSAL_BUTTON_PREFAB_PATH);
    m_SkillUpgradeBtnObj = Find("Btns/SkillUpgradeBtn");
    // A second SetUp keeps the button it already has instead of making another one in the same
    // holder.
    if (!m_SkillUpgradeBtnSLB) {
        m_SkillUpgradeBtnSLB =
            MakeButton(m_SkillUpgradeBtnObj, kSkillUpgrade, &UIHeroInfoMainDetails::OnClickSkillUpgradeBtn);
        if (m_SkillUpgradeBtnSLB) m_SkillUpgradeBtnSLBObj = m_SkillUpgradeBtnSLB->GetNode();
    }
    m_SummonBtnObj = Find("Btns/SummonBtn");
    // Starts out blue with the unlocking tap; DetectSummonBtn changes both when the captain's
    // medals are short.
    if (!m_SummonSLB) {
        m_SummonSLB = MakeButton(m_SummonBtnObj, kSummon, &UIHeroInfoMainDetails::OnClickSummonBtn);
        if (m_SummonSLB) m_SummonBtnSLBObj = m_SummonSLB->GetNode();
    }
    Bind("Btns/BlackArea", m_BlackAreaObj, &UIHeroInfoMainDetails::OnClickBlackAreaObj);
    // Stays hidden until ShowBlackAreaObj asks for it.
    ShowIfPresent(m_BlackAreaObj, false);
}

void UIHeroInfoMainDetails::DetectSelectHeroByID(int heroID) {
    // The id is kept even when no record is found. The blocks then stay as they were and the
    // record is null, which is why the taps test the record again before using it.
    m_SelectHeroID = heroID;
    m_SelectHeroData = HeroInfoMgr::Instance().GetHeroInfoHeroDataByID(heroID);
    if (!m_SelectHeroData) return;
    SetIntroHeroName(Format::GetTextData(m_SelectHeroData->m_CaptainTypeData.m_NameID));
    DetectIntroBg();
    DetectExcel();
    // From here several blocks ask HeroInfoMgr for values of its selected captain and pass no id.
    // The manager's selection and `heroID` must name the same captain, or the panel mixes the
    // values of two.
    DetecttStarCount();
    DetectPower();
    const HeroListType type = m_SelectHeroData->m_HeroListType;
    DetectSummonBtn(type);
    // An owned captain has troops and the skill upgrade, and no medals. One not yet owned has
    // medals instead, and its experience and skill blocks move to the second pair of positions to
    // suit.
    if (type == HeroListType::OPEN) {
        DetectTroopCount();
        DetectExp(m_ExpPos1);
        DetectSkill(m_SkillPos1, type);
        ShowIfPresent(m_MedalObj, false);
        ShowIfPresent(m_SkillUpgradeBtnObj, true);
    } else if (type == HeroListType::OPEN_PREPARE || type == HeroListType::CLOSE) {
        ShowIfPresent(m_TroopObj, false);
        DetectExp(m_ExpPos2);
        DetectSkill(m_SkillPos2, type);
        DetectMedal();
        ShowIfPresent(m_SkillUpgradeBtnObj, false);
    }
    // Uses the same id that OnClickHeroSkillDescription later passes when it asks for the hint of
    // a tapped skill.
    HeroInfoMgr::Instance().DetectHeroSkillHint(m_SelectHeroID);
}

void UIHeroInfoMainDetails::ShowBlackAreaObj(bool isShow) {
    ShowIfPresent(m_BlackAreaObj, isShow);
}

void UIHeroInfoMainDetails::CheckIsCurrShowHint() {
    // The flag keeps a tap from closing hints when this panel has popped none.
    if (!m_IsCurrShowHint) return;
    HeroInfoHints::Close();
    m_IsCurrShowHint = false;
}

void UIHeroInfoMainDetails::SwitchPage(HeroInfoPage page) {
    // Passes false, as the captain stays the same and the list need not select it again. Without a
    // callback nothing happens.
    if (OnSwitchHeroInfoPageCallback) OnSwitchHeroInfoPageCallback(page, false);
}

// The blocks

void UIHeroInfoMainDetails::SetIntroHeroName(const std::string& name) {
    if (!m_IntroObj) return;
    // Without its label the whole block is hidden, so no empty frame is left. The star, power,
    // troop and experience blocks follow the same rule.
    if (!m_IntroHeroName) {
        m_IntroObj->SetActive(false);
        return;
    }
    m_IntroHeroName->SetText(name);
    m_IntroObj->SetActive(true);
}

void UIHeroInfoMainDetails::DetectIntroBg() {
    if (!m_IntroBg || !m_SelectHeroData) return;
    Color top, bottom;
    // The quality picks a pair of colours for the gradient.
    switch (m_SelectHeroData->m_CaptainTypeData.m_Quality) {
        case HeroInfoHeroData::kBlue: top = m_BlueTopColor, bottom = m_BlueBottomColor; break;
        case HeroInfoHeroData::kPurple: top = m_PurpleTopColor, bottom = m_PurpleBottomColor; break;
        case HeroInfoHeroData::kOrange: top = m_OrangeTopColor, bottom = m_OrangeBottomColor; break;
        // An unknown quality keeps the gradient that is already there; going on would apply
        // colours that were never chosen.
        default: return;
    }
    m_IntroBg->SetGradient(ui::Gradient{top, bottom});
}

void UIHeroInfoMainDetails::DetectExcel() {
    if (!m_SelectHeroData) return;
    // The rows are made on first use and then reused for each captain. If the template or table
    // was missing, the list is still empty and the next call tries again.
    if (m_HeroExcelItemList.empty()) InitHeroExcelItems();
    const CaptainTypeData& type = m_SelectHeroData->m_CaptainTypeData;
    const int values[] = {type.m_Type1, type.m_Type2, type.m_Type3};
    // The row also indexes `values`, so HERO_EXCEL_MAX_COUNT must not exceed its three entries.
    // With types 2, 0 and 5, rows 0 and 2 are filled and row 1 is hidden.
    for (int row = 0; row < HERO_EXCEL_MAX_COUNT; ++row) {
        if (values[row] >= 1) {
            SetHeroExcelItem(row, values[row]);
        } else if (row < std::ssize(m_HeroExcelItemList)) {
            m_HeroExcelItemList.at(row)->SetActive(false);
        }
    }
    // Comes last, once it is settled which rows are visible.
    if (m_ExcelTable) m_ExcelTable->Reposition();
}

void UIHeroInfoMainDetails::InitHeroExcelItems() {
    if (!m_HeroExcelItemPrefabObj || !m_ExcelTable) return;
    for (int row = 0; row < HERO_EXCEL_MAX_COUNT; ++row) {
        const Ref<Node> node = m_HeroExcelItemPrefabObj->Clone(m_ExcelTable->GetNode());
        PlaceUnder(node, nullptr);
        // Hidden until SetHeroExcelItem gives it a type, so an unused row never shows.
        node->SetActive(false);
        // Only clones with the component enter the list. A list index equals the row as long as
        // each clone has one.
        if (const Ref<UIHeroInfoHeroExcelItem> item = node->GetComponent<UIHeroInfoHeroExcelItem>()) {
            item->SetUp();
            item->SetExcelIcon(HeroInfoEnums::HeroExcelType::NULL_);
            item->SetExcelLabel("");
            m_HeroExcelItemList.push_back(item);
        }
    }
}

void UIHeroInfoMainDetails::SetHeroExcelItem(int index, int type) {
    // Guards against a list that came out short or empty in InitHeroExcelItems.
    if (index >= std::ssize(m_HeroExcelItemList)) return;
    const Ref<UIHeroInfoHeroExcelItem>& item = m_HeroExcelItemList.at(index);
    int nameID = 0, descriptionID = 0;
    std::string name;
    GetHeroExcelItemData(type, nameID, descriptionID, name);
    item->SetUp();
    item->SetExcelIcon(static_cast<HeroInfoEnums::HeroExcelType>(type));
    item->SetExcelLabel(name);
    item->SetActive(true);
}

void UIHeroInfoMainDetails::GetHeroExcelItemData(int type, int& nameID, int& descriptionID, std::string& testName) {
    nameID = descriptionID = 0;
    // Type 1 reads the first entry and type 6 the last; type 3, for example, reads index 2.
    // Anything outside that range gives an empty text instead of reading past the table.
    testName = type >= 1 && type <= std::ssize(kExcelNames) ? Format::GetTextData(kExcelNames[type - 1]) : "";
}

void UIHeroInfoMainDetails::DetecttStarCount() {
    if (!m_StarObj) return;
    if (!m_StarList) {
        m_StarObj->SetActive(false);
        return;
    }
    HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    const int stars = heroes.GetHeroStarCountBySelectHero(true, 0);
    int count = 0, level = 0, cap = 0;
    // Besides its answer the call fills the three numbers. Here only the answer counts;
    // OnClickStarUpgradeGrayBtn asks again for the numbers.
    const bool capReached = heroes.DetectHeroLvIsTouchStarLimitHeroLvBySelectHero(count, level, cap);
    const HeroListType type = m_SelectHeroData ? m_SelectHeroData->m_HeroListType : HeroListType::NULL_;
    if (m_StarUpgradeBtnObj) {
        // Promotion is offered for an owned captain that still lacks stars. At full stars, or
        // before the captain is owned, the button goes away.
        if (stars != kFullStars && type != HeroListType::CLOSE && type != HeroListType::OPEN_PREPARE) {
            // Below the level cap the button turns grey but still takes taps, which then explain
            // the level that is needed. Tap and sprite are chosen by the same flag and must stay
            // in step.
            ui::Listen(m_StarUpgradeBtnObj).click = {this, capReached
                                                               ? &UIHeroInfoMainDetails::OnClickStarUpgradeBtn
                                                               : &UIHeroInfoMainDetails::OnClickStarUpgradeGrayBtn};
            if (m_StarUpgradeBtnBg) m_StarUpgradeBtnBg->SetSprite(capReached ? "btn_yellow" : "btn_gray");
            m_StarUpgradeBtnObj->SetActive(true);
        } else {
            m_StarUpgradeBtnObj->SetActive(false);
        }
    }
    // Beside the promotion button the stars make room for it; without it they stand in the middle.
    constexpr float kStarsBesideButton = -48;
    // Read after the branch above has shown or hidden the button; read earlier, it would give the
    // state left by the previous captain.
    const bool beside = m_StarUpgradeBtnObj && m_StarUpgradeBtnObj->IsActive();
    const Vec3 at = m_StarList->GetNode()->LocalPosition();
    // Only x changes: -48 beside the button, 0 without it. The height and depth set in the scene
    // are kept.
    m_StarList->GetNode()->SetLocalPosition({beside ? kStarsBesideButton : 0.f, at.y, at.z});
    m_StarList->InitStarList();
    m_StarList->m_IsNeedFxStar = false;
    m_StarList->SetStarCount(stars, stars, 0, 0, false);
    m_StarObj->SetActive(true);
}

void UIHeroInfoMainDetails::DetectPower() {
    if (!m_PowerObj) return;
    if (!m_PowerTitleLabel || !m_PowerLabel) {
        m_PowerObj->SetActive(false);
        return;
    }
    m_PowerTitleLabel->SetText(Format::GetTextData(kPower) + " : ");
    m_PowerLabel->SetText(Format::ValueFormat(HeroInfoMgr::Instance().GetHeroPowerBySelectHero()));
    // The value follows the caption, a space after it, however long the caption reads in the player's language.
    constexpr float kGap = 8;
    // The label is fitted to its text first, because the value's position below is worked out from
    // Width. A caption at x = -100 that measures 90 puts the value at -100 + 90 + 8 = -2.
    m_PowerTitleLabel->SetWidth(m_PowerTitleLabel->Measure().x);
    const Vec3 title = m_PowerTitleLabel->GetNode()->LocalPosition();
    const Vec3 value = m_PowerLabel->GetNode()->LocalPosition();
    // Only x follows the caption; y and z stay as the scene has them.
    m_PowerLabel->GetNode()->SetLocalPosition({title.x + m_PowerTitleLabel->Width() + kGap, value.y, value.z});
    m_PowerObj->SetActive(true);
}

void UIHeroInfoMainDetails::DetectSummonBtn(HeroListType listType) {
    if (!m_SummonBtnObj) return;
    if (listType == HeroListType::OPEN) {
        m_SummonBtnObj->SetActive(false);
    } else if (listType == HeroListType::OPEN_PREPARE || listType == HeroListType::CLOSE) {
        // OPEN_PREPARE means the medals suffice. The button is then blue and unlocks; for CLOSE it
        // is grey and its tap says that medals are short.
        const bool ready = listType == HeroListType::OPEN_PREPARE;
        if (m_SummonSLB) {
            // Status and tap are both set on each call, since the same button serves one captain
            // after another.
            m_SummonSLB->SetStatus(ready ? ButtonEnum::BLUE : ButtonEnum::GRAY);
            m_SummonSLB->OnClickBtn = {this, ready ? &UIHeroInfoMainDetails::OnClickSummonBtn
                                                   : &UIHeroInfoMainDetails::OnClickSummonBtnUnEnoughMedal};
        }
        m_SummonBtnObj->SetActive(true);
    }
}

void UIHeroInfoMainDetails::DetectTroopCount() {
    if (!m_TroopObj) return;
    if (!m_TroopTitleLabel || !m_TroopCountLabel) {
        m_TroopObj->SetActive(false);
        return;
    }
    int building = 0, captain = 0, total = 0;
    HeroInfoMgr::Instance().GetHeroTroopCountBySelectHero(building, captain, total);
    m_TroopTitleLabel->SetText(Format::Text(kTroops, ""));
    // `total` already holds the captain's own share, as TroopHintTexts shows by subtracting it, so
    // adding `captain` too would count it twice. With building 1000, captain 200 and total 250 the
    // label reads the value 1250.
    m_TroopCountLabel->SetText(Format::ValueFormat(building + total));
    m_TroopObj->SetActive(true);
}

void UIHeroInfoMainDetails::DetectExp(Vec3 expObjPos) {
    if (!m_SelectHeroData || !m_ExpObj) return;
    if (!m_ExpLvLabel || !m_ExpLabel || !m_ExpProgressBar) {
        m_ExpObj->SetActive(false);
        return;
    }
    // The level limit at full stars is the highest level there is; kDefaultTopLevel stands in when
    // the table has no such row.
    const Maybe<StarExperienceLV> top = SysPluginCaptain::GetStarExperience(kFullStars);
    const int topCap = top ? top->m_StarLimit : kDefaultTopLevel;
    HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    int currLv = 0, maxLv = 0, fromExp = 0, toExp = 0, currExp = 0;
    heroes.GetHeroLvAndExpBySelectHero(currLv, maxLv, fromExp, toExp, currExp);
    const int id = m_SelectHeroData->HeroID;
    // Experience is shown within the current level: a level that runs from 300 to 800 needs 500.
    int need = toExp - fromExp;
    // At its last level a captain has no next one to fill, so the span of the level before is
    // taken and shown as complete. If that level ran from 9000 to 10000, both numbers become 1000.
    if (currLv >= SysPluginCaptain::GetCaptainMaxLV(id)) {
        SysPluginCaptain::GetCaptainExpDetail(id, currLv - 1, fromExp, toExp);
        currExp = need = toExp - fromExp;
    }
    const int quality = m_SelectHeroData->m_CaptainTypeData.m_Quality;
    // Tested ahead of the zero case, so at the overall top level the default for that level is
    // used whatever span was found above.
    if (currLv == topCap) {
        need = HeroInfoMgr::GetMaxLevelDefalutExp(quality, maxLv);
    } else if (need <= 0) {
        need = HeroInfoMgr::GetMinLevelDefaultExp(quality);
    }
    // The coloured count of CountOf is itself the argument of a second pattern.
    m_ExpLvLabel->SetText(Format::Text(kLevelOfMax, CountOf(currLv, maxLv)));
    // The suffix joins the pattern before it is filled, so {0}/{1} becomes {0}/{1}XP.
    m_ExpLabel->SetText(Format::Fill(Format::GetTextData(kCountOfMax) + "XP",
                                     "[FFAE00]" + Format::ValueFormat(currExp) + "[-]", Format::ValueFormat(need)));
    SetExpProgressBar(currExp, need);
    m_ExpObj->SetActive(true);
    m_ExpObj->SetLocalPosition(expObjPos);
    // Experience can be used only on an owned captain below the overall top level.
    ShowIfPresent(m_UseExpBtnObj, m_SelectHeroData->m_HeroListType == HeroListType::OPEN && currLv != topCap);
}

void UIHeroInfoMainDetails::SetExpProgressBar(int currNum, int maxNum) {
    if (m_ExpProgressBar) m_ExpProgressBar->SetValue(Fraction(currNum, maxNum));
}

void UIHeroInfoMainDetails::DetectSkill(Vec3 skillObjPos, HeroListType listType) {
    if (!m_SkillObj || !m_SelectHeroData || !m_SelectHeroData->HasSkills()) return;
    // Like the type rows, the icons are made once and refilled for each captain.
    if (m_IconSkillList.empty()) InitHeroIconSkills();
    const HeroInfoHeroData& hero = *m_SelectHeroData;
    // Stops at the shorter of icons and ids. The levels are read with the same index, so that
    // array must be at least as long as the ids.
    for (int i = 0; i < std::ssize(m_IconSkillList) && i < std::ssize(hero.m_HeroSkillIDArr); ++i) {
        const int id = hero.m_HeroSkillIDArr.at(i), level = hero.m_HeroSkillLvArr.at(i);
        if (listType == HeroListType::OPEN) {
            // The awakening slot shows its icon without a level.
            SetHeroIconSkill(i, id, level, i != HeroInfoHeroData::kAwakeningSlot);
        } else if (listType == HeroListType::OPEN_PREPARE || listType == HeroListType::CLOSE) {
            // A captain not yet owned shows what it starts with: its first skill at level 1.
            i == 0 ? SetHeroIconSkill(0, id, 1, true) : SetHeroIconSkill(i, id, level, false);
        }
    }
    // Runs after the loop, because SetHeroIconSkill hides the slots that have no skill.
    if (m_SkillTable) m_SkillTable->Reposition();
    m_SkillObj->SetActive(true);
    m_SkillObj->SetLocalPosition(skillObjPos);
}

void UIHeroInfoMainDetails::InitHeroIconSkills() {
    if (!m_HeroIconSkillPrefabObj || !m_SkillTable) return;
    for (int i = 0; i < HeroInfoHeroData::kSkillSlots; ++i) {
        const Ref<Node> node = m_HeroIconSkillPrefabObj->Clone(m_SkillTable->GetNode());
        PlaceUnder(node, nullptr, kSkillIconScale);
        node->SetActive(false);
        // The name carries the slot number: OnClickHeroSkillDescription reads it back to know
        // which skill was tapped. Renaming these nodes would break the hints.
        node->SetName(std::to_string(i));
        const Ref<UIIconSkill> icon = node->GetComponent<UIIconSkill>();
        // A clone without the icon component stays hidden and out of the list. Position in the
        // list and slot number agree only while no clone is skipped.
        if (!icon) continue;
        icon->SetUp();
        icon->SetSkillIcon("");
        icon->ToggleBg(i != HeroInfoHeroData::kAwakeningSlot);
        icon->SetSkillLv(0);
        icon->ShowIconHeroGrayScale(true);
        // The icon needs a hit box to receive taps, so one is added if the template has none.
        node->GetOrAddComponent<ui::HitBox>();
        // The node is captured by value, so each icon's tap hands over its own node.
        ui::Listen(node).click = {this, [this, node] { OnClickHeroSkillDescription(node); }};
        m_IconSkillList.push_back(icon);
    }
}

void UIHeroInfoMainDetails::SetHeroIconSkill(int index, int skillID, int skillLv, bool isShowLv) {
    if (index >= std::ssize(m_IconSkillList) || !m_IconSkillList.at(index)) return;
    const Ref<UIIconSkill>& icon = m_IconSkillList.at(index);
    // An id below 1 means an empty slot, which is hidden. Level 0 is valid: the skill is there but
    // not learned, and is drawn in grey further down.
    if (skillID < 1 || skillLv < 0) {
        icon->SetActive(false);
        return;
    }
    icon->SetUp();
    // The icon is replaced only when the skill's data is found.
    if (const Maybe<SkillData> skill = SysPluginData::GetSkillData(skillID)) icon->SetSkillIcon(skill->m_IconName);
    icon->ToggleBg(index != HeroInfoHeroData::kAwakeningSlot);
    icon->SetSkillLv(skillLv);
    // The level is set in either case and then only its label is hidden.
    if (!isShowLv) icon->ShowSkillLv(false);
    icon->ShowIconHeroGrayScale(skillLv == 0);
    icon->GetNode()->SetLocalScale({1, 1, 1});
    icon->SetDepth(kSkillDepth);
    icon->SetActive(true);
}

void UIHeroInfoMainDetails::DetectMedal() {
    if (!m_MedalObj || !m_SelectHeroData) return;
    const HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    const int have = heroes.GetCurrHeroMedalItemCountBySelectHero();
    // The goal may be smaller than what the player has: 35 of 30 is written as 35/30, while the
    // bar stops at full.
    const int goal = heroes.GetGoalHeroMedalItemCountBySelectHero();
    const Maybe<ItemData> item = heroes.GetHeroMedalItemDataBySelectHero();
    if (!item) return;
    SetMedalIcon(item->GetIconPath());
    SetMedalLabel(fmt::format("{}/{}", have, goal));
    SetMedalProgressBar(have, goal);
    m_MedalObj->SetActive(true);
}

void UIHeroInfoMainDetails::SetMedalIcon(const std::string& iconPath) {
    if (!m_MedalIcon) return;
    Ref<engine::Texture> texture = ResourcesLoader::Instance()->GetAssetObject<engine::Texture>(iconPath);
    // A picture that can't be loaded is replaced by a placeholder, so the icon of the captain
    // shown before does not remain.
    if (!texture) texture = ResourcesLoader::Instance()->GetAssetObject<engine::Texture>(kLostTexture);
    m_MedalIcon->SetTexture(texture);
}

void UIHeroInfoMainDetails::SetMedalLabel(const std::string& text) {
    SetTextIfPresent(m_MedalLabel, text);
}

void UIHeroInfoMainDetails::SetMedalProgressBar(int currNum, int maxNum) {
    if (m_MedalProgressBar) m_MedalProgressBar->SetValue(Fraction(currNum, maxNum));
}

// Taps

void UIHeroInfoMainDetails::OnClickIntroBtn() {
    Taps::PlayConfirm();
    // Closed before the page changes, so that no hint is left standing over the next page. The
    // other taps keep the same order.
    CheckIsCurrShowHint();
    SwitchPage(HeroInfoPage::INTRO);
}

void UIHeroInfoMainDetails::OnClickStarUpgradeBtn() {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
    SwitchPage(HeroInfoPage::STAR_UPGRADE);
}

void UIHeroInfoMainDetails::OnClickStarUpgradeGrayBtn() {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
    int stars = 0, level = 0, cap = 0;
    // Asks again at the time of the tap rather than keeping the numbers from the last fill.
    HeroInfoMgr::Instance().DetectHeroLvIsTouchStarLimitHeroLvBySelectHero(stars, level, cap);
    // Names the level to reach and the star it opens. With 2 stars that is star 3; the minimum
    // keeps the number from passing kFullStars.
    Msg::Show(Format::Text(kStarCapNotReached, cap, std::min(stars + 1, kFullStars)));
}

void UIHeroInfoMainDetails::OnClickSkillUpgradeBtn() {
    CheckIsCurrShowHint();
    SwitchPage(HeroInfoPage::SKILL_UPGRADE);
}

void UIHeroInfoMainDetails::OnClickUseExpBtn() {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
    if (!m_SelectHeroData) return;
    int curLv = 0, maxLv = 0;
    // A captain at its maximum level goes no further. The message appears for a maximum of up to
    // 50; above that the tap simply ends.
    if (HeroInfoMgr::Instance().IsCurSelectHeroMaxLv(curLv, maxLv)) {
        if (maxLv <= kDefaultTopLevel) Msg::Show(kAtTopLevel);
        return;
    }
    // The record's id is the instance's, and an owned record may lack its instance.
    if (SysPluginCaptain::IsCaptainLock(m_SelectHeroData->HeroID)) return;
    // Copied, because the popup's callback may run after another captain has been selected. The
    // callback then still names this one and does not need the panel.
    const int heroID = m_SelectHeroData->HeroID;
    FlowMgr::instance->ShowScene<PopSpeedup>(Scene::UseSpeedUP, {FlowMgr::instance, [heroID](Ref<PopSpeedup> pop) {
                                                                     pop->ShowHeroExpUsePage(heroID, true);
                                                                 }});
}

void UIHeroInfoMainDetails::OnClickSummonBtn() {
    CheckIsCurrShowHint();
    if (!m_SelectHeroData) return;
    const int medal = m_SelectHeroData->m_CaptainTypeData.m_MedalItem;
    // Checked before anything is sent. Having exactly the required number is enough: with 30
    // needed, 30 goes on and 29 stops here.
    if (SysPlugin::instance->Resource->GetResourceValue(medal) < m_SelectHeroData->m_MaxMedalCount) {
        Msg::Show(kMedalsShort);
        return;
    }
    // False means that the request did not go out and no answer will come. The handler is then
    // called directly with CONNECTION_LOST, so both cases end in the same code.
    if (!SysPluginCaptain::CaptainUnlock(m_SelectHeroID, medal, kUnlockAmount,
                                         CoreCallback<&UIHeroInfoMainDetails::OnHeroUnlock>))
        OnHeroUnlock(GameResult::CONNECTION_LOST, m_SelectHeroID, medal);
}

void UIHeroInfoMainDetails::OnClickSummonBtnUnEnoughMedal() {
    CheckIsCurrShowHint();
    Msg::Show(kMedalsShort);
}

void UIHeroInfoMainDetails::OnHeroUnlock(int result, int heroID, int /*itemID*/) {
    // Taken once and tested at each use, since the answer may arrive when there is no panel any
    // more.
    const Ref<UIHeroInfoMainDetails> details = Instance;
    // A refusal says why, as a lost connection does.
    if (!Msg::ShowIfLost(result) && result != GameResult::BASIC_SUCCESS) Msg::ShowResult(result);
    if (result == GameResult::BASIC_SUCCESS && details) {
        // The page changes first and the summon effect is asked for after it, so the effect is
        // started with the introduction already open.
        details->SwitchPage(HeroInfoPage::INTRO);
        if (details->OnShowSummonFxObjCallback) details->OnShowSummonFxObjCallback(true);
    }
    // The record is renewed even when the window has closed since.
    HeroInfoMgr::Instance().RefreshHeroDataByHeroID(heroID);
    if (!details) return;
    // Uses the id from the answer, so the panel turns to the captain that the request was made
    // for.
    details->DetectSelectHeroByID(heroID);
    if (details->OnRefreshHeroListScrollViewCallback) details->OnRefreshHeroListScrollViewCallback(false);
}

void UIHeroInfoMainDetails::OnClickMedalSourceBtn() {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
    // Both the record, for the ids, and the window manager are needed; without either the tap ends
    // here.
    if (!m_SelectHeroData || !PopWindowManager::instance) return;
    PopWindowManager::instance->SetHeroPowUpItemSourceWindow(UIHeroPowUpItemSourceWindow::SourceType::SKILL_UPGRADE,
                                                             m_SelectHeroData->HeroID,
                                                             m_SelectHeroData->m_CaptainTypeData.m_MedalItem, nullptr);
}

// Hints

void UIHeroInfoMainDetails::PopHint(const Ref<Node>& at, float lift, const std::vector<std::string>& texts) {
    // `lift` raises the hint above the node it belongs to, so that it does not cover the button.
    if (!m_HintLabelItemPrefabObj || !at) return;
    std::vector<Ref<Node>> lines;
    // All lines are made before anything is popped. If one fails, no hint appears and the flag
    // stays down.
    for (const std::string& text : texts) {
        const Ref<Node> line = HeroInfoHints::Line(text, 420, 20, Color::White());
        if (!line) return;
        lines.push_back(line);
    }
    m_HintObjArr = lines;
    // Lets the next tap close this hint through CheckIsCurrShowHint.
    m_IsCurrShowHint = true;
    // The panel stands at the right edge, so its hints open to the left.
    HeroInfoHints::Pop(at->Position() + Vec3{0, lift, 0}, lines, ui::Pivot::Right);
}

std::vector<std::string> UIHeroInfoMainDetails::PowerHintTexts() const {
    int basic = 0, level = 0, skill = 0;
    HeroInfoMgr::Instance().GetHeroBasicPowerBySelectHero(basic, level, skill);
    // Each line opens a colour tag at its start, so `closing` has to contain the [-] that ends it.
    const auto line = [](TextId label, std::string_view separator, int value, std::string_view closing) {
        return "[000000]" + Format::GetTextData(label) + std::string(separator) + Format::ValueFormat(value) +
               std::string(closing);
    };
    // The first line is the sum of the other three: 500 basic, 120 from levels and 30 from skills
    // give 650. Its line break sets it apart from the parts.
    return {line(kPower, " : ", basic + level + skill, "[-] \n"), line(kBasicPower, " : ", basic, "[-]"),
            line(kLevelPart, " : +", level, "[-]"), line(kSkillPart, " : +", skill, "[-]")};
}

std::vector<std::string> UIHeroInfoMainDetails::TroopHintTexts() const {
    int building = 0, captain = 0, total = 0;
    HeroInfoMgr::Instance().GetHeroTroopCountBySelectHero(building, captain, total);
    const int level = SysPluginHome::GetBuildingLV(kGovernmentCentre);
    const Maybe<BuildData> row = SysPluginHome::GetBuildDataByType(kGovernmentCentre);
    // Without a row the building's name is left empty and the line still appears with its level.
    const std::string name = row ? Format::GetTextData(row->m_NameID) : "";
    // What remains of the total after the captain's own share is the part that skills add.
    const int bonus = total - captain;
    // The skill part relative to the captain's share. With captain 200 and total 250, the bonus is
    // 50 and the ratio 0.25. A captain share of zero gives 0, which avoids the division.
    const float ratio =
        total >= 1 && bonus >= 0 && captain != 0 ? static_cast<float>(bonus) / static_cast<float>(captain) : 0;
    std::vector<std::string> texts{
        "[000000]" + Format::Text(kTroops, building + total) + "[-] \n",
        "[000000]" + Format::Text(kBuildingPart, name, level) + " : " + std::to_string(building) + "[-]",
        "[000000]" + Format::GetTextData(kLevelPart) + " : +" + std::to_string(captain) + "[-]"};
    // The skill line appears only when there is a bonus; the numbers above give +50(25%). Seven
    // significant digits keep float rounding out of the text and drop trailing zeros.
    if (ratio > 0) {
        texts.push_back("[000000]" + Format::GetTextData(kSkillPart) + " : +" + std::to_string(bonus) + "(" +
                        fmt::format("{:.7g}", ratio * 100) + "%)[-]");
    }
    return texts;
}

void UIHeroInfoMainDetails::OnClickPowerQandABtn() {
    Taps::PlayConfirm();
    // The old hint goes before the new one is popped, so a second tap on the same button opens the
    // hint afresh and does not toggle it.
    CheckIsCurrShowHint();
    PopHint(m_PowerQandABtnObj, 0.05f, PowerHintTexts());
}

void UIHeroInfoMainDetails::OnClickTroopQandABtn() {
    Taps::PlayConfirm();
    CheckIsCurrShowHint();
    PopHint(m_TroopQandABtnObj, 0.05f, TroopHintTexts());
}

void UIHeroInfoMainDetails::OnClickHeroSkillDescription(Ref<Node> icon) {
    Taps::PlayConfirm();
    if (!m_HintLabelItemPrefabObj || !icon) return;
    // Also clears the flag, so if no hint is found below, the panel is correctly left without one.
    CheckIsCurrShowHint();
    int slot = -1;
    const std::string& name = icon->Name();
    // Turns the node's name back into the slot that InitHeroIconSkills wrote there: "2" gives 2. A
    // name that is not a number leaves -1 in place.
    std::from_chars(name.data(), name.data() + name.size(), slot);
    const Maybe<HeroInfoHeroSkillHintData> hint = HeroInfoMgr::Instance().GetHeroSkillHintDataMap(m_SelectHeroID, slot);
    if (!hint) return;
    const std::vector<Ref<Node>> lines = HeroInfoHints::SkillLines(*hint);
    if (lines.empty()) return;
    // Mirrors the end of PopHint, which cannot be used here because it builds its lines from plain
    // texts, while these come ready from SkillLines.
    m_HintObjArr = lines;
    m_IsCurrShowHint = true;
    HeroInfoHints::Pop(icon->Position() + Vec3{0, 0.07f, 0}, lines, ui::Pivot::Right);
}
