#pragma once

#include <string>
#include <vector>

#include "platform/base/Fields.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class GalaxySpriteUnitController;

/// One ship of the gallery: its picture set and its scale in percent.
struct TestShipData {
    int shipID = 1000;
    int scaleRate = 100;
    FIELDS(shipID, scaleRate);
};

/// The ship gallery for artists: the picture sets in a grid at one heading that the arrow keys step through, their
/// scales tuned live and written out as "Scale.txt". The galaxy map's formation markers read the scales through it.
class TestGalaxyMain : public engine::Component {
public:
    static inline Ref<TestGalaxyMain> m_Instance;
    static constexpr std::string_view kExportFolder = "Test/ShipScale";

    int m_Column = 1;
    Vec2 m_Padding;
    float m_ShipOffset = 300;
    std::string m_ShipUnitPrefab = "Prefabs/NewGalaxy/GalaxySpriteUnitContorller";
    std::vector<TestShipData> m_GenerateShips;

    int CurrentDirection() const { return m_CurrDirectionIndex; }
    const std::vector<Ref<GalaxySpriteUnitController>>& Units() const { return m_UnitCtrls; }
    /// The scale in percent of a picture set; 100 for one the gallery lacks.
    int ScaleOf(int shipID) const;
    /// The left arrow turns the heading up, the right one down, round from 32 to 1.
    void StepDirection(int by);
    void SetAllUnitDirectionIndex();
    /// "0001,85" and so on, a line a ship.
    std::string ScaleText() const;
    /// Writes the scales into the data folder; false when that fails.
    bool ExportScales() const;
    void ResetCamera();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void DrawDebug();

    Ref<Node> m_CameraRoot;
    Ref<Node> m_CameraObj;
    Ref<Node> m_Center;
    std::vector<Ref<GalaxySpriteUnitController>> m_UnitCtrls;
    int m_CurrDirectionIndex = 1;
    Vec3 m_CameraRootOriginPos;
    Vec3 m_CameraObjOriginPos;

    FIELDS(m_Column, m_Padding, m_ShipOffset, m_ShipUnitPrefab, m_GenerateShips);
};
