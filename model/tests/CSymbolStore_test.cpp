#include "model/CSymbolStore.h"

#include "model/CComponentMaster.h"
#include "model/CConnectPointMaster.h"
#include "model/CDispObjLine.h"
#include "model/CDispObjPolygon.h"
#include "model/CDispObjPolyline.h"
#include "model/CQuorvexDataFile.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

std::uintptr_t Address(const void* p)
{
    return reinterpret_cast<std::uintptr_t>(p);
}

// The values are copied, never computed, so they compare exactly.
bool IsPoint(const CPointD& p, double x, double y)
{
    return p.x == x && p.y == y;
}

// A line that counts its destructions, to see that deleting one made in a store destroys it.
class CCountedLine : public CDispObjLine {
public:
    ~CCountedLine() override { ++s_Destroyed; }
    static int s_Destroyed;
};
int CCountedLine::s_Destroyed = 0;

} // namespace

TEST(CSymbolStore, HandsOutAlignedMemoryInOrder)
{
    CSymbolStore store;
    auto* first = static_cast<std::byte*>(store.Allocate(1, 1));
    // The chunk starts aligned for any type, so the 8-byte request skips 7 bytes: at offset 8.
    auto* second = static_cast<std::byte*>(store.Allocate(8, 8));
    auto* third = static_cast<std::byte*>(store.Allocate(2, 2)); // offset 16
    EXPECT_EQ(Address(second) - Address(first), 8u);
    EXPECT_EQ(Address(third) - Address(first), 16u);
    EXPECT_EQ(store.GetBytesUsed(), 18u); // 1 + 7 + 8 + 2

    // A record larger than a quarter chunk gets a chunk of its own; the small ones go on where
    // they were (offset 18, then 24 for 8-byte alignment).
    const std::size_t large = CSymbolStore::ChunkBytes / 4 + 1;
    auto* big = static_cast<std::byte*>(store.Allocate(large, 16));
    EXPECT_EQ(Address(big) % alignof(std::max_align_t), 0u);
    std::memset(big, 0xAB, large); // all of it is ours (the sanitizers check)
    auto* fourth = static_cast<std::byte*>(store.Allocate(2, 2));
    auto* fifth = static_cast<std::byte*>(store.Allocate(16, 8));
    EXPECT_EQ(Address(fourth) - Address(first), 18u);
    EXPECT_EQ(Address(fifth) - Address(first), 24u);
    EXPECT_EQ(store.GetBytesUsed(), 18u + large + 2 + 4 + 16);
}

TEST(CSymbolStore, AFullChunkIsFollowedByANewOne)
{
    CSymbolStore store;
    // Four quarter-chunk records fill the first chunk exactly; the fifth starts another.
    const std::size_t quarter = CSymbolStore::ChunkBytes / 4;
    std::vector<std::byte*> blocks;
    for (int i = 0; i < 5; ++i) {
        blocks.push_back(static_cast<std::byte*>(store.Allocate(quarter, 8)));
        std::memset(blocks.back(), i, quarter);
    }
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(Address(blocks[i]) - Address(blocks[0]), i * quarter);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<int>(blocks[i][quarter - 1]), i) << "block " << i << " was overwritten";
    EXPECT_EQ(store.GetBytesUsed(), 5 * quarter);
}

