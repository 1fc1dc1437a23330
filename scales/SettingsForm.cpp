/*
 * Shows the scale's options as labelled fields and hands them out as a TScaleDesign. Most rows are
 * built from the table of ScaleOptions and kept in rows_ by option name; that map is how the other
 * methods find an editor, its caption and its reason label. A new unit refills the fields that
 * depend on it with their signals blocked, ShowRows then decides which rows are visible, and
 * Changed tells the listener to read Design again. The constructor's order of making rows and
 * connecting signals matters.
 */
#include "SettingsForm.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <cmath>

#include "ScaleOptions.h"
#include "SettingRanges.h"

namespace {

// The pages' grids offered: the usual printer resolutions.
constexpr int kGrids[] = {300, 360, 600, 720, 1200, 2400};
// Has to be one of kGrids, or findData gives -1 and the grid box starts with nothing chosen. The
// resolutions start from it too, times ten because they are held in tenths.
constexpr int kStartGrid = 600;

// The degree sign follows its number directly, other units after a space, and an empty unit adds
// nothing.
QString Suffix(const char* unit) {
  const std::string text = unit;
  if (text == "degrees") {
    return QStringLiteral("\u00b0");
  }
  return text.empty() ? QString() : QStringLiteral(" ") + QString::fromStdString(text);
}

// Takes the range and start in whole tenths and shows them with one decimal: 125 appears as 12.5.
// Decimals come first because the range is rounded to them, and the range comes before the value,
// which would otherwise be clamped to the default limits.
QDoubleSpinBox* TenthsBox(const TTenthsRange& range, int start, const QString& suffix) {
  auto* box = new QDoubleSpinBox;
  box->setDecimals(1);
  box->setRange(range.Lowest / 10.0, range.Highest / 10.0);
  box->setSingleStep(1.0);
  box->setValue(start / 10.0);
  box->setSuffix(suffix);
  box->setKeyboardTracking(true);
  return box;
}

// Rounds, since most tenths have no exact double and a plain cast could lose one whenever the
// product falls just below the whole number.
int Tenths(const QDoubleSpinBox* box) {
  return qRound(box->value() * 10);
}

}  // namespace

