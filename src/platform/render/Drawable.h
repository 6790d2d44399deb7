#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/Event.h"
#include "platform/render/Material.h"
#include "platform/render/Pattern.h"
#include "platform/scene/Component.h"

namespace engine {

class DrawQueue;

/// Something that cameras draw while it is enabled. It is painted with its materials, each over the one before; with
/// none, `texture` or else `pattern` is drawn with `blend`. A `<Material>` child element adds a material.
class Drawable : public Component {
public:
    /// A box round all that it draws.
    virtual Bounds WorldBounds() const = 0;
    /// Whether an enabled camera has it in view; this needs no GL.
    bool IsSeen() const;

    /// From now on tells `visible`, in the frame's layout phase after everything has moved, when an enabled camera has
    /// come to have it in view, and `invisible` when none has it any more or it is disabled. Only drawables that
    /// something listens to are watched, so a listener added while it is seen hears `visible` in the next frame.
    void ListenToSight(Action<> visible, Action<> invisible);
    void StopListeningToSight(const Action<>& visible, const Action<>& invisible);

    int MaterialCount() const { return std::max(1, static_cast<int>(m_Materials.size())); }
    /// False while it is painted with its default material, its texture or pattern.
    bool HasMaterials() const { return !m_Materials.empty(); }
    /// Changing this material changes everything that is drawn with it.
    Ref<Material> SharedMaterial(int index = 0) const;
    /// Swaps the material for a copy that is this drawable's alone, and dies with it, unless it already is.
    Ref<Material> OwnMaterial(int index = 0);
    void SetMaterial(Ref<Material> material, int index = 0);
    void SetMaterials(std::vector<Ref<Material>> materials) { m_Materials = std::move(materials); }

    bool ReadAttribute(std::string_view name, std::string_view value) override;
    bool ReadElement(const XmlElement& element) override;

    /// Multiplies all its colours.
    Color color = Color::White();
    /// See-through drawables and the toolkit's panels are drawn by rising order.
    int order = 0;
    Ref<Texture> texture;
    Pattern pattern = Pattern::Solid;
    Blend blend = Blend::Alpha;

protected:
    friend class DrawQueue;

    Drawable() = default;
    Drawable(Pattern pattern, Blend blend) : pattern(pattern), blend(blend) {}

    virtual void Submit(DrawQueue& queue) = 0;
    virtual Ref<Material> DefaultMaterial() const;
    /// The largest of the node's world scales, by which widths and sizes grow; kept while the node stands.
    float SizeScale() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void WatchSight();

    std::vector<Ref<Material>> m_Materials;
    /// A clone shares these with its source until either asks for its own again.
    std::vector<Shared<Material>> m_Owned;
    bool m_WasSeen = false;
    Event<> m_BecameVisible;
    Event<> m_BecameInvisible;
    /// Whether it is on the list of those listened to, which WatchSight walks instead of every drawable.
    bool m_Listened = false;
    static std::vector<Ref<Drawable>>& Listened();
    /// SizeScale, for the node's transform version.
    mutable float m_SizeScale = 1;
    mutable uint32_t m_SizeScaleVersion = 0;
    /// Its place in Roster<Drawable> while it runs.
    size_t rosterSlot = static_cast<size_t>(-1);
    template <class>
    friend class Roster;

    FIELDS(color, order, texture, pattern, blend, m_Materials, m_Owned);
};

}  // namespace engine
