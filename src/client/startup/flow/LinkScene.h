#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

/// Loads a scene that is not in the scene table, for a button that names this component's LoadScene.
class LinkScene : public engine::Component {
public:
    void LoadScene();

    engine::LoadMode Mode = engine::LoadMode::Alone;

private:
    std::string _LoadScene;
    /// Used when `_LoadScene` is empty.
    std::string _LoadSceneStr;

    FIELDS(Mode, _LoadScene, _LoadSceneStr);
};
