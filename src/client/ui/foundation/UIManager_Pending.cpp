/*
 * Gives several of the stack's methods bodies that only pass their own name to NotBuilt, so
 * nothing here stacks, closes or counts an entry.
 */
#include "client/ui/foundation/UIManager.h"
#include "platform/base/NotBuilt.h"

UIManager& UIManager::Instance() {
    static UIManager instance;
    return instance;
}

void UIManager::Initialize() {
    NotBuilt("UIManager::Initialize");
}

void UIManager::Release() {
    NotBuilt("UIManager::Release");
}

int UIManager::Count() {
    NotBuilt("UIManager::Count");
    return {};
}

int UIManager::AddUI(Ref<Node>, Action<>, bool) {
    NotBuilt("UIManager::AddUI");
    return 0;
}

void UIManager::RemoveUI(Ref<Node>, bool) {
    NotBuilt("UIManager::RemoveUI");
}
