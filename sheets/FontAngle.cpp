#include "FontAngle.h"

#include "FontHandles.h"

void SetFontAngle(TCanvas* Canvas, std::uint16_t Angle) {
  LOGFONTA font{};
  GetObjectA(Canvas->Font()->Handle(), sizeof(font), &font);
  // Only the escapement turns; the orientation and the rest stay as read.
  font.lfEscapement = static_cast<std::int32_t>(Angle);
  Canvas->Font()->SetHandle(CreateFontIndirectA(&font));
}
