#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ui {
class Label;
}  // namespace ui
class SingleLineButton;

/// The help page of the settings: the game guide, the privacy policy, live chat, the terms of service, questions and
/// answers, and live support. The privacy policy and the terms of service are the game's own texts, which read with no
/// connection.
class UI_HelpSetting : public engine::Component {
public:
    void InitObj();
    void OpenURL(const std::string& url);

private:
    void OnClickGameGuildButton_();
    void OnClickPrivacyButton_();
    void OnClickLiveSupportButton_();
    void OnClickServiceButton_();
    void OnClickQandAButton_();
    void OnClickCustomerServiceButton_();

    Ref<ui::Label> titleLabel_;
    Ref<Node> gameGuideButtonObj_, privacyButtonObj_, customerServiceButtonObj_, serviceButtonObj_, qandaButtonObj_,
        liveSupportButtonObj_;
    Ref<SingleLineButton> gameGuideButtonSLB_, privacyButtonSLB_, customerServiceButtonSLB_, serviceButtonSLB_,
        qandaButtonSLB_, liveSupportButtonSLB_;
    Ref<Node> UIWebView_;
};
