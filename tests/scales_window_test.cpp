// The scales window offscreen: its preview's pages against the exporter's PNG pages of the same
// settings, dot for dot; each field against the setting it names; a refused value's reason
// beside its field, with nothing to print or save.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ExporterRuns.h"
#include "PictureSession.h"
#include "PreviewPages.h"
#include "PreviewView.h"
#include "ScaleDesign.h"
#include "ScalesWindow.h"
#include "SettingsForm.h"

namespace {

// Works the scales window through its form and compares the settings, preview pages and saved
// files that come out with the exporter's. Fields are looked up by the exporter's option names,
// and SetNumber and Choose put values in them. The window's Check is up to date straight after
// such a change, but the preview is drawn later from the event loop, so tests that look at pages
// or the description call Settle first. SetNumber takes either kind of spin box, cuts a value to a
// whole number for the integer kind, and fails the test for another widget.
void SetNumber(QWidget* field, double value) {
  if (auto* spin = qobject_cast<QDoubleSpinBox*>(field)) {
    spin->setValue(value);
  } else if (auto* whole = qobject_cast<QSpinBox*>(field)) {
    whole->setValue(static_cast<int>(value));
  } else {
    FAIL() << "no number field";
  }
}

// Looks for the item's data first, the exporter's own word such as 2 for a division, and then for
// the text on show. A failed assertion leaves this helper alone, so the calling test goes on with
// the field unchanged.
void Choose(QWidget* field, const QString& text) {
  auto* combo = qobject_cast<QComboBox*>(field);
  ASSERT_NE(combo, nullptr);
  int index = combo->findData(text);
  if (index < 0) {
    index = combo->findText(text);
  }
  ASSERT_GE(index, 0) << text.toStdString();
  combo->setCurrentIndex(index);
}

// Lets the window check its settings and draw its preview to the end.
void Settle(ScalesWindow& window) {
  // Events are handled once before Drawing is asked, because a change starts its drawing from the
  // event loop and asking first could end the wait too soon. After two minutes it gives up without
  // failing, and the caller's own checks must then notice. The last round handles what is still
  // queued when the drawing ends.
  QElapsedTimer waited;
  waited.start();
  do {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  } while (window.Drawing() && waited.elapsed() < 120000);
  QApplication::processEvents();
}

// The text is compared whole, with the ampersand of its shortcut and the dots. Null means that no
// menu has such an entry, so callers assert on it before use.
QAction* MenuAction(ScalesWindow& window, const QString& text) {
  for (QAction* menu : window.menuBar()->actions()) {
    for (QAction* action : menu->menu()->actions()) {
      if (action->text() == text) {
        return action;
      }
    }
  }
  return nullptr;
}

// Holds is asked twice, before Change and after it. A case whose value is already the window's
// start value therefore fails instead of proving nothing.
struct TFieldSetting {
  const char* Field;  // the window's field, by the exporter's option
  std::function<void(QWidget*)> Change;
  std::function<bool(const TExportOptions&)> Holds;  // the setting changed as asked
};

}  // namespace

