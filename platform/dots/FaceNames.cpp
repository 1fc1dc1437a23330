/*
 * Maps two face names exactly, case included; others pass through unchanged.
 */
#include "FaceNames.h"

std::string InstalledFaceName(const std::string& face) {
  if (face == "MS Sans Serif") {
    return "Liberation Sans";
  }
  if (face == "Times New Roman") {
    return "Liberation Serif";
  }
  return face;
}
