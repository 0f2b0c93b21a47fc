#!/usr/bin/env bash
# Compile cost of the tree: the heaviest translation units one by one, then a clean build, both with
# ccache off, each with wall seconds and peak memory from /usr/bin/time -v.
#
#   bench/compile_time.sh [build-dir] [-j N] [--no-clean] [file.cpp ...]
#
# build-dir is a configured build (default build/default). Files are relative to the source tree; without
# any, every module file and the heaviest tests are timed. The clean build runs `ninja -t clean` in build-dir first and then
# lists the slowest objects from .ninja_log.
set -euo pipefail

src="$(cd "$(dirname "$0")/.." && pwd)"
build="$src/build/default"
jobs="$(nproc)"
clean=1
files=()
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    --no-clean) clean=0; shift ;;
    *.cpp) files+=("$1"); shift ;;
    *) build="$(cd "$1" && pwd)"; shift ;;
  esac
done
if [ ${#files[@]} -eq 0 ]; then
  # Every module file (the files that bind a feature's classes), then the heaviest tests.
  mapfile -t files < <(cd "$src" && git ls-files '*_module.cpp' '*_modules.cpp' 'app/pending_*.cpp' 'game/localdata/lists/*.cpp')
  files+=(tests/network/commands/path_commands_test.cpp
          tests/petslots/statement/game_result_statement_sender_test.cpp
          tests/game/composition_roots_test.cpp)
fi
db="$build/compile_commands.json"
[ -f "$db" ] || { echo "no $db: configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2; exit 1; }
export CCACHE_DISABLE=1

# "<seconds> <MB>" from a /usr/bin/time -v report.
measure() {
  awk '/Elapsed \(wall clock\)/ { n = split($NF, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i] }
       /Maximum resident set size/ { kb = $NF }
       END { printf "%6.1f s %7.0f MB", s, kb / 1024 }' "$1"
}

report="$(mktemp)"
obj="$(mktemp --suffix=.o)"
slowest="$(mktemp)"
trap 'rm -f "$report" "$obj" "$slowest"' EXIT

echo "Single files (ccache off):"
for file in "${files[@]}"; do
  command="$(python3 - "$db" "$src/$file" "$obj" <<'EOF'
import json, shlex, sys
db, path, out = sys.argv[1:]
entries = json.load(open(db))
# A file compiled in a batch (a unity build) is compiled alone with its batch's command.
def batch_of(entry):
    try:
        return '#include "%s"' % path in open(entry["file"]).read()
    except OSError:
        return False
found = [e for e in entries if e["file"] == path] or [e for e in entries if "/Unity/" in e["file"] and batch_of(e)]
if found:
    entry = found[0]
    args = shlex.split(entry["command"])
    # Drop the compiler launcher (ccache, possibly behind `cmake -E env ...`).
    launcher = [i for i, a in enumerate(args) if a.endswith("ccache")]
    if launcher: args = args[launcher[0] + 1:]
    i = args.index("-o"); args[i + 1] = out
    i = args.index("-c"); args[i + 1] = path
    print("cd " + shlex.quote(entry["directory"]) + " && " + shlex.join(args))
EOF
)"
  if [ -z "$command" ]; then printf '  %-62s not in the build\n' "$file"; continue; fi
  /usr/bin/time -v -o "$report" bash -c "$command"
  figures="$(measure "$report")"
  printf '  %-62s %s %6.1f MB object\n' "$file" "$figures" "$(stat -c %s "$obj" | awk '{ print $1 / 1048576 }')"
  case "$file" in tests/*) ;; *) echo "$figures $file" >>"$slowest" ;; esac
done
echo "Slowest and largest of the module files:"
[ -s "$slowest" ] && sort -rn "$slowest" | head -1 | awk '{ printf "  %s s  %s\n", $1, $5 }'
[ -s "$slowest" ] && sort -rn -k3 "$slowest" | head -1 | awk '{ printf "  %s MB %s\n", $3, $5 }'

[ "$clean" = 1 ] || exit 0
echo "Clean build of the whole tree (ccache off, -j$jobs):"
ninja -C "$build" -t clean >/dev/null
rm -f "$build/.ninja_log"
/usr/bin/time -v -o "$report" ninja -C "$build" -j "$jobs" >/dev/null
awk '/Elapsed \(wall clock\)/ { n = split($NF, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i] }
     /User time/ { u = $NF } /System time/ { y = $NF }
     END { printf "  %.1f s wall, %.0f s CPU\n", s, u + y }' "$report"
echo "Slowest objects in that build:"
awk -F'\t' 'NR > 1 && $4 ~ /\.o$/ { printf "%8.1f s  %s\n", ($2 - $1) / 1000, $4 }' "$build/.ninja_log" |
  sort -rn | head -10
