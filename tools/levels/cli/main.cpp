// plumora-levels: generates, solves and checks the level collection.

#include <cstdio>
#include <string>

#include "commands.h"

namespace {

// Printed on stderr even when help is asked for, so it does not mix with results on stdout.
constexpr const char* kUsage =
    "usage:\n"
    "  plumora-levels generate --seed N --count N --out LEVELS.json\n"
    "                 [--solutions FILE] [--report FILE.csv] [--plot FILE.png [--font TTF]]\n"
    "  plumora-levels solve LEVELS.json [--level N]\n"
    "  plumora-levels validate LEVELS.json [--solutions FILE]\n"
    "  plumora-levels regenerate LEVELS.json --solutions FILE [--count N]\n"
    "  plumora-levels bench LEVELS.json\n";

}  // namespace

int main(int argc, char** argv) {
    // With an empty flag list each option takes the next word as its value; one at the very end of
    // the line reads as "1".
    const levels::CommandLine line = levels::ParseCommandLine(argc, argv, {});
    if (line.command == "generate") return levels::RunGenerate(line);
    if (line.command == "solve") return levels::RunSolve(line);
    if (line.command == "validate") return levels::RunValidate(line);
    if (line.command == "regenerate") return levels::RunRegenerate(line);
    if (line.command == "bench") return levels::RunBench(line);
    // A missing command gets the usage text alone, an unknown one is named first. Both end with 2,
    // which a script can tell from the 1 of a command that failed.
    if (!line.command.empty() && line.command != "help" && line.command != "--help") {
        std::fprintf(stderr, "plumora-levels: unknown command \"%s\"\n", line.command.c_str());
    }
    std::fputs(kUsage, stderr);
    return line.command == "help" || line.command == "--help" ? 0 : 2;
}
