/*
 * Keeps reusable scene nodes in one queue per prefab path and clones new ones from a hidden origin
 * when a queue runs dry. A node taken out is placed and activated; when recovered it is hidden,
 * moved under a pool parent and queued again. The library lists the clones, parked or in use, so
 * that clearing can destroy them all. Widgets get a separate set of parents under their own UI
 * root.
 */
#include "client/content/pooling/ObjectPoolManager.h"

#include <algorithm>
#include <utility>

#include "client/content/PersistentInstance.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/content/pooling/ObjectPoolBase.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Root.h"

// Release runs while the view is still active and outside the pool. The path and widget flag set
// at creation lead it back to the right queue and parent.
void ObjectPoolBase::OnRecoveryObject() {
    Release();
    ObjectPoolManager::Instance()->RecoveryObject(GetNode(), _PrefabPath, _IsLumoObject);
}

Ref<ObjectPoolManager> ObjectPoolManager::Instance() {
    // Created on first use, and again if the earlier instance is gone.
    if (!_Instance) PersistentInstance(_Instance, "ObjectPoolManager")->SetUp();
    return _Instance;
}

void ObjectPoolManager::SetUp() {
    if (HasUsingLUMO()) return;
    m_WorldParents = CreateParents(GetNode());
    CreateLumoObjectPool();
}

ObjectPoolManager::Parents ObjectPoolManager::CreateParents(Ref<Node> root) {
    const Parents parents{Node::Create("ObjectOriginParent", root), Node::Create("ObjectPoolBaseParent", root),
                          Node::Create("SimpleObjectParent", root)};
    parents.origins->SetActive(false);  // So that an origin never wakes.
    return parents;
}

void ObjectPoolManager::CreateLumoObjectPool() {
    m_LumoRoot = Node::Create("LumoObjectPool");
    m_LumoRoot->MakePersistent();
    m_LumoRoot->AddComponent<ui::Root>();
    m_LumoParents = CreateParents(m_LumoRoot);
}

const ObjectPoolManager::Parents& ObjectPoolManager::ParentsFor(bool isLumoObject) const {
    // Widgets fall back to the world parents while HasUsingLUMO() is false.
    return isLumoObject && HasUsingLUMO() ? m_LumoParents : m_WorldParents;
}

Ref<Node> ObjectPoolManager::GetObjectPoolParent(bool hasObjectPoolBase, bool isLumoObject) const {
    const Parents& parents = ParentsFor(isLumoObject);
    return hasObjectPoolBase ? parents.poolBaseObjects : parents.simpleObjects;
}

ObjectPoolManager::Queue& ObjectPoolManager::CreateSimpleObjectPool(std::string_view path) {
    // Looks up by view first, so a string is built only for a path not seen before.
    const auto found = m_ObjectPoolDict.find(path);
    return found != m_ObjectPoolDict.end() ? found->second : m_ObjectPoolDict[std::string(path)];
}

Ref<Node> ObjectPoolManager::GetSceneNodeFromPool(std::string_view path, Ref<Node> target, bool setParent,
                                                  bool isLumoObject) {
    Queue& queue = CreateSimpleObjectPool(path);
    Ref<Node> node = queue.Take();
    if (!node) {
        // The new clone is parked in this same queue, so the second Take finds it. If the origin
        // could not be loaded, the queue stays empty and the caller gets null.
        AddSimpleObjectForPool(path, isLumoObject);
        node = queue.Take();
    }
    if (!node) return nullptr;

    if (const auto origin = m_OriginObjectDict.find(path); origin != m_OriginObjectDict.end())
        node->SetLayer(origin->second.layer);
    // The target has two uses: its position and rotation are copied whenever it is given, but it
    // becomes the parent only with setParent. Activation comes last, so the node wakes already in
    // place.
    node->SetParent(setParent ? target : nullptr);
    if (target) {
        node->SetPosition(target->Position());
        node->SetRotation(target->Rotation());
    }
    node->SetLocalScale(1);
    node->SetActive(true);
    return node;
}

void ObjectPoolManager::RecoveryObject(Ref<Node> recoveryObj, std::string_view path, bool isLumoObject) {
    if (!recoveryObj) return;
    recoveryObj->SetActive(false);
    recoveryObj->SetParent(
        GetObjectPoolParent(static_cast<bool>(recoveryObj->GetComponent<ObjectPoolBase>()), isLumoObject));
    // Park refuses a node that is already waiting, so recovering it twice cannot hand it to two
    // users later.
    CreateSimpleObjectPool(path).Park(recoveryObj);
}

