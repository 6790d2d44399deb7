/*
 * Runs test cases from the frame loop and logs the run. StartTest opens the log and lifts the
 * pause, AddCase makes and numbers a case, and Step hands each listed case the frame time until
 * its period is full. Cases leave the list through RemoveCase, and once a step finds it empty, the
 * end lines are written, the log is saved and the runner pauses. The pause flag and the case list
 * are what these steps share.
 */
#include "client/tools/TestManager.h"

#include <algorithm>

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/startup/helpers/DevelopInfo.h"
#include "client/tools/cases/TestAutoBattle.h"
#include "client/tools/cases/TestBuildingUpgrade.h"
#include "client/tools/cases/TestMail.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(TestManager);

using TestUnit = TestManager::TestUnit;

TestUnit::TestUnit(ETestCase testCase, ETestMode testMode, float excutePeriod)
    : m_TestCase(testCase), m_TestMode(testMode), m_ExcutePeriod(excutePeriod) {}

// Rewrites all the places, so nothing survives from an earlier call: {3, 10} sets places 0 and 1
// and zeroes the rest.
void TestUnit::SetParam(std::span<const int> params) {
    for (std::size_t i = 0; i < m_Params.size(); ++i) m_Params[i] = i < params.size() ? params[i] : 0;
}

void TestUnit::SetParam(int index, int value) {
    if (index >= 0 && index < kParamCount) m_Params[static_cast<std::size_t>(index)] = value;
}

int TestUnit::GetParam(int index) const {
    return index >= 0 && index < kParamCount ? m_Params[static_cast<std::size_t>(index)] : 0;
}

void TestUnit::PreExcute(float deltaTime) {
    m_waitExcuteTime += deltaTime;
    // With a period of 0.5 and frames of 0.3, the first gathers 0.3 and returns; the second
    // reaches 0.6, executes and keeps 0.1.
    if (m_ExcutePeriod > m_waitExcuteTime) return;
    Excute();
    // Takes off one period per call, so after a long frame the surplus is worked off one execution
    // per frame. This still touches the case after Excute may have removed it, so the caller must
    // hold a reference, as Step does.
    m_waitExcuteTime -= m_ExcutePeriod;
}

TestManager& TestManager::Instance() {
    static Ref<TestManager> runner;
    // The lookup below runs again whenever the kept reference tests empty.
    if (runner) return *runner;
    Ref<Node> host = PopWindowManager::instance ? PopWindowManager::instance->GetNode() : nullptr;
    if (!host) host = Node::FindInWorld("TestManager");
    if (!host) {
        host = Node::Create("TestManager");
        // Only the node made here is marked persistent; one that was found keeps the lifetime it
        // has.
        host->MakePersistent();
    }
    runner = host->GetOrAddComponent<TestManager>();
    return *runner;
}

engine::DateTime TestManager::LocalNow() {
    return engine::DateTime::FromUnixMilliseconds(engine::Time::UnixMilliseconds()).ToLocal();
}

std::string TestManager::Version() {
    const VYXServerConfig::LoginBox box =
        VYXGameSDK::instance ? VYXGameSDK::instance->ServerConfig().loginBox : VYXServerConfig::LoginBox{};
    return engine::Compose("version:{0}({1})({2})(_c{3}_u{4}_d{5})", engine::kApplicationVersion, box.version,
                           box.forceVersion, DevelopInfo::CoreRevision, DevelopInfo::ClientRevision,
                           DevelopInfo::DataRevision);
}

// For prefix "P", tag "T" and 5 March 2024, 09:07:02, this gives "P_T_202435_972.txt".
std::string TestManager::LogFileName(std::string_view prefix, std::string_view tag, const engine::DateTime& time) {
    return engine::Compose("{0}_{1}_{2}{3}{4}_{5}{6}{7}.txt", prefix, tag, time.Year(), time.Month(), time.Day(),
                           time.Hour(), time.Minute(), time.Second());
}

void TestManager::StartTest() {
    // Set first, since the start line prints it and EndTest subtracts it to get the time spent.
    m_logTime = LocalNow();
    m_log.clear();
    AddLog(Version() + "\n");
    AddLog(engine::Concat("PlayerID:", PlayerData::id(), "\n"));
    AddLog("Server:" + SysPlugin::Sys_GameConfig_GetLoginSrvIP() + "\n");
    AddLog("================   Start Test  ===================" + m_logTime.ToString() + "\n");
    m_bPause = false;
}

