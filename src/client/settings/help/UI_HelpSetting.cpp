#include "client/settings/help/UI_HelpSetting.h"

#include "client/core_bridge/Msg.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/settings/help/HelpSettingCtrl_GameGuide.h"
#include "client/settings/help/SettingPageParts.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_HelpSetting);

namespace {

// The live chat's and live support's captions have ids of their own: the designer's ids for them hold the settings'
// service address and rights lines.
constexpr TextId kTitle{900454}, kGuide{200060008}, kPrivacy{200060009}, kLiveChat{996000003}, kService{900465};
constexpr TextId kQandA{900467}, kLiveSupport{996000004}, kNotOpen{199000099};
// The game's own texts of the two documents, which read with no connection.
constexpr TextId kPrivacyText{990400004}, kServiceText{990400005};

}  // namespace

void UI_HelpSetting::InitObj() {
    if ((titleLabel_ = Find<ui::Label>("TitleLabel"))) titleLabel_->SetText(Format::GetTextData(kTitle));
    using H = UI_HelpSetting;
    const struct {
        const char* object;
        Ref<Node>& node;
        Ref<SingleLineButton>& button;
        TextId caption;
        void (H::*click)();
    } buttons[] = {
        {"GameGuideButton", gameGuideButtonObj_, gameGuideButtonSLB_, kGuide, &H::OnClickGameGuildButton_},
        {"PrivacyButton", privacyButtonObj_, privacyButtonSLB_, kPrivacy, &H::OnClickPrivacyButton_},
        {"CustomerServiceButton", customerServiceButtonObj_, customerServiceButtonSLB_, kLiveChat,
         &H::OnClickLiveSupportButton_},
        {"ServiceButton", serviceButtonObj_, serviceButtonSLB_, kService, &H::OnClickServiceButton_},
        {"QandAButton", qandaButtonObj_, qandaButtonSLB_, kQandA, &H::OnClickQandAButton_},
        {"LiveSupportButton", liveSupportButtonObj_, liveSupportButtonSLB_, kLiveSupport,
         &H::OnClickCustomerServiceButton_},
    };
    for (const auto& entry : buttons) {
        entry.node = GetNode()->Find(entry.object);
        entry.button = BindTextButton(entry.node, ButtonEnum::BLACK, entry.caption, {this, entry.click});
    }
}

void UI_HelpSetting::OnClickGameGuildButton_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // The help page is where the guide browser is reached from.
    HelpSettingCtrl_GameGuide::LoadSysSettingGameGuideScene();
}

void UI_HelpSetting::OnClickPrivacyButton_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    ShowInWebView(UIWebView_, GetNode(), kPrivacy, kPrivacyText);
}

void UI_HelpSetting::OnClickLiveSupportButton_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    VYXGameSDK::onLiveChat();
}

// Live support is the publisher's customer service, the page that the settings' own question button opens.
void UI_HelpSetting::OnClickCustomerServiceButton_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    VYXGameSDK::onServiceURL();
}

void UI_HelpSetting::OnClickServiceButton_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    ShowInWebView(UIWebView_, GetNode(), kService, kServiceText);
}

void UI_HelpSetting::OnClickQandAButton_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    Msg::Show(kNotOpen);
}

void UI_HelpSetting::OpenURL(const std::string& url) {
    OpenInWebView(UIWebView_, GetNode(), url);
}
