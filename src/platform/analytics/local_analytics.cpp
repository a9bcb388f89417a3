#include "platform/analytics/local_analytics.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/log.h"
#include "engine/world.h"

namespace platform {

std::string RandomHex(std::size_t characters) {
    std::random_device device;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(characters);
    while (out.size() < characters) {
        // One draw serves up to eight digits, lowest four bits first: 0x12345678 gives 87654321.
        // The 16 characters of a session id take two draws.
        unsigned value = device();
        for (int i = 0; i < 8 && out.size() < characters; ++i, value >>= 4)
            out.push_back(kDigits[value & 0xF]);
    }
    return out;
}

std::string LocalTimeText(const engine::LocalClock* clock) {
    const engine::LocalDateTime t = clock != nullptr ? clock->Now() : engine::LocalDateTime{};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

LocalAnalytics::LocalAnalytics(const std::filesystem::path& dataFolder, std::uintmax_t limitBytes)
    : file(dataFolder.empty() ? std::filesystem::path() : dataFolder / kFileName, limitBytes),
      hasFolder(!dataFolder.empty()),
      session(RandomHex(16)) {
    if (!hasFolder) engine::Log::Warning("analytics: no data folder; events are not kept");
}

void LocalAnalytics::Attach(engine::World& w) {
    world = &w;
}

std::string LocalAnalytics::Line(const std::string& name,
                                 const services::EventParameters& parameters) const {
    // Ordered: the parameters keep the order they were given in.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const services::EventParameter& p : parameters) {
        if (const auto* s = std::get_if<std::string>(&p.value)) {
            params[p.name] = *s;
        } else {
            params[p.name] = std::get<double>(p.value);
        }
    }
    nlohmann::ordered_json line = {
        {"name", name},
        {"params", params},
        {"time", LocalTimeText(world != nullptr ? world->services().localClock : nullptr)},
        {"session", session}};
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalAnalytics::Write(const std::string& line) {
    if (hasFolder) file.Append(line);
}

void LocalAnalytics::LogEvent(const std::string& name,
                              const services::EventParameters& parameters) {
    // The line is built before the ready test, so a queued event carries the time it was logged,
    // not the time it was written.
    std::string line = Line(name, parameters);
    if (!ready) {
        waiting.push_back(std::move(line));
        return;
    }
    Write(line);
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(services::DependencyStatus)> done) {
    // The lambda holds this, so the object must still exist when the world runs it. The queue is
    // written before done is called, so events that done logs come after the waiting ones.
    auto answer = [this, done = std::move(done)] {
        ready = true;
        std::vector<std::string> lines;
        lines.swap(waiting);
        for (const std::string& line : lines) Write(line);
        if (done) done(services::DependencyStatus::Available);
    };
    if (world == nullptr) {
        answer();
        return;
    }
    world->Invoke(nullptr, std::move(answer), kCheckSeconds);
}

void LocalAnalytics::CreateDefaultApp() {
    engine::Log::Info("analytics: local platform ready; events go to " + file.path().string());
}

}  // namespace platform