// Makes the rows, connects the fields that move others, fills what depends on the unit, and only
// then connects the fields' own signals to Changed.
SettingsForm::SettingsForm(QWidget* parent) : QWidget(parent) {
  form_ = new QFormLayout(this);
  form_->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

  sheet_ = new QComboBox;
  // The rest of the form goes by position, 0 for the ring and 1 for the tape, so the order of
  // these entries must stay. The same holds for circle_ and make_.
  sheet_->addItem(tr("Ring"), QStringLiteral("ring"));
  sheet_->addItem(tr("Tape"), QStringLiteral("tape"));
  AddRow("--sheet", tr("Sheet"), sheet_, tr("The azimuth ring, or a degree tape."));
  circle_ = new QComboBox;
  circle_->addItem(tr("Diameter"));
  circle_->addItem(tr("Circumference"));
  AddRow("--circle", tr("Circle given by"), circle_,
         tr("The circle the tape wraps: by its diameter or its circumference."));
  for (const TScaleOption& option : ScaleOptions()) {
    AddSetting(option.Name);
  }
  hor_ = TenthsBox(kDotsPerInchHorRange, kStartGrid * 10, tr(" dpi"));
  AddRow("--resolution-hor", tr("Horizontal resolution"), hor_,
         tr("The printer's calibrated dots per inch across the paper."));
  ver_ = TenthsBox(kDotsPerInchVerRange, kStartGrid * 10, tr(" dpi"));
  AddRow("--resolution-ver", tr("Vertical resolution"), ver_,
         tr("The printer's calibrated dots per inch down the paper."));
  grid_ = new QComboBox;
  for (const int grid : kGrids) {
    grid_->addItem(tr("%1 dpi").arg(grid), grid);
  }
  grid_->setCurrentIndex(grid_->findData(kStartGrid));
  AddRow("--device-dpi", tr("Page grid"), grid_,
         tr("The dots per inch of saved pages and of the preview."));
  margin_ = TenthsBox({0, kWidestMargin, kDefaultMargin}, kDefaultMargin, tr(" mm"));
  AddRow("--margin", tr("Margin"), margin_,
         tr("Saved pages start this far in from the paper's top-left corner."));
  // Made last, so that the other fields keep their Alt letters; placed after the sheet and
  // after the division.
  make_ = new QComboBox;
  make_->addItem(tr("The scale"));
  make_->addItem(tr("Its vernier"));
  AddRow("--make", tr("Make"), make_,
         tr("The ring or the tape itself, or a vernier to read it finer."), 1);
  // Gets no range or unit here, because both depend on the unit chosen; UnitChanged sets them
  // before the constructor ends.
  reads_ = new QDoubleSpinBox;
  reads_->setKeyboardTracking(true);
  int division = 0;
  QFormLayout::ItemRole role{};
  // Asks the layout where the division row is now, as the rows inserted above have moved it: found
  // at row 6, the vernier's reading goes in at row 7.
  form_->getWidgetPosition(rows_.at("--division").Label, &division, &role);
  AddRow("--reads", tr("Vernier reads"), reads_, QString(), division + 1);

  connect(sheet_, &QComboBox::currentIndexChanged, this, &SettingsForm::SheetChanged);
  connect(make_, &QComboBox::currentIndexChanged, this, &SettingsForm::SheetChanged);
  connect(circle_, &QComboBox::currentIndexChanged, this, &SettingsForm::CircleChanged);
  // Before the fields' own signals, so that a change is checked with the fields it moves.
  connect(static_cast<QComboBox*>(rows_.at("--unit").Editor), &QComboBox::currentIndexChanged, this,
          &SettingsForm::UnitChanged);
  connect(static_cast<QSpinBox*>(rows_.at("--divisions").Editor), &QSpinBox::valueChanged, this,
          &SettingsForm::DivisionsChanged);
  // Needs reads_ and the option rows to exist. It runs before the loop below, so filling the
  // fields for the starting unit does not announce any change.
  UnitChanged();
  // Slots run in the order they were connected, so this loop has to stay after the connections to
  // UnitChanged and DivisionsChanged: a listener reading the design then finds the dependent
  // fields already moved.
  for (auto& [name, row] : rows_) {
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(row.Editor)) {
      connect(spin, &QDoubleSpinBox::valueChanged, this, &SettingsForm::Changed);
    } else if (auto* whole = qobject_cast<QSpinBox*>(row.Editor)) {
      connect(whole, &QSpinBox::valueChanged, this, &SettingsForm::Changed);
    } else if (auto* combo = qobject_cast<QComboBox*>(row.Editor)) {
      connect(combo, &QComboBox::currentIndexChanged, this, &SettingsForm::Changed);
    }
  }
  SheetChanged();
}

// Gives the label the first of its letters that no earlier label took, and records it in
// mnemonics_. With s and c taken, "Scale" becomes "Sc&ale". The order in which rows are made
// therefore decides their letters.
QString SettingsForm::WithMnemonic(const QString& label) {
  for (int k = 0; k < label.size(); ++k) {
    const QChar letter = label[k].toLower();
    if (letter.isLetter() && !mnemonics_.contains(letter)) {
      mnemonics_ += letter;
      return label.left(k) + QLatin1Char('&') + label.mid(k);
    }
  }
  return label;  // reached with Tab alone
}

// Puts the editor and a hidden reason label side by side in one field, and files them in rows_
// under the option's name. A row given a position pushes the rows from there on down.
void SettingsForm::AddRow(const std::string& option, const QString& label, QWidget* editor,
                          const QString& help, int at) {
  auto* field = new QWidget;
  auto* line = new QHBoxLayout(field);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(editor, 1);
  auto* reason = new QLabel;
  reason->setWordWrap(true);
  reason->setVisible(false);
  line->addWidget(reason, 1);
  auto* caption = new QLabel(WithMnemonic(label));
  // The letter marked in the caption moves the focus to its buddy; without this the Alt keys would
  // do nothing.
  caption->setBuddy(editor);
  form_->insertRow(at, caption, field);
  editor->setAccessibleName(label);
  editor->setToolTip(help);
  editor->setAccessibleDescription(help);
  rows_[option] = {editor, caption, reason};
}

