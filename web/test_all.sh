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
)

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
      node --no-experimental-fetch --stack-size=8192 "$(basename "$js")" \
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
