#!/usr/bin/env bash
# Installs Wimbel2 from the folder this script is in, or sets up a PDF reader
# for its user guide. The setup launcher runs it; it can be run by hand too.
#
#   wimbel2-install                 installs the programs and their data
#   wimbel2-install --pdf-reader    makes sure PDF files open in a reader
#
# Installing copies the programs (Wimbel2, its video decoder module
# wimbel2-video.so, Installer and this script) into PREFIX/bin and the data
# they read (catalogues and settings, fonts, the demo media set, the user
# guide) into PREFIX/share/wimbel2, where the installed programs find them.
# PREFIX is ~/.local, or /usr/local when run as root, as `cmake --install`
# would put them; the variable PREFIX chooses another. The files come from a
# build folder (this script in its bin/, CMakeCache.txt beside that) or from
# an installed tree (this script in PREFIX/bin).
#
# Then it writes the key file the launcher reads: the folder of the installed
# Wimbel2 as the value "Path", in $XDG_CONFIG_HOME/wimbel2/registry.ini
# (~/.config when unset), or for root in the first folder of $XDG_CONFIG_DIRS
# (/etc/xdg when unset), so every user's launcher finds it. A player's
# records are never touched: they live in each user's own folder.
set -euo pipefail

readonly key='SOFTWARE\Brightloom\Wimbel Tales\1.00.000'
readonly key_file_name='wimbel2/registry.ini'
# The reader installed when the desktop has none at all.
readonly reader_package='evince'

say() { printf 'wimbel2-install: %s\n' "$*" >&2; }
fail() {
  say "$*"
  exit 1
}

here=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")" && pwd -P)

is_root() { [ "$(id -u)" -eq 0 ]; }

# The folder holding the programs' data in the source of the files.
source_data() {
  if [ -f "$here/../CMakeCache.txt" ]; then
    (cd "$here/.." && pwd -P)
  else
    (cd "$here/../share/wimbel2" 2>/dev/null && pwd -P) || fail "no data beside $here (expected $here/../share/wimbel2)"
  fi
}

target_prefix() {
  if [ -n "${PREFIX:-}" ]; then
    printf '%s\n' "$PREFIX"
  elif is_root; then
    printf '/usr/local\n'
  else
    [ -n "${HOME:-}" ] || fail "HOME is not set: no folder to install into"
    printf '%s/.local\n' "$HOME"
  fi
}

# The folder of the key file: the user's configuration, or for root the
# first system-wide folder.
key_folder() {
  if is_root; then
    local dirs="${XDG_CONFIG_DIRS:-/etc/xdg}"
    local first="${dirs%%:*}"
    case "$first" in /*) printf '%s\n' "$first" ;; *) printf '/etc/xdg\n' ;; esac
  else
    case "${XDG_CONFIG_HOME:-}" in
      /*) printf '%s\n' "$XDG_CONFIG_HOME" ;;
      *) printf '%s/.config\n' "$HOME" ;;
    esac
  fi
}

write_key_file() {
  local folder="$1"
  local file
  file="$(key_folder)/$key_file_name"
  mkdir -p "$(dirname "$file")"
  # Written whole, then put in place, so the launcher never reads half a file.
  local temporary="$file.new.$$"
  {
    printf '; Written by wimbel2-install: where Wimbel2 is installed.\n'
    printf '[%s]\n' "$key"
    printf 'Path=%s\n' "$folder"
  } >"$temporary"
  chmod 644 "$temporary"
  mv -f "$temporary" "$file"
  say "the launcher finds the game through $file"
}

# Copies a folder's contents over the one at $2 (made when missing): files
# already there are replaced, other files there are kept.
copy_folder() {
  local from="$1" to="$2"
  [ -d "$from" ] || return 0
  mkdir -p "$to"
  cp -R -f "$from/." "$to/"
}

install_game() {
  local data prefix bin share
  data=$(source_data)
  prefix=$(target_prefix)
  case "$prefix" in
    /*) ;;
    *) fail "PREFIX must be an absolute folder, not \"$prefix\"" ;;
  esac
  case "$prefix" in
    *$'\n'*) fail "the folder \"$prefix\" holds a line break" ;;
  esac
  bin="$prefix/bin"
  share="$prefix/share/wimbel2"
  [ -x "$here/Wimbel2" ] || fail "no Wimbel2 program beside this script in $here"
  mkdir -p "$bin" "$share" || fail "cannot make $bin and $share"
  bin=$(cd "$bin" && pwd -P)
  share=$(cd "$share" && pwd -P)

  if [ "$bin" = "$here" ]; then
    say "the programs are already in $bin"
  else
    say "installing the programs into $bin"
    local program
    for program in Wimbel2 wimbel2-video.so Installer wimbel2-install; do
      if [ -f "$here/$program" ]; then
        # A running copy keeps its old file: the new one replaces its name.
        cp -f "$here/$program" "$bin/.$program.new.$$"
        chmod 755 "$bin/.$program.new.$$"
        mv -f "$bin/.$program.new.$$" "$bin/$program"
      fi
    done
  fi
  if [ "$share" = "$data" ]; then
    say "the data are already in $share"
  else
    say "installing the data into $share"
    local folder
    for folder in data fonts demo-media Manual; do
      copy_folder "$data/$folder" "$share/$folder"
    done
    # The demo media generator's own record stays where it was made.
    rm -f "$share/demo-media/.generated"
  fi
  write_key_file "$bin"
  say "done: start $bin/Wimbel2"
}

# The desktop's application for PDF files, or nothing.
default_reader() {
  command -v xdg-mime >/dev/null 2>&1 || return 0
  xdg-mime query default application/pdf 2>/dev/null || true
}

# The first installed application that says it opens PDF files.
installed_reader() {
  local dirs="${XDG_DATA_HOME:-$HOME/.local/share}:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
  local dir entry
  local IFS=:
  for dir in $dirs; do
    [ -d "$dir/applications" ] || continue
    for entry in "$dir"/applications/*.desktop; do
      [ -f "$entry" ] || continue
      if grep -qE '^MimeType=(.*;)?application/pdf(;|$)' "$entry"; then
        basename "$entry"
        return 0
      fi
    done
  done
  return 0
}

set_up_reader() {
  local reader
  reader=$(default_reader)
  if [ -n "$reader" ]; then
    say "PDF files already open with $reader"
    return 0
  fi
  command -v xdg-mime >/dev/null 2>&1 || fail "xdg-mime is missing: install the package xdg-utils"
  reader=$(installed_reader)
  if [ -z "$reader" ]; then
    say "no PDF reader is installed; installing $reader_package"
    if is_root; then
      apt-get install -y "$reader_package" || fail "apt-get could not install $reader_package"
    elif command -v pkexec >/dev/null 2>&1; then
      pkexec apt-get install -y "$reader_package" || fail "could not install $reader_package"
    else
      fail "installing a PDF reader needs root: run apt-get install $reader_package as root"
    fi
    reader=$(installed_reader)
    [ -n "$reader" ] || fail "$reader_package was installed but no reader for PDF files was found"
  fi
  xdg-mime default "$reader" application/pdf
  say "PDF files now open with $reader"
}

case "${1:-}" in
  "") install_game ;;
  --pdf-reader) set_up_reader ;;
  *) fail "unknown argument \"$1\" (none installs the game; --pdf-reader sets up a PDF reader)" ;;
esac
