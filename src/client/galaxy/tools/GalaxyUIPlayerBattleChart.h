#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "client/galaxy/tools/GalaxyUIPlayerBattleMain.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class ModelView;
}  // namespace engine
namespace ui {
class Widget;
}

/// The area chart of the base-battle panel: the target's model over three area rings, each area's attack and
/// defence figures with their support arrows and waiting troops, the marks of the placed troops, and the time to the
/// next war report.
class GalaxyUIPlayerBattleChart : public engine::Component {
public:
    static constexpr int kNUM = GalaxyUIPlayerBattleMain::NUM_AREA;

    /// Resets the countdown; a name only for a player, and the colours by guild.
    void SetPlayer(int64_t playerID, const std::string& playerName);
    /// Loads the target's model; nothing without a row.
    void SetTargetRes(const Maybe<ObjectData>& objData);
    /// At least 21 values: three blocks of six, one per area.
    void OnRefreshWarInfo(std::span<const int> values);
    void RefreshDropStatus(const std::vector<GalaxyUIPlayerBattleMain::TroopDropStatus>& drops);
    /// -1 clears the highlight.
    void SetCurrSelectArea(int area, const std::vector<GalaxyUIPlayerBattleMain::TroopDropStatus>& drops);
    /// Plays the three info boxes once.
    void ShowBattleInfo();
    /// Points a camera that draws a small 3D stage at a square of the interface, where the stage then shows.
    static void FitCameraTo(const Ref<engine::Camera>& camera, const Ref<ui::Widget>& square);
    void SetConflictPoint(bool show);
    Ref<Node> GetMarkOrig() const { return origMark; }
    /// Asks the core for the war at the page's target; the answer comes back through the panel.
    void QueryWarInfo();
    /// The chart's centre on the screen, from which a drag picks its area.
    Vec2 DragCentre();
    float TimeLeft() const { return _timeCnt; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    template <class T>
    using PerSide = std::array<std::array<Ref<T>, 2>, kNUM>;  ///< Per area: attack, then defence.

    void FindObjects();
    void FitZoneCamera();
    void SetUIColor(bool ally);
    bool IsAlly() const;
    void SetLabelPower(int area, int attackPower, int defencePower);
    static void SetWaiting(const Ref<ui::Label>& label, int count);
    void OnPressPower(Ref<Node> label, bool pressed);
    void OnClickMark(Ref<Node> mark);
    Task PlayBattleInfo();

    bool m_Found = false;
    PerSide<ui::Sprite> listIconValue{};
    PerSide<ui::Label> listLabelValue{};
    PerSide<ui::Label> listTroopNum{};
    PerSide<Node> listObjMovingPower{};
    std::array<std::vector<Ref<Node>>, kNUM> listMarkSlot{};
    std::vector<Ref<Node>> listDropMark;
    Ref<Node> origMark;
    std::array<Ref<Node>, kNUM> listBattleInfo{};
    std::array<Ref<engine::ModelView>, kNUM> m_Rings{};
    Ref<Node> m_Edit;
    Ref<Node> m_Step1;
    Ref<Node> m_Step2;
    Ref<Node> m_ZoneRoot;
    Ref<Node> m_Target;
    Ref<Node> conflictPoint;
    float _timeCnt = 0;
    Ref<ui::Label> m_TimeValue;
    Ref<ui::Label> m_TimeTitle;
    Ref<ui::Label> m_Name;
    Ref<Node> m_NameBg;
    int64_t _currPlayerID = 0;
    Vec2 posDragMark{};
    TaskHandle anim;
    int m_ShownSeconds = -1;
};
