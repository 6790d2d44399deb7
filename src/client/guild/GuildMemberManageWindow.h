#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/guild/members/UI_GuildMemberInfo.h"
#include "client/ui/foundation/TweenWindow.h"

class SingleLineButton;
class WindowFrame;
namespace ui {
class Grid;
class Table;
}  // namespace ui

/// The shared pop-up in which one member is managed: their card, and the options that the player's job allows on
/// theirs (mail, change of army group, handing over the lead or a chief's place, expelling). Pop, then SetData.
/// It takes its size from its content in the third frame after SetData.
class GuildMemberManageWindow : public TweenWindow {
public:
    void SetUp() override;
    void OnClose() override;
    void Pop();
    void SetData(const GuildMemberItemData& data);

    /// Which of change army, transfer leader, transfer chief and kick show.
    std::array<bool, 4> OptionsShown() const;

private:
    void CheckButtonStatus_();
    void OnFrame() override;
    void Reposition_();
    void OnClickClose_();
    void OnClickMail_();
    void OnClickChangeArmy_();
    void OnClickTransferLeader_();
    void OnClickTransferChief_();
    void OnClickKick_();
    std::string Named_(TextId question) const;
    void Confirm_(TextId title, std::string content, void (GuildMemberManageWindow::*send)());
    void SendTransferLeader_();
    void SendTransferChief_();
    void SendKick_();

    Ref<WindowFrame> windowFrame_;
    Ref<ui::Table> contentTable_;
    Ref<UI_GuildMemberInfo> uiGuildMemberInfo_;
    Ref<ui::Grid> optionsGrid_;
    Ref<SingleLineButton> infoBtn_, mailBtn_, blackListBtn_, changeArmyBtn_, transferLeaderBtn_, transferChiefBtn_,
        kickBtn_;
    std::vector<std::pair<Ref<SingleLineButton>, TextId>> texts_;
    int targetJob_ = 0;
    GuildMemberItemData data_;
    bool isReposition_ = false;
    int frameState_ = 0;
};
