#pragma once

#include <string>
#include <vector>

#include "platform/base/Fields.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class GalaxySpriteUnitController;

/// A marker of the troop test: the ship that follows it, how fast and at what scale.
class TestShipInfo : public engine::Component {
public:
    int m_ShipID = 1000;
    float speed = 1;
    float scale = 1;
    Color m_Color{1, 1, 1};
    float m_Radius = 1;

    FIELDS(m_ShipID, speed, scale, m_Color, m_Radius);
};

/// The troop test: a sprite ship for every marker under it, chasing its marker in a straight line, so that turning
/// and following can be watched while the markers are moved.
class TestGalaxyTroop : public engine::Component {
public:
    std::string m_ShipUnit = "Prefabs/NewGalaxy/GalaxySpriteUnitContorller";

    const std::vector<Ref<GalaxySpriteUnitController>>& Ships() const { return m_ShipCtrls; }
    /// Moves every ship towards its marker by the time step times the marker's speed, never past it.
    void MoveShips(float timeStep);

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    std::vector<Ref<TestShipInfo>> m_TestShipInfo;
    std::vector<Ref<GalaxySpriteUnitController>> m_ShipCtrls;
    double m_CacheRealtime = 0;

    FIELDS(m_ShipUnit);
};
