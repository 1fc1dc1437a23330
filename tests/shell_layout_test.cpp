// The four windows as drawn: every control inside its window or panel, nothing on top of
// anything else, every caption whole in the font actually used. Pictures go to shots/ in the
// test folder for a person to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FormPictures.h"
#include "ShellWindows.h"
#include "TestSession.h"

namespace {

struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

std::string Describe(const TControl& control, const Box& box) {
  return control.Name() + " [" + std::to_string(box.left) + "," + std::to_string(box.top) + " - " +
         std::to_string(box.right) + "," + std::to_string(box.bottom) + ")";
}

// What a control covers in its parent: a label covers its line of text, whatever size it was
// given (the design lets label boxes touch by a pixel).
Box Covered(const TControl& control) {
  int width = control.Width();
  int height = control.Height();
  if (dynamic_cast<const TLabel*>(&control) != nullptr) {
    width = CaptionRoom(control).Needed;
    height = CaptionRoom(control).TextHeight;
  }
  return {control.Left(), control.Top(), control.Left() + width, control.Top() + height};
}

// Checks the children of one container against its client area of width x height and against
// each other, then goes into the panels.
void CheckContainer(const TWinControl& container, int width, int height) {
  const auto& children = container.Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const TControl& control = *children[i];
    const Box box = Covered(control);
    SCOPED_TRACE(container.Name() + " / " + Describe(control, box));
    EXPECT_GE(box.left, 0);
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.right, width) << "beyond the right edge of " << container.Name();
    EXPECT_LE(box.bottom, height) << "beyond the bottom edge of " << container.Name();

    const TCaptionRoom room = CaptionRoom(control);
    if (room.TextHeight > 0) {
      EXPECT_LE(room.Needed, room.Available) << "caption clipped";
      EXPECT_LE(room.TextHeight, control.Height()) << "caption taller than its control";
    }
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      const Box other = Covered(*children[j]);
      EXPECT_FALSE(box.Overlaps(other)) << "covers " << Describe(*children[j], other);
    }
    if (auto* panel = dynamic_cast<const TWinControl*>(&control)) {
      CheckContainer(*panel, panel->Width(), panel->Height());
    }
  }
}

TEST(Layout, EveryControlAndCaptionFitsItsWindow) {
  TestSession session;
  std::filesystem::create_directories("shots");
  for (TForm* form : {static_cast<TForm*>(frmMain), static_cast<TForm*>(frmCalibrate),
                      static_cast<TForm*>(frmAltitude), static_cast<TForm*>(frmAzimuth)}) {
    SCOPED_TRACE(form->Name());
    CheckContainer(*form, form->ClientWidth(), form->ClientHeight());
    const std::string picture = "shots/" + form->Name() + ".png";
    EXPECT_TRUE(SaveFormPicture(*form, picture)) << picture;
  }
}

TEST(Layout, ClientAreasAreTheDesignSizesLessTheClassicFrame) {
  TestSession session;
  const struct {
    TForm* form;
    int clientWidth, clientHeight;
  } cases[] = {
      {frmMain, 427, 149},
      {frmCalibrate, 401, 351},
      {frmAltitude, 639, 306},
      {frmAzimuth, 487, 303},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form->Name());
    EXPECT_EQ(c.form->ClientWidth(), c.clientWidth);
    EXPECT_EQ(c.form->ClientHeight(), c.clientHeight);
  }
}

TEST(Layout, LongestTextsStillFitTheirPlaces) {
  TestSession session;
  // The texts at their widest: four-digit resolutions and the longest strip.
  for (const ToolWindow& tool : ToolWindows()) {
    tool.hsbDotsPerInchHor->SetPosition(32000);
    tool.vsbDotsPerInchVer->SetPosition(32000);
  }
  frmAltitude->vsbLength->SetPosition(2400);
  frmAltitude->hsbWidth->SetPosition(400);
  for (TEdit* edit : {frmCalibrate->edtDpiHor, frmCalibrate->edtDpiVer, frmAltitude->edtLength,
                      frmAltitude->edtWidth}) {
    SCOPED_TRACE(edit->Name() + " '" + edit->Text() + "'");
    const TCaptionRoom room = CaptionRoom(*edit);
    EXPECT_LE(room.Needed, room.Available);
  }
}

}  // namespace
