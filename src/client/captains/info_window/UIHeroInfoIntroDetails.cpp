/*
 * Fills the introduction panel from the selected captain's record: name, coloured quality, stars
 * and description. SetUp must run before DetectSelectHeroByID, because the setters skip a label
 * that was not found. The texts come from the captain's type data through text IDs, while the star
 * count is asked of HeroInfoMgr.
 */
#include "client/captains/info_window/UIHeroInfoIntroDetails.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/UIHeroInfoStarList.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIHeroInfoIntroDetails);

void UIHeroInfoIntroDetails::SetUp() {
    // The first panel set up keeps Instance; later calls leave it alone.
    if (!Instance) Instance = this;
    m_IntroObj = Find("Intro");
    m_IntroNameLabel = Find<ui::Label>("Intro/NameLabel");
    m_IntroQualityLabel = Find<ui::Label>("Intro/QualityLabel");
    m_StarObj = Find("Star");
    m_StarList = Find<UIHeroInfoStarList>("Star/HeroInfoStarList");
    m_IntroScrollView = Find<ui::ScrollView>("Content/ScrollView");
    m_DescriptionLabel = Find<ui::Label>("Content/ScrollView/DescriptionLabel");
}

void UIHeroInfoIntroDetails::DetectSelectHeroByID(int heroID) {
    m_SelectHeroID = heroID;
    m_SelectHeroData = HeroInfoMgr::Instance().GetHeroInfoHeroDataByID(heroID);
    if (!m_SelectHeroData) return;
    const CaptainTypeData& type = m_SelectHeroData->m_CaptainTypeData;
    SetIntroHeroName(Format::GetTextData(type.m_NameID));
    SetIntroHeroQuality(type.m_Quality);
    DetecttStarCount();
    SetIntroDescription(Format::GetTextData(type.m_DescriptionID));
}

void UIHeroInfoIntroDetails::SetIntroHeroName(const std::string& name) {
    if (m_IntroNameLabel) m_IntroNameLabel->SetText(name);
}

void UIHeroInfoIntroDetails::SetIntroHeroQuality(int quality) {
    if (!m_IntroQualityLabel) return;
    const Maybe<CaptainQuality> row = SysPluginData::GetCaptainQuality(quality);
    if (!row) return;
    // The colour tag goes before the name and "[-]" ends it, so quality 4 gives "[9313FF]", the
    // name, "[-]". A quality other than 3, 4 or 5 leaves the label's old text.
    const char* tag = quality == 3 ? "[0081EF]" : quality == 4 ? "[9313FF]" : quality == 5 ? "[FF7E00]" : nullptr;
    if (!tag) return;
    m_IntroQualityLabel->SetText(tag + Format::GetTextData(row->m_NameID) + "[-]");
}

void UIHeroInfoIntroDetails::DetecttStarCount() {
    if (!m_StarObj) return;
    if (!m_StarList) {
        m_StarObj->SetActive(false);
        return;
    }
    // Takes no captain ID: the count is that of the manager's selected captain, so
    // DetectSelectHeroByID should be given that same captain's ID.
    const int stars = HeroInfoMgr::Instance().GetHeroStarCountBySelectHero(true, 0);
    m_StarList->InitStarList();
    m_StarList->m_IsNeedFxStar = false;
    m_StarList->SetStarCount(stars, stars, 0, 0, false);
    // Shown only once the list is filled, after a missing list has hidden the whole star node
    // above.
    m_StarObj->SetActive(true);
}

void UIHeroInfoIntroDetails::SetIntroDescription(const std::string& description) {
    if (m_DescriptionLabel) m_DescriptionLabel->SetText(description);
}
