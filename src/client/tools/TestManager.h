#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/scene/Component.h"

/// The automated tests that testers start from the chat of a debug build: building upgrades, mail and battles. The
/// runner steps each case at its own period and keeps a log of the test, which it saves beside the saved game when
/// its last case has ended.
class TestManager : public engine::Component {
public:
    enum ETestCase { BUILDING_UPGRADE, MAIL, CREATE_ACCOUNT, AUTO_BATTLE };
    enum ETestMode { ONCE, LOOP };

    /// One running case. Its number stays its own while it runs, whichever cases end before it.
    class TestUnit {
    public:
        static constexpr int kParamCount = 16;

        TestUnit(ETestCase testCase, ETestMode testMode, float excutePeriod);
        virtual ~TestUnit() = default;

        virtual void Init() = 0;
        /// Takes the case out of the runner.
        virtual void Release() = 0;
        virtual bool CheckResult() = 0;
        virtual void Excute() = 0;
        /// Missing places read 0; those past the 16th are ignored.
        virtual void SetParam(std::span<const int> params);
        void SetParam(int index, int value);
        /// 0 outside the 16 places.
        int GetParam(int index) const;

        ETestCase Case() const { return m_TestCase; }
        ETestMode Mode() const { return m_TestMode; }
        float Period() const { return m_ExcutePeriod; }
        float WaitTime() const { return m_waitExcuteTime; }
        int CaseNo() const { return m_CaseNo; }
        void SetCaseNo(int caseNo) { m_CaseNo = caseNo; }

        /// Gathers frame time and executes once a period has gathered; what is left over carries on.
        void PreExcute(float deltaTime);

    private:
        ETestCase m_TestCase;
        ETestMode m_TestMode;
        float m_ExcutePeriod;
        float m_waitExcuteTime = 0;
        std::array<int, kParamCount> m_Params{};
        int m_CaseNo = -1;
    };

    /// The case last started from the chat; -1 before any.
    static inline int CacheID = -1;

    /// The runner, made on first use on the pop-up manager's object or on a lasting object of its own.
    static TestManager& Instance();

    bool Pause() const { return m_bPause; }
    void SetPause(bool pause) { m_bPause = pause; }

    void StartTest();
    void EndTest();
    /// The case's number, or -1 for a case that has no kind.
    int AddCase(ETestCase testCase, ETestMode testMode, float excutePeriod, bool excuteImmediately,
                std::vector<int> Params);
    void RemoveCase(int caseNo);
    /// None when no running case has that number.
    TestUnit* GetTestUint(int caseNo) const;
    int GetTestUnitCount() const { return static_cast<int>(m_TestUnitList.size()); }
    /// Ends every case, the last first.
    void Release();

    void AddLog(std::string_view text) { m_log += text; }
    const std::string& Log() const { return m_log; }
    void CleanLog() { m_log.clear(); }
    /// Writes the log into the data folder.
    void SaveLog(const std::string& fileName, bool cleanLog);

    /// "version:...(...)(...)(_c.._u.._d..)": the game's, the offered and the oldest playable version, and the
    /// revisions of this build.
    static std::string Version();
    /// "Prefix_Tag_YYYYMD_hms.txt", the parts of the date and time without leading zeros.
    static std::string LogFileName(std::string_view prefix, std::string_view tag, const engine::DateTime& time);
    static engine::DateTime LocalNow();

    /// One frame of the runner: every running case gathers the time and executes once a period has gathered; a
    /// frame in which a finger went down is left out. With no case left the test ends and its log is saved.
    void Step(float deltaTime);

protected:
    void OnFrame() override;

private:
    std::vector<std::shared_ptr<TestUnit>> m_TestUnitList;
    std::string m_log;
    engine::DateTime m_logTime;
    bool m_bPause = true;
    int m_NextCaseNo = 0;
};
