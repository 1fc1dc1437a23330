/*
 * Decodes a raster file, read whole into memory, into pages holding one byte per dot.
 * ReadCupsRaster settles version and byte order from the first bytes, then for each page takes the
 * header fields, unpacks row after row into a buffer and lets InkAt decide each dot. A failure
 * anywhere sets the error and returns no pages, not even those already decoded.
 */
#include "CupsRaster.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr std::size_t kHeaderSize = 1796;
constexpr std::size_t kAppleHeaderSize = 32;

// Holds a reference to the bytes, which must outlive it, and checks no bounds itself: callers ask
// Has before they read or copy.
class Reader {
 public:
  Reader(const std::string& bytes, bool bigEndian) : bytes_(bytes), big_(bigEndian) {}

  bool Has(std::size_t count) const { return at_ + count <= bytes_.size(); }
  std::size_t At() const { return at_; }
  void Skip(std::size_t count) { at_ += count; }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(bytes_[at_++]); }
  void Copy(std::uint8_t* to, std::size_t count) {
    std::memcpy(to, bytes_.data() + at_, count);
    at_ += count;
  }
  // Takes an absolute offset in the file and leaves the reading position alone, unlike Byte and
  // Copy.
  unsigned Word(std::size_t offset) const {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + offset);
    return big_ ? (unsigned{p[0]} << 24 | unsigned{p[1]} << 16 | unsigned{p[2]} << 8 | p[3])
                : (unsigned{p[3]} << 24 | unsigned{p[2]} << 16 | unsigned{p[1]} << 8 | p[0]);
  }

 private:
  const std::string& bytes_;
  bool big_;
  // Starts past the four-byte sync word.
  std::size_t at_ = 4;
};

// Whether the colour space counts ink up from zero (K, CMYK) rather than light (W, RGB).
bool Subtractive(int space) {
  return space == 3 || (space >= 4 && space <= 8) || (space >= 32 && space <= 47);
}

bool InkAt(const CupsRasterPage& page, const std::uint8_t* row, int x) {
  if (page.bitsPerPixel == 1) {
    // The leftmost dot is the highest bit: x = 10 is bit 5 of byte 1.
    const bool set = (row[x / 8] >> (7 - x % 8)) & 1;
    return Subtractive(page.colorSpace) ? set : !set;
  }
  const int bytes = page.bitsPerPixel / 8;
  const std::uint8_t* p = row + static_cast<std::size_t>(x) * bytes;
  if (page.bitsPerColor != 8) {
    return false;  // not made by any description of ours
  }
  if (page.colorSpace == 6) {  // CMYK: black, or all three colours
    // Cyan alone, however strong, counts as paper; black alone is enough for ink.
    return p[3] >= 128 || (p[0] >= 128 && p[1] >= 128 && p[2] >= 128);
  }
  int sum = 0;
  for (int i = 0; i < bytes; ++i) {
    sum += p[i];
  }
  // Compares the mean of the dot's bytes with 128 without dividing: 200, 100 and 80 sum to 380,
  // below 384, so that RGB dot is dark.
  const bool dark = sum < 128 * bytes;
  return Subtractive(page.colorSpace) ? !dark : dark;
}

}  // namespace

std::string CupsRasterPage::ColorSpaceName() const {
  switch (colorSpace) {
    case 0:
      return "W";
    case 1:
      return "RGB";
    case 3:
      return "K";
    case 6:
      return "CMYK";
    case 18:
      return "sGray";
    case 19:
      return "sRGB";
    default:
      return std::to_string(colorSpace);
  }
}

