/*
 * Shows a text, an icon with a value, or a text over a value, on a button that fits its parent's
 * widget. SetUp finds the parts and must run before the rest. The Show methods fill the parts,
 * size the text and end in ShowParts, which picks what is visible and lays the tables out. Value
 * colour and click sound each come from the caller's own choice if there is one, and otherwise
 * from the resource or the status.
 */
#include "client/ui/widgets/buttons/UniversalButton.h"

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

/// The text label is drawn at this scale, so its own lengths are larger.
constexpr float kTextScale = 0.4f;
// Taken off the parent's length as a whole, before the scale is applied.
constexpr float kTextMargin = 10;
// In the label's own units: 60 is drawn 24 high at the scale of 0.4.
constexpr float kOneLineHeight = 60;
constexpr float kLargeHeight = 60;

}  // namespace

REGISTER_COMPONENT(UniversalButton);

void UniversalButton::SetUp() {
    m_BgSprite = Child<ui::Sprite>("BgSprite");
    m_ContentTable = Child<ui::Table>("ContentTable");
    m_TextLabel = Child<ui::Label>("ContentTable/TextLabel");
    m_ValueTable = Child<ui::Table>("ContentTable/ValueTable");
    m_IconSprite = Child<ui::Sprite>("ContentTable/ValueTable/IconSprite");
    m_ValueLabel = Child<ui::Label>("ContentTable/ValueTable/ValueLabel");
    m_RefWidget = Find<ui::Widget>("..");
    // Waits until the background and the text label are found, because FitParent resizes both.
    if (m_RefWidget) FitParent();
    ui::Listen(GetNode()).click = {this, &UniversalButton::OnClickBtn_};
    // Forgets a sound chosen earlier, so a button's own sound has to be set after SetUp.
    m_ClickSoundDataID = kNoSound;
}

void UniversalButton::SetUp(ButtonEnum::eStatus look, Action<> onClick) {
    SetUp();
    SetStatus(look);
    OnClickBtn = std::move(onClick);
}

// Needs m_RefWidget, which it reads without a check.
void UniversalButton::FitParent() {
    GetComponent<ui::Widget>()->SetSize(m_RefWidget->Size());
    m_BgSprite->SetSize(m_RefWidget->Size());
    const bool large = m_RefWidget->Height() >= kLargeHeight;
    for (const Ref<Node>& deco : m_BgSprite->GetNode()->Children()) {
        // Children named "large_..." show from a parent height of 60 upwards, and the others below
        // it: 60 shows the large ones, 59 the rest.
        deco->SetActive(deco->Name().starts_with("large_") == large);
    }
    SizeText({});
}

// With a height given, only the width follows the parent; without one, both do. When there is no
// parent widget, a given height is all that is applied.
void UniversalButton::SizeText(Maybe<float> height) {
    if (height) m_TextLabel->SetHeight(*height);
    if (!m_RefWidget) return;
    // Converts a length of the parent into the label's units: 211 gives (211 - 10) / 0.4 = 502.5,
    // cut to 502.
    const auto room = [](float length) { return std::trunc((length - kTextMargin) / kTextScale); };
    m_TextLabel->SetSize(room(m_RefWidget->Width()), height.Or(room(m_RefWidget->Height())));
}

void UniversalButton::OnEnabled() {
    // The node may be enabled before SetUp has found the tables.
    if (!m_ContentTable) return;
    // The value table lies inside the content table, so it is laid out first and the outer one can
    // use its new size.
    m_ValueTable->Reposition();
    m_ContentTable->Reposition();
}

void UniversalButton::SetStatus(ButtonEnum::eStatus look) {
    status = look;
    m_GreyPress.NoteLook(look == ButtonEnum::GRAY);
    m_BgSprite->SetSprite(Format::GetButtonStatusSprite(look));
    m_TextLabel->SetColor(Format::GetButtonStatusColor(look));
}

void UniversalButton::ShowParts(bool text, bool value) {
    m_TextLabel->SetActive(text);
    m_ValueTable->SetActive(value);
    m_ValueTable->Reposition();
    m_ContentTable->Reposition();
}

void UniversalButton::ShowText(std::string_view text) {
    m_TextLabel->SetText(text);
    // Gives the text the parent's full height again after a text over a value has set it to one
    // line.
    SizeText({});
    ShowParts(true, false);
}

void UniversalButton::ShowIconText(std::string_view iconName, std::string_view text) {
    m_IconSprite->SetSprite(iconName);
    m_ValueLabel->SetText(text);
    ShowParts(false, true);
}

void UniversalButton::ShowTextOverValue(std::string_view iconName, std::string_view text, std::string_view value) {
    m_IconSprite->SetSprite(iconName);
    m_TextLabel->SetText(text);
    m_ValueLabel->SetText(value);
    // One line only, to leave room for the value table that shares the button.
    SizeText(kOneLineHeight);
    ShowParts(true, true);
}

void UniversalButton::ShowIconTextValue(int resType, std::string_view text, std::string_view value) {
    // Kept for RefreshValueColor, which takes the resource's font colour from it. An unknown type
    // gives an empty sprite name, and white as the colour of a sufficient value.
    m_ResTypeData = SysPluginData::GetResourceTypeData(resType);
    ShowIconTextValue(m_ResTypeData ? m_ResTypeData->m_IconName1.str() : "", text, value);
}

void UniversalButton::ShowIconTextValue(std::string_view iconName, std::string_view text, std::string_view value) {
    ShowTextOverValue(iconName, text, value);
    RefreshValueColor();
}

// Leaves the value's colour as it was, since a time is not a price to be met.
void UniversalButton::ShowIconTextTime(std::string_view text, std::string_view time) {
    ShowTextOverValue("res_icon_1009", text, time);
}

void UniversalButton::SetValueTablePosition(Vec3 pos) {
    if (m_ValueTable) m_ValueTable->GetNode()->SetLocalPosition(pos);
}

void UniversalButton::SetEnoughClr(Color enough, Color notEnough) {
    // Recolours nothing yet: the two colours show when RefreshValueColor next runs, and from then
    // on they come before the resource's colour and the red.
    m_UseSelfDefEnoughClr = true;
    m_EnoughClr = enough;
    m_NotEnoughClr = notEnough;
}

void UniversalButton::IsValueEnough(bool isEnough) {
    m_IsValueEnough = isEnough;
    RefreshValueColor();
}

// The caller's own pair comes first, then red for a value that is not enough, then the resource's
// colour, or white without a resource.
void UniversalButton::RefreshValueColor() {
    if (m_UseSelfDefEnoughClr) return m_ValueLabel->SetColor(m_IsValueEnough ? m_EnoughClr : m_NotEnoughClr);
    if (!m_IsValueEnough) return m_ValueLabel->SetColor(Format::GetResRedColor());
    m_ValueLabel->SetColor(m_ResTypeData ? Format::GetResTypeFontColor(*m_ResTypeData) : Color::White());
}

void UniversalButton::OnClickBtn_() {
    static constexpr std::array kSoundByStatus{1008, 1005, 1004, 1010, kNoSound, 1007};
    int sound = m_ClickSoundDataID;
    // A sound chosen for the button wins. Otherwise BLUE, which is 1, plays 1005, while RED_S and
    // the statuses from BLACK on are silent.
    if (sound == kNoSound && status >= 0 && status < engine::Count(kSoundByStatus)) sound = kSoundByStatus[status];
    if (sound != kNoSound) AudioManager::Instance().PlayAudio(sound);
    // Runs in grey as well, so a handler that should ignore grey has to check for it.
    OnClickBtn();
}
