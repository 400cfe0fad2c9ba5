// Memory for the many small records of the symbols read from one equipment data file (their
// primitives and port masters): taken from the system in large chunks and handed out in order,
// so that some 200,000 records cost a few dozen allocations and no per-record bookkeeping.
//
// Nothing made here is given back one by one. A record made here is deleted like any other:
// its class's delete runs the destructor and, seeing the record is in a store, leaves the memory
// to the store. The memory returns when the store goes, so the store must outlive every record
// made in it; each symbol read into a store keeps a reference to it for that reason.
#pragma once

#include <cstddef>
#include <new>
#include <typeinfo>
#include <vector>

class CSymbolStore {
public:
    // A store for a whole data file: chunks of ChunkBytes mapped from the system.
    CSymbolStore() = default;
    // A store for a few dozen records whose size is known ahead (the turned copies of one
    // symbol's primitives): its chunks are heap blocks of chunkBytes, or of the record's size
    // when a record is larger.
    explicit CSymbolStore(std::size_t chunkBytes);
    // Frees every chunk; whatever was made here must be gone by then.
    ~CSymbolStore();
    CSymbolStore(const CSymbolStore&) = delete;
    CSymbolStore& operator=(const CSymbolStore&) = delete;

    // Uninitialised memory for bytes, aligned to alignment (a power of two, at most that of
    // std::max_align_t).
    void* Allocate(std::size_t bytes, std::size_t alignment);

    // A new default-constructed T in the store. T marks itself (m_bInStore, which T lets the
    // store set) so that its delete leaves the memory here.
    template <class T>
    T* Make()
    {
        T* object = ::new (Allocate(sizeof(T), alignof(T))) T;
        object->m_bInStore = true;
        return object;
    }

    // A copy of source in the store: a new T, assigned from source.
    template <class T>
    T* MakeCopy(const T& source)
    {
        T* copy = Make<T>();
        *copy = source;
        return copy;
    }

    // Bytes handed out so far, alignment padding included.
    std::size_t GetBytesUsed() const { return m_BytesUsed; }

    // Chunk size: large enough that a full data file takes a few dozen, small enough that the
    // unused end of the last one costs little.
    static constexpr std::size_t ChunkBytes = 256 * 1024;

private:
    struct Chunk {
        std::byte* m_pStart; // page-aligned
        std::size_t m_Bytes;
    };

    // A new chunk of at least bytes, kept in m_Chunks.
    std::byte* NewChunk(std::size_t bytes);
    // Allocate for a store of heap chunks.
    void* AllocateFromHeap(std::size_t bytes, std::size_t alignment);
    // Makes the current chunk's memory present up to at least upTo.
    void Populate(std::byte* upTo);

    std::vector<Chunk> m_Chunks;      // owned
    std::byte* m_Next = nullptr;      // free part of the current chunk
    std::byte* m_End = nullptr;
    std::byte* m_Populated = nullptr; // the current chunk is present up to here
    std::size_t m_BytesUsed = 0;
    std::size_t m_HeapChunkBytes = 0; // heap chunks of this size; 0: mapped chunks of ChunkBytes
};

// For the primitives' CloneIn and GetStoreBytes: a primitive of exactly class T is copied into
// the store and counts its bytes there; an object of a class derived from T copies itself on the
// heap (Clone) and takes nothing of the store.
template <class T>
auto CloneExactIn(const T& primitive, CSymbolStore& store) -> decltype(primitive.Clone())
{
    if (typeid(primitive) != typeid(T))
        return primitive.Clone();
    return store.MakeCopy(primitive);
}

template <class T>
std::size_t StoreBytesIfExact(const T& primitive, std::size_t extraBytes = 0)
{
    return typeid(primitive) == typeid(T) ? sizeof(T) + extraBytes : 0;
}
