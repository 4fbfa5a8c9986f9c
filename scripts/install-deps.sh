#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Quilvane
# need, and only those that are missing. Usage: install-deps.sh run|test
set -euo pipefail

packages=(cmake ninja-build g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev)
if [[ "${1:-run}" == test ]]; then
    # Benchmarks, the fuzzing build (clang + libFuzzer runtime), and a real
    # browser for the HTML report test.
    packages+=(libbenchmark-dev clang libclang-rt-14-dev chromium)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing missing packages: ${missing[*]}"
    if [[ $(id -u) -ne 0 ]]; then
        echo "Run as root (or install these packages yourself): ${missing[*]}" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
