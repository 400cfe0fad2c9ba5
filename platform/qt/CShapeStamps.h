// The pixels the painter inked for small shapes, kept to be copied where the same shape is drawn
// again. Without smoothing and with opaque colours, a shape moved by whole pixels inks the same
// pixels moved by as much, in the same colours, whatever lay under it: so a shape drawn before
// (the same kind, the same points relative to its corner, the same pen and brush) can be put
// down as the runs of pixels it inked the first time, instead of being rasterised again. A
// drawing at fit to window is mostly the same few symbols of a few pixels each, thousands of
// times over.
//
// Which pixels a shape inks with its pen and which with its brush does not depend on their
// colours: a stamp is drawn with the pen in PenInk and the brush in BrushInk, and put down in
// the colours of the moment, so that the same symbol in other colours shares its stamps.
//
// A stamp is described by a key of integers the caller makes (kind, pen, brush, relative
// points); the pen part is a number standing for one pen description without its colour
// (PenId), never reused.
// The store is kept per thread (painters belong to their thread) and emptied when it grows past
// its bounds.
#pragma once

#include <QImage>
#include <QPen>
#include <QRect>

#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

class CShapeStamps {
public:
    // The colours stamps are drawn in.
    static constexpr QRgb PenInk = 0xFFFF0000u;
    static constexpr QRgb BrushInk = 0xFF0000FFu;

    struct CStamp {
        std::uint64_t m_Hash = 0;
        // Where its key and then its runs start among the kept words.
        std::uint32_t m_First = 0;
        std::uint32_t m_KeyLength = 0;
        std::uint32_t m_RunCount = 0;
        // False when the shape inked pixels it only partly covers or in other colours than
        // the two inks, or inked up to the edge of the area it was drawn in: it is drawn each
        // time.
        bool m_bCopyable = false;
    };

    static CShapeStamps& ForThisThread();

    static std::uint64_t Hash(std::span<const std::int32_t> key);
    // The number standing for a pen's description but its colour: equal descriptions, equal
    // numbers.
    std::int32_t PenId(const QPen& pen);

    // The stamp kept for the key, or null.
    const CStamp* Find(std::span<const std::int32_t> key, std::uint64_t hash) const;
    // Keeps what lies in area of image (premultiplied ARGB, transparent where nothing was
    // inked, the shape drawn well inside) as the stamp of key, with the shape's origin at
    // origin in the image.
    const CStamp& Keep(std::span<const std::int32_t> key, std::uint64_t hash, const QImage& image, const QRect& area,
                       const QPoint& origin);
    // Puts a copyable stamp's pixels down with the shape's origin at pixel at of an image of
    // 32-bit pixels (bits, bytes per line), the pen's in penPixel, the brush's in brushPixel.
    void Put(const CStamp& stamp, uchar* bits, qsizetype bytesPerLine, const QPoint& at, QRgb penPixel,
             QRgb brushPixel) const;
    std::size_t Size() const { return m_Stamps.size(); }
    void Clear();

    // Whether painting keeps and copies stamps at all (on unless switched off, to compare).
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

private:
    CShapeStamps() = default;
    void Grow();

    // Bounds of the store: past them it starts again empty.
    static constexpr std::size_t MaxStamps = 1u << 15;
    static constexpr std::size_t MaxWords = 1u << 22;

    std::vector<CStamp> m_Stamps;
    // Each stamp's key, then its runs of pixels of one colour along a row, three words each:
    // x and y relative to the shape's origin (16 bits each), length, 0 for the pen's pixels
    // or 1 for the brush's.
    std::vector<std::int32_t> m_Words;
    // Open addressing over the stamps by hash: the hash and the stamp's index + 1 (0 for a
    // free slot), so that a search reads the stamp only when the hash matches.
    struct CSlot {
        std::uint64_t m_Hash = 0;
        std::uint32_t m_Stamp = 0;
    };
    std::vector<CSlot> m_Slots;

    using PenDescription = std::tuple<QRgb, qreal, int, int, int, qreal, qreal, std::vector<qreal>, bool>;
    std::map<PenDescription, std::int32_t> m_PenIds;
    std::int32_t m_NextPenId = 1;
};
