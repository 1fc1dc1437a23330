#pragma once
// The scales window's settings, one field a setting, made from the settings' one definition
// (ScaleOptions.h): a spin box with one decimal and its unit, a whole-number spin box, or a
// combo box of the choices; each with the reason beside it when the design is refused there.

#include <QWidget>
#include <map>
#include <string>

#include "ScaleDesign.h"
#include "ScaleSettings.h"

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;

class SettingsForm : public QWidget {
  Q_OBJECT

 public:
  explicit SettingsForm(QWidget* parent = nullptr);

  TScaleDesign Design() const;
  // The reason beside the field of that option ("--band"), none for an empty field; the
  // reasons of every other field are cleared.
  void ShowReason(const std::string& option, const QString& reason);
  // The editor of an option ("--diameter", "--resolution-hor", "--sheet"), for tests and focus.
  QWidget* Field(const std::string& option) const;
  void SetResolution(int hor, int ver);  // tenths of a dot per inch

 signals:
  void Changed();

 private:
  struct Row {
    QWidget* Editor = nullptr;
    QLabel* Label = nullptr;
    QLabel* Reason = nullptr;
  };
  // At the end of the form, or at row at.
  void AddRow(const std::string& option, const QString& label, QWidget* editor, const QString& help,
              int at = -1);
  void AddSetting(const std::string& name);
  // The label with an Alt letter that no other field, nor the rest of the window, takes.
  QString WithMnemonic(const QString& label);
  void SheetChanged();
  void CircleChanged();
  // The fields that count in the scale's unit take its values, range and start.
  void UnitChanged();
  // The spacing of equal divisions reaches up to their count, and follows it from its start.
  void DivisionsChanged();
  // Each field shown where the sheet, the unit and what is made take it.
  void ShowRows();
  TScaleUnit Unit() const;

  QFormLayout* form_ = nullptr;
  QComboBox* sheet_ = nullptr;
  QComboBox* make_ = nullptr;        // the scale itself or its vernier
  QComboBox* circle_ = nullptr;      // the tape's circle: by diameter or circumference
  QDoubleSpinBox* reads_ = nullptr;  // what a vernier division reads
  int autoEvery_ = 0;                // the numbers' spacing the unit started with
  QDoubleSpinBox* hor_ = nullptr;
  QDoubleSpinBox* ver_ = nullptr;
  QComboBox* grid_ = nullptr;
  QDoubleSpinBox* margin_ = nullptr;
  std::map<std::string, Row> rows_;
  // Taken by the window's own fields and buttons (Page, Zoom, Screen, Print pages, the test
  // square's), and by the fields made so far.
  QString mnemonics_ = QStringLiteral("pzrntaduf");
};
