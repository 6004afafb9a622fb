#!/usr/bin/env bash
# Neovim, headless, as the client of plexor-lsp: formats a unit, undoes it, runs the
# open-files and project commands, and checks buffers, files and messages.
# Then the README's Neovim configuration, as init.lua, attaches to .pas, .dpr and .dpk buffers.
# Usage: run.sh PLEXOR_LSP PLEXOR HERE README
set -euo pipefail
lsp=$1 plexor=$2 here=$3 readme=$4
if ! command -v nvim >/dev/null; then
  echo "nvim is not installed: skipped" >&2
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$here/workspace" "$tmp/ws"
cp -r "$here/workspace" "$tmp/original"
mkdir -p "$tmp/config/VeskPlexor" "$tmp/log" "$tmp/expected/sub" "$tmp/data" "$tmp/state" "$tmp/cache"
cat > "$tmp/config/VeskPlexor/settings.reg" <<REG
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Log]
"LogPlace"="2"
"SpecifiedDirectory"="$tmp/log"

[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\File]
"BackupMode"="0"
REG
export XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_STATE_HOME=$tmp/state XDG_CACHE_HOME=$tmp/cache
for f in Unit1.pas Other.pas sub/Unit2.pas; do
  "$plexor" --stdout "$tmp/ws/$f" > "$tmp/expected/$f" 2>/dev/null
done

export PLEXOR_LSP=$lsp WS=$tmp/ws ORIGINAL=$tmp/original EXPECTED=$tmp/expected RESULT=$tmp/result
timeout 120 nvim --headless -n -i NONE -u NONE --noplugin -c "luafile $here/test.lua" </dev/null >"$tmp/nvim.out" 2>&1 || true
if [[ ! -f $tmp/result ]]; then
  echo "Neovim wrote no result" >&2
  cat "$tmp/nvim.out" >&2
  exit 1
fi
if [[ $(head -n1 "$tmp/result") != ok ]]; then
  cat "$tmp/result"
  exit 1
fi
cat "$tmp/result"

# The README's configuration: the lua block after "Neovim 0.7, in `init.lua`", with
# plexor-lsp on PATH as it asks.
awk '/^Neovim 0.7, in `init.lua`/ {found=1} found && /^```lua/ {inblock=1; next} inblock && /^```/ {exit} inblock {print}' \
  "$readme" > "$tmp/init.lua"
if ! grep -q plexor-lsp "$tmp/init.lua"; then
  echo "no Neovim configuration found in $readme" >&2
  exit 1
fi
mkdir -p "$tmp/bin"
ln -s "$lsp" "$tmp/bin/plexor-lsp"
printf 'package p;\nrequires rtl;\ncontains Unit1 in '"'"'Unit1.pas'"'"';\nend.\n' > "$tmp/ws/Pack.dpk"
rm -f "$tmp/result"
(cd "$tmp/ws" && PATH=$tmp/bin:$PATH timeout 120 nvim --headless -n -i NONE -u "$tmp/init.lua" \
  -c "luafile $here/readme_test.lua" </dev/null >"$tmp/nvim2.out" 2>&1) || true
if [[ ! -f $tmp/result || $(head -n1 "$tmp/result") != ok ]]; then
  echo "the README's Neovim configuration:" >&2
  cat "$tmp/result" "$tmp/nvim2.out" >&2 2>/dev/null || true
  exit 1
fi
echo "README configuration: ok"
