# Shared by scripts/run and scripts/test: installs what is missing on a fresh Debian 12 machine.
# Sourced, not run.
slatewise_packages=(
  build-essential cmake ninja-build pkg-config
  libwxgtk3.2-dev libcairo2-dev libpango1.0-dev libcups2-dev libacl1-dev
  fonts-liberation fonts-dejavu-core
)
# Only the tests need these: a display of their own, pictures and PDFs read back, a print
# scheduler of their own and its administration tool (a queue removed as its owner removes it), a
# window manager that pulls windows back onto the screen (openbox) and one that leaves them where
# a program puts them (fluxbox), simulated keys, the desktop files' validators, the desktop's opener
# of web pages, a FAT file system mounted through FUSE (a USB stick's, which keeps no permissions),
# an ext2 image to loop-mount (a disk that cannot reserve room before it fills); lld links the
# large sanitized test programs in a fraction of the system linker's time.
slatewise_test_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev libx11-dev clang libclang-rt-14-dev lld
  xvfb xauth x11-apps x11-utils imagemagick poppler-utils
  cups-daemon cups-client openbox fluxbox xdotool x11-xserver-utils locales
  desktop-file-utils appstream appstream-util shared-mime-info libglib2.0-bin
  xdg-utils fusefat dosfstools e2fsprogs)

slatewise_install() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]} (run as root to install them)" >&2
    return 1
  fi
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# The tests print under a locale whose default paper is A4 (en_GB.UTF-8) besides C.UTF-8.
slatewise_test_locales() {
  locale -a 2>/dev/null | grep -qi '^en_GB\.utf-\?8$' && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing locale en_GB.UTF-8 (run as root to generate it)" >&2
    return 1
  fi
  localedef -i en_GB -f UTF-8 en_GB.UTF-8
}

# slatewise_configure_test_build SOURCE BUILD: configures the sanitized test build. It is made with
# clang, whose precompiled headers halve the build's processor time (GCC's do not pay; see
# CMakeLists.txt): on two cores the build is the longer half of a test run. A folder made with
# another compiler is made anew.
slatewise_configure_test_build() {
  local source=$1 build=$2
  if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' "$build/CMakeCache.txt"; then
    rm -rf "$build"
  fi
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DSLATEWISE_TESTS=ON -DSLATEWISE_SANITIZE=ON
}
