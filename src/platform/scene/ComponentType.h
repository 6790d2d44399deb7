#pragma once

// For .cpp files: makes a component known to templates and to cloning.

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/FieldText.h"

/// At namespace scope in the component's .cpp file. Templates then know it by its name less the namespace. After the
/// class come the methods that content may name: `REGISTER_COMPONENT(InfoPage, {"OnClose", &InfoPage::OnClose});`
#define REGISTER_COMPONENT(Class, ...) REGISTER_COMPONENT_AS(#Class, Class, __VA_ARGS__)

#define REGISTER_COMPONENT_AS(name, Class, ...)                              \
    [[maybe_unused]] static const bool ENGINE_JOIN_(kRegistered, __LINE__) = \
        ::engine::ComponentType::Register<Class>(name, {__VA_ARGS__})

#define ENGINE_JOIN_(a, b) ENGINE_JOIN_EXPANDED_(a, b)
#define ENGINE_JOIN_EXPANDED_(a, b) a##b

namespace engine {

/// Maps what lies inside a tree being cloned to its copy. Pairs are added while the tree is copied and looked up, once
/// it is sealed, while fields are copied; a reference to anything outside the tree stays as it is.
class CloneMap {
public:
    void Add(const Object* source, const Object* copy) { m_Pairs.emplace_back(source, copy); }
    /// Sorts the pairs, so that each lookup halves them instead of passing them all.
    void Seal();
    /// Empties it and keeps its room for the next tree.
    void Clear() { m_Pairs.clear(); }
    void Remap(RefBase& ref) const;
    void Remap(Action<>& action) const;

private:
    std::vector<std::pair<const Object*, const Object*>> m_Pairs;
};

template <class T>
void RemapField(T& field, const CloneMap& map) {
    if constexpr (kIsA<T, Ref> || std::is_same_v<T, Action<>>) {
        map.Remap(field);
    } else if constexpr (std::is_same_v<T, Event<>>) {
        Event<> remapped;
        for (Action<> listener : field.Listeners()) {
            map.Remap(listener);
            remapped += listener;
        }
        field = std::move(remapped);
    } else if constexpr (kIsA<T, Maybe>) {
        if (field) RemapField(*field, map);
    } else if constexpr (kIsA<T, std::vector> || kIsArray<T>) {
        if constexpr (std::is_class_v<typename T::value_type>) {
            for (auto& item : field) RemapField(item, map);
        }
    } else if constexpr (HasFields<T>) {
        field.VisitFields([&](std::string_view, auto& inner) { RemapField(inner, map); });
    }
}

/// What the platform knows of one component class. Its operations cover the class's own FIELDS, not its bases'.
struct ComponentType {
    struct Method {
        template <class Class>
        Method(std::string_view name, void (Class::*method)())
            : name(name), call(static_cast<void (Component::*)()>(method)) {}

        std::string_view name;
        void (Component::*call)();
    };

    template <class Class>
    static bool Register(std::string_view name, std::initializer_list<Method> methods);
    /// Null when there is no such class.
    static const ComponentType* Named(std::string_view name);
    /// The registered classes that a component is, its own and its bases.
    static const std::vector<const ComponentType*>& Of(const Component& component);

    std::string_view name;
    std::vector<Method> methods;
    bool (*isInstance)(const Component&) = nullptr;
    /// Null for an abstract class.
    Component* (*create)() = nullptr;
    /// The rest are null for a class with no FIELDS of its own. The setters say whether there is such a field.
    void (*copyFields)(const Component& source, Component& copy, const CloneMap&) = nullptr;
    bool (*setField)(Component&, std::string_view field, std::string_view text) = nullptr;
    bool (*setRecord)(Component&, std::string_view field, const XmlElement&) = nullptr;

private:
    static bool Add(ComponentType type);

    template <class Class>
    static void CopyFields(const Component& source, Component& copy, const CloneMap& map) {
        auto& target = static_cast<Class&>(copy);
        // Both are of one class, so each field lies at the same distance from the start of its object.
        const char* sourceStart = reinterpret_cast<const char*>(&static_cast<const Class&>(source));
        target.VisitFields([&]<class Field>(std::string_view, Field& field) {
            const auto offset = reinterpret_cast<char*>(&field) - reinterpret_cast<char*>(&target);
            field = *reinterpret_cast<const Field*>(sourceStart + offset);
            RemapField(field, map);
        });
    }

    template <class Class, class Use>
    static bool WithField(Component& component, std::string_view wanted, Use use) {
        bool found = false;
        static_cast<Class&>(component).VisitFields([&](std::string_view name, auto& field) {
            if (!found && (found = NamesField(wanted, name))) use(field);
        });
        return found;
    }
};

template <class Class>
bool ComponentType::Register(std::string_view name, std::initializer_list<Method> methods) {
    ComponentType type;
    type.name = name.substr(name.rfind(':') + 1);
    type.methods = methods;
    type.isInstance = [](const Component& component) { return dynamic_cast<const Class*>(&component) != nullptr; };
    if constexpr (std::is_default_constructible_v<Class>) type.create = []() -> Component* { return new Class; };
    if constexpr (requires(const Class& c) { requires std::is_same_v<decltype(c.FieldsOwner()), const Class*>; }) {
        type.copyFields = &CopyFields<Class>;
        type.setField = [](Component& component, std::string_view field, std::string_view text) {
            return WithField<Class>(component, field,
                                    [&](auto& value) { ParseField(text, value, component.GetNode()); });
        };
        type.setRecord = [](Component& component, std::string_view field, const XmlElement& element) {
            return WithField<Class>(component, field,
                                    [&](auto& value) { ParseRecord(element, value, component.GetNode()); });
        };
    }
    return Add(std::move(type));
}

}  // namespace engine
