#include "desktop/form_all_settings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "desktop/dialog_hooks.h"
#include "desktop/fr_basic.h"
#include "desktop/frame_about.h"
#include "desktop/pages/f_clarify.h"
#include "desktop/pages/f_clarify_align.h"
#include "desktop/pages/f_clarify_blocks.h"
#include "desktop/pages/f_clarify_indent.h"
#include "desktop/pages/f_clarify_returns.h"
#include "desktop/pages/f_clarify_spaces.h"
#include "desktop/pages/f_exclude_files.h"
#include "desktop/pages/f_files.h"
#include "desktop/pages/f_obfuscate_settings.h"
#include "desktop/pages/f_replace.h"
#include "desktop/pages/f_uses.h"
#include "desktop/pages/fr_any_caps_settings.h"
#include "desktop/pages/fr_reserved_caps_settings.h"
#include "desktop/string_convert.h"
#include "engine/framework/engine_error.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

// Room for the largest page.
constexpr int kPanelWidth = 470;
constexpr int kPanelHeight = 400;

struct FrameEntry {
  const char* caption;
  TFrameClass frameClass;
};

const FrameEntry kFrames[] = {
    {"Logging", &TfFiles::Create},
    {"Obfuscate", &TfObfuscateSettings::Create},
    {"Clarify", &TfClarify::Create},
    {"Spaces", &TfClarifySpaces::Create},
    {"Indentation", &TfClarifyIndent::Create},
    {"Returns", &TfClarifyReturns::Create},
    {"Blocks", &TfClarifyBlocks::Create},
    {"Align", &TfClarifyAlign::Create},
    {"Object Pascal", &TfrReservedCapsSettings::Create},
    {"Any Word", &TfrAnyCapsSettings::Create},
    {"Exclusions", &TfExcludeFiles::Create},
    {"Find and replace", &TfReplace::Create},
    {"Uses", &TfUses::Create},
    {"About", &TFrameAbout::Create},
    {"Basic", &TfrBasic::Create},
};

QTreeWidgetItem* Node(const char* caption, QTreeWidgetItem* parent = nullptr) {
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem();
  node->setText(0, QLatin1String(caption));
  return node;
}

void AddNodes(QTreeWidgetItem* node, QList<QTreeWidgetItem*>& nodes) {
  nodes << node;
  for (int i = 0; i < node->childCount(); ++i) AddNodes(node->child(i), nodes);
}

}  // namespace

TFormAllSettings::TFormAllSettings(QWidget* owner, bool inIde) : QDialog(owner), InIde(inIde) {
  setWindowTitle(QStringLiteral("Vesk Plexor settings"));
  tvFrames = new QTreeWidget(this);
  tvFrames->setHeaderHidden(true);
  tvFrames->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvFrames->setIndentation(19);
  tvFrames->setFixedWidth(165);
  pnlSet = new QFrame(this);
  pnlSet->setFrameShape(QFrame::NoFrame);
  pnlSet->setFixedSize(kPanelWidth, kPanelHeight);
  auto* panel = new QGridLayout(pnlSet);
  panel->setContentsMargins(0, 0, 0, 0);
  bbOK = new QPushButton(QStringLiteral("OK"), this);
  bbOK->setDefault(true);
  bbCancel = new QPushButton(QStringLiteral("Cancel"), this);

  auto* body = new QHBoxLayout;
  body->addWidget(tvFrames);
  body->addWidget(pnlSet);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(bbOK);
  buttons->addWidget(bbCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(tvFrames, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current, QTreeWidgetItem*) { tvFramesChange(current); });
  connect(bbOK, &QPushButton::clicked, this, &TFormAllSettings::bbOKClick);
  connect(bbCancel, &QPushButton::clicked, this, &TFormAllSettings::bbCancelClick);
  FormCreate();
}

TFormAllSettings::~TFormAllSettings() {
  // Pages still open go without writing.
  for (QTreeWidgetItem* node : AllNodes()) node->setData(0, Qt::UserRole, QVariant());
}

