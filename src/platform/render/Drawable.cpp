/*
 * Gives drawables their materials and tells listeners when a drawable comes into or goes out of
 * the cameras' sight. Materials sit in numbered slots, where an empty one falls back to a default,
 * and OwnMaterial swaps a shared one for a private copy. For sight, ListenToSight puts the
 * drawable on a common list, and WatchSight compares what IsSeen finds with m_WasSeen, the last
 * state told.
 */
#include "platform/render/Drawable.h"

#include "platform/render/Camera.h"
#include "platform/render/Roster.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"

namespace engine {

REGISTER_COMPONENT(Drawable);

bool Drawable::IsSeen() const {
    if (!IsRunning()) return false;
    return std::ranges::any_of(Camera::All(), [&](const Ref<Camera>& camera) {
        return camera->Sees(GetNode()->Layer()) && camera->IsInView(WorldBounds());
    });
}

Ref<Material> Drawable::SharedMaterial(int index) const {
    // Slot 0 may be asked for before any material is set; any other index past the end fails in
    // at().
    const Ref<Material> material = index == 0 && m_Materials.empty() ? nullptr : m_Materials.at(index);
    return material ? material : DefaultMaterial();
}

Ref<Material> Drawable::OwnMaterial(int index) {
    const Ref<Material> current = SharedMaterial(index);
    // A use count of one means that m_Owned alone holds the copy, so changing it affects no other
    // owner.
    const auto isAlone = [&](const Shared<Material>& owned) {
        return current == owned.Get() && owned.Pointer().use_count() == 1;
    };
    if (std::ranges::any_of(m_Owned, isAlone)) return current;
    const Shared<Material> copy = MakeShared<Material>(*current->shader);
    copy->CopyFrom(*current);
    SetMaterial(copy.Get(), index);
    // Runs after SetMaterial, so a copy that the new one has just replaced is released, unless
    // another slot still shows it.
    std::erase_if(m_Owned, [&](const Shared<Material>& owned) {
        return std::ranges::none_of(m_Materials, [&](const Ref<Material>& used) { return used == owned.Get(); });
    });
    m_Owned.push_back(copy);
    return copy.Get();
}

void Drawable::SetMaterial(Ref<Material> material, int index) {
    // Setting slot 2 of an empty list makes three slots; 0 and 1 stay null, which SharedMaterial
    // answers with the default.
    if (index >= static_cast<int>(m_Materials.size())) m_Materials.resize(index + 1);
    m_Materials.at(index) = material;
}

bool Drawable::ReadAttribute(std::string_view name, std::string_view value) {
    if (name != "material") return false;
    ParseField(value, m_Materials);
    return true;
}

bool Drawable::ReadElement(const XmlElement& element) {
    if (element.name != "Material") return false;
    // Equal elements share a material, so they batch, and loading a scene again adds nothing.
    static std::map<std::string, Ref<Material>> written;
    Ref<Material>& material = written[WriteXml(element)];
    if (!material) material = Material::FromXml(element);
    m_Materials.push_back(material);
    return true;
}

Ref<Material> Drawable::DefaultMaterial() const {
    // A texture wins over the pattern; a solid pattern without one passes the null texture on.
    return Material::Plain(texture || pattern == Pattern::Solid ? texture : PatternTexture(pattern), blend);
}

float Drawable::SizeScale() const {
    // The world scale walks the node's parents.
    const Node& node = *GetNode();
    if (const uint32_t version = node.TransformVersion(); version != m_SizeScaleVersion) {
        const Vec3 scale = node.WorldScale();
        // The largest axis counts, whatever its sign: a scale of (-3, 1, 2) gives 3.
        m_SizeScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        m_SizeScaleVersion = version;
    }
    return m_SizeScale;
}

void Drawable::OnEnabled() {
    // Being static, this is constructed once, at the first enabling, however many drawables
    // follow.
    static const PhaseWork kSight{Phase::Layout, &Drawable::WatchSight};
    Roster<Drawable>::Add(this);
}

void Drawable::OnDisabled() {
    Roster<Drawable>::Remove(this);
    // WatchSight passes over drawables that are off the roster, so the loss of sight is told here.
    // The flag is cleared before the listeners run, so they cannot cause it to be told twice.
    if (std::exchange(m_WasSeen, false)) m_BecameInvisible();
}

std::vector<Ref<Drawable>>& Drawable::Listened() {
    static auto& listened = *new std::vector<Ref<Drawable>>;
    return listened;
}

void Drawable::ListenToSight(Action<> visible, Action<> invisible) {
    m_BecameVisible += std::move(visible);
    m_BecameInvisible += std::move(invisible);
    if (!std::exchange(m_Listened, true)) Listened().emplace_back(this);
}

void Drawable::StopListeningToSight(const Action<>& visible, const Action<>& invisible) {
    m_BecameVisible -= visible;
    m_BecameInvisible -= invisible;
}

void Drawable::WatchSight() {
    // Those gone, or that nothing listens to any more, leave the list; the map's thousands are never on it.
    std::vector<Ref<Drawable>>& listened = Listened();
    std::erase_if(listened, [](const Ref<Drawable>& drawable) {
        if (!drawable) return true;
        if (drawable->m_BecameVisible || drawable->m_BecameInvisible) return false;
        // Lets a later ListenToSight put it on the list again.
        drawable->m_Listened = false;
        return true;
    });
    if (listened.empty()) return;
    // The running ones, in the order in which they run, as a walk of them all would tell them.
    Roster<Drawable>::All();
    std::vector<Drawable*> running;
    for (const Ref<Drawable>& drawable : listened) {
        if (drawable->rosterSlot != Roster<Drawable>::kNoSlot) running.push_back(drawable.Get());
    }
    std::ranges::sort(running, {}, &Drawable::rosterSlot);
    // Listeners may enable, disable or destroy drawables, so the changes are found first and told afterwards.
    std::vector<std::pair<Ref<Drawable>, bool>> changed;
    for (Drawable* drawable : running) {
        const bool seen = drawable->IsSeen();
        if (seen != drawable->m_WasSeen) changed.emplace_back(drawable, seen);
    }
    for (const auto& [drawable, seen] : changed) {
        // An earlier listener may have destroyed this drawable, or disabled it, in which case
        // OnDisabled has already told the loss and cleared m_WasSeen.
        if (!drawable || drawable->m_WasSeen == seen) continue;
        drawable->m_WasSeen = seen;
        seen ? drawable->m_BecameVisible() : drawable->m_BecameInvisible();
    }
}

}  // namespace engine
