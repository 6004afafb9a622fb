/*
 * Builds the about page: read-only text panes, a picture and two link labels on one raised panel,
 * all created in the constructor. The picture and the link labels are plain QLabels without a
 * click signal, so the page installs itself as their event filter and turns a left-button release
 * into the matching click method. Those methods all end in OpenLink, which goes through
 * DialogHooks. The page has no values of its own to load or store.
 */
#include "desktop/frame_about.h"

#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "desktop/dialog_hooks.h"
#include "desktop/standard_images.h"

namespace plexor {

namespace {

QPlainTextEdit* NewTextPane(QWidget* parent, QPalette::ColorRole background) {
  auto* pane = new QPlainTextEdit(parent);
  pane->setReadOnly(true);
  pane->setFrameShape(QFrame::NoFrame);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // QPlainTextEdit paints its background with the Base colour. Replacing Base with the colour of
  // the given role makes the pane look like part of the panel rather than an input field.
  QPalette palette = pane->palette();
  palette.setColor(QPalette::Base, palette.color(background));
  pane->setPalette(palette);
  return pane;
}

// The label's text is the address itself: the click methods read it back with text() and open it,
// so the shown text cannot be changed without changing the target.
QLabel* NewLinkLabel(const QString& address, QWidget* parent) {
  auto* label = new QLabel(address, parent);
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
  label->setPalette(palette);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

}  // namespace

TFrameAbout::TFrameAbout(QWidget* parent) : TfrSettingsFrame(parent) {
  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setAutoFillBackground(true);

  imgOpenSource = new QLabel(Panel1);
  imgOpenSource->setPixmap(ProgramPicture(64));
  imgOpenSource->setFixedSize(68, 68);
  imgOpenSource->setAlignment(Qt::AlignCenter);
  imgOpenSource->setCursor(Qt::PointingHandCursor);
  imgOpenSource->installEventFilter(this);

  mWhat = NewTextPane(Panel1, QPalette::Window);
  // Overrides the wrapping set by NewTextPane: this text carries its own line breaks.
  mWhat->setLineWrapMode(QPlainTextEdit::NoWrap);
  mWhat->setPlainText(QStringLiteral(
      "Version %VERSION%\n"
      "%DATE%\n"
      "\n"
      "Vesk Plexor attempts to standardise and make readable\n"
      "the layout of any Delphi Object Pascal source code,\n"
      "one unit at a time or whole directory trees at once.\n"
      "\n"
      "Written for everyone who has to read other people's code."));

  mWarning = NewTextPane(Panel1, QPalette::Button);
  mWarning->setPlainText(QStringLiteral(
      "This program is still under development and no guarantees are given: make backups of "
      "your source files or use a source control system before you format them.\n"
      "It is free software; its licence is at the address below. More information is on the home page."));
  mWarning->setFixedHeight(92);
  lblLicence = NewLinkLabel(QLatin1String(LicenceAddress), Panel1);
  lblHomePage = NewLinkLabel(QLatin1String(HomePageAddress), Panel1);

  auto* panel = new QGridLayout(Panel1);
  panel->setContentsMargins(6, 6, 6, 6);
  panel->addWidget(imgOpenSource, 0, 0, Qt::AlignTop);
  panel->addWidget(mWhat, 0, 1);
  auto* warning = new QVBoxLayout;
  warning->setSpacing(0);
  warning->addWidget(mWarning);
  warning->addWidget(lblLicence);
  panel->addLayout(warning, 1, 0, 1, 2);
  panel->addWidget(lblHomePage, 2, 0, 1, 2);
  panel->setRowStretch(0, 1);
  panel->setColumnStretch(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Panel1);

  QString text = mWhat->toPlainText();
  // The counts 9 and 6 are the lengths of %VERSION% and %DATE%, so exactly the placeholder is
  // replaced and the first line becomes Version 0.60. The placeholders must stay in the text
  // above, because indexOf gives -1 for a missing one.
  text.replace(text.indexOf(QLatin1String("%VERSION%")), 9, QLatin1String(Version));
  text.replace(text.indexOf(QLatin1String("%DATE%")), 6, QLatin1String(Date));
  mWhat->setPlainText(text);

  lblLicence->installEventFilter(this);
  lblHomePage->installEventFilter(this);
}

bool TFrameAbout::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == imgOpenSource) imgOpenSourceClick();
    if (watched == lblLicence) lblLicenceClick();
    if (watched == lblHomePage) lblHomePageClick();
  }
  // The event is passed on after a click too, so the labels still get their normal handling.
  return TfrSettingsFrame::eventFilter(watched, event);
}

void TFrameAbout::lblHomePageClick() { OpenLink(lblHomePage->text()); }
void TFrameAbout::lblLicenceClick() { OpenLink(lblLicence->text()); }
void TFrameAbout::imgOpenSourceClick() { OpenLink(QLatin1String(SiteAddress)); }

void TFrameAbout::OpenLink(const QString& address) { (void)DialogHooks().OpenUrl(QUrl(address)); }

}  // namespace plexor
