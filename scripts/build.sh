#!/usr/bin/env bash
# Builds both editions into build/<kind>, warnings as errors:
#   release   (default) GCC, CMAKE_BUILD_TYPE=Release, as packagers build it
#   sanitize  clang, Debug, AddressSanitizer and UndefinedBehaviorSanitizer
# so that between them CI sees both compilers and the optimiser's warnings.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
case "$kind" in
  release)  flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  sanitize) flags=(-DCMAKE_BUILD_TYPE=Debug -DVELOR_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "usage: $0 [release|sanitize]" >&2; exit 2 ;;
esac
cmake -S . -B "build/$kind" -G Ninja -DVELOR_WERROR=ON "${flags[@]}" >/dev/null
cmake --build "build/$kind" -j "$(nproc)"
