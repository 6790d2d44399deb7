/*
 * Builds, searches, rearranges and tears down the tree of nodes. A linked node's place is held
 * twice, as its pointer to a parent or scene and as an entry in that owner's list, and Link and
 * Unlink change both together. Create, SetActive and MoveTo finish with RefreshActivity, which
 * settles the activity of the whole branch before components hear of it. Their hooks may change
 * the tree again, so the code around them holds Refs and looks afresh at what is left.
 */
#include "platform/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "platform/scene/BranchChanges.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduling.h"

namespace engine {
namespace {

// Goes depth first and asks pick about a node before its children. A hidden node ends the walk of
// its branch, as nothing below it can be visible.
template <class Predicate>
Ref<Node> FindVisible(const std::vector<Ref<Node>>& nodes, const Predicate& pick) {
    for (const Ref<Node>& node : nodes) {
        if (!node->IsActiveInHierarchy()) continue;
        if (const Ref<Node> found = pick(node)) return found;
        if (const Ref<Node> found = FindVisible(node->Children(), pick)) return found;
    }
    return nullptr;
}

template <class Predicate>
Ref<Node> FindInAllScenes(const Predicate& pick) {
    for (const Ref<Scene>& scene : Scene::All()) {
        if (const Ref<Node> found = FindVisible(scene->Roots(), pick)) return found;
    }
    return nullptr;
}

/// Takes the first step off a path.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    // "a/b" gives "a" and leaves "b". The last step has no slash after it, so min keeps the cut
    // within the path. "a/" leaves an empty path too, which is why a trailing slash does no harm.
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node* node = new Node(std::move(name));
    // The layer is taken over only here; a later SetParent leaves it as it is.
    if (parent) node->m_Layer = parent->m_Layer;
    node->Link(parent.Get(), parent ? nullptr : Scene::Active().Get());
    node->RefreshActivity();
    return node;
}

Ref<Node> Node::CreateTemplate(std::string name) {
    return new Node(std::move(name));
}

Ref<Node> Node::FindInWorld(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::string_view first = TakeStep(path);
    return FindInAllScenes([&](Ref<Node> node) -> Ref<Node> {
        // With a path of one step the rest is empty, and Find gives the node itself. Where the
        // rest leads nowhere or to a hidden node, the answer is null and the walk goes on to other
        // nodes of the same name.
        const Ref<Node> found = node->Name() == first ? node->Find(path) : nullptr;
        return found && found->IsActiveInHierarchy() ? found : nullptr;
    });
}

Ref<Node> Node::FindWithTag(std::string_view tag) {
    return FindInAllScenes([&](Ref<Node> node) { return node->Tag() == tag ? node : nullptr; });
}

Node::~Node() = default;

void Node::Destroy(float delay) {
    Destruction::Request(this, Time::Now() + delay);
}

void Node::DestroyChildren() {
    // Destroy is deferred, so the list does not change during this walk.
    for (Node* child : m_Children) child->Destroy();
}

void Node::DestroyNow() {
    if (m_Dying) return;
    // Set before RefreshActivity, which counts a dying node as inactive and so hides the whole
    // branch before the last hooks run. It also makes a nested DestroyNow on this node return at
    // once.
    m_Dying = true;
    const Ref<Node> self = this;
    RefreshActivity();
    // The hooks may add to the branch, move things out of it, or destroy an ancestor.
    for (bool ranHooks = true; ranHooks && self;) {
        ranHooks = false;
        std::vector<Ref<Component>> components;
        // Collected again on each pass, since a hook may have added components; the loop ends
        // after a pass that ran no hooks. Components that are gone, already dying or moved out of
        // the branch are passed over.
        CollectComponents(components);
        for (const Ref<Component>& component : components) {
            if (!component || component->m_Dying || !component->m_Node->IsWithin(self)) continue;
            component->RunLastHooks();
            ranHooks = true;
        }
    }
    // A hook that destroyed an ancestor took this node with it, so no member may be touched from
    // here on.
    if (!self) return;
    Unlink();
    RetireBranch();
}

// The top node must be unlinked first, as this drops the parent pointer without touching the
// parent's list. Each list is emptied before its entries are retired, so no node still lists what
// it has given up.
void Node::RetireBranch() {
    m_Dying = true;
    m_Parent = nullptr;
    for (Node* child : std::exchange(m_Children, {})) child->RetireBranch();
    for (Component* component : std::exchange(m_Components, {})) Retire(std::unique_ptr<Object>(component));
    Retire(std::unique_ptr<Object>(this));
}

std::string Node::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    m_Layer = layer;
}

