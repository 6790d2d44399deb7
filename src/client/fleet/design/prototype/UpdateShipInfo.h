#pragma once

#include "platform/scene/Component.h"

/// The stats panel of the step-selection prototype: the chosen hull's figures and mesh, and the commander's info
/// button. One per scene, reached through Instance.
class UpdateShipInfo : public engine::Component {
public:
    /// The 3D model: "Object023" is the hull's mesh, "Object024" is hidden.
    Ref<Node> Ship;
    Ref<Node> UI_Object;

    static Ref<UpdateShipInfo> Instance() { return instance; }

    /// A step without a choice takes the first row.
    void UpdateInfo(int step);
    void UpdateShipBaseValue(int id);
    /// The hull's high-detail mesh, or that of the stand-in battleship when the hull has no model.
    void UpdateShipBaseMesh(int id);
    void UpdateCaptainBaseValue(int id);

protected:
    void OnCreated() override { instance = this; }
    void OnStarted() override;

private:
    void UpdateHull();
    void UpdateCommander();

    static inline Ref<UpdateShipInfo> instance;

    FIELDS(Ship, UI_Object);
};
