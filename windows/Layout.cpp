/*
 * Makes the controls of the windows from design values. Each function has the parent create the
 * control, sets its place and properties, and returns the pointer for the caller to keep in a
 * field. The parent must therefore exist first, so a panel is placed before its contents. No event
 * handlers are attached here; the windows do that once their controls are in place.
 */
#include "Layout.h"

const TFontSpec kWindowFont{"MS Sans Serif", -11, clWindowText};
const TFontSpec kGrayText{"MS Sans Serif", -11, clGray};
const TFontSpec kGrayTitle{"MS Sans Serif", -13, clGray};
const TFontSpec kBlackText{"MS Sans Serif", -11, clBlack};

TLabel* PlaceLabel(TWinControl* parent, const char* name, int left, int top, int width, int height,
                   const std::string& caption) {
  auto* label = parent->Make<TLabel>(name);
  label->SetBounds(left, top, width, height);
  label->SetCaption(caption);
  return label;
}

TLabel* PlaceLabel(TWinControl* parent, const char* name, int left, int top, int width, int height,
                   const std::string& caption, const TFontSpec& font) {
  // Hands over to the overload without a font, so a change to how labels are placed belongs there
  // and reaches both.
  TLabel* label = PlaceLabel(parent, name, left, top, width, height, caption);
  label->SetFont(font);
  return label;
}

TButton* PlaceButton(TWinControl* parent, const char* name, int left, int top, int width,
                     int height, const std::string& caption, const std::string& hint,
                     int tabOrder) {
  auto* button = parent->Make<TButton>(name);
  button->SetBounds(left, top, width, height);
  button->SetCaption(caption);
  button->SetHint(hint);
  // The hint text alone does not bring up the tooltip; this switches it on.
  button->SetShowHint(true);
  button->SetTabOrder(tabOrder);
  return button;
}

TEdit* PlaceEdit(TWinControl* parent, const char* name, int left, int top, int width, int height,
                 const std::string& text, int tabOrder) {
  auto* edit = parent->Make<TEdit>(name);
  edit->SetBounds(left, top, width, height);
  edit->SetText(text);
  // Disabled against typing, yet code can still change the text, which is how the bar handlers
  // show a new value.
  edit->SetEnabled(false);
  edit->SetTabOrder(tabOrder);
  return edit;
}

TPanel* PlacePanel(TWinControl* parent, const char* name, int left, int top, int width, int height,
                   int tabOrder) {
  auto* panel = parent->Make<TPanel>(name);
  panel->SetBounds(left, top, width, height);
  // Ranks the panel among its parent's controls; the controls inside it are numbered separately,
  // again from 0.
  panel->SetTabOrder(tabOrder);
  return panel;
}

TRadioButton* PlaceRadioButton(TWinControl* parent, const char* name, int left, int top, int width,
                               int height, const std::string& caption, const std::string& hint,
                               int tabOrder, bool checked) {
  auto* radio = parent->Make<TRadioButton>(name);
  radio->SetBounds(left, top, width, height);
  radio->SetCaption(caption);
  radio->SetHint(hint);
  radio->SetShowHint(true);
  radio->SetTabOrder(tabOrder);
  // Buttons on the same parent form one group, so the caller passes true for just one of them.
  radio->SetChecked(checked);
  return radio;
}

TScrollBar* PlaceScrollBar(TWinControl* parent, const char* name, TScrollBarKind kind, int left,
                           int top, int width, int height, const TTenthsRange& range,
                           const std::string& hint, int tabOrder) {
  auto* bar = parent->Make<TScrollBar>(name, kind);
  bar->SetBounds(left, top, width, height);
  // All three values are whole tenths, so 3607 stands for 360.7. The bar has no change handler
  // yet, so its start value does not reach the edit box; the caller gives that text itself.
  bar->SetParams(range.Lowest, range.Highest, range.Start);
  bar->SetShownDecimals(1);  // tenths, shown as the edit box beside the bar shows them
  bar->SetHint(hint);
  bar->SetShowHint(true);
  bar->SetTabOrder(tabOrder);
  return bar;
}
