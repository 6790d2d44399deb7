#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Drawable;
}

/// The opening of the battle replay. When the camera, the HUD and the data are ready it parks the fleets in a warp
/// stage far from the field, types the two captions while the attacking ships fade in from ghosts, then puts every unit
/// back and starts the battle. The skip button ends it at once.
class GameReadyStep : public engine::Component {
public:
    /// One unit taken into the warp stage, and where it came from.
    struct ReadyShip {
        Ref<Node> obj;
        Ref<Node> objParent;
        Vec3 origLocalPos;
        Quat origLocalOrit;
        Vec3 origLocalScale{1, 1, 1};
        float shipSize = 1;
    };

    /// The battle is past its opening and playing: unit taps and the idle drift wait for it.
    static inline bool bReadyOK = false;
    static constexpr std::array<float, 7> stepJumpTime{2, 3, 2, 5, 2, 5, 5};
    /// Where the warp stage stands, far from the field.
    static constexpr Vec3 kWarpPlace{100000, 0, 0};

    void SkipStart();

    std::vector<Ref<engine::Component>> CloseList;
    Ref<Node> battleWrapPrefab;
    bool IsMonster = false;
    /// The tint of a ship that is still a ghost.
    Color ghostColor = Color::Rgb(0x5CD8FF);

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    Task ReadyStateStart();
    void Prepare();
    void CollectUnits();
    void BuildWarpPoints();
    void PlaceUnits();
    void SetGhost(float fade);
    void PutBack(const ReadyShip& ship);
    void ReadyStateEnd();
    static ReadyShip Remember(const Ref<Node>& obj, float size);

    Ref<Node> battleWrap;
    Ref<Node> preParticle;
    std::vector<Ref<engine::Drawable>> wrapShaderList;
    std::vector<ReadyShip> readyAtkList;
    std::vector<ReadyShip> readyDefList;
    ReadyShip readyHome;
    std::vector<Ref<Node>> wrapLargeList;
    std::vector<Ref<Node>> wrapList;
    std::vector<Ref<Node>> wrapEnemyLargeList;
    std::vector<Ref<Node>> wrapEnemyList;
    bool m_Ended = false;

    FIELDS(CloseList, battleWrapPrefab, IsMonster, ghostColor);
};
