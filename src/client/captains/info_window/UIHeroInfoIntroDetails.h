#pragma once

#include <string>

#include "client/captains/HeroInfoHeroData.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ScrollView;
}  // namespace ui
class UIHeroInfoStarList;

/// The introduction of the selected captain: name, quality, stars and story, beside the captain's intro pose.
class UIHeroInfoIntroDetails : public engine::Component {
public:
    static inline Ref<UIHeroInfoIntroDetails> Instance;

    void SetUp();
    /// A captain without a record leaves the texts as they were.
    void DetectSelectHeroByID(int heroID);
    void SetIntroHeroName(const std::string& name);
    void SetIntroHeroQuality(int quality);
    void DetecttStarCount();
    void SetIntroDescription(const std::string& description);

private:
    Ref<Node> m_IntroObj;
    Ref<ui::Label> m_IntroNameLabel, m_IntroQualityLabel;
    Ref<Node> m_StarObj;
    Ref<UIHeroInfoStarList> m_StarList;
    Ref<ui::ScrollView> m_IntroScrollView;
    Ref<ui::Label> m_DescriptionLabel;
    int m_SelectHeroID = 0;
    Shared<HeroInfoHeroData> m_SelectHeroData;
};
