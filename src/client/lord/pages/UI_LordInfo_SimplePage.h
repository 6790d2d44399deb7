#pragma once

#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
class Table;
}  // namespace ui
class SingleLineButton;
class UI_SpineRender;
class WindowFrame;

/// The older pop-up profile of another player: VIP level, name, level, kills, power and the lord's figure, with
/// buttons to write a mail, to open the statistics and to open the player's guild. Every figure comes from the last
/// lord details that the core answered.
class UI_LordInfo_SimplePage : public TweenWindow {
public:
    void InitObj();
    void SetUp() override;
    void OnClose() override;

    int SearchGuildID() const { return searchGuildID; }

private:
    void OnCloseClick_();
    void OnClickMail_();
    void OnClickInformation_();
    void OnClickGuild_();

    Ref<WindowFrame> frame_;
    Ref<ui::Table> nameLevelTable_, killCombatTable_, buttonsTable_;
    Ref<Node> nameGroupObj_, levelGroupObj_;
    Ref<ui::Label> vipLabel_, nameLabel_, levelLabel_, killCountLabel_, combatPowerLabel_;
    Ref<Node> mailButtonObj_, informationButtonObj_, guildButtonObj_;
    Ref<SingleLineButton> mailButtonSLB_, informationButtonSLB_, guildButtonSLB_;
    Ref<UI_SpineRender> lordSpineRender_;
    int searchGuildID = 0;
};
