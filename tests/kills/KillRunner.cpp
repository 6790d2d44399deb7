#include "kills/KillRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <set>

#include "harness/LoopbackServer.h"
#include "kills/Facts.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"

namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

constexpr double kStartSeconds = 90;
constexpr double kCheckSeconds = 240;
/// Each run of the game begins a day after the one before, so that the calendar never goes back.
constexpr std::int64_t kSecondsBetweenRuns = 86'400;
constexpr std::int64_t kFirstRun = 1'767'614'400;

engine::Path MadeFolder(const engine::Path& folder) {
    fs::create_directories(folder);
    return folder;
}

/// Copies a folder's files with their times, which the content builder compares to see what changed.
void CopyWithTimes(const engine::Path& from, const engine::Path& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        if (entry.is_regular_file())
            fs::last_write_time(to / entry.path().lexically_relative(from), entry.last_write_time());
    }
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A run of the game in a process of its own, which reports through a pipe and writes everything else to a log.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& arguments, const engine::Path& log) : m_Log(log) {
        std::vector<char*> argv;
        std::vector<std::string> words{"kills"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw engine::FileError("cannot make a pipe");
        const std::string logName = log.string();
        m_Started = Clock::now();
        m_Pid = fork();
        if (m_Pid == 0) {
            // Only calls that are safe after a fork, up to the exec.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int logFile = open(logName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(logFile, STDOUT_FILENO);
            dup2(logFile, STDERR_FILENO);
            dup2(ends[1], kReportDescriptor);
            execv("/proc/self/exe", argv.data());
            _exit(127);
        }
        close(ends[1]);
        m_Report = ends[0];
        if (m_Pid < 0) throw engine::FileError("cannot start a process");
    }
    GameProcess(const GameProcess&) = delete;
    ~GameProcess() {
        Kill();
        Wait();
        if (m_Report >= 0) close(m_Report);
    }

    static constexpr int kReportDescriptor = 3;

    /// Hands each reported line to `take` until it returns true, the time is up or the process has ended. True when
    /// `take` said so.
    bool Read(double seconds, const std::function<bool(const std::string&)>& take) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (m_Report >= 0) {
            for (size_t newline; (newline = m_Pending.find('\n')) != m_Pending.npos;) {
                const std::string line = m_Pending.substr(0, newline);
                m_Pending.erase(0, newline + 1);
                if (take(line)) return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) return false;
            pollfd wanted{m_Report, POLLIN, 0};
            if (poll(&wanted, 1, static_cast<int>(left)) <= 0) continue;
            char bytes[4096];
            const ssize_t count = read(m_Report, bytes, sizeof bytes);
            if (count > 0) {
                m_Pending.append(bytes, count);
            } else {
                close(std::exchange(m_Report, -1));
            }
        }
        return false;
    }

    void Kill() {
        if (m_Pid > 0 && !m_Status) kill(m_Pid, SIGKILL);
    }
    /// The status of waitpid.
    int Wait() {
        if (m_Pid > 0 && !m_Status) {
            int status = 0;
            waitpid(m_Pid, &status, 0);
            m_Status = status;
        }
        return m_Status.value_or(0);
    }
    double Age() const { return SecondsSince(m_Started); }

    /// The end of the log, for a report of what went wrong.
    std::string LogTail() const {
        const std::string text = engine::TryReadFile(m_Log).value_or("");
        constexpr size_t kTail = 6000;
        return text.size() > kTail ? "...\n" + text.substr(text.size() - kTail) : text;
    }

private:
    engine::Path m_Log;
    pid_t m_Pid = -1;
    int m_Report = -1;
    std::optional<int> m_Status;
    std::string m_Pending;
    Clock::time_point m_Started;
};