TEST(CSymbolStore, AStoreOfHeapChunksPacksRecordsAndTakesLargeOnesWhole)
{
    // Chunks of 64 bytes: 40 + 16 fit the first; the next 16 starts a second; a record larger
    // than a chunk gets one of its own size; small ones go on in a new chunk after it.
    CSymbolStore store(64);
    auto* a = static_cast<std::byte*>(store.Allocate(40, 8));
    auto* b = static_cast<std::byte*>(store.Allocate(16, 8));
    auto* c = static_cast<std::byte*>(store.Allocate(16, 8));
    EXPECT_EQ(Address(a) % alignof(std::max_align_t), 0u);
    EXPECT_EQ(Address(b) - Address(a), 40u);
    EXPECT_EQ(Address(c) % alignof(std::max_align_t), 0u);
    auto* big = static_cast<std::byte*>(store.Allocate(100, 8));
    auto* d = static_cast<std::byte*>(store.Allocate(8, 8));
    // All of each is ours (the sanitizers check the bounds of every heap chunk).
    std::memset(a, 1, 40);
    std::memset(b, 2, 16);
    std::memset(c, 3, 16);
    std::memset(big, 4, 100);
    std::memset(d, 5, 8);
    EXPECT_EQ(b[15], std::byte{2});
    EXPECT_EQ(store.GetBytesUsed(), 40u + 16u + 16u + 100u + 8u);

    // Records made there are deleted as in a mapped store.
    CCountedLine::s_Destroyed = 0;
    delete store.Make<CCountedLine>();
    EXPECT_EQ(CCountedLine::s_Destroyed, 1);
}

TEST(CSymbolStore, RecordsMadeThereAreDeletedLikeAnyOther)
{
    CCountedLine::s_Destroyed = 0;
    auto store = std::make_unique<CSymbolStore>();
    CDispObj* line = store->Make<CCountedLine>();
    auto* polygon = store->Make<CDispObjPolygon>();
    polygon->m_Points.Add(CPointD(1.0, 2.0)); // points of its own block, freed by its destructor
    CConnectPointMaster* port = store->Make<CConnectPointMaster>();
    const std::size_t used = store->GetBytesUsed();

    // delete runs the destructor and leaves the memory to the store (freeing it here would
    // abort: it was never allocated on its own).
    delete line;
    EXPECT_EQ(CCountedLine::s_Destroyed, 1);
    delete polygon;
    delete port;
    EXPECT_EQ(store->GetBytesUsed(), used);

    // Copies are primitives of their own: deleting them frees their memory, and they outlive
    // the store (the sanitizers see a copy that is not freed, or one that used the store).
    auto* original = store->Make<CDispObjPolyline>();
    original->m_Points.Reset(2, store.get());
    original->m_Points[1] = CPointD(3.0, 4.0);
    std::unique_ptr<CDispObj> clone(original->Clone());
    auto* portOriginal = store->Make<CConnectPointMaster>();
    portOriginal->m_PortIndex = 5;
    auto portCopy = std::make_unique<CConnectPointMaster>(*portOriginal);
    delete original;
    delete portOriginal;
    store.reset();
    const auto& copy = static_cast<const CDispObjPolyline&>(*clone);
    ASSERT_EQ(copy.m_Points.GetSize(), 2);
    EXPECT_TRUE(IsPoint(copy.m_Points[1], 3.0, 4.0));
    EXPECT_EQ(portCopy->m_PortIndex, 5);
}

