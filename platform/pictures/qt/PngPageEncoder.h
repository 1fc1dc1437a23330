#pragma once
// Internal to the platform: a one-bit grey PNG written a row at a time. The rows are gathered
// into segments of about a quarter of a megabyte, each filtered as a whole and deflated on a
// worker thread, primed with the 32 KB of filtered rows before it, so that the pieces join into
// the one zlib stream of the picture; the file is written through the sink in order, from the
// calling thread. Memory stays a few segments, whatever the picture's size.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "PagePictures.h"

class TPngPageEncoder {
 public:
  TPngPageEncoder(int width, int height, int dotsPerInch, const TByteSink& write);
  ~TPngPageEncoder();
  TPngPageEncoder(const TPngPageEncoder&) = delete;
  TPngPageEncoder& operator=(const TPngPageEncoder&) = delete;

  // Where the next row's bits go: (width + 7) / 8 bytes, most significant bit first, 1 for
  // paper and 0 for ink. Each call takes the row filled after the one before.
  unsigned char* NextRow();
  // After the last row: writes what remains and the end of the file. Raises EPrinterError if
  // a segment could not be deflated; the sink's errors pass through.
  void Finish();

  struct Segment;

 private:
  void CloseSegment(bool last);
  void WriteReady(std::size_t keepAtMost);
  void WriteChunk(const char* type, const unsigned char* data, std::size_t size);
  void Work();
  static bool Deflate(Segment& segment, std::vector<unsigned char>& out);

  const TByteSink& write_;
  std::size_t rowBytes_;  // a row as the stream has it: its filter byte, then its bits
  std::size_t segmentRows_;
  std::size_t maxInFlight_;
  std::unique_ptr<Segment> open_;
  std::vector<unsigned char> previousRow_;  // the bits of the row above the open segment
  std::vector<unsigned char> dictionary_;   // the last filtered bytes before the open segment
  bool firstWritten_ = false;
  unsigned long adler_ = 1;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Segment>> waiting_;  // to deflate, oldest first
  std::deque<std::shared_ptr<Segment>> inOrder_;  // every segment not yet written, in order
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};
