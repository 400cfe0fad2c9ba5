// A device context that keeps a log of every call made on it, with its arguments, its result
// and the attributes in force, so that a test can assert exactly what was drawn. It keeps the
// full state (selection, clipping, mapping, saved levels) and measures text like every
// headless device context.
//
// The log is kept compact, so that a drawing of many thousands of objects can be recorded: a
// call takes 32 bytes (its point or rectangle, or a small argument, held in place; longer point
// lists and the larger arguments in shared stores), and the attribute sets, pens, brushes and
// fonts it refers to are kept once each however many calls use them. Reading the log gives whole
// CDCRecord copies, made as they are read.
#pragma once

#include "platform/ui/CHeadlessDC.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

class CRecordingDC : public CHeadlessDC {
    class CLog;

public:
    explicit CRecordingDC(const CDeviceCaps& caps = CDeviceCaps());
    ~CRecordingDC() override;

    // The log in order, read as records; each record is made when it is read.
    class CRecordList {
    public:
        class const_iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = CDCRecord;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = CDCRecord;

            const_iterator() = default;
            CDCRecord operator*() const;
            const_iterator& operator++()
            {
                ++m_Index;
                return *this;
            }
            const_iterator operator++(int)
            {
                const_iterator before = *this;
                ++m_Index;
                return before;
            }
            friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_Index == b.m_Index; }

        private:
            friend class CRecordList;
            const_iterator(const CLog* log, std::size_t index) : m_pLog(log), m_Index(index) {}
            const CLog* m_pLog = nullptr;
            std::size_t m_Index = 0;
        };

        std::size_t size() const;
        bool empty() const { return size() == 0; }
        CDCRecord operator[](std::size_t index) const;
        CDCRecord front() const { return (*this)[0]; }
        CDCRecord back() const { return (*this)[size() - 1]; }
        const_iterator begin() const { return const_iterator(m_pLog, 0); }
        const_iterator end() const { return const_iterator(m_pLog, size()); }

    private:
        friend class CRecordingDC;
        explicit CRecordList(const CLog* log) : m_pLog(log) {}
        const CLog* m_pLog;
    };

    CRecordList GetRecords() const { return CRecordList(m_pLog.get()); }
    // The records of one kind of call, in order.
    std::vector<CDCRecord> GetRecords(DCCall call) const;
    // The records that draw (lines, shapes, fills, text, bit transfers), in order.
    std::vector<CDCRecord> GetDrawingRecords() const;
    // Empties the log; the room it took is kept for what is recorded next.
    void ClearRecords();
    // Bytes the log holds, with the room kept for it: the calls, the stores of their larger
    // arguments, and the attribute sets and objects they refer to.
    std::size_t GetStorageSize() const;

protected:
    void OnCall(const CDCCallArgs& call, const CDCState& state) override;
    std::unique_ptr<CHeadlessDC> MakeCompatible() const override;

private:
    std::unique_ptr<CLog> m_pLog;
};

// True for the calls that put something on the surface.
bool IsDrawingCall(DCCall call);
