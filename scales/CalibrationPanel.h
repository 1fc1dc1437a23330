#pragma once
// The resolution pair from a test print: a button prints the 100 mm calibration square on the
// printer chosen in the print dialog, two fields take the millimetres measured across and down,
// and the pair follows as korvane-export resolution --measured works it out.

#include <QGroupBox>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

class CalibrationPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit CalibrationPanel(QWidget* parent = nullptr);

  QDoubleSpinBox* MeasuredAcross() const { return across_; }
  QDoubleSpinBox* MeasuredDown() const { return down_; }
  QPushButton* PrintSquare() const { return print_; }
  QPushButton* UseMeasured() const { return use_; }
  // What the last test print was: shown, and the measured pair is offered only after one.
  void SetPrinted(const QString& what);
  // The measured sides in hundredths of a millimetre.
  int Across() const;
  int Down() const;

 private:
  QDoubleSpinBox* across_ = nullptr;
  QDoubleSpinBox* down_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* use_ = nullptr;
  QLabel* printed_ = nullptr;
};
