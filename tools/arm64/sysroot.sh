#!/usr/bin/env bash
# Fills a folder with Debian's arm64 packages of tools/arm64/packages.txt and all that they depend on, unpacked as
# they would be installed, for the cross build to compile and link against and for qemu to load them from.
# apt runs on a state of its own, so the host's package database and architectures are left as they are.
#   tools/arm64/sysroot.sh FOLDER
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(mkdir -p "$1" && cd "$1" && pwd)
list=$here/packages.txt
stamp=$root/.packages

# The stamp changes with the list and with this script, either of which calls for the folder to be filled again.
packages="$(sed 's/#.*//' "$list" | xargs) $(sha1sum <"$0" | cut -c1-12)"
if [[ -f $stamp && $(cat "$stamp") == "$packages" ]]; then
  exit 0
fi

apt_dir=$root/.apt
rm -rf "$apt_dir" && mkdir -p "$apt_dir"/{lists/partial,archives/partial,etc/preferences.d,etc/sources.list.d}
touch "$apt_dir/status"
# The same Debian archives as the host's own apt uses, for arm64 and with their sources.
: >"$apt_dir/etc/sources.list"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -f $file ]] || continue
  grep -E '^deb\s' "$file" | grep -i debian | while read -r _ rest; do
    echo "deb [arch=arm64] ${rest#\[*\] }" >>"$apt_dir/etc/sources.list"
    echo "deb-src ${rest#\[*\] }" >>"$apt_dir/etc/sources.list"
  done || true
done
for file in /etc/apt/sources.list.d/*.sources; do
  [[ -f $file ]] && grep -qi '^URIs:.*debian' "$file" || continue
  sed -e 's/^Types:.*/Types: deb deb-src/' -e '/^Architectures:/d' -e '/^Types:/a Architectures: arm64' "$file" \
    >"$apt_dir/etc/sources.list.d/$(basename "$file")"
done
apt=(apt-get -qq
  -o "APT::Architecture=arm64" -o "APT::Architectures::=arm64"
  -o "Dir::Etc::SourceList=$apt_dir/etc/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/etc/sources.list.d"
  -o "Dir::Etc::Preferences=$apt_dir/etc/preferences" -o "Dir::Etc::PreferencesParts=$apt_dir/etc/preferences.d"
  -o "Dir::State=$apt_dir" -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::State::status=$apt_dir/status"
  -o "Dir::Cache=$apt_dir" -o "Dir::Cache::Archives=$apt_dir/archives"
  -o "APT::Install-Recommends=false" -o "APT::Get::Download-Only=true" -o "APT::Sandbox::User=root"
  -o "Debug::NoLocking=true")

echo "Fetching the arm64 libraries into $root"
"${apt[@]}" update
# With an empty package database apt fetches every package that these need, down to the C library.
# shellcheck disable=SC2046
"${apt[@]}" install -y $(sed 's/#.*//' "$list")

for deb in "$apt_dir"/archives/*.deb; do
  dpkg-deb -x "$deb" "$root"
done

# Debian's packages still put some files in /lib, which an installed system reaches through /lib -> usr/lib.
for folder in lib bin sbin; do
  if [[ -d $root/$folder && ! -L $root/$folder ]]; then
    mkdir -p "$root/usr/$folder"
    cp -a "$root/$folder/." "$root/usr/$folder/"
    rm -rf "${root:?}/$folder"
  fi
  ln -sfn "usr/$folder" "$root/$folder"
done

# A link to an absolute path would lead out of the folder to the host's own files: make each one relative.
find "$root" -path "$apt_dir" -prune -o -type l -lname '/*' -print | while read -r link; do
  target=$root$(readlink "$link")
  ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$target")" "$link"
done

# Debian compiles its arm64 libraries as g++ does by default there, fusing a multiply and an add into one instruction
# that rounds once. Navigation and the triggers' tree decide where everybody walks, so their libraries are compiled
# again from Debian's own sources without it, to round after every operation as the x86-64 ones do.
sources=$root/.sources
rm -rf "$sources" && mkdir -p "$sources"
(cd "$sources" && "${apt[@]}" source recastnavigation box2d)
compile() {
  local name=$1
  shift
  dpkg-source --no-check -x "$sources/$name"_*.dsc "$sources/$name" >/dev/null
  cmake -S "$sources/$name" -B "$sources/$name/build" -G Ninja --log-level=ERROR \
    -DCMAKE_TOOLCHAIN_FILE="$here/../../cmake/arm64.cmake" -DBEDSIDE_SYSROOT="$root" \
    -DCMAKE_BUILD_TYPE= -DCMAKE_C_FLAGS="-O2 -ffp-contract=off" -DCMAKE_CXX_FLAGS="-O2 -ffp-contract=off" \
    -DBUILD_SHARED_LIBS=ON "$@" >/dev/null
  cmake --build "$sources/$name/build" >/dev/null
  find "$sources/$name/build" -type f -name 'lib*.so.*' -exec cp {} "$root/usr/lib/aarch64-linux-gnu/" \;
}
compile recastnavigation -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF
compile box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

rm -rf "$apt_dir/archives" "$apt_dir/lists" "$sources"
echo "$packages" >"$stamp"
