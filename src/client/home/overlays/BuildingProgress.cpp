/*
 * Runs one countdown bar. Each frame it turns the server's clock and a stored end time into the
 * fill and the text, and later in the frame it moves over its building. SetUp must come before
 * SetData, which writes to the label and the icon found there. On a repair bar the text also
 * alternates between time and ship count, kept going by fades that each start the next when they
 * finish.
 */
#include "client/home/overlays/BuildingProgress.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/records/SortClass.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/overlays/BuildingProgress.h"
#include "client/home/slots/BuildingData.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/SequenceType.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Curve.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(BuildingProgress);

namespace {

constexpr TextId kShipsUnderRepair{203170007};
constexpr float kLabelTurnSeconds = 8;

/// Empty for a queue with no icon of its own.
std::string_view IconOf(int seqType) {
    switch (seqType) {
        case SequenceType::BUILD:
        case SequenceType::BUILD2: return "build_icon_9001";
        case SequenceType::TECH: return "build_icon_9002";
        case SequenceType::SHIP_BODY_BUILD_FRIGATE: return "build_icon_9003";
        case SequenceType::SHIP_BODY_BUILD_CRUISER: return "build_icon_9013";
        case SequenceType::SHIP_BODY_BUILD_BATTLESHIP: return "build_icon_9023";
        case SequenceType::SHIP_BODY_BUILD_ANNIHILATOR: return "build_icon_9033";
        case SequenceType::SHIP_FIX: return "build_icon_9004";
        default: return {};
    }
}

}  // namespace

void BuildingProgress::SetUp() {
    m_Animator = GetComponent<engine::Animator>();
    m_ProgressBar = Child<ui::ProgressBar>("ProgressBar");
    m_IconSprite = Child<ui::Sprite>("ProgressBar/IconType");
    m_TimeLabel = Child<ui::Label>("ProgressBar/TimeLabel");
}

void BuildingProgress::SetData(int seqType, const SequenceData& record, Ref<BuildingData> building) {
    m_SeqType = seqType;
    m_BuildingData = building;
    ResetTimeLbl();
    // A kind without an icon keeps the sprite already shown.
    if (const std::string_view icon = IconOf(seqType); !icon.empty()) m_IconSprite->SetSprite(icon);
    if (seqType == SequenceType::SHIP_FIX) {
        // ResetTimeLbl has just emptied the list. Two blank entries keep the turns alive if a fade
        // finishes before the first text is set, as SwitchTimeLblPara stops at an empty list.
        m_TimeLblStrList.resize(2);
        // On a repeated SetData the tween is already there, so no second chain of fades is started
        // beside the first.
        if (!m_TimeLabel->GetComponent<ui::TweenAlpha>()) FadeLabel(0, SWITCH_TIME_LABLE_TIME, "0 0 0, 0.5 0 0, 1 1");
    }
    UpdateData(record);
}

void BuildingProgress::UpdateData(const SequenceData& record) {
    m_SeqData = record;
    // Kept as a moment, not a count: at server time 1000 with 90 seconds left the end is 1090, and
    // at 1030 the bar shows 60 however many frames were skipped between.
    m_FinalTime = SysPlugin::GetServerTime() + record.time;
}

void BuildingProgress::SetShown(bool shown) {
    // m_Asked only views its text, so it must be given literals or other text that outlives the
    // bar.
    m_Asked = shown ? "In" : "Out";
    m_Animator->SetFlag("In", shown);
    m_Animator->SetFlag("Out", !shown);
}

void BuildingProgress::OnEnabled() {
    // Hidden with the HUD, the animator forgets its flags and leaves the bar as far into its fade as it had come: a
    // HUD hidden at once just as the bar began to fade in left it all but clear. Shown again, the bar stands as it
    // was last asked to.
    if (m_Animator && !m_Asked.empty()) m_Animator->Play(m_Asked, 1);
}

void BuildingProgress::OnFrame() {
    if (!m_ProgressBar || !FollowZoom()) return;
    const uint32_t now = SysPlugin::GetServerTime();
    // Compared before subtracting because the numbers are unsigned: one second past the end, the
    // difference would wrap to over four billion.
    m_RemainTime = m_FinalTime > now ? m_FinalTime - now : 0;
    if (m_RemainTime == 0) return SequenceComplete(m_SeqType);
    SequencePerMiliSec(m_SeqType, static_cast<float>(m_RemainTime));
}

void BuildingProgress::OnLateFrame() {
    if (m_BuildingData) SetAnchor(m_BuildingData->GetBuildingProgressPointObj());
}

void BuildingProgress::SequencePerMiliSec(int seqType, float secondsLeft) {
    if (FlowMgr::GetCurrSceneIdx() == Scene::Home) SetupTimeLbl(seqType, secondsLeft + 0.1f);
}

// Runs again on each frame while no time is left. The bar stays full until it is removed or
// UpdateData moves the end.
void BuildingProgress::SequenceComplete(int seqType) {
    SetupTimeLbl(seqType, 0);
    if (AutoCamera::instance) AutoCamera::instance->target = nullptr;
}

void BuildingProgress::SetupTimeLbl(int seqType, float secondsLeft) {
    const int total = m_SeqData.total_time;
    // With 50 of 200 seconds left the fill is 1 - 50 / 200 = 0.75. A total of 0 gives a full bar
    // instead of a division by zero.
    m_ProgressBar->SetValue(total > 0 ? 1 - secondsLeft / static_cast<float>(total) : 1);

    const std::string time = Format::SecondsFormat_WithString(engine::ToInt(secondsLeft));
    if (seqType != SequenceType::SHIP_FIX) return m_TimeLabel->SetText(time);
    // Entry 0 is the time and entry 1 the ship count. The index stays within the two because it
    // turns modulo the list's size and goes back to 0 whenever the list is emptied.
    m_TimeLblStrList = {time, Format::Text(kShipsUnderRepair, GetFixingShipNums())};
    m_TimeLabel->SetText(m_TimeLblStrList.at(m_CurTimeLblIdx));
}

void BuildingProgress::SwitchTimeLblPara() {
    // The list is empty once SetData has given the bar another kind of job. The label is made
    // opaque again and, with no new fade, the turns end here.
    if (m_TimeLblStrList.empty()) return ResetTimeLbl();
    m_CurTimeLblIdx = (m_CurTimeLblIdx + 1) % engine::Count(m_TimeLblStrList);
    FadeLabel(1, kLabelTurnSeconds, "0 0, 0.3 1 0, 0.7 1 0, 1 0");
}

void BuildingProgress::FadeLabel(float alpha, float seconds, std::string_view curve) {
    const auto fade = ui::TweenTo<ui::TweenAlpha>(m_TimeLabel->GetNode(), alpha, seconds, engine::Curve::Parse(curve));
    fade->onFinished += {this, &BuildingProgress::SwitchTimeLblPara};
}

void BuildingProgress::ResetTimeLbl() {
    m_CurTimeLblIdx = 0;
    m_TimeLabel->SetAlpha(1);
    m_TimeLblStrList.clear();
}

int BuildingProgress::GetFixingShipNums() {
    std::vector<SortClass> ships;
    return SysPluginShip::GetFixingShipData(ships);
}
