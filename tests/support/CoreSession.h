#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "harness/TemporaryDataFolder.h"

/// The real hub and the real core, with no interface, on a virtual clock and in a data folder of their own.
class CoreSession {
public:
    static constexpr int64_t kUserId = 1001;
    /// 2027-01-04 12:00 UTC, a Monday.
    static constexpr int64_t kStartTime = 1'799'064'000;

    /// Starts nothing yet.
    CoreSession();
    ~CoreSession();

    /// Creates the hub, starts the core, loads the tables and signs in. Throws when one of these fails.
    void Boot();
    /// Shuts the hub down and boots again on the same data folder.
    void Restart();

    /// The core's sign-in state belongs to the process, and a new hub takes the language that the core was told last:
    /// this has the core forget one that a session before this one in the process set, as a process of its own would
    /// not know it. `Boot` does it first; the hub then takes the data folder's language, as in a restart.
    static void ForgetLanguage();
    /// Gives texts written as their wording (a template's word, the core's own words) a translation into `language`,
    /// in the text table as the game has it.
    static void Translate(std::string_view language, std::vector<std::pair<std::string, std::string>> wordings);
    // The steps of `Boot`, for tests of what goes wrong.
    void CreateHub();
    void LoadTables();
    void SignIn(int64_t userId = kUserId);

    static SysPlugin& Hub() { return *SysPlugin::instance; }

    /// Its players count as having played every tutorial, as the driver's do, unless a test sets this first.
    bool playsTutorials = false;
    static void Step(int frames = 1);
    /// Throws when the condition has not come about in a thousand frames.
    static void StepUntil(const std::function<bool()>& condition);
    /// Lets that much real and server time pass at once, and delivers the news.
    static void Skip(double seconds);

    /// What the player was shown.
    std::vector<std::string> toasts;
    std::vector<std::string> notices;
    std::vector<std::string> serverErrors;

private:
    TemporaryDataFolder m_DataFolder;
    bool m_Booted = false;
};