TEST(ScalesWindow, EachFieldChangesTheSettingItNames) {
  // The settings keep lengths, angles and resolutions in tenths, so 300.5 typed is 3005 held and
  // 90.5 is 905. The spacing of the numbers is a plain count: 30 stays 30.
  const TFieldSetting cases[] = {
      {"--diameter", [](QWidget* f) { SetNumber(f, 300.5); },
       [](const TExportOptions& o) { return o.Ring.Diameter == 3005; }},
      {"--band", [](QWidget* f) { SetNumber(f, 12.3); },
       [](const TExportOptions& o) { return o.Ring.Band == 123; }},
      {"--zero", [](QWidget* f) { SetNumber(f, 90.5); },
       [](const TExportOptions& o) { return o.Ring.Zero == 905; }},
      {"--direction", [](QWidget* f) { Choose(f, "ccw"); },
       [](const TExportOptions& o) { return !o.Ring.Marks.Forward; }},
      {"--numbering", [](QWidget* f) { Choose(f, "180"); },
       [](const TExportOptions& o) { return o.Ring.Numbering180; }},
      {"--letters", [](QWidget* f) { Choose(f, "yes"); },
       [](const TExportOptions& o) { return o.Ring.Letters; }},
      {"--numbering", [](QWidget* f) { Choose(f, "dec"); },
       [](const TExportOptions& o) { return o.Ring.Declination; }},
      {"--double", [](QWidget* f) { Choose(f, "yes"); },
       [](const TExportOptions& o) { return o.Ring.Double; }},
      // Hours take their own division and spacing where the fields hold the degrees' start.
      {"--unit", [](QWidget* f) { Choose(f, "hours"); },
       [](const TExportOptions& o) {
         return o.Ring.Marks.Unit == TScaleUnit::Hours && o.Ring.Marks.Division == 10 &&
                o.Ring.Marks.NumbersEvery == 60;
       }},
      {"--unit", [](QWidget* f) { Choose(f, "divisions"); },
       [](const TExportOptions& o) {
         // 360 is the count the divisions field starts with, taken up as soon as the unit is
         // chosen.
         return o.Ring.Marks.Unit == TScaleUnit::Divisions && o.Ring.Marks.Divisions == 360;
       }},
      {"--division", [](QWidget* f) { Choose(f, "2"); },
       [](const TExportOptions& o) { return o.Ring.Marks.Division == 20; }},
      {"--numbers-every", [](QWidget* f) { SetNumber(f, 30); },
       [](const TExportOptions& o) { return o.Ring.Marks.NumbersEvery == 30; }},
      {"--overlap", [](QWidget* f) { SetNumber(f, 15.5); },
       [](const TExportOptions& o) { return o.Ring.Pages.Overlap == 155; }},
      {"--number-size", [](QWidget* f) { SetNumber(f, 6.5); },
       [](const TExportOptions& o) { return o.Ring.Marks.NumberSize == 65; }},
      {"--lines", [](QWidget* f) { Choose(f, "thin"); },
       [](const TExportOptions& o) { return o.Ring.Marks.Lines == TLineChoice::Thin; }},
      {"--paper", [](QWidget* f) { Choose(f, "letter"); },
       [](const TExportOptions& o) { return o.Paper == TPaper::Letter; }},
      {"--resolution-hor", [](QWidget* f) { SetNumber(f, 601.4); },
       [](const TExportOptions& o) {
         // The resolution is held in two places, the export's own and the ring's pages, and one
         // field must change both. 601.4 becomes 6014 in each.
         return o.DotsPerInchHor == 6014 && o.Ring.Pages.DotsPerInchHor == 6014;
       }},
      {"--resolution-ver", [](QWidget* f) { SetNumber(f, 598.7); },
       [](const TExportOptions& o) { return o.DotsPerInchVer == 5987; }},
      {"--device-dpi", [](QWidget* f) { Choose(f, "300 dpi"); },
       [](const TExportOptions& o) { return o.DeviceDpi == 300; }},
      {"--margin", [](QWidget* f) { SetNumber(f, 5.5); },
       [](const TExportOptions& o) { return o.Margin == 55; }},
  };
  // Each case gets a window of its own, so no earlier change is left over when a field such as
  // --unit or --numbering comes up again.
  for (const TFieldSetting& c : cases) {
    SCOPED_TRACE(c.Field);
    ScalesWindow window;
    QWidget* field = window.Settings()->Field(c.Field);
    ASSERT_NE(field, nullptr);
    // The start settings must be accepted, so that a refusal after the change can be put down to
    // the change.
    ASSERT_TRUE(window.Check().Ok()) << window.Check().Reason;
    EXPECT_FALSE(c.Holds(window.Check().Options)) << "already so before the change";
    c.Change(field);
    EXPECT_TRUE(window.Check().Ok()) << window.Check().Reason;
    EXPECT_TRUE(c.Holds(window.Check().Options));
  }
}

// The count of equal divisions is read once the unit is divisions, and left alone otherwise.
TEST(ScalesWindow, TheDivisionsCountIsTheDivisionsUnitsAlone) {
  ScalesWindow window;
  SetNumber(window.Settings()->Field("--divisions"), 100);
  ASSERT_TRUE(window.Check().Ok()) << window.Check().Reason;
  // The count typed does not switch the unit. It waits in its field and is taken up when the unit
  // becomes divisions, below.
  EXPECT_EQ(window.Check().Options.Ring.Marks.Unit, TScaleUnit::Degrees);
  Choose(window.Settings()->Field("--unit"), "divisions");
  ASSERT_TRUE(window.Check().Ok()) << window.Check().Reason;
  EXPECT_EQ(window.Check().Options.Ring.Marks.Divisions, 100);
  // The spacing was not typed, so it follows the count: 100 divisions are numbered every 5.
  EXPECT_EQ(window.Check().Options.Ring.Marks.NumbersEvery, 5);
}

// The number size's start is the exporter's own default, which shrinks the numbers on a ring
// too small for 4 mm numbers so close: a small ring is drawn, not refused.
// The division and the numbers' spacing speak the unit: degrees, minutes of time, divisions;
// their choices, ranges and start values are the exporter's for that unit, and a value chosen
// there is the one drawn.
TEST(ScalesWindow, TheUnitsFieldsSpeakItsUnit) {
  struct Case {
    const char* Unit;
    std::vector<QString> Divisions;  // the division's choices; none where it is hidden
    QString DivisionStart;
    int EveryLowest;
    int EveryHighest;
    int EveryStart;
    QString Suffix;
    QString Division;  // a division chosen, and what the settings hold then
    // The division as the settings store it: tenths of a degree, so 2 gives 20, but whole minutes
    // for hours, so 1 gives 1. For equal divisions the field is hidden and this number is not
    // compared.
    int Holds;
    int Every;  // a spacing typed
  };
  const Case cases[] = {
      {"degrees", {"0.5", "1", "2", "5"}, "1", 1, 360, 10, "\u00b0", "2", 20, 30},
      {"hours", {"1", "2", "5", "10", "20"}, "10", 60, 720, 60, " minutes", "1", 1, 120},
      {"divisions", {}, "", 1, 360, 10, " divisions", "", 1, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Unit);
    ScalesWindow window;
    SettingsForm& form = *window.Settings();
    // The unit comes first, since it decides which choices and ranges the other fields offer.
    Choose(form.Field("--unit"), c.Unit);
    auto* division = qobject_cast<QComboBox*>(form.Field("--division"));
    auto* every = qobject_cast<QSpinBox*>(form.Field("--numbers-every"));
    ASSERT_NE(division, nullptr);
    ASSERT_NE(every, nullptr);
    // This window is not shown, so isVisible would be false for all its fields. isVisibleTo asks
    // whether the field would appear if the form did.
    EXPECT_EQ(division->isVisibleTo(&form), !c.Divisions.empty());
    // The choice of division and the count of divisions take turns: exactly one of the two is
    // offered for a unit.
    EXPECT_EQ(form.Field("--divisions")->isVisibleTo(&form), c.Divisions.empty());
    if (!c.Divisions.empty()) {
      std::vector<QString> offered;
      for (int k = 0; k < division->count(); ++k) {
        // The data is the exporter's plain value and the text adds the unit, so the list is
        // compared by data and the suffix by text.
        offered.push_back(division->itemData(k).toString());
        EXPECT_TRUE(division->itemText(k).endsWith(c.Suffix))
            << division->itemText(k).toStdString();
      }
      EXPECT_EQ(offered, c.Divisions);
      EXPECT_EQ(division->currentData().toString(), c.DivisionStart);
    }
    EXPECT_EQ(every->minimum(), c.EveryLowest);
    // The highest spacing for equal divisions is their start count of 360. For hours it is 720
    // minutes, half a day.
    EXPECT_EQ(every->maximum(), c.EveryHighest);
    EXPECT_EQ(every->value(), c.EveryStart);
    EXPECT_EQ(every->suffix(), c.Suffix);
    ASSERT_TRUE(window.Check().Ok()) << window.Check().Reason;
    if (!c.Divisions.empty()) {
      Choose(division, c.Division);
      ASSERT_TRUE(window.Check().Ok()) << window.Check().Reason;
      EXPECT_EQ(window.Check().Options.Ring.Marks.Division, c.Holds);
    }
    SetNumber(every, c.Every);
    ASSERT_TRUE(window.Check().Ok()) << window.Check().Reason;
    // The typed spacing is held unscaled in all three units, unlike the division of degrees.
    EXPECT_EQ(window.Check().Options.Ring.Marks.NumbersEvery, c.Every);
  }
}

