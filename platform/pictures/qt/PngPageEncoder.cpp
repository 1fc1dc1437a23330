#include "PngPageEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "DotLengths.h"

namespace {

// Large enough that priming each segment with the one before costs little, small enough that
// the few in flight stay below a band's memory.
constexpr std::size_t kSegmentBytes = 512 * 1024;
constexpr std::size_t kWindowBytes = 32 * 1024;
// Four keep pace with one thread drawing the bands at any resolution.
constexpr unsigned kMostWorkers = 4;
// Rows that differ from the row above in fewer than one byte in this many (rays far apart on
// a fine grid) compress best as runs of their differences; rows denser than that compress
// best as they are, where deflate's search finds the earlier rows that the slanted lines
// repeat. Chosen on the protractor's pages from 300 to 2400 dots per inch, where either way
// alone comes out larger than Ghostscript's pages at some resolution.
constexpr std::size_t kSparseDifference = 33;

constexpr unsigned char kFilterNone = 0;
constexpr unsigned char kFilterUp = 2;

void PutBigEndian(unsigned char* at, unsigned long value) {
  at[0] = static_cast<unsigned char>(value >> 24);
  at[1] = static_cast<unsigned char>(value >> 16);
  at[2] = static_cast<unsigned char>(value >> 8);
  at[3] = static_cast<unsigned char>(value);
}

// How many of the size bytes at here differ from those at above.
std::size_t DifferentBytes(const unsigned char* here, const unsigned char* above,
                           std::size_t size) {
  std::size_t different = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= size; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(here + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
    different += 16 - static_cast<std::size_t>(__builtin_popcount(
                          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)))));
  }
#endif
  for (; i < size; ++i) {
    different += here[i] != above[i];
  }
  return different;
}

// The filter Up: each byte less the byte above it, modulo 256.
void SubtractRow(unsigned char* here, const unsigned char* above, std::size_t size) {
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= size; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(here + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(here + i), _mm_sub_epi8(a, b));
  }
#endif
  for (; i < size; ++i) {
    here[i] = static_cast<unsigned char>(here[i] - above[i]);
  }
}

}  // namespace

struct TPngPageEncoder::Segment {
  std::vector<unsigned char> rows;  // filtered rows, each with its filter byte
  std::vector<unsigned char> dictionary;
  std::size_t length = 0;  // of the filtered rows
  bool sparse = false;
  bool last = false;
  // Set by the worker:
  bool done = false;
  bool failed = false;
  std::vector<unsigned char> deflated;
  unsigned long adler = 1;
};

TPngPageEncoder::TPngPageEncoder(int width, int height, int dotsPerInch, const TByteSink& write)
    : write_(write),
      rowBytes_(static_cast<std::size_t>(width + 7) / 8 + 1),
      segmentRows_(std::max<std::size_t>(1, kSegmentBytes / rowBytes_)),
      previousRow_(rowBytes_ - 1, 0) {  // the filters take the first row's row above as zeros
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
  maxInFlight_ = workers + 2;

  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  write_(kSignature, sizeof(kSignature));
  unsigned char header[13] = {};
  PutBigEndian(header, static_cast<unsigned long>(width));
  PutBigEndian(header + 4, static_cast<unsigned long>(height));
  header[8] = 1;  // one bit a dot, grey, deflated, filtered by rows, not interlaced
  WriteChunk("IHDR", header, sizeof(header));
  unsigned char physical[9] = {};
  const auto dotsPerMetre = static_cast<unsigned long>(DotsPerMetre(dotsPerInch));
  PutBigEndian(physical, dotsPerMetre);
  PutBigEndian(physical + 4, dotsPerMetre);
  physical[8] = 1;  // the unit is the metre
  WriteChunk("pHYs", physical, sizeof(physical));

  open_ = std::make_unique<Segment>();
  open_->rows.reserve(segmentRows_ * rowBytes_);
  for (unsigned i = 0; i < workers; ++i) {
    workers_.emplace_back([this] { Work(); });
  }
}

TPngPageEncoder::~TPngPageEncoder() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) {
    worker.join();
  }
}

unsigned char* TPngPageEncoder::NextRow() {
  if (open_->rows.size() == segmentRows_ * rowBytes_) {
    CloseSegment(false);
  }
  std::vector<unsigned char>& rows = open_->rows;
  rows.resize(rows.size() + rowBytes_);
  return rows.data() + rows.size() - rowBytes_ + 1;
}

