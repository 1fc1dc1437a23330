// PNG pages drawn in bands are the whole page's picture, dot for dot, in one bit a dot, whatever
// thread draws them and wherever a margin puts the page.

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <thread>
#include <vector>

#include "ImageTarget.h"
#include "PagePictures.h"
#include "TestSession.h"

namespace {

// A decoded page as one grey byte a dot, row after row from the top. An empty grey means that
// decoding failed. Ink does not check its arguments, so callers must stay within width and height.
struct Picture {
  int width = 0;
  int height = 0;
  int bitDepth = 0;
  int colourType = -1;
  unsigned dotsPerMetre = 0;
  std::vector<unsigned char> grey;
  bool Ink(int x, int y) const { return grey[static_cast<std::size_t>(y) * width + x] < 128; }
};

Picture Decode(const std::string& bytes) {
  Picture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    return picture;
  }
  // The format has to be set before PNG_IMAGE_SIZE, which computes the buffer from it. The library
  // widens one-bit dots to 0 or 255 here, so the file's own depth can only be learnt from its
  // header bytes.
  image.format = PNG_FORMAT_GRAY;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.grey.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.grey.data(), 0, nullptr) == 0) {
    picture.grey.clear();
  }
  // The header and the resolution, as they are written: IHDR at byte 16, pHYs after it.
  picture.bitDepth = static_cast<unsigned char>(bytes[24]);
  // Width and height fill bytes 16 to 23, which puts the depth at 24 and the colour type at 25.
  picture.colourType = static_cast<unsigned char>(bytes[25]);
  const std::size_t phys = bytes.find("pHYs");
  if (phys != std::string::npos) {
    for (int i = 0; i < 4; ++i) {
      // The four bytes after the chunk's name are the horizontal resolution, highest byte first:
      // 00 00 5C 46 is 23622 dots a metre, or 600 an inch. Without the chunk the value stays 0 and
      // the resolution check fails.
      picture.dotsPerMetre =
          picture.dotsPerMetre << 8 | static_cast<unsigned char>(bytes[phys + 4 + i]);
    }
  }
  return picture;
}

// Lines at many angles, rectangles and turned texts, all across the bands' edges.
void DrawAcrossBands(TSurface& surface, int height) {
  // The step is a seventh of the page, so height must be at least 7 or the loop would not advance.
  for (int edge = height / 7; edge < height; edge += height / 7) {
    for (int angle = 0; angle < 16; ++angle) {
      const int x = 100 + angle * 250;
      // The slant runs from 300 dots leftwards at angle 0 to 300 rightwards at 15, and each line
      // starts above edge and ends below it.
      surface.Line(x, edge - 300 + angle * 7, x + 40 * angle - 300, edge + 311, 1 + angle % 4);
    }
    surface.Rectangle(3000, edge - 3, 3400, edge + 4, 2);
    for (int turn = 0; turn < 3600; turn += 450) {
      TTextStyle style;
      style.Face = "Times New Roman";
      style.Height = 90;
      style.Escapement = turn;
      // Turns are in tenths of a degree; 450, 1350 and the other odd eighths are transparent, the
      // upright and square ones opaque.
      style.Transparent = turn % 900 != 0;
      surface.Text(3800, edge - 20, "30 60 90", style);
    }
  }
}

// Slanted lines a few dots apart over the top of the page and nothing below: rows that change
// much from one to the next, then rows that do not change at all.
void DrawHatchOverTop(TSurface& surface, int height) {
  // Starting above the page lets lines enter through its top: the one from -3000 just reaches row
  // 0 at x 2400.
  for (int y = -3000; y < height / 2; y += 9) {
    surface.Line(0, y, 2400, y + 3000, 1 + (y / 9) % 3);
  }
}

struct BandCase {
  const char* name;
  int dotsPerInch;
  TPaper paper;
  void (*drawing)(TSurface&, int height) = DrawAcrossBands;
};

