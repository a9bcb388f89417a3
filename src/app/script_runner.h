#pragma once
// Scripted headless play: the script is read and checked as a whole, then run
// command by command against a HeadlessHost; `dump` prints one JSON line.
//
// Exit status: 0 when the script ran; 2 when it was refused (one line
// "error: line N: ..." on the error stream, nothing run); 1 when the run
// failed (unreadable script, content refused by the game, a screenshot that
// could not be written); 64 for a command line that was not understood.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_options.h"
#include "app/script.h"

namespace app {

class HeadlessHost;

inline constexpr int kScriptRan = 0;
inline constexpr int kRunFailed = 1;
inline constexpr int kScriptRefused = 2;
inline constexpr int kBadCommandLine = 64;

// Runs a script text. Notes about commands that did nothing go to `err`.
int RunScript(std::string_view scriptText, const HeadlessOptions& options,
              const std::filesystem::path& assetFolder, std::ostream& out, std::ostream& err);

// Runs checked commands on a host whose game is registered; false when the
// run failed (the reason is on `err`).
bool RunCommands(HeadlessHost& host, const std::vector<Command>& commands, std::ostream& out,
                 std::ostream& err);

// `plumora --headless ...`: options, the script from its file or standard
// input, then RunScript on the assets found from the executable (or --assets).
int RunHeadlessCommandLine(const std::vector<std::string>& args, const std::string& program);

}  // namespace app
