#!/usr/bin/env bash
# ensure_packages LIST...: installs the Debian packages named in the given list files
# (one package a line, '#' comments) that are not installed yet. A line "package command"
# installs the package only when that command is missing (a machine may carry its own
# Node.js, whose npm conflicts with Debian's npm package).
ensure_packages() {
    local missing=() pkg file
    for file in "$@"; do
        while read -r pkg cmd _; do
            pkg="${pkg%%#*}"; cmd="${cmd%%#*}"
            [ -n "$pkg" ] || continue
            if [ -n "$cmd" ]; then command -v "$cmd" >/dev/null 2>&1 || missing+=("$pkg"); continue; fi
            dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
        done < "$file"
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
