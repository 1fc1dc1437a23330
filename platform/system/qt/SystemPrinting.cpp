// The system's printers linked into the program: the one Qt printer, its dialog and its target.

#include "SystemPrinting.h"

#include "SystemPrinter.h"

namespace {

class LinkedSystemPrinting : public TSystemPrintingBackend {
 public:
  bool ExecuteDialog(int& copies, bool& collate) override {
    return printer_.ExecuteDialog(copies, collate);
  }
  TPrintTarget& Target() override { return printer_.Target(); }

 private:
  TSystemPrinter printer_;
};

}  // namespace

std::unique_ptr<TSystemPrintingBackend> MakeLinkedSystemPrinting() {
  return std::make_unique<LinkedSystemPrinting>();
}

TSystemPrinting::TSystemPrinting() : TSystemPrinting(MakeLinkedSystemPrinting) {
  MakeBackend();
}
