// A pump selection library for the tests. Its models are invented test data, not any maker's
// catalogue: each pump type answers a small set chosen to exercise one rule of the program's
// ranking (priority, preferred speed, motor sizing), and a few limits answer the library's own
// status codes. Compile-time switches make the broken variants: LIBRARY_VERSION (the version
// byte) and THROWS (the list call throws).
#include "plugins/SelectionTestHooks.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#ifndef LIBRARY_VERSION
#define LIBRARY_VERSION 6
#endif

namespace {

struct Input {
    std::uint8_t count, type, fluid, reserved1[5];
    double concentration;     // percent
    double gravity[2];        // ratio
    double maxTemperature[2]; // deg F
    double systemPressure;    // psig
    double flow[2];           // gpm
    double portion[2];        // percent
    double head[2];           // ft
    double reserved2;
    std::uint8_t flags1[8];
    double suctionPipe, dischargePipe; // in
    std::uint8_t flags2[8];
};
static_assert(sizeof(Input) == 144);

struct Output {
    char manufacturer[50], model[50], suctionDiffuser[50], dischargeDiffuser[50], flange[50];
    std::uint8_t priority, reserved[5];
    double efficiency;                    // percent
    double speed;                         // rpm
    double bhp, nolBhp;                   // hp
    double motor, nolMotor;               // hp
    double npshr;                         // ft
    double length, width, height, weight; // in, lb
    double suctionSize, dischargeSize;    // in
    std::uint8_t construction;
    std::uint8_t performance[2831];
};
static_assert(sizeof(Output) == 3192);

struct Model {
    const char* model;
    std::uint8_t priority;
    double efficiency, speed, bhp, nolBhp, motor, nolMotor, npshr;
};

// Type 1: priority 0 against 2 (2 ranks higher). Type 2: priority 2 against 1. Type 3: a slower,
// less efficient model against a faster, more efficient one. Type 5: a non-overloading size
// above the design size; type 6: none given. Every other type: one model with every field set.
constexpr Model PriorityZeroTwo[] = {
    {"TP-P0 Test", 0, 80.0, 1750.0, 1.5, 1.8, 2.0, 2.0, 8.0},
    {"TP-P2 Test", 2, 60.0, 1750.0, 1.5, 1.8, 2.0, 2.0, 8.0},
};
constexpr Model PriorityTwoOne[] = {
    {"TP-P2 Test", 2, 80.0, 1750.0, 1.5, 1.8, 2.0, 2.0, 8.0},
    {"TP-P1 Test", 1, 60.0, 1750.0, 1.5, 1.8, 2.0, 2.0, 8.0},
};
constexpr Model Speeds[] = {
    {"TP-1750 Test", 1, 60.0, 1750.0, 1.5, 1.8, 2.0, 2.0, 8.0},
    {"TP-3500 Test", 1, 70.0, 3500.0, 1.5, 1.8, 2.0, 2.0, 8.0},
};
constexpr Model Oversize[] = {{"TP-NOL Test", 1, 65.0, 1750.0, 4.2, 6.1, 5.0, 7.5, 8.0}};
constexpr Model NoOversize[] = {{"TP-DES Test", 1, 65.0, 1750.0, 4.2, 0.0, 5.0, 0.0, 8.0}};
constexpr Model Full[] = {{"TP-7 Test", 1, 72.5, 1760.0, 1.8, 2.1, 2.0, 3.0, 9.5}};

struct Set {
    const Model* models;
    int count;
};

Set SetFor(const Input& in)
{
    switch (in.type) {
    case 1:
        return {PriorityZeroTwo, 2};
    case 2:
        return {PriorityTwoOne, 2};
    case 3:
        return {Speeds, 2};
    case 5:
        return {Oversize, 1};
    case 6:
        return {NoOversize, 1};
    case 9:
        return {nullptr, 0}; // no model of this type
    default:
        return {Full, 1};
    }
}

// The library's own limits: up to 1000 gpm and 150 ft at every design point.
int StatusFor(const Input& in)
{
    for (int i = 0; i < in.count && i < 2; ++i) {
        if (in.flow[i] > 1000.0)
            return static_cast<int>(0x80000008u);
        if (in.head[i] > 150.0)
            return static_cast<int>(0x8000000Bu);
    }
    return 0;
}

void Copy(char* to, const char* text)
{
    std::strncpy(to, text, 49);
    to[49] = '\0';
}

} // namespace

SELECTION_EXPORT std::uint8_t GetPumpVersion()
{
    NoteLibraryCall();
    return LIBRARY_VERSION;
}

SELECTION_EXPORT int CalcPumpSelectionList(void* input)
{
    const Input* in = static_cast<const Input*>(input);
    NoteLibraryCall();
#ifdef THROWS
    throw std::runtime_error("pump list failed");
#endif
    if (const int status = StatusFor(*in))
        return status;
    return SetFor(*in).count;
}

SELECTION_EXPORT void GetPumpSpecificationData(int index, void* input, void* output)
{
    const Input* in = static_cast<const Input*>(input);
    Output* out = static_cast<Output*>(output);
    NoteLibraryCall();
    const Set set = SetFor(*in);
    if (index < 0 || index >= set.count)
        return;
    const Model& m = set.models[index];
    Copy(out->manufacturer, "Pellimar");
    Copy(out->model, m.model);
    Copy(out->suctionDiffuser, "SD-3 Test");
    Copy(out->dischargeDiffuser, "SD-4 Test");
    Copy(out->flange, "FL-2 Test");
    out->priority = m.priority;
    out->efficiency = m.efficiency;
    out->speed = m.speed;
    out->bhp = m.bhp;
    out->nolBhp = m.nolBhp;
    out->motor = m.motor;
    out->nolMotor = m.nolMotor;
    out->npshr = m.npshr;
    out->length = 30.0;
    out->width = 14.0;
    out->height = 16.0;
    out->weight = 210.0;
    out->suctionSize = 2.5;
    out->dischargeSize = 2.0;
    out->construction = 3;
}
