#!/usr/bin/env bash
# fetch-fonts.sh - rebuild the bundled typefaces under assets/fonts/ from pinned packages.
#
# Run by a maintainer when the font set changes; the build never runs it and the app never
# downloads fonts. The result is committed. Every input is pinned by version and by SHA-256,
# so a rerun on Debian 12 (bookworm) gives byte-identical files: assets/fonts/SHA256SUMS lists
# them (`cd assets/fonts && sha256sum -c SHA256SUMS`).
#
# Sources (only Debian's archive and the npm registry are used):
#   Debian 12  fonts-lato 2.0-2.1                    Lato 2.007 (Regular, Medium, Semibold, Bold)
#   Debian 12  fonts-roboto-unhinted 2:0~20170802-3  Roboto 2.138 (Regular, Medium, Bold)
#   Debian 12  fonts-noto-core 20201225-1            Noto Sans / Noto Serif 2.004 Regular, Bold
#   Debian 12  fonts-noto-extra 20201225-1           Noto Sans / Noto Serif Medium, SemiBold
#   npm        @expo-google-fonts/work-sans 0.4.2    Work Sans 2.012, one static TTF per weight
#   npm        @expo-google-fonts/oswald 0.4.2       Oswald 4.103
#   npm        @expo-google-fonts/montserrat 0.4.2   Montserrat 9.000
#   npm        @expo-google-fonts/ubuntu 0.4.1       Ubuntu 0.83
#   npm        @expo-google-fonts/comfortaa 0.4.2    Comfortaa 3.105 (Debian's 3.001 has no 500/600)
#   npm        material-icons 1.13.14                Material Icons + Outlined, WOFF2 -> sfnt
#   npm        @fortawesome/fontawesome-free 6.7.2   webfonts/fa-brands-400.ttf (v7 has no TTF)
#
# Processing:
#   * Material Icons WOFF2 files are unpacked with woff2_decompress (Debian package woff2).
#     The filled set has TrueType outlines and is named .ttf, the outlined set CFF outlines
#     and is named .otf, as Debian's package checks expect of each kind.
#   * Families whose licence lets a modified font keep its name (Noto Sans, Noto Serif,
#     Montserrat, Work Sans, Oswald: OFL without a Reserved Font Name; Roboto: Apache 2.0)
#     are subset with fontTools to the Latin script (Basic Latin to Latin Extended-B, Latin
#     Extended Additional incl. Vietnamese, Extended-C/D, combining marks, punctuation,
#     currency, arrows, common symbols). Hinting, OpenType layout features and all names are
#     kept; only glyph names (post table) are dropped. Greek and Cyrillic are dropped.
#   * Lato and Comfortaa (OFL with Reserved Font Name) and Ubuntu (Ubuntu Font Licence,
#     renaming rule for changed fonts) are copied unchanged, as are the icon fonts.
#
# Needs: apt-get, dpkg-deb, npm, tar, sha256sum, woff2_decompress (woff2),
#        /usr/bin/python3 with fontTools (python3-fonttools 4.38.0 on Debian 12; another
#        fontTools version may give slightly different subset bytes), fc-scan (fontconfig).
#        `--install-tools` installs the Debian ones (root only).
#
# Usage: tools/fonts/fetch-fonts.sh [--install-tools] [--keep-work]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
dest="$repo/assets/fonts"
PYTHON=${PYTHON:-/usr/bin/python3}
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-0}

install_tools=0
keep_work=0
for arg in "$@"; do
  case $arg in
    --install-tools) install_tools=1 ;;
    --keep-work) keep_work=1 ;;
    -h|--help) sed -n '2,40p' "${BASH_SOURCE[0]}"; exit 0 ;;
    *) echo "unknown argument: $arg" >&2; exit 2 ;;
  esac
done

if [[ $install_tools == 1 ]]; then
  apt-get install -y --no-install-recommends woff2 python3-fonttools fontconfig
fi

need() { command -v "$1" >/dev/null || { echo "missing tool: $1 (Debian package: $2)" >&2; exit 1; }; }
need apt-get apt
need dpkg-deb dpkg
need npm npm
need woff2_decompress woff2
need fc-scan fontconfig
need sha256sum coreutils
"$PYTHON" -c 'import fontTools' 2>/dev/null \
  || { echo "missing: fontTools for $PYTHON (Debian package: python3-fonttools)" >&2; exit 1; }

