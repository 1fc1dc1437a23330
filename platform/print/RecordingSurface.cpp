/*
 * Writes jobs as lines of text into the target's list. StartJob writes the opening line and
 * returns a surface that makes a TDrawOp of each drawing call just to get its trace line, so the
 * wording stays that of the draw lists.
 */
#include "RecordingSurface.h"

#include <string>

#include "DrawList.h"

namespace {

// Each operation written as its trace line the moment it arrives, so that an abandoned job
// shows how far it came.
class RecordingSurface : public TSurface {
 public:
  explicit RecordingSurface(TRecordingTarget& target) : target_(target) {}

  // Written for page breaks only: a job of two pages has one such line.
  void NewPage() override { target_.Write("page"); }
  void Rectangle(int x1, int y1, int x2, int y2, int penWidth) override {
    target_.Write(TraceLine(TDrawOp::Rectangle(x1, y1, x2, y2, penWidth)));
  }
  void Line(int x1, int y1, int x2, int y2, int penWidth) override {
    target_.Write(TraceLine(TDrawOp::Line(x1, y1, x2, y2, penWidth)));
  }
  void Text(int x, int y, const std::string& text, const TTextStyle& style) override {
    target_.Write(TraceLine(TDrawOp::TextAt(x, y, text, style)));
  }
  void Place(int x, int y) override { target_.Write(TraceLine(TDrawOp::PlaceAt(x, y))); }
  void Finish() override { target_.Write("end"); }
  void Abandon() noexcept override { target_.Write("abort"); }

 private:
  // Not owned: the target must outlive the surfaces it hands out.
  TRecordingTarget& target_;
};

}  // namespace

std::unique_ptr<TSurface> TRecordingTarget::StartJob(const std::string& title) {
  Write("job " + QuoteText(title));
  return std::make_unique<RecordingSurface>(*this);
}
