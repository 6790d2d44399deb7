/*
 * Gives the runner's entry points bodies that report through NotBuilt and run no test.
 */
#include "client/tools/TestManager.h"
#include "platform/base/NotBuilt.h"

TestManager& TestManager::Instance() {
    // Built on the first call and shared by later ones, without a scene node to host it.
    static TestManager instance;
    return instance;
}

int TestManager::AddCase(ETestCase, ETestMode, float, bool, std::vector<int>) {
    NotBuilt("TestManager::AddCase");
    return 0;
}

void TestManager::StartTest() {
    NotBuilt("TestManager::StartTest");
}

void TestManager::EndTest() {
    NotBuilt("TestManager::EndTest");
}

void TestManager::SaveLog(const std::string&, bool) {
    NotBuilt("TestManager::SaveLog");
}

const TestManager::TestUnit* TestManager::GetTestUint(int) const {
    NotBuilt("TestManager::GetTestUint");
    // Null reads as no running case with that number.
    return nullptr;
}