TEST(CSymbolStore, PointListsInAStoreCopyOutBeforeTheyGrow)
{
    CSymbolStore store;
    CDispObjPoly::CPointList points;
    points.Reset(3, &store);
    EXPECT_EQ(store.GetBytesUsed(), 48u); // 3 points of 16 bytes
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_TRUE(IsPoint(points[2], 0.0, 0.0));
    points[0] = CPointD(1.0, 1.0);
    points[2] = CPointD(3.0, 3.0);
    const CPointD* inStore = points.GetData();

    // Growing moves the points into a block of the list's own; the store's copy stays.
    EXPECT_EQ(points.Add(CPointD(4.0, 4.0)), 3);
    EXPECT_NE(points.GetData(), inStore);
    EXPECT_TRUE(IsPoint(inStore[2], 3.0, 3.0));
    ASSERT_EQ(points.GetSize(), 4);
    EXPECT_TRUE(IsPoint(points[0], 1.0, 1.0));
    EXPECT_TRUE(IsPoint(points[3], 4.0, 4.0));
    EXPECT_EQ(store.GetBytesUsed(), 48u);

    // Shrinking and growing again: the points that stay keep their values, new ones are (0, 0).
    points.SetSize(2);
    points.SetSize(5);
    EXPECT_TRUE(IsPoint(points[0], 1.0, 1.0));
    EXPECT_TRUE(IsPoint(points[4], 0.0, 0.0));

    // A copy has its own points.
    CDispObjPoly::CPointList copy(points);
    copy[0] = CPointD(9.0, 9.0);
    EXPECT_TRUE(IsPoint(points[0], 1.0, 1.0));
    copy = points;
    EXPECT_TRUE(IsPoint(copy[0], 1.0, 1.0));
    EXPECT_EQ(copy.GetSize(), 5);

    // (first, first) grown by every point: (1, 1) and three (0, 0) points and (0, 0) again.
    const CRectD bounds = points.GetBoundingRect();
    EXPECT_EQ(bounds.left, 0.0);
    EXPECT_EQ(bounds.top, 0.0);
    EXPECT_EQ(bounds.right, 1.0);
    EXPECT_EQ(bounds.bottom, 1.0);

    EXPECT_THROW(points[5], CInvalidArgException);
    EXPECT_THROW(points[-1], CInvalidArgException);
    points.RemoveAll();
    EXPECT_TRUE(points.IsEmpty());
    EXPECT_EQ(points.GetBoundingRect().right, 0.0);
}

TEST(CSymbolStore, SymbolsReadFromADataFileOutliveTheFile)
{
    // Two symbols, each a polygon and a port, written with the program's own writer.
    CMemFile mem;
    {
        CQuorvexDataFile out("");
        out.m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
        for (WORD id : {WORD(7), WORD(9)}) {
            auto* master = new CComponentMaster(id);
            CPointDArray corners;
            corners.Add(CPointD(0.0, 0.0));
            corners.Add(CPointD(id, 0.0));
            corners.Add(CPointD(0.0, 1.0));
            master->m_DispObjArray.Add(new CDispObjPolygon(CPointD(0.0, 0.0), corners));
            auto* port = new CConnectPointMaster;
            port->m_PortIndex = id;
            master->m_ConnectPointMasterArray.Add(port);
            out.m_ComponentMasterArray.SetAt(id, master);
        }
        CArchive ar(&mem, CArchive::store);
        out.Serialize(ar);
        ar.Close();
    }

    auto file = std::make_unique<CQuorvexDataFile>("");
    mem.SeekToBegin();
    {
        CArchive ar(&mem, CArchive::load);
        file->Serialize(ar);
    }
    // Symbol 7 leaves the file, which then goes with symbol 9: what 7 holds stays readable.
    std::unique_ptr<CComponentMaster> kept(file->GetMaster(7));
    ASSERT_TRUE(kept);
    file->m_ComponentMasterArray.SetAt(7, nullptr);
    ASSERT_TRUE(file->GetMaster(9));
    file.reset();

    ASSERT_EQ(kept->m_DispObjArray.GetSize(), 1);
    const auto* polygon = dynamic_cast<const CDispObjPolygon*>(kept->m_DispObjArray[0]);
    ASSERT_TRUE(polygon);
    ASSERT_EQ(polygon->m_Points.GetSize(), 3);
    EXPECT_TRUE(IsPoint(polygon->m_Points[1], 7.0, 0.0));
    ASSERT_EQ(kept->m_ConnectPointMasterArray.GetSize(), 1);
    EXPECT_EQ(kept->m_ConnectPointMasterArray[0]->m_PortIndex, 7);

    // Its primitives can be replaced and deleted as those of any symbol.
    delete kept->m_DispObjArray[0];
    kept->m_DispObjArray.SetAt(0, new CDispObjLine(CPointD(0.0, 0.0), CPointD(1.0, 1.0)));
    kept->UpdateExtent();
    EXPECT_EQ(kept->m_Bounds.right, 1.0);
}
