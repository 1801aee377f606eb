#!/usr/bin/env bash
# Builds the libFuzzer entry points with clang into build/fuzz and runs each
# for the given number of seconds (default 60), keeping its corpus in
# build/fuzz/corpus. Before the runs the program's own writers put their seeds
# into the corpus (fuzz_seeds). A crash leaves its input in build/fuzz and
# fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELOR_FUZZ=ON >/dev/null
fuzzers=(fuzz_config_file fuzz_users_file fuzz_local_reply fuzz_journal fuzz_keypad_reply fuzz_ini_text fuzz_modem_reply
         fuzz_settings)
cmake --build build/fuzz --target fuzz_seeds "${fuzzers[@]}"
build/fuzz/tests/fuzz/fuzz_seeds build/fuzz/corpus
for fuzzer in "${fuzzers[@]}"; do
  mkdir -p "build/fuzz/corpus/$fuzzer"
  # whole configuration files, the largest (282630 bytes) behind its mode byte
  max_len=16384
  [[ $fuzzer == fuzz_config_file ]] && max_len=282631
  # a settings file grows by what each session writes back: its fuzzer tries
  # inputs up to max_len from the start, not only as long as its seeds
  len_control=()
  [[ $fuzzer == fuzz_settings ]] && len_control=(-len_control=0)
  log="build/fuzz/$fuzzer.log"
  echo "== $fuzzer, $seconds s"
  if ! "build/fuzz/tests/fuzz/$fuzzer" "build/fuzz/corpus/$fuzzer" -max_total_time="$seconds" \
      -max_len="$max_len" "${len_control[@]}" -artifact_prefix=build/fuzz/ -print_final_stats=1 >"$log" 2>&1; then
    tail -40 "$log"
    exit 1
  fi
  grep -E "^(#[0-9]+\s+DONE|Done|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))" "$log"
done
