#pragma once

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

class Lord_Head;
class UniversalButton;
namespace ui {
class Label;
class ScrollView;
}  // namespace ui

/// One player in the invitation window: a player found to invite, with the button of the invitation's state, or an
/// applicant with accept and decline buttons.
class UI_GuildInvitePlayerInfo : public engine::Component {
public:
    enum class UIKind { Invite, Application };
    /// The states of the invite button.
    enum class ACBtnS { Accept, Cancel, None };

    /// Every time the row is shown; the portrait and the invite button are made once.
    void SetUp(int depth, Ref<ui::ScrollView> scrollView);
    void SetUserInfo(const SearchUserInfo& info);
    void SetGuildApplicantInfo(const GuildApplicantInfo& info);
    void SetupBtnKind(UIKind kind);
    void SetAcceptBtnStatus(ACBtnS status);
    ACBtnS ButtonState() const { return m_ACBtnStatus; }

    void RegisterOnClickInviteBtn(Action<Ref<UI_GuildInvitePlayerInfo>> callback) {
        OnClickInviteBtn_ = std::move(callback);
    }
    void RegisterOnAcceptBtn(Action<Ref<UI_GuildInvitePlayerInfo>> callback) {
        Act_OnClickAcceptBtn = std::move(callback);
    }
    void RegisterOnDeclineBtn(Action<Ref<UI_GuildInvitePlayerInfo>> callback) {
        Act_OnClickDeclineBtn = std::move(callback);
    }
    const SearchUserInfo& GetUserInfo() const { return userInfo_; }
    const GuildApplicantInfo& GetGuildApplicantInfo() const { return guildApplicantInfo; }

private:
    void OnBgClick();
    void OnClickInvite_();
    void OnClickAccept_();
    void OnClickDecline_();

    int depth_ = 0;
    Ref<Lord_Head> lordHead_;
    Ref<ui::Label> vipLabel_, nameLabel_, homeLabel_, powerLabel_, killLabel_, languageLabel_, statusLabel_,
        introLabel_;
    Ref<UniversalButton> m_InviteBtn;
    Ref<Node> m_WidInviteObj, acceptBtn_, declineBtn_;
    Action<Ref<UI_GuildInvitePlayerInfo>> OnClickInviteBtn_, Act_OnClickAcceptBtn, Act_OnClickDeclineBtn;
    SearchUserInfo userInfo_;
    GuildApplicantInfo guildApplicantInfo;
    bool showsApplicant_ = false;
    ACBtnS m_ACBtnStatus = ACBtnS::None;
};
