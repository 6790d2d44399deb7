#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/home/overlays/BuildingOverlay.h"
#include "core_api/records/HomeRecords.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

namespace engine {
class Animator;
}
namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

/// The countdown bar of one job, over its building. In the records it is given, `time` is the seconds left.
class BuildingProgress : public BuildingOverlay {
public:
    static constexpr float kScaleMin = 0.8f;
    static constexpr float kScaleMax = 1.5f;

    BuildingProgress() : BuildingOverlay(kScaleMin, kScaleMax, UnderTheHud::MoveOut) {}

    void SetUp();
    void SetData(int seqType, const SequenceData& record, Ref<BuildingData> building);
    /// Moves the end, and leaves the icon and the label as they are.
    void UpdateData(const SequenceData& record);
    void Remove() { GetNode()->Destroy(); }

    void PlayShowAnim() { SetShown(true); }
    void PlayHideAnim() { SetShown(false); }

    int GetSeqType() const { return m_SeqType; }
    uint16_t GetSeqId() const { return m_SeqData.id; }

    void SequenceComplete(int seqType);
    void SequencePerMiliSec(int seqType, float secondsLeft);
    void SetupTimeLbl(int seqType, float secondsLeft);
    /// A repair bar's label takes turns between the time and the number of ships.
    void SwitchTimeLblPara();
    void ResetTimeLbl();
    static int GetFixingShipNums();

private:
    static constexpr float SWITCH_TIME_LABLE_TIME = 4;

    void OnEnabled() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void SetShown(bool shown);
    void FadeLabel(float alpha, float seconds, std::string_view curve);

    Ref<engine::Animator> m_Animator;
    Ref<ui::ProgressBar> m_ProgressBar;
    Ref<ui::Sprite> m_IconSprite;
    Ref<ui::Label> m_TimeLabel;
    int m_SeqType = 0;
    SequenceData m_SeqData;
    uint32_t m_FinalTime = 0;
    uint32_t m_RemainTime = 0;
    int m_CurTimeLblIdx = 0;
    std::vector<std::string> m_TimeLblStrList;
    /// The animator's state that the bar was last asked for: "In", "Out", or empty before the first.
    std::string_view m_Asked;
};
