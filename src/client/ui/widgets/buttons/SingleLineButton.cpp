#include "client/ui/widgets/buttons/SingleLineButton.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"

namespace {

void Show(Ref<ui::Label> label, std::string_view text) {
    label->SetActive(true);
    label->SetText(text);
}

}  // namespace

REGISTER_COMPONENT(SingleLineButton);

void SingleLineButton::SetUp() {
    const auto emptyLabel = [this](std::string_view path) {
        const Ref<ui::Label> label = Child<ui::Label>(path);
        label->SetText("");
        label->SetActive(false);
        return label;
    };
    textModeLeftLabel_ = emptyLabel("TextMode/LeftLabel");
    textModeCenterLabel_ = emptyLabel("TextMode/CenterLabel");
    textModeRightLabel_ = emptyLabel("TextMode/RightLable");
    iconModeNumberLabel_ = emptyLabel("IconMode/Number");
    iconModeTextLabel_ = emptyLabel("IconMode/Anchor/Lable");
    centerIconModeNumberLabel_ = emptyLabel("CenterIconMode/Table/Number");
    centerIconModeTable_ = Child<ui::Table>("CenterIconMode/Table");
    bgSprite_ = Child<ui::Sprite>("BgSprite");
    iconModeSprite_ = Child<ui::Sprite>("IconMode/Icon");
    centerIconModeSprite_ = Child<ui::Sprite>("CenterIconMode/Table/Icon");
    iconModeSprite_->SetActive(false);
    centerIconModeSprite_->SetActive(false);
    RefreshButtonWidget();
    ui::Listen(GetNode()).click = {this, &SingleLineButton::OnClickBtn_};
}

void SingleLineButton::RefreshButtonWidget() {
    const Ref<ui::Widget> holder = Find<ui::Widget>("..");
    if (!holder) return;
    GetComponent<ui::Widget>()->SetSize(holder->Size());
    bgSprite_->SetSize(holder->Size());
}

void SingleLineButton::SetStatus(ButtonEnum::eStatus look) {
    status = look;
    bgSprite_->SetSprite(Format::GetButtonStatusSprite(look));
    for (const auto& label : {textModeLeftLabel_, textModeCenterLabel_, textModeRightLabel_, iconModeTextLabel_}) {
        label->SetColor(Format::GetButtonStatusColor(look));
    }
}

void SingleLineButton::SetMode(ButtonEnum::eMode layout) {
    mode = layout;
    Child("TextMode")->SetActive(mode == ButtonEnum::TEXT);
    Child("IconMode")->SetActive(mode == ButtonEnum::ICON);
    Child("CenterIconMode")->SetActive(mode == ButtonEnum::CENTER_ICON);
}

void SingleLineButton::SetLeftText(std::string_view text) {
    Show(textModeLeftLabel_, text);
}

void SingleLineButton::SetCenterText(std::string_view text) {
    Show(textModeCenterLabel_, text);
}

void SingleLineButton::SetRightText(std::string_view text) {
    Show(textModeRightLabel_, text);
}

void SingleLineButton::SetIconText(std::string_view text) {
    Show(iconModeTextLabel_, text);
}

void SingleLineButton::SetIconNumber(std::string_view text) {
    Show(iconModeNumberLabel_, text);
    Show(centerIconModeNumberLabel_, text);
    if (mode == ButtonEnum::CENTER_ICON) centerIconModeTable_->Reposition();
}

void SingleLineButton::SetIconSprite(std::string_view spriteName) {
    for (const auto& icon : {iconModeSprite_, centerIconModeSprite_}) {
        icon->SetActive(true);
        icon->SetSprite(spriteName);
    }
}

void SingleLineButton::SetIconByResType(int resType) {
    resTypeData_ = SysPluginData::GetResourceTypeData(resType);
    if (resTypeData_) SetIconSprite(resTypeData_->m_IconName1.str());
    RefreshIconNumberColor_();
}

void SingleLineButton::IsIconNumberEnough(bool isEnough) {
    isEnough_ = isEnough;
    RefreshIconNumberColor_();
}

void SingleLineButton::RefreshIconNumberColor_() {
    if (!resTypeData_) return;
    const Color color = isEnough_ ? Format::GetResTypeFontColor(*resTypeData_) : Format::GetResRedColor();
    iconModeNumberLabel_->SetColor(color);
    centerIconModeNumberLabel_->SetColor(color);
}

void SingleLineButton::SetAtlas(Ref<ui::Atlas> newAtlas) {
    bgSprite_->SetAtlas(newAtlas);
}

void SingleLineButton::SetIconAtlas(Ref<ui::Atlas> newAtlas) {
    iconModeSprite_->SetAtlas(newAtlas);
}

void SingleLineButton::OnClickBtn_() {
    static constexpr std::array kSoundByStatus{1008, 1005, 1004, 1010, 1004, 1007, 1005, 1005, 1008};
    if (status >= 0 && status < engine::Count(kSoundByStatus))
        AudioManager::Instance().PlayAudio(kSoundByStatus[status]);
    OnClickBtn();
}