// The numbering offers what the unit numbers, and every numbering offered is one the exporter
// takes: a ring of hours never offers 0 to 359, equal divisions have only 0 to N - 1.
TEST(ScalesWindow, TheNumberingOffersWhatTheUnitNumbers) {
  const struct {
    const char* Unit;
    std::vector<QString> Offered;  // none where the field is hidden
  } cases[] = {
      {"degrees", {"360", "180", "dec"}},
      {"hours", {"24", "24h"}},
      {"divisions", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Unit);
    ScalesWindow window;
    SettingsForm& form = *window.Settings();
    Choose(form.Field("--unit"), c.Unit);
    auto* numbering = qobject_cast<QComboBox*>(form.Field("--numbering"));
    ASSERT_NE(numbering, nullptr);
    EXPECT_EQ(numbering->isVisibleTo(&form), !c.Offered.empty());
    ASSERT_TRUE(window.Check().Ok()) << window.Check().Reason;
    // A hidden numbering field has no choices to compare. The settings were already accepted
    // above, with the field left alone.
    if (c.Offered.empty()) {
      continue;
    }
    std::vector<QString> offered;
    for (int k = 0; k < numbering->count(); ++k) {
      offered.push_back(numbering->itemData(k).toString());
    }
    EXPECT_EQ(offered, c.Offered);
    // The choices are made one after another in the same window, so each must also be accepted
    // when it follows the one before.
    for (const QString& choice : c.Offered) {
      Choose(numbering, choice);
      EXPECT_TRUE(window.Check().Ok()) << choice.toStdString() << ": " << window.Check().Reason;
    }
  }
}

// The spacing of equal divisions follows their count from its start, never past it, and a
// spacing typed stays as typed.
TEST(ScalesWindow, TheSpacingOfDivisionsFollowsTheirCount) {
  ScalesWindow window;
  SettingsForm& form = *window.Settings();
  Choose(form.Field("--unit"), "divisions");
  auto* every = qobject_cast<QSpinBox*>(form.Field("--numbers-every"));
  ASSERT_NE(every, nullptr);
  // The counts go down as well as up. From 1000 to 7 the spacing has to drop from 50 to 1, as it
  // may not exceed the new count.
  for (const auto& [divisions, spacing] : {std::pair{1000, 50}, {7, 1}, {100, 5}}) {
    SCOPED_TRACE(divisions);
    SetNumber(form.Field("--divisions"), divisions);
    EXPECT_EQ(every->value(), spacing);
    // The range moves with the count too, so a spacing wider than the whole circle cannot be
    // typed.
    EXPECT_EQ(every->maximum(), divisions);
    ASSERT_TRUE(window.Check().Ok()) << window.Check().Reason;
    EXPECT_EQ(window.Check().Options.Ring.Marks.NumbersEvery, spacing);
  }
  // The count of 100 had given 5. Once 10 is typed, a new count of 200 leaves it alone, since it
  // no longer holds the start value.
  SetNumber(every, 10);
  SetNumber(form.Field("--divisions"), 200);
  EXPECT_EQ(every->value(), 10);
  ASSERT_TRUE(window.Check().Ok()) << window.Check().Reason;
  EXPECT_EQ(window.Check().Options.Ring.Marks.NumbersEvery, 10);
}

