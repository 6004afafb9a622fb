/*
 * Shows a tree of captions beside a panel, and fills the panel with the settings page that belongs
 * to the selected caption. Selecting a node runs tvFramesChange, which has the page made on the
 * first visit through the factory table, filled from the settings and remembered in the node's
 * user data. That user data is the only link from a node to its page, so the code that deletes
 * pages clears it first. OK and Cancel both go through RemoveAll, with and without writing, and
 * every close passes through done. Settings must be set before Execute.
 */
#include "desktop/form_all_settings.h"

#include <QGridLayout>

#include <algorithm>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "desktop/dialog_hooks.h"
#include "desktop/fr_basic.h"
#include "desktop/frame_about.h"
#include "desktop/pages/f_capitalisation.h"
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
#include "base/engine_error.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

// Room for the largest page at the usual font; more where the font is larger.
constexpr int kPanelWidth = 470;
constexpr int kPanelHeight = 400;
constexpr double kUsualFontHeight = 17.0;

struct FrameEntry {
  const char* caption;
  TFrameClass frameClass;
};

// Ties a tree caption to the function that makes its page. A caption in FormCreate or Execute must
// match one here apart from letter case ("Find and Replace" finds "Find and replace"), or its node
// selects no page. Captions must also stay unique, because the lookups stop at the first match.
const FrameEntry kFrames[] = {
    {"Logging", &TfFiles::Create},
    {"Obfuscate", &TfObfuscateSettings::Create},
    {"Clarify", &TfClarify::Create},
    {"Spaces", &TfClarifySpaces::Create},
    {"Indentation", &TfClarifyIndent::Create},
    {"Returns", &TfClarifyReturns::Create},
    {"Blocks", &TfClarifyBlocks::Create},
    {"Align", &TfClarifyAlign::Create},
    {"Capitalisation", &TfCapitalisation::Create},
    {"Object Pascal", &TfrReservedCapsSettings::Create},
    {"Any Word", &TfrAnyCapsSettings::Create},
    {"Exclusions", &TfExcludeFiles::Create},
    {"Find and replace", &TfReplace::Create},
    {"Uses", &TfUses::Create},
    {"About", &TFrameAbout::Create},
    {"Basic", &TfrBasic::Create},
};

// Without a parent the node belongs to nobody yet; the caller has to hand it to the tree, which
// then owns it.
QTreeWidgetItem* Node(const char* caption, QTreeWidgetItem* parent = nullptr) {
  auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem();
  node->setText(0, QLatin1String(caption));
  return node;
}

// Adds a node before its children, which gives the top-to-bottom order that RemoveAll relies on
// when it writes the pages.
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
  // Leaves room for this caption plus 88 pixels: four indentation steps of 19 and 12 more.
  tvFrames->setMinimumWidth(std::max(165, fontMetrics().horizontalAdvance(QStringLiteral("Find and Replace")) + 4 * 19 + 12));
  tvFrames->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  pnlSet = new QFrame(this);
  pnlSet->setFrameShape(QFrame::NoFrame);
  pnlSet->setMinimumSize(kPanelWidth, kPanelHeight);
  auto* panel = new QGridLayout(pnlSet);
  panel->setContentsMargins(0, 0, 0, 0);
  bbOK = new QPushButton(QStringLiteral("OK"), this);
  bbOK->setDefault(true);
  bbCancel = new QPushButton(QStringLiteral("Cancel"), this);

  auto* body = new QHBoxLayout;
  body->addWidget(tvFrames);
  body->addWidget(pnlSet, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(bbOK);
  buttons->addWidget(bbCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
  setSizeGripEnabled(true);
  // Enlarges the dialog in step with the font but never shrinks it. A font 34 pixels high gives 34
  // / 17 = 2, so 470 is added to the width and 400 to the height; one of 17 or less adds nothing.
  const double scale = std::max(1.0, fontMetrics().height() / kUsualFontHeight);
  resize(sizeHint().width() + static_cast<int>(kPanelWidth * (scale - 1)),
         sizeHint().height() + static_cast<int>(kPanelHeight * (scale - 1)));

  connect(tvFrames, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current, QTreeWidgetItem*) { tvFramesChange(current); });
  connect(bbOK, &QPushButton::clicked, this, &TFormAllSettings::bbOKClick);
  connect(bbCancel, &QPushButton::clicked, this, &TFormAllSettings::bbCancelClick);
  FormCreate();
}

// Escape and the window's close button do not go through RemoveAll, so pages can still exist here.
// They are children of pnlSet, and Qt deletes them along with the dialog.
TFormAllSettings::~TFormAllSettings() {
  // Pages still open go without writing.
  for (QTreeWidgetItem* node : AllNodes()) node->setData(0, Qt::UserRole, QVariant());
}

