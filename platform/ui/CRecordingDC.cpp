#include "platform/ui/CRecordingDC.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// Which fields a stored call has, in the order their words follow one another.
namespace StoredField {
constexpr std::uint16_t Value = 1 << 0;     // two words, low first
constexpr std::uint16_t Color = 1 << 1;     // one word
constexpr std::uint16_t Point = 1 << 2;     // two words: one point
constexpr std::uint16_t Points = 1 << 3;    // a count, then two words a point
constexpr std::uint16_t Rect = 1 << 4;      // four words
constexpr std::uint16_t Text = 1 << 5;      // one word: index of the text
constexpr std::uint16_t Dx = 1 << 6;        // one word: index of the widths
constexpr std::uint16_t Lines = 1 << 7;     // one word: index of the lines
constexpr std::uint16_t Pen = 1 << 8;       // one word: index of the pen
constexpr std::uint16_t Brush = 1 << 9;     // one word: index of the brush
constexpr std::uint16_t Font = 1 << 10;     // one word: index of the font
constexpr std::uint16_t Source = 1 << 11;   // one word: index of the source's records
constexpr std::uint16_t HasRect = 1 << 14;  // the record's m_HasRect
constexpr std::uint16_t Stored = 1 << 15;   // the words lie in the store, from the first word's offset
} // namespace StoredField

// The words that a call's own fields can hold in place.
constexpr std::size_t InPlaceWords = 4;

std::int32_t ToWord(std::uint32_t value)
{
    return static_cast<std::int32_t>(value);
}

std::uint32_t FromWord(std::int32_t word)
{
    return static_cast<std::uint32_t>(word);
}

void MixHash(std::size_t& hash, std::size_t value)
{
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}

std::size_t HashOf(const EXTLOGPEN& pen)
{
    std::size_t hash = pen.elpPenStyle;
    MixHash(hash, pen.elpWidth);
    MixHash(hash, pen.elpColor);
    for (const DWORD entry : pen.elpStyleEntry)
        MixHash(hash, entry);
    return hash;
}

std::size_t HashOf(const LOGBRUSH& brush)
{
    std::size_t hash = brush.lbStyle;
    MixHash(hash, brush.lbColor);
    return hash;
}

std::size_t HashOf(const LOGFONT& font)
{
    std::size_t hash = static_cast<std::size_t>(font.lfHeight);
    MixHash(hash, static_cast<std::size_t>(font.lfWidth));
    MixHash(hash, static_cast<std::size_t>(font.lfEscapement));
    MixHash(hash, static_cast<std::size_t>(font.lfWeight));
    MixHash(hash, font.lfItalic);
    MixHash(hash, std::hash<std::string_view>()(std::string_view(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE))));
    return hash;
}

// Enough of the attributes to tell most sets apart; equal sets hash alike.
std::size_t HashOf(const CDCState& state)
{
    std::size_t hash = HashOf(state.m_Pen);
    MixHash(hash, HashOf(state.m_Brush));
    MixHash(hash, static_cast<std::size_t>(state.m_Font.lfHeight));
    MixHash(hash, state.m_TextColor);
    MixHash(hash, state.m_BkColor);
    MixHash(hash, static_cast<std::size_t>(state.m_BkMode));
    MixHash(hash, state.m_TextAlign);
    MixHash(hash, static_cast<std::size_t>(state.m_MapMode));
    MixHash(hash, static_cast<std::size_t>(state.m_WindowOrg.x));
    MixHash(hash, static_cast<std::size_t>(state.m_WindowOrg.y));
    MixHash(hash, static_cast<std::size_t>(state.m_ViewportOrg.x));
    MixHash(hash, static_cast<std::size_t>(state.m_ViewportOrg.y));
    MixHash(hash, static_cast<std::size_t>(state.m_ClipRect.left));
    MixHash(hash, static_cast<std::size_t>(state.m_ClipRect.top));
    return hash;
}

template <class T>
std::size_t VectorBytes(const std::vector<T>& items)
{
    return items.capacity() * sizeof(T);
}

} // namespace

