#pragma once
// The scales window's settings, one field a setting, made from the settings' one definition
// (ScaleOptions.h): a spin box with one decimal and its unit, a whole-number spin box, or a
// combo box of the choices; each with the reason beside it when the design is refused there.

#include <QWidget>
#include <map>
#include <string>

#include "ScaleDesign.h"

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
  void AddRow(const std::string& option, const QString& label, QWidget* editor,
              const QString& help);
  void AddSetting(const std::string& name);
  // The label with an Alt letter that no other field, nor the rest of the window, takes.
  QString WithMnemonic(const QString& label);
  void SheetChanged();
  void CircleChanged();

  QFormLayout* form_ = nullptr;
  QComboBox* sheet_ = nullptr;
  QComboBox* circle_ = nullptr;  // the tape's circle: by diameter or circumference
  QDoubleSpinBox* hor_ = nullptr;
  QDoubleSpinBox* ver_ = nullptr;
  QComboBox* grid_ = nullptr;
  QDoubleSpinBox* margin_ = nullptr;
  std::map<std::string, Row> rows_;
  // Taken by the window's own fields and buttons (Page, Zoom, Screen, Print pages, the test
  // square's), and by the fields made so far.
  QString mnemonics_ = QStringLiteral("pzrntaduf");
};
