#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

/// Keeps hidden instances of templates for reuse, one queue for each path as the caller spells it. Instances made of
/// widgets (`isLumoObject`) are parked under an interface root of their own.
class ObjectPoolManager : public engine::Component {
public:
    static Ref<ObjectPoolManager> Instance();

    void SetUp();
    /// A visible instance at the place of `target`, if there is one, and under it when `setParent`. Empty, with an
    /// error logged, when there is no such template.
    Ref<Node> GetSceneNodeFromPool(std::string_view path, Ref<Node> target = nullptr, bool setParent = false,
                                   bool isLumoObject = false);
    /// Hides and parks it, and resets nothing. Harmless for one that is already parked.
    void RecoveryObject(Ref<Node> recoveryObj, std::string_view path, bool isLumoObject = false);
    void PreLoadObjectPool(int loadCount, std::string_view path, bool isLumoObject = false);

    /// Destroys every instance, also those in use, and the loaded templates but for the ignore names.
    void ClearObjectPoolForAllScene(bool clearIgnore);
    /// Both are false when nothing changed.
    bool AddIgnoreName(const std::string& name) { return m_IgnoreNameLibrary.insert(name).second; }
    bool RemoveIgnoreName(const std::string& name) { return m_IgnoreNameLibrary.erase(name) > 0; }

private:
    /// Oldest first. Unlike a deque, a vector allocates nothing as objects come and go.
    using Queue = std::vector<Ref<Node>>;

    /// The hidden copy of a template that instances are cloned from.
    struct Origin {
        Ref<Node> node;
        int layer = 0;
    };

    struct Parents {
        Ref<Node> origins, poolBaseObjects, simpleObjects;
    };

    static Parents CreateParents(Ref<Node> root);
    void CreateLumoObjectPool();
    bool HasUsingLUMO() const { return static_cast<bool>(m_LumoRoot); }
    const Parents& ParentsFor(bool isLumoObject) const;
    Ref<Node> GetObjectPoolParent(bool hasObjectPoolBase, bool isLumoObject) const;
    Queue& CreateSimpleObjectPool(std::string_view path);
    void AddSimpleObjectForPool(std::string_view path, bool isLumoObject);
    bool CheckOriginObjectIsExist(std::string_view path) const;
    void LoadOriginObject(std::string_view path, bool isLumoObject);

    static inline Ref<ObjectPoolManager> _Instance;

    std::map<std::string, Queue, std::less<>> m_ObjectPoolDict;
    std::map<std::string, Origin, std::less<>> m_OriginObjectDict;
    /// Every instance, parked or in use.
    std::vector<Ref<Node>> m_ObjectPoolLibrary;
    std::set<std::string> m_IgnoreNameLibrary;
    Parents m_WorldParents, m_LumoParents;
    Ref<Node> m_LumoRoot;
};
