// A fluid-filter selection library for the tests: three invented filters with connection sizes
// 2, 1.5 and 1.5 in, whose actual head loss is 80 % of the design head loss of each season.
#include "plugins/SelectionTestHooks.h"

#include <cstdint>
#include <cstring>

namespace {

struct Input {
    std::uint8_t count;
    std::uint8_t type;
    std::uint8_t fluid;
    std::uint8_t zero[5];
    double concentration; // percent
    double flows[2];      // gpm
    double headLosses[2]; // ft
    double maxPressure;   // psig
    double pipeSize;      // nominal in
};
static_assert(sizeof(Input) == 64);

struct Output {
    char manufacturer[50];
    char model[50];
    std::uint8_t zero[4];
    double length, width, height, volume, connection, rating;
    double actualHeadLosses[2];
};
static_assert(sizeof(Output) == 168);

struct Candidate {
    const char* model;
    double connection; // nominal in
    double volume;     // gal
};
constexpr Candidate Candidates[] = {
    {"FF-200 Test", 2.0, 3.0},
    {"FF-150A Test", 1.5, 2.0},
    {"FF-150B Test", 1.5, 2.5},
};

} // namespace

SELECTION_EXPORT std::uint8_t GetFluidFilterVersion()
{
    NoteLibraryCall();
    return 0;
}

SELECTION_EXPORT int CalcFluidFilterSelectionList(void* input)
{
    Input* in = static_cast<Input*>(input);
    NoteLibraryCall();
    if (in->count == 0)
        return static_cast<int>(0x80000005u);
    return 3;
}

SELECTION_EXPORT void GetFluidFilterSpecificationData(int index, void* input, void* output)
{
    Input* in = static_cast<Input*>(input);
    Output* out = static_cast<Output*>(output);
    NoteLibraryCall();
    if (index < 0 || index > 2)
        return;
    const Candidate& c = Candidates[index];
    std::strcpy(out->manufacturer, "Manufacturer 36");
    std::strcpy(out->model, c.model);
    out->length = 20.0;
    out->width = 10.0;
    out->height = 30.0;
    out->volume = c.volume;
    out->connection = c.connection;
    out->rating = 150.0;
    for (int i = 0; i < in->count && i < 2; ++i)
        out->actualHeadLosses[i] = 0.8 * in->headLosses[i];
}
