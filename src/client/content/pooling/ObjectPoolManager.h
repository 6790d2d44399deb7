#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/Strings.h"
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
    /// Parked instances, oldest first. Taking one costs the same however many are parked; neither allocates once the
    /// list has grown to the most ever parked.
    class Queue {
    public:
        /// The oldest parked instance that still lives, taken out; empty when there is none.
        Ref<Node> Take();
        /// False, changing nothing, when it is parked here already.
        bool Park(const Ref<Node>& node);
        bool Empty() const { return m_Head == m_Items.size(); }
        void Clear();

    private:
        std::vector<Ref<Node>> m_Items;  ///< Those before m_Head were taken.
        size_t m_Head = 0;
    };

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

    std::unordered_map<std::string, Queue, engine::StringHash, std::equal_to<>> m_ObjectPoolDict;
    std::unordered_map<std::string, Origin, engine::StringHash, std::equal_to<>> m_OriginObjectDict;
    /// Every instance, parked or in use.
    std::vector<Ref<Node>> m_ObjectPoolLibrary;
    std::set<std::string> m_IgnoreNameLibrary;
    Parents m_WorldParents, m_LumoParents;
    Ref<Node> m_LumoRoot;
};
