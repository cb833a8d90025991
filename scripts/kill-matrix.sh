#!/usr/bin/env bash
# The kill matrix of gsimport's installs, on the real program under strace: a replacing
# import (`--force`) of one data set, of one classic set by a wide one (the whole history),
# and of a whole family (`--all --force`) is killed at
# every rename, exchange (renameat2), fsync, unlink and rmdir in turn, once on a file system
# with an exchange of folders and once as on one without (renameat2 made to fail with
# EINVAL). After each kill the sets in place are whole (old or new) unless the install
# journal is there; then `gsimport --check` of every set (whose first run finishes or undoes
# the install) must pass, and the program directory must equal, byte for byte and entry for
# entry, either the one before the import or the one a clean import makes. Then a full disk
# (a small tmpfs, when this runs as root) and a file-size limit must fail with their reason
# and leave nothing behind.
#
# The fixtures are made here: the demo league for the single set, and a generated league
# of 2-season careers large enough for a family of two sets. With -l DIR the family is made
# from the Lahman files in DIR instead (slow: for a run by hand).
#
# scripts/kill-matrix.sh [-l LAHMAN_DIR] [GSIMPORT]   (default build/bin/gsimport)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
lahman=""
if [ "${1:-}" = "-l" ]; then
    lahman=$2
    shift 2
fi
gsimport=$(realpath "${1:-build/bin/gsimport}")
[ -x "$gsimport" ] || { echo "kill-matrix: no gsimport at $gsimport" >&2; exit 2; }
command -v strace >/dev/null || { echo "kill-matrix: strace is not installed" >&2; exit 2; }

# In memory where there is room: the matrix runs the import a few hundred times.
base=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
work=$(mktemp -d "$base/gs-kill-matrix-XXXXXX")
mounted=""
cleanup() {
    [ -n "$mounted" ] && umount "$mounted" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# --- fixtures ---------------------------------------------------------------------------

# The demo league as Lahman files.
demo_csv() {
    mkdir -p "$1"
    for f in "$root"/tools/gsimport/demo/demo_*.csv; do
        name=$(basename "$f")
        cp "$f" "$1/${name#demo_}"
    done
}

# One more player, of the season $2 only: the new league has other counts than the old one.
add_late_player() {
    local people
    if [ "$(head -1 "$1/People.csv" | awk -F, '{print NF}')" -eq 26 ]; then
        people="\"late9901\",1966,5,5,\"Town\",\"USA\",\"XX\",,,,,,,\"Lee\",\"Latecomer\",\"Lee\",180,72,\"R\",\"R\",\"$2-04-09\",\"late9901\",\"$2-09-30\",\"latel001\",,1966-05-05"
    else
        people="\"late9901\",1966,5,5,\"USA\",,,,,,,,,\"Lee\",\"Latecomer\",\"Lee\",180,72,\"R\",\"R\",\"$2-04-09\",\"$2-09-30\""
    fi
    echo "$people" >>"$1/People.csv"
    echo "\"late9901\",$2,1,\"NYA\",\"AL\",12,30,3,8,1,0,1,4,0,0,2,7,0,0,0,0,1" >>"$1/Batting.csv"
}

# The demo league and $2 generated players of two seasons each, first names $3.
generated_csv() {
    demo_csv "$1"
    awk -v n="$2" -v first="$3" 'BEGIN {
        for (i = 0; i < n; i++) {
            y = 1960 + i % 31
            printf "\"gen%05d\",1940,1,1,\"USA\",,,,,,,,,\"%s\",\"Gen%05d\",\"%s\",180,72,\"R\",\"R\",,\n", i, first, i, first >> (ARGV[1] "/People.csv")
            for (k = 0; k < 2; k++)
                printf "\"gen%05d\",%d,1,\"NYA\",\"AL\",10,20,1,5,1,0,0,2,0,0,1,3,0,0,0,0,0\n", i, y + k >> (ARGV[1] "/Batting.csv")
        }
    }' "$1"
}

