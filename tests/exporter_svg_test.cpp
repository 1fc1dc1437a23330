#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <utility>

#include "ExporterRuns.h"

namespace {

// A file that cannot be opened gives an empty text, so a missing page shows up as a failed
// comparison in the caller.
std::string ReadText(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// The value of an attribute of the root element.
std::string RootAttribute(const std::string& svg, const std::string& name) {
  // The space before the name keeps "width" from matching inside "stroke-width", and a match
  // beyond the first '>' belongs to a later element, so it counts as absent. The value starts
  // three characters after the name's length, for the space, the equals sign and the quote: for
  // "width" that is 8 past the match.
  const std::size_t root = svg.find("<svg");
  const std::size_t at = svg.find(" " + name + "=\"", root);
  if (root == std::string::npos || at == std::string::npos || at > svg.find('>', root)) {
    return "";
  }
  const std::size_t start = at + name.size() + 3;
  return svg.substr(start, svg.find('"', start) - start);
}

struct SvgPagesCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> files;
  const char* width;
  const char* height;
  const char* viewBox;
};

TEST(ExporterSvg, OneFileAPageAtThePapersPhysicalSize) {
  // The view box is the paper in device dots: 210 mm / 25.4 * 600 is 4960.629921, not rounded to a
  // whole dot, and 8.5 in * 300 is 2550. The page number goes before the extension, which keeps
  // the case it was given in.
  const SvgPagesCase cases[] = {
      {"protractor on A4 at 600",
       {"protractor", "--device-dpi", "600", "-o", "p.svg"},
       {"p-1.svg", "p-2.svg", "p-3.svg", "p-4.svg"},
       "210mm",
       "297mm",
       "0 0 4960.629921 7015.748031"},
      {"two calibration copies on Letter at 300",
       {"calibration", "--copies", "2", "--paper", "letter", "--device-dpi", "300", "-o", "c.SVG"},
       {"c-1.SVG", "c-2.SVG"},
       "8.5in",
       "11in",
       "0 0 2550 3300"},
  };
  for (const SvgPagesCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TScratchFolder folder;
    const TExporterRun run = RunExporter(c.arguments, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(folder.Names(), c.files);
    for (const std::string& file : c.files) {
      const std::string svg = ReadText(folder.File(file));
      EXPECT_EQ(RootAttribute(svg, "width"), c.width) << file;
      EXPECT_EQ(RootAttribute(svg, "height"), c.height) << file;
      EXPECT_EQ(RootAttribute(svg, "viewBox"), c.viewBox) << file;
    }
  }
}

struct Dot {
  int x;
  int y;
  bool ink;
  const char* what;
};

// Rendered by librsvg at the grid's resolution, one pixel is one dot: the protractor's first
// page has its frame as "rect 50 50 4550 6050 pen=1" and its second ray as
// "line 2300 89 4550 129 pen=2" at 600 by 600.
TEST(ExporterSvg, FrameAndRayEndsLieOnTheirDotsWhenRendered) {
  const TScratchFolder folder;
  const TExporterRun run = RunExporter(
      {"protractor", "--device-dpi", "600", "--margin", "0", "-o", "p.svg"}, folder.Path());
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const TExporterRun trace =
      RunExporter({"protractor", "--resolution", "600.0,600.0", "-o", "-"}, folder.Path());
  const std::vector<std::string> lines = SplitLines(trace.Out);
  ASSERT_GT(lines.size(), 6u);
  // The pixels listed below are worked out from these two lines, so a change in the drawing stops
  // the test here instead of failing at pixels that no longer mean anything.
  ASSERT_EQ(lines[1], "rect 50 50 4550 6050 pen=1");
  ASSERT_EQ(lines[5], "line 2300 89 4550 129 pen=2");

  const std::string command = "rsvg-convert -d 600 -p 600 -b white -o '" + folder.File("page.png") +
                              "' '" + folder.File("p-1.svg") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const TGreyPicture page = ReadPng(folder.File("page.png"));
  // A4 at 600 dots per inch is 4960.63 by 7015.75, and the picture holds the partly covered last
  // column and row as whole pixels.
  ASSERT_EQ(page.Width, 4961);
  ASSERT_EQ(page.Height, 7016);
  // The rectangle's far edges are exclusive: a right side of 4550 with a pen of 1 inks column
  // 4549. The ray's middle is halfway along both axes, 2300 + 1125 = 3425 and 89 + 20 = 109; four
  // dots higher is well outside its pen of 2.
  const Dot dots[] = {
      {50, 50, true, "frame's first corner"},    {49, 49, false, "outside that corner"},
      {4549, 6049, true, "frame's last corner"}, {4550, 6050, false, "outside the last corner"},
      {4549, 3000, true, "frame's right side"},  {4548, 3000, false, "inside the frame"},
      {2301, 89, true, "ray's start"},           {3425, 109, true, "ray's middle"},
      {3425, 105, false, "beside the ray"},      {4548, 129, true, "ray's end at the frame"},
  };
  for (const Dot& dot : dots) {
    EXPECT_EQ(page.Ink(dot.x, dot.y), dot.ink) << dot.what << " (" << dot.x << ", " << dot.y << ")";
  }
}

// A turned text is drawn where and as the painter draws it: the altitude strips' numbers, turned
// a quarter, a half and three quarters, rendered from the SVG page and from the PDF page of the
// same grid, differ around each number only by the two renderers' glyphs, not by a number
// turned the other way or not at all.
TEST(ExporterSvg, TurnedTextsLieAsThePaintersDo) {
  const TScratchFolder folder;
  for (const char* output : {"a.svg", "a.pdf"}) {
    const TExporterRun run = RunExporter(
        {"altitude", "--device-dpi", "300", "--margin", "0", "-o", output}, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
  }
  const std::string command = "rsvg-convert -d 300 -p 300 -b white -o '" + folder.File("a.png") +
                              "' '" + folder.File("a-1.svg") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const TGreyPicture svg = ReadPng(folder.File("a.png"));
  const TGreyPicture pdf = RasterizePdf(folder.File("a.pdf"), 1, 300, TPdfDots::Mono);
  ASSERT_GT(svg.Width, 0);
  ASSERT_EQ(svg.Width, pdf.Width);
  ASSERT_EQ(svg.Height, pdf.Height);
  // The texts' anchors and angles, from the trace of the same dots.
  const TExporterRun trace =
      RunExporter({"altitude", "--resolution", "300.0,300.0", "-o", "-"}, folder.Path());
  std::map<int, int> turned;  // texts by angle
  for (const std::string& line : SplitLines(trace.Out)) {
    int x = 0;
    int y = 0;
    int angle = 0;
    int height = 0;
    if (std::sscanf(line.c_str(), "text %d %d angle=%d height=%d", &x, &y, &angle, &height) != 4 ||
        angle == 0) {
      continue;
    }
    ++turned[angle];
    int ink = 0;
    int differing = 0;
    for (int py = std::max(0, y - 2 * height); py < std::min(pdf.Height, y + 2 * height); ++py) {
      for (int px = std::max(0, x - 2 * height); px < std::min(pdf.Width, x + 2 * height); ++px) {
        ink += pdf.Ink(px, py) ? 1 : 0;
        differing += pdf.Ink(px, py) != svg.Ink(px, py) ? 1 : 0;
      }
    }
    EXPECT_LT(differing * 6, ink) << line << ": " << differing << " of " << ink << " dots differ";
  }
  EXPECT_EQ(turned, (std::map<int, int>{{900, 10}, {1800, 10}, {2700, 10}}));
}

// The points of every path's outline, in order: the numbers of its "d" taken two at a time.
std::vector<std::pair<double, double>> PathPoints(const std::string& svg) {
  std::vector<std::pair<double, double>> points;
  for (std::size_t at = svg.find(" d=\""); at != std::string::npos; at = svg.find(" d=\"", at)) {
    at += 4;
    const std::size_t end = svg.find('"', at);
    std::vector<double> numbers;
    for (std::size_t i = at; i < end;) {
      const char c = svg[i];
      if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
        std::size_t used = 0;
        // The parser reports how many characters it used, so numbers need no separator between
        // them: "30-5" gives 30 and then -5. Pairing them afterwards holds for path commands that
        // take whole points, as a lone horizontal or vertical coordinate would shift all later
        // pairs.
        numbers.push_back(std::stod(svg.substr(i, end - i), &used));
        i += used;
      } else {
        ++i;
      }
    }
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
      points.emplace_back(numbers[i], numbers[i + 1]);
    }
    at = end;
  }
  return points;
}

// A ray is filled as the band of its pen between its dots' centres, moved back half a dot: its
// corners are the page's exact coordinates, and far out on a large grid six significant digits
// are not enough for them (24050.9774 is not 24051).
TEST(ExporterSvg, RayCornersAreWithinAThousandthOfADot) {
  const TScratchFolder folder;
  const std::vector<std::string> sheet = {"protractor", "--resolution", "2400.0,2400.0"};
  std::vector<std::string> svgArguments = sheet;
  svgArguments.insert(svgArguments.end(), {"--device-dpi", "1200", "-o", "p.svg"});
  const TExporterRun run = RunExporter(svgArguments, folder.Path());
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  std::vector<std::string> traceArguments = sheet;
  traceArguments.insert(traceArguments.end(), {"-o", "-"});
  const TExporterRun trace = RunExporter(traceArguments, folder.Path());
  ASSERT_EQ(trace.ExitCode, 0) << trace.Err;

  int page = 1;
  int checked = 0;
  std::vector<std::pair<double, double>> points = PathPoints(ReadText(folder.File("p-1.svg")));
  for (const std::string& line : SplitLines(trace.Out)) {
    if (line == "page") {
      points = PathPoints(ReadText(folder.File("p-" + std::to_string(++page) + ".svg")));
      continue;
    }
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, pen = 0;
    // Headers, texts and rectangles do not match all five numbers and are skipped, as are level
    // and upright lines; what remains are the slanted rays.
    if (std::sscanf(line.c_str(), "line %d %d %d %d pen=%d", &x1, &y1, &x2, &y2, &pen) != 5 ||
        x1 == x2 || y1 == y2) {
      continue;
    }
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double ux = (x2 - x1) / length;
    const double uy = (y2 - y1) / length;
    // For a line from 0,0 to 30,40 with pen 2 the direction is 0.6,0.8, the start becomes 0.5 -
    // 0.3 = 0.2 and 0.5 - 0.4 = 0.1, and the normal is -0.8,0.6. The two corners there are
    // -0.6,0.7 and 1.0,-0.5.
    const double start[2] = {x1 + 0.5 - 0.5 * ux, y1 + 0.5 - 0.5 * uy};
    const double end[2] = {x2 + 0.5 - 0.5 * ux, y2 + 0.5 - 0.5 * uy};
    const double normal[2] = {-uy * pen / 2.0, ux * pen / 2.0};
    for (const double* ray : {start, end}) {
      for (const double side : {1.0, -1.0}) {
        const double x = ray[0] + side * normal[0];
        const double y = ray[1] + side * normal[1];
        // The distance to the nearest outline point is the larger of its two axis differences.
        // Starting from infinity makes a page without any path points fail.
        double off = std::numeric_limits<double>::infinity();
        for (const auto& [px, py] : points) {
          off = std::min(off, std::max(std::abs(px - x), std::abs(py - y)));
        }
        EXPECT_LE(off, 0.001) << line << " on page " << page << ": corner " << x << ", " << y;
        ++checked;
      }
    }
  }
  EXPECT_EQ(page, 4);
  // A ray gives four corners, so this asks for more than a hundred rays and keeps the test from
  // passing when no trace line was understood.
  EXPECT_GT(checked, 400);
}

}  // namespace