// Makes the editor that suits the option's kind and adds its row. Texts and choices are the ring's
// at first; ShowRows changes them to the tape's when that sheet is chosen.
void SettingsForm::AddSetting(const std::string& name) {
  const TScaleOption& option = ScaleOption(name);
  const QString label = QString::fromUtf8(option.Label);
  const QString help = QString::fromStdString(ScaleHelpSentence(option, false));
  QWidget* editor = nullptr;
  switch (option.Kind) {
    case TScaleOptionKind::Tenths:
      // A start below the range is raised to its lowest value.
      editor = TenthsBox(option.Range, std::max(option.Range.Start, option.Range.Lowest),
                         Suffix(option.Unit));
      break;
    case TScaleOptionKind::Whole: {
      auto* box = new QSpinBox;
      box->setRange(option.Range.Lowest, option.Range.Highest);
      box->setValue(option.Range.Start);
      box->setSuffix(Suffix(option.Unit));
      editor = box;
      break;
    }
    case TScaleOptionKind::Choice: {
      auto* combo = new QComboBox;
      for (const std::string& choice : ScaleChoices(option, false)) {
        // The unit is only in the text shown. The bare choice is kept as the entry's data, which
        // is what Design and Unit read.
        combo->addItem(QString::fromStdString(choice) + Suffix(option.Unit),
                       QString::fromStdString(choice));
      }
      combo->setCurrentIndex(combo->findData(QString::fromUtf8(option.Start)));
      editor = combo;
      break;
    }
  }
  AddRow(name, label, editor, help);
}

// The same circle by its other measure, so that switching keeps the tape as it was.
void SettingsForm::CircleChanged() {
  auto* diameter = static_cast<QDoubleSpinBox*>(rows_.at("--diameter").Editor);
  auto* circumference = static_cast<QDoubleSpinBox*>(rows_.at("--circumference").Editor);
  const long double pi = 3.141592653589793238462643383279502884L;
  // Rounded to the tenth the box can hold. A diameter of 100.0 gives 314.159, set as 314.2;
  // switching back gives 100.013, which is 100.0 again.
  if (circle_->currentIndex() == 1) {
    circumference->setValue(static_cast<double>(std::roundl(diameter->value() * pi * 10) / 10));
  } else {
    diameter->setValue(static_cast<double>(std::roundl(circumference->value() / pi * 10) / 10));
  }
  SheetChanged();
}

// The rows come first: ShowRows can refill a choice with the other sheet's words, and whoever
// hears Changed reads the design with them.
void SettingsForm::SheetChanged() {
  ShowRows();
  emit Changed();
}

// Goes by the entry's data, not its text. Anything other than hours or divisions counts as
// degrees, an empty selection included.
TScaleUnit SettingsForm::Unit() const {
  const QString unit =
      static_cast<const QComboBox*>(rows_.at("--unit").Editor)->currentData().toString();
  return unit == QLatin1String("hours")       ? TScaleUnit::Hours
         : unit == QLatin1String("divisions") ? TScaleUnit::Divisions
                                              : TScaleUnit::Degrees;
}

// Refills the division, numbering, number spacing and vernier reading with what the chosen unit
// allows, and sets them back to that unit's starting values. It does not emit Changed itself; the
// unit box's own connection does that afterwards.
void SettingsForm::UnitChanged() {
  const TScaleUnit unit = Unit();
  const int divisions = static_cast<const QSpinBox*>(rows_.at("--divisions").Editor)->value();
  const TUnitField division = UnitField("--division", unit);
  // An empty unit text leaves the list as it was.
  if (division.Unit[0] != '\0') {
    auto* combo = static_cast<QComboBox*>(rows_.at("--division").Editor);
    // Each step of the refill would otherwise announce a change, and the design would be checked
    // with a list that is empty or half filled.
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const std::string& choice : UnitChoices(division)) {
      combo->addItem(QString::fromStdString(choice) + Suffix(division.Unit),
                     QString::fromStdString(choice));
    }
    combo->setCurrentIndex(combo->findData(QString::fromUtf8(division.Start)));
  }
  {
    // Only the numberings the unit takes: a ring of hours is numbered 0 to 23, never 0 to 359.
    auto* numbering = static_cast<QComboBox*>(rows_.at("--numbering").Editor);
    const QSignalBlocker quiet(numbering);
    // After clearing, the first entry added becomes the current one, so the numbering goes back to
    // the unit's first choice.
    numbering->clear();
    for (const std::string& choice : NumberingChoices(unit)) {
      numbering->addItem(QString::fromStdString(choice), QString::fromStdString(choice));
    }
  }
  const TUnitField every = UnitField("--numbers-every", unit, divisions);
  auto* spacing = static_cast<QSpinBox*>(rows_.at("--numbers-every").Editor);
  {
    const QSignalBlocker quiet(spacing);
    // The range goes in before the value, which would be clamped to the old unit's limits
    // otherwise.
    spacing->setRange(every.Range.Lowest, every.Range.Highest);
    spacing->setSingleStep(every.Step);
    spacing->setSuffix(Suffix(every.Unit));
    spacing->setValue(every.Range.Start);
  }
  // Kept so that DivisionsChanged can tell a spacing still at its starting value from one the user
  // has changed.
  autoEvery_ = every.Range.Start;
  const TUnitField reads = UnitField("--reads", unit);
  if (reads.Unit[0] != '\0') {
    const QSignalBlocker quiet(reads_);
    const bool tenths = reads.Kind == TScaleOptionKind::Tenths;
    // Tenths are divided down for the box and whole numbers are not: a lowest value of 5 becomes
    // 0.5 or stays 5.
    const double per = tenths ? 10.0 : 1.0;
    // Design looks at this number of decimals to decide how to write the value, so it must always
    // be 1 for tenths and 0 for whole numbers.
    reads_->setDecimals(tenths ? 1 : 0);
    reads_->setRange(reads.Range.Lowest / per, reads.Range.Highest / per);
    reads_->setSingleStep(tenths ? 0.1 : 1.0);
    reads_->setSuffix(Suffix(reads.Unit));
    reads_->setValue(reads.Range.Start / per);
  }
  ShowRows();
}

