/*
 * Shows one speciality as an icon with a name, and opens an explanation when its button is tapped.
 * SetUp finds the child nodes and wires the tap; SetExcelIcon and SetExcelLabel then fill the
 * item. KindOf turns the type into the sprite name for the icon and the text id for the hint. The
 * hint window is shared, so the item remembers that it opened one and closes it when it is
 * disabled.
 */
#include "client/captains/info_window/UIHeroInfoHeroExcelItem.h"

#include <array>

#include "client/captains/info_window/HeroInfoHints.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/base/Checked.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UIHeroInfoHeroExcelItem);

namespace {
constexpr float kHintWidth = 600;
}

UIHeroInfoHeroExcelItem::Kind UIHeroInfoHeroExcelItem::KindOf(HeroExcelType type) {
    static constexpr std::array<Kind, 6> kKinds{{{"Herotype_icon_0001", 206000056, 206000057},
                                                 {"Herotype_icon_0002", 206000058, 206000059},
                                                 {"Herotype_icon_0003", 206000060, 206000061},
                                                 {"Herotype_icon_0004", 206000062, 206000063},
                                                 {"Herotype_icon_0005", 206000064, 206000065},
                                                 {"Herotype_icon_0006", 206000066, 206000067}}};
    // Types count from 1 and the table from 0, so type 3 reads entry 2, Herotype_icon_0003. Both 0
    // and 7 give an empty Kind, whose hintID of 0 stops OnClickHintBtn.
    const int n = static_cast<int>(type);
    return n >= 1 && n <= std::ssize(kKinds) ? kKinds.at(n - 1) : Kind{};
}

void UIHeroInfoHeroExcelItem::SetUp() {
    InitHeroExcelItem();
    InitHintLabelItem();
}

void UIHeroInfoHeroExcelItem::InitHeroExcelItem() {
    m_ExcelIcon = Find<ui::Sprite>("ExcelIcon");
    m_ExcelLabel = Find<ui::Label>("ExcelLabel");
    if ((m_HintBtnObj = Find("HintBtn")))
        ui::Listen(m_HintBtnObj).click = {this, &UIHeroInfoHeroExcelItem::OnClickHintBtn};
    m_ThisWidget = GetComponent<ui::Widget>();
}

void UIHeroInfoHeroExcelItem::InitHintLabelItem() {
    m_HintLabelItemPrefabObj = LoadPart(HINT_LABEL_ITEM_PREFAB_PATH);
}

void UIHeroInfoHeroExcelItem::SetExcelIcon(HeroExcelType heroExcelType) {
    if (!m_ExcelIcon) return;
    m_HeroExcelType = heroExcelType;
    m_ExcelIconName = std::string(KindOf(heroExcelType).sprite);
    m_ExcelIcon->SetSprite(m_ExcelIconName);
    // A type without a sprite hides the icon, so the picture of an earlier type does not stay on
    // screen.
    m_ExcelIcon->SetActive(!m_ExcelIconName.empty());
}

void UIHeroInfoHeroExcelItem::SetExcelLabel(const std::string& excelName) {
    if (!m_ExcelLabel) return;
    m_ExcelLabel->SetText(excelName);
    m_ExcelName = excelName;
    // The width is measured only here, after the new text is in the label, so set the icon before
    // the name.
    DetectItemWidgetWidth();
}

void UIHeroInfoHeroExcelItem::DetectItemWidgetWidth() {
    if (!m_ExcelIcon || !m_ExcelLabel || !m_ThisWidget) return;
    // The label is drawn at 0.4 of its size.
    const int width = static_cast<int>(m_ExcelIcon->Width()) + engine::ToInt<int>(m_ExcelLabel->Width() * 0.4f);
    // An icon 40 wide and a label 100 wide give 40 + 100 * 0.4 = 80 for the item and its tap area.
    m_ThisWidget->SetSize(static_cast<float>(width), m_ThisWidget->Height());
    if (!m_HintBtnObj) return;
    if (const Ref<ui::Widget> area = m_HintBtnObj->GetComponent<ui::Widget>())
        area->SetSize(static_cast<float>(width), area->Height());
    if (const Ref<engine::BoxCollider> box = m_HintBtnObj->GetComponent<engine::BoxCollider>()) {
        const Ref<ui::Widget> area = m_HintBtnObj->GetComponent<ui::Widget>();
        box->size = {static_cast<float>(width), area ? area->Height() : 0, 0};
        // The centre lies half a width to the right, 40 for a width of 80, so the box begins at
        // the button's origin instead of straddling it.
        box->center = {static_cast<float>(width / 2), 0, 0};
    }
    if (const Ref<ui::HitBox> hit = m_HintBtnObj->GetComponent<ui::HitBox>()) {
        hit->SetSize({static_cast<float>(width), hit->Size().y});
        hit->SetCenter({static_cast<float>(width / 2), 0});
    }
    // The sizes above are laid out from the button's origin, so the button itself goes to the
    // item's origin.
    m_HintBtnObj->SetLocalPosition({});
}

void UIHeroInfoHeroExcelItem::OnClickHintBtn() {
    Taps::PlayConfirm();
    if (!m_HintLabelItemPrefabObj) return;
    const Kind kind = KindOf(m_HeroExcelType);
    if (kind.hintID == 0) return;
    const Ref<Node> line = HeroInfoHints::Line(Format::GetTextData(kind.hintID), kHintWidth, 20, Color::Black());
    if (!line) return;
    m_IsCurrShowHint = true;
    m_HintObjArr = {line};
    HeroInfoHints::Pop(m_HintBtnObj ? m_HintBtnObj->Position() : GetNode()->Position(), m_HintObjArr);
}

void UIHeroInfoHeroExcelItem::OnDisabled() {
    // An item that opened no hint must not close the window, which may be showing another item's
    // lines.
    if (!m_IsCurrShowHint) return;
    HeroInfoHints::Close();
    m_IsCurrShowHint = false;
}
