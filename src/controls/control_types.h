/*
 * Declares the shared enumerations inside a gadget, so that Qt's meta-object system knows their
 * names, and repeats types and values at namespace level for unqualified use. A new enumerator
 * needs its own constant below to be usable that way.
 */
#pragma once
#include <QObject>

namespace plexor {

// The platform enumerations that several controls share, registered for property editors.
struct TControlTypes {
  // Q_ENUM needs a class with a meta-object; Q_GADGET supplies one without making this a QObject.
  Q_GADGET

 public:
  enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
  Q_ENUM(TScrollStyle)
  enum TAlignment { taLeftJustify, taRightJustify, taCenter };
  Q_ENUM(TAlignment)
  enum TdtKind { dtkDateOnly, dtkTimeOnly, dtkDateTime };
  Q_ENUM(TdtKind)
};

using TScrollStyle = TControlTypes::TScrollStyle;
// Initialized from the enumerator rather than a number, so reordering the enumeration cannot make
// the two disagree.
inline constexpr TScrollStyle ssNone = TControlTypes::ssNone;
inline constexpr TScrollStyle ssHorizontal = TControlTypes::ssHorizontal;
inline constexpr TScrollStyle ssVertical = TControlTypes::ssVertical;
inline constexpr TScrollStyle ssBoth = TControlTypes::ssBoth;
using TAlignment = TControlTypes::TAlignment;
inline constexpr TAlignment taLeftJustify = TControlTypes::taLeftJustify;
inline constexpr TAlignment taRightJustify = TControlTypes::taRightJustify;
inline constexpr TAlignment taCenter = TControlTypes::taCenter;
using TdtKind = TControlTypes::TdtKind;
inline constexpr TdtKind dtkDateOnly = TControlTypes::dtkDateOnly;
inline constexpr TdtKind dtkTimeOnly = TControlTypes::dtkTimeOnly;
inline constexpr TdtKind dtkDateTime = TControlTypes::dtkDateTime;

}  // namespace plexor