// Hands nodes out in the order they were parked, skipping those destroyed meanwhile.
Ref<Node> ObjectPoolManager::Queue::Take() {
    while (!Empty()) {
        Ref<Node> node = m_Items[m_Head++];
        // Those taken are dropped from the front once they are half of the list, so each is moved at most once more.
        if (m_Head * 2 >= m_Items.size()) {
            // With four parked, the first Take only moves the head to 1. The second moves it to 2,
            // half of four, so two entries are erased and the head returns to 0. The node was
            // copied out beforehand, so erasing its entry does not affect it.
            m_Items.erase(m_Items.begin(), m_Items.begin() + static_cast<std::ptrdiff_t>(m_Head));
            m_Head = 0;
        }
        if (node) return node;  // Else it died while parked.
    }
    return nullptr;
}

bool ObjectPoolManager::Queue::Park(const Ref<Node>& node) {
    // A search of the few dozen parked here costs less than a hashed lookup would, which misses the cache.
    if (std::find(m_Items.begin() + static_cast<std::ptrdiff_t>(m_Head), m_Items.end(), node) != m_Items.end())
        return false;
    m_Items.push_back(node);
    return true;
}

void ObjectPoolManager::Queue::Clear() {
    m_Items.clear();
    m_Head = 0;
}

void ObjectPoolManager::PreLoadObjectPool(int loadCount, std::string_view path, bool isLumoObject) {
    for (int i = 0; i < loadCount; ++i) AddSimpleObjectForPool(path, isLumoObject);
}

// Adds one parked clone, loading the origin first if needed. An origin that cannot be loaded
// leaves the pool unchanged.
void ObjectPoolManager::AddSimpleObjectForPool(std::string_view path, bool isLumoObject) {
    if (!CheckOriginObjectIsExist(path)) LoadOriginObject(path, isLumoObject);
    if (!CheckOriginObjectIsExist(path)) return;
    const Ref<Node> origin = m_OriginObjectDict.find(path)->second.node;
    const Ref<Node> node =
        origin->Clone(GetObjectPoolParent(static_cast<bool>(origin->GetComponent<ObjectPoolBase>()), isLumoObject));
    m_ObjectPoolLibrary.push_back(node);
    if (const Ref<ObjectPoolBase> view = node->GetComponent<ObjectPoolBase>()) {
        view->SetPrefabPath(std::string(path));
        view->SetIsLumoObject(isLumoObject);
        // SetUp comes after the path and flag, so the view can already rely on them, and before
        // parking, so no one can take a view that is not set up.
        view->SetUp();
    }
    node->SetActive(false);
    CreateSimpleObjectPool(path).Park(node);
}

bool ObjectPoolManager::CheckOriginObjectIsExist(std::string_view path) const {
    const auto found = m_OriginObjectDict.find(path);
    // An entry whose node has been destroyed counts as missing, which makes the caller load it
    // again.
    return found != m_OriginObjectDict.end() && found->second.node;
}

void ObjectPoolManager::LoadOriginObject(std::string_view path, bool isLumoObject) {
    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(path);
    if (!source) return engine::Log::Error("[ObjectPoolManager] Not found asset object! Path = {}", path);
    // Cloned directly under the inactive parent, so it cannot wake before it is itself
    // deactivated. Its own inactive state matters as well, since its clones go under other parents
    // and must stay hidden during SetUp.
    const Ref<Node> origin = source->Clone(ParentsFor(isLumoObject).origins);
    origin->SetName(source->Name());
    origin->SetActive(false);
    m_OriginObjectDict[std::string(path)] = {origin, source->Layer()};
}

// Destroys pooled nodes even if they are in use, so callers must not hold on to any. The ignore
// list spares only origins, which saves loading them again, and clearIgnore drops those too.
void ObjectPoolManager::ClearObjectPoolForAllScene(bool clearIgnore) {
    for (const Ref<Node>& node : std::exchange(m_ObjectPoolLibrary, {})) {
        if (node) node->Destroy();
    }
    // The queues are emptied but stay in the dictionary, ready for the next clones.
    for (auto& [path, queue] : m_ObjectPoolDict) queue.Clear();
    std::erase_if(m_OriginObjectDict, [&](const auto& entry) {
        if (!clearIgnore && m_IgnoreNameLibrary.contains(entry.first)) return false;
        if (entry.second.node) entry.second.node->Destroy();
        return true;
    });
}
