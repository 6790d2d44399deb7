#pragma once

#include <cstdint>
#include <string>

#include "client/captains/HeroInfoEnums.h"

/// One captain as a list row or an icon shows it.
struct FormatInfoHeroItemInfo {
    int m_DataID = 0;
    int m_StarCount = 0;
    std::string m_IconName;
    uint8_t m_BgType = 0;  ///< The captain's quality.
    uint8_t m_FrameType = 0;
    int m_Type1 = 0;
    int m_Type2 = 0;
    int m_Type3 = 0;
    HeroInfoEnums::HeroListType m_HeroListType = HeroInfoEnums::HeroListType::NULL_;
    int m_CurrMedalCount = 0;
    int m_MaxMedalCount = 0;
    int m_HeroLevel = 1;
    int m_HeroQuality = 3;
};
