// A condensate-neutralizer selection library for the tests, with two invented models: one for
// loads up to 400,000 Btu/h, a larger one for loads up to 2,000,000 Btu/h. An efficiency below
// 85 % produces no condensate to treat.
#include "plugins/SelectionTestHooks.h"

#include <cstdint>
#include <cstring>

namespace {

struct Input {
    std::uint8_t count;
    std::uint8_t type;
    std::uint8_t zero[6];
    double loads[2];   // Btu/h
    double efficiency; // percent
};
static_assert(sizeof(Input) == 32);

struct Output {
    char manufacturer[50];
    char model[50];
    std::uint8_t quantity;
    std::uint8_t zero[3];
    double length, width, height, weight, fitting;
};
static_assert(sizeof(Output) == 144);

double LargestLoad(const Input& in)
{
    double largest = 0.0;
    for (int i = 0; i < in.count && i < 2; ++i)
        largest = in.loads[i] > largest ? in.loads[i] : largest;
    return largest;
}

} // namespace

SELECTION_EXPORT std::uint8_t GetCondensateNeutralizerVersion()
{
    NoteLibraryCall();
    return 0;
}

SELECTION_EXPORT int CalcCondensateNeutralizerSelectionList(void* input)
{
    Input* in = static_cast<Input*>(input);
    NoteLibraryCall();
    if (in->count == 0)
        return static_cast<int>(0x80000001u);
    if (in->efficiency < 85.0)
        return static_cast<int>(0x80000005u);
    const double load = LargestLoad(*in);
    if (load > 2000000.0)
        return static_cast<int>(0x80000003u);
    return load <= 400000.0 ? 2 : 1;
}

SELECTION_EXPORT void GetCondensateNeutralizerSpecificationData(int index, void* input, void* output)
{
    Input* in = static_cast<Input*>(input);
    Output* out = static_cast<Output*>(output);
    NoteLibraryCall();
    const bool small = LargestLoad(*in) <= 400000.0;
    std::strcpy(out->manufacturer, "Manufacturer 36");
    if (small && index == 0) {
        std::strcpy(out->model, "CN-S Test");
        out->length = 12.0;
        out->width = 4.0;
        out->height = 4.0;
        out->weight = 6.0;
        out->fitting = 0.75;
    } else {
        std::strcpy(out->model, "CN-L Test");
        out->quantity = 2;
        out->length = 24.0;
        out->width = 8.0;
        out->height = 8.0;
        out->weight = 20.0;
        out->fitting = 1.0;
    }
}
