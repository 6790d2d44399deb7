/*
 * Fills one cell of a ship row with a ship's icon, its quality frame and level, and the number of
 * such ships. The icon is a prefab cloned under the cell's logo node, so InitShipInfoItem has to
 * run before DetectShipData has any sprites to set. Parts that were not found are skipped without
 * an error.
 */
#include "client/fleet/troops/details/UITroopDetailsShipInfoItem.h"

#include "client/content/tables/DataTableManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UITroopDetailsShipInfoItem);

namespace {
constexpr std::string_view kIconShipPath = "UI/IconShip/IconShip";
}

void UITroopDetailsShipInfoItem::InitShipInfoItem() {
    m_ShipCountLabel = Find<ui::Label>("ShipCountLabel");
    m_ShipLogoObj = Find("ShipLogo");
    m_IconShipPrefabObj = LoadPart(kIconShipPath);
    // The row calls this again for a cell it reuses. An icon that exists is kept, as another clone
    // would lie on top of it.
    if (m_IconShipObj || !m_ShipLogoObj || !m_IconShipPrefabObj) return;
    m_IconShipObj = m_IconShipPrefabObj->Clone(m_ShipLogoObj);
    PlaceUnder(m_IconShipObj, nullptr);
    m_LogoIcon = m_IconShipObj->Find<ui::Sprite>("Logo/Icon");
    m_QualityFrame = m_IconShipObj->Find<ui::Sprite>("Quality/Frame");
    m_QualityLevel = m_IconShipObj->Find<ui::Sprite>("Quality/Level");
}

void UITroopDetailsShipInfoItem::DetectShipData(int shipID) {
    const auto& ship = DataTableManager::GetNewShipData(static_cast<uint32_t>(shipID));
    if (ship.ID == 0) return;
    SetLogoIcon(ship.UIStaticDisplay);
    SetQuality(ship.Quality);
}

void UITroopDetailsShipInfoItem::SetLogoIcon(const std::string& spriteName) {
    if (spriteName.empty() || !m_LogoIcon) return;
    m_LogoIcon->SetSprite(spriteName);
    m_LogoIcon->SetActive(true);
}

void UITroopDetailsShipInfoItem::SetQuality(int quality) {
    if (m_QualityFrame) {
        // The number is padded to two digits: quality 3 gives rank03_bg for the frame and rank03
        // for the level.
        m_QualityFrame->SetSprite(engine::Compose("rank{0:00}_bg", quality));
        m_QualityFrame->SetActive(true);
    }
    if (m_QualityLevel) {
        m_QualityLevel->SetSprite(engine::Compose("rank{0:00}", quality));
        m_QualityLevel->SetActive(true);
    }
}

void UITroopDetailsShipInfoItem::SetShipCountLabel(int count) {
    if (m_ShipCountLabel) m_ShipCountLabel->SetText(Format::ValueFormat(count));
}
