// The pixels the painter inked for small shapes, kept to be copied where the same shape is drawn
// again. Without smoothing and with opaque colours, a shape moved by whole pixels inks the same
// pixels moved by as much, in the same colours, whatever lay under it: so a shape drawn before
// (the same kind, the same points relative to its corner, the same pen and brush) can be put
// down as the runs of pixels it inked the first time, instead of being rasterised again. A
// drawing at fit to window is mostly the same few symbols of a few pixels each, thousands of
// times over.
//
// A stamp is described by a key of integers the caller makes (kind, pen, brush, relative
// points); the pen part is a number standing for one pen description (PenId), never reused.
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
    // Pixels of one colour along a row, relative to the shape's origin.
    struct CRun {
        std::int16_t m_X = 0;
        std::int16_t m_Y = 0;
        std::int32_t m_Length = 0;
        std::uint32_t m_Pixel = 0; // 0xAARRGGBB with AA = FF
    };
    struct CStamp {
        // False when the shape inked pixels it only partly covers, or inked up to the edge of
        // the area it was drawn in: it is drawn each time.
        bool m_bCopyable = false;
        QRect m_Ink; // relative to the shape's origin; null when nothing was inked
        std::uint32_t m_FirstRun = 0;
        std::uint32_t m_RunCount = 0;
        std::uint32_t m_FirstKey = 0;
        std::uint32_t m_KeyLength = 0;
        std::uint64_t m_Hash = 0;
    };

    static CShapeStamps& ForThisThread();

    static std::uint64_t Hash(std::span<const std::int32_t> key);
    // The number standing for a pen's description: equal descriptions, equal numbers.
    std::int32_t PenId(const QPen& pen);

    // The stamp kept for the key, or null.
    const CStamp* Find(std::span<const std::int32_t> key, std::uint64_t hash) const;
    // Keeps what lies in area of image (premultiplied ARGB, transparent where nothing was
    // inked, the shape drawn well inside) as the stamp of key, with the shape's origin at
    // origin in the image.
    const CStamp& Keep(std::span<const std::int32_t> key, std::uint64_t hash, const QImage& image, const QRect& area,
                       const QPoint& origin);
    std::span<const CRun> RunsOf(const CStamp& stamp) const
    {
        return {m_Runs.data() + stamp.m_FirstRun, stamp.m_RunCount};
    }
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
    static constexpr std::size_t MaxRuns = 1u << 20;

    std::vector<CStamp> m_Stamps;
    std::vector<CRun> m_Runs;
    std::vector<std::int32_t> m_Keys;
    // Open addressing over the stamps: index + 1, 0 for a free slot.
    std::vector<std::uint32_t> m_Slots;

    using PenDescription = std::tuple<QRgb, qreal, int, int, int, qreal, qreal, std::vector<qreal>, bool>;
    std::map<PenDescription, std::int32_t> m_PenIds;
    std::int32_t m_NextPenId = 1;
};
