#include "platform/qt/CShapeStamps.h"

#include <algorithm>
#include <atomic>
#include <climits>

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
    PenDescription description(pen.color().rgba(), pen.widthF(), static_cast<int>(pen.style()),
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
        const std::uint32_t entry = m_Slots[slot];
        if (entry == 0)
            return nullptr;
        const CStamp& stamp = m_Stamps[entry - 1];
        if (stamp.m_Hash == hash && stamp.m_KeyLength == key.size() &&
            std::equal(key.begin(), key.end(), m_Keys.begin() + stamp.m_FirstKey))
            return &stamp;
    }
}

void CShapeStamps::Grow()
{
    const std::size_t size = std::max<std::size_t>(1024, m_Slots.size() * 2);
    m_Slots.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < m_Stamps.size(); ++i) {
        std::size_t slot = m_Stamps[i].m_Hash & mask;
        while (m_Slots[slot] != 0)
            slot = (slot + 1) & mask;
        m_Slots[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

const CShapeStamps::CStamp& CShapeStamps::Keep(std::span<const std::int32_t> key, std::uint64_t hash,
                                               const QImage& image, const QRect& area, const QPoint& origin)
{
    if (m_Stamps.size() >= MaxStamps || m_Runs.size() >= MaxRuns)
        Clear();
    // At most half full, so that a search soon meets a free slot.
    if ((m_Stamps.size() + 1) * 2 > m_Slots.size())
        Grow();

    CStamp stamp;
    stamp.m_bCopyable = true;
    stamp.m_Hash = hash;
    stamp.m_FirstKey = static_cast<std::uint32_t>(m_Keys.size());
    stamp.m_KeyLength = static_cast<std::uint32_t>(key.size());
    m_Keys.insert(m_Keys.end(), key.begin(), key.end());
    stamp.m_FirstRun = static_cast<std::uint32_t>(m_Runs.size());

    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = area.top(); y <= area.bottom() && stamp.m_bCopyable; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right();) {
            const QRgb pixel = row[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0) {
                ++x;
                continue;
            }
            if (alpha != 0xFF) {
                stamp.m_bCopyable = false;
                break;
            }
            int end = x + 1;
            while (end <= area.right() && row[end] == pixel)
                ++end;
            CRun run;
            run.m_X = static_cast<std::int16_t>(x - origin.x());
            run.m_Y = static_cast<std::int16_t>(y - origin.y());
            run.m_Length = end - x;
            run.m_Pixel = pixel;
            m_Runs.push_back(run);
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
        m_Runs.resize(stamp.m_FirstRun);
    } else {
        stamp.m_RunCount = static_cast<std::uint32_t>(m_Runs.size() - stamp.m_FirstRun);
        if (stamp.m_RunCount > 0)
            stamp.m_Ink = QRect(QPoint(left, top), QPoint(right, bottom)).translated(-origin);
    }

    m_Stamps.push_back(stamp);
    const std::size_t mask = m_Slots.size() - 1;
    std::size_t slot = hash & mask;
    while (m_Slots[slot] != 0)
        slot = (slot + 1) & mask;
    m_Slots[slot] = static_cast<std::uint32_t>(m_Stamps.size());
    return m_Stamps.back();
}

void CShapeStamps::Clear()
{
    m_Stamps.clear();
    m_Runs.clear();
    m_Keys.clear();
    std::fill(m_Slots.begin(), m_Slots.end(), 0u);
}
