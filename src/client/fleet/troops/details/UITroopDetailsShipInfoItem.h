#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// One ship design of a member troop, with its count, in a ship row.
class UITroopDetailsShipInfoItem : public engine::Component {
public:
    void SetUp() { InitShipInfoItem(); }
    /// Makes the ship icon the first time.
    void InitShipInfoItem();
    /// A design missing from the table leaves the icon as it was.
    void DetectShipData(int shipID);
    void SetShipCountLabel(int count);

private:
    void SetLogoIcon(const std::string& spriteName);
    void SetQuality(int quality);

    Ref<ui::Label> m_ShipCountLabel;
    Ref<Node> m_ShipLogoObj;
    Ref<Node> m_IconShipPrefabObj;
    Ref<Node> m_IconShipObj;
    Ref<ui::Sprite> m_LogoIcon, m_QualityFrame, m_QualityLevel;
};