// The stored log: the calls, a store of words for the fields that do not fit in a call, and the
// tables the fields refer to.
class CRecordingDC::CLog {
    // One call: 32 bytes.
    struct CStoredCall {
        std::uint8_t m_Call;
        std::uint8_t m_Result;
        std::uint16_t m_Fields;
        std::uint32_t m_State;       // index of the attributes, but for the position
        std::int32_t m_Position[2];  // logical units: the current position when the call was made
        std::int32_t m_Words[InPlaceWords];
    };
    static_assert(sizeof(CStoredCall) == 32, "a stored call takes 32 bytes");

    // Each distinct value once, found again by its hash.
    template <class T>
    class CInternTable {
    public:
        std::uint32_t Add(const T& item)
        {
            const std::size_t hash = HashOf(item);
            // A drawing goes back and forth between a few values (an object's pen and the one
            // selected back after it): those used last are looked at first.
            for (const Recent& recent : m_Recent) {
                if (recent.m_Index < m_Items.size() && recent.m_Hash == hash && m_Items[recent.m_Index] == item)
                    return Remember(recent.m_Index, hash);
            }
            const auto [first, last] = m_ByHash.equal_range(hash);
            for (auto it = first; it != last; ++it) {
                if (m_Items[it->second] == item)
                    return Remember(it->second, hash);
            }
            const auto index = static_cast<std::uint32_t>(m_Items.size());
            m_Items.push_back(item);
            m_ByHash.emplace(hash, index);
            return Remember(index, hash);
        }
        const T& operator[](std::uint32_t index) const { return m_Items[index]; }
        void Clear()
        {
            m_Items.clear();
            m_ByHash.clear();
        }
        std::size_t GetStorageSize() const
        {
            // The map's nodes: a hash, an index and the link of each, and a bucket pointer.
            return m_Items.capacity() * sizeof(T) + m_ByHash.size() * 32 + m_ByHash.bucket_count() * sizeof(void*);
        }

    private:
        struct Recent {
            std::uint32_t m_Index = UINT32_MAX;
            std::size_t m_Hash = 0;
        };

        // Puts the value first among those used last.
        std::uint32_t Remember(std::uint32_t index, std::size_t hash)
        {
            std::size_t i = 0;
            while (i + 1 < std::size(m_Recent) && m_Recent[i].m_Index != index)
                ++i;
            for (; i > 0; --i)
                m_Recent[i] = m_Recent[i - 1];
            m_Recent[0] = {index, hash};
            return index;
        }

        std::vector<T> m_Items;
        std::unordered_multimap<std::size_t, std::uint32_t> m_ByHash;
        Recent m_Recent[4];
    };

    // The calls in blocks of a fixed size: growing never copies what is there, never takes room
    // for twice the calls, and leaves at most one block partly unused.
    class CCallBlocks {
    public:
        CStoredCall& Append()
        {
            if (m_Size == m_Blocks.size() * BlockSize)
                m_Blocks.push_back(std::make_unique<CStoredCall[]>(BlockSize));
            const std::size_t index = m_Size++;
            return m_Blocks[index / BlockSize][index % BlockSize];
        }
        const CStoredCall& operator[](std::size_t index) const { return m_Blocks[index / BlockSize][index % BlockSize]; }
        std::size_t Size() const { return m_Size; }
        // Forgets the calls; the blocks stay for the next ones.
        void Clear() { m_Size = 0; }
        std::size_t GetStorageSize() const
        {
            return m_Blocks.capacity() * sizeof(m_Blocks[0]) + m_Blocks.size() * BlockSize * sizeof(CStoredCall);
        }

    private:
        static constexpr std::size_t BlockSize = 4096;
        std::vector<std::unique_ptr<CStoredCall[]>> m_Blocks;
        std::size_t m_Size = 0;
    };

public:
    void Add(const CDCCallArgs& call, const CDCState& state, std::uint64_t attributeChanges);
    CDCRecord Get(std::size_t index) const;
    DCCall CallAt(std::size_t index) const { return static_cast<DCCall>(m_Calls[index].m_Call); }
    std::size_t Size() const { return m_Calls.Size(); }
    void Clear();
    std::size_t GetStorageSize() const;

private:
    CCallBlocks m_Calls;
    std::vector<std::int32_t> m_Store;           // fields of the calls that hold them here
    CInternTable<CDCState> m_States;             // positions all (0, 0)
    CInternTable<EXTLOGPEN> m_Pens;
    CInternTable<LOGBRUSH> m_Brushes;
    CInternTable<LOGFONT> m_Fonts;
    std::vector<CString> m_Texts;
    std::vector<std::vector<int>> m_Widths;
    std::vector<std::vector<std::pair<CPoint, CString>>> m_LineLists;
    std::vector<std::vector<CDCRecord>> m_Sources;
    // The attributes of the last call, while the device context reports no change of them.
    bool m_bKnownState = false;
    std::uint64_t m_AttributeChanges = 0;
    std::uint32_t m_State = 0;
    CDCState m_Scratch;
};

