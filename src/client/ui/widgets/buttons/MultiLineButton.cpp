/*
 * Finds the parts of a button with a text above a price, and leaves their handling to PriceButton.
 */
#include "client/ui/widgets/buttons/MultiLineButton.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(MultiLineButton);

void MultiLineButton::SetUp() {
    m_PriceTable = Child<ui::Table>("Table");
    m_Icons = {Child<ui::Sprite>("Table/Icon")};
    m_Numbers = {Child<ui::Label>("Table/Number")};
    m_Texts = {Child<ui::Label>("Label")};
    // Comes last, because it blanks and hides the labels and icons in the lists filled above.
    SetUpParts();
}

void MultiLineButton::HideIconNumber() {
    m_Numbers.at(0)->SetActive(false);
    m_PriceTable->Reposition();
}
