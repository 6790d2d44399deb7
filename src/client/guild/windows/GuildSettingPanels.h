#pragma once

#include <vector>

#include "core_api/records/GuildRecords.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

struct LangInfo;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The three setting panels of the guild's manage page. Each shows or hides itself by the player's job; every button
// is a child object with a label "Label", and a button whose action was never registered only plays its sound.

/// What every member may do: see the guild's information, read its log, leave it.
class MemberSetting : public engine::Component {
public:
    void RegisterOnClickLeaveBtn(Action<> action) { OnClickLeaveBtn_ = std::move(action); }
    void RegisterOnClickLogsBtn(Action<> action) { OnClickLogsBtn_ = std::move(action); }
    void SetUp();
    /// The leader cannot leave.
    void SetJob(int job);

private:
    void OnClickInfo_();
    void OnClickLogs_();
    void OnClickLeave_();

    Ref<Node> leaveBtnObj_;
    Action<> OnClickLeaveBtn_, OnClickLogsBtn_;
};

/// What the leader, the chiefs and the consultants may do: write the declarations, invite players.
class ChiefSetting : public engine::Component {
public:
    void RegisterOnClickInsideStatementBtn(Action<> action) { OnClickInsideStatementBtn_ = std::move(action); }
    void RegisterOnClickOutsideStatementBtn(Action<> action) { OnClickOutsideStatementBtn_ = std::move(action); }
    void RegisterOnClickInviteBtn(Action<> action) { OnClickInviteBtn_ = std::move(action); }
    void SetUp();
    /// Hidden for ranks 1 to 3.
    void SetJob(int job);

private:
    Action<> OnClickInsideStatementBtn_, OnClickOutsideStatementBtn_, OnClickInviteBtn_;
};

/// The leader's own settings: admission, the names, the flag, the language, disbanding.
class LeaderSetting : public engine::Component {
public:
    void RegisterChangeGuildNameBtn(Action<> action) { OnClickChangeGuildNameBtn_ = std::move(action); }
    void RegisterChangeGuildCodeNameBtn(Action<> action) { OnClickChangeGuildCodeNameBtn_ = std::move(action); }
    /// The flag editor opens one above this depth.
    void SetUp(int depth);
    void SetJob(int job);
    void SetGuildInfo(const GuildInfo& info);

    bool RecruitmentTappable() const { return recruitmentBtn_CanClick; }
    void ClickRecruitmentBtn_();

private:
    void UpdateRecruitmentBtn_(bool isNeedApplication);
    Task AllowRecruitmentLater();
    void OnClickFlag_();
    void OnConfirmFlag_(const std::vector<uint16_t>& icon);
    void OnClickLanguage_();
    void OnConfirmLanguage_(const LangInfo& language);
    void OnClickDisband_();

    Ref<ui::Label> titleLabel_, recruitmentLabel_;
    Ref<ui::Sprite> recruitmentIcon_;
    bool recruitmentBtn_CanClick = true;
    int depth_ = 0;
    Action<> OnClickChangeGuildNameBtn_, OnClickChangeGuildCodeNameBtn_;
};
