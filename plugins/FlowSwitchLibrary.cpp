// A flow-switch selection library for the tests, with two invented switches. Compile-time
// switches make the broken variants: LIBRARY_VERSION (the version byte), LIST_MODE (1 answers 0
// models, 2 answers 1001, 3 answers the library-wide "Initialization failed." code, 4 throws)
// and OMIT_DATA_EXPORT (the library lacks its model-data export).
#include "plugins/SelectionTestHooks.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#ifndef LIBRARY_VERSION
#define LIBRARY_VERSION 0
#endif
#ifndef LIST_MODE
#define LIST_MODE 0
#endif

namespace {

struct Input {
    std::uint8_t one;
    std::uint8_t type;
    std::uint8_t zero[6];
    double pressure; // psig
};
static_assert(sizeof(Input) == 16);

struct Output {
    char manufacturer[50];
    char model[50];
    std::uint8_t zero1[4];
    double length, width, height, fitting, rating;
    std::uint16_t volts;
    std::uint8_t phases;
    std::uint8_t zero2[5];
};
static_assert(sizeof(Output) == 152);

// Switch 0 is rated 150 psig, switch 1 400 psig; a system up to 150 psig may take either.
struct Candidate {
    const char* model;
    double length, width, height, fitting, rating;
    std::uint16_t volts;
    std::uint8_t phases;
};
constexpr Candidate Candidates[] = {
    {"FS-150 Test", 4.0, 2.5, 3.0, 1.0, 150.0, 24, 1},
    {"FS-400 Test", 5.0, 3.0, 3.5, 1.0, 400.0, 120, 1},
};

int CountFor(const Input& in)
{
    if (in.one != 1 || in.type != 1)
        return static_cast<int>(0x80000000u);
    if (in.pressure <= 0.0)
        return static_cast<int>(0x80000001u);
    if (in.pressure > 400.0)
        return static_cast<int>(0x80000003u);
    return in.pressure <= 150.0 ? 2 : 1;
}

} // namespace

SELECTION_EXPORT std::uint8_t GetFlowSwitchVersion()
{
    NoteLibraryCall();
    return LIBRARY_VERSION;
}

SELECTION_EXPORT int CalcFlowSwitchSelectionList(void* input)
{
    Input* in = static_cast<Input*>(input);
    NoteLibraryCall();
#if LIST_MODE == 1
    return 0;
#elif LIST_MODE == 2
    return 1001;
#elif LIST_MODE == 3
    return static_cast<int>(0x8FFFFFFDu);
#elif LIST_MODE == 4
    throw std::runtime_error("flow-switch list failed");
#endif
    return CountFor(*in);
}

#ifndef OMIT_DATA_EXPORT
SELECTION_EXPORT void GetFlowSwitchSpecificationData(int index, void* input, void* output)
{
    Input* in = static_cast<Input*>(input);
    Output* out = static_cast<Output*>(output);
    NoteLibraryCall();
    const int first = in->pressure <= 150.0 ? 0 : 1;
    const int which = first + index;
    if (index < 0 || which > 1)
        return;
    const Candidate& c = Candidates[which];
    std::strcpy(out->manufacturer, "Pellimar");
    std::strcpy(out->model, c.model);
    out->length = c.length;
    out->width = c.width;
    out->height = c.height;
    out->fitting = c.fitting;
    out->rating = c.rating;
    out->volts = c.volts;
    out->phases = c.phases;
}
#endif
