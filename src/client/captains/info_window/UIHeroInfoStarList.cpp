/*
 * Draws a row of stars from a reached count, a goal count and two fill ratios. InitStarList
 * collects the icons and has to run before the other methods have anything to work on;
 * GenerateFxStar adds the effect nodes if the effect is switched on. SetStarCount then fills the
 * stars at once or on timers, and FillStar decides each star's two fills, with m_IsMore carried
 * from star to star.
 */
#include "client/captains/info_window/UIHeroInfoStarList.h"

#include <fmt/format.h>

#include "client/core_bridge/Debuger.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(UIHeroInfoStarList);

namespace {
constexpr float kStarInterval = 0.3f;
}

void UIHeroInfoStarList::InitStarList() {
    m_StarIconList.clear();
    m_StarGrid = Find<ui::Grid>("Grid");
    for (int k = 1; k <= STAR_COUNT; ++k) {
        const std::string path = fmt::format("Grid/StarIcon{}", k);
        UIStarIcon icon{Find(path), Find<ui::Sprite>(path + "/EmptyIcon"), Find<ui::Sprite>(path + "/BonusIcon"),
                        Find<ui::Sprite>(path + "/FullIcon"), nullptr};
        // A star lacking one of its parts is left out, so the list can be shorter than STAR_COUNT
        // and FillStar can use the sprites untested.
        if (icon.m_StarIconObj && icon.m_EmptyIcon && icon.m_BonusIcon && icon.m_FullIcon)
            m_StarIconList.push_back(icon);
    }
}

void UIHeroInfoStarList::GenerateFxStar() {
    if (!m_IsNeedFxStar) return;
    if (!m_EffectTemplate) m_EffectTemplate = LoadPart(kEffectPath);
    if (!m_EffectTemplate) return;
    for (UIStarIcon& icon : m_StarIconList) {
        // Lets the method be called again without cloning a second effect.
        if (icon.m_GetStarFxObj) continue;
        icon.m_GetStarFxObj = m_EffectTemplate->Clone(icon.m_StarIconObj);
        PlaceUnder(icon.m_GetStarFxObj, nullptr);
        icon.m_GetStarFxObj->SetActive(false);
    }
}

void UIHeroInfoStarList::SetStarCount(int starStarCount, int goalStarCount, float currRatio, float moreRatio,
                                      bool isShowMoreStar) {
    m_IsMore = currRatio > 0 && moreRatio != 1.0f && isShowMoreStar;
    for (const UIStarIcon& icon : m_StarIconList) {
        if (!icon.m_StarIconObj) return;
    }
    if (!m_IsNeedFxStar) {
        for (int i = 0; i < std::ssize(m_StarIconList); ++i)
            FillStar(i, starStarCount, goalStarCount, currRatio, moreRatio);
        return;
    }
    // The last reached star is timed too: with 3 reached, first is 2, and stars 2, 3 and 4 follow
    // after 0, 0.3 and 0.6 seconds.
    const int first = std::max(starStarCount - 1, 0);
    for (int i = 0; i < first && i < std::ssize(m_StarIconList); ++i)
        FillStar(i, starStarCount, goalStarCount, currRatio, moreRatio);
    m_Interval = kStarInterval;
    // One star each interval from the first that is not drawn yet; the effect plays on those reached now.
    for (int i = first; i < std::ssize(m_StarIconList); ++i) {
        engine::Tween::After(m_Interval * static_cast<float>(i - first),
                             {this, [=, this] {
                                  // FillStar writes to its ratios, and values captured by this
                                  // lambda are const, so it needs local copies.
                                  float curr = currRatio, more = moreRatio;
                                  FillStar(i, starStarCount, goalStarCount, curr, more);
                                  const Ref<Node>& fx = m_StarIconList.at(i).m_GetStarFxObj;
                                  if (i >= starStarCount - 1 && i < goalStarCount && fx) fx->SetActive(true);
                                  Debuger::Log(fmt::format("index = {}", i + 1));
                              }});
    }
}

void UIHeroInfoStarList::FillStar(int index, int starStarCount, int goalStarCount, float& currRatio, float& moreRatio) {
    if (index >= std::ssize(m_StarIconList)) return;
    const UIStarIcon& icon = m_StarIconList.at(index);
    float bonus = 0, full = 0;
    if (index < starStarCount) {
        full = 1;
    } else if (index >= 1 && index < goalStarCount - 1) {
        bonus = 1;
        full = currRatio;
        currRatio = 0;
        m_IsMore = true;
    } else if (goalStarCount >= 1 && index == goalStarCount - 1) {
        float x = moreRatio;
        if (x > 1) {
            moreRatio = x - 1;
            m_IsMore = true;
            x = 1;
        } else {
            moreRatio = 0;
        }
        bonus = x;
        full = currRatio;
        currRatio = 0;
        m_IsMore = true;
    } else if (m_IsMore) {
        // With no preview, this puts the progress on the first unreached star; clearing the flag
        // keeps it off the next.
        full = currRatio;
        m_IsMore = false;
    }
    icon.m_BonusIcon->SetFillAmount(bonus);
    icon.m_FullIcon->SetFillAmount(full);
}
