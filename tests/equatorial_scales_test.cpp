// The scales of equatorial mounts and indexing wheels: a ring and a tape in hours of right
// ascension, a declination ring numbered by quadrant, and N equal divisions. Every graduation
// is checked against its angle worked out here from the unit, within one dot.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ExporterRuns.h"
#include "RingGeometry.h"
#include "TapeGeometry.h"

namespace {

// Pi is spelled out here so that the expected angles rest on no constant of the code under test;
// long double keeps the error of these sums far below the one-dot tolerance.
constexpr long double kPiHere = 3.141592653589793238462643383279L;
// Dots in a millimetre at 600 dpi, about 23.62, so one dot is about 0.042 mm. It must agree with
// the 6000 tenths of a dot per inch that the tests put in DotsPerInchHor and DotsPerInchVer;
// changing one without the other makes every distance here wrong.
constexpr long double kDotsPerMm = 600 / 25.4L;

// A ring with lengths and resolution in tenths: 4572 is 457.2 mm across and 6000 is 600 dpi. All
// other fields keep their defaults, and some tests lean on those, so a changed default can fail a
// test that doesn't mention the field.
TRingSettings Ring600() {
  TRingSettings settings;
  settings.Diameter = 4572;
  settings.Pages.DotsPerInchHor = 6000;
  settings.Pages.DotsPerInchVer = 6000;
  return settings;
}

// The dot at radius mm and degrees clockwise from the top of the page.
long double DistanceFrom(TSheetDot dot, long double radius, long double degrees) {
  // Dots are counted from the ring's centre with Y growing downwards, hence sine for X and minus
  // cosine for Y: 0 degrees gives (0, -radius), the top, and 90 degrees gives (+radius, 0), the
  // right. The result is a distance in dots, so an error along the circle and one across it count
  // alike.
  const long double radians = degrees * kPiHere / 180;
  const long double x = radius * std::sin(radians) * kDotsPerMm;
  const long double y = -radius * std::cos(radians) * kDotsPerMm;
  return std::hypot(dot.X - x, dot.Y - y);
}

// Checks every graduation's reading end against its angle: zero plus or minus k * step degrees.
void ExpectMarksAt(const TRingSettings& settings, int count, long double stepDegrees) {
  const TRingSizes sizes = MeasureRing(settings);
  const std::vector<TScaleMark> marks = RingMarks(settings, sizes);
  // The count is settled before marks[k] is read. A fatal failure leaves only this helper, so the
  // calling test goes on with its own checks.
  ASSERT_EQ(marks.size(), static_cast<std::size_t>(count));
  const long double sign = settings.Marks.Forward ? 1 : -1;
  for (int k = 0; k < count; ++k) {
    // Zero is in tenths of a degree. With zero 2375, counterclockwise and a step of 0.25,
    // graduation 1 belongs at 237.5 - 0.25 = 237.25 degrees. Angles below 0 or above 360 need no
    // reduction, since sine and cosine repeat. Each angle is worked out from k, not from the mark
    // before, so a drift that adds up around the ring shows.
    const long double degrees = settings.Zero / 10.0L + sign * k * stepDegrees;
    EXPECT_LE(DistanceFrom(marks[k].Reading, sizes.Radius, degrees), 1.0L)
        << "graduation " << k << " at " << degrees << " degrees";
  }
}

TEST(EquatorialScales, HourRingGraduationsLieAtTheirHoursAndMinutes) {
  // Each of these divisions goes into the 1440 minutes of a day exactly, so the ring closes with
  // no short last step; 20 minutes gives 72 graduations.
  for (const int division : {1, 2, 5, 10, 20}) {
    for (const bool forward : {true, false}) {
      for (const int zero : {0, 2375}) {
        SCOPED_TRACE("division " + std::to_string(division) + " minutes, zero " +
                     std::to_string(zero) + (forward ? " cw" : " ccw"));
        TRingSettings settings = Ring600();
        settings.Marks.Unit = TScaleUnit::Hours;
        settings.Marks.Division = division;
        settings.Marks.NumbersEvery = 60;
        settings.Marks.Forward = forward;
        settings.Zero = zero;
        // A day of 1440 minutes fills 360 degrees, so a minute is 15/60 = 0.25 degree and a
        // division of 20 is 5 degrees. The 60.0L matters: in whole numbers 1 * 15 / 60 would be 0.
        ExpectMarksAt(settings, 1440 / division, division * 15 / 60.0L);
        const TRingSizes sizes = MeasureRing(settings);
        for (const TScaleMark& mark : RingMarks(settings, sizes)) {
          // The first match wins, so the longest interval is tested first: 120 is also a multiple
          // of 30 and 10 but ranks as a full hour, 90 as a half hour, 40 as a ten-minute mark and
          // 45 as Fine. The rank follows from the minute alone, whatever the division.
          const TMarkRank expected = mark.Value % 60 == 0   ? TMarkRank::Ten
                                     : mark.Value % 30 == 0 ? TMarkRank::Five
                                     : mark.Value % 10 == 0 ? TMarkRank::Whole
                                                            : TMarkRank::Fine;
          EXPECT_EQ(mark.Rank, expected) << "the mark of " << mark.Value << " minutes";
        }
      }
    }
  }
}

TEST(EquatorialScales, HourRingNumbersStandBesideTheirHoursInTheDirectionAsked) {
  for (const bool forward : {true, false}) {
    for (const bool sign : {false, true}) {
      SCOPED_TRACE(std::string(forward ? "cw" : "ccw") + (sign ? ", 0h" : ", 0"));
      TRingSettings settings = Ring600();
      settings.Marks.Unit = TScaleUnit::Hours;
      settings.Marks.NumbersEvery = 60;
      settings.Marks.Forward = forward;
      settings.Marks.HourSign = sign;
      // 90 degrees, so that hour 0 stands at the right of the ring and a zero that is ignored
      // can't pass.
      settings.Zero = 900;
      const TRingSizes sizes = MeasureRing(settings);
      const std::vector<TRingText> texts = RingTexts(settings, sizes);
      ASSERT_EQ(texts.size(), 24U);
      for (int hour = 0; hour < 24; ++hour) {
        EXPECT_EQ(texts[hour].Text, std::to_string(hour) + (sign ? "h" : ""));
        // An hour is 15 degrees: hour 6 belongs at 180 degrees clockwise, or at 0
        // counterclockwise. The text's middle is measured on NumberRadius, not on the radius of
        // the graduations.
        const long double degrees = 90 + (forward ? 15.0L : -15.0L) * hour;
        EXPECT_LE(DistanceFrom(texts[hour].Middle, sizes.NumberRadius, degrees), 1.0L)
            << "hour " << hour;
      }
    }
  }
}

TEST(EquatorialScales, DeclinationRingIsNumberedByQuadrantFromZero) {
  TRingSettings settings = Ring600();
  // Unit, division, numbering interval and direction stay at their defaults, which the checks
  // below expect to give 36 numbers, one every 10 degrees clockwise, and 360 graduations of 1
  // degree.
  settings.Declination = true;
  settings.Zero = 450;
  const TRingSizes sizes = MeasureRing(settings);
  std::vector<std::string> numbers;
  for (const TRingText& text : RingTexts(settings, sizes)) {
    numbers.push_back(text.Text);
  }
  // Half a turn, 18 numbers: up to 90 and back down to 10. The closing 0 is left out because it is
  // the first entry of the second copy; listing it here would double it.
  const std::vector<std::string> quadrant = {"0",  "10", "20", "30", "40", "50", "60", "70", "80",
                                             "90", "80", "70", "60", "50", "40", "30", "20", "10"};
  std::vector<std::string> expected = quadrant;
  expected.insert(expected.end(), quadrant.begin(), quadrant.end());
  EXPECT_EQ(numbers, expected);
  // 0 at the zero, 90 a quarter turn on, the second 0 opposite the first.
  EXPECT_LE(DistanceFrom(RingTexts(settings, sizes)[0].Middle, sizes.NumberRadius, 45), 1.0L);
  // Number 9 is 9 * 10 = 90 degrees past the zero at 45, hence 135; number 18 is 180 past it,
  // hence 225.
  EXPECT_LE(DistanceFrom(RingTexts(settings, sizes)[9].Middle, sizes.NumberRadius, 135), 1.0L);
  EXPECT_LE(DistanceFrom(RingTexts(settings, sizes)[18].Middle, sizes.NumberRadius, 225), 1.0L);
  ExpectMarksAt(settings, 360, 1);
}

TEST(EquatorialScales, ASecondRowRunsTheOtherWayEachNamedBesideItsZero) {
  struct Case {
    const char* Name;
    TScaleUnit Unit;
    bool Declination;
    int NumbersEvery;
    int Numbers;
    long double Spacing;  // degrees
    const char* First;
    const char* Second;
  };
  // Numbers times Spacing is a full turn in each case: 24 * 15 and 36 * 10. The last two strings
  // are the names expected for the first and the second row.
  const Case cases[] = {
      {"hours", TScaleUnit::Hours, false, 60, 24, 15, "RA", "HA"},
      {"declination", TScaleUnit::Degrees, true, 10, 36, 10, "N", "S"},
      {"degrees", TScaleUnit::Degrees, false, 10, 36, 10, "CW", "CCW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TRingSettings settings = Ring600();
    settings.Band = 300;
    settings.Marks.Unit = c.Unit;
    settings.Marks.NumbersEvery = c.NumbersEvery;
    settings.Declination = c.Declination;
    settings.Double = true;
    settings.Zero = 300;
    const TRingSizes sizes = MeasureRing(settings);
    // The positions below mean something only if the band is deep enough for both rows, so this
    // stops the test first.
    ASSERT_TRUE(RingFit(settings).DepthFits());
    const std::vector<TRingText> texts = RingTexts(settings, sizes);
    // RingTexts gives the whole first row, then the whole second row, then the two names: 24 + 24
    // + 2 = 50 texts for hours. The indexes below rely on that order.
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(2 * c.Numbers + 2));
    for (int n = 0; n < c.Numbers; ++n) {
      // At the same angle as the first row's n-th number, the second shows the value n numbers
      // back from 0: the first row's number of the opposite place.
      const TRingText& first = texts[n];
      const TRingText& second = texts[c.Numbers + n];
      // With 24 hours, the second row's number 1 must equal the first row's number 23. The
      // remainder brings n = 0 back to index 0; without it, index 24 would be the second row's own
      // first text.
      EXPECT_EQ(second.Text, texts[(c.Numbers - n) % c.Numbers].Text) << "number " << n;
      const long double degrees = 30 + c.Spacing * n;
      EXPECT_LE(DistanceFrom(first.Middle, sizes.NumberRadius, degrees), 1.0L);
      EXPECT_LE(DistanceFrom(second.Middle, sizes.SecondRadius, degrees), 1.0L);
      // The second row lies nearer the centre, by more than the size of a number, so the rows keep
      // apart.
      EXPECT_LT(sizes.SecondRadius, sizes.NumberRadius - sizes.NumberSize);
    }
    const TRingText& firstName = texts[2 * c.Numbers];
    const TRingText& secondName = texts[2 * c.Numbers + 1];
    EXPECT_EQ(firstName.Text, c.First);
    EXPECT_EQ(secondName.Text, c.Second);
    // Each name stands half a number step from the zero, on the side its own row grows towards.
    // For hours with the zero at 30 degrees, that is 37.5 for the first row and 22.5 for the
    // second.
    EXPECT_LE(DistanceFrom(firstName.Middle, sizes.LabelRadius, 30 + c.Spacing / 2), 1.0L);
    EXPECT_LE(DistanceFrom(secondName.Middle, sizes.LabelRadius, 30 - c.Spacing / 2), 1.0L);
  }
}

TEST(EquatorialScales, EqualDivisionsLieAtKTimes360OverN) {
  struct Case {
    int Divisions;
    int NumbersEvery;
  };
  // Seven divisions give a step of 360/7, about 51.43 degrees, which no whole number of degrees or
  // tenths can hold. NumbersEvery goes into Divisions exactly in each case, so the count of
  // numbers below has no remainder.
  for (const Case c : {Case{7, 1}, Case{100, 5}, Case{360, 10}, Case{1000, 50}}) {
    for (const bool forward : {true, false}) {
      SCOPED_TRACE(std::to_string(c.Divisions) + " divisions" + (forward ? " cw" : " ccw"));
      TRingSettings settings = Ring600();
      settings.Marks.Unit = TScaleUnit::Divisions;
      settings.Marks.Division = 1;
      settings.Marks.Divisions = c.Divisions;
      settings.Marks.NumbersEvery = c.NumbersEvery;
      settings.Marks.Forward = forward;
      settings.Zero = 123;
      ExpectMarksAt(settings, c.Divisions, 360.0L / c.Divisions);
      const TRingSizes sizes = MeasureRing(settings);
      const std::vector<TRingText> texts = RingTexts(settings, sizes);
      ASSERT_EQ(texts.size(), static_cast<std::size_t>(c.Divisions / c.NumbersEvery));
      for (std::size_t n = 0; n < texts.size(); ++n) {
        const int k = static_cast<int>(n) * c.NumbersEvery;
        EXPECT_EQ(texts[n].Text, std::to_string(k));
        // With 100 divisions numbered every 5, number 3 reads 15 and lies 15 * 3.6 = 54 degrees
        // from the zero: at 66.3 clockwise, or -41.7 counterclockwise.
        const long double degrees = 12.3L + (forward ? 1 : -1) * (k * 360.0L / c.Divisions);
        EXPECT_LE(DistanceFrom(texts[n].Middle, sizes.NumberRadius, degrees), 1.0L);
      }
    }
  }
}

TEST(EquatorialScales, HourTapeMarksAreMinutesOfItsCircle) {
  for (const int division : {1, 10, 20}) {
    SCOPED_TRACE("division " + std::to_string(division));
    TTapeSettings settings;
    settings.Diameter = 4572;
    settings.Marks.Unit = TScaleUnit::Hours;
    settings.Marks.Division = division;
    settings.Marks.NumbersEvery = 60;
    // From and To are in whole hours while Division and NumbersEvery are in minutes. From 22 to 2
    // runs across midnight, a stretch of 4 hours.
    settings.From = 22;
    settings.To = 2;
    settings.Pages.DotsPerInchHor = 6000;
    settings.Pages.DotsPerInchVer = 6000;
    const TTapeSizes sizes = MeasureTape(settings);
    const std::vector<TScaleMark> marks = TapeMarks(settings, sizes);
    // A tape has a mark at both ends, unlike a ring, whose last step leads back to its first mark:
    // 240 minutes by 20 give 12 steps and 13 marks.
    ASSERT_EQ(marks.size(), static_cast<std::size_t>(4 * 60 / division + 1));
    const long double perMinute = kPiHere * 457.2L / 1440 * kDotsPerMm;
    for (std::size_t k = 0; k < marks.size(); ++k) {
      // A minute is about 23.56 dots, so mark 12 of the 20-minute tape belongs near 5654.9 dots
      // from the top. Half a dot is all that rounding to the nearest dot can cost, so rounded
      // steps that add up along the tape would fail.
      EXPECT_LE(std::fabs(marks[k].Reading.Y - k * division * perMinute), 0.5L) << "mark " << k;
    }
    std::vector<std::string> numbers;
    for (const TTapeText& text : TapeNumbers(settings, sizes)) {
      numbers.push_back(text.Text);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"22", "23", "0", "1", "2"}));
  }
}

