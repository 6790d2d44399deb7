#include "platform/scene/ComponentType.h"

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "platform/base/Log.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string_view, ComponentType> byName;
    std::unordered_map<const std::type_info*, std::vector<const ComponentType*>> byClass;
    /// Counts the clearings of byClass.
    uint64_t generation = 1;
};

Registry& Types() {
    static auto* registry = new Registry;
    return *registry;
}

}  // namespace

bool ComponentType::Add(ComponentType type) {
    const std::string_view name = type.name;
    Types().byClass.clear();
    ++Types().generation;
    const bool added = Types().byName.emplace(name, std::move(type)).second;
    if (!added)
        Log::Error("Two components are registered as {}; give one another name with REGISTER_COMPONENT_AS", name);
    return added;
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

// Cloning asks this for every component it copies, and a tree has only a few classes, so the last few answers are
// remembered in front of the table. Registering a class clears the table, and with it what was remembered.
const std::vector<const ComponentType*>& ComponentType::Of(const Component& component) {
    struct Known {
        const std::type_info* type = nullptr;
        const std::vector<const ComponentType*>* types = nullptr;
        uint64_t generation = 0;
    };
    thread_local std::array<Known, 8> known{};
    thread_local size_t next = 0;
    const std::type_info* type = &typeid(component);
    for (const Known& entry : known) {
        if (entry.type == type && entry.generation == Types().generation) return *entry.types;
    }
    const auto [entry, isNew] = Types().byClass.try_emplace(type);
    if (isNew) {
        for (const auto& [name, registered] : Types().byName) {
            if (registered.isInstance(component)) entry->second.push_back(&registered);
        }
    }
    known[next++ % known.size()] = {type, &entry->second, Types().generation};
    return entry->second;
}

}  // namespace engine
