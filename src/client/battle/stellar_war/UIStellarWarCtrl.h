#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"
#include "platform/scene/TaskHandle.h"

namespace engine {
class Camera;
}
namespace ui {
class Button;
class Label;
class ProgressBar;
class Sprite;
class UiCamera;
class Widget;
}  // namespace ui

/// One HP label over a group: its rank mark, its player's name, its power and a bar in the side's colours.
class UIStellarWarHPCtrl : public engine::Component {
public:
    void SetName(const std::string& name);
    void SetPower(int power);
    /// The marks ranking_01 to ranking_05; none for any other rank.
    void SetRank(int rank);
    /// 0 for attacking players, 1 for defending players, else the special attacking player.
    void SetColor(int colorState);

protected:
    void OnCreated() override;

private:
    Ref<ui::Sprite> m_RankSprite;
    Ref<ui::Label> m_NameLabel;
    Ref<ui::Label> m_PowerLabel;
    Ref<ui::Sprite> m_BarSprite;
};

/// The HUD of the stellar war (UI scene "UI/Scenes/StellarWar"): the planet, round, wave and time line, both sides'
/// power and their ships and power by kind, the wave banner, the end panel, and the HP labels that follow groups.
class UIStellarWarCtrl : public engine::Component {
public:
    static constexpr int kKinds = 4;

    /// 1000 gives "1,000"; a negative number shows without separators.
    static std::string ThousandsCommaString(int number);
    /// 62 gives "1:02".
    static std::string TimeText(int lastSec);
    /// Where labels of one `shape` (their rectangle about their position) go so that none covers another. In turn, each
    /// stays at its anchor when that is clear of those placed before it, else moves up or down by the least that
    /// leaves `gap` between it and them.
    static std::vector<Vec2> SpreadLabels(std::span<const Vec2> anchors, Rect shape, float gap);

    void SetMainSceneCam(const Ref<engine::Camera>& camera) { m_MainSceneCam = camera; }
    void SetPlanetName(const std::string& name);
    void SetRound(int round);
    void SetWave(int wave);
    void SetTime(int lastSec);
    void SetTotalPower(bool isAtk, int power);
    void SetCurrPower(bool isAtk, int power);
    void SetTypeCount(bool isAtk, int count, int type);
    void SetTypeTotalPower(bool isAtk, int power, int type);
    void SetTypeCurrPower(bool isAtk, int power, int type);
    void ShowWave();
    /// The end panel, its hint naming the side that won.
    void SwitchEnd(bool atkWon);
    void SwitchMain();
    /// None without a scene camera (which is an error) or when the target has a label already.
    Ref<UIStellarWarHPCtrl> GenerateHPFollow(const Ref<Node>& target, int state);
    void RemoveHPFollow(const Ref<Node>& target);
    bool HasHPFollow(const Ref<Node>& target) const { return m_TargetHPMap.contains(target.Get()); }
    /// The labels over the groups; far out they would only pile up.
    void ShowLabels(bool shown);
    void SetBtnExitCall(Action<> call);
    void SetBtnEndBackCall(Action<> call);
    void SetBtnEndReplayCall(Action<> call);

protected:
    void OnCreated() override;
    void OnFixedStep() override;

private:
    struct SidePanel {
        Ref<ui::Label> power;
        Ref<ui::ProgressBar> bar;
        std::array<Ref<ui::Label>, kKinds> typeCount{}, typePower{};
        std::array<Ref<ui::ProgressBar>, kKinds> typeBar{};
        int total = 0, current = 0;
        std::array<int, kKinds> count{}, typeTotal{}, typeCurrent{};
    };
    SidePanel& Side(bool isAtk) { return isAtk ? m_Atk : m_Def; }
    struct Follow {
        Ref<Node> target, label;
        /// Labels made earlier keep their places; later ones make way.
        uint64_t order = 0;
    };
    /// Puts each label over its group, then moves the labels that would cover others out of their way. A label that
    /// lies under one of the HUD's panels or past the screen's edge fades out until its place is clear; a label just
    /// made shows or hides at once.
    void LayOutLabels(const Node* made = nullptr);
    /// Where the HUD's panels that labels must not show through lie, in the labels' space.
    std::vector<Rect> Covers(const Ref<Node>& space) const;
    Task HideWaveLater();

    Ref<Node> m_Main, m_End, m_Wave, m_Labels;
    Ref<ui::UiCamera> m_UICam;
    Ref<UIStellarWarHPCtrl> m_HPTemplate;
    std::vector<Ref<ui::Widget>> m_Covers;
    Ref<ui::Label> LabelPlanetName, LabelRound, LabelWave, LabelTime;
    Ref<ui::Button> BtnExit, BtnEndReplay, BtnEndBack;
    SidePanel m_Atk, m_Def;
    Ref<engine::Camera> m_MainSceneCam;
    /// By the group that a label follows.
    std::map<const Node*, Follow> m_TargetHPMap;
    uint64_t m_NextOrder = 0;
    TaskHandle m_WaveTask;
};
