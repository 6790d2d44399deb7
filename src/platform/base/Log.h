#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

/// An error fails a test, so whatever healthy play writes is logged below that level.
enum class LogLevel { Debug, Info, Warning, Error };

/// The one log of the process. Safe on any thread.
class Log {
public:
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
    }
    static void Write(LogLevel level, std::string_view line);

    /// The lowest level that goes to standard error: Warning, unless FARHOLD_LOG says `debug` or `info`.
    static void SetPrintLevel(LogLevel level);
    static int ErrorCount();

private:
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Sees every line logged while it lives. The newest listener sees a line first; by returning true it takes the
/// line, which then is not passed on, printed or counted.
class LogListener {
public:
    using Handler = std::function<bool(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler m_Handler;
};

}  // namespace engine
