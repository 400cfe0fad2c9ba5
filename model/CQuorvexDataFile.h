// The equipment data file (.qvd, file type 2): the symbols of every component type, read once
// at start-up from beside the program and only read afterwards. Components look their symbol
// up here by master id whenever they rebuild.
//
// Layout after the 8-byte header, by version:
//   0    inline table; DWORD slot count n; n slot entries
//   1    DWORD table pointer (offset 8); DWORD n; n slot entries; table
//   2, 3 ULONGLONG table pointer (offset 8); DWORD n; n slot entries; table (3 written)
// A slot entry is WORD 0 (empty) or WORD 0x10 followed by a CComponentMaster. Entries are not
// positional: each symbol carries its own id, and the id decides its slot.
#pragma once

#include "common/CQuorvexFile.h"
#include "model/CComponentMaster.h"

class CQuorvexDataFile : public CQuorvexFile {
public:
    // Master ids 0 to 6435 name the slots.
    static constexpr int SlotCount = 6436;
    static constexpr WORD CurrentVersion = 3;

    explicit CQuorvexDataFile(const CString& path);
    // Deletes every symbol.
    ~CQuorvexDataFile() override;

    // Opens the path and reads the whole file. A file that cannot be opened shows "Unable to
    // open " and the path; a file that cannot be read shows its own message. Either way every
    // symbol is deleted and the answer is false.
    bool Load();

    // Whole-file read or write; the direction is the archive's.
    //
    // Reading sizes the slots to SlotCount whatever the file's count says, then places each
    // stored symbol by its id: a symbol without an id (0xFFFF) or with an id above 6435 is
    // dropped, a later symbol with an id already placed is dropped (the first wins), and a
    // symbol that is empty after reading is dropped. Files older than version 3 first convert
    // the annotation codes of each symbol into item ids. The symbols read share one store
    // (CSymbolStore) for their primitives and port masters.
    //
    // Writing writes version 3 with every slot in order (the program never writes this file;
    // the builder of the shipped file does).
    virtual void Serialize(CArchive& ar);

    // The symbol in that slot; null for an empty slot or an id beyond the slots.
    CComponentMaster* GetMaster(WORD id) const;

    // Deletes every symbol and empties the slots.
    void DeleteMasters();

    // Slot k holds the symbol with master id k, or null. Owned.
    CComponentMasterArray m_ComponentMasterArray;
};
