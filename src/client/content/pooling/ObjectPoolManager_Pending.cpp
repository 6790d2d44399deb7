/*
 * Passes the name of each of two pool calls to NotBuilt, then returns an empty Ref to the caller.
 */
#include "client/content/pooling/ObjectPoolManager.h"
#include "platform/base/NotBuilt.h"

Ref<ObjectPoolManager> ObjectPoolManager::Instance() {
    NotBuilt("ObjectPoolManager::Instance");
    return {};
}

Ref<Node> ObjectPoolManager::GetSceneNodeFromPool(std::string_view, Ref<Node>, bool, bool) {
    NotBuilt("ObjectPoolManager::GetSceneNodeFromPool");
    return {};
}
