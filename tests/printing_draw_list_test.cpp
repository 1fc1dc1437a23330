// The draw list: its trace text, its page equality, its replay; and the exporter's recorded
// jobs, which keep each distinct page once by that equality.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DrawList.h"
#include "RecordedJobs.h"
#include "RecordingSurface.h"

namespace {

// Sets all four style fields, so no expected line or page comparison depends on a default of
// TTextStyle.
TTextStyle Style(const std::string& face, int height, int escapement, bool transparent) {
  TTextStyle style;
  style.Face = face;
  style.Height = height;
  style.Escapement = escapement;
  style.Transparent = transparent;
  return style;
}

// Each operation goes straight to TraceLine, with no surface between. The order of escaping
// matters: the two characters \" must come out as \\\", a doubled backslash and then an escaped
// quote. Escaping quotes first and doubling backslashes afterwards would give four backslashes
// before a bare quote, and the text could no longer be read back.
TEST(DrawList, TraceLinesEscapeQuotesAndBackslashes) {
  const TTextStyle times = Style("Times New Roman", 81, 0, true);
  const struct {
    const char* name;
    TDrawOp op;
    std::string line;
  } cases[] = {
      {"rectangle", TDrawOp::Rectangle(200, 200, 1620, 1623, 1), "rect 200 200 1620 1623 pen=1"},
      {"line, negative end", TDrawOp::Line(50, 50, -3, 768, 3), "line 50 50 -3 768 pen=3"},
      {"place of a piece", TDrawOp::PlaceAt(-4046, 212), "place -4046 212"},
      {"plain text", TDrawOp::TextAt(370, 435, "10 ", times),
       "text 370 435 angle=0 height=81 face=\"Times New Roman\" bk=transparent \"10 \""},
      {"quote in the text", TDrawOp::TextAt(1, 2, "a \"b\"", times),
       R"(text 1 2 angle=0 height=81 face="Times New Roman" bk=transparent "a \"b\"")"},
      {"backslash in the text", TDrawOp::TextAt(1, 2, R"(C:\dir)", times),
       R"(text 1 2 angle=0 height=81 face="Times New Roman" bk=transparent "C:\\dir")"},
      {"backslash before a quote", TDrawOp::TextAt(1, 2, R"(\")", times),
       R"(text 1 2 angle=0 height=81 face="Times New Roman" bk=transparent "\\\"")"},
      {"trailing backslash", TDrawOp::TextAt(1, 2, "end\\", times),
       R"(text 1 2 angle=0 height=81 face="Times New Roman" bk=transparent "end\\")"},
      {"quote and backslash in the face, opaque, turned",
       TDrawOp::TextAt(0, 0, "", Style("My \"Face\\", 40, 2700, false)),
       R"(text 0 0 angle=2700 height=40 face="My \"Face\\" bk=opaque "")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TraceLine(c.op), c.line);
  }
}

