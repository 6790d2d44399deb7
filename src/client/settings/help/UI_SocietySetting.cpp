/*
 * Builds the society page when InitObj runs: it finds the title and the buttons by node name,
 * gives each button its caption and click handler, and then sets which buttons show and where.
 * Each handler plays the confirm sound first, then shows a toast or passes the tap on to the
 * publisher's SDK.
 */
#include "client/settings/help/UI_SocietySetting.h"

#include "client/core_bridge/Msg.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/settings/help/SettingPageParts.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_SocietySetting);

namespace {

constexpr TextId kTitle{900453}, kBlockList{200060007}, kFacebook{200990008}, kForum{200060012};
constexpr TextId kNotOpen{199000099};
// The two places mirror each other about x = 0 at one height, so the pair stays centred without
// the block list's button.
constexpr Vec3 kFacebookPlace{-225, 100, 0}, kForumPlace{225, 100, 0};

}  // namespace

// The title and the two buttons that are moved are each tested before use, so a layout without
// them still sets up.
void UI_SocietySetting::InitObj() {
    if ((titleLabel_ = Find<ui::Label>("TitleLabel"))) titleLabel_->SetText(Format::GetTextData(kTitle));
    blackListButtonObj_ = GetNode()->Find("BlackListButton");
    blackListButtonSLB_ = BindTextButton(blackListButtonObj_, ButtonEnum::BLACK, kBlockList,
                                         {this, &UI_SocietySetting::OnClickBlackListButton_});
    facebookButtonObj_ = GetNode()->Find("FacebookButton");
    facebookbuttonSLB_ = BindTextButton(facebookButtonObj_, ButtonEnum::BLUE_S, kFacebook,
                                        {this, &UI_SocietySetting::OnClickFacebookButton_});
    forumButtonObj_ = GetNode()->Find("ForumButton");
    forumButtonSLB_ =
        BindTextButton(forumButtonObj_, ButtonEnum::BLACK, kForum, {this, &UI_SocietySetting::OnClickForumButton_});
    // Hidden only after binding, so the button already has its caption and handler if it is shown
    // again.
    ShowIfPresent(blackListButtonObj_, false);
    if (facebookButtonObj_) facebookButtonObj_->SetLocalPosition(kFacebookPlace);
    if (forumButtonObj_) forumButtonObj_->SetLocalPosition(kForumPlace);
}

void UI_SocietySetting::OnClickBlackListButton_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    Msg::Show(kNotOpen);
}

void UI_SocietySetting::OnClickFacebookButton_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // The game's page on the social network is an address of the publisher's configuration.
    if (VYXGameSDK::instance) VYXGameSDK::instance->OpenFbPage();
}

void UI_SocietySetting::OnClickForumButton_() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    VYXGameSDK::onForum();
}
