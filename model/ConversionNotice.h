// Conversion notices: record loaders that convert data of older versions tell the project being
// loaded, which shows one notice per bit after the load. The file object that a loader is given
// carries the notices to that project by implementing CConversionNoticeSink; a file that does
// not (the equipment data file, a plain archive file) collects none.
#pragma once

#include "common/CQuorvexFile.h"
#include "platform/core/Types.h"

// Bits of the project's conversion-notice flags.
namespace ConversionNotice {
constexpr DWORD RedundantUnits = 0x10; // an equipment of an old file is a redundant unit
constexpr DWORD ElectricalData = 0x20; // a version-0 electrical record held more than one rating
} // namespace ConversionNotice

class CConversionNoticeSink {
public:
    // ORs the bits into the conversion-notice flags of the load.
    virtual void AddConversionNotice(DWORD bits) = 0;

protected:
    ~CConversionNoticeSink() = default;
};

inline void AddConversionNotice(CQuorvexFile* file, DWORD bits)
{
    if (auto* sink = dynamic_cast<CConversionNoticeSink*>(file))
        sink->AddConversionNotice(bits);
}
