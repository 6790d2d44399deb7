#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Grid;
class Sprite;
}  // namespace ui

/// A captain's five stars. Each shows a reached star, the captain's progress toward the next, and a second fill for
/// what slotted items would add. With its effect on, the stars from the reached ones on are drawn one by one.
class UIHeroInfoStarList : public engine::Component {
public:
    static constexpr std::string_view kEffectPath = "UI/Effect/Prefab/UIFxGetStar";
    static constexpr int STAR_COUNT = 5;

    struct UIStarIcon {
        Ref<Node> m_StarIconObj;
        Ref<ui::Sprite> m_EmptyIcon, m_BonusIcon, m_FullIcon;
        Ref<Node> m_GetStarFxObj;
    };

    void SetUp() { InitStarList(); }
    void InitStarList();
    void SetNeedFxStar(bool isNeedFxStar) { m_IsNeedFxStar = isNeedFxStar; }
    void GenerateFxStar();
    /// `starStarCount` stars are reached; the preview fills up to the goal star.
    void SetStarCount(int starStarCount, int goalStarCount, float currRatio, float moreRatio, bool isShowMoreStar);
    const std::vector<UIStarIcon>& Icons() const { return m_StarIconList; }

    bool m_IsNeedFxStar = false;
    float m_Interval = 0.01f;

private:
    void FillStar(int index, int starStarCount, int goalStarCount, float& currRatio, float& moreRatio);

    Ref<Node> m_EffectTemplate;
    Ref<ui::Grid> m_StarGrid;
    std::vector<UIStarIcon> m_StarIconList;
    bool m_IsMore = false;
};