// Each case changes one thing of a page of three operations, so the two pages have the same
// number of operations and differ in that one thing alone.
TEST(DrawList, PagesOfEqualLengthDifferInAnyField) {
  const TTextStyle style = Style("Times New Roman", 72, 0, false);
  // Text and style changes go to p[2], the one text operation here. The order case swaps p[0] and
  // p[1] without altering either, so it can be told apart by position alone.
  const TDrawPage base = {TDrawOp::Rectangle(200, 200, 987, 987, 1),
                          TDrawOp::Line(200, 300, 900, 300, 3),
                          TDrawOp::TextAt(250, 250, "This", style)};
  const struct {
    const char* name;
    // Edits the page it is given in place, so it must be handed a copy of base.
    std::function<void(TDrawPage&)> change;
  } cases[] = {
      {"kind", [](TDrawPage& p) { p[1].Kind = TDrawOp::TKind::Rectangle; }},
      {"x1", [](TDrawPage& p) { p[0].X1 = 201; }},
      {"y1", [](TDrawPage& p) { p[0].Y1 = 201; }},
      {"x2", [](TDrawPage& p) { p[1].X2 = 901; }},
      {"y2", [](TDrawPage& p) { p[1].Y2 = 301; }},
      {"pen width", [](TDrawPage& p) { p[1].PenWidth = 1; }},
      {"text", [](TDrawPage& p) { p[2].Text = "That"; }},
      {"face", [](TDrawPage& p) { p[2].Style.Face = "Arial"; }},
      {"height", [](TDrawPage& p) { p[2].Style.Height = 73; }},
      {"escapement", [](TDrawPage& p) { p[2].Style.Escapement = 900; }},
      {"background", [](TDrawPage& p) { p[2].Style.Transparent = true; }},
      {"order", [](TDrawPage& p) { std::swap(p[0], p[1]); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDrawPage changed = base;
    c.change(changed);
    // With the lengths equal, the inequality below has to come from comparing the operations
    // themselves.
    ASSERT_EQ(changed.size(), base.size());
    EXPECT_FALSE(changed == base);

    // The exporter keeps them as two pages, and draws each job's own.
    TRecordedJobs jobs;
    // Base is drawn again after the changed page, so the third job must find its match among all
    // the kept pages and not just the latest one.
    for (const TDrawPage* page : std::vector<const TDrawPage*>{&base, &changed, &base}) {
      std::unique_ptr<TSurface> job = jobs.StartJob("Job");
      ReplayPage(*page, *job);
      job->Finish();
    }
    EXPECT_EQ(jobs.DistinctPageCount(), 2);
    // An assertion, because the lines below index into the jobs.
    ASSERT_EQ(jobs.Jobs().size(), 3u);
    // The numbers in Pages are zero-based and follow first appearance: base becomes 0, the changed
    // page 1, and the repeated base refers back to 0.
    EXPECT_EQ(jobs.Jobs()[0].Pages, std::vector<int>{0});
    EXPECT_EQ(jobs.Jobs()[1].Pages, std::vector<int>{1});
    EXPECT_EQ(jobs.Jobs()[2].Pages, std::vector<int>{0});
  }
}

// A surface of a recording target's job: the lines show what reached it.
class RecordedReplay : public ::testing::Test {
 protected:
  // Makes a new target for each call, so two replays in one test do not add up. Finish comes
  // before the lines are read because it writes the closing "end".
  std::vector<std::string> Trace(const std::function<void(TSurface&)>& draw) {
    TRecordingTarget target;
    std::unique_ptr<TSurface> surface = target.StartJob("t");
    draw(*surface);
    surface->Finish();
    return target.Lines();
  }
};

TEST_F(RecordedReplay, PagesReplayInOrderOrLastFirst) {
  // A new list already has its first page: two calls of NewPage make three pages, with the middle
  // one empty.
  TDrawList list;
  list.Add(TDrawOp::Line(0, 1, 2, 3, 1));
  list.NewPage();
  list.NewPage();  // an empty page is a page
  list.Add(TDrawOp::Rectangle(4, 5, 6, 7, 2));
  ASSERT_EQ(list.PageCount(), 3);
  EXPECT_EQ(Trace([&](TSurface& s) { list.Replay(s); }),
            (std::vector<std::string>{"job \"t\"", "line 0 1 2 3 pen=1", "page", "page",
                                      "rect 4 5 6 7 pen=2", "end"}));
  // Three pages need two page turns in either direction, so "page" stands twice here as well. An
  // empty page that was skipped would leave just one.
  EXPECT_EQ(Trace([&](TSurface& s) { list.ReplayReversed(s); }),
            (std::vector<std::string>{"job \"t\"", "rect 4 5 6 7 pen=2", "page", "page",
                                      "line 0 1 2 3 pen=1", "end"}));
}

TEST(DrawList, RecordedJobsReplayEveryJobWithItsPages) {
  TRecordedJobs jobs;
  // The title is also the text of the second page. The two jobs therefore share their first page
  // and differ in their second, which gives four pages drawn and three distinct ones.
  for (const char* title : {"One", "Two"}) {
    std::unique_ptr<TSurface> job = jobs.StartJob(title);
    job->Line(1, 1, 5, 1, 1);
    job->NewPage();
    job->Text(3, 4, title, Style("F", 9, 0, true));
    job->Finish();
  }
  // Its line matches no other page, so it would raise both counts if an abandoned job were kept.
  // It must also be absent from the replay, where nothing follows the "end" of job Two.
  std::unique_ptr<TSurface> abandoned = jobs.StartJob("Three");
  abandoned->Line(9, 9, 9, 9, 9);
  abandoned->Abandon();
  EXPECT_TRUE(jobs.AnyAbandoned());
  EXPECT_EQ(jobs.PageCount(), 4);
  EXPECT_EQ(jobs.DistinctPageCount(), 3);  // the first pages are the same page
  TRecordingTarget target;
  jobs.Replay(target);
  EXPECT_EQ(target.Lines(),
            (std::vector<std::string>{"job \"One\"", "line 1 1 5 1 pen=1", "page",
                                      R"(text 3 4 angle=0 height=9 face="F" bk=transparent "One")",
                                      "end", "job \"Two\"", "line 1 1 5 1 pen=1", "page",
                                      R"(text 3 4 angle=0 height=9 face="F" bk=transparent "Two")",
                                      "end"}));
}

}  // namespace
