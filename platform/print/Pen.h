#pragma once
// The canvas pen.

class TPen {
 public:
  int Width() const { return width_; }  // dots
  void SetWidth(int width) { width_ = width; }

 private:
  int width_ = 1;
};