/// Sees the files that the game makes or renames in the data folder and every folder below it.
class WriteWatch {
public:
    explicit WriteWatch(const engine::Path& data) : m_Descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_Descriptor < 0) throw engine::FileError("cannot watch " + data.string());
        Watch(data);
    }
    WriteWatch(const WriteWatch&) = delete;
    ~WriteWatch() { close(m_Descriptor); }

    /// Forgets what happened so far.
    void Drain() {
        while (!Take().empty()) {
        }
    }
    /// The path of the next file below one of the folders that is made or renamed into place; empty when none comes in
    /// time. No folders stand for all.
    std::string Next(double seconds, const std::vector<engine::Path>& folders = {}) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        const auto wanted = [&](const std::string& name) {
            return folders.empty() || std::ranges::any_of(folders, [&](const engine::Path& folder) {
                       return name.starts_with(folder.string());
                   });
        };
        for (std::string name; Clock::now() < end;) {
            if (!(name = Take()).empty() && wanted(name)) return name;
            pollfd wanted{m_Descriptor, POLLIN, 0};
            poll(&wanted, 1, 10);
        }
        return {};
    }

private:
    void Watch(const engine::Path& folder) {
        const int watch = inotify_add_watch(m_Descriptor, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_ONLYDIR);
        if (watch >= 0) m_Folders[watch] = folder;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            if (entry.is_directory(error)) Watch(entry.path());
        }
    }

    /// One event's file, or empty when there is none waiting. A new folder is watched too.
    std::string Take() {
        if (m_Unread.empty()) {
            alignas(inotify_event) char bytes[8192];
            const ssize_t count = read(m_Descriptor, bytes, sizeof bytes);
            for (ssize_t at = 0; at < count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(bytes + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (event->len == 0 || !m_Folders.contains(event->wd)) continue;
                const engine::Path path = m_Folders.at(event->wd) / event->name;
                if (event->mask & IN_ISDIR) {
                    Watch(path);
                } else {
                    m_Unread.push_back(path.string());
                }
            }
        }
        if (m_Unread.empty()) return {};
        std::string first = m_Unread.front();
        m_Unread.erase(m_Unread.begin());
        return first;
    }

    int m_Descriptor;
    std::map<int, engine::Path> m_Folders;
    std::vector<std::string> m_Unread;
};

/// Serves one content release at a time, slowly, so that a kill can land while a file is on its way.
class SlowContentServer {
public:
    SlowContentServer() {
        m_Server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            engine::Path release;
            {
                const std::scoped_lock lock(m_Mutex);
                release = m_Release;
            }
            const std::optional<std::string> body = engine::TryReadFile(release / ("Server" + request.path));
            if (!body) {
                response.status = 404;
                return;
            }
            response.set_content_provider(body->size(), "application/octet-stream",
                                          [this, body = *body](size_t offset, size_t length, httplib::DataSink& sink) {
                                              constexpr size_t kChunk = 1024;
                                              if (!m_Slow) return sink.write(body.data() + offset, length);
                                              std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                              return sink.write(body.data() + offset, std::min(length, kChunk));
                                          });
        });
    }

    std::string Url() const { return m_Server.Url(); }
    void Serve(const engine::Path& release) {
        const std::scoped_lock lock(m_Mutex);
        m_Release = release;
    }
    /// Slow while a kill is to land in an update; at full speed for the start that checks what the kill left.
    void Pace(bool slow) { m_Slow = slow; }

private:
    std::atomic<bool> m_Slow = true;
    std::mutex m_Mutex;
    engine::Path m_Release;
    LoopbackServer m_Server;
};

class KillRunner {
public:
    explicit KillRunner(const KillOptions& options)
        : m_Options(options), m_Random(options.seed), m_Work(options.work), m_Data(MadeFolder(m_Work / "data")) {
        fs::create_directories(m_Work / "logs");
    }

