#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line at the top of every C++ source and header, CMake file and script that
# lacks it (after a script's #! line). With --check it changes nothing, names the files without
# it and fails. Help pages, manual pages and data are left alone.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
linje="SPDX-License-Identifier: GPL-3.0-or-later"
tjek=0
[ "${1:-}" = "--check" ] && tjek=1

filer() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard
    else
        find . -path ./build -prune -o -path './build-*' -prune -o -path ./.git -prune -o \
            -type f -print | sed 's:^\./::'
    fi
}

# Prints the comment marker of a file that must carry the line, nothing for other files.
kommentar() {
    case "$1" in
    resources/* | fuzz/froe/*) ;;
    *.cpp | *.h) echo "//" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py) echo "#" ;;
    *) head -c 2 "$1" 2>/dev/null | grep -q '^#!' && echo "#" ;;
    esac
    return 0
}

mangler=()
while IFS= read -r fil; do
    [ -f "$fil" ] || continue
    tegn="$(kommentar "$fil")"
    [ -n "$tegn" ] || continue
    head -n 3 "$fil" | grep -q "$linje" && continue
    mangler+=("$fil")
    [ "$tjek" -eq 1 ] && continue
    if head -c 2 "$fil" | grep -q '^#!'; then
        sed -i "1a $tegn $linje" "$fil"
    elif [ -s "$fil" ]; then
        sed -i "1i $tegn $linje" "$fil"
    else
        echo "$tegn $linje" > "$fil"
    fi
done < <(filer)

if [ "$tjek" -eq 1 ] && [ ${#mangler[@]} -gt 0 ]; then
    echo "no '$linje' at the top of:"
    printf '  %s\n' "${mangler[@]}"
    exit 1
fi
[ "$tjek" -eq 1 ] || [ ${#mangler[@]} -eq 0 ] || printf 'added to %s\n' "${mangler[@]}"
