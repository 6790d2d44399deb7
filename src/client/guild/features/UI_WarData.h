#pragma once

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

/// A row for one guild rally: who started it, whom it targets and where, and whether it still gathers, with the time
/// left and a bar of the gathering time. It counts down with the shared queue timer under the rally's key.
class UI_WarData : public engine::Component {
public:
    static constexpr int kRallyTimer = 31;

    void RegisterOnItemClick(Action<RallyInfo> action) { OnItemClick_ = std::move(action); }
    void RegisterOnCoordinateClick(Action<int> action) { OnCoordinateClick_ = std::move(action); }
    void SetUp();
    void SetRallyInfo(const RallyInfo& rally);
    void ChangeToMoveState();
    void ChangeAttackStatusTitle(std::string_view text);
    /// Drops the rally's countdown, if it still runs.
    void Recycle();
    void OnSequenceTimerPolling_(int64_t type, int64_t id, float secondsLeft);
    void OnSequenceTimerTimeOut_(int64_t type, int64_t id);
    float Progress() const;

private:
    void ClickItem_();
    void ClickCoordinate_();
    void SetAttackStatusTime_(int seconds);
    void SetDefenceCoordinate_(int mapID, int x, int y);
    void SetAttackProgressBar_(double creation, double now, double target);

    Ref<Node> itemBtn_, attack_LeaderTitleObj_, attack_MemberTitleObj_, defence_LeaderTitleObj_,
        defence_MemberTitleObj_, coordinateBtn_;
    Ref<ui::Label> attack_LeaderTitle_, attack_MemberTitle_, status_Title_, status_Time_, defence_LeaderTitle_,
        defence_MemberTitle_, defence_coordinate_;
    Ref<ui::ProgressBar> progressBar_;
    RallyInfo rallyInfo_;
    bool isMove_ = false;
    Action<RallyInfo> OnItemClick_;
    Action<int> OnCoordinateClick_;
};
