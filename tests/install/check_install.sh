#!/usr/bin/env bash
# check_install.sh tree ROOT BUILD CMAKE: installs BUILD into ROOT as `cmake --install` with
# DESTDIR does for a package (prefix /usr).
# check_install.sh PART ROOT VERSION SOURCE MAN: checks one part of that tree. MAN is "built",
# or why the manual pages (for the part guide: the user's guide) are not. Exits 77 (skipped) with the reason when a tool is missing.
set -uo pipefail
part=$1 root=$2
app=io.github.gsmprog.GSMProg
share=$root/usr/share

failed=0
fail() { echo "FAIL: $*"; failed=1; }
skip() { echo "SKIP: $*"; exit 77; }
need() { command -v "$1" >/dev/null || skip "$1 is not installed (apt-get install $2)"; }
finish() { [ "$failed" -eq 0 ] && echo "$part: all checks pass"; exit "$failed"; }

# Runs a validator: it must succeed and say nothing worse than a hint.
validate()
{
    local out
    out=$("$@" 2>&1)
    local status=$?
    echo "$out"
    [ "$status" -eq 0 ] || fail "$* exits with $status"
    ! grep -qiE '(^|[: ])(error|warning)' <<<"$out" || fail "$* reports errors or warnings"
}

# WIDTH HEIGHT of a PNG file, from its header; nothing when it is no PNG.
png_size()
{
    local b
    b=($(od -An -v -tu1 -N24 "$1")) || return
    [ "${#b[@]}" -eq 24 ] && [ "${b[1]} ${b[2]} ${b[3]}" = "80 78 71" ] || return
    echo "$((b[16] << 24 | b[17] << 16 | b[18] << 8 | b[19]))" \
        "$((b[20] << 24 | b[21] << 16 | b[22] << 8 | b[23]))"
}

# The value of KEY in the desktop file.
desktop_key() { sed -n "s/^$1=//p" "$share/applications/$app.desktop"; }

case $part in
tree)
    build=$3 cmake=$4
    rm -rf "$root"
    DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null || fail "cmake --install"
    finish
    ;;
esac

version=$3 source=$4 man=$5

case $part in
files)
    for program in gsmprog gsmprog-cli gsmprog-sim; do
        [ -x "$root/usr/bin/$program" ] || fail "/usr/bin/$program is not installed"
    done
    for program in gsmprog gsmprog-cli gsmprog-sim; do
        out=$("$root/usr/bin/$program" --version 2>&1)
        [ "$out" = "$program $version" ] || fail "$program --version says \"$out\""
    done

    for file in applications/$app.desktop metainfo/$app.metainfo.xml mime/packages/$app.xml \
        bash-completion/completions/gsmprog-cli doc/gsmprog/copyright; do
        [ -f "$share/$file" ] || fail "/usr/share/$file is not installed"
    done
    gzip -t "$share/doc/gsmprog/changelog.gz" || fail "no changelog.gz in /usr/share/doc/gsmprog"
    if [ "$man" = built ]; then
        for page in gsmprog gsmprog-cli gsmprog-sim; do
            gzip -t "$share/man/man1/$page.1.gz" || fail "no manual page $page(1)"
        done
    else
        echo "manual pages $man"
    fi

    # Every translation of the window compiled and where the installed program looks (beside
    # it, in ../share/gsmprog/translations), and the desktop's texts in the same languages.
    for ts in "$source"/translations/gsmprog_*.ts; do
        language=${ts##*/gsmprog_}
        language=${language%.ts}
        [ -s "$share/gsmprog/translations/gsmprog_$language.qm" ] ||
            fail "no translation gsmprog_$language.qm in /usr/share/gsmprog/translations"
        for key in Name GenericName Comment Keywords; do
            [ -n "$(desktop_key "$key\\[$language\\]")" ] ||
                fail "the menu entry has no $key[$language]"
        done
        grep -q "<summary xml:lang=\"$language\">" "$share/metainfo/$app.metainfo.xml" ||
            fail "the metainfo has no summary in $language"
        grep -q "<comment xml:lang=\"$language\">" "$share/mime/packages/$app.xml" ||
            fail "the file type has no comment in $language"
    done

    # What the menu entry names must be there under that name.
    icon=$(desktop_key Icon)
    exec=$(desktop_key Exec)
    [ -x "$root/usr/bin/${exec%% *}" ] || fail "Exec=$exec names no installed program"
    cmp -s "$source/src/app/icons/zarin64.svg" "$share/icons/hicolor/scalable/apps/$icon.svg" ||
        fail "the scalable icon $icon.svg is not the program's icon"
    for size in 48 128 256; do
        png=$share/icons/hicolor/${size}x$size/apps/$icon.png
        got=$(png_size "$png" 2>/dev/null)
        [ "$got" = "$size $size" ] || fail "$png: expected a $size x $size PNG, got \"$got\""
    done
    type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$share/mime/packages/$app.xml")
    [ "$(desktop_key MimeType)" = "$type;" ] ||
        fail "the menu entry opens \"$(desktop_key MimeType)\", the file type is \"$type\""
    # No placeholder address in anything installed, the programs and the compressed pages too;
    # the programs keep their texts in UTF-16 as well.
    placeholder='example\.(com|org|net)|e\x00x\x00a\x00m\x00p\x00l\x00e\x00\.\x00(c\x00o\x00m|o\x00r\x00g|n\x00e\x00t)\x00'
    while IFS= read -r -d '' file; do
        if [[ $file == *.gz ]]; then
            gzip -dc "$file" | LC_ALL=C grep -qaiP "$placeholder" && fail "${file#$root} names example.com"
        else
            LC_ALL=C grep -qaiP "$placeholder" "$file" && fail "${file#$root} names example.com"
        fi
    done < <(find "$root" -type f -print0)
    metainfo=$share/metainfo/$app.metainfo.xml
    grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app.desktop"
    grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo" ||
        fail "the metainfo has no dated release $version"
    ;;
desktop)
    need desktop-file-validate desktop-file-utils
    validate desktop-file-validate "$share/applications/$app.desktop"
    ;;
