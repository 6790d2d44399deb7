#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

/// The templates that belong to a scene but are made only when first asked for. It sits on one of the scene's roots:
/// `<Field of="links" path="UI/Home/Menu" target="Main" active="false"/>`.
class LinkScenePrefabSystem : public engine::Component {
public:
    static Ref<LinkScenePrefabSystem> FindSystemBySelfScene(Ref<engine::Scene> scene);

    /// The scene's one copy of the template. Empty when the path is not among the links, or its asset is missing.
    Ref<Node> GetLinkPrefab(std::string_view path);

private:
    struct Link {
        std::string path;
        Ref<Node> target;
        bool active = true;
        Ref<Node> copy;

        FIELDS(path, target, active);
    };

    std::vector<Link> m_Links;

    FIELDS(m_Links);
};
