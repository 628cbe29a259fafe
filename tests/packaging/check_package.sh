#!/usr/bin/env bash
# Checks the Debian package built from this tree as a user would get it: its control fields, its size, the
# files it installs, and the program started from the unpacked root, away from the build tree.
#
# check_package.sh --deb-folder DIR --version X.Y.Z --program-dir usr/lib/<triplet>/zelvano --app-id ID
#                  --icon-sizes "32 48 ..." --depends "pkg pkg ..." --build-program PATH --scratch DIR
set -euo pipefail

max_bytes=$((15 * 1024 * 1024))

while [ $# -gt 0 ]; do
    case $1 in
    --deb-folder) deb_folder=$2 ;;
    --version) version=$2 ;;
    --program-dir) program_dir=$2 ;;
    --app-id) app_id=$2 ;;
    --icon-sizes) icon_sizes=$2 ;;
    --depends) depends=$2 ;;
    --build-program) build_program=$2 ;;
    --scratch) scratch=$2 ;;
    *) echo "check_package: unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
for name in deb_folder version program_dir app_id icon_sizes depends build_program scratch; do
    [ -n "${!name:-}" ] || { echo "check_package: --${name//_/-} is missing" >&2; exit 2; }
done

problems=0
problem() {
    echo "FAIL: $*" >&2
    problems=$((problems + 1))
}

# --- The package file and its control fields -------------------------------------------------------------
shopt -s nullglob
debs=("$deb_folder"/zelvano_"$version"_*.deb)
shopt -u nullglob
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one zelvano_${version}_*.deb in $deb_folder, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}
size=$(stat -c %s "$deb")
echo "package: $deb ($size bytes)"
[ "$size" -le "$max_bytes" ] || problem "the package is $size bytes, more than $max_bytes"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = zelvano ] || problem "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || problem "Version is '$(field Version)', not $version"
for name in Maintainer Section Description; do
    [ -n "$(field "$name")" ] || problem "the control field $name is empty"
done
# Depends as a list of package names, without versions or alternatives' separators.
declared=$(field Depends | tr ',|' '\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' | sort -u)
echo "Depends: $(field Depends)"
# libqt6quick6 comes from dpkg-shlibdeps reading the libraries; the others are named by the build.
for pkg in $depends libqt6quick6; do
    grep -qx "$pkg" <<<"$declared" || problem "Depends lacks $pkg"
done

# Captures draw on a private Xvfb with Mesa's OpenGL; the app runs without them, so they are recommended.
recommended=$(field Recommends | tr ',|' '\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' | sort -u)
for pkg in xvfb libgl1-mesa-dri; do
    grep -qx "$pkg" <<<"$recommended" || problem "Recommends lacks $pkg"
    ! grep -qx "$pkg" <<<"$declared" || problem "Depends names $pkg, which only captures need"
done

# --- The files ----------------------------------------------------------------------------------------------
rm -rf "$scratch"
mkdir -p "$scratch"
root=$scratch/root
dpkg-deb -x "$deb" "$root"
program=$root/$program_dir/zelvano

expected=(
    "$program_dir/zelvano"
    "$program_dir/libtavrin_engine.so"
    "$program_dir/data/app.so"
    "$program_dir/data/tavrin_assets/assets/images/logo.png"
    "$program_dir/data/tavrin_assets/assets/fonts/README.md"
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/doc/zelvano/copyright"
    "usr/share/doc/zelvano/changelog.gz"
    "usr/share/man/man1/zelvano.1.gz"
)
for size in $icon_sizes; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
expected+=("usr/share/icons/hicolor/scalable/apps/$app_id.svg")
for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || problem "$file is missing"
done
[ -x "$program" ] || problem "$program_dir/zelvano is not executable"
ls "$root/$program_dir"/lib*_plugin.so >/dev/null 2>&1 || problem "no platform plugin in $program_dir"

# The icons are PNGs of their folder's size: the width and height are bytes 16 to 23, big-endian.
for size in $icon_sizes; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$icon" ] || continue
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
    [ "$width $height" = "$size $size" ] || problem "$(basename "$icon") at ${size}x${size} is ${width}x${height}"
done

# The scalable icon is an SVG of its own square view box.
scalable=$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg
if [ -f "$scalable" ]; then
    head -c 200 "$scalable" | grep -q '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48"' ||
        problem "the scalable icon is not a square SVG"
fi

