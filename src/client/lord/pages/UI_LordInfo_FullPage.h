#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui
class SingleLineButton;
class UI_SpineRender;
class UI_TitleController;

/// The older profile page of the player's own lord: VIP level, the name taking turns with the nickname, level and
/// experience, power, kills, both kinds of action points and the lord's figure, with buttons to rename, to choose the
/// lord, to open the guild and to open the statistics. The profile manager registers it and hands it its figure and
/// the actions of the rename and cast buttons.
class UI_LordInfo_FullPage : public engine::Component {
public:
    /// One step of the name's turn lasts this long; the first comes a second after the first SetUp.
    static constexpr float kNameStep = 0.15f;

    void InitObj();
    void SetUp();
    void InitLordSpineRender(Ref<UI_SpineRender> render) { lordSpineRender_ = render; }
    void RegisterOnSetUpRenameWindow(Action<> action) { OnSetUpRenameWindow_ = std::move(action); }
    void RegisterOnRefreshCastPage(Action<> action) { OnRefreshCastPage_ = std::move(action); }
    /// Shows the name as the core now has it.
    void RefreshPlayerName();
    /// One step of the turn between the name and the nickname; with no nickname the name stays.
    void UpdatingNameLabel();
    /// The turn's counter alone: of every 61 steps the nickname takes 31, the name 30.
    void Tick_();
    bool ShowsName() const { return bSwitchAB; }

private:
    void OnStarted() override;
    void OnDestroyed() override;
    void RefreshLordInfo_();
    void ShowLordSpineTimeLine_();
    void OnClickRename_();
    void OnClickCast_();
    void OnClickGuild_();
    void OnClickInformation_();
    void OnClose_();

    Ref<UI_TitleController> titleCtrl_;
    Action<> OnSetUpRenameWindow_;
    Action<> OnRefreshCastPage_;
    Ref<ui::Label> vipLabel_, nameLabel_, levelLabel_, expLabel_, combatPowerLabel_, killCountLabel_;
    Ref<ui::Label> activePowerLabel_, killPointLabel_;
    Ref<ui::ProgressBar> expProgressBar_, apProgressBar_, kpProgressBar_;
    Ref<Node> renameBtnObj_, castButtonObj_, guildButtonObj_, informationButtonObj_;
    Ref<SingleLineButton> castButtonSLB_, guildButtonSLB_, informationButtonSLB_;
    Ref<UI_SpineRender> lordSpineRender_;
    std::string spineName_;
    bool bStartToggle_ = false;
    int tick_ = 0;
    bool bSwitchAB = false;
};
