#!/usr/bin/env bash
# completion.sh SCRIPT: sources the bash completion for gsmprog-cli and checks what it offers
# for a table of command lines, in a scratch folder with a few files of each kind.
set -uo pipefail
script=$1
source "$script" || exit 1

work=$(mktemp -d)
dev=$(mktemp -d)
trap 'rm -rf "$work" "$dev"' EXIT
cd "$work" || exit 1
touch a.cnt B.CNT b.json c.txt d.pdf 'with space.cnt' units.csv
mkdir sub

# The completions for LINE (the word under the cursor is the last one; a trailing blank starts
# an empty word), sorted, one a line.
complete_line()
{
    local line=$1
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _gsmprog_cli
    printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | LC_ALL=C sort
}

# A device folder with virtual consoles beside the serial lines: only the lines are offered.
mkdir -p "$dev/serial/by-id" "$dev/pts"
touch "$dev"/{tty,tty0,tty1,tty63,ttyS0,ttyS1,ttyUSB0,ttyACM0,console,pts/0}
touch "$dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0"
_gsmprog_cli_dev=$dev
lines=$dev/ttyACM0,$dev/ttyS0,$dev/ttyS1,$dev/ttyUSB0,$dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0
ttys=$dev/ttyS0,$dev/ttyS1,$dev/ttyUSB0,$dev/ttyACM0
coms=COM1,COM2,COM3,COM4,COM5,COM6,COM7,COM8

# command line | every completion, comma-separated ("" for none)
cases=(
    "gsmprog-cli |--help,--version,compare,diff,export,help,import,new,pdf,ports,program,read,show"
    "gsmprog-cli pro|program"
    "gsmprog-cli --v|--version"
    "gsmprog-cli show |B.CNT,a.cnt,sub,with space.cnt"
    "gsmprog-cli show w|with space.cnt"
    "gsmprog-cli import |b.json,sub"
    "gsmprog-cli import b.json |B.CNT,a.cnt,sub,with space.cnt"
    "gsmprog-cli diff a.cnt |B.CNT,a.cnt,sub,with space.cnt"
    "gsmprog-cli diff a.cnt a.cnt |"
    "gsmprog-cli ports |bind,unbind"
    "gsmprog-cli ports bind |$coms"
    "gsmprog-cli ports unbind CO|$coms"
    "gsmprog-cli ports unbind COM2 |"
    "gsmprog-cli ports bind COM2 |$lines"
    "gsmprog-cli ports bind COM2 $dev/tty|$ttys"
    "gsmprog-cli ports list |"
    "gsmprog-cli new --|--help"
    "gsmprog-cli read --|--help,--operator,--port,--record,--trace"
    "gsmprog-cli program --|--help,--operator,--port,--record,--set,--trace,--units,--watch"
    "gsmprog-cli compare --|--help,--operator,--port,--record,--set,--trace,--units"
    "gsmprog-cli program a.cnt --units |sub,units.csv"
    "gsmprog-cli program a.cnt --operator |"
    "gsmprog-cli program --set Phone1=1 --record log.csv |B.CNT,a.cnt,sub,with space.cnt"
    "gsmprog-cli program a.cnt --port |$coms,$lines"
    "gsmprog-cli compare -p CO|$coms"
    "gsmprog-cli compare --port $dev/ttyU|$dev/ttyUSB0"
    "gsmprog-cli read -p $dev/ser|$dev/serial/by-id/usb-FTDI_FT232R_A1-if00-port0"
    "gsmprog-cli program --port COM2 |B.CNT,a.cnt,sub,with space.cnt"
    "gsmprog-cli read x.cnt --trace |B.CNT,a.cnt,b.json,c.txt,d.pdf,sub,units.csv,with space.cnt"
    "gsmprog-cli pdf |B.CNT,a.cnt,sub,with space.cnt"
    "gsmprog-cli pdf a.cnt |d.pdf,sub"
    "gsmprog-cli pdf a.cnt d.pdf --|--help,--include-password,--page-size"
    "gsmprog-cli pdf --page-size |A4,Letter"
    "gsmprog-cli pdf --page-size A4 a.cnt |d.pdf,sub"
)

failed=0
for row in "${cases[@]}"; do
    line=${row%%|*}
    expected=$(tr ',' '\n' <<<"${row#*|}" | sed '/^$/d' | LC_ALL=C sort)
    actual=$(complete_line "$line")
    if [[ $actual != "$expected" ]]; then
        failed=1
        printf 'FAIL "%s"\n  expected: %s\n  got:      %s\n' "$line" \
            "$(paste -sd, <<<"$expected")" "$(paste -sd, <<<"$actual")"
    fi
done
[[ $failed -eq 0 ]] && echo "all ${#cases[@]} command lines complete as expected"
exit "$failed"
