/*
 * Keeps the look, price and click of a button whose parts a derived class has listed. The derived
 * SetUp fills the lists and then calls SetUpParts, which hides those parts until a setter shows
 * them. The price colour depends on both the resource and whether it is enough, so a change of
 * either ends in RefreshIconNumberColor_.
 */
#include "client/ui/widgets/buttons/PriceButton.h"

#include <array>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"

void PriceButton::SetUpParts() {
    RefreshButtonWidget();
    ui::Listen(GetNode()).click = {this, &PriceButton::OnClickBtn_};
    bgSprite_ = Child<ui::Sprite>("BgSprite");
    for (const Ref<ui::Sprite>& icon : m_Icons) icon->SetActive(false);
    for (const auto& labels : {m_Numbers, m_Texts}) {
        for (const Ref<ui::Label>& label : labels) {
            label->SetText("");
            label->SetActive(false);
        }
    }
}

void PriceButton::RefreshButtonWidget() {
    const Ref<ui::Widget> holder = Find<ui::Widget>("..");
    // Without a widget on the parent the button keeps its own size.
    if (!holder) return;
    // Finds the background by its path, since SetUpParts calls this before bgSprite_ is set.
    for (const char* part : {".", "BgSprite"}) Child<ui::Widget>(part)->SetSize(holder->Size());
}

void PriceButton::SetStatus(ButtonEnum::eStatus newStatus) {
    status = newStatus;
    // Told of each status, so that PressedGrey can compare the frame of the change with that of
    // the press.
    greyPress_.NoteLook(status == ButtonEnum::GRAY);
    bgSprite_->SetSprite(Format::GetButtonStatusSprite(status));
    for (const Ref<ui::Label>& label : m_Texts) label->SetColor(Format::GetButtonStatusColor(status));
}

void PriceButton::SetIconSprite(std::string_view spriteName) {
    for (const Ref<ui::Sprite>& icon : m_Icons) {
        icon->SetActive(true);
        icon->SetSprite(spriteName);
    }
}

void PriceButton::SetIconByResType(int resType) {
    if (!SysPlugin::instance) return;
    resTypeData_ = SysPluginData::GetResourceTypeData(resType);
    // An unknown resource leaves the icon as it was, and the number is then no longer recoloured.
    if (resTypeData_) SetIconSprite(resTypeData_->m_IconName1);
    RefreshIconNumberColor_();
}

void PriceButton::SetIconNumber(std::string_view text) {
    for (const Ref<ui::Label>& number : m_Numbers) ShowText(number, text);
    m_PriceTable->RepositionLater();
}

void PriceButton::IsIconNumberEnough(bool isEnough) {
    isEnough_ = isEnough;
    RefreshIconNumberColor_();
}

void PriceButton::ShowText(const Ref<ui::Label>& label, std::string_view text) {
    label->SetActive(true);
    label->SetText(text);
}

void PriceButton::RefreshIconNumberColor_() {
    if (!resTypeData_) return;
    // isEnough_ starts false, so a price is red until IsIconNumberEnough(true).
    const Color color = isEnough_ ? Format::GetResTypeFontColor(*resTypeData_) : Format::GetResRedColor();
    for (const Ref<ui::Label>& number : m_Numbers) number->SetColor(color);
}

void PriceButton::OnClickBtn_() {
    static constexpr std::array kAudioByStatus{1008, 1005, 1004, 1010, 1004, 1007, 1005, 1005, 1008};
    // The sounds stand in the order of eStatus: GRAY is 3 and plays 1010. The cast turns a
    // negative status into a huge index, so one comparison guards both ends.
    if (static_cast<size_t>(status) < kAudioByStatus.size()) AudioManager::Instance().PlayAudio(kAudioByStatus[status]);
    OnClickBtn();
}
