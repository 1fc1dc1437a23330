#include "SystemPrinting.h"

#include "Dialogs.h"
#include "Printer.h"

namespace {

// The printer chosen in the dialog: the backend is made when the first job or command reaches
// it, and then takes them.
class ChosenPrinter : public TPrintTarget {
 public:
  explicit ChosenPrinter(std::function<TSystemPrintingBackend&()> backend)
      : backend_(std::move(backend)) {}
  std::unique_ptr<TSurface> StartJob(const std::string& title) override {
    return backend_().Target().StartJob(title);
  }
  void BeginCommand() override { backend_().Target().BeginCommand(); }

 private:
  std::function<TSystemPrintingBackend&()> backend_;
};

}  // namespace

struct TSystemPrinting::Impl {
  explicit Impl(TSystemPrintingFactory factory) : make(std::move(factory)) {}
  TSystemPrintingBackend& Backend() {
    if (backend == nullptr) {
      backend = make();
    }
    return *backend;
  }

  TSystemPrintingFactory make;
  std::unique_ptr<TSystemPrintingBackend> backend;
  ChosenPrinter chosen{[this]() -> TSystemPrintingBackend& { return Backend(); }};
};

TSystemPrinting::TSystemPrinting(TSystemPrintingFactory make)
    : impl_(std::make_unique<Impl>(std::move(make))) {
  SetDefaultPrintTarget(&impl_->chosen);
  SetPrintDialogRunner([impl = impl_.get()](int& copies, bool& collate) {
    return impl->Backend().ExecuteDialog(copies, collate);
  });
}

void TSystemPrinting::MakeBackend() {
  impl_->Backend();
}

TSystemPrinting::~TSystemPrinting() {
  if (Printer()->Printing()) {
    Printer()->Abort();
  }
  SetPrintDialogRunner({});
  SetDefaultPrintTarget(nullptr);
}
