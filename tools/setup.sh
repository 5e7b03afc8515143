# What ./play and ./check share. Source it with `root` set to the project's folder.

say() { echo "== $*" >&2; }

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: install the libraries of tools/packages.txt yourself"
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/tools/packages.txt"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}"
}

# How many compilers and tests run at once: BRISEL_JOBS, or one for each core.
job_count() { echo "${BRISEL_JOBS:-$(nproc)}"; }

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_missing_packages
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        say "Configuring build/$preset"
        cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    fi
    say "Building and packing"
    cmake --build "$root/build/$preset" --parallel "$(job_count)" --target "${@:-all}" >&2
}
