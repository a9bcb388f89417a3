// The headless script language on arbitrary text. A script is either refused
// with the number of a line it has and a message, or read into commands whose
// values are all within their ranges (a wait of at most a day, lines in order).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "app/script.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int lines = 1;
    for (char c : text) lines += c == '\n';

    const app::ParseResult result = app::ParseScript(text);
    if (const auto* error = std::get_if<app::ScriptError>(&result)) {
        PLUMORA_FUZZ_CHECK(error->line >= 1 && error->line <= lines, "an error names no line");
        PLUMORA_FUZZ_CHECK(!error->message.empty(), "an error without a message");
        return 0;
    }
    int previous = 0;
    int starts = 0;
    for (const app::Command& command : std::get<std::vector<app::Command>>(result)) {
        PLUMORA_FUZZ_CHECK(command.line > previous && command.line <= lines,
                           "commands out of line order");
        previous = command.line;
        starts += command.kind == app::CommandKind::Start;
        if (command.kind == app::CommandKind::Wait) {
            PLUMORA_FUZZ_CHECK(command.micros >= 0 && command.micros <= app::kMaxWaitMicros,
                               "a wait outside 0 to a day");
        }
        if (command.kind == app::CommandKind::Clock) {
            const app::ClockValue& c = command.clock;
            PLUMORA_FUZZ_CHECK(c.month >= 1 && c.month <= 12 && c.day >= 1 && c.day <= 31 &&
                                   c.hour >= 0 && c.hour <= 23 && c.minute >= 0 && c.minute <= 59 &&
                                   c.second >= 0 && c.second <= 59,
                               "a clock value out of range");
        }
        if (command.kind == app::CommandKind::Press) {
            PLUMORA_FUZZ_CHECK(!command.name.empty(), "a press of no control");
            (void)command.ControlName();
        }
    }
    PLUMORA_FUZZ_CHECK(starts <= 1, "more than one start");
    return 0;
}