// The vernier of the scale being designed: only the fields it takes are shown, what it reads
// speaks the unit, and a reading that does not divide the division is refused at its field.
TEST(ScalesWindow, TheVernierOfTheScaleTakesItsCircleUnitAndDivision) {
  ScalesWindow window;
  SettingsForm& form = *window.Settings();
  // Set while the form still makes the scale. The vernier must take over this circle, which the
  // settings show as 3000 tenths of a millimetre.
  SetNumber(form.Field("--diameter"), 300.0);
  Choose(form.Field("--make"), "Its vernier");
  for (const char* field : {"--diameter", "--unit", "--division", "--reads", "--lines", "--paper",
                            "--resolution-hor", "--device-dpi"}) {
    EXPECT_TRUE(form.Field(field)->isVisibleTo(&form)) << field;
  }
  // A vernier has no band, zero, numbering or overlap to set, so these fields leave the form
  // together with the choice above.
  for (const char* field : {"--band", "--zero", "--double", "--numbering", "--numbers-every",
                            "--number-size", "--overlap", "--letters"}) {
    EXPECT_FALSE(form.Field(field)->isVisibleTo(&form)) << field;
  }
  ASSERT_TRUE(window.Check().Ok()) << window.Check().Reason;
  EXPECT_EQ(window.Check().Options.Scale, TScaleSheet::Vernier);
  EXPECT_EQ(window.Check().Options.Vernier.Diameter, 3000);
  // The reading is in tenths of a degree here, so the start value of 1 is 0.1 degrees.
  EXPECT_EQ(window.Check().Options.Vernier.Reads, 1);
  QAction* whole = MenuAction(window, "Save &whole drawing...");
  ASSERT_NE(whole, nullptr);
  // The settings are accepted, and still the whole drawing cannot be saved: that depends on the
  // kind of sheet, while plain saving stays open.
  EXPECT_FALSE(whole->isEnabled());
  EXPECT_TRUE(MenuAction(window, "&Save...")->isEnabled());

  auto* reads = qobject_cast<QDoubleSpinBox*>(form.Field("--reads"));
  ASSERT_NE(reads, nullptr);
  EXPECT_EQ(reads->suffix(), "\u00b0");
  // The division is 1 degree, and 0.3 goes into it three times with 0.1 left over, so the scales
  // could not line up. The refusal belongs to the reading and not to the division.
  SetNumber(reads, 0.3);
  EXPECT_EQ(window.Check().Field, "--reads");
  EXPECT_NE(window.Check().Reason.find("does not divide"), std::string::npos)
      << window.Check().Reason;
  // Changing the unit also clears the refusal: the reading turns to whole minutes and becomes 1,
  // which divides the hour scale's start division of 10 minutes.
  Choose(form.Field("--unit"), "hours");
  EXPECT_EQ(reads->suffix(), " minutes");
  EXPECT_EQ(reads->decimals(), 0);
  ASSERT_TRUE(window.Check().Ok()) << window.Check().Reason;
  EXPECT_EQ(window.Check().Options.Vernier.Marks.Unit, TScaleUnit::Hours);
  EXPECT_EQ(window.Check().Options.Vernier.Marks.Division, 10);
  EXPECT_EQ(window.Check().Options.Vernier.Reads, 1);
  Settle(window);
  ASSERT_NE(window.Preview()->Pages(), nullptr);
  // A vernier is a single page, with no assembly page in front of it.
  EXPECT_EQ(window.Preview()->Pages()->Pages.size(), 1u);
  // A division of 10 minutes read to 1 minute makes 10 / 1 = 10 divisions on the vernier.
  EXPECT_TRUE(window.Preview()->accessibleDescription().contains(
      "Vernier of 10 divisions for a ring of diameter 300.0 mm"))
      << window.Preview()->accessibleDescription().toStdString();
  // The way back has to restore the ring's fields and put the reading away again.
  Choose(form.Field("--make"), "The scale");
  EXPECT_EQ(window.Check().Options.Scale, TScaleSheet::Ring);
  EXPECT_TRUE(form.Field("--band")->isVisibleTo(&form));
  EXPECT_FALSE(reads->isVisibleTo(&form));
}

// Each ring says what it is in the preview's description.
TEST(ScalesWindow, ThePreviewSaysWhatTheRingIs) {
  const std::pair<const char*, const char*> cases[] = {
      {"degrees", "Azimuth ring of 457.2 mm"},
      {"hours", "Hour ring of 457.2 mm"},
      {"divisions", "Divided circle of 457.2 mm"},
  };
  for (const auto& [unit, says] : cases) {
    SCOPED_TRACE(unit);
    ScalesWindow window;
    Choose(window.Settings()->Field("--unit"), unit);
    // The description belongs to the drawn preview, so it is read after the drawing has ended.
    Settle(window);
    EXPECT_TRUE(window.Preview()->accessibleDescription().contains(says))
        << window.Preview()->accessibleDescription().toStdString();
  }
}

TEST(ScalesWindow, ASmallRingKeepsTheExportersDefaultNumberSize) {
  ScalesWindow window;
  SetNumber(window.Settings()->Field("--diameter"), 100.0);
  ASSERT_TRUE(window.Check().Ok()) << window.Check().Reason;
  // Zero means that no size was asked for, which leaves it to the drawing to fit the numbers. A
  // fixed size put in its place would be taken as the user's wish.
  EXPECT_EQ(window.Check().Options.Ring.Marks.NumberSize, 0);
}

