/*
 * Opens, fills and closes scenes, with one process-wide list as the shared state. Load and Unload
 * only queue work, which FinishRequests runs later in order, while LoadNow fills at once. A scene
 * enters the list when it is opened, still empty, so Find sees it before All does. Fill then gives
 * it nodes and marks it loaded, and Close takes it off the list before destroying them.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Templates.h"

namespace engine {
namespace {

struct SceneList {
    /// Loaded and loading.
    std::vector<Ref<Scene>> scenes;
    std::vector<Action<>> requests;
    Ref<Scene> active;
    Ref<Scene> persistent;
    Event<Ref<Scene>, LoadMode> loaded;
    Event<> unloaded;
    /// The scene paths asked for so far, in the letter case of the first request.
    std::vector<std::string> paths;
};

SceneList& List() {
    static auto* list = new SceneList;
    return *list;
}

}  // namespace

Ref<Scene> Scene::Open(std::string path, bool loaded) {
    const Ref<Scene> scene = new Scene(std::move(path));
    scene->m_Loaded = loaded;
    List().scenes.push_back(scene);
    return scene;
}

Ref<Scene> Scene::OpenListed(std::string path) {
    std::vector<std::string>& paths = List().paths;
    const auto known =
        std::ranges::find_if(paths, [&](const std::string& seen) { return EqualsIgnoreCase(seen, path); });
    // Taken before push_back, which may move the elements and spoil `known`. With two paths
    // listed, a third gets 2; asking for the first again gets 0.
    const int index = static_cast<int>(known - paths.begin());
    if (known == paths.end()) paths.push_back(path);
    const Ref<Scene> scene = Open(std::move(path), false);
    scene->m_BuildIndex = index;
    return scene;
}

Ref<Scene> Scene::Load(std::string path, LoadMode mode, Action<Ref<Scene>> loaded) {
    const Ref<Scene> scene = OpenListed(std::move(path));
    List().requests.push_back(Action<>::Ownerless([scene, mode, loaded]() mutable {
        const bool filled = scene && scene->Fill(mode);
        loaded.CallOnce(filled ? scene : nullptr);
    }));
    return scene;
}

Ref<Scene> Scene::LoadNow(std::string path, LoadMode mode) {
    const Ref<Scene> scene = OpenListed(std::move(path));
    return scene->Fill(mode) ? scene : nullptr;
}

bool Scene::Exists(std::string_view path) {
    return static_cast<bool>(Templates::Source().Read(path));
}

void Scene::Unload(Ref<Scene> scene, Action<> unloaded) {
    List().requests.push_back(Action<>::Ownerless([scene, unloaded]() mutable {
        if (scene) scene->Close();
        unloaded.CallOnce();
    }));
}

void Scene::FinishRequests() {
    // The queue is swapped out first, so a request made by a running one waits for the next call
    // and cannot disturb this loop.
    for (const Action<>& request : std::exchange(List().requests, {})) request();
}

// The new scene is built before the old ones go, so that a broken file leaves the game as it was.
bool Scene::Fill(LoadMode mode) {
    std::vector<Ref<Node>> roots;
    const bool built = Guard("the loading", this, [&] {
        const Maybe<SourceFile> file = Templates::Source().Read(m_Path);
        if (!file) throw std::runtime_error("there is no such scene");
        roots = Templates::BuildScene(*file);
    });
    if (!built) {
        // The scene has been listed since it was opened, so a failure takes it off again. Close
        // retires this object, so no member may be touched afterwards.
        Close();
        return false;
    }

    // Hooks run below may close this very scene; the Ref then turns empty, which `this` cannot
    // show.
    const Ref<Scene> self = this;
    // Collected before m_Loaded is set, so the new scene is not among those it replaces.
    const std::vector<Ref<Scene>> replaced = mode == LoadMode::Alone ? All() : std::vector<Ref<Scene>>();
    // Made active before the old ones close, so that code run while they go gets this scene from
    // Active, not a fresh "Untitled" one.
    if (mode == LoadMode::Alone) SetActive(self);
    for (const Ref<Scene>& old : replaced) {
        if (old && !old->m_Persistent) old->Close();
    }
    m_Loaded = true;
    for (const Ref<Node>& root : roots) root->Link(nullptr, this);
    for (const Ref<Node>& root : roots) {
        if (root) root->RefreshActivity();
    }
    if (self) Loaded()(self, mode);
    return static_cast<bool>(self);
}

void Scene::Close() {
    const Ref<Scene> self = this;
    // Leaving the list comes first: a second Close, even from a hook of the nodes destroyed below,
    // finds nothing to erase and stops here.
    if (std::erase(List().scenes, self) == 0) return;
    if (List().active == self) List().active = nullptr;
    for (const Ref<Node>& root : Roots()) {
        // Roots is a copy, and an earlier hook may have destroyed a later root or moved it to
        // another scene, where it must stay.
        if (root && root->m_Scene == this) root->DestroyNow();
    }
    // Whatever the last hooks left here.
    for (const Ref<Node>& root : Roots()) {
        if (root) root->DestroyNow();
        if (root) root->Unlink();
    }
    Retire(std::unique_ptr<Object>(this));
    Unloaded()();
}

void Scene::CloseAll() {
    List().requests.clear();
    const std::vector<Ref<Scene>> scenes = List().scenes;
    for (const Ref<Scene>& scene : scenes) {
        if (scene && scene != List().persistent) scene->Close();
    }
    // Closed last, so the hooks of the other scenes still find the persistent nodes.
    if (List().persistent) List().persistent->Close();
}

Ref<Scene> Scene::Active() {
    if (!List().active) List().active = Open("Untitled", true);
    return List().active;
}

void Scene::SetActive(Ref<Scene> scene) {
    List().active = scene;
}

Ref<Scene> Scene::Persistent() {
    if (!List().persistent) {
        List().persistent = Open("Persistent", true);
        List().persistent->MakePersistent();
    }
    return List().persistent;
}

int Scene::BuildIndexOf(std::string_view pathOrName) {
    const Ref<Scene> scene = Find(pathOrName);
    return scene ? scene->BuildIndex() : -1;
}

Ref<Scene> Scene::Find(std::string_view pathOrName) {
    for (const Ref<Scene>& scene : List().scenes) {
        if (EqualsIgnoreCase(scene->m_Path, pathOrName) || EqualsIgnoreCase(scene->Name(), pathOrName)) return scene;
    }
    return nullptr;
}

std::vector<Ref<Scene>> Scene::All() {
    std::vector<Ref<Scene>> loaded = List().scenes;
    std::erase_if(loaded, [](const Ref<Scene>& scene) { return !scene->m_Loaded; });
    return loaded;
}

Event<Ref<Scene>, LoadMode>& Scene::Loaded() {
    return List().loaded;
}

Event<>& Scene::Unloaded() {
    return List().unloaded;
}

std::string Scene::Name() const {
    // "Levels/Intro" gives "Intro". Without a slash, rfind gives npos, which wraps to 0 when 1 is
    // added, so the whole path is the name.
    return m_Path.substr(m_Path.rfind('/') + 1);
}

void Scene::Adopt(Ref<Node> node) {
    node->SetParent(nullptr);
    if (node && node->m_Scene != this) node->MoveTo(nullptr, this);
}

}  // namespace engine
