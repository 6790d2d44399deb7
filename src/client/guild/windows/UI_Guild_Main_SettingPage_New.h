#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

class ButtonEvent;
class UI_TitleController;
namespace ui {
class Grid;
class Label;
class Sprite;
}  // namespace ui

/// The setting tab of the guild's main window: six buttons to edit the guild, find another, answer applications,
/// invite players, and disband or leave. A button that the member's rank may not use is grey and says so.
class UI_Guild_Main_SettingPage_New : public engine::Component {
public:
    enum Button { kGuildInfo, kGuildList, kRanking, kApplications, kInvite, kLeave, kButtons };

    void SetUp(Ref<UI_TitleController> title);
    /// Holds the rank slots while shown.
    void SwitchPage(bool bValue);
    void SetPageInfo();
    void SwitchBtnStatus(int index, bool enabled, Action<> action);
    void OnRecvGuildJobModify(int64_t playerID, int64_t armyGroup);
    void OnRecvGuildLeaderModify(int64_t newLeaderID);

    void ClickGuildInfoBtn_();
    void OnClickJoinBtn();
    void OpenApplicationScene();
    void OnClickInviteBtn_();
    /// The older window of the guild, with its members by army group, its management and its log.
    void OnClickGuildHallBtn_();
    void ClickDisbandBtn_();
    /// Asks, then counts down, then disbands the guild and closes its windows.
    static void AskToDisband();
    /// While the guild is being disbanded, shows the count-down of what is left, if it is not showing, and says true.
    static bool ResumeDisbandCountdown();
    void LeaveGuild_();
    /// Shows the player's own guild as others see it, in the scene that holds the other-guild pages.
    static void OnGuild_OthersMainSceneFinish_(Ref<engine::Scene> scene);

private:
    void OnDestroyed() override;
    static void ShowNoEnoughAuthority();
    void ShowComingSoon();
    static void SetDisbandGuild_();
    static void OnDisbandTaken(uint32_t endTime);
    static void ShowDisbandCountdown(float seconds);
    static void OnCancelDisbandGuild();
    static void DismissNow();
    static void SuccessDismissGuild_(uint32_t endTime);

    Ref<UI_TitleController> m_TitleCtrl;
    Ref<ui::Grid> m_BtnGrid;
    std::vector<Ref<ButtonEvent>> m_BtnEventAy;
    std::vector<Ref<ui::Label>> m_BtnLabelAy;
    std::vector<Ref<ui::Sprite>> m_BtnIcon, m_BtnBG;
    bool m_isSelfLeader = false;
};
