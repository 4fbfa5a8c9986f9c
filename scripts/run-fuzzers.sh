#!/bin/sh
# Runs every libFuzzer target of a fuzz build for a bounded time each.
# Usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS
# Each fuzzer starts from its seed corpus in fuzz/corpus/<name>/ (copied, so
# the repository stays clean); any crash, leak or timeout fails the run and
# leaves the reproducer in BUILD_DIR/fuzz-findings/.
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS" >&2
    exit 2
fi
build_dir=$1
seconds=$2
repo=$(cd "$(dirname "$0")/.." && pwd)
findings="$build_dir/fuzz-findings"
mkdir -p "$findings"

found=0
status=0
for fuzzer in "$build_dir"/fuzz/fuzz_*; do
    [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
    found=1
    name=$(basename "$fuzzer")
    work=$(mktemp -d)
    if [ -d "$repo/fuzz/corpus/$name" ]; then
        cp -R "$repo/fuzz/corpus/$name/." "$work/"
    fi
    echo "== $name for ${seconds}s"
    if ! ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
        LSAN_OPTIONS="suppressions=$repo/scripts/lsan.supp:print_suppressions=0" \
        "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
            -print_final_stats=1 -artifact_prefix="$findings/$name-" "$work" \
            > "$findings/$name.log" 2>&1; then
        echo "!! $name found a problem; see $findings/$name.log" >&2
        tail -n 40 "$findings/$name.log" >&2
        status=1
    else
        grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$findings/$name.log" || true
    fi
    rm -rf "$work"
done

if [ $found -eq 0 ]; then
    echo "no fuzzers found under $build_dir/fuzz" >&2
    exit 1
fi
exit $status