    bool Run() {
        for (int kill = 1; kill <= m_Options.saving; ++kill) {
            if (!KillWhileSaving(kill)) return false;
        }
        for (int kill = 1; kill <= m_Options.editing; ++kill) {
            if (!KillWhileEditing(kill)) return false;
        }
        if (m_Options.patching > 0 && !KillWhilePatching()) return false;
        fmt::print(
            "passed: {} kills while saving, {} while editing maps and {} while patching; {} of them cut a write "
            "short\n",
            m_Options.saving, m_Options.editing, m_Options.patching, m_CutWrites);
        return true;
    }

private:
    std::vector<std::string> Arguments(std::string_view play, int release, const std::string& url) {
        m_UnixSeconds += kSecondsBetweenRuns;
        std::vector<std::string> arguments{"--play",    std::string(play),
                                           "--data",    m_Data.string(),
                                           "--facts",   (m_Work / "facts.txt").string(),
                                           "--time",    std::to_string(m_UnixSeconds),
                                           "--release", std::to_string(release),
                                           "--seed",    std::to_string(m_Random.NextBits()),
                                           "--report",  std::to_string(GameProcess::kReportDescriptor)};
        if (!url.empty()) arguments.insert(arguments.end(), {"--url", url});
        return arguments;
    }

    engine::Path LogOf(std::string_view name) const { return m_Work / "logs" / (std::string(name) + ".log"); }

    bool Fail(const std::string& what, const GameProcess& process) const {
        fmt::print(stderr, "FAILED {} (seed {})\n{}\n", what, m_Options.seed, process.LogTail());
        return false;
    }

    /// Takes the reports of a killed run, and fails when it ended before the kill.
    bool Reap(GameProcess& game, const std::string& name) {
        game.Kill();
        game.Read(kStartSeconds, [this](const std::string& line) {
            TakeUntil(line, "");
            return false;
        });
        const int status = game.Wait();
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            return Fail(name + ": the game stopped by itself", game);
        engine::WriteFile(m_Work / "facts.txt", m_Facts.Text(), engine::Durability::Unsynced);
        return true;
    }

    /// The writes that a kill cut short: temporary files, and a save that was written but not yet put in place.
    std::string CutWrites() {
        std::vector<std::string> cut;
        for (const std::string& name : engine::ListFiles(m_Data)) {
            if ((name.ends_with(".tmp") || name.ends_with(".next")) && m_SeenCut.insert(name).second)
                cut.push_back(name);
        }
        m_CutWrites += !cut.empty();
        return cut.empty() ? "" : ", cutting short " + engine::Join(cut, ", ");
    }

    bool Check(const std::string& name, int release, const std::string& url, std::string_view role = "check") {
        GameProcess check(Arguments(role, release, url), LogOf(name + "-check"));
        check.Read(kCheckSeconds, [](const std::string&) { return false; });
        check.Kill();
        const int status = check.Wait();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Fail(name + ": the next start", check);
        return true;
    }

    /// Every other kill waits for a write, up to `seconds`: it lands up to 2 ms after the game next makes or renames a
    /// file in one of the folders (any, when none are given), which cuts into the steps of a save. Tells where it
    /// landed.
    std::string KillAtAWrite(GameProcess& game, int number, const std::vector<engine::Path>& folders = {},
                             double seconds = 5) {
        if (number % 2 == 0) return {};
        m_Writes.Drain();
        const std::string file = m_Writes.Next(seconds, folders);
        const int microseconds = m_Random.Range(0, 2000);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
        game.Kill();
        if (file.empty()) return ", with no write to wait for";
        // By now the file may have been renamed into place, so its name is only taken apart, never looked up.
        return fmt::format(", {:.1f} ms after {} was written", microseconds / 1000.0,
                           engine::Path(file).lexically_relative(m_Data).string());
    }

    bool KillWhileSaving(int number) {
        const std::string name = fmt::format("saving-{}", number);
        GameProcess game(Arguments("save", 0, ""), LogOf(name));
        // Every fifth kill lands in the start, which saves as it signs in.
        if (number % 5 == 0 && m_ReadyAfter > 0) {
            const double delay = m_Random.Range(0.0f, static_cast<float>(m_ReadyAfter));
            game.Read(delay, [this](const std::string& line) { return TakeUntil(line, ""); });
            if (!Reap(game, name)) return false;
            fmt::print("kill {} while saving: {:.3f} s into the start{}\n", number, delay, CutWrites());
            return Check(name, 0, "");
        }
        if (!game.Read(kStartSeconds, [this](const std::string& line) { return TakeUntil(line, "ready"); })) {
            return Fail(name + ": the game did not reach the home base", game);
        }
        m_ReadyAfter = game.Age();
        const double delay = m_Random.Range(0.0f, static_cast<float>(m_Options.savingWindow));
        const int before = m_Confirmed;
        game.Read(delay, [this](const std::string& line) { return TakeUntil(line, ""); });
        const std::string where = KillAtAWrite(game, number);
        if (!Reap(game, name)) return false;
        fmt::print("kill {} while saving: {:.3f} s after the home base showed{}{}{}\n", number, delay, where,
                   m_Confirmed != before ? fmt::format(", after {} confirmed", m_Confirmed - before) : "", CutWrites());
        return Check(name, 0, "");
    }

