#pragma once
// Internal to the platform: the faces the program names, mapped to installed ones.

#include <QFont>
#include <QString>
#include <string>

// The installed face of a name the program uses (InstalledFaceName), for Qt.
QString MapFace(const std::string& face);
// The same for the fonts that Qt resolves by name itself; once a run, after the Qt application.
void InstallFaceSubstitutes();
// A screen font of a control: a negative height is the character height in pixels,
// a positive one the cell height. "MS Sans Serif" keeps its height and is narrowed to the
// widths the layouts were drawn with.
QFont ScreenFont(const std::string& face, int height);
