#include "platform/scene/ComponentType.h"

#include <map>
#include <unordered_map>

#include "platform/base/Log.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string_view, ComponentType> byName;
    std::unordered_map<const std::type_info*, std::vector<const ComponentType*>> byClass;
};

Registry& Types() {
    static auto* registry = new Registry;
    return *registry;
}

}  // namespace

bool ComponentType::Add(ComponentType type) {
    const std::string_view name = type.name;
    Types().byClass.clear();
    const bool added = Types().byName.emplace(name, std::move(type)).second;
    if (!added)
        Log::Error("Two components are registered as {}; give one another name with REGISTER_COMPONENT_AS", name);
    return added;
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

const std::vector<const ComponentType*>& ComponentType::Of(const Component& component) {
    const auto [entry, isNew] = Types().byClass.try_emplace(&typeid(component));
    if (isNew) {
        for (const auto& [name, type] : Types().byName) {
            if (type.isInstance(component)) entry->second.push_back(&type);
        }
    }
    return entry->second;
}

}  // namespace engine