void TFormAllSettings::FormCreate() {
  CurrentFrame = nullptr;
  QTreeWidgetItem* clarify = Node("Clarify");
  for (const char* caption : {"Spaces", "Indentation", "Returns", "Blocks", "Align"}) Node(caption, clarify);
  QTreeWidgetItem* caps = Node("Capitalisation", clarify);
  Node("Object Pascal", caps);
  Node("Any Word", caps);
  QTreeWidgetItem* replace = Node("Find and Replace", clarify);
  Node("Uses", replace);
  tvFrames->addTopLevelItems({Node("Logging"), Node("Exclusions"), Node("Obfuscate"), clarify});
}

void TFormAllSettings::Execute() {
  Assert(Settings != nullptr, "TFormAllSettings.Execute: no settings");
  if (InIde) {
    tvFrames->insertTopLevelItem(0, Node("Basic"));
    tvFrames->addTopLevelItem(Node("About"));
  }
  tvFrames->expandAll();
  if (QTreeWidgetItem* node = GetTreeNodeByName(ToQString(Settings->UI().LastSettingsPage)))
    tvFrames->setCurrentItem(node);
  DialogHooks().ExecDialog(*this);
}

TFrameClass TFormAllSettings::GetFrameType(const QString& caption) {
  for (const FrameEntry& entry : kFrames)
    if (caption.compare(QLatin1String(entry.caption), Qt::CaseInsensitive) == 0) return entry.frameClass;
  return nullptr;
}

TfrSettingsFrame* TFormAllSettings::FrameOfNode(const QTreeWidgetItem* node) {
  return node ? qobject_cast<TfrSettingsFrame*>(node->data(0, Qt::UserRole).value<QObject*>()) : nullptr;
}

void TFormAllSettings::GetFrameForNode(QTreeWidgetItem* node) {
  if (!node || FrameOfNode(node)) return;
  const TFrameClass frameClass = GetFrameType(node->text(0));
  if (!frameClass) return;
  TfrSettingsFrame* frame = frameClass(pnlSet);
  frame->Settings = Settings;
  frame->Read();
  static_cast<QGridLayout*>(pnlSet->layout())->addWidget(frame, 0, 0);
  frame->setGeometry(pnlSet->contentsRect());
  node->setData(0, Qt::UserRole, QVariant::fromValue<QObject*>(frame));
}

QList<QTreeWidgetItem*> TFormAllSettings::AllNodes() const {
  QList<QTreeWidgetItem*> nodes;
  for (int i = 0; i < tvFrames->topLevelItemCount(); ++i) AddNodes(tvFrames->topLevelItem(i), nodes);
  return nodes;
}

QTreeWidgetItem* TFormAllSettings::GetTreeNodeByName(const QString& name) const {
  if (name.isEmpty()) return nullptr;
  for (QTreeWidgetItem* node : AllNodes())
    if (node->text(0).compare(name, Qt::CaseInsensitive) == 0) return node;
  return nullptr;
}

void TFormAllSettings::tvFramesChange(QTreeWidgetItem* node) {
  GetFrameForNode(node);
  if (CurrentFrame) CurrentFrame->hide();
  if (TfrSettingsFrame* frame = FrameOfNode(node)) {
    frame->show();
    CurrentFrame = frame;
  }
}

void TFormAllSettings::RemoveAll(bool write) {
  for (QTreeWidgetItem* node : AllNodes()) {
    TfrSettingsFrame* frame = FrameOfNode(node);
    if (!frame) continue;
    node->setData(0, Qt::UserRole, QVariant());
    if (frame == CurrentFrame) CurrentFrame = nullptr;
    if (write) frame->Write();
    delete frame;
  }
}

void TFormAllSettings::bbOKClick() {
  RemoveAll(true);
  accept();
}

void TFormAllSettings::bbCancelClick() {
  RemoveAll(false);
  reject();
}

void TFormAllSettings::FormClose() {
  if (!Settings) return;
  if (QTreeWidgetItem* node = tvFrames->currentItem()) Settings->UI().LastSettingsPage = ToStdString(node->text(0));
}

void TFormAllSettings::done(int result) {
  FormClose();
  QDialog::done(result);
}

}  // namespace plexor
