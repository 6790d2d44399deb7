/*
 * Lists the parts of all three layouts for PriceButton, and shows one layout at a time.
 */
#include "client/ui/widgets/buttons/SingleLineButton.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(SingleLineButton);

void SingleLineButton::SetUp() {
    m_PriceTable = Child<ui::Table>("CenterIconMode/Table");
    // One icon and number for ICON, then one for CENTER_ICON. The price setters write to both, so
    // the mode may be chosen before or after the price.
    m_Icons = {Child<ui::Sprite>("IconMode/Icon"), Child<ui::Sprite>("CenterIconMode/Table/Icon")};
    m_Numbers = {Child<ui::Label>("IconMode/Number"), Child<ui::Label>("CenterIconMode/Table/Number")};
    // Keeps the order of TextPlace, by which the text setters index this list.
    m_Texts = {Child<ui::Label>("TextMode/LeftLabel"), Child<ui::Label>("TextMode/CenterLabel"),
               Child<ui::Label>("TextMode/RightLable"), Child<ui::Label>("IconMode/Anchor/Lable")};
    SetUpParts();
}

void SingleLineButton::SetMode(ButtonEnum::eMode mode) {
    Child("TextMode")->SetActive(mode == ButtonEnum::TEXT);
    Child("IconMode")->SetActive(mode == ButtonEnum::ICON);
    Child("CenterIconMode")->SetActive(mode == ButtonEnum::CENTER_ICON);
}
