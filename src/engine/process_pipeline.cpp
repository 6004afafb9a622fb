#include "engine/process_pipeline.h"

#include <memory>

#include "engine/framework/token_context.h"
#include "engine/processes/align/align_assign.h"
#include "engine/processes/align/align_const.h"
#include "engine/processes/align/align_type_def.h"
#include "engine/processes/align/align_vars.h"
#include "engine/processes/caps/capitalisation.h"
#include "engine/processes/caps/fix_case.h"
#include "engine/processes/indent/indent_class_def.h"
#include "engine/processes/indent/indent_globals.h"
#include "engine/processes/indent/indent_procedures.h"
#include "engine/processes/indent/indent_uses_clause.h"
#include "engine/processes/indent/token_bare_indent.h"
#include "engine/processes/lines/line_breaker.h"
#include "engine/processes/lines/position.h"
#include "engine/processes/lines/return_chars.h"
#include "engine/processes/lines/space_to_tab.h"
#include "engine/processes/lines/tab_to_space.h"
#include "engine/processes/obfuscate/comment_breaker.h"
#include "engine/processes/obfuscate/comment_eater.h"
#include "engine/processes/obfuscate/line_rebreaker.h"
#include "engine/processes/obfuscate/line_unbreaker.h"
#include "engine/processes/obfuscate/remove_indent.h"
#include "engine/processes/obfuscate/white_space_eater.h"
#include "engine/processes/obfuscate/white_space_eater2.h"
#include "engine/processes/returns/block_styles.h"
#include "engine/processes/returns/no_return_after.h"
#include "engine/processes/returns/no_return_before.h"
#include "engine/processes/returns/remove_blank_lines_after_proc_header.h"
#include "engine/processes/returns/remove_blank_lines_in_vars.h"
#include "engine/processes/returns/remove_returns_after_begin.h"
#include "engine/processes/returns/remove_returns_before_end.h"
#include "engine/processes/returns/return_after.h"
#include "engine/processes/returns/return_before.h"
#include "engine/processes/spacing/no_space_after.h"
#include "engine/processes/spacing/no_space_before.h"
#include "engine/processes/spacing/single_space_after.h"
#include "engine/processes/spacing/single_space_before.h"
#include "engine/processes/spacing/space_before_colon.h"
#include "engine/processes/transform/replace.h"
#include "engine/processes/transform/specific_word_caps.h"
#include "engine/processes/transform/uses_clause_find_replace.h"
#include "engine/processes/transform/uses_clause_insert.h"
#include "engine/processes/transform/uses_clause_remove.h"
#include "engine/processes/warnings/warn_assign_to_function_name.h"
#include "engine/processes/warnings/warn_case_no_else.h"
#include "engine/processes/warnings/warn_destroy.h"
#include "engine/processes/warnings/warn_empty_block.h"
#include "engine/processes/warnings/warn_real_type.h"

