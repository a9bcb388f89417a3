#pragma once
// Diagnostic log with three levels. The sink is injectable: stderr by default,
// SDL_Log in the windowed app, a recording sink in tests. Lines carry no behaviour.

#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // nullptr restores the stderr sink. The sink must outlive its installation.
    static void SetSink(LogSink* sink);
    static LogSink& sink();
};

// Restores the previous sink when it goes out of scope (tests).
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink& sink) : previous(&Log::sink()) { Log::SetSink(&sink); }
    ~ScopedLogSink() { Log::SetSink(previous); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink* previous;
};

}  // namespace engine