    bool KillWhileEditing(int number) {
        const std::string name = fmt::format("editing-{}", number);
        GameProcess game(Arguments("edit", 0, ""), LogOf(name));
        if (!game.Read(kStartSeconds, [this](const std::string& line) { return TakeUntil(line, "ready"); })) {
            return Fail(name + ": the map editor did not open", game);
        }
        const double delay = m_Random.Range(0.0f, static_cast<float>(m_Options.savingWindow));
        const int before = m_Confirmed;
        game.Read(delay, [this](const std::string& line) { return TakeUntil(line, ""); });
        const std::string where = KillAtAWrite(game, number, {m_Data / "MapEditor"});
        if (!Reap(game, name)) return false;
        fmt::print("kill {} while editing maps: {:.3f} s after the editor opened{}{}{}\n", number, delay, where,
                   m_Confirmed != before ? fmt::format(", after {} confirmed", m_Confirmed - before) : "", CutWrites());
        return Check(name, 0, "", "edit-check");
    }

    bool TakeUntil(const std::string& line, std::string_view wanted) {
        m_Facts.Take(line);
        static constexpr std::array kConfirmations{"level ",   "remind ", "release ", "chat ", "letter ",
                                                   "deleted ", "rate ",   "push ",    "map "};
        m_Confirmed += std::ranges::any_of(kConfirmations, [&](const char* start) { return line.starts_with(start); });
        return !wanted.empty() && line == wanted;
    }

    /// Makes releases 1 and 2 of the content: each sets its number in a text, a designer constant and an asset, which
    /// travel in the client's tables, the core's tables and a bundle. `workshop` is the builder's workshop of the
    /// content that the release follows.
    engine::Path MakeRelease(int release, const engine::Path& newerThan, const engine::Path& workshop) const {
        const engine::Path sources = m_Work / fmt::format("assets-{}", release);
        const engine::Path out = m_Work / fmt::format("release-{}", release);
        CopyWithTimes(FARHOLD_SOURCE_DIR "/assets", sources);
        const std::string mark = fmt::format("release {}", release);
        engine::WriteFile(sources / "texts/kills_marker.csv", "ID, EN\n999000001, " + mark + "\n");
        engine::WriteFile(sources / "tables/ModulusData/kills_marker.csv",
                          fmt::format("m_ID, m_Value\n999901, {}\n", release));
        engine::WriteFile(sources / "templates/Kills/Marker.txt", mark);
        // The workshop lets the builder remake only what the markers change.
        if (fs::exists(workshop) && !fs::exists(out.string() + ".work")) {
            fs::copy(workshop, out.string() + ".work", fs::copy_options::recursive);
        }
        const std::string command =
            fmt::format("'{}/content_builder' --assets '{}' --out '{}' --newer-than '{}' >'{}' 2>&1",
                        engine::ExecutableFolder().string(), sources.string(), out.string(), newerThan.string(),
                        LogOf(fmt::format("release-{}", release)).string());
        if (std::system(command.c_str()) != 0)
            throw engine::FileError("cannot make release " + std::to_string(release));
        return out;
    }

    /// Where updates are kept.
    std::vector<engine::Path> ContentCache() const {
        return {m_Data / "TestData", m_Data / "Bundles", m_Data / "BundleCache", m_Data / "Temporary"};
    }

