#!/usr/bin/env bash
# Checks the cross-built deliverables: TalvornIndic.dll exports exactly the 17
# plug-in functions under their bare names, and neither deliverable needs a
# DLL beyond those of Windows itself (every *.dll beside the program is tried
# as a keyboard, so a compiler runtime DLL there would be a problem too).
set -uo pipefail

build=${1:-build/windows}
objdump=x86_64-w64-mingw32-objdump
passed=0
failed=0
check() {
    if [ "$2" = ok ]; then passed=$((passed + 1)); echo "ok   $1"; else failed=$((failed + 1)); echo "FAIL $1"; echo "$3"; fi
}

export_list=$(dirname "$0")/../../indic/engine/TalvornIndicExports.h
expected=$(sed -n 's/^    X(\([A-Za-z]*\),.*/\1/p' "$export_list" | sort | tr '\n' ' ' | sed 's/ $//')
if [ "$(echo "$expected" | wc -w)" -eq 17 ]; then check "the export list names 17 functions" ok; else check "the export list names 17 functions" bad "read: $expected"; fi
dll=$build/bin/TalvornIndic.dll
exports=$($objdump -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk '/\[/ && NR > 1 {print $NF}' | sort | tr '\n' ' ' | sed 's/ $//')
if [ "$exports" = "$expected" ]; then check "TalvornIndic.dll exports exactly the 17 names" ok; else check "TalvornIndic.dll exports exactly the 17 names" bad "got: $exports"; fi

system_dlls="^(KERNEL32|USER32|GDI32|SHELL32|COMCTL32|OLE32|OLEAUT32|ADVAPI32|WS2_32|MSVCRT|COMDLG32|UCRTBASE|api-ms-win-[a-z0-9-]+)\.dll$"
for binary in "$build/dist/TalvornIME/TalvornIME.exe" "$build/dist/TalvornIME/TalvornIndic.dll"; do
    name=$(basename "$binary")
    if [ ! -f "$binary" ]; then check "$name is in the distribution folder" bad "missing: $binary"; continue; fi
    foreign=$($objdump -p "$binary" | awk '/DLL Name:/ {print $3}' | grep -viE "$system_dlls" || true)
    if [ -z "$foreign" ]; then check "$name needs only Windows' own DLLs" ok; else check "$name needs only Windows' own DLLs" bad "also needs: $foreign"; fi
done
strays=$(cd "$build/dist/TalvornIME" 2>/dev/null && ls *.dll 2>/dev/null | grep -v '^TalvornIndic.dll$' || true)
if [ -z "$strays" ]; then check "no other DLL in the distribution folder" ok; else check "no other DLL in the distribution folder" bad "$strays"; fi
if [ -f "$build/dist/TalvornIME.zip" ]; then check "the release zip exists" ok; else check "the release zip exists" bad "missing $build/dist/TalvornIME.zip"; fi
if [ -f "$build/dist/TalvornIME-setup.exe" ]; then check "the installer exists" ok; else check "the installer exists" bad "missing $build/dist/TalvornIME-setup.exe"; fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
