#pragma once

#include <stdexcept>

#include "core_api/records/BattleRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

/// The behaviour of a pooled battle effect. A controller supports only some of the slots; the others throw, and a
/// spawner calls `Init` first and then only the slots its controller supports.
class EffectBase : public engine::Component {
public:
    virtual void Init(Ref<Node> startTransform, Ref<Node> targetTransform, float duration) = 0;
    virtual void SetOffset(Vec3 /*startPosOffset*/, Vec3 /*targetPosOffset*/) { NotSupported("SetOffset"); }
    virtual void OnUpdate() {}
    virtual void OnHit() { NotSupported("OnHit"); }
    virtual void Spawn() { NotSupported("Spawn"); }
    /// Goes back to the pool.
    virtual void Despawn();

    /// The effect row that the controller takes its sounds from.
    Maybe<NewEffect> newEffect;

protected:
    void OnFrame() override { OnUpdate(); }
    [[noreturn]] void NotSupported(const char* slot) const;
};