// Lets the number spacing follow the count of divisions as long as the user has left it alone.
// With other units the count has no say, and the spacing is not touched.
void SettingsForm::DivisionsChanged() {
  if (Unit() != TScaleUnit::Divisions) {
    return;
  }
  const int divisions = static_cast<const QSpinBox*>(rows_.at("--divisions").Editor)->value();
  const TUnitField every = UnitField("--numbers-every", TScaleUnit::Divisions, divisions);
  auto* spacing = static_cast<QSpinBox*>(rows_.at("--numbers-every").Editor);
  const QSignalBlocker quiet(spacing);
  // Compared before the new maximum is set, which may clamp the value. If the spacing stands at
  // its automatic 10 and the new start is 5, it moves to 5; a 20 the user typed stays unless the
  // new maximum is lower.
  const bool started = spacing->value() == autoEvery_;
  spacing->setMaximum(every.Range.Highest);
  if (started) {
    spacing->setValue(every.Range.Start);
    autoEvery_ = every.Range.Start;
  }
}

// Sets which rows are visible, their help and their sheet-dependent choices from the sheet,
// circle, unit and make boxes. It can be run again at any time and emits nothing, so callers
// announce the change themselves.
void SettingsForm::ShowRows() {
  const bool tape = sheet_->currentIndex() == 1;
  const bool vernier = make_->currentIndex() == 1;
  const bool byCircumference = circle_->currentIndex() == 1;
  const TScaleUnit unit = Unit();
  for (const TScaleOption& option : ScaleOptions()) {
    const Row& row = rows_.at(option.Name);
    const std::string name = option.Name;
    // An option for one sheet shows when that sheet is the chosen one: both sides of the
    // comparison are true for a tape option on the tape, and both false for a ring option on the
    // ring.
    bool shown = option.Sheets == TScaleOptionSheets::Both ||
                 (option.Sheets == TScaleOptionSheets::Tape) == tape;
    // On the tape the two measures of the circle take turns, so exactly one of them passes this
    // test. The ring keeps its diameter whatever the circle box says.
    if (tape && name == "--diameter") {
      shown = !byCircumference;
    }
    if (name == "--circumference") {
      shown = tape && byCircumference;
    }
    if (name == "--division") {
      shown = shown && unit != TScaleUnit::Divisions;
    }
    if (name == "--divisions") {
      shown = shown && unit == TScaleUnit::Divisions;
    }
    if (name == "--numbering") {
      // A single possible numbering leaves nothing to choose, so its row is hidden.
      shown = shown && NumberingChoices(unit).size() > 1;
    }
    // Comes last and can only hide: a row the sheet or unit has ruled out does not come back for
    // the vernier.
    if (vernier) {
      shown = shown && VernierTakes(name);
    }
    form_->setRowVisible(row.Label, shown);
    QString help = QString::fromStdString(ScaleHelpSentence(option, tape));
    if ((name == "--division" || name == "--numbers-every") && unit != TScaleUnit::Degrees) {
      help = QString::fromUtf8(UnitField(name, unit, 2).Help);
    }
    // The tooltip also serves as the stored help, from which ShowReason restores the accessible
    // description once a reason is gone.
    row.Editor->setToolTip(help);
    row.Editor->setAccessibleDescription(help);
    if (option.Kind == TScaleOptionKind::Choice && option.TapeChoices[0] != '\0') {
      // The ring's and the tape's words differ, and the position carries over.
      auto* combo = static_cast<QComboBox*>(row.Editor);
      const QSignalBlocker quiet(combo);
      // An empty selection, -1, becomes the first entry. Keeping the position means the two lists
      // must name matching things in the same order: the third of the ring's words turns into the
      // third of the tape's.
      const int at = std::max(0, combo->currentIndex());
      combo->clear();
      for (const std::string& choice : ScaleChoices(option, tape)) {
        combo->addItem(QString::fromStdString(choice), QString::fromStdString(choice));
      }
      combo->setCurrentIndex(at);
    }
  }
  const QString readsHelp = QString::fromUtf8(UnitField("--reads", unit).Help);
  reads_->setToolTip(readsHelp);
  reads_->setAccessibleDescription(readsHelp);
  form_->setRowVisible(rows_.at("--reads").Label, vernier);
  form_->setRowVisible(rows_.at("--circle").Label, tape);
}

