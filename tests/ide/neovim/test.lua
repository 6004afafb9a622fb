-- Drives plexor-lsp from Neovim (0.7 API) and writes "ok" or the failures to $RESULT.
local ws = os.getenv('WS')
local original = os.getenv('ORIGINAL')
local expected = os.getenv('EXPECTED')
local failures = {}
local notes = {}

local function check(ok, what)
  if not ok then table.insert(failures, what) end
end

local function read(path)
  local f = io.open(path, 'rb')
  if not f then return nil end
  local s = f:read('*a')
  f:close()
  return s
end

local function buffer_text(bufnr)
  local lines = vim.api.nvim_buf_get_lines(bufnr, 0, -1, false)
  local text = table.concat(lines, '\n')
  if vim.api.nvim_buf_get_option(bufnr, 'eol') then text = text .. '\n' end
  return text
end

local log_lines = {}
local questions = {}
local answer = 'No'
local handlers = {
  ['window/logMessage'] = function(_, result) table.insert(log_lines, result.message) end,
  ['window/showMessageRequest'] = function(_, result)
    table.insert(questions, result.message)
    return { title = answer }
  end,
}

local function run()
  for _, name in ipairs({ 'Unit1.pas', 'Other.pas', 'sub/Unit2.pas' }) do
    check(read(expected .. '/' .. name) ~= read(original .. '/' .. name), 'the fixture ' .. name .. ' is formatted already')
  end
  local client_id = vim.lsp.start_client({
    name = 'plexor',
    cmd = { os.getenv('PLEXOR_LSP') },
    root_dir = ws,
    handlers = handlers,
  })
  check(client_id ~= nil, 'the client did not start')
  local client = vim.lsp.get_client_by_id(client_id)
  local function open(name)
    vim.cmd('edit ' .. vim.fn.fnameescape(ws .. '/' .. name))
    local bufnr = vim.api.nvim_get_current_buf()
    vim.lsp.buf_attach_client(bufnr, client_id)
    return bufnr
  end

  local unit1 = open('Unit1.pas')
  check(vim.wait(20000, function() return client.initialized end), 'the server did not initialise')
  local commands = client.server_capabilities.executeCommandProvider.commands
  check(vim.deep_equal(commands, { 'plexor.currentSourceFile', 'plexor.allFilesInProject',
    'plexor.allOpenFiles', 'plexor.settings' }), 'commands: ' .. vim.inspect(commands))

  -- Formatting: the buffer becomes what plexor --stdout makes of the file, in one undo step.
  vim.api.nvim_set_current_buf(unit1)
  vim.lsp.buf.formatting_sync(nil, 20000)
  check(buffer_text(unit1) == read(expected .. '/Unit1.pas'), 'formatted buffer differs from plexor --stdout:\n'
    .. buffer_text(unit1))
  check(vim.fn.undotree().seq_last == 1, 'formatting took ' .. vim.fn.undotree().seq_last .. ' undo steps')
  vim.cmd('silent undo')
  check(buffer_text(unit1) == read(original .. '/Unit1.pas'), 'undo did not restore the text')

  -- All open files: the Pascal buffers change, the notes do not, and no file on disk does.
  local other = open('Other.pas')
  local notes_buf = open('Notes.txt')
  local reply = client.request_sync('workspace/executeCommand', { command = 'plexor.allOpenFiles' }, 20000, unit1)
  check(reply and not reply.err, 'allOpenFiles failed: ' .. vim.inspect(reply))
  vim.wait(5000, function() return buffer_text(other) == read(expected .. '/Other.pas') end)
  check(buffer_text(unit1) == read(expected .. '/Unit1.pas'), 'open files: Unit1 buffer not formatted')
  check(buffer_text(other) == read(expected .. '/Other.pas'), 'open files: Other buffer not formatted')
  check(buffer_text(notes_buf) == read(original .. '/Notes.txt'), 'open files: the notes changed')
  for _, name in ipairs({ 'Unit1.pas', 'Other.pas', 'Notes.txt', 'sub/Unit2.pas' }) do
    check(read(ws .. '/' .. name) == read(original .. '/' .. name), 'open files changed the file ' .. name)
  end

  -- The project: declined, nothing changes; accepted, its units change on disk.
  answer = 'No'
  reply = client.request_sync('workspace/executeCommand', { command = 'plexor.allFilesInProject' }, 20000, unit1)
  check(reply and not reply.err, 'project (No) failed: ' .. vim.inspect(reply))
  check(#questions == 1, 'questions asked: ' .. #questions)
  check(questions[1] == 'Vesk Plexor of ' .. ws .. '/Proj.dpr\r\nAre you sure that you want to format all 2 files in the project.',
    'question: ' .. vim.inspect(questions[1]))
  check(read(ws .. '/Unit1.pas') == read(original .. '/Unit1.pas'), 'declined project changed Unit1.pas')
  answer = 'Yes'
  reply = client.request_sync('workspace/executeCommand', { command = 'plexor.allFilesInProject' }, 20000, unit1)
  check(reply and not reply.err, 'project (Yes) failed: ' .. vim.inspect(reply))
  check(read(ws .. '/Unit1.pas') == read(expected .. '/Unit1.pas'), 'project: Unit1.pas not formatted on disk')
  check(read(ws .. '/sub/Unit2.pas') == read(expected .. '/sub/Unit2.pas'), 'project: sub/Unit2.pas not formatted')
  check(read(ws .. '/Other.pas') == read(original .. '/Other.pas'), 'project: Other.pas changed')
  check(read(ws .. '/Proj.dpr') == read(original .. '/Proj.dpr'), 'project: Proj.dpr changed')
  check(buffer_text(other) == read(expected .. '/Other.pas'), 'project: a buffer changed')

  -- The message view.
  check(#log_lines > 0, 'no messages')
  for _, line in ipairs(log_lines) do
    check(line:sub(1, 5) == 'Kiv: ', 'message without Kiv: ' .. line)
  end
  check(vim.tbl_contains(log_lines, 'Kiv: Formatted unit ' .. ws .. '/Unit1.pas'), 'no Formatted unit line')
  check(vim.tbl_contains(log_lines, 'Kiv: Finished processing 2 files'), 'no summary of two files')
  table.insert(notes, #log_lines .. ' message lines')

  vim.lsp.stop_client(client_id)
  check(vim.wait(10000, function() return client.is_stopped() end), 'the server did not stop')
end

local ok, err = pcall(run)
if not ok then table.insert(failures, 'error: ' .. tostring(err)) end
local out = io.open(os.getenv('RESULT'), 'wb')
if #failures == 0 then
  out:write('ok\n' .. table.concat(notes, '\n') .. '\n')
else
  out:write('failed\n' .. table.concat(failures, '\n') .. '\n')
end
out:close()
vim.cmd('qa!')