TEST(ScalesWindow, TheTapesFieldsChangeTheTape) {
  // The ends of the tape are whole degrees, unlike the width in tenths. The second choice of
  // --circle gives the circle by its circumference, which starts as that of the 457.2 mm circle:
  // 457.2 times pi is 1436.3 mm, held as 14363.
  const TFieldSetting cases[] = {
      {"--width", [](QWidget* f) { SetNumber(f, 15.5); },
       [](const TExportOptions& o) { return o.Tape.Width == 155; }},
      {"--from", [](QWidget* f) { SetNumber(f, 90); },
       [](const TExportOptions& o) { return o.Tape.From == 90; }},
      {"--to", [](QWidget* f) { SetNumber(f, 180); },
       [](const TExportOptions& o) { return o.Tape.To == 180; }},
      {"--direction", [](QWidget* f) { Choose(f, "up"); },
       [](const TExportOptions& o) { return !o.Tape.Marks.Forward; }},
      {"--circle", [](QWidget* f) { qobject_cast<QComboBox*>(f)->setCurrentIndex(1); },
       [](const TExportOptions& o) { return o.Tape.Circumference == 14363; }},
  };
  for (const TFieldSetting& c : cases) {
    SCOPED_TRACE(c.Field);
    ScalesWindow window;
    Choose(window.Settings()->Field("--sheet"), "tape");
    ASSERT_TRUE(window.Check().Ok()) << window.Check().Reason;
    // Chosen before the field is changed, since --direction serves both sheets and must reach the
    // tape's settings here.
    ASSERT_EQ(window.Check().Options.Scale, TScaleSheet::Tape);
    EXPECT_FALSE(c.Holds(window.Check().Options));
    c.Change(window.Settings()->Field(c.Field));
    EXPECT_TRUE(window.Check().Ok()) << window.Check().Reason;
    EXPECT_TRUE(c.Holds(window.Check().Options));
  }
}

TEST(ScalesWindow, ARefusedValueShowsItsReasonBesideItsFieldAndNothingCanBeSavedOrPrinted) {
  ScalesWindow window;
  Settle(window);
  QAction* save = MenuAction(window, "&Save...");
  QAction* print = MenuAction(window, "&Print...");
  ASSERT_NE(save, nullptr);
  ASSERT_NE(print, nullptr);
  // Both actions are looked up while the settings are good, and the same pointers are asked again
  // after each change of the settings.
  EXPECT_TRUE(save->isEnabled());
  SetNumber(window.Settings()->Field("--diameter"), 100.0);
  // A diameter of 100.0 mm has a radius of 50.0 mm, so this band is exactly at the limit. Equal is
  // refused as well, because the band must be less than the radius.
  SetNumber(window.Settings()->Field("--band"), 50.0);
  EXPECT_FALSE(window.Check().Ok());
  EXPECT_EQ(window.Check().Field, "--band");
  EXPECT_EQ(window.Check().Reason, "50.0 mm is not less than the ring's radius, 50.0 mm");
  EXPECT_FALSE(save->isEnabled());
  EXPECT_FALSE(print->isEnabled());
  // The reason is the text beside the band's field, and its accessible description.
  QWidget* band = window.Settings()->Field("--band");
  bool shown = false;
  // The labels are searched through the band field's parent, which may hold other labels too, so
  // one that is visible and speaks of the radius is enough.
  for (const QLabel* label : band->parentWidget()->findChildren<QLabel*>()) {
    shown = shown || (label->isVisibleTo(&window) && label->text().contains("radius"));
  }
  EXPECT_TRUE(shown);
  EXPECT_TRUE(band->accessibleDescription().contains("radius"));
  // Saving is refused by the call itself, so it does not depend on the disabled menu entry alone.
  EXPECT_FALSE(window.SaveTo("/nonexistent/never.png"));
  // One good value is enough to lift the refusal, with no restart of the window.
  SetNumber(window.Settings()->Field("--band"), 20.0);
  EXPECT_TRUE(window.Check().Ok());
  EXPECT_TRUE(save->isEnabled());
}

TEST(ScalesWindow, EveryFieldHasItsLabelAsAccessibleName) {
  ScalesWindow window;
  for (const char* field : {"--diameter", "--band", "--resolution-hor", "--resolution-ver"}) {
    SCOPED_TRACE(field);
    EXPECT_FALSE(window.Settings()->Field(field)->accessibleName().isEmpty());
  }
  EXPECT_EQ(window.Settings()->Field("--diameter")->accessibleName(), "Diameter");
  EXPECT_EQ(window.Settings()->Field("--resolution-hor")->accessibleName(),
            "Horizontal resolution");
  // The text of the spin box includes its suffix, so this checks the start value, its single
  // decimal and the unit together.
  EXPECT_EQ(qobject_cast<QDoubleSpinBox*>(window.Settings()->Field("--diameter"))->text(),
            "457.2 mm");
}

// Set and Arguments have to describe the same sheet in two languages. A setting left out of either
// relies on the form's start value and the exporter's default being equal.
struct TPreviewCase {
  const char* Name;
  std::function<void(SettingsForm&)> Set;
  std::vector<std::string> Arguments;  // the exporter's for the same settings
};

