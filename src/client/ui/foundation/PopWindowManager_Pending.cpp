/*
 * Gives a group of the pop-up manager's methods bodies that report their own qualified name
 * through NotBuilt and touch no window or state. Arguments are left unnamed because they are not
 * read.
 */
#include "client/ui/foundation/PopWindowManager.h"
#include "platform/base/NotBuilt.h"

void PopWindowManager::CloseAllPop() {
    NotBuilt("PopWindowManager::CloseAllPop");
}

void PopWindowManager::SetUp() {
    NotBuilt("PopWindowManager::SetUp");
}

// This overload takes plain strings for the button texts, unlike those that take ButtonText, so
// the argument types decide which one a call reaches.
void PopWindowManager::ShowCheckWindow(PopWindowType, const std::string&, const std::vector<std::string>&, Action<>,
                                       Action<>, const std::string&, const std::string&) {
    NotBuilt("PopWindowManager::ShowCheckWindow");
}

void PopWindowManager::RegisterOnClickClose(Action<>) {
    NotBuilt("PopWindowManager::RegisterOnClickClose");
}

bool PopWindowManager::IsCheckWindowShown() const {
    NotBuilt("PopWindowManager::IsCheckWindowShown");
    // An empty initializer for bool is false, so a caller that gets an answer is told that no
    // window shows.
    return {};
}

void PopWindowManager::SetPrivacyWindow(const std::string&, const std::string&, const std::string&, Action<>, bool) {
    NotBuilt("PopWindowManager::SetPrivacyWindow");
}

bool PopWindowManager::IsPrivacyWindowShown() const {
    NotBuilt("PopWindowManager::IsPrivacyWindowShown");
    return {};
}

void PopWindowManager::ClosePrivacyWindow() {
    NotBuilt("PopWindowManager::ClosePrivacyWindow");
}

void PopWindowManager::CloseResearchWindow() {
    NotBuilt("PopWindowManager::CloseResearchWindow");
}

bool PopWindowManager::ShowSvActivityWindow(int, bool) {
    NotBuilt("PopWindowManager::ShowSvActivityWindow");
    return {};
}
