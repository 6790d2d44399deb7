#pragma once

#include <cstdint>
#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "platform/render/Camera.h"
#include "platform/ui/Pivot.h"

/// Keeps its node over a 3D object, and parks it far away while that is off the screen.
///
/// A node that nobody sees need not follow its object: held, the anchor works out the place on every frame as before
/// but leaves the node where it was, which spares moving it and its branch, and whoever holds it reads where it would
/// stand (`HeldWorld`) and moves it there when it is seen again (`Release`). Anything else that moves the node, or its
/// parent, ends the hold. While held, its turn in the frame reads and writes only a record of the hold kept with
/// those of the other held anchors (`RestOf`), so that thousands of resting plates cost little: the target's place is
/// kept there too, and its node read again only after it has moved or gone, which a watch on that node tells.
///
/// Change the offsets through `SetOffsetX` and `SetOffsetY`, which a held anchor hears.
class UI_3DAnchor : public OverridableSceneBehaviour {
public:
    Ref<Node> Target;
    /// In the node's own units.
    float offsetX = 0;
    float offsetY = 0;

    /// The cameras default to the main one and the interface's.
    void SetAnchor(Ref<Node> obj, Ref<engine::Camera> gameCamera = nullptr, Ref<engine::Camera> uiCamera = nullptr);
    void SetOffsetX(float offset);
    void SetOffsetY(float offset);
    /// From now on the node is pushed outwards the further it is from the screen's middle, whatever the argument.
    void SetAutoOffset(bool use);
    void SetAutoOffsetMaxValue(float offsetTop, float offsetBottom, float offsetRight, float offsetLeft);

    /// What the place over the target is worked out from.
    struct Aim {
        Ref<Node> target;
        Ref<engine::Camera> gameCamera;
        Ref<engine::Camera> uiCamera;
        Vec2 offset;
        bool autoOffset = false;
        ui::Insets autoOffsets;
    };
    /// A hold: where the node would stand now, and the node as it stood when the hold began.
    struct Rest {
        /// The anchor that holds; empty once the hold is over and the record free.
        Ref<UI_3DAnchor> anchor;
        // What each turn reads and writes comes first, in as few cache lines as may be.
        /// The target's place, which holds while `targetStill`: until its node moves or goes.
        Vec3 targetAt;
        bool targetStill = false;
        Aim aim;
        /// The node's world scale, which holds while it is held.
        Vec3 scale;
        Vec3 place;
        Vec3 from;
        engine::Mat4 fromWorld;
        Quat rotation;
        Vec3 localScale;
        /// The node's world matrix as `Release` would leave it, given its parent's world matrix and that one's inverse.
        engine::Mat4 World(const engine::Mat4& parentWorld, const engine::Mat4& parentInverse) const;
    };

    /// Where the node belongs now: over the target, or parked far away.
    Vec3 Place() const;
    /// From the next frame on, keeps the place instead of moving the node there; the number of its record.
    uint32_t Hold();
    /// Moves the node to the place kept, and follows again.
    void Release();
    bool IsHeld() const { return m_Rest != kNoRest; }
    /// The place kept while held.
    Vec3 HeldPlace() const;
    /// The node's world scale, which holds while it is held.
    Vec3 HeldScale() const;
    engine::Mat4 HeldWorld(const engine::Mat4& parentWorld, const engine::Mat4& parentInverse) const;
    /// The record of a hold by the number `Hold` gave, while that anchor still holds; else null. Reading it touches
    /// no component.
    static const Rest* RestOf(uint32_t number, const Ref<UI_3DAnchor>& anchor);
    /// Has the processor fetch the record of a hold by its number, for a walk over many that would miss the cache on
    /// each: a few turns before the resting turn reads it, or before a reader of `RestOf` does.
    static void FetchRest(uint64_t number);

private:
    static constexpr uint32_t kNoRest = UINT32_MAX;
    /// On a held anchor's target: tells the holds that follow it when it moves or goes.
    class TargetWatch;

    void OnUpdate() override;
    void OnMoved() override;
    void OnDisableMe() override;
    void OnDestroyMe() override;
    Aim CurrentAim() const;
    /// Copies a changed aim into the record of the hold.
    void AimChanged();
    /// Ends the hold without moving the node.
    void EndHold();
    static Maybe<Vec3> PlaceOver(const Aim& aim, Vec3 worldScale);
    /// The same with the target's place given.
    static Maybe<Vec3> PlaceOver(const Aim& aim, Vec3 targetAt, Vec3 worldScale);
    /// A held anchor's turn: its place worked out into its record; it stays asleep.
    static bool RestingTurn(uint64_t number);
    /// Has the target of the hold read again at its next turn.
    static void TargetMoved(uint32_t number, const Ref<UI_3DAnchor>& anchor);
    static std::vector<Rest>& Rests();
    static std::vector<uint32_t>& FreeRests();

    bool m_UseAutoOffset = false;
    ui::Insets m_AutoOffset;
    Ref<engine::Camera> currGameCamera;
    Ref<engine::Camera> currUIUseCamera;
    /// The number of the record of its hold while held.
    uint32_t m_Rest = kNoRest;
    FIELDS(Target, offsetX, offsetY);
};
