// libFuzzer target: the reader of an electrical supply (volts and phases) on arbitrary bytes (see RecordFuzz.h for the
// input's form and the rules checked).
#include "fuzz/RecordFuzz.h"
#include "model/CVoltPhase.h"
#include "model/ClassTags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return RecordFuzz::Run<CVoltPhase>(ClassTag::VoltPhase, data, size);
}
