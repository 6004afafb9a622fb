-- Runs after the README's Neovim configuration (loaded as init.lua): opening a .pas, a .dpr
-- and a .dpk file attaches plexor-lsp to each, and formatting works. Writes "ok" or the
-- failures to $RESULT.
local ws = os.getenv('WS')
local failures = {}

local function check(ok, what)
  if not ok then table.insert(failures, what) end
end

local function run()
  for _, name in ipairs({ 'Unit1.pas', 'Proj.dpr', 'Pack.dpk' }) do
    vim.cmd('edit ' .. vim.fn.fnameescape(ws .. '/' .. name))
    local bufnr = vim.api.nvim_get_current_buf()
    check(vim.bo[bufnr].filetype == 'pascal', name .. ': filetype ' .. vim.inspect(vim.bo[bufnr].filetype))
    local attached = vim.wait(20000, function()
      for _, c in pairs(vim.lsp.buf_get_clients(bufnr)) do
        if c.name == 'plexor' and c.initialized then return true end
      end
      return false
    end)
    check(attached, name .. ': plexor-lsp is not attached')
  end
  local before = table.concat(vim.api.nvim_buf_get_lines(0, 0, -1, false), '\n')
  vim.api.nvim_set_current_buf(vim.fn.bufnr(ws .. '/Unit1.pas'))
  vim.lsp.buf.formatting_sync(nil, 20000)
  local after = table.concat(vim.api.nvim_buf_get_lines(0, 0, -1, false), '\n')
  check(after ~= before, 'Unit1.pas: formatting changed nothing')
end

local ok, err = pcall(run)
if not ok then table.insert(failures, 'error: ' .. tostring(err)) end
local out = io.open(os.getenv('RESULT'), 'wb')
out:write(#failures == 0 and 'ok\n' or ('failed\n' .. table.concat(failures, '\n') .. '\n'))
out:close()
vim.cmd('qa!')