void TPngPageEncoder::CloseSegment(bool last) {
  std::vector<unsigned char>& rows = open_->rows;
  const std::size_t bits = rowBytes_ - 1;
  const std::size_t count = rows.size() / rowBytes_;
  // Counted before filtering: the bytes that differ from the row above.
  std::size_t changed = 0;
  const unsigned char* above = previousRow_.data();
  for (std::size_t row = 0; row < count; ++row) {
    const unsigned char* here = rows.data() + row * rowBytes_ + 1;
    changed += DifferentBytes(here, above, bits);
    above = here;
  }
  open_->sparse = changed * kSparseDifference < rows.size();
  std::vector<unsigned char> lastRow;
  if (count > 0) {
    lastRow.assign(rows.end() - static_cast<std::ptrdiff_t>(bits), rows.end());
  }
  // From the bottom up, so that each row is taken from the row above before that is filtered.
  for (std::size_t row = count; row-- > 0;) {
    unsigned char* here = rows.data() + row * rowBytes_;
    if (!open_->sparse) {
      here[0] = kFilterNone;
      continue;
    }
    here[0] = kFilterUp;
    SubtractRow(here + 1, row > 0 ? here - rowBytes_ + 1 : previousRow_.data(), bits);
  }
  if (count > 0) {
    previousRow_ = std::move(lastRow);
  }
  open_->dictionary = dictionary_;
  open_->length = rows.size();
  open_->last = last;
  // The next segment's dictionary: the last 32 KB of the stream so far.
  if (rows.size() >= kWindowBytes) {
    dictionary_.assign(rows.end() - static_cast<std::ptrdiff_t>(kWindowBytes), rows.end());
  } else {
    dictionary_.insert(dictionary_.end(), rows.begin(), rows.end());
    if (dictionary_.size() > kWindowBytes) {
      dictionary_.erase(dictionary_.begin(),
                        dictionary_.end() - static_cast<std::ptrdiff_t>(kWindowBytes));
    }
  }

  std::shared_ptr<Segment> segment(std::move(open_));
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    waiting_.push_back(segment);
    inOrder_.push_back(segment);
  }
  changed_.notify_all();
  open_ = std::make_unique<Segment>();
  open_->rows.reserve(segmentRows_ * rowBytes_);
  WriteReady(maxInFlight_);
}

bool TPngPageEncoder::Deflate(Segment& segment, std::vector<unsigned char>& out) {
  z_stream stream{};
  if (deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, segment.sparse ? Z_RLE : Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    return false;
  }
  struct Ended {
    z_stream& stream;
    ~Ended() { deflateEnd(&stream); }
  } ended{stream};
  // Runs look one byte back only: the rows before are of use to the search alone.
  if (!segment.sparse && !segment.dictionary.empty() &&
      deflateSetDictionary(&stream, segment.dictionary.data(),
                           static_cast<uInt>(segment.dictionary.size())) != Z_OK) {
    return false;
  }
  // Room for the worst case and the flush's marker.
  const std::size_t bound = deflateBound(&stream, segment.rows.size()) + 64;
  if (out.size() < bound) {
    out.resize(bound);
  }
  stream.next_in = segment.rows.data();
  stream.avail_in = static_cast<uInt>(segment.rows.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  // A segment ends on a byte boundary, so that the next one's blocks follow it as they are.
  const int result = deflate(&stream, segment.last ? Z_FINISH : Z_SYNC_FLUSH);
  if (stream.avail_in != 0 || result != (segment.last ? Z_STREAM_END : Z_OK)) {
    return false;
  }
  segment.deflated.assign(out.data(), out.data() + (out.size() - stream.avail_out));
  segment.adler = adler32(1, segment.rows.data(), static_cast<uInt>(segment.rows.size()));
  return true;
}

void TPngPageEncoder::Work() {
  std::vector<unsigned char> out;  // room for the worst case, kept from segment to segment
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) {
      return;
    }
    const std::shared_ptr<Segment> segment = waiting_.front();
    waiting_.pop_front();
    lock.unlock();
    bool failed = true;
    try {
      failed = !Deflate(*segment, out);
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    std::vector<unsigned char>().swap(segment->rows);
    std::vector<unsigned char>().swap(segment->dictionary);
    lock.lock();
    segment->failed = failed;
    segment->done = true;
    changed_.notify_all();
  }
}

void TPngPageEncoder::WriteReady(std::size_t keepAtMost) {
  for (;;) {
    std::shared_ptr<Segment> segment;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (inOrder_.empty()) {
        return;
      }
      if (inOrder_.size() >= keepAtMost) {
        changed_.wait(lock, [this] { return inOrder_.front()->done; });
      } else if (!inOrder_.front()->done) {
        return;
      }
      segment = inOrder_.front();
      inOrder_.pop_front();
    }
    if (segment->failed) {
      throw EPrinterError("Could not compress a PNG picture.");
    }
    adler_ = adler32_combine(adler_, segment->adler, static_cast<z_off_t>(segment->length));
    std::vector<unsigned char>& data = segment->deflated;
    if (!firstWritten_) {
      // The zlib stream's header: deflate with a 32 KB window, at the default level.
      data.insert(data.begin(), {0x78, 0x9c});
      firstWritten_ = true;
    }
    WriteChunk("IDAT", data.data(), data.size());
  }
}

void TPngPageEncoder::Finish() {
  CloseSegment(true);
  WriteReady(1);
  unsigned char end[4];
  PutBigEndian(end, adler_);
  WriteChunk("IDAT", end, sizeof(end));
  WriteChunk("IEND", nullptr, 0);
}

void TPngPageEncoder::WriteChunk(const char* type, const unsigned char* data, std::size_t size) {
  unsigned char head[8];
  PutBigEndian(head, static_cast<unsigned long>(size));
  std::memcpy(head + 4, type, 4);
  unsigned long crc = crc32(0, head + 4, 4);
  if (size > 0) {
    crc = crc32(crc, data, static_cast<uInt>(size));
  }
  unsigned char tail[4];
  PutBigEndian(tail, crc);
  write_(head, sizeof(head));
  if (size > 0) {
    write_(data, size);
  }
  write_(tail, sizeof(tail));
}
