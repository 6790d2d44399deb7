#pragma once

#include <string>

#include "platform/scene/Component.h"

/// On a button that moves between design steps: loads the step scene to show the first time, afterwards only shows
/// it again, and then hides the step scene that is left. No step scene is unloaded here, so each keeps its state.
///
/// A scene is found by its plain name and by its path, "UI/Scene/" or "UI/Scenes/" and the name; a plain name that is
/// no asset of its own loads from "UI/Scenes/".
class FactoryStepChange : public engine::Component {
public:
    std::string _LoadScene;
    std::string _FreeScene;

    /// Returns at once; each call starts a switch of its own.
    void ChangeStep();

    /// The loaded scene of that plain name or of its step path; none when neither is loaded.
    static Ref<engine::Scene> FindStep(std::string_view name);
    /// Unloads every loaded step scene, when a flow is closed from its own close button.
    static void UnloadSteps();

private:
    Task WaitLoadScene();
    static void SetRootsActive(const Ref<engine::Scene>& scene, bool active);

    FIELDS(_LoadScene, _FreeScene);
};
