// libFuzzer target: the reader of a row of the electrical schedule on arbitrary bytes (see RecordFuzz.h for the
// input's form and the rules checked).
#include "fuzz/RecordFuzz.h"
#include "model/CElectricalData.h"
#include "model/ClassTags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return RecordFuzz::Run<CElectricalData>(ClassTag::ElectricalData, data, size);
}
