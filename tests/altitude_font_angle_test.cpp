/*
 * Checks that SetFontAngle turns a canvas's font through its escapement and leaves the other
 * fields of the description as they were. The first test reads the result both from the logical
 * font behind the handle and from the font object, so the two have to agree. The last test goes
 * the other way: a face or height set after the angle brings the escapement back to 0, so turned
 * text needs its angle set last.
 */
#include "FontAngle.h"

#include <gtest/gtest.h>

#include <cstring>

#include "FontHandles.h"

namespace {

LOGFONTA Describe(TCanvas& canvas) {
  LOGFONTA font{};
  EXPECT_EQ(GetObjectA(canvas.Font()->Handle(), sizeof(font), &font),
            static_cast<int>(sizeof(font)));
  return font;
}

// A description with every field away from its default, so that a field lost on the way shows.
LOGFONTA Unusual() {
  LOGFONTA font{};
  font.lfHeight = 81;
  font.lfWidth = 33;
  font.lfEscapement = 450;
  font.lfOrientation = 123;
  font.lfWeight = 700;
  font.lfItalic = 1;
  font.lfUnderline = 1;
  font.lfStrikeOut = 1;
  font.lfCharSet = 2;
  font.lfOutPrecision = 3;
  font.lfClipPrecision = 4;
  font.lfQuality = 5;
  font.lfPitchAndFamily = 6;
  // strncpy fills the rest of the array with zeros, so the byte comparison in the first test meets
  // no stray characters behind the name.
  std::strncpy(font.lfFaceName, "Times New Roman", sizeof(font.lfFaceName) - 1);
  return font;
}

TEST(SetFontAngle, ChangesTheEscapementAlone) {
  const struct {
    const char* name;
    std::uint16_t angle;
    std::int32_t escapement;
  } cases[] = {
      {"upright", 0, 0},
      {"reading down", 2700, 2700},
      {"reading up", 900, 900},
      {"upside down", 1800, 1800},
      {"zero-extended, never negative", 65535, 65535},
      {"top bit set", 32768, 32768},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCanvas canvas;
    const LOGFONTA before = Unusual();
    canvas.Font()->SetHandle(CreateFontIndirectA(&before));
    SetFontAngle(&canvas, c.angle);
    LOGFONTA after = Describe(canvas);
    // The angle is unsigned: read as signed 16-bit numbers, 65535 would arrive as -1 and 32768 as
    // -32768.
    EXPECT_EQ(after.lfEscapement, c.escapement);
    EXPECT_EQ(canvas.Font()->Escapement(), c.escapement);
    // With the one permitted difference taken back, the comparison can cover the whole structure
    // at once.
    after.lfEscapement = before.lfEscapement;
    EXPECT_EQ(std::memcmp(&after, &before, sizeof(before)), 0) << "another field changed";
  }
}

TEST(SetFontAngle, KeepsTheFaceAndHeightSetBefore) {
  TCanvas canvas;
  canvas.Font()->SetHeight(81);
  canvas.Font()->SetName("Times New Roman");
  const LOGFONTA upright = Describe(canvas);
  for (const std::uint16_t angle : {0, 2700, 900, 1800}) {
    SetFontAngle(&canvas, angle);
    EXPECT_EQ(canvas.Font()->Name(), "Times New Roman") << angle;
    EXPECT_EQ(canvas.Font()->Height(), 81) << angle;
    EXPECT_EQ(Describe(canvas).lfWeight, upright.lfWeight) << angle;
    EXPECT_EQ(Describe(canvas).lfCharSet, upright.lfCharSet) << angle;
  }
}

TEST(SetFontAngle, SettingFaceOrHeightAfterwardsStandsTheFontUpright) {
  const struct {
    const char* name;
    void (*set)(TFont&);
  } cases[] = {
      {"face", [](TFont& font) { font.SetName("Times New Roman"); }},
      {"height", [](TFont& font) { font.SetHeight(18); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCanvas canvas;
    SetFontAngle(&canvas, 1800);
    ASSERT_EQ(canvas.Font()->Escapement(), 1800);
    c.set(*canvas.Font());
    EXPECT_EQ(canvas.Font()->Escapement(), 0);
  }
}

}  // namespace
