#pragma once

#include <string>
#include <vector>

/// The automated tests that testers start from the chat: building upgrades, mail, accounts and battles.
class TestManager {
public:
    enum ETestCase { BUILDING_UPGRADE, MAIL, CREATE_ACCOUNT, AUTO_BATTLE };
    enum ETestMode { ONCE, LOOP };

    /// One running case; its first parameter is how a building test picks what to upgrade.
    struct TestUnit {
        ETestCase testCase = BUILDING_UPGRADE;
        std::vector<int> params;
        int GetParam(int index) const {
            return index >= 0 && index < static_cast<int>(params.size()) ? params[index] : 0;
        }
    };

    /// The case last started from the chat.
    static inline int CacheID = 0;

    static TestManager& Instance();
    int AddCase(ETestCase testCase, ETestMode testMode, float excutePeriod, bool excuteImmediately,
                std::vector<int> Params);
    void StartTest();
    void EndTest();
    void SaveLog(const std::string& fileName, bool cleanLog);
    /// None when there is no such case.
    const TestUnit* GetTestUint(int caseNo) const;
};
