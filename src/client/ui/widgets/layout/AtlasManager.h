#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Atlas.h"

/// On the root of a template that stands for an atlas.
class AtlasLink : public engine::Component {
public:
    Ref<ui::Atlas> TargetAtlas;

    Ref<ui::Atlas> GetTargetAtlas() const { return TargetAtlas; }

    FIELDS(TargetAtlas);
};

/// Finds atlases by name, each once.
class AtlasManager {
public:
    static constexpr std::string_view ATLASES_PATH = "Atlases/{0}";

    static AtlasManager& Instance();
    /// The name is that of an atlas or of a link to one. Empty, with an error logged, when it is neither.
    Ref<ui::Atlas> GetAtlas(const std::string& atlasName);

private:
    std::map<std::string, Ref<ui::Atlas>> atlasDict;
};