TEST(ScalesWindow, ThePreviewsPagesAreTheExportersPngPagesDotForDot) {
  const TPreviewCase cases[] = {
      {"ring 200 mm at 300 dpi",
       [](SettingsForm& f) {
         // The form is given both resolutions, while the arguments name just the device's 300 dpi:
         // without a pair of its own the exporter takes that for both directions.
         SetNumber(f.Field("--diameter"), 200.0);
         Choose(f.Field("--device-dpi"), "300 dpi");
         SetNumber(f.Field("--resolution-hor"), 300.0);
         SetNumber(f.Field("--resolution-ver"), 300.0);
       },
       {"ring", "--diameter", "200", "--device-dpi", "300"}},
      {"ring with letters, 180 and ccw, a calibrated pair, Letter paper",
       [](SettingsForm& f) {
         SetNumber(f.Field("--diameter"), 250.0);
         SetNumber(f.Field("--band"), 30.0);
         SetNumber(f.Field("--zero"), 45.0);
         Choose(f.Field("--letters"), "yes");
         Choose(f.Field("--numbering"), "180");
         Choose(f.Field("--direction"), "ccw");
         Choose(f.Field("--paper"), "letter");
         Choose(f.Field("--device-dpi"), "300 dpi");
         // The two fields go to the exporter as one pair, horizontal first. The values differ so
         // that a swap of the two would change the dots.
         SetNumber(f.Field("--resolution-hor"), 301.5);
         SetNumber(f.Field("--resolution-ver"), 298.5);
         SetNumber(f.Field("--margin"), 5.0);
       },
       {"ring",        "--diameter", "250",    "--band",       "30",  "--zero",
        "45",          "--letters",  "yes",    "--numbering",  "180", "--direction",
        "ccw",         "--paper",    "letter", "--device-dpi", "300", "--resolution",
        "301.5,298.5", "--margin",   "5"}},
      {"tape of 120 mm diameter",
       [](SettingsForm& f) {
         // The sheet is chosen first and the tape's fields are filled after it. The later tape
         // cases keep the same order.
         Choose(f.Field("--sheet"), "tape");
         SetNumber(f.Field("--diameter"), 120.0);
         Choose(f.Field("--division"), "0.5");
         Choose(f.Field("--lines"), "thick");
         Choose(f.Field("--device-dpi"), "300 dpi");
         SetNumber(f.Field("--resolution-hor"), 300.0);
         SetNumber(f.Field("--resolution-ver"), 300.0);
       },
       {"tape", "--diameter", "120", "--division", "0.5", "--lines", "thick", "--device-dpi",
        "300"}},
      {"the vernier of an hour ring",
       [](SettingsForm& f) {
         SetNumber(f.Field("--diameter"), 300.0);
         // The unit goes before the division, as the divisions on offer are the unit's: 5 here is
         // five minutes and not five degrees.
         Choose(f.Field("--unit"), "hours");
         Choose(f.Field("--division"), "5");
         Choose(f.Field("--make"), "Its vernier");
         SetNumber(f.Field("--reads"), 1);
         Choose(f.Field("--device-dpi"), "300 dpi");
         SetNumber(f.Field("--resolution-hor"), 300.0);
         SetNumber(f.Field("--resolution-ver"), 300.0);
       },
       {"vernier", "--diameter", "300", "--unit", "hours", "--division", "5", "--reads", "1",
        "--device-dpi", "300"}},
      {"the vernier of a tape by its circumference",
       [](SettingsForm& f) {
         Choose(f.Field("--sheet"), "tape");
         // Index 1 gives the circle by its circumference, so the number set next is the length
         // around it and the diameter is not used.
         qobject_cast<QComboBox*>(f.Field("--circle"))->setCurrentIndex(1);
         SetNumber(f.Field("--circumference"), 1000.0);
         Choose(f.Field("--make"), "Its vernier");
         SetNumber(f.Field("--reads"), 0.2);
         Choose(f.Field("--device-dpi"), "300 dpi");
         SetNumber(f.Field("--resolution-hor"), 300.0);
         SetNumber(f.Field("--resolution-ver"), 300.0);
       },
       {"vernier", "--circumference", "1000", "--reads", "0.2", "--device-dpi", "300"}},
      {"the vernier of a tape by its diameter: straight, of that circle's circumference",
       [](SettingsForm& f) {
         Choose(f.Field("--sheet"), "tape");
         // The form is given the diameter and the exporter the circumference: 120 times pi is
         // 376.99, which is 377.0 mm to the tenth. Passing a diameter to the exporter would ask
         // for a curved vernier.
         SetNumber(f.Field("--diameter"), 120.0);
         Choose(f.Field("--make"), "Its vernier");
         Choose(f.Field("--device-dpi"), "300 dpi");
         SetNumber(f.Field("--resolution-hor"), 300.0);
         SetNumber(f.Field("--resolution-ver"), 300.0);
       },
       {"vernier", "--circumference", "377", "--reads", "0.1", "--device-dpi", "300"}},
  };
  for (const TPreviewCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ScalesWindow window;
    // The fields are set before any drawing is waited for, so the preview compared below is that
    // of the finished settings.
    c.Set(*window.Settings());
    ASSERT_TRUE(window.Check().Ok()) << window.Check().Reason;
    Settle(window);
    const TPreviewPages* preview = window.Preview()->Pages();
    ASSERT_NE(preview, nullptr);
    TScratchFolder folder;
    std::vector<std::string> arguments = c.Arguments;
    // The output name gets a page number before its ending, so x.png becomes x-1.png, x-2.png and
    // so on in the scratch folder.
    arguments.insert(arguments.end(), {"-o", folder.File("x.png")});
    const TExporterRun run = RunExporter(arguments, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    ASSERT_GE(preview->Pages.size(), 1u);
    // The folder must hold exactly one file for each preview page. A page too many from the
    // exporter fails here and not unseen behind the loop.
    ASSERT_EQ(folder.Names().size(), preview->Pages.size());
    for (std::size_t k = 0; k < preview->Pages.size(); ++k) {
      SCOPED_TRACE("page " + std::to_string(k + 1));
      const TGreyPicture png = ReadPng(folder.File("x-" + std::to_string(k + 1) + ".png"));
      const QImage& shown = preview->Pages[k].Picture;
      // Two blank pictures would agree dot for dot, so each page must have ink before the
      // comparison means something.
      ASSERT_TRUE(InkBox(png).Found);
      // Equal sizes are required first, because the loops run over the PNG's size and read the
      // preview's picture at the same places.
      ASSERT_EQ(png.Width, shown.width());
      ASSERT_EQ(png.Height, shown.height());
      int differ = 0;
      for (int y = 0; y < png.Height; ++y) {
        for (int x = 0; x < png.Width; ++x) {
          // Colour index 0 is ink in the preview's picture. Differences are counted and reported
          // once, not dot by dot.
          differ += png.Ink(x, y) != (shown.pixelIndex(x, y) == 0);
        }
      }
      EXPECT_EQ(differ, 0);
    }
  }
}

TEST(ScalesWindow, PagesBeyondThePreviewsMemoryAreDrawnWhenShownWithTheSameDots) {
  // Draws without a window, straight from a design. Values holds the text of a field, here the
  // diameter in millimetres.
  TScaleDesign design = DefaultDesign();
  design.Values["--diameter"] = "250.0";
  design.Grid = 300;
  design.DotsPerInchHor = 3000;
  design.DotsPerInchVer = 3000;
  const TDesignCheck check = CheckDesign(design);
  ASSERT_TRUE(check.Ok()) << check.Reason;
  const std::atomic<bool> cancel{false};
  const TPreviewPages kept =
      DrawPreviewPages(check.Options, FilePreviewFrame(check.Options), cancel);
  // The last argument is the memory the page pictures may take. With 0 none is kept, while the
  // empty argument before it gives no progress callback.
  const TPreviewPages lean =
      DrawPreviewPages(check.Options, FilePreviewFrame(check.Options), cancel, {}, 0);
  ASSERT_EQ(kept.Pages.size(), lean.Pages.size());
  ASSERT_GT(kept.Pages.size(), 1u);
  EXPECT_TRUE(kept.Overview == lean.Overview) << "the overview is kept whatever the memory";
  for (std::size_t k = 0; k < lean.Pages.size(); ++k) {
    SCOPED_TRACE(k);
    // The page is still listed, so counts and indices agree with the full preview. Its empty
    // picture is the sign that it has to be drawn on demand.
    EXPECT_TRUE(lean.Pages[k].Picture.isNull());
    // A page drawn later must equal the kept one in full, or what is seen would depend on how much
    // memory was allowed.
    EXPECT_TRUE(DrawPreviewPage(lean, static_cast<int>(k)) == kept.Pages[k].Picture);
  }
}

TEST(ScalesWindow, ACancelledDrawingLeavesNoPagesAndTheWindowItsLastPreview) {
  TScaleDesign design = DefaultDesign();
  design.Values["--diameter"] = "3000.0";
  const TDesignCheck check = CheckDesign(design);
  ASSERT_TRUE(check.Ok()) << check.Reason;
  // Set before the drawing begins, so not even a first page may come out. The result says it was
  // cancelled, which tells it apart from a failure to draw.
  const std::atomic<bool> cancelled{true};
  int reported = 0;
  const TPreviewPages none = DrawPreviewPages(check.Options, FilePreviewFrame(check.Options),
                                              cancelled, [&](int, int) { ++reported; });
  EXPECT_TRUE(none.Cancelled);
  EXPECT_TRUE(none.Pages.empty());

  ScalesWindow window;
  Settle(window);
  // The address is kept and compared at the end: the same object must still be shown, not an equal
  // one drawn anew.
  const TPreviewPages* before = window.Preview()->Pages();
  ASSERT_NE(before, nullptr);
  qobject_cast<QDoubleSpinBox*>(window.Settings()->Field("--diameter"))->setValue(3000.0);
  QApplication::processEvents();  // the drawing starts
  // One round of events starts the drawing and must not finish it. A small ring in place of the 3
  // m one could be done already, leaving nothing to cancel.
  ASSERT_TRUE(window.Drawing());
  QPushButton* cancel = nullptr;
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    cancel = button->text() == "Cancel" ? button : cancel;
  }
  ASSERT_NE(cancel, nullptr);
  cancel->click();
  // Cancelling takes effect within the click, before another event is handled.
  EXPECT_FALSE(window.Drawing());
  // Gives a late result of the abandoned drawing the chance to arrive, which is when it could
  // wrongly replace the preview.
  Settle(window);
  EXPECT_EQ(window.Preview()->Pages(), before) << "the drawing under way is never shown";
  EXPECT_EQ(window.statusBar()->currentMessage(), "Preview cancelled");
}

