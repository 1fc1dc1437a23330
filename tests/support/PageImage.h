#pragma once
// A page drawn as a picture in memory.

#include <memory>
#include <string>

// One rendered page: white paper, ink where the job drew.
class TPageImage {
 public:
  TPageImage(int width, int height);
  ~TPageImage();
  TPageImage(TPageImage&&) noexcept;
  TPageImage& operator=(TPageImage&&) noexcept;
  int Width() const;
  int Height() const;
  // True where the pixel is darker than mid grey.
  bool Ink(int x, int y) const;
  // Writes the page as a PNG file; false if it could not be written.
  bool SavePng(const std::string& path) const;

  struct Impl;
  Impl& Internals() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};
