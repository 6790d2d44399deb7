/*
 * Sends each logged line, under one process-wide lock, through the listeners from newest to oldest
 * and then, unless one takes it, to the error count and standard error. A listener registers a
 * pointer to its own handler, so the shared list owns nothing and depends on the destructor to
 * remove the entry.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {
namespace {

LogLevel PrintLevelFromEnvironment() {
    const char* setting = std::getenv("FARHOLD_LOG");
    const std::string_view level = setting ? setting : "";
    if (level == "debug") return LogLevel::Debug;
    return level == "info" ? LogLevel::Info : LogLevel::Warning;
}

struct LogState {
    // Recursive, so a handler may log or add a listener while Write holds the lock.
    std::recursive_mutex mutex;
    std::vector<const LogListener::Handler*> handlers;
    LogLevel printLevel = PrintLevelFromEnvironment();
    int errors = 0;
};

LogState& State() {
    // Never freed, so destructors that run at exit can still log.
    static auto* state = new LogState;
    return *state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    constexpr const char* kLevelNames[] = {"debug", "info", "warning", "error"};
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    // Walks by index because a handler that adds a listener may reallocate the vector.
    for (size_t i = state.handlers.size(); i-- > 0;) {
        if ((*state.handlers[i])(level, line)) return;
    }
    if (level == LogLevel::Error) ++state.errors;
    if (level < state.printLevel) return;
    std::fprintf(stderr, "%s: %.*s\n", kLevelNames[static_cast<int>(level)], static_cast<int>(line.size()),
                 line.data());
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void Log::SetPrintLevel(LogLevel level) {
    const std::scoped_lock lock(State().mutex);
    State().printLevel = level;
}

int Log::ErrorCount() {
    const std::scoped_lock lock(State().mutex);
    return State().errors;
}

LogListener::LogListener(Handler handler) : m_Handler(std::move(handler)) {
    const std::scoped_lock lock(State().mutex);
    State().handlers.push_back(&m_Handler);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(State().mutex);
    std::erase(State().handlers, &m_Handler);
}

}  // namespace engine
