/*
 * Draws one captain as a row: portrait, stars, and medal count or summon sign. SetHeroItemInfo
 * makes the icon from the prefab the first time and refreshes it afterwards, so InitHeroItem must
 * have loaded the prefab by then. A click on the icon runs OnClickHeroItemBtn, which closes the
 * hint, hands the stored record to the callback and slides the formation page's panels.
 */
#include "client/fleet/formation/captains/UIFormatInfoHeroItem.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/TextId.h"
#include "client/fleet/formation/UIFormatInfoFormatPage.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/fleet/troops/UITroopInfoIconTroop.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UIFormatInfoHeroItem);

namespace {

constexpr TextId kSummon{206000002};
constexpr float kIconScale = 0.8f;

}  // namespace

// May run again on a row in use: the star list is emptied before it is filled, and an icon already
// made is kept, so only the marks are hidden until the next record.
void UIFormatInfoHeroItem::InitHeroItem() {
    m_IconTroopPrefab = ResourcesLoader::Instance()->GetAssetObject<Node>(ICON_TROOP_PATH);
    m_StarBg = Find<ui::Sprite>("StarBg");
    m_StarIconList.clear();
    for (int k = 1; k <= STAR_MAX_COUNT; ++k) {
        if (const Ref<ui::Sprite> star = Find<ui::Sprite>("StarIcon" + std::to_string(k)))
            m_StarIconList.push_back(star);
    }
    m_UpArrowObj = Find("UpArrow");
    m_SummonObj = Find("Summon");
    m_SummonHintLabel = Find<ui::Label>("Summon/HintLabel");
    m_MedalObj = Find("Medal");
    m_MedalNumLabel = Find<ui::Label>("Medal/Number");
    ShowUpArrowObj(false);
    ShowSummonObj(false);
    ShowMedalObj(false);
    if (m_SummonHintLabel) m_SummonHintLabel->SetText(Format::GetTextData(kSummon));
}

void UIFormatInfoHeroItem::SetHeroItemInfo(const Maybe<FormatInfoHeroItemInfo>& heroItemInfo) {
    if (!heroItemInfo) return;
    m_HeroItemInfo = heroItemInfo;
    if (!m_IconTroop) {
        LoadIconTroop(GetNode(), *heroItemInfo);
    } else {
        RefreshIconTroop(*heroItemInfo);
    }
    SetHeroItemStar(heroItemInfo->m_StarCount);
}

// A count outside 0 to 5 changes nothing, so the earlier stars stay. With 3, the indexes 0 to 2
// are lit and 3 and 4 are dark; with 0 the whole bar is hidden.
void UIFormatInfoHeroItem::SetHeroItemStar(int starCount) {
    if (starCount > STAR_MAX_COUNT || starCount < 0) return;
    const bool shown = starCount > 0;
    if (m_StarBg) m_StarBg->GetNode()->SetActive(shown);
    for (int k = 0; k < std::ssize(m_StarIconList); ++k) {
        m_StarIconList.at(k)->GetNode()->SetActive(shown);
        LoadHeroStar(m_StarIconList.at(k),
                     k < starCount ? FormatInfoEnums::HeroStarStatus::LIGHT : FormatInfoEnums::HeroStarStatus::DARK);
    }
}

void UIFormatInfoHeroItem::LoadHeroStar(const Ref<ui::Sprite>& sprite, FormatInfoEnums::HeroStarStatus status) {
    if (!sprite) return;
    if (status == FormatInfoEnums::HeroStarStatus::LIGHT) sprite->SetSprite(STAR_LIGHT_SPRITE_NAME);
    if (status == FormatInfoEnums::HeroStarStatus::DARK) sprite->SetSprite(STAR_DARK_SPRITE_NAME);
}

void UIFormatInfoHeroItem::ShowPick(bool isShow) {
    if (m_IconTroop) m_IconTroop->ShowPickObj(isShow);
}

void UIFormatInfoHeroItem::ShowUpArrowObj(bool show) {
    if (m_UpArrowObj) m_UpArrowObj->SetActive(show);
}

void UIFormatInfoHeroItem::ShowSummonObj(bool show) {
    if (m_SummonObj) m_SummonObj->SetActive(show);
}

void UIFormatInfoHeroItem::ShowMedalObj(bool show) {
    if (m_MedalObj) m_MedalObj->SetActive(show);
}

void UIFormatInfoHeroItem::SetMedalNum(int currNum, int maxNum) {
    if (m_MedalNumLabel) m_MedalNumLabel->SetText(Format::Text(TextId{100002003}, currNum, maxNum));
}

// Medals matter only for a captain in one of the two locked states. With 10 of 10 medals both the
// count and the summon sign show, with 9 of 10 only the count; any other state hides both, which
// also clears what a reused row showed before.
void UIFormatInfoHeroItem::DetectSummonOrMedalEnough(const FormatInfoHeroItemInfo& heroItemInfo) {
    using ListType = HeroInfoEnums::HeroListType;
    const bool locked =
        heroItemInfo.m_HeroListType == ListType::OPEN_PREPARE || heroItemInfo.m_HeroListType == ListType::CLOSE;
    ShowMedalObj(locked);
    ShowSummonObj(locked && heroItemInfo.m_CurrMedalCount >= heroItemInfo.m_MaxMedalCount);
    if (locked) SetMedalNum(heroItemInfo.m_CurrMedalCount, heroItemInfo.m_MaxMedalCount);
}

void UIFormatInfoHeroItem::LoadIconTroop(const Ref<Node>& parent, const FormatInfoHeroItemInfo& heroItemInfo) {
    if (!m_IconTroopPrefab) return;
    const Ref<Node> icon = m_IconTroopPrefab->Clone(parent);
    if (!(m_IconTroop = icon->GetComponent<UITroopInfoIconTroop>())) return;
    m_IconTroop->SetUp();
    m_IconTroop->SetIconTroopType(TroopInfoEnums::IconTroopType::HERO);
    m_IconTroop->LoadIconHero(heroItemInfo);
    DetectSummonOrMedalEnough(heroItemInfo);
    icon->SetLocalPosition({});
    icon->SetLocalScale({kIconScale, kIconScale, 1});
    icon->SetActive(true);
    icon->MoveToFirst();
    // The icon gets the row's own click handler, so a tap on the portrait counts as a tap on the
    // row.
    ui::Listen(icon).click = {this, &UIFormatInfoHeroItem::OnClickHeroItemBtn};
}

void UIFormatInfoHeroItem::RefreshIconTroop(const FormatInfoHeroItemInfo& heroItemInfo) {
    m_IconTroop->SetUp();
    m_IconTroop->SetIconTroopType(TroopInfoEnums::IconTroopType::HERO);
    m_IconTroop->RefreshIconHero(heroItemInfo);
    DetectSummonOrMedalEnough(heroItemInfo);
}

// A row without a record ignores the tap. The choice is reported before the panels slide, and
// where no formation page or animator exists it is still reported and only the slide is left out.
void UIFormatInfoHeroItem::OnClickHeroItemBtn() {
    if (!m_HeroItemInfo) return;
    CheckIsCurrShowHint();
    OnSetSelectHeroCallback(*m_HeroItemInfo);
    const Ref<UIFormatInfoFormatPage> page = UIFormatInfoFormatPage::Instance;
    if (!page || !page->Animator()) return;
    page->Slide("SaveListOut", "SaveListIn");
    page->Slide("HeroListOut", "HeroListIn");
}

void UIFormatInfoHeroItem::CheckIsCurrShowHint() {
    UIFormatInfoMain::CloseHint();
}
