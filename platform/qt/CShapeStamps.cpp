#include "platform/qt/CShapeStamps.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>

namespace {

std::atomic<bool> g_StampsEnabled{true};

} // namespace

CShapeStamps& CShapeStamps::ForThisThread()
{
    thread_local CShapeStamps stamps;
    return stamps;
}

bool CShapeStamps::IsEnabled()
{
    return g_StampsEnabled.load(std::memory_order_relaxed);
}

void CShapeStamps::SetEnabled(bool enabled)
{
    g_StampsEnabled.store(enabled, std::memory_order_relaxed);
}

std::uint64_t CShapeStamps::Hash(std::span<const std::int32_t> key)
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size();
    for (const std::int32_t k : key) {
        h ^= static_cast<std::uint32_t>(k);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
    }
    return h;
}

std::int32_t CShapeStamps::PenId(const QPen& pen)
{
    std::vector<qreal> dashes;
    if (pen.style() == Qt::CustomDashLine) {
        const QList<qreal> pattern = pen.dashPattern();
        dashes.assign(pattern.begin(), pattern.end());
    }
    PenDescription description(0, pen.widthF(), static_cast<int>(pen.style()),
                               static_cast<int>(pen.capStyle()), static_cast<int>(pen.joinStyle()), pen.miterLimit(),
                               pen.dashOffset(), std::move(dashes), pen.isCosmetic());
    const auto found = m_PenIds.find(description);
    if (found != m_PenIds.end())
        return found->second;
    // Numbers are never given twice, so a number held by a painting in progress keeps
    // standing for its pen even after the table starts again.
    if (m_PenIds.size() >= 4096)
        m_PenIds.clear();
    const std::int32_t id = m_NextPenId++;
    m_PenIds.emplace(std::move(description), id);
    return id;
}

const CShapeStamps::CStamp* CShapeStamps::Find(std::span<const std::int32_t> key, std::uint64_t hash) const
{
    if (m_Slots.empty())
        return nullptr;
    const std::size_t mask = m_Slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const CSlot& entry = m_Slots[slot];
        if (entry.m_Stamp == 0)
            return nullptr;
        if (entry.m_Hash != hash)
            continue;
        const CStamp& stamp = m_Stamps[entry.m_Stamp - 1];
        if (stamp.m_KeyLength == key.size() &&
            std::equal(key.begin(), key.end(), m_Words.begin() + stamp.m_First))
            return &stamp;
    }
}

void CShapeStamps::Grow()
{
    const std::size_t size = std::max<std::size_t>(1024, m_Slots.size() * 2);
    m_Slots.assign(size, CSlot());
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < m_Stamps.size(); ++i) {
        std::size_t slot = m_Stamps[i].m_Hash & mask;
        while (m_Slots[slot].m_Stamp != 0)
            slot = (slot + 1) & mask;
        m_Slots[slot] = CSlot{m_Stamps[i].m_Hash, static_cast<std::uint32_t>(i + 1)};
    }
}

const CShapeStamps::CStamp& CShapeStamps::Keep(std::span<const std::int32_t> key, std::uint64_t hash,
                                               const QImage& image, const QRect& area, const QPoint& origin)
{
    if (m_Stamps.size() >= MaxStamps || m_Words.size() >= MaxWords)
        Clear();
    // At most half full, so that a search soon meets a free slot.
    if ((m_Stamps.size() + 1) * 2 > m_Slots.size())
        Grow();

    CStamp stamp;
    stamp.m_bCopyable = true;
    stamp.m_Hash = hash;
    stamp.m_First = static_cast<std::uint32_t>(m_Words.size());
    stamp.m_KeyLength = static_cast<std::uint32_t>(key.size());
    m_Words.insert(m_Words.end(), key.begin(), key.end());

    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = area.top(); y <= area.bottom() && stamp.m_bCopyable; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right();) {
            const QRgb pixel = row[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0) {
                // Most of the area is clear: pass it four pixels at a time.
                ++x;
                while (x + 3 <= area.right()) {
                    std::uint64_t four[2];
                    std::memcpy(four, row + x, sizeof four);
                    if ((four[0] | four[1]) != 0)
                        break;
                    x += 4;
                }
                continue;
            }
            if (pixel != PenInk && pixel != BrushInk) {
                stamp.m_bCopyable = false;
                break;
            }
            int end = x + 1;
            while (end <= area.right() && row[end] == pixel)
                ++end;
            const auto rx = static_cast<std::uint16_t>(static_cast<std::int16_t>(x - origin.x()));
            const auto ry = static_cast<std::uint16_t>(static_cast<std::int16_t>(y - origin.y()));
            m_Words.push_back(static_cast<std::int32_t>(rx | (static_cast<std::uint32_t>(ry) << 16)));
            m_Words.push_back(end - x);
            m_Words.push_back(pixel == PenInk ? 0 : 1);
            ++stamp.m_RunCount;
            left = std::min(left, x);
            right = std::max(right, end - 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            x = end;
        }
    }
    // Ink on the area's edge may go on past it: such a shape is not kept as a stamp.
    if (stamp.m_bCopyable && left <= right &&
        (left == area.left() || right == area.right() || top == area.top() || bottom == area.bottom()))
        stamp.m_bCopyable = false;
    if (!stamp.m_bCopyable) {
        m_Words.resize(stamp.m_First + stamp.m_KeyLength);
        stamp.m_RunCount = 0;
    }

    m_Stamps.push_back(stamp);
    const std::size_t mask = m_Slots.size() - 1;
    std::size_t slot = hash & mask;
    while (m_Slots[slot].m_Stamp != 0)
        slot = (slot + 1) & mask;
    m_Slots[slot] = CSlot{hash, static_cast<std::uint32_t>(m_Stamps.size())};
    return m_Stamps.back();
}

void CShapeStamps::Put(const CStamp& stamp, uchar* bits, qsizetype bytesPerLine, const QPoint& at, QRgb penPixel,
                       QRgb brushPixel) const
{
    const std::int32_t* run = m_Words.data() + stamp.m_First + stamp.m_KeyLength;
    for (std::uint32_t i = 0; i < stamp.m_RunCount; ++i, run += 3) {
        const auto place = static_cast<std::uint32_t>(run[0]);
        const int x = static_cast<std::int16_t>(place & 0xFFFFu);
        const int y = static_cast<std::int16_t>(place >> 16);
        auto* pixel = reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(at.y() + y) * bytesPerLine) + at.x() + x;
        std::fill_n(pixel, run[1], run[2] == 0 ? penPixel : brushPixel);
    }
}

void CShapeStamps::Clear()
{
    m_Stamps.clear();
    m_Words.clear();
    std::fill(m_Slots.begin(), m_Slots.end(), CSlot());
}
