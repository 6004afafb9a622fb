/*
 * Edits five line break styles, each in a radio group with the same three choices. Read and Write
 * pass every group through ReadStyle and WriteStyle, which convert between an item's position and
 * a TBlockNewLineStyle value. The settings change only in Write.
 */
#include "desktop/pages/f_clarify_blocks.h"

#include <QGridLayout>

#include "engine/settings/settings.h"

namespace plexor {

namespace {

// The order of the items carries meaning: the position is cast to TBlockNewLineStyle, so "Always"
// stands for value 0 and "Never" for 2. Reordering the texts without the enumeration would store
// the wrong style.
TRadioGroup* NewStyleGroup(const QString& caption, QWidget* parent) {
  return new TRadioGroup(caption, {QStringLiteral("Always"), QStringLiteral("Leave as is"), QStringLiteral("Never")},
                         parent);
}

void ReadStyle(TRadioGroup* group, TBlockNewLineStyle style) { group->SetItemIndex(style); }

// A negative index means that no item is chosen; the setting then keeps its old value instead of
// receiving one outside the enumeration.
void WriteStyle(const TRadioGroup* group, TBlockNewLineStyle& style) {
  if (group->ItemIndex() >= 0) style = static_cast<TBlockNewLineStyle>(group->ItemIndex());
}

}  // namespace

TfClarifyBlocks::TfClarifyBlocks(QWidget* parent) : TfrSettingsFrame(parent) {
  lblBlocks = new QLabel(QStringLiteral("Block styles: use a new line at"), this);
  rgBlockBegin = NewStyleGroup(QStringLiteral("Block with begin"), this);
  rgBlock = NewStyleGroup(QStringLiteral("Block without begin"), this);
  rgLabelBegin = NewStyleGroup(QStringLiteral("Label with begin"), this);
  rgLabel = NewStyleGroup(QStringLiteral("Label without begin"), this);
  rgEndElse = NewStyleGroup(QStringLiteral("between end and else"), this);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(lblBlocks, 0, 0, 1, 2);
  layout->addWidget(rgBlockBegin, 1, 0);
  layout->addWidget(rgBlock, 2, 0);
  layout->addWidget(rgEndElse, 3, 0);
  layout->addWidget(rgLabelBegin, 1, 1);
  layout->addWidget(rgLabel, 2, 1);
  // The empty row below the groups takes the spare height, so they stay together at the top.
  layout->setRowStretch(4, 1);
}

void TfClarifyBlocks::Read() {
  TSetReturns& returns = CheckedSettings("TfClarifyBlocks.Read").Returns();
  ReadStyle(rgBlockBegin, returns.BlockBegin);
  ReadStyle(rgBlock, returns.Block);
  ReadStyle(rgLabelBegin, returns.LabelBegin);
  ReadStyle(rgLabel, returns.Label);
  ReadStyle(rgEndElse, returns.EndElse);
}

void TfClarifyBlocks::Write() {
  TSetReturns& returns = CheckedSettings("TfClarifyBlocks.Write").Returns();
  WriteStyle(rgBlockBegin, returns.BlockBegin);
  WriteStyle(rgBlock, returns.Block);
  WriteStyle(rgLabelBegin, returns.LabelBegin);
  WriteStyle(rgLabel, returns.Label);
  WriteStyle(rgEndElse, returns.EndElse);
}

}  // namespace plexor