# Only what the Linux program loads: every library in its folder is one that the program or the engine needs
# (the application library is opened by the engine), and the data folder holds the application library and the
# assets alone (the engine project's ICU data file is a name only; Qt reads no such file).
needed=$( (readelf -d "$program"; readelf -d "$root/$program_dir/libtavrin_engine.so") 2>/dev/null |
    sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p' | sort -u)
for library in "$root/$program_dir"/*.so; do
    grep -qx "$(basename "$library")" <<<"$needed" || problem "$program_dir/$(basename "$library") is not loaded"
done
for entry in "$root/$program_dir/data"/*; do
    case $(basename "$entry") in app.so | tavrin_assets) ;; *) problem "$program_dir/data/$(basename "$entry") is not loaded" ;; esac
done

# The command is a relative link to the program, so the package can be unpacked anywhere.
link=$root/usr/bin/zelvano
if [ ! -L "$link" ]; then
    problem "usr/bin/zelvano is not a symbolic link"
else
    case $(readlink "$link") in /*) problem "usr/bin/zelvano links to an absolute path" ;; esac
    [ "$(realpath "$link")" = "$(realpath "$program")" ] || problem "usr/bin/zelvano leads to $(realpath "$link")"
fi

# Nothing but the program's folder, the command and the desktop metadata; no test or benchmark programs.
while IFS= read -r file; do
    case ${file#"$root"/} in
    "$program_dir"/* | usr/bin/zelvano | usr/share/applications/* | usr/share/metainfo/* | usr/share/icons/hicolor/*) ;;
    usr/share/doc/zelvano/copyright | usr/share/doc/zelvano/changelog.gz | usr/share/man/man1/zelvano.1.gz) ;;
    usr/share/lintian/overrides/zelvano) ;;
    *) problem "unexpected file ${file#"$root"/}" ;;
    esac
    case $(basename "$file") in tst_* | bench_* | zelvano_icons) problem "a build or test program: ${file#"$root"/}" ;; esac
done < <(find "$root" -type f -o -type l)

# Every ELF file is stripped of debug information and finds its libraries through $ORIGIN only.
while IFS= read -r file; do
    [ "$(od -An -tx1 -N4 "$file" | tr -d ' \n')" = 7f454c46 ] || continue
    name=${file#"$root"/}
    readelf -S --wide "$file" | grep -q ' \.debug_' && problem "$name carries debug information"
    while IFS= read -r path; do
        case $path in \$ORIGIN | \$ORIGIN/*) ;; *) problem "$name has the library path $path" ;; esac
    done < <(readelf -d "$file" | sed -nE 's/.*\((RPATH|RUNPATH)\).*\[(.*)\]/\2/p' | tr ':' '\n')
done < <(find "$root" -type f)

# The copyright file names every licence, the changelog starts with this version, the manual page shows the
# options of --help.
copyright=$root/usr/share/doc/zelvano/copyright
if [ -f "$copyright" ]; then
    head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        problem "the copyright file is not in Debian's machine-readable format"
    for licence in OFL-1.1 Apache-2.0 Ubuntu-font-1.0; do
        grep -qx "License: $licence" "$copyright" || problem "the copyright file has no paragraph for $licence"
    done
fi
changelog=$root/usr/share/doc/zelvano/changelog.gz
if [ -f "$changelog" ]; then
    zcat "$changelog" | head -n 1 | grep -q "^zelvano ($version) " || problem "the changelog does not start with $version"
fi
manual=$root/usr/share/man/man1/zelvano.1.gz
if [ -f "$manual" ]; then
    page=$(MANWIDTH=100 man -l "$manual" 2>&1) || problem "man cannot show zelvano.1.gz"
    for option in --look --locale --theme --size --screenshot --self-test --help --version; do
        grep -q -- "$option" <<<"$page" || problem "the manual page lacks $option"
    done
    for section in "EXIT STATUS" ENVIRONMENT; do
        grep -qx "$section" <<<"$page" || problem "the manual page has no $section section"
    done
    for name in DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANG Alt+1 F11 Ctrl+Q; do
        grep -q -- "$name" <<<"$page" || problem "the manual page does not name $name"
    done
fi

# The fonts Debian ships are relative links to the files of Debian's font packages, each a package the .deb
# depends on; nothing else in the bundle is a link.
fonts=$program_dir/data/tavrin_assets/assets/fonts
system_fonts=()
linked=0
while IFS= read -r font_link; do
    name=${font_link#"$root"/}
    target=$(readlink "$font_link")
    case $target in /*) problem "$name links to the absolute path $target"; continue ;; esac
    case $name in "$fonts"/*) ;; *) problem "$name is a link outside the font folder"; continue ;; esac
    # Where the link leads on an installed system: resolved against the link's folder below /.
    system_file=$(realpath -m "/$(dirname "$name")/$target")
    case $system_file in /usr/share/fonts/*) ;; *) problem "$name leads to $system_file, not to Debian's fonts"; continue ;; esac
    owner=$(dpkg-query -S "$system_file" 2>/dev/null | cut -d: -f1) || true
    if [ -z "$owner" ]; then
        problem "$name leads to $system_file, which no installed package holds"
    elif ! grep -qx "$owner" <<<"$declared"; then
        problem "$name leads to $system_file of $owner, which Depends lacks"
    fi
    system_fonts+=("$system_file")
    linked=$((linked + 1))
done < <(find "$root" -type l ! -path "$root/usr/bin/zelvano")
[ "$linked" -gt 0 ] || problem "no font in $fonts links to Debian's font packages"
echo "fonts from Debian's packages: $linked"

# The metainfo, the desktop entry and the icons as an installed tree.
appstreamcli validate-tree --no-net "$root" || problem "appstreamcli validate-tree failed"

# --- The program, started from the unpacked root ---------------------------------------------------------
# Debian's font files as the dependencies install them, so that the relative links resolve inside the root.
for file in "${system_fonts[@]}"; do
    mkdir -p "$root$(dirname "$file")"
    ln -sfn "$file" "$root$file"
done
# From a folder of its own, with no library path: whatever it loads must come from the root or the system.
unset LD_LIBRARY_PATH
work=$scratch/work
mkdir -p "$work"
cd "$work"

out=$("$link" --version) || problem "zelvano --version failed"
grep -qx "zelvano $version" <<<"$(head -n 1 <<<"$out")" && grep -qE '^Qt [0-9]+\.[0-9]+\.[0-9]+$' <<<"$out" ||
    problem "zelvano --version printed '$out'"
"$link" --self-test || problem "zelvano --self-test failed from the unpacked root"

# The same scene as the program in the build tree: same libraries, same data, found from its own folder.
# Qt names types declared in QML files with a numbered suffix (ItemDelegate_QMLTYPE_26) that changes from
# run to run; it is dropped before comparing.
# The shipped program has no benchmark hooks: their variable changes nothing, the capture runs as always.
out=$(TAVRIN_BENCH_FIRST_FRAME=1 "$link" --dump-scene unpacked.json) ||
    problem "zelvano --dump-scene failed from the unpacked root"
case $out in *first-frame-ns*) problem "the shipped program answers TAVRIN_BENCH_FIRST_FRAME: '$out'" ;; esac
"$build_program" --dump-scene build.json || problem "the build tree's zelvano --dump-scene failed"
if [ -s unpacked.json ] && [ -s build.json ]; then
    same_scene() { sed -E 's/_QMLTYPE_[0-9]+//g' "$1"; }
    cmp -s <(same_scene unpacked.json) <(same_scene build.json) ||
        problem "the unpacked program shows another scene than the build tree's"
else
    problem "a scene dump is missing or empty"
fi

# A font package's file missing or cut short (Lato: every look loads it at start): the program says so in one
# line naming the file and still starts.
file=$(printf '%s\n' "${system_fonts[@]}" | grep '/Lato-Regular\.ttf$' || true)
if [ -z "$file" ]; then
    problem "Lato-Regular.ttf does not come from a font package"
else
    for damage in missing cut-short; do
        rm -f "$root$file"
        expected="a link to $root$file"
        if [ $damage = cut-short ]; then
            head -c 2000 "$file" >"$root$file"
            expected="cut short"
        fi
        out=$("$link" --self-test 2>&1) || problem "zelvano --self-test failed with a $damage $file"
        lines=$(grep -c "font file" <<<"$out" || true)
        [ "$lines" -eq 1 ] && grep "font file" <<<"$out" | grep -q "Lato-Regular.ttf.*$expected" ||
            problem "a $damage $file gave $lines lines about font files instead of one naming it: $out"
    done
    ln -sfn "$file" "$root$file"
fi

# Without its application library the unpacked program must fail: it reads its data from the root only.
mv "$root/$program_dir/data/app.so" "$scratch/app.so.aside"
if "$link" --self-test >/dev/null 2>&1; then
    problem "zelvano started without the root's data/app.so, so it loads its data from elsewhere"
fi
mv "$scratch/app.so.aside" "$root/$program_dir/data/app.so"

if [ "$problems" -gt 0 ]; then
    echo "$problems problem(s) with $deb" >&2
    exit 1
fi
echo "package checked: $deb"
