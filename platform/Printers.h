#pragma once
// The printer object and its canvas.

#include <cstdint>
#include <memory>
#include <string>

#include "Surface.h"

class TCanvas;
using HFONT = std::uint32_t;  // a font handle (see GdiFonts.h); 0 is none
using HDC = TCanvas*;         // a canvas handle

class TPen {
 public:
  int Width() const { return width_; }
  void SetWidth(int width) { width_ = width; }

 private:
  int width_ = 1;
};

// The canvas font. Setting the face or the height gives an upright font of that face and height.
class TFont {
 public:
  TFont();
  ~TFont();
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;
  std::string Name() const;
  void SetName(const std::string& name);
  int Height() const;
  void SetHeight(int height);
  int Escapement() const;
  // The handle of the current font; the font owns it.
  HFONT Handle();
  // Takes over a font made by CreateFontIndirectA; later text uses it.
  void SetHandle(HFONT handle);
  void Reset();

 private:
  HFONT handle_ = 0;
};

class TCanvas {
 public:
  TPen* Pen() { return &pen_; }
  TFont* Font() { return &font_; }
  HDC Handle() { return this; }
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void TextOut(int x, int y, const std::string& text);

  // Background mode for text: true is transparent.
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  bool Transparent() const { return transparent_; }

  // The printer points its canvas at the open job's surface, or at none.
  void Attach(TSurface* surface);

 private:
  TSurface& Surface();

  TPen pen_;
  TFont font_;
  TSurface* surface_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  bool transparent_ = false;
};

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }
  // Opens a job named Title with its first page. Refused while a job is open.
  void BeginDoc();
  void NewPage();
  // Ends the job and hands it to the printing system.
  void EndDoc();
  // Abandons the open job: nothing of it is printed or left behind.
  void Abort() noexcept;
  bool Printing() const { return surface_ != nullptr; }
  int PageNumber() const { return pageNumber_; }
  TCanvas* Canvas() { return &canvas_; }

  // Where the jobs go; the platform's default is the printer chosen in the print dialog.
  void SetTarget(TPrintTarget* target) { target_ = target; }
  TPrintTarget* Target() const { return target_; }

 private:
  std::string title_;
  TCanvas canvas_;
  std::unique_ptr<TSurface> surface_;
  TPrintTarget* target_ = nullptr;
  int pageNumber_ = 0;
};

// The global printer object.
TPrinter* Printer();
// The printer chosen in the print dialog, where jobs go unless a target was set.
TPrintTarget* DefaultPrintTarget();
