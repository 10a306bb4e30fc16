#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: ./test.sh -L battle_logic
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_packages run test
build release
ctest --preset release --parallel "$(nproc)" "$@"