void CRecordingDC::CLog::Add(const CDCCallArgs& call, const CDCState& state, std::uint64_t attributeChanges)
{
    if (!m_bKnownState || attributeChanges != m_AttributeChanges) {
        m_Scratch = state;
        m_Scratch.m_Position = CPoint();
        m_State = m_States.Add(m_Scratch);
        m_AttributeChanges = attributeChanges;
        m_bKnownState = true;
    }

    // A bit transfer from another recording device context keeps what that one recorded, so the
    // log shows what arrived here (read before this call joins the log, should the source be
    // this device context itself).
    const auto* source = call.m_pSource ? dynamic_cast<const CRecordingDC*>(call.m_pSource) : nullptr;
    if (source && source->m_pLog->Size() != 0) {
        std::vector<CDCRecord> records;
        records.reserve(source->m_pLog->Size());
        for (std::size_t i = 0; i < source->m_pLog->Size(); ++i)
            records.push_back(source->m_pLog->Get(i));
        m_Sources.push_back(std::move(records));
    } else {
        source = nullptr;
    }

    CStoredCall& stored = m_Calls.Append();
    stored.m_Call = static_cast<std::uint8_t>(call.m_Call);
    stored.m_Result = call.m_Result ? 1 : 0;
    stored.m_State = m_State;
    stored.m_Position[0] = state.m_Position.x;
    stored.m_Position[1] = state.m_Position.y;

    // Most calls of a drawing give one point and nothing else (moves and lines).
    if (call.m_pPoints != nullptr && call.m_PointCount == 1 && !call.m_HasRect && call.m_Value == 0 &&
        call.m_Color == 0 && call.m_pText == nullptr && call.m_pDx == nullptr && call.m_pLines == nullptr &&
        call.m_pPen == nullptr && call.m_pBrush == nullptr && call.m_pFont == nullptr && source == nullptr &&
        call.m_Rect == CRect()) {
        stored.m_Fields = StoredField::Point;
        stored.m_Words[0] = call.m_pPoints[0].x;
        stored.m_Words[1] = call.m_pPoints[0].y;
        stored.m_Words[2] = 0;
        stored.m_Words[3] = 0;
        return;
    }

    // Which fields there are, and how many words they take.
    const bool hasRect = call.m_HasRect || call.m_Rect != CRect();
    const bool hasText = call.m_pText != nullptr && !call.m_pText->IsEmpty();
    const bool hasDx = call.m_pDx != nullptr && call.m_DxCount > 0;
    const bool hasLines = call.m_pLines != nullptr && !call.m_pLines->empty();
    const bool hasSource = source != nullptr;
    const int points = call.m_pPoints != nullptr ? call.m_PointCount : 0;
    std::uint16_t fields = call.m_HasRect ? StoredField::HasRect : 0;
    std::size_t words = 0;
    const auto count = [&](bool present, std::uint16_t field, std::size_t size) {
        if (present) {
            fields |= field;
            words += size;
        }
    };
    count(call.m_Value != 0, StoredField::Value, 2);
    count(call.m_Color != 0, StoredField::Color, 1);
    count(points == 1, StoredField::Point, 2);
    count(points > 1, StoredField::Points, 1 + 2 * static_cast<std::size_t>(std::max(points, 0)));
    count(hasRect, StoredField::Rect, 4);
    count(hasText, StoredField::Text, 1);
    count(hasDx, StoredField::Dx, 1);
    count(hasLines, StoredField::Lines, 1);
    count(call.m_pPen != nullptr, StoredField::Pen, 1);
    count(call.m_pBrush != nullptr, StoredField::Brush, 1);
    count(call.m_pFont != nullptr, StoredField::Font, 1);
    count(hasSource, StoredField::Source, 1);

    // In place when they fit, else at the end of the store.
    std::int32_t* out = stored.m_Words;
    if (words > InPlaceWords) {
        fields |= StoredField::Stored;
        stored.m_Words[0] = ToWord(static_cast<std::uint32_t>(m_Store.size()));
        m_Store.resize(m_Store.size() + words);
        out = m_Store.data() + (m_Store.size() - words);
    } else {
        std::fill(std::begin(stored.m_Words), std::end(stored.m_Words), 0);
    }
    stored.m_Fields = fields;
    const auto index = [](std::size_t size) { return ToWord(static_cast<std::uint32_t>(size)); };
    if (fields & StoredField::Value) {
        const auto value = static_cast<std::uint64_t>(call.m_Value);
        *out++ = ToWord(static_cast<std::uint32_t>(value));
        *out++ = ToWord(static_cast<std::uint32_t>(value >> 32));
    }
    if (fields & StoredField::Color)
        *out++ = ToWord(call.m_Color);
    if (fields & StoredField::Point) {
        *out++ = call.m_pPoints[0].x;
        *out++ = call.m_pPoints[0].y;
    }
    if (fields & StoredField::Points) {
        *out++ = points;
        for (int i = 0; i < points; ++i) {
            *out++ = call.m_pPoints[i].x;
            *out++ = call.m_pPoints[i].y;
        }
    }
    if (fields & StoredField::Rect) {
        *out++ = call.m_Rect.left;
        *out++ = call.m_Rect.top;
        *out++ = call.m_Rect.right;
        *out++ = call.m_Rect.bottom;
    }
    if (fields & StoredField::Text) {
        *out++ = index(m_Texts.size());
        m_Texts.push_back(*call.m_pText);
    }
    if (fields & StoredField::Dx) {
        *out++ = index(m_Widths.size());
        m_Widths.emplace_back(call.m_pDx, call.m_pDx + call.m_DxCount);
    }
    if (fields & StoredField::Lines) {
        *out++ = index(m_LineLists.size());
        m_LineLists.push_back(*call.m_pLines);
    }
    if (fields & StoredField::Pen)
        *out++ = ToWord(m_Pens.Add(*call.m_pPen));
    if (fields & StoredField::Brush)
        *out++ = ToWord(m_Brushes.Add(*call.m_pBrush));
    if (fields & StoredField::Font)
        *out++ = ToWord(m_Fonts.Add(*call.m_pFont));
    if (fields & StoredField::Source)
        *out++ = index(m_Sources.size() - 1);
}