void Node::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Node* child : m_Children) child->SetLayerRecursively(layer);
}

void Node::SetActive(bool active) {
    if (m_Active == active) return;
    m_Active = active;
    BranchChanges::Changed(*this);
    RefreshActivity();
}

// The whole branch has its new activity before the first hook runs.
void Node::RefreshActivity() {
    // One stack for all calls, which nest through the hooks, so that showing and hiding allocate nothing.
    static auto& affected = *new std::vector<Ref<Component>>;
    // A nested call starts at the size it finds and shrinks back to it: if the outer call holds
    // entries 0 to 2, the inner one uses 3 onwards and leaves those three alone. The loop goes by
    // index because growth may move the storage.
    const size_t first = affected.size();
    // A root counts as having an active parent only when it is in a scene, which keeps templates
    // asleep.
    SpreadActivity(m_Parent ? m_Parent->m_ActiveInHierarchy : m_Scene != nullptr, affected);
    for (size_t i = first; i < affected.size(); ++i) {
        if (Component* component = affected[i].Get()) component->FollowActivity();
    }
    affected.resize(first);
}

void Node::SpreadActivity(bool parentActive, std::vector<Ref<Component>>& affected) {
    const bool active = parentActive && m_Active && !m_Dying;
    // Descendants depend on this node's activity and their own switches, so when it has not
    // changed, theirs already fits.
    if (active == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = active;
    for (Component* component : m_Components) {
        // Tasks stop during the walk, before FollowActivity is called on any component.
        if (!active) component->StopAllTasks();
        affected.emplace_back(component);
    }
    for (Node* child : m_Children) child->SpreadActivity(active, affected);
}

Ref<Node> Node::Root() const {
    return m_Parent ? m_Parent->Root() : const_cast<Node*>(this);
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    if (m_Parent == parent.Get() || m_Dying) return;
    if (parent && parent->IsWithin(this)) throw std::logic_error(Path() + " cannot be put inside itself");
    if (keep == Keep::World) {
        // World values are read through the old parent, before MoveTo. A world scale of 6 under a
        // new parent of scale 2 becomes a local 3; on an axis where the parent's scale is 0 the
        // local scale stays, since nothing could be divided. The members are written directly, as
        // MoveTo marks the node moved.
        const Vec3 scale = WorldScale();
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3::One();
        m_Position = parent ? parent->ToLocal(Position()) : Position();
        m_Rotation = parent ? parent->Rotation().Inverse() * Rotation() : Rotation();
        for (int axis = 0; axis < 3; ++axis) {
            if (parentScale[axis] != 0) m_Scale[axis] = scale[axis] / parentScale[axis];
        }
    }
    // A child that loses its parent becomes a root of the scene it was in, which must be asked for
    // before the old links are cut.
    MoveTo(parent.Get(), parent ? nullptr : GetScene().Get());
}

void Node::MoveTo(Node* parent, Scene* scene) {
    // A hidden branch, such as one that a pool parks or lends, is not walked: its components hear of their place when
    // it is shown.
    const bool shown = m_ActiveInHierarchy;
    // The new links and the stale world mark are in place before components are told, so one that
    // asks for its parent or position gets the new answer.
    Unlink();
    Link(parent, scene);
    MarkMoved();
    if (shown) AnnounceHierarchyChange();
    RefreshActivity();
}

std::vector<Node*>* Node::Siblings() const {
    if (m_Parent) return &m_Parent->m_Children;
    return m_Scene ? &m_Scene->m_Roots : nullptr;
}

void Node::Link(Node* parent, Scene* scene) {
    m_Parent = parent;
    m_Scene = scene;
    if (auto* siblings = Siblings()) siblings->push_back(this);
    if (parent) {
        // Last in the list, so the others keep their places. Every caller marks the node moved as it comes in, so
        // the parent's next move need not mark it.
        m_ChildPlace = static_cast<uint32_t>(parent->m_Children.size() - 1);
        BranchChanges::ChildrenChanged(*parent);
    }
}

void Node::Unlink() {
    // Siblings works from m_Parent and m_Scene, so the node leaves the list before they are
    // cleared.
    if (auto* siblings = Siblings()) std::erase(*siblings, this);
    if (m_Parent) {
        m_Parent->ChildrenReordered();
        BranchChanges::ChildrenChanged(*m_Parent);
    }
    m_Parent = nullptr;
    m_Scene = nullptr;
}

void Node::AnnounceHierarchyChange() {
    for (Component* component : m_Components) component->OnHierarchyChanged();
    for (Node* child : m_Children) child->AnnounceHierarchyChange();
}

bool Node::IsWithin(Ref<Node> ancestor) const {
    return ancestor == this || (m_Parent && m_Parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    // With four siblings, -2 becomes 0 and 9 becomes 3. The list holds at least this node, so the
    // upper bound is never below 0.
    index = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if ((*siblings)[index] == this) return;
    // The index counts places after the removal: moving A in A, B, C to 2 gives B, C, A.
    std::erase(*siblings, this);
    siblings->insert(siblings->begin() + index, this);
    if (m_Parent) {
        m_Parent->ChildrenReordered();
        BranchChanges::ChildrenChanged(*m_Parent);
    }
    if (m_ActiveInHierarchy) AnnounceHierarchyChange();
}

void Node::MoveToLast() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<Scene> Node::GetScene() const {
    return m_Parent ? m_Parent->GetScene() : m_Scene;
}

void Node::MakePersistent() {
    Scene::Persistent()->Adopt(Root());
}

Node* Node::FindNode(std::string_view path) const {
    // Only the look-up as asked is told to Lookups, not each step of its walk.
    static thread_local int depth = 0;
    // The destructor lowers the depth on every way out, so it is 1 only in the outermost call.
    struct Deeper {
        Deeper() { ++depth; }
        ~Deeper() { --depth; }
    } deeper;
    // The walk takes steps off path itself, so the full text is kept for the report.
    const std::string_view asked = path;
    const auto walk = [&]() -> Node* {
        if (path.empty()) return const_cast<Node*>(this);
        const std::string_view step = TakeStep(path);
        if (step == ".") return FindNode(path);
        if (step == "..") return m_Parent ? m_Parent->FindNode(path) : nullptr;
        for (const Node* child : m_Children) {
            if (child->m_Name != step) continue;
            // Siblings may share a name: if the first "a" has no "b", the path "a/b" is still
            // tried in the next "a".
            if (Node* found = child->FindNode(path)) return found;
        }
        return nullptr;
    };
    Node* found = walk();
    if (!found && depth == 1) Lookups::Missed(*this, asked);
    return found;
}

void Node::ThrowMissing(std::string_view path, const std::type_info& type) const {
    // Looks again to tell a missing node from one that lacks the component, and words the message
    // to match.
    if (!FindNode(path)) throw NullReference(fmt::format("{} has no child \"{}\"", Path(), path));
    throw NullReference(fmt::format("\"{}\" of {} has no {}", path, Path(), TypeName(type)));
}

// Goes depth first, so a match below the first child comes before the second child itself. Hidden
// nodes are found too.
Ref<Node> Node::FindDescendant(std::string_view name) const {
    for (Node* child : m_Children) {
        if (child->m_Name == name) return child;
        if (const Ref<Node> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

Component* Node::Attach(ComponentFactory create) {
    Component* component = AttachAsleep(create);
    component->FollowActivity();
    return component;
}

// Leaves the component without a call to FollowActivity, so that Cloner can fill in its fields
// before it wakes. The factory is kept so that a clone can make the same class.
Component* Node::AttachAsleep(ComponentFactory create) {
    static uint64_t lastSerial = 0;
    Component* component = create();
    component->m_Node = this;
    component->m_Factory = create;
    // Rises over all nodes together, so no two components share a serial.
    component->m_Serial = ++lastSerial;
    m_Components.push_back(component);
    BranchChanges::Changed(*this);
    return component;
}

void Node::CollectComponents(std::vector<Ref<Component>>& components) const {
    components.insert(components.end(), m_Components.begin(), m_Components.end());
    for (const Node* child : m_Children) child->CollectComponents(components);
}

}  // namespace engine
