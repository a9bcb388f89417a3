#pragma once
// "plumora-levels COMMAND [FILE] [--name value ...]" split into its parts.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace levels {

struct CommandLine {
    std::string command;
    std::vector<std::string> files;
    std::map<std::string, std::string> options;  // "--seed 7" gives options["seed"] = "7"

    std::optional<std::string> Option(const std::string& name) const;
    // The option as a number; `error` is set when it is there but is not one.
    long long Number(const std::string& name, long long fallback, std::string& error) const;
};

// Options without a value ("--extra") read as "1".
CommandLine ParseCommandLine(int argc, char** argv, const std::vector<std::string>& flags);

}  // namespace levels
