#pragma once
#include <functional>

#include "desktop/frame_drop.h"

namespace plexor {

class TSettings;

// The base of every settings page: it knows the settings object, loads its controls from
// it (Read) and stores them back (Write).
class TfrSettingsFrame : public TFrameDrop {
  Q_OBJECT

 public:
  explicit TfrSettingsFrame(QWidget* parent = nullptr);

  // Raised by CallOnChange, with the page as sender.
  std::function<void(TfrSettingsFrame* sender)> OnChange;
  TSettings* Settings = nullptr;  // not owned

  void CallOnChange();
  virtual void Read() = 0;
  virtual void Write() = 0;

 protected:
  // The settings, or an error naming the operation when the page has none.
  TSettings& CheckedSettings(const char* operation) const;
};

// The page class of a settings page: creates the page with its owner.
using TFrameClass = TfrSettingsFrame* (*)(QWidget* owner);

}  // namespace plexor
