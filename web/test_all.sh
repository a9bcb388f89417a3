#!/usr/bin/env bash
# Runs the web build's test binaries under Node (emscripten links them with
# Node's real file system): web/test_all.sh BUILD_DIR [BINARY…]
# With no binaries named, every test binary in BUILD_DIR runs.
#
# Tests that need what a wasm program under Node does not have are skipped by
# name, each with its reason (printed). Prints one closing line:
# "N passed, N failed, N skipped" (binaries); exits non-zero if any failed.
set -uo pipefail
build=${1:?usage: web/test_all.sh BUILD_DIR [BINARY...]}
shift
export NODE_PATH=/usr/share/nodejs

# Pattern (gtest filter) and why it cannot run here.
skips=(
  "*NeverEndingFileTest.*|runs the read in a child process (fork) to see it does not wait"
  "TextFileTest.AppendingNeverOpensAFifo|needs a fifo, which Node's file system layer cannot make"
  "*ContentFileProcess.*:CommandLine.*:DataFilesProcess.*:HeadlessProcess.*:WindowProcess.*:SoakReplay.AnEpisodeReplaysInTheGameBinaryToTheSameState|runs the game binary as a child process"
  "RendererChoiceTest.TheChildAnswersSoftwareWhereOnlyTheSoftwareRendererIsThere:RendererChoiceTest.AnUnaskedDisplayDrawsInSoftwareAndAsksLater|asks the renderer question in a child process"
  "SdlUrlOpener.*|hands the address to an opener program (a child process); SDL for wasm opens it in the page's window, which Node has not"
  "DataFolderEnvironmentTest.*|reads the process's environment, where a wasm program sees emscripten's own"
  "ZoneTest.*|sets the time zone through TZ, which the wasm C library does not read"
  "Reachability.ReadsThisMachinesInterfacesWithoutCrashing|reads the machine's network interfaces, which a wasm program cannot see"
  "StoreKillTest.*:RewardKillTest.*|kills a child process with SIGKILL"
  "*FailingWriteTest.*:SmallDiskTest.*:*PermissionTest.*|makes a full or failing disk in a mount namespace of its own (unshare, mount)"
  "DiskAudioTest.*:RealTimeAudioTest.*|plays through SDL's disk or dummy audio driver, which SDL for wasm lacks (and Node has no Web Audio)"
)
# A binary that runs longer than this has hung (a wait no wasm program returns from).
limit=${PLUMORA_NODE_TEST_SECONDS:-900}

negative=""
for entry in "${skips[@]}"; do
  negative+="${negative:+:}${entry%%|*}"
done

if [ $# -gt 0 ]; then
  binaries=("$@")
else
  mapfile -t binaries < <(find "$build/tests" -name '*_tests.js' | sort)
fi
echo "Skipped by name under Node:"
for entry in "${skips[@]}"; do
  echo "  ${entry%%|*}: ${entry#*|}"
done

passed=0
failed=0
failures=()
for js in "${binaries[@]}"; do
  name=$(basename "$js" .js)
  echo "== $name (Node)"
  log=$(mktemp)
  if (cd "$(dirname "$js")" &&
      timeout "$limit" node --no-experimental-fetch --stack-size=8192 "$(basename "$js")" \
        --gtest_filter="-$negative" --gtest_brief=1) >"$log" 2>&1; then
    passed=$((passed + 1))
    grep -E '^\[  PASSED  \]|tests? from .* ran' "$log" | tail -n 2
  else
    failed=$((failed + 1))
    failures+=("$name")
    tail -n 40 "$log"
  fi
  rm -f "$log"
done
[ ${#failures[@]} -gt 0 ] && echo "failed under Node: ${failures[*]}"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