TEST(EquatorialScales, ATapesSecondRowRunsTheOtherWayEachNamedBesideItsZero) {
  struct Case {
    const char* Name;
    TScaleUnit Unit;
    int From;
    int To;
    bool Forward;
    std::vector<std::string> First;
    std::vector<std::string> Second;
    const char* FirstName;
    const char* SecondName;
    // Degrees of the circle from the tape's top end to each name's middle.
    long double FirstAt;
    long double SecondAt;
  };
  // Places are counted down from the top end, not read off the scale. On the tape from 340 to 20,
  // the 0 lies 20 degrees down, so the names belong at 25 and 15. Over a whole turn the second row
  // grows upwards from the 0 at the bottom, which puts its name at 355. First and Second list only
  // the leading numbers of the longer tapes.
  const Case cases[] = {
      {"a whole turn of degrees",
       TScaleUnit::Degrees,
       0,
       360,
       true,
       {"0", "10", "20"},
       {"0", "350", "340"},
       "DOWN",
       "UP",
       5,
       355},
      {"across 0",
       TScaleUnit::Degrees,
       340,
       20,
       true,
       {"340", "350", "0", "10", "20"},
       {"20", "10", "0", "350", "340"},
       "DOWN",
       "UP",
       25,
       15},
      {"numbers growing up",
       TScaleUnit::Degrees,
       0,
       360,
       false,
       {"0", "10", "20"},
       {"0", "350", "340"},
       "UP",
       "DOWN",
       355,
       5},
      {"no 0 on the tape: beside its first and last numbers",
       TScaleUnit::Degrees,
       10,
       80,
       true,
       {"10", "20", "30"},
       {"350", "340", "330"},
       "DOWN",
       "UP",
       5,
       65},
      {"hours",
       TScaleUnit::Hours,
       0,
       24,
       true,
       {"0", "1", "2"},
       {"0", "23", "22"},
       "RA",
       "HA",
       7.5L,
       352.5L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TTapeSettings settings;
    settings.Circumference = 10000;
    settings.Width = 250;
    settings.Pages.DotsPerInchHor = 6000;
    settings.Pages.DotsPerInchVer = 6000;
    settings.Marks.Unit = c.Unit;
    settings.Marks.Division = 10;
    settings.Marks.NumbersEvery = c.Unit == TScaleUnit::Hours ? 60 : 10;
    settings.Marks.Forward = c.Forward;
    settings.From = c.From;
    settings.To = c.To;
    settings.Double = true;
    ASSERT_TRUE(TapeFit(settings).DepthFits());
    const TTapeSizes sizes = MeasureTape(settings);
    const std::vector<TTapeText> texts = TapeNumbers(settings, sizes);
    ASSERT_EQ(texts.size() % 2, 0U);
    // The texts come as first row, second row, two names. The tape from 340 to 20 has 5 numbers a
    // row, so 12 texts give (12 - 2) / 2 = 5, which is also the index where the second row starts.
    const std::size_t numbers = (texts.size() - 2) / 2;
    ASSERT_GE(numbers, c.First.size());
    // Read from the tape's 0 end: the first numbers of a tape growing up are at its bottom.
    for (std::size_t n = 0; n < c.First.size(); ++n) {
      const TTapeText& first = texts[n];
      const TTapeText& second = texts[numbers + n];
      EXPECT_EQ(first.Text, c.First[n]) << "number " << n;
      EXPECT_EQ(second.Text, c.Second[n]) << "number " << n;
      // Beside the same mark: at the tape's ends each is moved onto it by its own length.
      const int middle = (first.Top + first.Bottom) / 2;
      EXPECT_TRUE(second.Top <= middle && middle <= second.Bottom) << "number " << n;
      EXPECT_GT(second.Corner.X, first.Corner.X + sizes.NumberHeight) << "number " << n;
    }
    const TTapeText& firstName = texts[2 * numbers];
    const TTapeText& secondName = texts[2 * numbers + 1];
    EXPECT_EQ(firstName.Text, c.FirstName);
    EXPECT_EQ(secondName.Text, c.SecondName);
    // The circumference of 10000 is 1000 mm, so a degree takes about 2.78 mm or 65.6 dots, and a
    // name at 5 degrees has its middle near dot 328.
    const long double perDegree = 1000.0L / 360 * kDotsPerMm;
    EXPECT_LE(std::fabs((firstName.Top + firstName.Bottom) / 2.0L - c.FirstAt * perDegree), 1.0L);
    EXPECT_LE(std::fabs((secondName.Top + secondName.Bottom) / 2.0L - c.SecondAt * perDegree),
              1.0L);
    // Each name in the row it names, clear of that row's numbers along the tape.
    const TTapeText* rows[] = {&texts[0], &texts[numbers]};
    const TTapeText* names[] = {&firstName, &secondName};
    for (int row = 0; row < 2; ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(names[row]->Corner.X, rows[row]->Corner.X);
      // Runs over every number of the row, not only the listed ones, because a name near the far
      // end could meet a number that c.First and c.Second leave out. Sharing even one dot row
      // counts as an overlap.
      for (std::size_t n = 0; n < numbers; ++n) {
        const TTapeText& number = texts[row * numbers + n];
        EXPECT_TRUE(number.Bottom < names[row]->Top || names[row]->Bottom < number.Top)
            << number.Text;
      }
    }
    // The cell's top, its farthest from the reading edge, still on the tape.
    EXPECT_LE(secondName.Corner.X, sizes.WidthDots);
  }
}

TEST(EquatorialScales, ADoubleTapeNeedsTheWidthOfTwoRows) {
  TTapeSettings settings;
  settings.Circumference = 10000;
  settings.Pages.DotsPerInchHor = 6000;
  settings.Pages.DotsPerInchVer = 6000;
  // Wide enough for one row of numbers and half of a second.
  const TScaleFit wide = TapeFit(settings);
  // The fit is in millimetres and Width in tenths, hence the 10. Rounding up keeps the single row
  // fitting: a need of 12.34 mm becomes 124, not 123. The spare half number is less than the
  // number and gap that a second row takes, so doubling must fail.
  settings.Width = static_cast<int>(std::ceil((wide.NeededDepth + wide.Number / 2) * 10));
  const TScaleFit single = TapeFit(settings);
  settings.Double = true;
  const TScaleFit twice = TapeFit(settings);
  EXPECT_TRUE(single.DepthFits());
  EXPECT_FALSE(twice.DepthFits());
  EXPECT_NEAR(twice.NeededDepth - single.NeededDepth, single.Number + kTextGap, 1e-9L);
  // Two rows and the gap between them share the depth that one row had: if 5 mm and a gap were
  // free for a single number, each of two gets 2.5 mm.
  EXPECT_NEAR(twice.DepthNumber, (single.DepthNumber - kTextGap) / 2, 1e-9L);
}

TEST(EquatorialScales, BadCombinationsAreRefusedWithOneLine) {
  struct Case {
    const char* Name;
    std::vector<std::string> Arguments;
    const char* Says;
  };
  const Case cases[] = {
      {"a division of hours not offered", {"--unit", "hours", "--division", "3"}, "--division: 3"},
      {"numbers between hours",
       {"--unit", "hours", "--numbers-every", "90"},
       "whole number of hours"},
      {"dec numbering of hours", {"--unit", "hours", "--numbering", "dec"}, "--numbering: dec"},
      {"hours numbering of degrees",
       {"--unit", "degrees", "--numbering", "24h"},
       "--numbering: 24h"},
      {"one division", {"--divisions", "1"}, "--divisions: 1"},
      {"too many divisions", {"--divisions", "3601"}, "--divisions: 3601"},
      {"both a division and divisions", {"--divisions", "8", "--division", "1"}, "--division"},
      {"divisions with hours", {"--unit", "hours", "--divisions", "8"}, "--divisions applies"},
      {"numbers every more than the divisions",
       {"--divisions", "8", "--numbers-every", "9"},
       "--numbers-every: 9"},
      {"an unknown unit", {"--unit", "grads"}, "--unit: \"grads\""},
  };
  // And a second row on the tape: its width holds it, or the least that does is named.
  const Case others[] = {
      {"a tape too narrow for two rows",
       {"tape", "--double", "yes", "--width", "12"},
       "--width: 12.0 mm cannot hold"},
      {"a second row of a vernier", {"vernier", "--double", "yes", "--reads", "0.2"}, "--double"},
  };
  TScratchFolder folder;
  // These cases share one valid ring command and add only the faulty options, so the refusal can
  // come from nothing else. Says is a part of the message, enough to show that the right option is
  // blamed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> arguments = {"ring", "--diameter", "300", "-o", "r.pdf"};
    arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
    const TExporterRun run = RunExporter(arguments, folder.Path());
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(SplitLines(run.Err).size(), 1U) << run.Err;
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
  }
  for (const Case& c : others) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> arguments = c.Arguments;
    // The command's name must stay first, so the common options go in right behind it: tape
    // --diameter 300 -o t.pdf --double yes --width 12.
    arguments.insert(arguments.begin() + 1, {"--diameter", "300", "-o", "t.pdf"});
    const TExporterRun run = RunExporter(arguments, folder.Path());
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(SplitLines(run.Err).size(), 1U) << run.Err;
    EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
  }
  // Checked once after all the runs: a refused command must leave no file behind, not even an
  // empty r.pdf or t.pdf.
  EXPECT_TRUE(folder.Names().empty());
}