TEST(PngPages, AreTheWholePagesPictureInOneBitADot) {
  TestSession::StartPlatform();
  const BandCase cases[] = {
      {"A4 at 600: three bands", 600, TPaper::A4},
      {"Letter at 1200: nine bands", 1200, TPaper::Letter},
      {"A4 at 150: one band", 150, TPaper::A4},
      {"A4 at 300: dense rows, then blank ones", 300, TPaper::A4, DrawHatchOverTop},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int height = PaperHeightDots(c.dotsPerInch, c.paper);
    // The height is the whole page's, so the drawing uses page positions and comes out the same
    // however often it is called.
    const auto draw = [&](TSurface& surface) { c.drawing(surface, height); };
    TImageTarget whole(c.dotsPerInch, c.paper);
    std::unique_ptr<TSurface> job = whole.StartJob("whole");
    draw(*job);
    job->Finish();
    const TPageImage& expected = whole.Pages().front();

    std::string bytes;
    WritePngPage(c.dotsPerInch, c.paper, draw, [&](const void* data, std::size_t size) {
      bytes.append(static_cast<const char*>(data), size);
    });
    const Picture picture = Decode(bytes);
    ASSERT_EQ(picture.width, expected.Width());
    ASSERT_EQ(picture.height, expected.Height());
    // The size can be known although the dots failed to decode; the loops below would then read
    // past an empty buffer.
    ASSERT_FALSE(picture.grey.empty());
    EXPECT_EQ(picture.bitDepth, 1);
    EXPECT_EQ(picture.colourType, PNG_COLOR_TYPE_GRAY);
    // The tolerance asks for the nearest whole number: 150 an inch is 5905.51 a metre, so 5906
    // passes and 5905 does not.
    EXPECT_NEAR(picture.dotsPerMetre, c.dotsPerInch / 0.0254, 0.5);
    long differences = 0;
    long ink = 0;
    std::string first;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        ink += picture.Ink(x, y) ? 1 : 0;
        if (picture.Ink(x, y) != expected.Ink(x, y)) {
          if (differences++ == 0) {
            first = std::to_string(x) + ", " + std::to_string(y);
          }
        }
      }
    }
    // Two blank pages would agree in every dot, so the picture must also hold a fair amount of
    // ink.
    EXPECT_GT(ink, 10000);
    EXPECT_EQ(differences, 0) << "first at " << first;
  }
}

std::string PngBytes(int dotsPerInch, TPaper paper, const TPageDrawing& draw,
                     TPageOrigin origin = {}) {
  std::string bytes;
  WritePngPage(
      dotsPerInch, paper, draw,
      [&](const void* data, std::size_t size) {
        bytes.append(static_cast<const char*>(data), size);
      },
      origin);
  return bytes;
}

TEST(PngPages, AMarginOfWholeDotsMovesEveryDotAndChangesNone) {
  TestSession::StartPlatform();
  const int height = PaperHeightDots(300, TPaper::A4);
  const auto draw = [&](TSurface& surface) { DrawAcrossBands(surface, height); };
  const Picture still = Decode(PngBytes(300, TPaper::A4, draw));
  ASSERT_FALSE(still.grey.empty());
  // None of the moves is a whole number of bytes at eight dots each, apart from the zeros, and 95,
  // 37 would show up swapped axes.
  for (const TPageOrigin origin :
       {TPageOrigin{1, 0}, TPageOrigin{0, 1}, TPageOrigin{94, 94}, TPageOrigin{95, 37}}) {
    SCOPED_TRACE("moved " + std::to_string(origin.Left) + ", " + std::to_string(origin.Top));
    const Picture moved = Decode(PngBytes(300, TPaper::A4, draw, origin));
    ASSERT_EQ(moved.width, still.width);
    long differing = 0;
    // Only the part on both pages is compared: with 94, 94, dot 0, 0 is looked up at 94, 94, and
    // the last 94 rows and columns have left the page.
    for (int y = 0; y + origin.Top < moved.height; ++y) {
      for (int x = 0; x + origin.Left < moved.width; ++x) {
        differing += still.Ink(x, y) != moved.Ink(x + origin.Left, y + origin.Top) ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST(PngPages, PagesDrawnAtOnceOnSeveralThreadsAreTheSameDots) {
  TestSession::StartPlatform();
  const int height = PaperHeightDots(600, TPaper::A4);
  const auto draw = [&](TSurface& surface) { DrawAcrossBands(surface, height); };
  const std::string alone = PngBytes(600, TPaper::A4, draw);
  // Sized before the threads start and not grown afterwards, so each thread's reference to its own
  // string stays valid.
  std::vector<std::string> together(8);
  std::vector<std::thread> threads;
  for (std::string& bytes : together) {
    threads.emplace_back([&] { bytes = PngBytes(600, TPaper::A4, draw); });
  }
  for (std::thread& thread : threads) {
    // The strings may be read only after the joins, and a thread destroyed unjoined would end the
    // program.
    thread.join();
  }
  for (const std::string& bytes : together) {
    // Whole files are compared, not just their dots; EXPECT_TRUE keeps a failure from printing two
    // binary files.
    EXPECT_TRUE(bytes == alone);
  }
}

}  // namespace
