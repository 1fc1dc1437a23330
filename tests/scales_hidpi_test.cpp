// The preview at one printer dot a screen pixel on a screen of fractional scale (1.5): every
// device pixel is the page's own dot, none smoothed or moved. A program of its own, since the
// scale is fixed when the application starts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <memory>

#include "PictureSession.h"
#include "PreviewPages.h"
#include "PreviewView.h"
#include "ScaleDesign.h"

TEST(ScalesPreview, OneDotAPixelIsSharpAtAFractionalScale) {
  TScaleDesign design = DefaultDesign();
  design.Values["--diameter"] = "200.0";
  design.Grid = 300;
  design.DotsPerInchHor = 3000;
  design.DotsPerInchVer = 3000;
  const TDesignCheck check = CheckDesign(design);
  ASSERT_TRUE(check.Ok()) << check.Reason;
  const std::atomic<bool> cancel{false};
  auto pages = std::make_shared<const TPreviewPages>(
      DrawPreviewPages(check.Options, FilePreviewFrame(check.Options), cancel));
  ASSERT_GT(pages->Pages.size(), 1u);
  PreviewView view;
  view.SetPages(pages);
  view.SetZoom(TPreviewZoom::DotToPixel);
  view.ShowPage(1);
  // Centred in a view an odd number of pixels larger: its corner half a device pixel off.
  view.resize(view.sizeHint() + QSize(3, 5));
  view.show();
  QApplication::processEvents();
  ASSERT_DOUBLE_EQ(view.devicePixelRatioF(), 1.5);
  const QImage grabbed = view.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
  const QImage& page = pages->Pages[1].Picture;
  // The page lies a few whole device pixels in; at that place every pixel is its dot.
  int best = -1;
  for (int dy = 0; dy <= 6; ++dy) {
    for (int dx = 0; dx <= 6; ++dx) {
      int differ = 0;
      int ink = 0;
      for (int y = 0; y < page.height() - 8 && differ == 0; ++y) {
        for (int x = 0; x < page.width() - 8; ++x) {
          const bool dot = page.pixelIndex(x, y) == 0;
          const int grey = qGray(grabbed.pixel(x + dx, y + dy));
          ink += dot;
          differ += dot != (grey == 0) || (grey != 0 && grey != 255);
        }
      }
      if (differ == 0 && ink > 1000) {
        best = dx + 10 * dy;
      }
    }
  }
  EXPECT_GE(best, 0) << "no place where the pixels are the page's dots";
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_SCALE_FACTOR", "1.5", 1);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  InstallPictureFaces();
  return RUN_ALL_TESTS();
}
