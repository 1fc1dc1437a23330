/*
 * Meets the controls' window-system calls with Qt Widgets: it picks a view by the control's
 * dynamic type, runs and ends Qt's event loop, and queues work on that loop. A QApplication must
 * exist first, which the session ensures before it constructs this object. Run blocks until the
 * loop ends and returns the code given to Exit.
 */
#include "QtWindowSystem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include "Application.h"
#include "Controls.h"
#include "Forms.h"
#include "WidgetView.h"

TQtWindowSystem::TQtWindowSystem() {
  InstallHiddenFormInputFilter();
}

std::unique_ptr<TControlView> TQtWindowSystem::MakeView(TControl& control) {
  if (auto* form = dynamic_cast<TForm*>(&control)) {
    return MakeFormView(*form);
  }
  if (auto* panel = dynamic_cast<TPanel*>(&control)) {
    return MakePanelView(*panel);
  }
  if (auto* label = dynamic_cast<TLabel*>(&control)) {
    return MakeLabelView(*label);
  }
  if (auto* edit = dynamic_cast<TEdit*>(&control)) {
    return MakeEditView(*edit);
  }
  if (auto* button = dynamic_cast<TButton*>(&control)) {
    return MakeButtonView(*button);
  }
  if (auto* radio = dynamic_cast<TRadioButton*>(&control)) {
    return MakeRadioButtonView(*radio);
  }
  if (auto* bar = dynamic_cast<TScrollBar*>(&control)) {
    return MakeScrollBarView(*bar);
  }
  // A control of none of the kinds above gets a bare QWidget, so its bounds, visibility, hint and
  // font still show.
  return std::make_unique<TWidgetView>(control, new QWidget(ParentWidget(control)));
}

int TQtWindowSystem::Run(TForm& mainForm, std::function<void()> whenShown) {
  if (whenShown) {
    // Registered before exec, which does not return until the application ends. The main form must
    // already have its view, since its widget is dereferenced.
    RunWhenFirstPainted(*WidgetOf(mainForm), std::move(whenShown));
  }
  return QApplication::exec();
}

void TQtWindowSystem::Exit(int code) {
  QCoreApplication::exit(code);
}

void TQtWindowSystem::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TQtWindowSystem::ShowError(const std::string& message) {
  QWidget* parent = QApplication::activeWindow();
  if (parent == nullptr && Application != nullptr && Application->MainForm() != nullptr) {
    parent = WidgetOf(*Application->MainForm());
  }
  QMessageBox::critical(parent, QStringLiteral("Korvane"), QString::fromStdString(message));
}

void TQtWindowSystem::QueueCall(std::function<void()> call) {
  // A zero timer runs the call from the event loop, once the current handler has returned; with
  // the application object as context, a call still pending when that object goes is dropped.
  QTimer::singleShot(0, QCoreApplication::instance(), std::move(call));
}
