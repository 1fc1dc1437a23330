#pragma once
// How the windows come out on screen, for layout checks: pictures of a form and the room that
// each caption needs in the font actually used.

#include <string>

#include "Controls.h"

class TForm;

// The width a control's caption takes on screen and the width the control leaves for it, in
// pixels. Labels, buttons, radio buttons and edits; for any other control all are 0.
struct TCaptionRoom {
  int Needed = 0;
  int Available = 0;
  int TextHeight = 0;  // the font's line height
};
TCaptionRoom CaptionRoom(const TControl& control);

// Renders the form's client area as it would be drawn on screen and writes it as a PNG file;
// false if the file could not be written.
bool SaveFormPicture(TForm& form, const std::string& path);