metainfo)
    need appstreamcli appstream
    validate appstreamcli validate --no-net "$share/metainfo/$app.metainfo.xml"
    ;;
mime)
    need update-mime-database shared-mime-info
    # A database made of our type alone, as update-mime-database makes it on the desktop.
    data=$(mktemp -d)
    trap 'rm -rf "$data"' EXIT
    mkdir -p "$data/mime/packages"
    cp "$share/mime/packages/$app.xml" "$data/mime/packages/"
    validate env XDG_DATA_DIRS="$data" update-mime-database "$data/mime"
    grep -qx '[0-9]*:application/x-gsmprog-configuration:\*\.cnt' "$data/mime/globs2" ||
        fail "no *.cnt glob in the database"
    # The one magic rule: at offset 0, the header that the programs write (its length in two
    # bytes, then the bytes).
    "$root/usr/bin/gsmprog-cli" new "$data/new.cnt" >/dev/null || fail "gsmprog-cli new"
    header=$(head -c 28 "$data/new.cnt")
    length=$(printf "\\$(printf %03o "${#header}")")
    printf 'MIME-Magic\0\n[80:application/x-gsmprog-configuration]\n>0=\0%s%s\n' \
        "$length" "$header" >"$data/expected"
    cmp -s "$data/expected" "$data/mime/magic" ||
        fail "the magic rule is not the header \"$header\" at offset 0: $(od -c "$data/mime/magic")"
    ;;
man)
    [ "$man" = built ] || skip "manual pages $man"
    need man man-db
    for page in gsmprog gsmprog-cli gsmprog-sim; do
        file=$share/man/man1/$page.1.gz
        warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$page(1) renders with warnings: $warnings"
        MANWIDTH=80 man -l "$file" 2>/dev/null | grep -q "^ *$page - " ||
            fail "$page(1) renders without its NAME line"
        # Text that the markup swallowed (a run of asterisks taken for bold) leaves two blanks
        # inside a line of prose; without justification no other line has them.
        gaps=$(MANWIDTH=80 man --nj --nh -l "$file" 2>/dev/null | sed '1d;$d' |
            grep -n '[^ ]  \+[^ ]')
        [ -z "$gaps" ] || fail "$page(1) has text missing between words: $gaps"
    done
    ;;
guide)
    # MAN says here whether the guide was built, or why not.
    [ "$man" = built ] || skip "user's guide $man"
    guide=$share/doc/gsmprog/guide
    [ -f "$guide/index.html" ] || fail "no user's guide in /usr/share/doc/gsmprog/guide"
    # It reads offline: every picture, style and script is a file beside it, and every link
    # within it leads to a section that is there.
    for target in $(grep -o ' \(src\|href\)="[^"]*"' "$guide/index.html" | sed 's/^ [a-z]*="//;s/"$//'); do
        case $target in
        '#'*) grep -q " id=\"${target#\#}\"" "$guide/index.html" || fail "no section $target" ;;
        *://* | //*) grep -q "src=\"$target\"" "$guide/index.html" && fail "the guide loads $target" ;;
        *) [ -f "$guide/$target" ] || fail "the guide shows $target, which is not installed" ;;
        esac
    done
    grep -qi '<link\|@import\|url(' "$guide/index.html" && fail "the guide loads a style from elsewhere"
    ;;
*)
    echo "unknown part $part"
    exit 2
    ;;
esac
finish