namespace plexor {

// The order matters: spaces and returns are settled before lines are broken, lines are
// broken before indentation, indentation before alignment, and positions are recomputed
// before every process that reads columns.
TTokenProcessPipeline::TTokenProcessPipeline() {
  // Later processes read a token's section and bracket level, as TAlignConst does with
  // DeclarationSection, so the context has to be worked out before they see the token. The
  // trailing numbers only give the place in the chain; inserting a process means renumbering those
  // after it.
  Add(std::make_unique<TTokenContext>());                     // 1
  Add(std::make_unique<TTokenBareIndent>());                  // 2
  Add(std::make_unique<TCommentBreaker>());                   // 3
  Add(std::make_unique<TCommentEater>());                     // 4
  Add(std::make_unique<TLineUnbreaker>());                    // 5
  Add(std::make_unique<TFixCase>());                          // 6
  Add(std::make_unique<TRemoveIndent>());                     // 7
  Add(std::make_unique<TWhiteSpaceEater>());                  // 8
  Add(std::make_unique<TWhiteSpaceEater2>());                 // 9
  Add(std::make_unique<TLineRebreaker>());                    // 10
  Add(std::make_unique<TCapitalisation>());                   // 11
  // Follows TCapitalisation, so a spelling set here is not overwritten by the general case rules.
  Add(std::make_unique<TSpecificWordCaps>());                 // 12
  Add(std::make_unique<TReplace>());                          // 13
  Add(std::make_unique<TUsesClauseFindReplace>());            // 14
  Add(std::make_unique<TUsesClauseRemove>());                 // 15
  Add(std::make_unique<TUsesClauseInsert>());                 // 16
  Add(std::make_unique<TTabToSpace>());                       // 17
  Add(std::make_unique<TSpaceToTab>());                       // 18
  Add(std::make_unique<TReturnCharsProcess>());               // 19
  Add(std::make_unique<TPosition>());                         // 20
  Add(std::make_unique<TReturnBefore>());                     // 21
  // A return put in before a token moves it and the rest of its line to new columns, so positions
  // are taken again before TReturnAfter.
  Add(std::make_unique<TPosition>());                         // 22
  Add(std::make_unique<TReturnAfter>());                      // 23
  Add(std::make_unique<TBlockStyles>());                      // 24
  Add(std::make_unique<TRemoveReturnsAfterBegin>());          // 25
  Add(std::make_unique<TRemoveReturnsBeforeEnd>());           // 26
  // A blank line closes an alignment block, so one removed here no longer splits a run of
  // variables when TAlignVars reaches it.
  Add(std::make_unique<TRemoveBlankLinesInVars>());           // 27
  Add(std::make_unique<TRemoveBlankLinesAfterProcHeader>());  // 28
  Add(std::make_unique<TNoReturnBefore>());                   // 29
  Add(std::make_unique<TNoReturnAfter>());                    // 30
  // Spacing has to be settled before the aligners run: their padding is an ordinary white space
  // token, often several blanks wide, which a later spacing rule could shrink again.
  Add(std::make_unique<TSingleSpaceBefore>());                // 31
  Add(std::make_unique<TSingleSpaceAfter>());                 // 32
  Add(std::make_unique<TSpaceBeforeColon>());                 // 33
  Add(std::make_unique<TNoSpaceBefore>());                    // 34
  Add(std::make_unique<TNoSpaceAfter>());                     // 35
  Add(std::make_unique<TPosition>());                         // 36
  Add(std::make_unique<TLineBreaker>());                      // 37
  Add(std::make_unique<TPosition>());                         // 38
  Add(std::make_unique<TIndentProcedures>());                 // 39
  Add(std::make_unique<TPosition>());                         // 40
  Add(std::make_unique<TIndentGlobals>());                    // 41
  Add(std::make_unique<TPosition>());                         // 42
  Add(std::make_unique<TIndentUsesClause>());                 // 43
  Add(std::make_unique<TPosition>());                         // 44
  Add(std::make_unique<TIndentClassDef>());                   // 45
  Add(std::make_unique<TPosition>());                         // 46
  // An aligner compares XPosition values and pads up to the chosen column: with ":=" at 12 and 15
  // and limits that allow 15, the first gets three blanks. Indenting one of the lines afterwards
  // would pull the pair apart, so the indenters come first.
  Add(std::make_unique<TAlignAssign>());                      // 47
  // Padding shifts whatever stands to its right on the line, so the next aligner needs columns
  // measured anew.
  Add(std::make_unique<TPosition>());                         // 48
  Add(std::make_unique<TAlignConst>());                       // 49
  Add(std::make_unique<TPosition>());                         // 50
  // Tests for the same "=" as TAlignConst, but its blocks start only in dsType and the other's
  // only in dsConst, so they do not compete for a declaration.
  Add(std::make_unique<TAlignTypeDef>());                     // 51
  Add(std::make_unique<TPosition>());                         // 52
  Add(std::make_unique<TAlignVars>());                        // 53
  Add(std::make_unique<TPosition>());                         // 54
  // The warnings come after the last layout process, so the tokens they receive already have their
  // final breaks, indentation and alignment.
  Add(std::make_unique<TWarnRealType>());                     // 55
  Add(std::make_unique<TWarnDestroy>());                      // 56
  Add(std::make_unique<TWarnCaseNoElse>());                   // 57
  Add(std::make_unique<TWarnEmptyBlock>());                   // 58
  Add(std::make_unique<TWarnAssignToFunctionName>());         // 59
}

}  // namespace plexor
