/*
 * Switches between design scenes by showing and hiding their root nodes, and loads a scene
 * additively if it cannot be found yet. ChangeStep starts the coroutine, which brings up the scene
 * named in _LoadScene, waits a frame and then hides the one named in _FreeScene. Lookups try the
 * plain name as well as two folder paths, because a loaded scene may be known by any of them.
 * UnloadSteps uses the same lookup to drop the fixed list of step scenes.
 */
#include "client/fleet/design/common/FactoryStepChange.h"

#include <array>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"

REGISTER_COMPONENT(FactoryStepChange);

namespace {

constexpr std::string_view kScenePath = "UI/Scene/";
constexpr std::string_view kLoadPath = "UI/Scenes/";
/// The scenes of the three design flows, which the step buttons load by name.
constexpr std::array<std::string_view, 10> kStepScenes{"Diy01Ship", "Diy02Module", "Diy03Done", "DiyShip", "DiyModule",
                                                       "DiyDone",   "Diy01",       "Diy02",     "Diy03",   "Diy04"};

std::string Joined(std::string_view folder, std::string_view name) {
    return std::string(folder) + std::string(name);
}

/// The scene of a path, or else of the step path of a name.
Ref<engine::Scene> ByPath(std::string_view name) {
    if (const Ref<engine::Scene> scene = engine::Scene::Find(Joined(kScenePath, name))) return scene;
    return engine::Scene::Find(Joined(kLoadPath, name));
}

}  // namespace

void FactoryStepChange::ChangeStep() {
    Start(WaitLoadScene());
}

Ref<engine::Scene> FactoryStepChange::FindStep(std::string_view name) {
    if (const Ref<engine::Scene> scene = engine::Scene::Find(name)) return scene;
    return ByPath(name);
}

void FactoryStepChange::UnloadSteps() {
    for (const std::string_view name : kStepScenes) {
        if (const Ref<engine::Scene> scene = FindStep(name)) engine::Scene::Unload(scene);
    }
}

void FactoryStepChange::SetRootsActive(const Ref<engine::Scene>& scene, bool active) {
    // Callers pass lookup results straight in, so a scene that was not found is passed over here.
    if (!scene) return;
    for (const Ref<Node>& root : scene->Roots()) root->SetActive(active);
}

Task FactoryStepChange::WaitLoadScene() {
    // Both names are copied before the first wait, so changing the fields later does not affect a
    // switch already under way.
    const std::string load = _LoadScene;
    const std::string free = _FreeScene;
    const int byName = engine::Scene::BuildIndexOf(load);
    const Ref<engine::Scene> byPath = ByPath(load);
    if (byName < 0 && !byPath) {
        if (!load.empty()) {
            // For example, "DiyShip" loads under that name if such a scene exists, otherwise as
            // "UI/Scenes/DiyShip".
            const std::string path = engine::Scene::Exists(load) ? load : Joined(kLoadPath, load);
            const Ref<engine::Scene> loading = engine::Scene::Load(path, engine::LoadMode::Additive);
            while (loading && !loading->IsLoaded()) co_await Wait::EndOfFrame();
        }
    } else if (byName < 1) {
        SetRootsActive(byPath, true);
    } else {
        const Ref<engine::Scene> shown = engine::Scene::Find(load);
        while (shown && !shown->IsLoaded()) co_await Wait::EndOfFrame();
        SetRootsActive(shown, true);
    }
    // The old step is hidden a frame after the new one is shown, so the two overlap briefly
    // instead of leaving a gap.
    co_await Wait::Frame();

    const Ref<engine::Scene> left = engine::Scene::BuildIndexOf(free) >= 1 ? engine::Scene::Find(free) : ByPath(free);
    SetRootsActive(left, false);
}