# ---------------------------------------------------------------- pinned inputs
# name=version (as apt-get download takes it) and SHA-256 of the .deb
DEBS=(
  "fonts-lato=2.0-2.1 86f50af146a7df9eca4e69f0262e73e708908435ebfa833df797adfa08843bc5"
  "fonts-roboto-unhinted=2:0~20170802-3 f89cf7d8a589489daecf750031ec50456ab3e648d49ff544f0f08753268fbd91"
  "fonts-noto-core=20201225-1 58f4f0bb6720f919f92096b3508e1412a0f1544424ade6c5b5bf1eb694dd64ba"
  "fonts-noto-extra=20201225-1 a44b0c7b9e3c72caf4237ab46846652d6d6eea296abfe675f6f604b6562ffd40"
)
# package@version and SHA-256 of the registry tarball
NPMS=(
  "@expo-google-fonts/work-sans@0.4.2 083565de2d4754cacddbb51cfd5ba436b2ad368daf6c0c4d2ed40b3cc3323a73"
  "@expo-google-fonts/oswald@0.4.2 0cc1d71781b4a5c6c0e6f8b346a71e3f898529e5343ffe34911f98232af2e78c"
  "@expo-google-fonts/montserrat@0.4.2 27dfd624c74ba3240597a643d580ea8fe043eda17aceeee50364e08d542cd78e"
  "@expo-google-fonts/ubuntu@0.4.1 596bc62e40fb9fe85747873939557614ef85847f3de09f3fab1671ee44ac71b0"
  "@expo-google-fonts/comfortaa@0.4.2 1c50ab7ef7635d3e4c5e8133a61d95e2aba58dd62374ad2fcf817506d830466d"
  "material-icons@1.13.14 31196d01fc9f0615eb35bd0c51a40a2248351268432c5939fe8a2ebee21aa599"
  "@fortawesome/fontawesome-free@6.7.2 794284b4ac7f3e30825bbeea1a073f542c45dff83f8146625f600f1015c9d52b"
)

# Latin script and common symbols kept by the subsetter.
LATIN_UNICODES="U+0000-024F,U+0259,U+02B0-02FF,U+0300-036F,U+1E00-1EFF,U+2000-206F,\
U+2070-209F,U+20A0-20CF,U+2100-218F,U+2190-21FF,U+2200-22FF,U+2C60-2C7F,U+A720-A7FF,\
U+25A0-25FF,U+FB00-FB06,U+FEFF,U+FFFD"

FAMILIES=(WorkSans Oswald Montserrat Ubuntu Comfortaa Lato Roboto NotoSans NotoSerif MaterialIcons FontAwesome)

# ---------------------------------------------------------------- work area
work=$(mktemp -d /tmp/zelvano-fonts.XXXXXX)
if [[ $keep_work == 0 ]]; then trap 'rm -rf "$work"' EXIT; else echo "work dir: $work"; fi
chmod 755 "$work"
mkdir -p "$work/deb" "$work/npm" "$work/x" "$work/out"
chmod 777 "$work/deb"   # lets apt's unprivileged download user write here

check_sha() { # file expected
  local got; got=$(sha256sum "$1" | cut -d' ' -f1)
  [[ $got == "$2" ]] || { echo "SHA-256 mismatch for $1: got $got, want $2" >&2; exit 1; }
}

