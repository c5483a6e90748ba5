# shellcheck shell=bash
# Sourced by the project's commands, so that each sets up a fresh Debian machine by itself.

# install_missing LIST...: installs those packages of the lists that are not there yet.
install_missing() {
    local package missing=() asRoot=()
    for package in $(sed 's/#.*//' "$@"); do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing Debian packages: ${missing[*]}" >&2
    ((EUID == 0)) || asRoot=(sudo)
    "${asRoot[@]}" apt-get update -qq >&2
    "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}" >&2
}
