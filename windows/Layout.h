#pragma once
// Placing the controls of the layout tables: one call a control, design values only.

#include <string>

#include "Controls.h"
#include "SettingRanges.h"

// The window's text, the grey descriptions and the grey option titles.
extern const TFontSpec kWindowFont;
extern const TFontSpec kGrayText;
extern const TFontSpec kGrayTitle;
extern const TFontSpec kBlackText;

constexpr int kNoTab = -1;

TLabel* PlaceLabel(TWinControl* parent, const char* name, int left, int top, int width, int height,
                   const std::string& caption);
TLabel* PlaceLabel(TWinControl* parent, const char* name, int left, int top, int width, int height,
                   const std::string& caption, const TFontSpec& font);
TButton* PlaceButton(TWinControl* parent, const char* name, int left, int top, int width,
                     int height, const std::string& caption, const std::string& hint, int tabOrder);
// A disabled edit: greyed, never focused, skipped by Tab.
TEdit* PlaceEdit(TWinControl* parent, const char* name, int left, int top, int width, int height,
                 const std::string& text, int tabOrder);
TPanel* PlacePanel(TWinControl* parent, const char* name, int left, int top, int width, int height,
                   int tabOrder);
TRadioButton* PlaceRadioButton(TWinControl* parent, const char* name, int left, int top, int width,
                               int height, const std::string& caption, const std::string& hint,
                               int tabOrder, bool checked);
TScrollBar* PlaceScrollBar(TWinControl* parent, const char* name, TScrollBarKind kind, int left,
                           int top, int width, int height, const TTenthsRange& range,
                           const std::string& hint, int tabOrder);
