/*
 * Forwards messages to the engine's log, all through Write, which drops them while EnableLog is
 * false.
 */
#pragma once

#include <exception>
#include <string_view>

#include "platform/base/Log.h"

/// The game's own log lines, which one switch silences.
class Debuger {
public:
    static inline bool EnableLog = true;

    static void Log(std::string_view message) { Write(engine::LogLevel::Debug, message); }
    static void LogWarning(std::string_view message) { Write(engine::LogLevel::Warning, message); }
    static void LogError(std::string_view message) { Write(engine::LogLevel::Error, message); }
    // Only the text of what() is logged; the exception's type is lost.
    static void LogException(const std::exception& exception) { LogError(exception.what()); }

private:
    static void Write(engine::LogLevel level, std::string_view message) {
        // The caller has already built the message by now, so silencing the log does not save that
        // work.
        if (EnableLog) engine::Log::Write(level, message);
    }
};
