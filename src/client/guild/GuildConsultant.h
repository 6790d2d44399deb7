#pragma once

#include <array>
#include <string>

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

class UniversalButton;

/// The panel in which the leader gives one of the four consultant posts to a member of rank 4, moves a consultant to
/// another post, or takes the post away. A post that was given lately cools down; taking one away never waits.
class GuildConsultant : public engine::Component {
public:
    static constexpr int kPosts = 4;

    /// The title of a consultant's post; empty for any other job.
    static std::string GetJobString(int job);

    void SetUp();
    void SetTargetID(int64_t id);
    void SetHideEvent(Action<> action) { CloseCallback = std::move(action); }
    /// A tap on the post whose mark shows takes the post away.
    void OnClickUnit(int post);
    void OnButtonClick();
    void onClickClose();

    int SelectedJob() const { return m_SelectedJob; }
    bool Allowed() const { return allowed; }
    bool PostMarked(int post) const;

private:
    bool SendChange_();
    void SendAndClose_();

    Action<> CloseCallback;
    Ref<UniversalButton> universalButton;
    bool allowed = false;
    int64_t m_TargetID = 0;
    int m_SelectedJob = 10;
    int m_TargetJob = 3;
    GuildMemberInfo m_TargetInfo;
    std::array<Ref<Node>, kPosts> BtnConsultant, spriteSelected;
};
