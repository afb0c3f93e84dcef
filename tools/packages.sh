# Sourced by ./run and ./test: installs the Debian packages that are missing.
game_packages=(g++ cmake ninja-build pkg-config ccache mold libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libfreetype-dev libgles-dev libgl1-mesa-dri libegl-mesa0 libglm-dev nlohmann-json3-dev libpugixml-dev libsqlite3-dev
  libcurl4-openssl-dev ca-certificates libssl-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev)
test_packages=(clang-format openssl sqlite3 xvfb xauth xdotool)

install_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Make sure that your system's counterparts of these are installed: $*"
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "These packages are missing, and installing them needs root, but sudo is not installed. As root, run:"
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