TEST(ScalesWindow, AChangeAbandonsTheDrawingUnderWayAndShowsTheNewest) {
  ScalesWindow window;
  auto* diameter = qobject_cast<QDoubleSpinBox*>(window.Settings()->Field("--diameter"));
  // Changes faster than drawing: only the last one is shown.
  for (const double d : {300.0, 600.0, 900.0, 250.0}) {
    diameter->setValue(d);
    // Starts a drawing for this diameter before the next one is set. The last ring is smaller than
    // the 900.0 mm one before it, so a slower, older drawing could finish after it and must then
    // be dropped.
    QApplication::processEvents();
  }
  Settle(window);
  ASSERT_NE(window.Preview()->Pages(), nullptr);
  EXPECT_TRUE(window.Preview()->accessibleDescription().contains("Azimuth ring of 250.0 mm"))
      << window.Preview()->accessibleDescription().toStdString();
}

TEST(ScalesWindow, ThePreviewNamesItsPagesAndShowsOneWhenClicked) {
  ScalesWindow window;
  window.resize(1000, 700);
  // Here the window is really shown and has a fixed size, since the fitted scale and the places of
  // the pages follow from the size of the view.
  window.show();
  Settle(window);
  const TPreviewPages* preview = window.Preview()->Pages();
  ASSERT_NE(preview, nullptr);
  ASSERT_GE(preview->Pages.size(), 2u);
  EXPECT_EQ(preview->Pages[0].Name, "assembly");
  EXPECT_EQ(preview->Pages[1].Name, "A1");
  EXPECT_TRUE(window.Preview()->accessibleDescription().contains("Azimuth ring of 457.2 mm"));
  EXPECT_TRUE(window.Preview()->accessibleDescription().contains(
      QString::number(preview->Pages.size()) + " pages"));
  // The outlines are in the same order as the pages, so index 1 is A1 in both lists.
  const QRect a1 = preview->OverviewRects[1];
  ASSERT_FALSE(a1.isEmpty());
  // The middle of A1's outline on screen, at the fitted scale.
  int clicked = -1;
  QObject::connect(window.Preview(), &PreviewView::PageClicked, [&](int page) { clicked = page; });
  // Tries points five pixels apart until the view itself says that one lies on page 1, so the test
  // need not repeat the view's scaling. Both loops stop once the click has been reported.
  for (int y = 0; y < window.Preview()->height() && clicked < 0; y += 5) {
    for (int x = 0; x < window.Preview()->width() && clicked < 0; x += 5) {
      if (window.Preview()->PageAt({x, y}) == 1) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), QPointF(x, y), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the press before it returns, so clicked is already set when the loop
        // conditions are tested again.
        QApplication::sendEvent(window.Preview(), &press);
      }
    }
  }
  EXPECT_EQ(clicked, 1);
  QApplication::processEvents();
  // The signal alone is not enough: the view must have changed to the page, and its description
  // must name it.
  EXPECT_EQ(window.Preview()->ShownPage(), 1);
  EXPECT_TRUE(window.Preview()->accessibleDescription().contains("page A1 shown"));
}

