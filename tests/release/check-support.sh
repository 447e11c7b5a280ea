# What the release checks share, sourced by each after its arguments: a Wine
# prefix of its own under build/, the scripts' Wine set-up with no menu
# entries made on the machine around the prefix, and the small helpers.
#   check_name     what a failure is said by ("release check")
#   check_prefix   the prefix's folder name under build/
#   check_timeout  seconds a single Wine command may take
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

export HALCYRA_WINEPREFIX="$root/build/$check_prefix"
unset DISPLAY
source "$root/scripts/wine-env.sh"
# Shortcuts made in the prefix make no menu entries on the machine around it.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe="
trap halcyra_cleanup EXIT

fail() {
  echo "$check_name: $*" >&2
  exit 1
}
step() { echo "-- $*"; }
wine_bounded() { timeout --kill-after=5 "$check_timeout" "$halcyra_wine" "$@" </dev/null; }
# Waits, bounded, for a started program's process to end.
wait_for_end() { timeout 20 tail --pid="$1" -f /dev/null || fail "the program did not end"; }
# Every file of shipped_files in the folder, byte for byte as packed into
# $shipped.
holds_shipped_files() {
  local file
  for file in "${shipped_files[@]}"; do
    cmp -s "$shipped/$file" "$1/$file" || { echo "not as shipped: $1/$file" >&2; return 1; }
  done
}
