#include "RecordingSurface.h"

#include <string>

std::string QuoteText(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
    }
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

namespace {

class RecordingSurface : public TSurface {
 public:
  explicit RecordingSurface(TRecordingTarget& target) : target_(target) {}

  void NewPage() override { target_.Write("page"); }

  void Rectangle(int x1, int y1, int x2, int y2, int penWidth) override {
    target_.Write("rect " + Coordinates(x1, y1, x2, y2) + " pen=" + std::to_string(penWidth));
  }

  void Line(int x1, int y1, int x2, int y2, int penWidth) override {
    target_.Write("line " + Coordinates(x1, y1, x2, y2) + " pen=" + std::to_string(penWidth));
  }

  void Text(int x, int y, const std::string& text, const TTextStyle& style) override {
    target_.Write("text " + std::to_string(x) + " " + std::to_string(y) +
                  " angle=" + std::to_string(style.Escapement) +
                  " height=" + std::to_string(style.Height) + " face=" + QuoteText(style.Face) +
                  (style.Transparent ? " bk=transparent " : " bk=opaque ") + QuoteText(text));
  }

  void Finish() override { target_.Write("end"); }
  void Abandon() noexcept override { target_.Write("abort"); }

 private:
  static std::string Coordinates(int x1, int y1, int x2, int y2) {
    return std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
           std::to_string(y2);
  }

  TRecordingTarget& target_;
};

}  // namespace

std::unique_ptr<TSurface> TRecordingTarget::StartJob(const std::string& title) {
  Write("job " + QuoteText(title));
  return std::make_unique<RecordingSurface>(*this);
}
