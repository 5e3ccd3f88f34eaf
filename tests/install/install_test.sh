#!/usr/bin/env bash
# Installs the build tree into a scratch root as the package does (prefix /usr under DESTDIR) and
# checks what a user gets: the files and only those, the installed programs starting and taking
# their files from the installed share/krv660, the desktop entry, the AppStream data, the icons,
# the manual pages against the programs' own --help, the udev rule, and the Debian package.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR VERSION
set -uo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
version=$3
scratch=$(mktemp -d)
gui=""
cleanup() {
    [ -n "$gui" ] && kill "$gui" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$scratch/config

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# expect_output WHAT EXPECTED ACTUAL
expect_output() {
    [ "$2" = "$3" ] || fail "$1: expected
$2
got
$3"
}

# --- The install --------------------------------------------------------------------------------
root=$scratch/root
if ! DESTDIR=$root cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi
grep -q 'udev does not read' "$scratch/install.log" &&
    fail "the install under /usr says udev does not read its rule"

# Exactly these files: the programs without tests or benchmarks, every resource.
expected=$(
    cd "$source/resources" && find . -type f | sed 's|^\./|usr/share/krv660/|'
    printf '%s\n' usr/bin/krv660-cps usr/bin/krv660 usr/bin/krv660-radio-sim \
        usr/share/man/man1/krv660-cps.1 usr/share/man/man1/krv660.1 \
        usr/share/man/man1/krv660-radio-sim.1 \
        usr/share/applications/org.krv660.cps.desktop \
        usr/share/metainfo/org.krv660.cps.metainfo.xml \
        usr/share/icons/hicolor/scalable/apps/org.krv660.cps.svg \
        usr/lib/udev/rules.d/70-krv660-cables.rules
    for size in 16 22 24 32 48 64 128 256; do
        echo "usr/share/icons/hicolor/${size}x${size}/apps/org.krv660.cps.png"
    done
)
installed=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||')
difference=$(diff <(sort <<<"$expected") <(sort <<<"$installed"))
[ -z "$difference" ] || fail "installed files differ from the expected ones (< missing, > extra):
$difference"

# --- The installed programs ---------------------------------------------------------------------
bin=$root/usr/bin
share=$root/usr/share/krv660
for program in krv660 krv660-cps; do
    report=$("$bin/$program" --version 2>&1) || fail "$program --version exits with an error"
    expect_output "$program --version" "$program $version
program files: $share" "$(head -n 2 <<<"$report")"
done
"$bin/krv660" --help | grep -q '^commands:' || fail "installed krv660 --help lists no commands"
"$bin/krv660-cps" --help >/dev/null 2>&1 || fail "installed krv660-cps --help fails offscreen"
"$bin/krv660-radio-sim" --help >/dev/null || fail "installed krv660-radio-sim --help fails"

# The command line makes new data from the installed program folder.
if ! "$bin/krv660" new -o "$scratch/new.dat" >/dev/null || [ ! -s "$scratch/new.fre" ]; then
    fail "installed krv660 new does not save a data file with its channel file"
fi

# The window program starts from the install: it saves its port settings in the user's folder,
# never in the shared program files (even though the scratch root is writable), and is still
# running once its splash is over.
user_setup=$XDG_CONFIG_HOME/krv660/language/mysetup.ini
"$bin/krv660-cps" >"$scratch/gui.log" 2>&1 &
gui=$!
for _ in $(seq 600); do
    [ -e "$user_setup" ] || ! kill -0 "$gui" 2>/dev/null && break
    sleep 0.1
done
[ -e "$user_setup" ] || fail "installed krv660-cps saved no $user_setup"
[ ! -e "$share/language/mysetup.ini" ] ||
    fail "installed krv660-cps wrote its settings into the program files at $share"
sleep 3
if kill -0 "$gui" 2>/dev/null; then
    kill "$gui"
    wait "$gui" 2>/dev/null
else
    wait "$gui"
    status=$?
    fail "installed krv660-cps ended by itself with status $status: $(cat "$scratch/gui.log")"
fi
gui=""

# --- Desktop entry, AppStream data and icons ----------------------------------------------------
desktop=$root/usr/share/applications/org.krv660.cps.desktop
metainfo=$root/usr/share/metainfo/org.krv660.cps.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
    fail "appstreamcli rejects the metainfo: $(cat "$scratch/appstream.log")"
grep -qx 'Exec=krv660-cps' "$desktop" || fail "the desktop entry does not start krv660-cps"
grep -q '^Categories=.*HamRadio;' "$desktop" || fail "the desktop entry is not under HamRadio"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fail "the desktop entry's icon \"$icon\" is not installed"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the installed desktop entry"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] ||
    fail "the metainfo's newest release is $newest, the program is $version"
for png in "$root"/usr/share/icons/hicolor/*x*/apps/*.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    file "$png" | grep -q "PNG image data, ${size%x*} x ${size#*x}," ||
        fail "$png is not a ${size} PNG: $(file -b "$png")"
done

# --- Manual pages -------------------------------------------------------------------------------
man_dir=$root/usr/share/man/man1
for page in "$man_dir"/*.1; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page") renders with warnings: $warnings"
done
# Every option a program's --help names has an entry of its own in the manual page: it is on
# the tag line of a .TP paragraph. ("--name=value" in a help text is a form, not an option.)
# expect_documented PAGE HELP_TEXT
expect_documented() {
    local tags option
    tags=$(awk 'previous == ".TP" { print } { previous = $0 }' "$man_dir/$1" |
        sed 's/\\-/-/g; s/\\f[BIRP]//g; s/"//g')
    sed -E 's/--[a-z-]+=[a-z]+//g' <<<"$2" | grep -oE '(^|[ [,])--?[a-z][a-z-]*' |
        sed 's/^[ [,]//' | sort -u >"$scratch/options"
    while read -r option; do
        grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$tags" ||
            fail "$1 has no entry for $option"
    done <"$scratch/options"
}
expect_documented krv660-radio-sim.1 "$("$bin/krv660-radio-sim" --help)"
expect_documented krv660-cps.1 "$("$bin/krv660-cps" --help 2>&1)"
commands=$("$bin/krv660" --help | sed -n '/^commands:/,$p' | awk 'NR > 1 { print $1 }')
[ -n "$commands" ] || fail "krv660 --help lists no commands"
page=$(sed 's/\\-/-/g' "$man_dir/krv660.1") # a hyphen in a command's name is written \-
for command in $commands; do
    grep -qE "^\.BI? \"?$command( |\"|$)" <<<"$page" ||
        fail "krv660.1 has no entry for the command $command"
    expect_documented krv660.1 "$("$bin/krv660" "$command" --help)"
done
expect_documented krv660.1 "$("$bin/krv660" --help)"

# --- udev rule ----------------------------------------------------------------------------------
rules=$root/usr/lib/udev/rules.d/70-krv660-cables.rules
# The uaccess tag only works in a rule that runs before 73-seat-late.rules.
[[ "$(basename "$rules")" < "73-seat-late.rules" ]] || fail "the udev rule sorts after 73-seat-late"
for cable in 1a86:7523 10c4:ea60 0403:6001 067b:2303; do
    line=$(grep -E "ATTRS\{idVendor\}==\"${cable%:*}\", ATTRS\{idProduct\}==\"${cable#*:}\"" \
        "$rules")
    if ! grep -q 'TAG+="uaccess"' <<<"$line" ||
        ! grep -q 'ENV{ID_MM_DEVICE_IGNORE}="1"' <<<"$line"; then
        fail "the udev rule does not give the cable $cable to the user away from ModemManager"
    fi
done

# --- Debian package -----------------------------------------------------------------------------
if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1; then
    fail "cpack: $(cat "$scratch/cpack.log")"
else
    deb=$(ls "$scratch"/package/krv660_*.deb)
    field() { dpkg-deb --field "$deb" "$1"; }
    expect_output "package name" "krv660" "$(field Package)"
    expect_output "package version" "$version" "$(field Version)"
    expect_output "package section" "hamradio" "$(field Section)"
    [ -n "$(field Maintainer)" ] || fail "the package has no maintainer"
    for library in libqt6widgets6 libqt6serialport6 libc6; do
        field Depends | grep -q "$library" ||
            fail "the package does not depend on $library: $(field Depends)"
    done
    dpkg-deb -x "$deb" "$scratch/unpacked"
    packaged=$(cd "$scratch/unpacked" && find . -type f -o -type l | sed 's|^\./||')
    difference=$(diff <(sort <<<"$expected") <(sort <<<"$packaged"))
    [ -z "$difference" ] || fail "the package's files differ from the expected ones:
$difference"
    file "$scratch/unpacked/usr/bin/krv660-cps" | grep -q ', stripped' ||
        fail "the packaged krv660-cps is not stripped"
    expect_output "packaged krv660 --version" "program files: $scratch/unpacked/usr/share/krv660" \
        "$("$scratch/unpacked/usr/bin/krv660" --version | sed -n 2p)"
fi

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "installed program, desktop files, manual pages, udev rule and package are in order"
