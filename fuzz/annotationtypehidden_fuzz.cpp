// libFuzzer target: the reader of the hidden annotation items of a component type on arbitrary bytes (see RecordFuzz.h
// for the input's form and the rules checked).
#include "fuzz/RecordFuzz.h"
#include "model/ClassTags.h"
#include "model/project/CAnnotationTypeHidden.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return RecordFuzz::Run<CAnnotationTypeHidden>(ClassTag::AnnotationTypeHidden, data, size);
}
