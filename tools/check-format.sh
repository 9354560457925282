#!/usr/bin/env bash
# Checks that every C++ file of the project is laid out as .clang-format says
# (tables whose alignment carries meaning are marked // clang-format off).
# Prints the files that differ; exits non-zero if there are any.
#   tools/check-format.sh          check
#   tools/check-format.sh --fix    reformat them in place
set -uo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null 2>&1 || tools/install-deps.sh || exit 1

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
differing=0
for file in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        echo "not formatted: $file"
        differing=$((differing + 1))
    fi
done
echo "${#files[@]} C++ files, $differing not formatted"
[ "$differing" -eq 0 ]
