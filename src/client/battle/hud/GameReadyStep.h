#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

class BattleUIPlayerMenu;

namespace engine {
class Drawable;
class Material;
}  // namespace engine

/// The opening of the battle replay. When the camera, the HUD and the data are ready it parks the fleets in a warp
/// stage far from the field, types the two captions while the attacking ships fade in from ghosts, then puts every unit
/// back and starts the battle. The skip button ends it at once.
///
/// When the HUD has captain skills to show, the fleet path ends in the line-up stage instead: the line-up window over
/// close-ups of our weapon mounts, one shot every five seconds, until `playGateCount` shots or a touch.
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
    static constexpr std::string_view kGhostMaterial = "Effect/Materials/mat_fx_ghost_display_fadeout";

    void SkipStart();
    /// Ends the line-up stage and starts the battle.
    void SkipPlayer();

    std::vector<Ref<engine::Component>> CloseList;
    Ref<Node> battleWrapPrefab;
    /// Laid over the main mesh of each attacking ship in the warp stage; its "_fade" goes from 1 to 0.
    Ref<engine::Material> ghostMaterial;
    bool IsMonster = false;
    /// The most close-ups of the line-up stage.
    int playGateCount = 50;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void OnFrame() override;
    Task ReadyStateStart();
    /// The boss's way in: its intro camera plays its entry, then it waits in the warp stage as the fleet arrives.
    Task ReadyStateStart2();
    Task ReadyStatePlayer();
    /// Waits for the camera, the HUD and the data; false when the battle has no unit at all.
    Task WaitForData();
    /// The ghosts fade to hulls, and the last caption plays out.
    Task FadeGhosts();
    void Prepare();
    /// On the low-graphics setting the warp stage's screen effects stay off for the whole opening.
    void CloseEffectIfLowGraphic();
    void CollectUnits();
    void BuildWarpPoints(bool withDefence);
    void PlaceUnits(bool withDefence);
    void SetGhost(float fade);
    void PutBack(const ReadyShip& ship);
    void ReadyStateEnd();
    void ReadyStateEnd2();
    /// Every unit taken into the warp stage back to where it came from.
    void PutBackAll(bool withDefence);
    static ReadyShip Remember(const Ref<Node>& obj, float size);

    Ref<Node> battleWrap;
    Ref<Node> preParticle;
    /// The field's camera, hidden while the warp stage is shown.
    Ref<Node> m_HiddenCamera;
    bool bCanSkipPlayer = false;
    Ref<BattleUIPlayerMenu> playerMenu;
    std::vector<Ref<engine::Drawable>> wrapShaderList;
    /// The ghost copies of this opening, one a ship, destroyed at the hand-over.
    std::vector<Ref<engine::Material>> m_GhostCopies;
    std::vector<ReadyShip> readyAtkList;
    std::vector<ReadyShip> readyDefList;
    ReadyShip readyHome;
    std::vector<Ref<Node>> wrapLargeList;
    std::vector<Ref<Node>> wrapList;
    std::vector<Ref<Node>> wrapEnemyLargeList;
    std::vector<Ref<Node>> wrapEnemyList;
    bool m_Ended = false;
    /// The opening has data and units: waited for by both paths.
    bool m_HasUnits = false;
    Ref<Node> m_MonsterCamMove;

    FIELDS(CloseList, battleWrapPrefab, ghostMaterial, IsMonster, playGateCount);
};
