#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
}  // namespace ui
class SingleLineButton;

/// The society page of the settings: the game's page on the social network and the publisher's forum, side by side;
/// the block list's button is hidden.
class UI_SocietySetting : public engine::Component {
public:
    void InitObj();

private:
    void OnClickBlackListButton_();
    void OnClickFacebookButton_();
    void OnClickForumButton_();

    Ref<ui::Label> titleLabel_;
    Ref<Node> blackListButtonObj_, facebookButtonObj_, forumButtonObj_;
    Ref<SingleLineButton> blackListButtonSLB_, facebookbuttonSLB_, forumButtonSLB_;
};
