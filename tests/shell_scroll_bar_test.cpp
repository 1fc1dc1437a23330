// Scroll bars: design values, limits, arrows, trough and thumb.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <vector>

#include "Controls.h"
#include "Forms.h"
#include "ScrollBarParts.h"
#include "ShownForm.h"
#include "TestSession.h"
#include "qt/ControlWidget.h"

namespace {

// A bar that records, inside each OnChange, the position it then reads.
struct RecordedBar {
  TScrollBar* bar;
  // One entry for each run of OnChange, oldest first, so its size also counts the runs.
  std::vector<int> seen;
};

// Sets no handler, so the starting values leave no entries; a test calls Record once the bar is
// set up.
RecordedBar MakeBar(TWinControl& parent, TScrollBarKind kind, int min, int max, int position) {
  RecordedBar made{parent.Make<TScrollBar>("sbTest", kind), {}};
  if (kind == sbHorizontal) {
    made.bar->SetBounds(40, 17, 201, 16);
  } else {
    made.bar->SetBounds(17, 48, 16, 201);
  }
  made.bar->SetParams(min, max, position);
  return made;
}

// The handler keeps a reference to recorded, so that object must stay where it is for as long as
// the bar can report a change. Reading Position() inside the handler proves that the new value is
// already in place when OnChange runs.
void Record(RecordedBar& recorded) {
  recorded.bar->OnChange = [&recorded](TObject*) {
    recorded.seen.push_back(recorded.bar->Position());
  };
}

TEST(ScrollBar, DesignValuesRunNoHandler) {
  TestSession::StartPlatform();
  TForm form("frmTest");
  RecordedBar recorded = MakeBar(form, sbHorizontal, 2000, 32000, 3607);
  Record(recorded);
  // The old position 3607 lies outside the new range of 700 to 2400, so a handler run by limiting
  // it on the way would show up too.
  recorded.bar->SetParams(700, 2400, 1710);
  EXPECT_TRUE(recorded.seen.empty());
  EXPECT_EQ(recorded.bar->Min(), 700);
  EXPECT_EQ(recorded.bar->Max(), 2400);
  EXPECT_EQ(recorded.bar->Position(), 1710);
}

TEST(ScrollBar, PositionKeptWithinMinAndMaxAndOnChangeOnlyOnARealChange) {
  TestSession::StartPlatform();
  TForm form("frmTest");
  RecordedBar recorded = MakeBar(form, sbVertical, 2000, 32000, 3615);
  Record(recorded);
  const struct {
    const char* name;
    int set;
    int position;
    std::vector<int> seen;
  } steps[] = {
      {"the same position runs nothing", 3615, 3615, {}},
      {"a change runs OnChange, which reads the new position", 4000, 4000, {4000}},
      {"above Max stops at Max", 40000, 32000, {32000}},
      {"above Max again: no change, no handler", 32001, 32000, {}},
      {"below Min stops at Min", -5, 2000, {2000}},
      {"Min again: no change, no handler", 2000, 2000, {}},
      {"one step", 2001, 2001, {2001}},
  };
  // Each step starts from the position the last one left. After 40000 has stopped at 32000,
  // setting 32001 is limited to 32000 again, which is no change and so runs no handler.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    // Leaves only this step's entries to compare.
    recorded.seen.clear();
    recorded.bar->SetPosition(s.set);
    EXPECT_EQ(recorded.bar->Position(), s.position);
    EXPECT_EQ(recorded.seen, s.seen);
  }
}

using ScrollBarShown = ShownForm;

