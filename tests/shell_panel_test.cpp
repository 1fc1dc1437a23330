// Panels: the raised bevel, no caption.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include "Controls.h"
#include "Forms.h"
#include "TestSession.h"
#include "qt/ControlWidget.h"

namespace {

TEST(Panel, RaisedBevelAndNoCaptionShown) {
  TestSession::StartPlatform();
  TForm form("frmTest");
  form.SetFormBounds(0, 0, 200, 200);
  auto* panel = form.Make<TPanel>("pnlLineThickness");
  panel->SetBounds(10, 10, 105, 100);
  panel->SetCaption("Caption that must not show");
  const QImage picture = WidgetOf(*panel)->grab().toImage();
  const QColor face = picture.pixelColor(52, 50);
  // Raised: lit on the top and left edges, shaded on the bottom and right ones.
  EXPECT_GT(picture.pixelColor(0, 50).lightness(), picture.pixelColor(104, 50).lightness());
  EXPECT_GT(picture.pixelColor(52, 0).lightness(), picture.pixelColor(52, 99).lightness());
  for (int y = 4; y < 96; ++y) {
    for (int x = 4; x < 101; ++x) {
      ASSERT_EQ(picture.pixelColor(x, y), face) << "something drawn at " << x << "," << y;
    }
  }
  EXPECT_EQ(panel->Caption(), "Caption that must not show");
}

}  // namespace
