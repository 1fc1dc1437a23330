#pragma once
// A shown, active test form for the controls' tests, and the buttons they place on it.

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "ActiveWindow.h"
#include "Controls.h"
#include "Forms.h"
#include "TestSession.h"
#include "qt/ControlWidget.h"

// A shown, active form, so that keys reach it as they would on screen.
class ShownForm : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSession::StartPlatform();
    form_ = std::make_unique<TForm>("frmTest");
    form_->SetFormBounds(0, 0, 420, 300);
  }
  void Show() {
    form_->SetVisible(true);
    QWidget* window = WidgetOf(*form_);
    ASSERT_TRUE(MakeActive(window));
  }
  TForm& Form() { return *form_; }

  std::unique_ptr<TForm> form_;
};

// A button that notes its name in clicks when it is clicked.
inline TButton* AddButton(TWinControl& parent, const char* name, int left,
                          const std::string& caption, int tabOrder,
                          std::vector<std::string>& clicks) {
  auto* button = parent.Make<TButton>(name);
  button->SetBounds(left, 56, 89, 41);
  button->SetCaption(caption);
  button->SetTabOrder(tabOrder);
  button->OnClick = [&clicks, name](TObject*) { clicks.push_back(name); };
  return button;
}
