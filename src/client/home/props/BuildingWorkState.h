#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace engine {
class Drawable;
class Material;
}  // namespace engine

/// Switches a building between its idle effect and the shimmer of work. Its node stands beside "BuildingPoint".
class BuildingWorkState : public engine::Component {
public:
    enum class State { None, Idle, Working, Max };

    void ShowWorkingEff();
    /// Unless `idle`, the idle effect follows.
    void HideWorkingEff(bool idle);
    void ShowIdleEff();
    void HideIdleEff() { ResetObj(); }
    void ResetObj();

    /// The building's model; empty on an empty slot.
    Ref<Node> GetCurrBuildingObj() const;

    Ref<Node> IdleEffObj;
    Vec3 IdleOffset{0, 5.51f, 0};
    State CurState = State::Idle;

private:
    void OnStarted() override { ResetObj(); }
    Ref<Node> RequireBuildingObj() const;
    /// Adds or removes the working material. False when the model has a drawable that was already so.
    bool SetWorkingMaterial(Ref<Node> model, bool working) const;

    Ref<Node> CurrEffObj;
    Ref<engine::Material> WorkingMat;
    FIELDS(IdleEffObj, IdleOffset);
};