// Builds the nodes both kinds of dialog have; Execute adds the two for the IDE. The order given
// here is also the order in which OK writes the pages, so where two pages store the same setting
// the lower one wins.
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
  // These nodes must be in the tree before the last page is looked up, or a remembered "Basic" or
  // "About" would not be found.
  if (InIde) {
    tvFrames->insertTopLevelItem(0, Node("Basic"));
    tvFrames->addTopLevelItem(Node("About"));
  }
  tvFrames->expandAll();
  // Selecting the node fires the change signal, so the remembered page is made and filled before
  // the dialog appears. An empty or unknown name selects nothing here.
  if (QTreeWidgetItem* node = GetTreeNodeByName(ToQString(Settings->UI().LastSettingsPage)))
    tvFrames->setCurrentItem(node);
  DialogHooks().ExecDialog(*this);
}

TFrameClass TFormAllSettings::GetFrameType(const QString& caption) {
  for (const FrameEntry& entry : kFrames)
    if (caption.compare(QLatin1String(entry.caption), Qt::CaseInsensitive) == 0) return entry.frameClass;
  return nullptr;
}

// The page is stored as a plain QObject pointer and cast back. A null node, or one whose data was
// never set or has been cleared, gives null.
TfrSettingsFrame* TFormAllSettings::FrameOfNode(const QTreeWidgetItem* node) {
  return node ? qobject_cast<TfrSettingsFrame*>(node->data(0, Qt::UserRole).value<QObject*>()) : nullptr;
}

// Does nothing for a node that already has its page, which is how edits survive moving between
// pages. Null nodes and captions without a page are ignored too.
void TFormAllSettings::GetFrameForNode(QTreeWidgetItem* node) {
  if (!node || FrameOfNode(node)) return;
  const TFrameClass frameClass = GetFrameType(node->text(0));
  if (!frameClass) return;
  TfrSettingsFrame* frame = frameClass(pnlSet);
  // The page needs the settings before Read can fill its controls from them.
  frame->Settings = Settings;
  frame->Read();
  // All pages share the one grid cell, so they lie on top of each other and tvFramesChange must
  // keep a single one visible.
  static_cast<QGridLayout*>(pnlSet->layout())->addWidget(frame, 0, 0);
  frame->setGeometry(pnlSet->contentsRect());
  node->setData(0, Qt::UserRole, QVariant::fromValue<QObject*>(frame));
  // This page can ask to jump to another by caption. The jump goes through the tree selection, so
  // the target page is made and shown as if the user had clicked its node.
  if (auto* caps = qobject_cast<TfCapitalisation*>(frame))
    connect(caps, &TfCapitalisation::ShowPage, this, [this](const QString& caption) {
      if (QTreeWidgetItem* target = GetTreeNodeByName(caption)) tvFrames->setCurrentItem(target);
    });
  // Tab in reading order: the tree, the page, then OK and Cancel (a page made later would
  // otherwise come last).
  QList<QWidget*> order{tvFrames};
  // The focus chain is a ring through the whole window, so the walk ends on coming back to the
  // page. Only the page's own widgets that accept Tab are kept.
  for (QWidget* w = frame->nextInFocusChain(); w != frame; w = w->nextInFocusChain())
    if (frame->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) order << w;
  order << bbOK << bbCancel;
  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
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

// Hides the old page before showing the new one. For a node without a page the panel stays blank,
// while CurrentFrame still points to the hidden page.
void TFormAllSettings::tvFramesChange(QTreeWidgetItem* node) {
  GetFrameForNode(node);
  if (CurrentFrame) CurrentFrame->hide();
  if (TfrSettingsFrame* frame = FrameOfNode(node)) {
    frame->show();
    CurrentFrame = frame;
    // The dialog never gets smaller than the page needs.
    const QSize need = frame->minimumSizeHint();
    // Worked out anew for each page: one needing 600 x 300 sets 600 x 400, and a small page after
    // it goes back to 470 x 400.
    pnlSet->setMinimumSize(std::max(kPanelWidth, need.width()), std::max(kPanelHeight, need.height()));
  }
}

// Takes the pages in tree order. The node's data and CurrentFrame are cleared before the page is
// deleted, so neither is left pointing to freed memory.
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

// The pages must write before accept() closes the dialog, so that the settings are complete when
// Execute returns.
void TFormAllSettings::bbOKClick() {
  RemoveAll(true);
  accept();
}

void TFormAllSettings::bbCancelClick() {
  RemoveAll(false);
  reject();
}

// Takes the caption from the tree, not from CurrentFrame, because OK and Cancel have deleted the
// pages by now. Cancel remembers the page as well.
void TFormAllSettings::FormClose() {
  if (!Settings) return;
  if (QTreeWidgetItem* node = tvFrames->currentItem()) Settings->UI().LastSettingsPage = ToStdString(node->text(0));
}

// QDialog brings accept, reject, Escape and the close button together here, so the page is
// remembered on each of these ways out.
void TFormAllSettings::done(int result) {
  FormClose();
  QDialog::done(result);
}

}  // namespace plexor