std::vector<CupsRasterPage> ReadCupsRaster(const std::string& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as empty and is turned away by the length check below.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto fail = [&](const std::string& why) {
    *error = file + ": " + why;
    return std::vector<CupsRasterPage>{};
  };
  if (bytes.size() < 4) {
    return fail("no raster stream");
  }
  const std::string sync = bytes.substr(0, 4);
  int version = 0;
  bool big = true;
  // Apple raster (URF), as an AirPrint printer takes it: rows packed as in version 2.
  const bool apple = bytes.compare(0, 8, std::string("UNIRAST\0", 8)) == 0;
  // The mark ends in a zero byte, hence the explicit length of 8 in the comparison.
  if (apple) {
    version = 2;
  } else if (sync == "RaSt" || sync == "tSaR") {
    version = 1;
  } else if (sync == "RaS2" || sync == "2SaR") {
    version = 2;
  } else if (sync == "RaS3" || sync == "3SaR") {
    version = 3;
  } else {
    return fail("not a CUPS, PWG or Apple raster stream");
  }
  // An R in front means the sync word was written most significant byte first, and the header's
  // words follow the same order.
  big = apple || sync[0] == 'R';
  Reader read(bytes, big);
  if (apple) {
    read.Skip(8);  // the rest of the sync word, and the page count (0 where unknown)
  }
  std::vector<CupsRasterPage> pages;
  // Fewer bytes than a header after the last page end the loop without an error.
  while (read.Has(apple ? kAppleHeaderSize : kHeaderSize)) {
    // Kept as the header's start, since the fields are read at offsets from it while Skip moves
    // the reader on to the rows.
    const std::size_t h = read.At();
    CupsRasterPage page;
    std::size_t rowBytes = 0;
    unsigned order = 0;
    if (apple) {
      // Bits a dot, its colour space (0 sGray, 1 sRGB), then width, height and dots per inch.
      page.bitsPerPixel = static_cast<std::uint8_t>(bytes[h]);
      page.colorSpace = bytes[h + 1] == 0 ? 18 : 19;
      page.bitsPerColor = 8;
      page.width = static_cast<int>(read.Word(h + 12));
      page.height = static_cast<int>(read.Word(h + 16));
      page.resolutionX = page.resolutionY = static_cast<int>(read.Word(h + 20));
      // Guards the divisions; without a resolution the page size stays 0. They round down: 3508
      // dots at 300 give 841 points.
      if (page.resolutionX > 0) {
        // The whole paper from its corner, in whole points as a page header counts them.
        page.pageWidth = page.width * 72 / page.resolutionX;
        page.pageLength = page.height * 72 / page.resolutionY;
      }
      // Fewer than 8 bits a dot give 0 here, which the header check below rejects.
      rowBytes = static_cast<std::size_t>(page.width) * (page.bitsPerPixel / 8);
      read.Skip(kAppleHeaderSize);
    }
    if (!apple) {
      page.resolutionX = static_cast<int>(read.Word(h + 276));
      page.resolutionY = static_cast<int>(read.Word(h + 280));
      page.marginLeft = static_cast<int>(read.Word(h + 312));
      page.marginBottom = static_cast<int>(read.Word(h + 316));
      page.pageWidth = static_cast<int>(read.Word(h + 352));
      page.pageLength = static_cast<int>(read.Word(h + 356));
      page.width = static_cast<int>(read.Word(h + 372));
      page.height = static_cast<int>(read.Word(h + 376));
      page.bitsPerColor = static_cast<int>(read.Word(h + 384));
      page.bitsPerPixel = static_cast<int>(read.Word(h + 388));
      rowBytes = read.Word(h + 392);
      order = read.Word(h + 396);
      page.colorSpace = static_cast<int>(read.Word(h + 400));
      read.Skip(kHeaderSize);
    }
    // InkAt expects all the bytes of a dot side by side, which only order 0 gives.
    if (order != 0) {
      return fail("colours not chunked in one plane");
    }
    // A row may be longer than its dots need but not shorter, so InkAt stays inside the buffer: 10
    // dots of 1 bit need (10 + 7) / 8 = 2 bytes. Words too large for an int turn negative and are
    // refused here too.
    if (page.width <= 0 || page.height <= 0 || page.bitsPerPixel <= 0 ||
        rowBytes < (static_cast<std::size_t>(page.width) * page.bitsPerPixel + 7) / 8) {
      return fail("a page header that does not add up");
    }
    const std::uint8_t white = Subtractive(page.colorSpace) ? 0x00 : 0xff;
    // Runs count whole dots, 3 bytes each at 24 bits, but bytes where several dots share one.
    const std::size_t unit = page.bitsPerPixel < 8 ? 1 : page.bitsPerPixel / 8;
    page.ink.assign(static_cast<std::size_t>(page.width) * page.height, 0);
    std::vector<std::uint8_t> row(rowBytes);
    int y = 0;
    while (y < page.height) {
      int repeats = 1;
      if (version == 2) {
        // A row: how many times it is repeated, then runs of one unit repeated or units as is.
        if (!read.Has(1)) {
          return fail("the raster ends inside a page");
        }
        // The stored number is one less than the rows it stands for, so 0 means a single row.
        repeats = read.Byte() + 1;
        std::size_t filled = 0;
        while (filled < rowBytes) {
          if (!read.Has(1)) {
            return fail("the raster ends inside a row");
          }
          const int count = read.Byte();
          // 128 leaves the rest of the row as paper and has no data after it.
          if (count == 128) {
            std::memset(row.data() + filled, white, rowBytes - filled);
            filled = rowBytes;
          } else if (count < 128) {
            // Counts 0 to 127 repeat one unit 1 to 128 times: count 2 at 24 bits fills 9 bytes
            // from 3. The minimum keeps a long run from writing past the row.
            const std::size_t length = std::min((count + 1) * unit, rowBytes - filled);
            if (!read.Has(unit)) {
              return fail("the raster ends inside a run");
            }
            std::uint8_t value[8] = {};
            read.Copy(value, unit);
            for (std::size_t i = 0; i < length; ++i) {
              row[filled + i] = value[i % unit];
            }
            filled += length;
          } else {
            // Counts 129 to 255 announce 128 down to 2 units stored one after another: 254 means
            // 3.
            const std::size_t length = std::min((257 - count) * unit, rowBytes - filled);
            if (!read.Has(length)) {
              return fail("the raster ends inside a run");
            }
            read.Copy(row.data() + filled, length);
            filled += length;
          }
        }
      } else {
        // Versions 1 and 3 store each row unpacked at its full length.
        if (!read.Has(rowBytes)) {
          return fail("the raster ends inside a page");
        }
        read.Copy(row.data(), rowBytes);
      }
      // Moves y on for the outer loop too; repeats reaching below the last row are dropped.
      for (int r = 0; r < repeats && y < page.height; ++r, ++y) {
        for (int x = 0; x < page.width; ++x) {
          page.ink[static_cast<std::size_t>(y) * page.width + x] = InkAt(page, row.data(), x);
        }
      }
    }
    pages.push_back(std::move(page));
  }
  if (pages.empty()) {
    return fail("no page");
  }
  return pages;
}
