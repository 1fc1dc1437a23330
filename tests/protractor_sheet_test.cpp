/*
 * Checks what printing the protractor sends to paper, by reading back the text lines a recording
 * target keeps. PrintOneSet runs one job, SplitJobs cuts the recording into jobs and pages, and
 * Rays turns the "line" entries into numbers, which the tests compare with dots worked out for
 * given resolutions. The form and the printer are globals shared by the tests, so a TestSession
 * has to exist before either is used, and a test that swaps the print target puts the recording
 * back afterwards. Later tests change settings in mid job, count copies and go through the print
 * dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "DAzimuth.h"
#include "ForwardingSurface.h"
#include "PageAssertions.h"
#include "Printer.h"
#include "TestSession.h"

namespace {

const std::string kJobLine = "job \"Template for Azimuth Circle\"";

// A recorded job, page by page; the first page is the one the job opens with.
struct RecordedJob {
  std::vector<std::vector<std::string>> pages;
  // Stays false if no "end" line follows the job, which is how callers notice a job left open.
  bool ended = false;
};

// Reads the recording as a small state machine: "job" opens a job, "page" a further page, "end"
// closes the job, and other lines belong to the page opened last. A line before the first job or
// after an "end" fails the test instead of being dropped. The checks are EXPECT because ASSERT
// needs a function that returns void.
std::vector<RecordedJob> SplitJobs(const std::vector<std::string>& lines) {
  std::vector<RecordedJob> jobs;
  for (const auto& line : lines) {
    if (line.rfind("job ", 0) == 0) {
      EXPECT_EQ(line, kJobLine);
      jobs.emplace_back();
      // A job starts on its first page without a "page" line, so four sheets are recorded as one
      // "job" line and three "page" lines. A job that draws nothing still has one empty page.
      jobs.back().pages.emplace_back();
    } else if (jobs.empty() || jobs.back().ended) {
      ADD_FAILURE() << "outside a job: " << line;
    } else if (line == "page") {
      jobs.back().pages.emplace_back();
    } else if (line == "end") {
      jobs.back().ended = true;
    } else {
      jobs.back().pages.back().push_back(line);
    }
  }
  return jobs;
}

// One ray as drawn, in dots from the page's top left corner; x1, y1 is the end nearer the
// protractor's centre.
struct RecordedLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, pen = 0;
};

// The rays of a page, in drawing order.
std::vector<RecordedLine> Rays(const std::vector<std::string>& page) {
  std::vector<RecordedLine> rays;
  for (const auto& line : LinesStartingWith(page, "line ")) {
    RecordedLine ray;
    // All five numbers must be read. A line that fails is still added, with zeros for what was not
    // read, so that later rays keep the index that stands for their degree.
    EXPECT_EQ(std::sscanf(line.c_str(), "line %d %d %d %d pen=%d", &ray.x1, &ray.y1, &ray.x2,
                          &ray.y2, &ray.pen),
              5)
        << line;
    rays.push_back(ray);
  }
  return rays;
}

// Positions are tenths of a dot per inch: 3607 means 360.7. The new setting stays on the form for
// later jobs of the same test.
void SetResolution(int horizontal, int vertical) {
  frmAzimuth->hsbDotsPerInchHor->SetPosition(horizontal);
  frmAzimuth->vsbDotsPerInchVer->SetPosition(vertical);
}

// One job of one set of sheets, as recorded.
RecordedJob PrintOneSet(TestSession& session) {
  // Clearing first keeps lines of an earlier job out of the result.
  session.Recording().Clear();
  frmAzimuth->PrintProtractor(1, true);
  std::vector<RecordedJob> jobs = SplitJobs(session.Recording().Lines());
  EXPECT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(!jobs.empty() && jobs[0].ended);
  EXPECT_TRUE(!jobs.empty() && jobs[0].pages.size() == 4);
  // The checks above do not stop the function, so an empty recording must not be indexed. Callers
  // that go on to index pages assert the page count themselves.
  return jobs.empty() ? RecordedJob{} : jobs[0];
}

// By sheet: the first ray, and the last that ends on the right edge rather than the bottom one.
const int kFirstRay[5] = {0, 0, 0, 54, 34};
// Both tables are indexed by sheet number, so entry 0 is unused. The limits follow from frames of
// 7.5 by 10 inches: the far corner of sheet 1 lies at atan(10 / 7.5) = 53.1 degrees, so ray 53
// ends on the right edge and ray 54 on the bottom. For sheet 2 the corner is 15 across and 10
// down, 33.7 degrees; for sheet 3 it is 7.5 and 20, 69.4 degrees.
const int kLastRightEdgeRay[5] = {0, 53, 33, 69, 53};

// Must match the recording's wording exactly, since the result is compared as a whole string.
std::string Line(int x1, int y1, int x2, int y2, int pen) {
  return "line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
         std::to_string(y2) + " pen=" + std::to_string(pen);
}

TEST(ProtractorSheet, FirstSheetOpensWithFrameAndCredits) {
  TestSession session;
  const RecordedJob job = PrintOneSet(session);
  ASSERT_EQ(job.pages.size(), 4u);
  ASSERT_GE(job.pages[0].size(), 3u);
  const std::vector<std::string> head(job.pages[0].begin(), job.pages[0].begin() + 3);
  EXPECT_TRUE(SameLines(
      head,
      {
          "rect 50 50 2755 3665 pen=1",
          "text 250 340 angle=0 height=72 face=\"Times New Roman\" bk=opaque \"Tavrin Software\"",
          "text 250 430 angle=0 height=72 face=\"Times New Roman\" bk=opaque \"" +
              std::string(kMakerWebAddress) + "\"",
      }));
  for (int sheet = 2; sheet <= 4; ++sheet) {
    SCOPED_TRACE(sheet);
    ASSERT_FALSE(job.pages[sheet - 1].empty());
    EXPECT_EQ(job.pages[sheet - 1].front(), "rect 50 50 2755 3665 pen=1");
    EXPECT_TRUE(LinesStartingWith(job.pages[sheet - 1], "text ").empty());
  }
}

// On sheet 1 the rays start on a circle of 3.75 inches about the corner (50, 50), not at the
// corner. At 360.7 dots per inch across, ray 0 starts at 50 + 3.75 * 360.7 = 1402.6, so 1403; ray
// 45 starts at 50 + 3.75 * cos 45 * 360.7 = 1006.5, recorded as 1006.
TEST(ProtractorSheet, RaysAtTheInitialSetting) {
  const struct {
    int sheet, degree;
    int x1, y1, x2, y2, pen;
  } cases[] = {
      {1, 0, 1403, 50, 2755, 50, 7},     {1, 45, 1006, 1009, 2755, 2761, 3},
      {1, 53, 864, 1133, 2755, 3648, 1}, {1, 54, 845, 1147, 2671, 3665, 1},
      {1, 90, 50, 1406, 50, 3665, 7},    {2, 0, 50, 50, 2755, 50, 7},
      {2, 33, 50, 1811, 2755, 3571, 1},  {2, 34, 50, 1879, 2692, 3665, 1},
      {3, 69, 1435, 50, 2755, 3498, 1},  {3, 70, 1363, 50, 2676, 3665, 7},
      {3, 90, 50, 50, 50, 3665, 7},      {4, 45, 952, 50, 2755, 1858, 3},
      {4, 54, 50, 167, 2586, 3665, 1},   {4, 69, 50, 3498, 114, 3665, 1},
  };
  TestSession session;
  const RecordedJob job = PrintOneSet(session);
  ASSERT_EQ(job.pages.size(), 4u);
  for (const auto& c : cases) {
    SCOPED_TRACE("sheet " + std::to_string(c.sheet) + " ray " + std::to_string(c.degree));
    const std::vector<std::string> rays = LinesStartingWith(job.pages[c.sheet - 1], "line ");
    // Rays are drawn in rising order without gaps, so the index is the distance from the sheet's
    // first ray: ray 45 on sheet 4 is 45 - 34 = 11. A degree below the first would wrap to a huge
    // index and be caught by the next check.
    const std::size_t index = c.degree - kFirstRay[c.sheet];
    ASSERT_LT(index, rays.size());
    EXPECT_EQ(rays[index], Line(c.x1, c.y1, c.x2, c.y2, c.pen));
  }
}

// Every ray that leaves a sheet through a shared edge starts at the same dot on the next sheet.
TEST(ProtractorSheet, RunsEndOnTheirEdgesAndContinueAcrossSharedEdges) {
  // Besides ordinary settings, these include very unequal resolutions, where a rounding difference
  // between two sheets would show most readily.
  const struct {
    int horizontal, vertical;
  } settings[] = {{3607, 3615}, {2000, 32000}, {32000, 2000}, {2566, 4351}, {11111, 9999}};
  // Only edges shared by two sheets are listed. A ray may cross two of them: ray 45 goes from
  // sheet 1 to 2 and on to 4, ray 60 from sheet 1 to 3 and on to 4.
  const struct {
    int from, to;
    bool throughRightEdge;
    int first, last;
  } joins[] = {
      {1, 2, true, 0, 53}, {1, 3, false, 54, 90}, {2, 4, false, 34, 53}, {3, 4, true, 54, 69}};
  TestSession session;
  for (const auto& setting : settings) {
    SCOPED_TRACE("H " + std::to_string(setting.horizontal) + " V " +
                 std::to_string(setting.vertical));
    SetResolution(setting.horizontal, setting.vertical);
    const RecordedJob job = PrintOneSet(session);
    ASSERT_EQ(job.pages.size(), 4u);
    std::vector<RecordedLine> rays[5];
    for (int sheet = 1; sheet <= 4; ++sheet) {
      rays[sheet] = Rays(job.pages[sheet - 1]);
    }
    // The counts are last ray minus first plus one: 0 to 90, 0 to 53, 54 to 90 and 34 to 69.
    // Checking them here keeps the index arithmetic below within bounds.
    ASSERT_EQ(rays[1].size(), 91u);
    ASSERT_EQ(rays[2].size(), 54u);
    ASSERT_EQ(rays[3].size(), 37u);
    ASSERT_EQ(rays[4].size(), 36u);
    int right = 0;
    int bottom = 0;
    // The edges are taken from the recorded frame, so the rays are held to the frame actually
    // drawn at this setting rather than to a second calculation.
    ASSERT_EQ(std::sscanf(job.pages[0][0].c_str(), "rect 50 50 %d %d pen=1", &right, &bottom), 2);
    for (int sheet = 1; sheet <= 4; ++sheet) {
      for (std::size_t k = 0; k < rays[sheet].size(); ++k) {
        const int degree = kFirstRay[sheet] + static_cast<int>(k);
        SCOPED_TRACE("sheet " + std::to_string(sheet) + " ray " + std::to_string(degree));
        if (degree <= kLastRightEdgeRay[sheet]) {
          EXPECT_EQ(rays[sheet][k].x2, right);
        } else {
          EXPECT_EQ(rays[sheet][k].y2, bottom);
        }
      }
    }
    for (const auto& join : joins) {
      for (int degree = join.first; degree <= join.last; ++degree) {
        SCOPED_TRACE("ray " + std::to_string(degree) + " from sheet " + std::to_string(join.from));
        const RecordedLine& out = rays[join.from][degree - kFirstRay[join.from]];
        const RecordedLine& in = rays[join.to][degree - kFirstRay[join.to]];
        if (join.throughRightEdge) {
          EXPECT_EQ(out.x2, right);
          EXPECT_EQ(in.x1, 50);
          // The coordinate along the shared edge must be equal to the dot, with no tolerance; the
          // one across it is the frame edge on either side.
          EXPECT_EQ(in.y1, out.y2);
        } else {
          EXPECT_EQ(out.y2, bottom);
          EXPECT_EQ(in.y1, 50);
          EXPECT_EQ(in.x1, out.x2);
        }
        EXPECT_EQ(in.pen, out.pen);
      }
    }
  }
}

// Ray 45 meets the edges at whole and half inches: only the stored offsets land on the half dot,
// which then rounds to even; the offsets left in extended lie a hair off it.
TEST(ProtractorSheet, StoredOffsetsDecideHalfDots) {
  using Coordinate = int RecordedLine::*;
  // Worked from the first row: at 201 dots per inch, 7.5 inches down is 1507.5, plus the margin of
  // 50 gives 1557.5, and the even neighbour is 1558. On sheet 2 the ray reaches the bottom 2.5
  // inches in, 502.5 + 50 = 552.5, which goes down to 552. The member pointer picks the end to
  // check.
  const struct {
    const char* name;
    int horizontal, vertical;
    int sheet;
    Coordinate coordinate;
    int dot;
  } cases[] = {
      {"sheet 1 ends at 1557.5", 2010, 2010, 1, &RecordedLine::y2, 1558},
      {"sheet 2 ends at 552.5", 2010, 2010, 2, &RecordedLine::x2, 552},
      {"sheet 4 starts where sheet 2 ended", 2010, 2010, 4, &RecordedLine::x1, 552},
      {"sheet 4 ends at 1057.5", 2010, 2015, 4, &RecordedLine::y2, 1058},
      {"sheet 4 ends at 1857.5", 3607, 3615, 4, &RecordedLine::y2, 1858},
  };
  TestSession session;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetResolution(c.horizontal, c.vertical);
    const RecordedJob job = PrintOneSet(session);
    ASSERT_EQ(job.pages.size(), 4u);
    const std::vector<RecordedLine> rays = Rays(job.pages[c.sheet - 1]);
    const std::size_t index = 45 - kFirstRay[c.sheet];
    ASSERT_LT(index, rays.size());
    EXPECT_EQ(rays[index].*c.coordinate, c.dot);
  }
}

TEST(ProtractorSheet, FrameCreditsAndWeightsFollowTheResolution) {
  // The right edge is 50 plus 7.5 inches: 256.6 * 7.5 + 50 = 1974.5, which gives the even 1974.
  // The rows sit on or just beside a half, where another rounding rule would give a different dot.
  const struct {
    const char* name;
    int horizontal, vertical;
    const char* frame;
    // The height fits a fifth of the vertical dots per inch: 362.5 / 5 = 72.5, so 72. The credits
    // fit one rounded step of a quarter inch, used twice below 250: 362.5 / 4 = 90.6 becomes 91,
    // giving 341 and 432.
    int fontHeight, firstCreditY, secondCreditY;
    // Thin follows the horizontal resolution and fits dots per inch / 290: 435 / 290 = 1.5 becomes
    // 2. Medium and thick are 3 and 7 times the rounded thin, hence 6 and 14.
    int thin, medium, thick;
  } cases[] = {
      {"stored width decides the right edge", 2566, 3615, "rect 50 50 1974 3665 pen=1", 72, 340,
       430, 1, 3, 7},
      {"thin weight 1.5 to even", 4350, 3615, "rect 50 50 3312 3665 pen=1", 72, 340, 430, 2, 6, 14},
      {"thin weight 2.5 to even", 7250, 3615, "rect 50 50 5488 3665 pen=1", 72, 340, 430, 2, 6, 14},
      {"thin weight just below 1.5", 4349, 3615, "rect 50 50 3312 3665 pen=1", 72, 340, 430, 1, 3,
       7},
      {"font height 72.5 to even", 3607, 3625, "rect 50 50 2755 3675 pen=1", 72, 341, 432, 1, 3, 7},
      {"font height 73.5 to even", 3607, 3675, "rect 50 50 2755 3725 pen=1", 74, 342, 434, 1, 3, 7},
      {"highest setting", 32000, 32000, "rect 50 50 24050 32050 pen=1", 640, 1050, 1850, 11, 33,
       77},
  };
  TestSession session;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetResolution(c.horizontal, c.vertical);
    const RecordedJob job = PrintOneSet(session);
    ASSERT_EQ(job.pages.size(), 4u);
    const std::vector<std::string>& page = job.pages[0];
    ASSERT_GE(page.size(), 3u);
    EXPECT_EQ(page[0], c.frame);
    const std::string font = " angle=0 height=" + std::to_string(c.fontHeight) +
                             " face=\"Times New Roman\" bk=opaque \"";
    EXPECT_EQ(page[1], "text 250 " + std::to_string(c.firstCreditY) + font + kMakerName + "\"");
    EXPECT_EQ(page[2],
              "text 250 " + std::to_string(c.secondCreditY) + font + kMakerWebAddress + "\"");
    const std::vector<RecordedLine> rays = Rays(page);
    ASSERT_EQ(rays.size(), 91u);
    // Ray 0 and ray 90 are multiples of ten and so thick, ray 5 is medium and ray 1 thin; on sheet
    // 1 the index equals the degree.
    EXPECT_EQ(rays[0].pen, c.thick);
    EXPECT_EQ(rays[1].pen, c.thin);
    EXPECT_EQ(rays[5].pen, c.medium);
    EXPECT_EQ(rays[90].pen, c.thick);
  }
}

// Calls the width choice directly, without a job. Thin, medium and thick are passed as 2, 6 and
// 14, so a fixed width of one dot can be told from Thin.
TEST(ProtractorPenWidth, FollowsTheThicknessChoice) {
  using Choice = TRadioButton* TfrmAzimuth::*;
  const struct {
    const char* name;
    Choice choice;
    int degree;
    int width;
  } cases[] = {
      {"all thin is one dot, not Thin", &TfrmAzimuth::RadioButton1, 0, 1},
      {"all thin, odd degree", &TfrmAzimuth::RadioButton1, 7, 1},
      {"all thick", &TfrmAzimuth::RadioButton2, 7, 14},
      {"all thick, multiple of five", &TfrmAzimuth::RadioButton2, 45, 14},
      {"graded, ray 0", &TfrmAzimuth::RadioButton3, 0, 14},
      {"graded, plain degree", &TfrmAzimuth::RadioButton3, 1, 2},
      {"graded, multiple of five", &TfrmAzimuth::RadioButton3, 5, 6},
      {"graded, odd multiple of five", &TfrmAzimuth::RadioButton3, 85, 6},
      {"graded, multiple of ten", &TfrmAzimuth::RadioButton3, 50, 14},
      {"graded, ray 90", &TfrmAzimuth::RadioButton3, 90, 14},
      {"graded, ray 89", &TfrmAzimuth::RadioButton3, 89, 2},
  };
  TestSession session;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    (frmAzimuth->*c.choice)->SetChecked(true);
    // A width that no case expects, so a call that left the pen alone would fail instead of
    // passing on the previous case's value.
    Printer()->Canvas()->Pen()->SetWidth(99);
    frmAzimuth->SetProtractorPenWidth(c.degree, 2, 6, 14);
    EXPECT_EQ(Printer()->Canvas()->Pen()->Width(), c.width);
  }
}

TEST(ProtractorSheet, ThicknessChoiceWeighsEveryRay) {
  using Choice = TRadioButton* TfrmAzimuth::*;
  const struct {
    const char* name;
    Choice choice;
    int thinnest, thickest;
  } cases[] = {
      {"all thin draws one dot although Thin is 2", &TfrmAzimuth::RadioButton1, 1, 1},
      {"all thick", &TfrmAzimuth::RadioButton2, 14, 14},
      {"graded", &TfrmAzimuth::RadioButton3, 2, 14},
  };
  TestSession session;
  // 600 dots per inch makes Thin 2; at the initial setting it is 1 and the first case could not be
  // told from graded thin rays.
  SetResolution(6000, 6000);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    (frmAzimuth->*c.choice)->SetChecked(true);
    const RecordedJob job = PrintOneSet(session);
    for (const auto& page : job.pages) {
      const std::vector<RecordedLine> rays = Rays(page);
      ASSERT_FALSE(rays.empty());
      // The iterators may be dereferenced only because the page was just shown to have rays. Each
      // sheet holds both plain degrees and multiples of ten, so the graded extremes appear on all
      // four pages.
      const auto [thinnest, thickest] = std::minmax_element(
          rays.begin(), rays.end(),
          [](const RecordedLine& a, const RecordedLine& b) { return a.pen < b.pen; });
      EXPECT_EQ(thinnest->pen, c.thinnest);
      EXPECT_EQ(thickest->pen, c.thickest);
      EXPECT_EQ(page[0], "rect 50 50 4550 6050 pen=1") << "the frame is always one dot";
    }
  }
}

// Passes every operation on to the recording and, once the given number of lines has reached
// paper, acts as a user would between two rays.
class InterruptingTarget : public TPrintTarget {
 public:
  // Keeps a reference to the recording, which must outlive this target. The action runs inside the
  // printing call, on the same stack.
  InterruptingTarget(TRecordingTarget& recording, int linesBefore, std::function<void()> action)
      : recording_(recording), linesBefore_(linesBefore), action_(std::move(action)) {}

  std::unique_ptr<TSurface> StartJob(const std::string& title) override {
    return std::make_unique<Surface>(recording_.StartJob(title), *this);
  }

 private:
  class Surface : public TForwardingSurface {
   public:
    Surface(std::unique_ptr<TSurface> inner, InterruptingTarget& target)
        : TForwardingSurface(std::move(inner)), target_(target) {}
    void Line(int x1, int y1, int x2, int y2, int penWidth) override {
      TForwardingSurface::Line(x1, y1, x2, y2, penWidth);
      // The line is passed on before it is counted, so the action comes after that ray is recorded
      // and before the next is drawn. Testing for equality makes it run once, however many lines
      // follow.
      if (++target_.lines_ == target_.linesBefore_) {
        target_.action_();
      }
    }

   private:
    // The count lives in the target, so the target must outlive the surfaces it hands out.
    InterruptingTarget& target_;
  };

  TRecordingTarget& recording_;
  int linesBefore_;
  std::function<void()> action_;
  // Runs on across pages and is not reset, so a fresh target is needed for each interrupted job.
  int lines_ = 0;
};

TEST(ProtractorSheet, ThicknessChangeDuringTheJobAppliesFromTheNextRay) {
  // Sheet 1 has 91 rays, so 95 falls after the fourth ray of sheet 2 and shows that the change
  // carries over a page break.
  const int switchAfter[] = {1, 10, 95};  // on sheet 1 and on sheet 2
  for (const int lines : switchAfter) {
    SCOPED_TRACE(lines);
    // A session for each round, because the action leaves RadioButton1 checked while the next
    // round needs graded rays before its own change.
    TestSession session;
    InterruptingTarget target(session.Recording(), lines,
                              [] { frmAzimuth->RadioButton1->SetChecked(true); });
    Printer()->SetTarget(&target);
    SetResolution(6000, 3615);
    frmAzimuth->PrintProtractor(1, true);
    // The local target is about to go out of scope, so the printer must not keep pointing at it.
    Printer()->SetTarget(&session.Recording());
    const std::vector<RecordedLine> rays = Rays(session.Recording().Lines());
    // All four sheets together: 91 + 54 + 37 + 36.
    ASSERT_EQ(rays.size(), 218u);
    for (std::size_t k = 0; k < rays.size(); ++k) {
      // Lines count from 1 and k from 0: with a change after 10 lines, k = 9 is the last old ray
      // and k = 10 the first new one. Thin is 2 at this resolution, so a pen of 1 can only come
      // from the new choice.
      if (static_cast<int>(k) < lines) {
        EXPECT_GE(rays[k].pen, 2) << "ray line " << k << " was drawn before the change";
      } else {
        EXPECT_EQ(rays[k].pen, 1) << "ray line " << k << " follows the change";
      }
    }
  }
}

TEST(ProtractorSheet, ResolutionChangeDuringTheJobWaitsForTheNextJob) {
  TestSession session;
  const RecordedJob unchanged = PrintOneSet(session);
  session.Recording().Clear();
  InterruptingTarget target(session.Recording(), 10, [] { SetResolution(4000, 5000); });
  Printer()->SetTarget(&target);
  frmAzimuth->PrintProtractor(1, true);
  Printer()->SetTarget(&session.Recording());
  const std::vector<RecordedJob> jobs = SplitJobs(session.Recording().Lines());
  ASSERT_EQ(jobs.size(), 1u);
  // Compares whole pages, so a frame, credit or ray that picked up the new resolution partway
  // would show.
  EXPECT_EQ(jobs[0].pages, unchanged.pages);
  const RecordedJob next = PrintOneSet(session);
  ASSERT_FALSE(next.pages.empty() || next.pages[0].empty());
  // The setting made during the job is still on the form: 400 * 7.5 + 50 = 3050 and 500 * 10 + 50
  // = 5050.
  EXPECT_EQ(next.pages[0][0], "rect 50 50 3050 5050 pen=1");
}

// The sheet each page of a job shows, found by comparing it with the pages of one set; 0 for
// an empty page.
std::vector<int> SheetsOfPages(const RecordedJob& job, const RecordedJob& set) {
  std::vector<int> sheets;
  for (const auto& page : job.pages) {
    // A page that matches no sheet keeps -1, which no expected list contains, so an unknown or
    // half drawn page fails the comparison.
    int sheet = page.empty() ? 0 : -1;
    for (std::size_t k = 0; k < set.pages.size() && sheet < 0; ++k) {
      if (page == set.pages[k]) {
        sheet = static_cast<int>(k) + 1;
      }
    }
    sheets.push_back(sheet);
  }
  return sheets;
}

TEST(ProtractorSheet, PagesFollowSheetCopiesAndFirstSheet) {
  // The sheet count multiplies pages within one job, so two copies give 1, 1, 2, 2 and not 1, 2,
  // 1, 2. With first sheet false, even sheet 1 goes on a new page and the page the job opened with
  // stays empty.
  const struct {
    const char* name;
    int sheetCopies;
    bool firstSheet;
    std::vector<int> pages;  // sheet on each page, 0 for an empty one
  } cases[] = {
      {"one set", 1, true, {1, 2, 3, 4}},
      {"each sheet twice before the next", 2, true, {1, 1, 2, 2, 3, 3, 4, 4}},
      {"no copies draws nothing", 0, true, {0}},
      {"a negative count draws nothing", -1, true, {0}},
      {"first sheet false leaves the first page empty", 1, false, {0, 1, 2, 3, 4}},
      {"first sheet false, two copies", 2, false, {0, 1, 1, 2, 2, 3, 3, 4, 4}},
      {"first sheet false, no copies", 0, false, {0}},
  };
  TestSession session;
  SetResolution(2345, 2789);
  // Printed after the resolution is set, since pages are recognised by equal text and a set made
  // at another setting would match nothing.
  const RecordedJob set = PrintOneSet(session);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session.Recording().Clear();
    frmAzimuth->PrintProtractor(c.sheetCopies, c.firstSheet);
    const std::vector<RecordedJob> jobs = SplitJobs(session.Recording().Lines());
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].ended);
    EXPECT_EQ(SheetsOfPages(jobs[0], set), c.pages);
  }
}

TEST(ProtractorCommand, CopiesAndCollation) {
  // Three copies make twelve pages either way; collation decides whether they come as three jobs
  // of four or as one job with repeated sheets. With a single copy both choices give the same job.
  const struct {
    const char* name;
    int copies;
    bool collate;
    std::vector<std::vector<int>> jobs;  // the sheet on each page of each job
  } cases[] = {
      {"collated: one job per set", 3, true, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}},
      {"not collated: one job, each sheet repeated",
       3,
       false,
       {{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}}},
      {"one copy, collated", 1, true, {{1, 2, 3, 4}}},
      {"one copy, not collated", 1, false, {{1, 2, 3, 4}}},
  };
  TestSession session;
  const RecordedJob set = PrintOneSet(session);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the reference set, and then each earlier case, so that only the jobs started by this
    // click are counted.
    session.Recording().Clear();
    session.AnswerDialog(c.copies, c.collate);
    frmAzimuth->btnPrint->Click();
    EXPECT_TRUE(session.Errors().empty());
    std::vector<std::vector<int>> jobs;
    for (const auto& job : SplitJobs(session.Recording().Lines())) {
      EXPECT_TRUE(job.ended);
      jobs.push_back(SheetsOfPages(job, set));
    }
    EXPECT_EQ(jobs, c.jobs);
  }
}

TEST(ProtractorCommand, CancelPrintsNothing) {
  TestSession session;
  session.CancelDialog();
  frmAzimuth->btnPrint->Click();
  // Shows that the dialog did come up, so the empty recording is due to the cancel and not to a
  // click that did nothing.
  EXPECT_EQ(session.DialogRuns(), 1);
  EXPECT_TRUE(session.Recording().Lines().empty());
}

}  // namespace