single_old=$work/single-old single_new=$work/single-new
demo_csv "$single_old"
demo_csv "$single_new"
add_late_player "$single_new" 1991
family_old=$work/family-old family_new=$work/family-new
if [ -n "$lahman" ]; then
    cp -r "$lahman" "$family_old"
    cp -r "$lahman" "$family_new"
    sed -i 's/"Aaron","Henry Louis"/"Aaron","Henry Louis Jr."/' "$family_new/People.csv"
    add_late_player "$family_new" "$(awk -F, 'NR > 1 && $1 > m { m = $1 } END { print m }' "$lahman/Teams.csv")"
else
    generated_csv "$family_old" 17500 Gene
    generated_csv "$family_new" 17500 Gina
    add_late_player "$family_new" 1991
fi

# The program directories before and after a clean import: the states a kill may leave.
single_args=(--first 1960 --last 1991)
"$gsimport" --lahman "$single_old" "${single_args[@]}" "$work/single-before" AL91 >/dev/null
cp -a "$work/single-before" "$work/single-after"
"$gsimport" --lahman "$single_new" "${single_args[@]}" --force "$work/single-after" AL91 \
    >"$work/single-clean.txt"
"$gsimport" --lahman "$family_old" --all "$work/family-before" >/dev/null
cp -a "$work/family-before" "$work/family-after"
"$gsimport" --lahman "$family_new" --all --force "$work/family-after" >"$work/family-clean.txt"
# The classic set replaced by the new league's whole history, a wide set.
cp -a "$work/single-before" "$work/wide-before"
cp -a "$work/single-before" "$work/wide-after"
"$gsimport" --lahman "$single_new" --force "$work/wide-after" AL91 >"$work/wide-clean.txt"
grep -q "SETUP.REC refreshed" "$work/single-clean.txt" || fail "the single import did not refresh SETUP.REC"
grep -q "SETUP.REC refreshed" "$work/family-clean.txt" || fail "the family import did not refresh SETUP.REC"
grep -q "written in the wide format" "$work/wide-clean.txt" || fail "the whole history is not wide"
grep -q "SETUP.REC refreshed for the wide data set" "$work/wide-clean.txt" ||
    fail "the wide import did not refresh SETUP.REC"
family_sets=$(cd "$work/family-before" && ls -d MLB* | tr '\n' ' ')
echo "family of $(echo $family_sets | wc -w) sets: $family_sets"
grep "SETUP.REC refreshed" "$work/single-clean.txt" "$work/wide-clean.txt" "$work/family-clean.txt" |
    sed 's/.*; SETUP/  SETUP/'

# --- the matrix -------------------------------------------------------------------------

syscalls=(rename renameat2 fsync unlink rmdir)
trace=$(IFS=,; echo "${syscalls[*]}")

# strace options for a mode: with an exchange, or with renameat2 failing as without one.
mode_options() {
    [ "$1" = exchange ] && return 0
    echo "-e inject=renameat2:error=EINVAL"
}

