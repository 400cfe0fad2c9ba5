#include "model/CSymbolStore.h"

#include <algorithm>
#include <cstdint>

#include <sys/mman.h>

namespace {

constexpr std::size_t PageBytes = 4096;
// How far ahead of use the store makes its memory present (see Populate).
constexpr std::size_t PopulateStep = 64 * 1024;

std::uintptr_t Address(const std::byte* p)
{
    return reinterpret_cast<std::uintptr_t>(p);
}

std::size_t WholePages(std::size_t bytes)
{
    return (bytes + PageBytes - 1) / PageBytes * PageBytes;
}

// Chunks are mapped directly: page-aligned, with no allocator's header beside them, and given
// back whole.
std::byte* MapChunk(std::size_t bytes)
{
    void* p = ::mmap(nullptr, WholePages(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    return static_cast<std::byte*>(p);
}

} // namespace

CSymbolStore::CSymbolStore(std::size_t chunkBytes) : m_HeapChunkBytes(std::max<std::size_t>(chunkBytes, 1)) {}

CSymbolStore::~CSymbolStore()
{
    for (const Chunk& chunk : m_Chunks) {
        if (m_HeapChunkBytes)
            ::operator delete(chunk.m_pStart);
        else
            ::munmap(chunk.m_pStart, WholePages(chunk.m_Bytes));
    }
}

std::byte* CSymbolStore::NewChunk(std::size_t bytes)
{
    m_Chunks.reserve(m_Chunks.size() + 1); // so that the new chunk is never lost
    std::byte* start = m_HeapChunkBytes ? static_cast<std::byte*>(::operator new(bytes)) : MapChunk(bytes);
    m_Chunks.push_back(Chunk{start, bytes});
    return start;
}

void* CSymbolStore::AllocateFromHeap(std::size_t bytes, std::size_t alignment)
{
    // Heap blocks are aligned for any type, like the mapped chunks.
    std::size_t pad = m_Next ? static_cast<std::size_t>(-Address(m_Next) & (alignment - 1)) : 0;
    if (!m_Next || static_cast<std::size_t>(m_End - m_Next) < pad + bytes) {
        const std::size_t size = std::max(m_HeapChunkBytes, bytes);
        m_Next = NewChunk(size);
        m_End = m_Next + size;
        pad = 0;
    }
    std::byte* p = m_Next + pad;
    m_Next = p + bytes;
    m_BytesUsed += pad + bytes;
    return p;
}

void CSymbolStore::Populate(std::byte* upTo)
{
    // A store is written as soon as it is handed out, so its pages are made present many at a
    // time: one call instead of one page fault per page, which is much of what a fresh process
    // pays for the memory of a full data file. Where the system cannot, the pages come one
    // fault at a time as before.
    const std::size_t steps = (Address(upTo) - Address(m_Populated) + PopulateStep - 1) / PopulateStep;
    std::byte* end = std::min(m_Populated + steps * PopulateStep, m_End);
#ifdef MADV_POPULATE_WRITE
    ::madvise(m_Populated, static_cast<std::size_t>(end - m_Populated), MADV_POPULATE_WRITE);
#endif
    m_Populated = end;
}

void* CSymbolStore::Allocate(std::size_t bytes, std::size_t alignment)
{
    if (bytes == 0)
        bytes = 1;
    if (m_HeapChunkBytes)
        return AllocateFromHeap(bytes, alignment);
    // A record larger than a quarter chunk gets a chunk of its own, so that the current chunk
    // keeps serving the small ones.
    if (bytes > ChunkBytes / 4) {
        std::byte* p = NewChunk(bytes);
        m_BytesUsed += bytes;
        return p;
    }
    std::size_t pad = m_Next ? static_cast<std::size_t>(-Address(m_Next) & (alignment - 1)) : 0;
    if (!m_Next || static_cast<std::size_t>(m_End - m_Next) < pad + bytes) {
        m_Next = m_Populated = NewChunk(ChunkBytes);
        m_End = m_Next + ChunkBytes;
        pad = 0;
    }
    std::byte* p = m_Next + pad;
    m_Next = p + bytes;
    m_BytesUsed += pad + bytes;
    if (m_Next > m_Populated)
        Populate(m_Next);
    return p;
}