TEST(ScalesWindow, SavedPagesAreTheExportersOwn) {
  TScratchFolder folder;
  ScalesWindow window;
  SetNumber(window.Settings()->Field("--diameter"), 150.0);
  Choose(window.Settings()->Field("--device-dpi"), "300 dpi");
  SetNumber(window.Settings()->Field("--resolution-hor"), 300.0);
  SetNumber(window.Settings()->Field("--resolution-ver"), 300.0);
  // Saving does not wait for the preview: no Settle comes before it, and the file is made from the
  // checked settings.
  ASSERT_TRUE(window.SaveTo(QString::fromStdString(folder.File("w.pdf"))));
  const TExporterRun run =
      RunExporter({"ring", "--diameter", "150", "--device-dpi", "300", "-o", folder.File("e.pdf")},
                  folder.Path());
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const int pages = PdfPageCount(folder.File("e.pdf"));
  ASSERT_GT(pages, 1);
  // The counts are compared before the pages, so a missing page in the window's file is reported
  // as such.
  EXPECT_EQ(PdfPageCount(folder.File("w.pdf")), pages);
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    // Both files are turned into pictures by the same call and compared by their dots, so what is
    // on the page counts and not how the PDF is written. Pages are counted from 1.
    const TGreyPicture mine = RasterizePdf(folder.File("w.pdf"), page, 150, TPdfDots::Mono);
    const TGreyPicture theirs = RasterizePdf(folder.File("e.pdf"), page, 150, TPdfDots::Mono);
    EXPECT_EQ(mine.Pixels, theirs.Pixels);
  }
  ASSERT_TRUE(window.SaveWholeTo(QString::fromStdString(folder.File("whole.svg")), QString()));
  // The whole drawing has no device pages, so the exporter is given the resolution pair itself in
  // place of the device's dpi.
  const TExporterRun whole = RunExporter(
      {"ring", "--diameter", "150", "--resolution", "300,300", "--whole", folder.File("e.svg")},
      folder.Path());
  ASSERT_EQ(whole.ExitCode, 0) << whole.Err;
  // The two drawings must agree in their full text, a stricter test than the comparison of dots
  // used for the PDF pages.
  EXPECT_EQ(FolderEntries(folder.Path()).at("whole.svg").Content,
            FolderEntries(folder.Path()).at("e.svg").Content);
}

// Prepares the environment before the application exists, since Qt picks its platform when
// QApplication is constructed. A platform already set from outside is kept, as the last argument
// of setenv is 0.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Headless, also when the tests are only listed; the remembered pairs in a folder of the
  // tests' own, never the user's.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Lives until main returns, so the folder outlasts every window the tests make.
  const TScratchFolder configuration;
  setenv("XDG_CONFIG_HOME", configuration.Path().c_str(), 1);
  QApplication app(argc, argv);
  // Comes after QApplication, which on Unix takes the locale from the user's environment. Put
  // earlier, it would be undone, and C functions could read and write numbers with a decimal
  // comma.
  std::setlocale(LC_NUMERIC, "C");
  InstallPictureFaces();
  return RUN_ALL_TESTS();
}
