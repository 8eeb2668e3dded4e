#!/usr/bin/env bash
# The web build's set-up, run by `scripts/setup.sh --web`: installs the
# Debian packages of scripts/web-packages.txt, then builds the libraries
# the game links (SQLiteCpp with its sqlite3, zlib, libzip, CLI11 and
# GoogleTest) with emscripten from their Debian source packages, once, into
# build/web-deps/<versions>/prefix. build/web-deps/current names the
# folder of the versions installed now; the web preset reads it.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
mapfile -t packages < <(grep -v '^\s*#' "$here/web-packages.txt" | tr -s ' \t' '\n' | grep -v '^$')

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then
    echo "setup-web: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "setup-web: these Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

# The source packages are those of the libraries the native build links,
# at the same versions.
source_of() {
  installed "$1" || { echo "setup-web: $1 is not installed; run scripts/setup.sh first" >&2; exit 1; }
  dpkg-query -W -f='${source:Package}=${source:Version}' "$1"
}
sources=("$(source_of libsqlitecpp-dev)" "$(source_of zlib1g-dev)" "$(source_of libzip-dev)"
         "$(source_of libcli11-dev)" "$(source_of libgtest-dev)")
emscripten="$(dpkg-query -W -f='${Version}' emscripten)"
# The C++ libraries throw and catch with WebAssembly's own exceptions, as
# the game does (the web preset's flag).
exceptions=-fwasm-exceptions
# The folder is named after the versions and this recipe.
key="$( (printf '%s\n' "emscripten=$emscripten" "$exceptions" "${sources[@]}"; cat "${BASH_SOURCE[0]}") | sha1sum | cut -c1-12)"

deps="$root/build/web-deps"
work="$deps/$key"
prefix="$work/prefix"
if [ -e "$work/done" ]; then
  ln -sfn "$key" "$deps/current"
  echo "setup-web: the web libraries are built (build/web-deps/$key)"
  exit 0
fi
rm -rf "$work"
mkdir -p "$work/src" "$prefix"
printf '%s\n' "emscripten=$emscripten" "$exceptions" "${sources[@]}" > "$work/versions.txt"

# apt-get source reads deb-src entries. A private apt state in the cache
# folder lists the sources of the Debian archives already configured, so
# the machine's apt set-up stays as it is.
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d"
for file in /etc/apt/sources.list.d/*.sources; do
  [ -e "$file" ] || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$file" > "$apt_dir/sources.list.d/$(basename "$file")"
done
if [ -e /etc/apt/sources.list ]; then
  sed -nE 's/^deb(-src)?\s/deb-src /p' /etc/apt/sources.list > "$apt_dir/sources.list"
else
  : > "$apt_dir/sources.list"
fi
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::Archives=$apt_dir/archives"
             -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=" -o "APT::Sandbox::User=$(id -un)"
             -o "Debug::NoLocking=true")
echo "setup-web: fetching the Debian sources of ${sources[*]}"
apt-get "${apt_options[@]}" update -qq
(cd "$work/src" && apt-get "${apt_options[@]}" source -qq "${sources[@]}" > /dev/null)

unpacked() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -n1; }
jobs=3
cmake_build() {
  local name=$1 src=$2
  shift 2
  local log="$work/build-$name.log"
  echo "setup-web: building $name"
  emcmake cmake -S "$src" -B "$work/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_CXX_FLAGS="$exceptions" "$@" > "$log" 2>&1 &&
    cmake --build "$work/build/$name" -j "$jobs" >> "$log" 2>&1 &&
    cmake --install "$work/build/$name" >> "$log" 2>&1 ||
    { tail -n 30 "$log" >&2; echo "setup-web: building $name failed; its log is $log" >&2; exit 1; }
}

# zlib: its .c files with zconf.h made from zconf.h.in as its configure
# script does (its CMake wants a Windows resource file that the Debian
# sources leave out).
zlib="$(unpacked zlib)"
echo "setup-web: building zlib"
sed 's/^#ifdef HAVE_UNISTD_H .*/#if 1/' "$zlib/zconf.h.in" > "$zlib/zconf.h"
mkdir -p "$work/build/zlib" "$prefix/lib" "$prefix/include"
objects=()
for c in "$zlib"/*.c; do
  object="$work/build/zlib/$(basename "${c%.c}").o"
  emcc -O2 -c "$c" -I "$zlib" -o "$object"
  objects+=("$object")
done
emar rcs "$prefix/lib/libz.a" "${objects[@]}"
cp "$zlib/zlib.h" "$zlib/zconf.h" "$prefix/include/"

# libzip: CMake's type-size checks fail under emscripten, so the sizes of
# wasm32 are given.
cmake_build libzip "$(unpacked libzip)" -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DHAVE_SIZEOF_OFF_T=TRUE -DSIZEOF_OFF_T=8 -DHAVE_SIZEOF_SIZE_T=TRUE -DSIZEOF_SIZE_T=4 \
  -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_GNUTLS=OFF -DENABLE_OPENSSL=OFF \
  -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_WINDOWS_CRYPTO=OFF \
  -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF

# SQLiteCpp with the sqlite3 amalgamation it carries.
cmake_build sqlitecpp "$(unpacked sqlitecpp)" -DSQLITECPP_INTERNAL_SQLITE=ON -DSQLITECPP_RUN_CPPLINT=OFF \
  -DSQLITECPP_USE_STACK_PROTECTION=OFF \
  -DSQLITECPP_RUN_CPPCHECK=OFF -DSQLITECPP_BUILD_TESTS=OFF -DSQLITECPP_BUILD_EXAMPLES=OFF \
  -DSQLITE_OMIT_LOAD_EXTENSION=ON

cmake_build cli11 "$(unpacked cli11)" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF
cmake_build googletest "$(unpacked googletest)"

rm -rf "$work/build" "$apt_dir"
touch "$work/done"
ln -sfn "$key" "$deps/current"
# Libraries of other versions or an older recipe are left behind: removed.
find "$deps" -mindepth 1 -maxdepth 1 -type d ! -name "$key" -exec rm -rf {} +
echo "setup-web: the web libraries are in build/web-deps/$key"
