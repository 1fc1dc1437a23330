// Labels: the screen font of the design's faces, a label's size and its font.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFontInfo>
#include <QPalette>
#include <QWidget>
#include <vector>

#include "Application.h"
#include "Controls.h"
#include "FormPictures.h"
#include "Forms.h"
#include "ShownForm.h"
#include "TestSession.h"
#include "qt/ControlWidget.h"

namespace {

// Checks the face, pixel height and colour that a TFontSpec gives a label's Qt widget, and that a
// label fits its width to its caption when the text or the font in effect changes. Widths are
// compared with the room CaptionRoom reports and with each other, so no test depends on an exact
// text width. The on-screen test adds an event filter that records the width at each paint, to
// catch a label drawn before it was fitted.
const TFontSpec kGrayTitle{"MS Sans Serif", -13, clGray};

TEST(ScreenFont, MsSansSerifIsLiberationSansAtTheDesignHeight) {
  TestSession::StartPlatform();
  const struct {
    const char* name;
    TFontSpec font;
    int pixels;
    QColor color;
  } cases[] = {
      {"the windows' text",
       {"MS Sans Serif", -11, clWindowText},
       11,
       QApplication::palette().color(QPalette::Active, QPalette::WindowText)},
      {"the grey descriptions", {"MS Sans Serif", -11, clGray}, 11, QColor(0x80, 0x80, 0x80)},
      {"the grey titles", {"MS Sans Serif", -13, clGray}, 13, QColor(0x80, 0x80, 0x80)},
      {"the resolution panel", {"MS Sans Serif", -11, clBlack}, 11, QColor(Qt::black)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm form("frmTest");
    auto* label = form.Make<TLabel>("lblTest");
    label->SetFont(c.font);
    // QFontInfo reports the font Qt actually matched, whereas QFont repeats what was asked for and
    // would not reveal a substituted face.
    const QFontInfo used(WidgetOf(*label)->font());
    EXPECT_EQ(used.family(), QStringLiteral("Liberation Sans")) << "is fonts-liberation2 there?";
    EXPECT_EQ(used.pixelSize(), c.pixels);
    EXPECT_FALSE(used.bold());
    EXPECT_FALSE(used.italic());
    EXPECT_EQ(WidgetOf(*label)->palette().color(QPalette::Active, QPalette::WindowText), c.color);
  }
}

TEST(Label, SizesItselfToItsTextInItsOwnFont) {
  TestSession::StartPlatform();
  TForm form("frmTest");
  form.SetFont(TFontSpec{});
  auto* panel = form.Make<TPanel>("Panel1");
  panel->SetBounds(0, 0, 400, 200);
  auto* label = panel->Make<TLabel>("lblResolution");
  label->SetBounds(88, 120, 10, 13);  // a design width far too small for the text
  label->SetCaption("Printer's Resolution");
  // The yardstick for both comparisons below: the same text in the taller font must be wider, and
  // the short text must be narrower even in that taller font.
  const int windowFontWidth = label->Width();
  EXPECT_GE(windowFontWidth, CaptionRoom(*label).Needed);
  EXPECT_GT(windowFontWidth, 10);
  EXPECT_EQ(label->Left(), 88);
  EXPECT_EQ(label->Top(), 120);

  label->SetFont(kGrayTitle);
  EXPECT_GT(label->Width(), windowFontWidth) << "a taller font of its own needs more room";
  EXPECT_GE(label->Width(), CaptionRoom(*label).Needed);
  EXPECT_EQ(WidgetOf(*label)->palette().color(QPalette::Active, QPalette::WindowText),
            QColor(0x80, 0x80, 0x80));

  label->SetCaption("Line");
  EXPECT_LT(label->Width(), windowFontWidth) << "a shorter text takes less room";
}

// A label of a hidden window is fitted late, when its window is first exposed; what reaches the
// screen must still be fitted. Records a label's width each time it is painted.
class PaintedWidths : public QObject {
 public:
  explicit PaintedWidths(QWidget* label) : label_(label) { label->installEventFilter(this); }
  std::vector<int> Widths;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // The filter runs before the widget handles the event, so this is the width the text is
      // about to be painted with.
      Widths.push_back(label_->width());
    }
    // False passes the event on to the label; true would swallow it and leave the label unpainted.
    return false;
  }

 private:
  QWidget* label_;
};

TEST(Label, IsFittedOnScreenWhetherItsTextCameBeforeOrAfterTheWindowShowed) {
  TestSession::StartPlatform();
  TForm form("frmTest");
  form.SetFormBounds(0, 0, 400, 200);
  form.SetFont(TFontSpec{});
  auto* before = form.Make<TLabel>("lblBefore");
  before->SetBounds(8, 8, 10, 13);
  before->SetCaption("Printer's Resolution");
  auto* after = form.Make<TLabel>("lblAfter");
  after->SetBounds(8, 40, 10, 13);
  // Installed before the form is shown, so that the very first paint is caught.
  PaintedWidths painted(WidgetOf(*before));
  form.SetVisible(true);
  Application->ProcessMessages();  // the window system exposes the window, and Qt paints it
  ASSERT_FALSE(painted.Widths.empty()) << "never painted";
  // The first paint is the one that matters: a later one at the right width would not undo a
  // clipped caption already put on screen.
  EXPECT_GE(painted.Widths.front(), CaptionRoom(*before).Needed) << "painted before fitted";
  // The widgets' own widths, read before anything asks the labels for their size.
  const int shownWidth = WidgetOf(*before)->width();
  after->SetCaption("Dots-per-inch horizontally");
  // Read straight after the caption changes, with no events processed in between, so a fitting
  // left for a later turn of the loop would show up here.
  const int changedWidth = WidgetOf(*after)->width();
  after->SetCaption("Line");
  const int shorterWidth = WidgetOf(*after)->width();
  EXPECT_GE(shownWidth, CaptionRoom(*before).Needed) << "not fitted when shown";
  EXPECT_GT(changedWidth, shownWidth) << "not fitted on screen";
  EXPECT_LT(shorterWidth, shownWidth) << "not fitted again";
  form.SetVisible(false);
}

TEST(Label, WithoutAFontOfItsOwnFollowsItsParent) {
  TestSession::StartPlatform();
  TForm form("frmTest");
  form.SetFont(TFontSpec{});
  auto* panel = form.Make<TPanel>("Panel1");
  panel->SetBounds(0, 0, 400, 200);
  auto* label = panel->Make<TLabel>("lblWidth1");
  label->SetCaption("Width,");
  const int before = label->Width();
  // The font is set on the panel alone; height, colour and the new width must all reach the label
  // through its parent.
  panel->SetFont(kGrayTitle);
  EXPECT_GT(label->Width(), before);
  EXPECT_GE(label->Width(), CaptionRoom(*label).Needed);
  EXPECT_EQ(label->Font().Height, -13);
  EXPECT_EQ(WidgetOf(*label)->palette().color(QPalette::Active, QPalette::WindowText),
            QColor(0x80, 0x80, 0x80));
}

}  // namespace