void TestManager::EndTest() {
    // One reading serves both lines, so the end time and the duration agree.
    const engine::DateTime now = LocalNow();
    AddLog("================   End Test  =================" + now.ToString() + "\n");
    AddLog("花費時間:" + (now - m_logTime).ToString() + "\n");
    m_bPause = true;
}

int TestManager::AddCase(ETestCase testCase, ETestMode testMode, float excutePeriod, bool excuteImmediately,
                         std::vector<int> Params) {
    std::shared_ptr<TestUnit> unit;
    switch (testCase) {
        case AUTO_BATTLE: unit = std::make_shared<TestAutoBattle>(testMode, excutePeriod); break;
        case MAIL: unit = std::make_shared<TestMail>(testMode, excutePeriod); break;
        case BUILDING_UPGRADE: unit = std::make_shared<TestBuildingUpgrade>(testMode, excutePeriod); break;
        // Returns before a number is taken; CREATE_ACCOUNT ends up here.
        default: return -1;
    }
    const int caseNo = m_NextCaseNo++;
    // The order matters: TestAutoBattle's Init stores the case number, and its SetParam then
    // overwrites defaults that Init has set.
    unit->SetCaseNo(caseNo);
    unit->Init();
    unit->SetParam(Params);
    m_TestUnitList.push_back(unit);
    // Runs after the case is listed, so that it can be found or removed by its number while it
    // executes. On a paused runner the case only waits in the list.
    if (excuteImmediately && !m_bPause) unit->Excute();
    return caseNo;
}

void TestManager::RemoveCase(int caseNo) {
    std::erase_if(m_TestUnitList, [caseNo](const auto& unit) { return unit->CaseNo() == caseNo; });
}

TestUnit* TestManager::GetTestUint(int caseNo) const {
    const auto found = std::ranges::find(m_TestUnitList, caseNo, &TestUnit::CaseNo);
    return found != m_TestUnitList.end() ? found->get() : nullptr;
}

void TestManager::Release() {
    // A case's Release may take it out of the member list, as TestAutoBattle's does, so the loop
    // walks a copy, which also keeps each case alive.
    const std::vector<std::shared_ptr<TestUnit>> units = m_TestUnitList;
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) (*unit)->Release();
    m_TestUnitList.clear();
}

void TestManager::SaveLog(const std::string& fileName, bool cleanLog) {
    // Refuses names that would not stay a relative path under the data folder; the log is then
    // kept, even with cleanLog set.
    if (!engine::IsSafeRelativePath(fileName)) {
        engine::Log::Warning("[TestManager] Not a file name: {}", fileName);
        return;
    }
    try {
        engine::WriteFile(engine::DataFolder() / fileName, m_log);
        engine::Log::Info("[TestManager] Saved {}", (engine::DataFolder() / fileName).string());
    } catch (const std::exception& error) {
        // A failed write ends as a warning here, so the exception does not reach Step and the
        // frame loop.
        engine::Log::Warning("[TestManager] Could not save {}: {}", fileName, error.what());
    }
    if (cleanLog) CleanLog();
}

void TestManager::OnFrame() {
    Step(engine::Time::Delta());
}

void TestManager::Step(float deltaTime) {
    if (m_bPause) return;
    // A tap leaves the frame to the tester.
    const auto touches = engine::Input::Touches();
    if (std::ranges::any_of(touches,
                            [](const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Began; }))
        return;
    // A case may end itself or another while it executes; each that is still running gets the frame once.
    const std::vector<std::shared_ptr<TestUnit>> units = m_TestUnitList;
    for (const std::shared_ptr<TestUnit>& unit : units) {
        // The copied list may hold a case that an earlier one has just removed; looking up its
        // number again skips it. A case added during the loop waits for the next step.
        if (GetTestUint(unit->CaseNo()) == unit.get()) unit->PreExcute(deltaTime);
    }
    // A case may also have paused the runner or ended the test itself, and then nothing is saved
    // here.
    if (!m_TestUnitList.empty() || m_bPause) return;
    m_bPause = true;
    EndTest();
    // Comes after EndTest so that the file holds the end line and the duration; the log is cleared
    // only once it has been handed to the write.
    SaveLog(LogFileName("TestLog", "", LocalNow()), true);
}
