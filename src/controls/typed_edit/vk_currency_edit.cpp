/*
 * Passes the parent to the base edit and adds nothing else.
 */
#include "controls/typed_edit/vk_currency_edit.h"

namespace plexor {

TVkCurrencyEdit::TVkCurrencyEdit(QWidget* parent) : TCustomFormattedCurrencyEdit(parent) {}

}  // namespace plexor
