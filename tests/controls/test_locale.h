#pragma once
// Every controls test reads numbers, money and dates the way a US English desktop does.
#include <QLocale>

namespace plexor::test {

inline void UseUsEnglishLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

}  // namespace plexor::test
