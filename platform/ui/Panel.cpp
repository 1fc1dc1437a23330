/*
 * Makes the panel's view once its base part is constructed.
 */
#include "Panel.h"

TPanel::TPanel(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name)) {
  MakeView();
}
