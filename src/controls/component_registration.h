#pragma once
#include <vector>

class QWidget;

namespace plexor {

// One component the package offers to form designers.
struct TComponentClass {
  const char* ClassName;      // as the palette shows it
  const char* QualifiedName;  // as code and form files name it
  const char* IncludeFile;
  const char* Description;
  QWidget* (*Create)(QWidget* parent);
};

// The palette page every component of the package appears on.
inline constexpr const char* PalettePage = "Vesk";

// "VeskControls", or "VeskControls6" for the second package.
const char* PackageName();

// The package's components, in the order they appear on the palette page.
const std::vector<TComponentClass>& Register();

}  // namespace plexor
