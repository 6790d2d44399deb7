#pragma once

#include <deque>
#include <string>

#include "client/content/pooling/ObjectPoolBase.h"
#include "platform/base/Math.h"

namespace engine {
class Billboard;
class Random;
}  // namespace engine
class TimeManager;

/// One ship on the galaxy map as a flat picture: a ship picture over an engine glow, from a set of 32 headings. It
/// follows the heading of a root transform, turning smoothly, and changes the pictures one heading at a time, at most
/// every 0.1 s. In editor mode it shows a heading chosen from outside.
class GalaxySpriteUnitController : public ObjectPoolBase {
public:
    static constexpr std::string_view UNIT_SPRITE_PATH = "DiyShip/2D/Ship_{0}/ships/war_{1}_{2}";
    static constexpr std::string_view EFFECT_SPRITE_PATH = "DiyShip/2D/Ship_{0}/booster/war_{1}_{2}";
    static constexpr int kDirectionNum = 32;
    static constexpr float kTurnDegreesPerSecond = 500;
    static constexpr float kSpriteReplaceTime = 0.1f;
    static constexpr int kMostHoverDelaySeconds = 4;

    void SetUp() override;
    /// Starts every hover of the unit after its own whole number of seconds, 0 to 4, so that the ships of a fleet
    /// do not bob in step.
    static void StaggerHover(const Ref<Node>& movementRoot, engine::Random& random);
    /// Stores the picture set and loads its pictures at once.
    void SetUnitID(int unitID);
    /// Follows the root from its present rotation, so that no turn shows at the start.
    void SetRootTransform(Ref<Node> rootTransform);
    void SetShipDataID(int shipDataID) { m_ShipDataID = shipDataID; }
    void SetShipSpeed(int shipSpeed) { m_ShipSpeed = shipSpeed; }
    void SetUnitTargetPos(Vec3 position) { m_UnitTargetPos = position; }
    void SetEditorMode(bool editorMode) { m_IsEditorMode = editorMode; }
    /// In editor mode only: shows that heading's pictures at once.
    void SetEditorModeDirection(int directionIndex);
    /// Shows heading 1 and forgets what was loaded, so that the next load is not skipped.
    void RefreshSpriteUnit();
    void RecoveryObject() { OnRecoveryObject(); }

    /// The heading of a rotation in degrees from 0 up to 360, half a step on; 0 without a root.
    float GetSamePointsRotation(Quat rotation) const;
    float GetSamePointsRotation() const;
    /// The heading from one point of the map's plane to another.
    float GetTwoPointsRotation(Vec2 from, Vec2 to) const;
    /// The heading index, 1 to 31, of a heading in degrees.
    int DirectionOf(float heading) const;
    /// A picture set's number as its folder writes it, with at least four digits.
    static std::string SetNumber(int unitID);
    /// The two pictures of a set at a heading index.
    static std::string UnitPicture(int unitID, int direction);
    static std::string EffectPicture(int unitID, int direction);

    /// One frame of turning and picture changes.
    void Step(float deltaTime);

    int UnitID() const { return m_UnitID; }
    int ShipDataID() const { return m_ShipDataID; }
    int ShipSpeed() const { return m_ShipSpeed; }
    Vec3 UnitTargetPos() const { return m_UnitTargetPos; }
    int ShownDirection() const { return m_UnitCurrDirection; }
    int LoadedDirection() const { return m_UnitPrevDirection; }
    const std::deque<int>& Queue() const { return m_RotateDirectionQueue; }
    const std::string& SpritePath() const { return m_SpritePath; }

private:
    void OnUpdate() override;
    void UpdateDirection(float deltaTime);
    void LoadPictures(bool forced);

    bool m_IsEditorMode = false;
    Ref<TimeManager> m_TimeManager;
    Ref<engine::Billboard> m_UnitSpriteRenderer;
    Ref<engine::Billboard> m_EffectSpriteRenderer;
    std::string m_SpritePath;
    int m_ShipDataID = 0;
    int m_UnitID = 0;
    int m_ShipSpeed = 0;
    Vec3 m_UnitTargetPos;
    int m_UnitCurrDirection = 1;
    int m_UnitPrevDirection = 0;
    int m_UnitCurrTargetDirection = 1;
    int m_UnitPrevTargetDirection = 1;
    /// 360 / 32 in whole numbers, so 11 and not 11.25: the picture sets were drawn so.
    float m_Degree = static_cast<float>(360 / kDirectionNum);
    float m_HalfDegree = m_Degree / 2;
    float m_CurrTimer = 0;
    Ref<Node> m_RootTransform;
    bool m_HasQueue = false;
    std::deque<int> m_RotateDirectionQueue;
    float m_CacheRotationY = 0;
    Quat m_CurrentRotation;
};
