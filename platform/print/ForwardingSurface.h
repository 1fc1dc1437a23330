#pragma once
// A surface that passes every operation on to another one: the base of the surfaces that
// watch, change or hold back a few operations of a job and leave the rest as they are.

#include <memory>
#include <string>

#include "Surface.h"

class TForwardingSurface : public TSurface {
 public:
  // Owns the surface it passes on to.
  explicit TForwardingSurface(std::unique_ptr<TSurface> inner);
  // Passes on to a surface that outlives this one.
  explicit TForwardingSurface(TSurface& inner);

  void NewPage() override { inner_.NewPage(); }
  void Rectangle(int x1, int y1, int x2, int y2, int penWidth) override {
    inner_.Rectangle(x1, y1, x2, y2, penWidth);
  }
  void Line(int x1, int y1, int x2, int y2, int penWidth) override {
    inner_.Line(x1, y1, x2, y2, penWidth);
  }
  void Text(int x, int y, const std::string& text, const TTextStyle& style) override {
    inner_.Text(x, y, text, style);
  }
  void Place(int x, int y) override { inner_.Place(x, y); }
  void Finish() override { inner_.Finish(); }
  void Abandon() noexcept override { inner_.Abandon(); }

 protected:
  TSurface& Inner() { return inner_; }

 private:
  std::unique_ptr<TSurface> owned_;
  TSurface& inner_;
};
