/*
 * Routes log messages to one replaceable sink held in an atomic pointer, with stderr as the
 * fallback.
 */
#include "engine/log.h"

#include <atomic>
#include <cstdio>

namespace engine {
namespace {

class StderrSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override {
        const char* tag = level == LogLevel::Info      ? "info"
                          : level == LogLevel::Warning ? "warning"
                                                       : "error";
        // The length is passed explicitly because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
    }
};

StderrSink stderrSink;
// Atomic: service callbacks on other threads may log while the sink is swapped.
std::atomic<LogSink*> currentSink{&stderrSink};

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    currentSink.load()->Write(level, message);
}

void Log::SetSink(LogSink* sink) {
    // Null is replaced here, so Write and sink() can dereference the pointer without a check.
    currentSink = sink != nullptr ? sink : &stderrSink;
}

LogSink& Log::sink() {
    return *currentSink.load();
}

}  // namespace engine