// A click in the trough is expected to move by one, just as an arrow does: from 3607 to 3608 or
// 3606. An empty seen means that the click must change nothing.
TEST_F(ScrollBarShown, ArrowsAndTroughMoveByOneAndNothingAtTheLimits) {
  const struct {
    const char* name;
    TScrollBarKind kind;
    int start;
    QStyle::SubControl part;
    std::vector<int> seen;
  } cases[] = {
      {"right arrow", sbHorizontal, 3607, QStyle::SC_ScrollBarAddLine, {3608}},
      {"left arrow", sbHorizontal, 3607, QStyle::SC_ScrollBarSubLine, {3606}},
      {"trough right of the thumb", sbHorizontal, 3607, QStyle::SC_ScrollBarAddPage, {3608}},
      {"trough left of the thumb", sbHorizontal, 3607, QStyle::SC_ScrollBarSubPage, {3606}},
      {"down arrow", sbVertical, 3615, QStyle::SC_ScrollBarAddLine, {3616}},
      {"up arrow", sbVertical, 3615, QStyle::SC_ScrollBarSubLine, {3614}},
      {"right arrow at Max", sbHorizontal, 32000, QStyle::SC_ScrollBarAddLine, {}},
      {"left arrow at Min", sbHorizontal, 2000, QStyle::SC_ScrollBarSubLine, {}},
      {"down arrow at Max", sbVertical, 32000, QStyle::SC_ScrollBarAddLine, {}},
      {"up arrow at Min", sbVertical, 2000, QStyle::SC_ScrollBarSubLine, {}},
  };
  Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh bar each time; its panel is shown once the bar is in it, as at start.
    auto* panel = Form().Make<TPanel>("pnlCalibrate");
    panel->SetBounds(8, 8, 265, 265);
    RecordedBar recorded = MakeBar(*panel, c.kind, 2000, 32000, c.start);
    Record(recorded);
    panel->SetVisible(true);
    // Measured only after the panel is shown, so that the part is where the click will find it.
    const QRect part = PartOf(*recorded.bar, c.part);
    // An empty rectangle has no point inside it to click, and the cases at the limits, which
    // expect no change, would then pass without testing anything.
    ASSERT_FALSE(part.isEmpty());
    QTest::mouseClick(WidgetOf(*recorded.bar), Qt::LeftButton, {}, part.center());
    EXPECT_EQ(recorded.seen, c.seen);
    // At a limit the bar must still stand at its start, such as 32000; otherwise it stands at the
    // last value recorded.
    EXPECT_EQ(recorded.bar->Position(), c.seen.empty() ? c.start : c.seen.back());
    // The panels all stay on the form with the same bounds, so the used one is hidden before the
    // next takes its place.
    panel->SetVisible(false);
  }
}

// How far 40 pixels move the position depends on the style's thumb and trough sizes, so the test
// asks only for a value above the starting 100.
TEST_F(ScrollBarShown, ThumbDragUpdatesWhileDragging) {
  RecordedBar recorded = MakeBar(Form(), sbHorizontal, 70, 400, 100);
  Record(recorded);
  Show();
  QWidget* bar = WidgetOf(*recorded.bar);
  const QPoint grip = PartOf(*recorded.bar, QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(bar, Qt::LeftButton, {}, grip);
  // A move event has no button of its own, hence NoButton, but it must report the left button as
  // held to count as a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(40, 0)),
                   QPointF(bar->mapToGlobal(grip + QPoint(40, 0))), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  // sendEvent returns after the event is handled, so the result can be checked at once, before any
  // release.
  QApplication::sendEvent(bar, &move);
  ASSERT_FALSE(recorded.seen.empty()) << "the position follows the thumb before the release";
  EXPECT_GT(recorded.bar->Position(), 100);
  EXPECT_EQ(recorded.seen.back(), recorded.bar->Position());
  const std::size_t whileDragging = recorded.seen.size();
  QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(40, 0));
  EXPECT_EQ(recorded.seen.size(), whileDragging) << "the release itself changes nothing";
}

TEST_F(ScrollBarShown, VerticalMinimumAtTheTop) {
  RecordedBar recorded = MakeBar(Form(), sbVertical, 2000, 32000, 2000);
  Show();
  // Taken before the position changes, as the thumb's rectangle follows the current position.
  const int topAtMin = PartOf(*recorded.bar, QStyle::SC_ScrollBarSlider).top();
  recorded.bar->SetPosition(32000);
  const int topAtMax = PartOf(*recorded.bar, QStyle::SC_ScrollBarSlider).top();
  EXPECT_LT(topAtMin, topAtMax);
  // QRect::bottom() is the last row inside the arrow, so one more is the first row below it: an
  // arrow over rows 0 to 15 lets the thumb start at row 16 at the latest, leaving no gap at Min.
  EXPECT_LE(topAtMin, PartOf(*recorded.bar, QStyle::SC_ScrollBarSubLine).bottom() + 1);
}

}  // namespace
