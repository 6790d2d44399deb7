#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// The war at a player's fortress, area by area: how many troops attack and defend each of its three areas, and the
/// totals. While shown it asks the core every 3 seconds for the war state of the fortress's owner; a tap closes it.
class MainBattleUIAreaInfo : public engine::Component {
public:
    static constexpr int kAreas = 3;
    static constexpr float kQuerySeconds = 3;

    void InitObjs();
    void SetIsAtkSide(bool bAtkSide);
    void QueryWarInfo();
    /// Ignores another player's, empty or short answers.
    void OnRespQueryPlayerWarInfo(int64_t playerID, std::span<const int> values);
    void UpdateQueueInfo(const std::array<int, kAreas>& cntAtk, const std::array<int, kAreas>& cntDef);
    void OnClickClose(Ref<Node> = nullptr);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    bool bInit = false;
    bool bTexts = false;
    bool bSelfAtk = true;
    std::array<Ref<ui::Label>, kAreas> listTroopAlly, listTroopEnemy;
    Ref<ui::Label> labelQueueAtk, labelQueueDef;
    Ref<ui::Sprite> iconQueueAtk, iconQueueDef;
    float _timeCnt = 10;
};
