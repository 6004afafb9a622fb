/*
 * Shows an explanatory text and two buttons that lead to other pages. A click emits ShowPage with
 * a caption; changing the page is left to whatever is connected to the signal.
 */
#include "desktop/pages/f_capitalisation.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace plexor {

TfCapitalisation::TfCapitalisation(QWidget* parent) : TfrSettingsFrame(parent) {
  lblInfo = new QLabel(QStringLiteral("The letter case of words is set on two pages:\n\n"
                                      "Object Pascal: reserved words, directives, constants, operators and "
                                      "types.\n\n"
                                      "Any Word: the words you list, each written the way you list it."),
                       this);
  lblInfo->setWordWrap(true);
  btnObjectPascal = new QPushButton(QStringLiteral("&Object Pascal"), this);
  btnAnyWord = new QPushButton(QStringLiteral("&Any Word"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnObjectPascal);
  buttons->addWidget(btnAnyWord);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(lblInfo);
  layout->addLayout(buttons);
  layout->addStretch(1);
  // The caption is sent without the "&" of the button's text, which marks the shortcut letter
  // there. Renaming a page means changing the string sent here too.
  connect(btnObjectPascal, &QPushButton::clicked, this, [this] { Q_EMIT ShowPage(QStringLiteral("Object Pascal")); });
  connect(btnAnyWord, &QPushButton::clicked, this, [this] { Q_EMIT ShowPage(QStringLiteral("Any Word")); });
}

}  // namespace plexor
