# The libraries' source lists, relative to src/. The build (src/base, src/store, src/engine)
# and the fuzz build (fuzz/CMakeLists.txt) both read them, so a new file is named once: add
# each new .cpp to its folder's group, in order.

set(PLEXOR_BASE_SOURCES
  base/text.cpp
)

set(PLEXOR_STORE_SOURCES
  store/registry_store.cpp
)

set(PLEXOR_ENGINE_SOURCES
  # convert
  engine/convert/code_writer.cpp
  engine/convert/converter.cpp
  engine/convert/file_converter.cpp
  engine/convert/file_reader.cpp
  engine/convert/file_writer.cpp
  engine/convert/run_counts.cpp
  engine/convert/string_converter.cpp
  engine/convert/string_writer.cpp
  engine/convert/unit_prefetcher.cpp
  engine/convert/unit_worker.cpp
  # framework
  engine/framework/buffered_token_processor.cpp
  engine/framework/member_chain.cpp
  engine/framework/pipeline.cpp
  engine/framework/token_buffer.cpp
  engine/framework/token_context.cpp
  engine/framework/token_processor.cpp
  engine/framework/token_source.cpp
  # log
  engine/log/log.cpp
  # the chain
  engine/process_pipeline.cpp
  # the front ends' face
  engine/plexor_engine.cpp
  # processes/align
  engine/processes/align/align_assign.cpp
  engine/processes/align/align_const.cpp
  engine/processes/align/align_statements.cpp
  engine/processes/align/align_type_def.cpp
  engine/processes/align/align_vars.cpp
  # processes/caps
  engine/processes/caps/capitalisation.cpp
  engine/processes/caps/case_change.cpp
  engine/processes/caps/fix_case.cpp
  # processes/indent
  engine/processes/indent/indent_class_def.cpp
  engine/processes/indent/indent_globals.cpp
  engine/processes/indent/indent_procedures.cpp
  engine/processes/indent/indent_uses_clause.cpp
  engine/processes/indent/indenter.cpp
  engine/processes/indent/token_bare_indent.cpp
  # processes/lines
  engine/processes/lines/line_breaker.cpp
  engine/processes/lines/position.cpp
  engine/processes/lines/return_chars.cpp
  engine/processes/lines/space_to_tab.cpp
  engine/processes/lines/tab_to_space.cpp
  # processes/obfuscate
  engine/processes/obfuscate/comment_breaker.cpp
  engine/processes/obfuscate/comment_eater.cpp
  engine/processes/obfuscate/line_rebreaker.cpp
  engine/processes/obfuscate/line_unbreaker.cpp
  engine/processes/obfuscate/remove_indent.cpp
  engine/processes/obfuscate/white_space_eater.cpp
  engine/processes/obfuscate/white_space_eater2.cpp
  # processes/returns
  engine/processes/returns/block_styles.cpp
  engine/processes/returns/line_break_process.cpp
  engine/processes/returns/no_return_after.cpp
  engine/processes/returns/no_return_before.cpp
  engine/processes/returns/remove_blank_lines_after_proc_header.cpp
  engine/processes/returns/remove_blank_lines_in_vars.cpp
  engine/processes/returns/remove_returns_after_begin.cpp
  engine/processes/returns/remove_returns_before_end.cpp
  engine/processes/returns/return_after.cpp
  engine/processes/returns/return_before.cpp
  # processes/spacing
  engine/processes/spacing/no_space_after.cpp
  engine/processes/spacing/no_space_before.cpp
  engine/processes/spacing/single_space_after.cpp
  engine/processes/spacing/single_space_before.cpp
  engine/processes/spacing/space_before_colon.cpp
  # processes/transform
  engine/processes/transform/replace.cpp
  engine/processes/transform/specific_word_caps.cpp
  engine/processes/transform/uses_clause_find_replace.cpp
  engine/processes/transform/uses_clause_insert.cpp
  engine/processes/transform/uses_clause_process.cpp
  engine/processes/transform/uses_clause_remove.cpp
  # processes/warnings
  engine/processes/warnings/warn.cpp
  engine/processes/warnings/warn_assign_to_function_name.cpp
  engine/processes/warnings/warn_case_no_else.cpp
  engine/processes/warnings/warn_destroy.cpp
  engine/processes/warnings/warn_empty_block.cpp
  engine/processes/warnings/warn_real_type.cpp
  # settings
  engine/settings/set_align.cpp
  engine/settings/set_any_word_caps.cpp
  engine/settings/set_base.cpp
  engine/settings/set_caps.cpp
  engine/settings/set_clarify.cpp
  engine/settings/set_file.cpp
  engine/settings/set_indent.cpp
  engine/settings/set_log.cpp
  engine/settings/set_obfuscate.cpp
  engine/settings/set_replace.cpp
  engine/settings/set_returns.cpp
  engine/settings/set_spaces.cpp
  engine/settings/set_ui.cpp
  engine/settings/set_uses.cpp
  engine/settings/settings.cpp
  engine/settings/settings_keys.cpp
  engine/settings/settings_types.cpp
  # tokens
  engine/tokens/code_reader.cpp
  engine/tokens/final_end.cpp
  engine/tokens/format_flags.cpp
  engine/tokens/lexeme_rule.cpp
  engine/tokens/token.cpp
  engine/tokens/token_types.cpp
  engine/tokens/tokeniser.cpp
  engine/tokens/word_table.cpp
)