# How often an import makes each system call: name=count lines.
count_calls() {
    local kind=$1 mode=$2
    rm -rf "$work/program"
    cp -a "$work/$kind-before" "$work/program"
    # shellcheck disable=SC2046
    strace -f -qq -o "$work/trace.txt" -e trace="$trace" $(mode_options "$mode") \
        "${import[@]}" >/dev/null 2>&1 || true
    for sc in "${syscalls[@]}"; do
        echo "$sc=$(grep -cE "^[0-9]+ +$sc\(" "$work/trace.txt" || true)"
    done
}

# Every set in place is byte for byte the old or the new one; false otherwise.
sets_whole() {
    local kind=$1 name
    for name in $sets; do
        [ -e "$work/program/$name" ] || continue
        diff -rq "$work/program/$name" "$work/$kind-before/$name" >/dev/null 2>&1 ||
            diff -rq "$work/program/$name" "$work/$kind-after/$name" >/dev/null 2>&1 || return 1
    done
}

run_matrix() {
    local kind=$1 mode=$2 calls sc n count points=0 old=0 new=0 journals=0
    calls=$(count_calls "$kind" "$mode")
    echo "== $kind --force, $mode: $(echo $calls | tr '\n' ' ')"
    for entry in $calls; do
        sc=${entry%%=*}
        count=${entry#*=}
        for ((n = 1; n <= count; n++)); do
            points=$((points + 1))
            local where="$kind, $mode, kill at $sc #$n"
            rm -rf "$work/program"
            cp -a "$work/$kind-before" "$work/program"
            # shellcheck disable=SC2046
            if { strace -f -qq -o /dev/null -e trace="$trace" $(mode_options "$mode") \
                -e inject="$sc":signal=KILL:when="$n" "${import[@]}" >/dev/null; } 2>/dev/null; then
                fail "$where: the import was not killed"
            fi
            local journal=no
            [ -e "$work/program/.gsimport-journal" ] && journal=yes && journals=$((journals + 1))
            # At once: every set in place whole, unless the journal is there for the next run.
            [ $journal = yes ] || sets_whole "$kind" || fail "$where: a set in place is torn"
            # The next run: the check of every set, the first one mending what was left.
            local notes="" name
            for name in $sets; do
                if ! out=$("$gsimport" --check "$work/program" "$name" 2>&1); then
                    # A set of the old state that the kill left absent never existed before.
                    [ -e "$work/$kind-before/$name" ] && fail "$where: --check $name: $out"
                fi
                notes+=$out
            done
            if diff -r "$work/program" "$work/$kind-before" >/dev/null 2>&1; then
                old=$((old + 1))
                [ $journal = no ] || grep -q "undid an install" <<<"$notes" ||
                    fail "$where: undone without saying so"
            elif diff -r "$work/program" "$work/$kind-after" >/dev/null 2>&1; then
                new=$((new + 1))
                [ $journal = no ] || grep -q "finished an install" <<<"$notes" ||
                    fail "$where: finished without saying so"
            else
                fail "$where: the program directory is neither the old nor the new one"
                diff -r "$work/program" "$work/$kind-after" | head -5 >&2 || true
            fi
        done
    done
    echo "   $points kill points: $old left the old sets, $new the new ones;" \
         "$journals left a journal the next run acted on"
}

for mode in exchange renames; do
    sets=AL91
    import=("$gsimport" --lahman "$single_new" "${single_args[@]}" --force "$work/program" AL91)
    run_matrix single "$mode"
    import=("$gsimport" --lahman "$single_new" --force "$work/program" AL91)
    run_matrix wide "$mode"
    sets=$family_sets
    import=("$gsimport" --lahman "$family_new" --all --force "$work/program")
    run_matrix family "$mode"
done

# --- a full disk and a file-size limit --------------------------------------------------

# Only what the program directory held before may be there after a failed import.
same_as() {
    diff -r "$1" "$2" >/dev/null 2>&1
}

disk=$work/disk
mkdir -p "$disk"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=192k tmpfs "$disk" 2>/dev/null; then
    mounted=$disk
    "$gsimport" --lahman "$single_old" "${single_args[@]}" "$disk" AL91 >/dev/null
    cp -a "$disk" "$work/disk-before"
    set +e
    err=$("$gsimport" --lahman "$single_new" "${single_args[@]}" --force "$disk" AL91 2>&1 >/dev/null)
    status=$?
    set -e
    echo "== full disk (tmpfs of 192k): exit $status: $err"
    [ $status -eq 1 ] || fail "full disk: exit $status"
    grep -q "No space left on device" <<<"$err" || fail "full disk: no reason given"
    same_as "$disk" "$work/disk-before" || fail "full disk: the program directory changed"
    umount "$disk"
    mounted=""
else
    echo "== full disk: skipped (mounting a tmpfs needs root)"
fi

limited=$work/limited
set +e
err=$(ulimit -f 16; "$gsimport" --lahman "$single_old" "${single_args[@]}" "$limited" AL91 2>&1 >/dev/null)
status=$?
set -e
echo "== ulimit -f 16: exit $status: $err"
[ $status -eq 1 ] || fail "file-size limit: exit $status"
grep -q "File too large" <<<"$err" || fail "file-size limit: no reason given"
[ -z "$(ls -A "$limited")" ] || fail "file-size limit: left $(ls -A "$limited")"

if [ $failures -gt 0 ]; then
    echo "kill-matrix: $failures failures" >&2
    exit 1
fi
echo "kill-matrix: every kill left the sets whole, old or new, and nothing behind"
