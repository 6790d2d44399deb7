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