echo "== Debian packages"
for entry in "${DEBS[@]}"; do
  spec=${entry% *}; sum=${entry#* }; pkg=${spec%%=*}
  (cd "$work/deb" && apt-get download -q "$spec" >/dev/null)
  deb=$(ls "$work/deb/${pkg}"_*.deb)
  check_sha "$deb" "$sum"
  dpkg-deb -x "$deb" "$work/x/$pkg"
  echo "   $spec ok"
done

echo "== npm packages"
for entry in "${NPMS[@]}"; do
  spec=${entry% *}; sum=${entry#* }
  tgz=$(cd "$work/npm" && npm pack --silent "$spec" | tail -n1)
  check_sha "$work/npm/$tgz" "$sum"
  mkdir -p "$work/x/${tgz%.tgz}"
  tar -xzf "$work/npm/$tgz" -C "$work/x/${tgz%.tgz}"
  echo "   $spec ok"
done

x=$work/x
out=$work/out
lato=$x/fonts-lato/usr/share/fonts/truetype/lato
roboto=$x/fonts-roboto-unhinted/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF
notocore=$x/fonts-noto-core/usr/share/fonts/truetype/noto
notoextra=$x/fonts-noto-extra/usr/share/fonts/truetype/noto
worksans=$x/expo-google-fonts-work-sans-0.4.2/package
oswald=$x/expo-google-fonts-oswald-0.4.2/package
montserrat=$x/expo-google-fonts-montserrat-0.4.2/package
ubuntu=$x/expo-google-fonts-ubuntu-0.4.1/package
comfortaa=$x/expo-google-fonts-comfortaa-0.4.2/package
micons=$x/material-icons-1.13.14/package
fa=$x/fortawesome-fontawesome-free-6.7.2/package

copy() { # src family dstname
  mkdir -p "$out/$2"; cp "$1" "$out/$2/$3"; chmod 644 "$out/$2/$3"
}
subset() { # src family dstname
  mkdir -p "$out/$2"
  "$PYTHON" -m fontTools.subset "$1" --output-file="$out/$2/$3" \
    --unicodes="$LATIN_UNICODES" --layout-features='*' \
    --name-IDs='*' --name-languages='*' --name-legacy --legacy-kern \
    --notdef-outline --no-glyph-names --hinting 2>/dev/null
  chmod 644 "$out/$2/$3"
}

echo "== assembling"
# Work Sans (OFL, subset)
for w in 400Regular:Regular 500Medium:Medium 600SemiBold:SemiBold 700Bold:Bold \
         400Regular_Italic:Italic 600SemiBold_Italic:SemiBoldItalic; do
  subset "$worksans/${w%%:*}/WorkSans_${w%%:*}.ttf" WorkSans "WorkSans-${w#*:}.ttf"
done
cp "$worksans/LICENSE_FONT" "$out/WorkSans/OFL.txt"

# Oswald (OFL, subset)
for w in 400Regular:Regular 500Medium:Medium 600SemiBold:SemiBold 700Bold:Bold; do
  subset "$oswald/${w%%:*}/Oswald_${w%%:*}.ttf" Oswald "Oswald-${w#*:}.ttf"
done
cp "$oswald/LICENSE_FONT" "$out/Oswald/OFL.txt"

# Montserrat (OFL, subset)
for w in 400Regular:Regular 500Medium:Medium 600SemiBold:SemiBold 700Bold:Bold \
         400Regular_Italic:Italic 600SemiBold_Italic:SemiBoldItalic; do
  subset "$montserrat/${w%%:*}/Montserrat_${w%%:*}.ttf" Montserrat "Montserrat-${w#*:}.ttf"
done
cp "$montserrat/LICENSE_FONT" "$out/Montserrat/OFL.txt"

# Ubuntu (Ubuntu Font Licence 1.0, unchanged; the family has no 600)
for w in 400Regular:Regular 500Medium:Medium 700Bold:Bold \
         400Regular_Italic:Italic 700Bold_Italic:BoldItalic; do
  copy "$ubuntu/${w%%:*}/Ubuntu_${w%%:*}.ttf" Ubuntu "Ubuntu-${w#*:}.ttf"
done
cp "$ubuntu/LICENSE_FONT" "$out/Ubuntu/UFL.txt"

# Comfortaa (OFL with Reserved Font Name, unchanged)
for w in 400Regular:Regular 500Medium:Medium 600SemiBold:SemiBold 700Bold:Bold; do
  copy "$comfortaa/${w%%:*}/Comfortaa_${w%%:*}.ttf" Comfortaa "Comfortaa-${w#*:}.ttf"
done
cp "$comfortaa/LICENSE_FONT" "$out/Comfortaa/OFL.txt"

# Lato 2.0 (OFL with Reserved Font Name, unchanged)
for w in Regular Medium Semibold:SemiBold Bold; do
  copy "$lato/Lato-${w%%:*}.ttf" Lato "Lato-${w#*:}.ttf"
done
"$PYTHON" "$here/fontinfo.py" ofl "$x/fonts-lato/usr/share/doc/fonts-lato/copyright" \
  "$lato"/Lato-{Regular,Medium,Semibold,Bold}.ttf > "$out/Lato/OFL.txt"

# Roboto (Apache 2.0, subset; the 2.x family has no 600)
for w in Regular Medium Bold; do
  subset "$roboto/Roboto-$w.ttf" Roboto "Roboto-$w.ttf"
done
# Debian's copyright file points at the common Apache-2.0 text for this package.
cp /usr/share/common-licenses/Apache-2.0 "$out/Roboto/LICENSE.txt"

# Noto Sans / Noto Serif (OFL, subset; static instances only)
for fam in Sans Serif; do
  subset "$notocore/Noto$fam-Regular.ttf"   "Noto$fam" "Noto$fam-Regular.ttf"
  subset "$notoextra/Noto$fam-Medium.ttf"   "Noto$fam" "Noto$fam-Medium.ttf"
  subset "$notoextra/Noto$fam-SemiBold.ttf" "Noto$fam" "Noto$fam-SemiBold.ttf"
  subset "$notocore/Noto$fam-Bold.ttf"      "Noto$fam" "Noto$fam-Bold.ttf"
  "$PYTHON" "$here/fontinfo.py" ofl "$x/fonts-noto-core/usr/share/doc/fonts-noto-core/copyright" \
    "$notocore/Noto$fam-Regular.ttf" "$notoextra/Noto$fam-Medium.ttf" \
    "$notoextra/Noto$fam-SemiBold.ttf" "$notocore/Noto$fam-Bold.ttf" > "$out/Noto$fam/OFL.txt"
done

# Material Icons, filled and outlined (Apache 2.0, unchanged apart from the WOFF2 wrapper)
mkdir -p "$out/MaterialIcons" "$work/woff2"
cp "$micons/iconfont/material-icons.woff2" "$work/woff2/MaterialIcons-Regular.woff2"
cp "$micons/iconfont/material-icons-outlined.woff2" "$work/woff2/MaterialIconsOutlined-Regular.woff2"
# Named by their outlines, as Debian's checks expect: TrueType ones .ttf (the filled set), CFF ones .otf
# (the outlined set).
for f in MaterialIcons-Regular MaterialIconsOutlined-Regular; do
  woff2_decompress "$work/woff2/$f.woff2" >/dev/null
  ext=ttf
  [ "$(head -c 4 "$work/woff2/$f.ttf")" = OTTO ] && ext=otf
  copy "$work/woff2/$f.ttf" MaterialIcons "$f.$ext"
done
cp "$micons/LICENSE" "$out/MaterialIcons/LICENSE.txt"

# Font Awesome 6 brands (fonts: OFL with Reserved Font Name, unchanged)
copy "$fa/webfonts/fa-brands-400.ttf" FontAwesome fa-brands-400.ttf
cp "$fa/LICENSE.txt" "$out/FontAwesome/LICENSE.txt"
chmod 644 "$out"/*/*.txt

# ---------------------------------------------------------------- checks
echo "== checking icon code points"
mi_names="home local_florist diversity_3 store dark_mode light_mode phone email textsms arrow_back"
fa_names="whatsapp facebook instagram"
"$PYTHON" "$here/fontinfo.py" codepoints "$out/MaterialIcons/MaterialIcons-Regular.ttf" $mi_names \
  | sed 's/^/   filled    /'
"$PYTHON" "$here/fontinfo.py" codepoints "$out/MaterialIcons/MaterialIconsOutlined-Regular.otf" $mi_names \
  | sed 's/^/   outlined  /'
"$PYTHON" "$here/fontinfo.py" codepoints "$out/FontAwesome/fa-brands-400.ttf" $fa_names \
  | sed 's/^/   brands    /'
# Font Awesome's own metadata must agree with the font's cmap.
for n in $fa_names; do
  want=$(awk -v n="$n:" '$1==n{f=1} f&&$1=="unicode:"{print toupper($2); exit}' "$fa/metadata/icons.yml" | tr -d "'\"")
  "$PYTHON" "$here/fontinfo.py" codepoints "$out/FontAwesome/fa-brands-400.ttf" "$n" | grep -q "U+$want" \
    || { echo "Font Awesome metadata says $n is U+$want, the font disagrees" >&2; exit 1; }
done

# ---------------------------------------------------------------- install
for fam in "${FAMILIES[@]}"; do
  [[ -d $out/$fam ]] || { echo "internal error: $fam not assembled" >&2; exit 1; }
  rm -rf "${dest:?}/$fam"
  mkdir -p "$dest"
  cp -r "$out/$fam" "$dest/$fam"
done
(cd "$dest" && find "${FAMILIES[@]}" -type f \( -name '*.ttf' -o -name '*.otf' -o -name '*.txt' \) \
   | LC_ALL=C sort | xargs sha256sum > SHA256SUMS)

echo "== family names as the files report them (fc-scan: family|style|weight)"
(cd "$dest" && for f in $(find "${FAMILIES[@]}" -type f \( -name '*.ttf' -o -name '*.otf' \) | LC_ALL=C sort); do
   printf '   %-48s %s\n' "$f" "$(fc-scan --format '%{family}|%{style}|%{weight}' "$f")"
 done)
echo "== total: $(find "${FAMILIES[@]/#/$dest/}" -type f -name '*.[ot]tf' -print0 | du -cb --files0-from=- | tail -1 | cut -f1) bytes of font files"
