#pragma once

#include <string>
#include <vector>

#include "core_api/records/ShipRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

namespace engine {
class Drawable;
class Material;
}  // namespace engine

/// Puts the model of the design on show onto the factory stage's anchor. A new model materialises over two seconds
/// while the one it replaces dissolves in one; the module page shows it as a hologram instead. A window opened on a
/// given ship shows its models at once.
class Factory_Ship_Material_Mgr : public engine::Component {
public:
    /// What the page does when it is made; the window runs it itself, since it makes the page hidden.
    void CreationSetUp();
    static inline Ref<Factory_Ship_Material_Mgr> _instance;
    /// Whether the model turns slowly by itself; a developer command of the chat switches it.
    static inline bool MOVEABLE = false;

    /// Finds the anchor.
    void _Init();
    /// Mode 0 shows the model normally, 1 as a hologram.
    void _SetMesh(int tableID, int mode);
    void DestroyCurrentShipImmediately();
    /// The wait of the ship page, opened, for its list and its first model: the model's arrival and the page's
    /// readiness end it, and no wait of another's, as a build order's sent while a model fades in.
    static void AwaitFirstModel();
    static void FirstModelShown();
    void DestoryShipByIndex(int index);

    Ref<Node> _Mesh_Root;
    Ref<Node> _Ship_Show;
    int m_ProcMode = 0;
    std::string DissolveString = "_dissolve_value";

private:
    void OnCreated() override { CreationSetUp(); }
    void OnFixedStep() override;

    /// Shows the model of the design whose row was just read, starting its load unless it is the one on show.
    void _AsyncSetMesh(int tableID, int mode);
    void OnShipModelLoadFinish(Ref<engine::Object> obj);
    /// Gives the hull's renderer the look of the mode and returns the material it draws with; a fading look is the
    /// renderer's own copy, which goes with it.
    Ref<engine::Material> _SetMaterial(const Ref<engine::Drawable>& renderer, int mode, int tableID);
    void ChangeObjectLayer(Ref<Node> obj);
    void UpdateMovement();
    bool Dissolves(const Ref<engine::Material>& material) const;

    Ref<engine::Material> _Material_Ship_Show;
    std::vector<Ref<Node>> _Ship_Hide_List;
    std::vector<Ref<engine::Material>> _Material_Hide_List;
    std::vector<Ref<Node>> _Ship_Booster_List;
    Maybe<ShipData> m_ShipData;
    std::string m_ShipModelPath;
    int m_Serial = 0;
};

/// Moves a cannon shot of the factory's show page along x, a fixed distance each frame.
class CannonMove : public engine::Component {
public:
    bool _Direction = true;
    float speed = 20;

    FIELDS(_Direction, speed);

private:
    void OnFrame() override;
};