CDCRecord CRecordingDC::CLog::Get(std::size_t index) const
{
    const CStoredCall& stored = m_Calls[index];
    CDCRecord record;
    record.m_Call = static_cast<DCCall>(stored.m_Call);
    record.m_Result = stored.m_Result != 0;
    record.m_State = m_States[stored.m_State];
    record.m_State.m_Position = CPoint(stored.m_Position[0], stored.m_Position[1]);
    const std::uint16_t fields = stored.m_Fields;
    record.m_HasRect = (fields & StoredField::HasRect) != 0;
    const std::int32_t* word = (fields & StoredField::Stored) ? m_Store.data() + FromWord(stored.m_Words[0]) : stored.m_Words;
    if (fields & StoredField::Value) {
        const std::uint64_t low = FromWord(word[0]);
        const std::uint64_t high = FromWord(word[1]);
        record.m_Value = static_cast<long long>(low | (high << 32));
        word += 2;
    }
    if (fields & StoredField::Color)
        record.m_Color = FromWord(*word++);
    if (fields & StoredField::Point) {
        record.m_Points.assign(1, CPoint(word[0], word[1]));
        word += 2;
    }
    if (fields & StoredField::Points) {
        const std::int32_t count = *word++;
        record.m_Points.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i, word += 2)
            record.m_Points.emplace_back(word[0], word[1]);
    }
    if (fields & StoredField::Rect) {
        record.m_Rect = CRect(word[0], word[1], word[2], word[3]);
        word += 4;
    }
    if (fields & StoredField::Text)
        record.m_Text = m_Texts[FromWord(*word++)];
    if (fields & StoredField::Dx)
        record.m_Dx = m_Widths[FromWord(*word++)];
    if (fields & StoredField::Lines)
        record.m_Lines = m_LineLists[FromWord(*word++)];
    if (fields & StoredField::Pen)
        record.m_Pen = m_Pens[FromWord(*word++)];
    if (fields & StoredField::Brush)
        record.m_Brush = m_Brushes[FromWord(*word++)];
    if (fields & StoredField::Font)
        record.m_Font = m_Fonts[FromWord(*word++)];
    if (fields & StoredField::Source)
        record.m_SourceRecords = m_Sources[FromWord(*word++)];
    return record;
}

