#pragma once

#include <vector>

#include "client/core_bridge/TextId.h"
#include "core_api/records/MarchRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Tweener;
}  // namespace ui

/// The part of a march overlay that plays a defeat: "lost" for the player's side, "crushed" for anyone else.
class GalaxyUITroopDefeatedInfo : public engine::Component {
public:
    static constexpr TextId ID_STR_LOSE = 201000001;
    static constexpr TextId ID_STR_CRUSH = 201000002;

    void SetUp();
    void Show(const MarchObjectData& march);
    void Hide() { SetActive(false); }
    void PlayDefeatedAnim(int64_t ownerID);

private:
    Ref<ui::Label> m_PlayerNameLabel;
    Ref<Node> m_LoseInfoObj;
    std::vector<Ref<ui::Tweener>> m_LoseInfoTweeners;
    std::vector<Ref<ui::Label>> m_LoseLabels;
    Ref<Node> m_CrushInfoObj;
    std::vector<Ref<ui::Tweener>> m_CrushInfoTweeners;
    std::vector<Ref<ui::Label>> m_CrushLabels;
};
