#pragma once
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

#include "desktop/fr_settings_frame.h"

namespace plexor {

// The version, the date, what the program is for, a warning and two links.
class TFrameAbout : public TfrSettingsFrame {
  Q_OBJECT

 public:
  static constexpr const char* Version = "0.60";
  static constexpr const char* Date = "September 2001";
  static constexpr const char* SiteAddress = "https://vesk.example.org/";
  static constexpr const char* LicenceAddress = "https://vesk.example.org/plexor/licence.html";
  static constexpr const char* HomePageAddress = "https://vesk.example.org/plexor/";

  explicit TFrameAbout(QWidget* parent = nullptr);
  static TfrSettingsFrame* Create(QWidget* owner) { return new TFrameAbout(owner); }

  QFrame* Panel1;
  QLabel* imgOpenSource;
  QPlainTextEdit* mWhat;
  QPlainTextEdit* mWarning;
  QLabel* lblLicence;
  QLabel* lblHomePage;

  void Read() override {}
  void Write() override {}

  void lblHomePageClick();
  void lblLicenceClick();
  void imgOpenSourceClick();
  // Opens the address in the web browser; an address that cannot be opened does nothing.
  static void OpenLink(const QString& address);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace plexor
