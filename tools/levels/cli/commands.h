#pragma once
// The tool's commands; each answers the process exit code.

#include "command_line.h"

namespace levels {

int RunGenerate(const CommandLine& line);
int RunSolve(const CommandLine& line);
int RunValidate(const CommandLine& line);
int RunRegenerate(const CommandLine& line);
int RunBench(const CommandLine& line);

}  // namespace levels
