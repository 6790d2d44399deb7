#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Fields.h"
#include "platform/scene/Node.h"

namespace engine {

enum class LoadMode {
    /// Takes the place of all loaded scenes. Persistent nodes stay.
    Alone,
    Additive,
};
ENUM_NAMES(LoadMode, Alone, Additive);

/// A set of root nodes that are loaded and unloaded together. A Ref to it empties when it is unloaded.
class Scene final : public Object {
public:
    /// Loads the scene at an asset path in a later frame, in the order asked. `loaded` is called after its components
    /// have woken; with an empty Ref when the scene could not be read (which is logged) or was unloaded first.
    static Ref<Scene> Load(std::string path, LoadMode mode, Action<Ref<Scene>> loaded = nullptr);
    static Ref<Scene> LoadNow(std::string path, LoadMode mode);
    static bool Exists(std::string_view path);
    /// Unloads in a later frame. Harmless for a scene that is gone or going; `unloaded` is called in any case.
    static void Unload(Ref<Scene> scene, Action<> unloaded = nullptr);

    /// The scene that new root nodes join: the last one loaded alone.
    static Ref<Scene> Active();
    static void SetActive(Ref<Scene> scene);
    /// The holder of the nodes that survive scene loads.
    static Ref<Scene> Persistent();
    /// A loaded or loading scene, by its path or its name.
    static Ref<Scene> Find(std::string_view pathOrName);
    /// The build index of the loaded or loading scene of that path or name: -1 when there is none.
    static int BuildIndexOf(std::string_view pathOrName);
    /// Every loaded scene, oldest first; the persistent one among them.
    static std::vector<Ref<Scene>> All();
    static Event<Ref<Scene>, LoadMode>& Loaded();
    /// Fires once the nodes of a scene are gone.
    static Event<>& Unloaded();

    const std::string& Path() const { return m_Path; }
    /// The last step of its path.
    std::string Name() const;
    std::string Describe() const override { return m_Path; }
    bool IsLoaded() const { return m_Loaded; }
    /// Its place in the list of scene paths that this run has loaded, counted from 0 in the order each was first
    /// asked for, so that a path keeps its number when it is loaded again. -1 for the persistent and untitled holders.
    int BuildIndex() const { return m_BuildIndex; }
    /// A persistent scene stays when another is loaded alone.
    bool IsPersistent() const { return m_Persistent; }
    void MakePersistent() { m_Persistent = true; }
    std::vector<Ref<Node>> Roots() const { return {m_Roots.begin(), m_Roots.end()}; }
    /// Makes a node a root of this scene.
    void Adopt(Ref<Node> node);

    /// The first such component in the scene, hidden or not.
    template <class T>
    Ref<T> FindComponent() const {
        for (const Node* root : m_Roots) {
            if (const Ref<T> found = root->FindInChildren<T>(true)) return found;
        }
        return nullptr;
    }

private:
    friend class Node;
    friend class World;

    explicit Scene(std::string path) : m_Path(std::move(path)) {}

    static Ref<Scene> Open(std::string path, bool loaded);
    /// Opens a scene that is read from a file, numbered as such.
    static Ref<Scene> OpenListed(std::string path);
    static void FinishRequests();
    static void CloseAll();
    bool Fill(LoadMode mode);
    void Close();

    std::string m_Path;
    std::vector<Node*> m_Roots;
    int m_BuildIndex = -1;
    bool m_Loaded = false;
    bool m_Persistent = false;
};

/// The first such component on a visible node of any scene.
template <class T>
Ref<T> FindComponentInWorld() {
    for (const Ref<Scene>& scene : Scene::All()) {
        for (const Ref<Node>& root : scene->Roots()) {
            if (!root->IsActive()) continue;
            if (const Ref<T> found = root->FindInChildren<T>()) return found;
        }
    }
    return nullptr;
}

}  // namespace engine
