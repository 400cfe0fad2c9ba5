// libFuzzer target: the reader of a fluid and its concentration on arbitrary bytes (see RecordFuzz.h for the
// input's form and the rules checked).
#include "fuzz/RecordFuzz.h"
#include "model/CFluid.h"
#include "model/ClassTags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return RecordFuzz::Run<CFluid>(ClassTag::Fluid, data, size);
}