void CRecordingDC::CLog::Clear()
{
    m_Calls.Clear();
    m_Store.clear();
    m_States.Clear();
    m_Pens.Clear();
    m_Brushes.Clear();
    m_Fonts.Clear();
    m_Texts.clear();
    m_Widths.clear();
    m_LineLists.clear();
    m_Sources.clear();
    m_bKnownState = false;
}

std::size_t CRecordingDC::CLog::GetStorageSize() const
{
    std::size_t size = sizeof(*this) + m_Calls.GetStorageSize() + VectorBytes(m_Store) +
                       m_States.GetStorageSize() + m_Pens.GetStorageSize() + m_Brushes.GetStorageSize() +
                       m_Fonts.GetStorageSize() + VectorBytes(m_Texts) + VectorBytes(m_Widths) +
                       VectorBytes(m_LineLists) + VectorBytes(m_Sources);
    for (const CString& text : m_Texts)
        size += text.str().capacity();
    for (const std::vector<int>& widths : m_Widths)
        size += VectorBytes(widths);
    for (const auto& lines : m_LineLists) {
        size += VectorBytes(lines);
        for (const auto& line : lines)
            size += line.second.str().capacity();
    }
    for (const auto& records : m_Sources)
        size += VectorBytes(records);
    return size;
}

// ---- The device context

CRecordingDC::CRecordingDC(const CDeviceCaps& caps) : CHeadlessDC(caps), m_pLog(std::make_unique<CLog>()) {}

CRecordingDC::~CRecordingDC() = default;

bool IsDrawingCall(DCCall call)
{
    switch (call) {
    case DCCall::LineTo:
    case DCCall::Polyline:
    case DCCall::Polygon:
    case DCCall::Rectangle:
    case DCCall::RoundRect:
    case DCCall::Ellipse:
    case DCCall::Arc:
    case DCCall::FillRect:
    case DCCall::FillSolidRect:
    case DCCall::TextOut:
    case DCCall::ExtTextOut:
    case DCCall::DrawText:
    case DCCall::BitBlt:
    case DCCall::StretchDIBits:
        return true;
    default:
        return false;
    }
}

std::size_t CRecordingDC::CRecordList::size() const
{
    return m_pLog->Size();
}

CDCRecord CRecordingDC::CRecordList::operator[](std::size_t index) const
{
    return m_pLog->Get(index);
}

CDCRecord CRecordingDC::CRecordList::const_iterator::operator*() const
{
    return m_pLog->Get(m_Index);
}

std::vector<CDCRecord> CRecordingDC::GetRecords(DCCall call) const
{
    std::vector<CDCRecord> result;
    for (std::size_t i = 0; i < m_pLog->Size(); ++i) {
        if (m_pLog->CallAt(i) == call)
            result.push_back(m_pLog->Get(i));
    }
    return result;
}

std::vector<CDCRecord> CRecordingDC::GetDrawingRecords() const
{
    std::vector<CDCRecord> result;
    for (std::size_t i = 0; i < m_pLog->Size(); ++i) {
        if (IsDrawingCall(m_pLog->CallAt(i)))
            result.push_back(m_pLog->Get(i));
    }
    return result;
}

void CRecordingDC::ClearRecords()
{
    m_pLog->Clear();
}

std::size_t CRecordingDC::GetStorageSize() const
{
    return m_pLog->GetStorageSize();
}

void CRecordingDC::OnCall(const CDCCallArgs& call, const CDCState& state)
{
    m_pLog->Add(call, state, GetAttributeChanges());
}

std::unique_ptr<CHeadlessDC> CRecordingDC::MakeCompatible() const
{
    return std::make_unique<CRecordingDC>(GetCaps());
}