    /// What the updates leave in the data folder, so that release 1 is an update again.
    void ForgetUpdates() {
        for (const engine::Path& folder : ContentCache()) fs::remove_all(folder);
        // Made ahead, so that the first file in each is seen.
        for (const char* folder : {"TestData/json", "Bundles/Android", "BundleCache"})
            fs::create_directories(m_Data / folder);
        m_Writes.Drain();
        m_Facts.release = 0;
        engine::WriteFile(m_Work / "facts.txt", m_Facts.Text(), engine::Durability::Unsynced);
    }

    bool KillWhilePatching() {
        fmt::print("making two releases of the content\n");
        const std::array releases{MakeRelease(1, engine::ContentRoot(), engine::ContentRoot().string() + ".work"),
                                  MakeRelease(2, m_Work / "release-1", (m_Work / "release-1").string() + ".work")};
        SlowContentServer server;

        // One update played through, to learn when a kill lands in it.
        ForgetUpdates();
        server.Serve(releases[0]);
        double asked = 0, inUse = 0;
        {
            GameProcess game(Arguments("patch", 1, server.Url()), LogOf("patching-0"));
            const bool patched = game.Read(kStartSeconds, [&](const std::string& line) {
                if (line == "asked") asked = game.Age();
                if (line == "release 1") inUse = game.Age();
                return TakeUntil(line, "release 1");
            });
            if (!patched) return Fail("an update without a kill", game);
            if (!Reap(game, "patching-0")) return false;
        }
        const double from = std::max(0.0, asked - 0.5), to = inUse + 0.3;
        fmt::print("an update took {:.2f} s from the question to the home base; kills land from {:.2f} to {:.2f} s\n",
                   inUse - asked, from, to);

        for (int number = 1; number <= m_Options.patching; ++number) {
            // Odd kills update a cache that has none, even ones a cache that holds release 1.
            const int release = 2 - number % 2;
            if (release == 1) ForgetUpdates();
            server.Serve(releases.at(release - 1));
            server.Pace(true);
            const std::string name = fmt::format("patching-{}", number);
            // One that waits for a write of the update begins to wait before the last is made.
            const double latest = number % 2 == 1 ? std::max(from, inUse - 0.2) : to;
            const double delay = m_Random.Range(static_cast<float>(from), static_cast<float>(latest));
            GameProcess game(Arguments("patch", release, server.Url()), LogOf(name));
            game.Read(delay, [this](const std::string& line) { return TakeUntil(line, ""); });
            // An update writes its files late in a long download, so the wait lasts until the update is in use.
            const std::string where = KillAtAWrite(game, number, ContentCache(), std::max(5.0, inUse + 1 - delay));
            if (!Reap(game, name)) return false;
            fmt::print("kill {} while patching to release {}: {:.3f} s after the start{}{}{}\n", number, release, delay,
                       where, m_Facts.release == release ? ", with the update in use" : "", CutWrites());
            server.Pace(false);
            if (!Check(name, release, server.Url())) return false;
        }
        return true;
    }

    KillOptions m_Options;
    engine::Random m_Random;
    engine::Path m_Work;
    engine::Path m_Data;
    Facts m_Facts;
    WriteWatch m_Writes{m_Data};
    std::int64_t m_UnixSeconds = kFirstRun;
    int m_CutWrites = 0;
    std::set<std::string> m_SeenCut;
    /// Lines of facts taken in, for the account of each kill.
    int m_Confirmed = 0;
    /// How long the last start took to reach the home base.
    double m_ReadyAfter = 0;
};

}  // namespace

int RunKills(const KillOptions& options) {
    KillOptions chosen = options;
    if (chosen.work.empty()) {
        std::string name = fs::temp_directory_path() / "farhold-kills-XXXXXX";
        if (!mkdtemp(name.data())) throw engine::FileError("cannot make " + name);
        chosen.work = name;
    }
    fmt::print("seed {}; the runs' logs are in {}\n", chosen.seed, (chosen.work / "logs").string());
    std::fflush(stdout);
    const bool passed = KillRunner(chosen).Run();
    if (passed && options.work.empty()) fs::remove_all(chosen.work);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