TEST(EquatorialScales, TheExporterDrawsHoursDeclinationAndDivisions) {
  TScratchFolder folder;
  const std::vector<std::vector<std::string>> goods = {
      {"ring", "--diameter", "300", "--unit", "hours", "--division", "5", "--numbering", "24h"},
      {"ring", "--diameter", "300", "--numbering", "dec"},
      {"ring", "--diameter", "300", "--divisions", "1000"},
      {"tape", "--diameter", "300", "--unit", "hours", "--from", "0", "--to", "6", "--numbering",
       "24h"},
      {"tape", "--diameter", "300", "--divisions", "100", "--to", "50"},
      {"tape", "--diameter", "300", "--double", "yes", "--width", "25"},
  };
  // Taken by value because the output option is added to each list, and goods is const.
  for (std::vector<std::string> arguments : goods) {
    // Index 4 is the value of the first option after the diameter, so the trace reads "ring hours"
    // or "tape yes". A new entry needs at least five arguments.
    SCOPED_TRACE(arguments[0] + " " + arguments[4]);
    // With - as the output name the drawing is expected on standard output, where run.Out is
    // searched, so no file has to be read back.
    arguments.insert(arguments.end(), {"-o", "-"});
    const TExporterRun run = RunExporter(arguments, folder.Path());
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Out.find("line"), std::string::npos);
  }
}

}  // namespace