// Reads the fields as they stand, hidden rows included, so a value belonging to the other sheet or
// unit is passed on too. Option values travel as text, resolutions and margin as whole tenths.
TScaleDesign SettingsForm::Design() const {
  TScaleDesign design;
  design.Sheet = sheet_->currentIndex() == 1 ? TScaleSheet::Tape : TScaleSheet::Ring;
  design.ByCircumference = circle_->currentIndex() == 1;
  design.Vernier = make_->currentIndex() == 1;
  for (const TScaleOption& option : ScaleOptions()) {
    const QWidget* editor = rows_.at(option.Name).Editor;
    std::string value;
    if (const auto* spin = qobject_cast<const QDoubleSpinBox*>(editor)) {
      value = TenthsText(Tenths(spin));
    } else if (const auto* whole = qobject_cast<const QSpinBox*>(editor)) {
      value = std::to_string(whole->value());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(editor)) {
      value = combo->currentData().toString().toStdString();
    }
    design.Values[option.Name] = value;
  }
  // The reading has its row but is handled outside the option loop, because one box serves both
  // tenths and whole numbers; its decimals, set by UnitChanged, tell which it holds now.
  design.Values["--reads"] = reads_->decimals() == 1 ? TenthsText(Tenths(reads_))
                                                     : std::to_string(qRound(reads_->value()));
  design.DotsPerInchHor = Tenths(hor_);
  design.DotsPerInchVer = Tenths(ver_);
  design.Grid = grid_->currentData().toInt();
  design.Margin = Tenths(margin_);
  return design;
}

// Shows the reason at one row and clears it at the others, so an empty reason clears the whole
// form. An option that has no row shows nothing here.
void SettingsForm::ShowReason(const std::string& option, const QString& reason) {
  for (auto& [name, row] : rows_) {
    // The resolution is one option to the check but two rows in the form; its reason goes to the
    // horizontal one.
    const bool here =
        name == option || (option == "--resolution" && name.rfind("--resolution-", 0) == 0 &&
                           name == "--resolution-hor");
    row.Reason->setText(here ? reason : QString());
    row.Reason->setVisible(here && !reason.isEmpty());
    row.Editor->setAccessibleDescription(here && !reason.isEmpty() ? reason
                                                                   : row.Editor->toolTip());
  }
}

QWidget* SettingsForm::Field(const std::string& option) const {
  const auto row = rows_.find(option);
  // Null for a name that has no row, so callers with a name that may be unknown have to test the
  // result.
  return row == rows_.end() ? nullptr : row->second.Editor;
}

// Takes tenths of a dot per inch, so 6005 sets 600.5; a value outside a box's range is clamped to
// it. Each box announces its own change, so a listener may see the new horizontal value with the
// old vertical one for a moment.
void SettingsForm::SetResolution(int hor, int ver) {
  hor_->setValue(hor / 10.0);
  ver_->setValue(ver / 10.0);
}
