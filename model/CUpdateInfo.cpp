#include "model/CUpdateInfo.h"

#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CConsumptionLoadInfo.h"
#include "model/CDWVFixtureUnitInfo.h"
#include "model/CDomesticFixtureUnitInfo.h"
#include "model/CFluid.h"
#include "model/CPsychrometricData.h"
#include "model/CVoltPhase.h"
#include "model/project/CProject.h"
#include "platform/core/CString.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

// What AddResult writes into a new result's value.
enum class DefaultForm {
    None,                 // the value is left as it is
    Double,               // a double of the given number
    Byte,                 // a BYTE of the given number
    Int,                  // an int of the given number
    Supply120,            // CVoltPhase 120 V, 1 phase
    Supply208,            // CVoltPhase 208 V, 1 phase
    Supply460,            // CVoltPhase 460 V, 3 phases
    Water,                // CFluid water, concentration 0
    AirState,             // a cleared CPsychrometricData
    Text,                 // an empty CString
    LoadInfo,             // a cleared CConsumptionLoadInfo (valid, no entries)
    DomesticFixtureUnits, // a CDomesticFixtureUnitInfo without entries
    DrainFixtureUnits,    // a CDWVFixtureUnitInfo without entries
};

struct DefaultRange {
    WORD first;
    WORD last;
    DefaultForm form;
    double number;
};

// By kind; a kind in none of the ranges has no default. The two-value and seven-pair records
// (0004-0005, 020D) come with the air families and get their defaults with them; until then
// their value is left as it is.
constexpr DefaultRange DefaultRanges[] = {
    {0x0000, 0x0003, DefaultForm::Double, 0.0},
    {0x0006, 0x0007, DefaultForm::Supply460, 0.0},
    {0x0008, 0x000A, DefaultForm::Supply120, 0.0},
    {0x000B, 0x000B, DefaultForm::Supply208, 0.0},
    {0x000C, 0x000C, DefaultForm::Supply460, 0.0},
    {0x000D, 0x000D, DefaultForm::Supply120, 0.0},
    {0x000E, 0x000E, DefaultForm::Supply460, 0.0},
    {0x000F, 0x000F, DefaultForm::Supply120, 0.0},
    {0x0200, 0x0203, DefaultForm::Double, 0.0},
    {0x0204, 0x020A, DefaultForm::Byte, 0.0},
    {0x020B, 0x020B, DefaultForm::Double, 0.0},
    {0x020E, 0x020E, DefaultForm::Double, 1.0},
    {0x020F, 0x0211, DefaultForm::Double, 0.0},
    {0x0212, 0x0212, DefaultForm::Text, 0.0},
    {0x0213, 0x0219, DefaultForm::Double, 0.0},
    {0x021A, 0x021B, DefaultForm::Byte, 0.0},
    {0x021C, 0x021D, DefaultForm::Int, 0.0},
    {0x021F, 0x0225, DefaultForm::AirState, 0.0},
    {0x0226, 0x0227, DefaultForm::Double, 0.0},
    {0x022C, 0x022C, DefaultForm::Double, 0.0},
    {0x022F, 0x022F, DefaultForm::Byte, 0.0},
    {0x02EC, 0x02ED, DefaultForm::Double, 0.0},
    {0x02FF, 0x02FF, DefaultForm::Double, 0.0},
    {0x0300, 0x0302, DefaultForm::Byte, 0.0},
    {0x0303, 0x0303, DefaultForm::Double, 30.0},
    {0x0304, 0x0304, DefaultForm::Double, 27.0},
    {0x0305, 0x0305, DefaultForm::Double, 0.0},
    {0x0306, 0x0306, DefaultForm::Double, 1.0},
    {0x0307, 0x0308, DefaultForm::LoadInfo, 0.0},
    {0x0401, 0x0401, DefaultForm::LoadInfo, 0.0},
    {0x0500, 0x0500, DefaultForm::Water, 0.0},
    {0x0501, 0x0503, DefaultForm::Double, -999.0},
    {0x0504, 0x0504, DefaultForm::Double, 500.0},
    {0x0505, 0x0509, DefaultForm::Double, 0.0},
    {0x0600, 0x0600, DefaultForm::Double, 0.0},
    {0x0602, 0x060A, DefaultForm::Double, 0.0},
    {0x060D, 0x060D, DefaultForm::Double, 0.0},
    {0x060F, 0x060F, DefaultForm::Double, 0.0},
    {0x0611, 0x0612, DefaultForm::Double, 0.0},
    {0x0614, 0x0614, DefaultForm::Double, 0.0},
    {0x0616, 0x0617, DefaultForm::Double, 0.0},
    {0x0618, 0x0618, DefaultForm::Text, 0.0},
    {0x0700, 0x0700, DefaultForm::Int, 0.0},
    {0x0701, 0x0703, DefaultForm::Byte, 0.0},
    {0x0704, 0x0705, DefaultForm::Double, 0.0},
    {0x0706, 0x0706, DefaultForm::Double, 50.0},
    {0x0707, 0x0707, DefaultForm::Double, 125.0},
    {0x0708, 0x0708, DefaultForm::Double, -998.0},
    {0x0709, 0x0709, DefaultForm::Double, 0.0},
    {0x070A, 0x070A, DefaultForm::Double, 1.0},
    {0x070B, 0x070C, DefaultForm::LoadInfo, 0.0},
    {0x070D, 0x070D, DefaultForm::Double, -998.0},
    {0x070E, 0x070E, DefaultForm::Double, 0.0},
    {0x070F, 0x070F, DefaultForm::Double, -999.0},
    {0x0710, 0x0710, DefaultForm::Double, 1000.0},
    {0x0711, 0x0718, DefaultForm::Double, 0.0},
    {0x0719, 0x0719, DefaultForm::Double, 1000.0},
    {0x0800, 0x0808, DefaultForm::Double, 0.0},
    {0x080C, 0x080C, DefaultForm::Double, 0.0},
    {0x0813, 0x0816, DefaultForm::Double, 0.0},
    {0x0900, 0x0905, DefaultForm::Byte, 0.0},
    {0x0906, 0x0906, DefaultForm::Double, 30.0},
    {0x0907, 0x0907, DefaultForm::Double, 27.0},
    {0x0908, 0x0908, DefaultForm::Double, 0.0},
    {0x0909, 0x0909, DefaultForm::Double, 1.0},
    {0x090A, 0x090A, DefaultForm::DomesticFixtureUnits, 0.0},
    {0x090B, 0x090B, DefaultForm::LoadInfo, 0.0},
    {0x0A00, 0x0A02, DefaultForm::Double, -999.0},
    {0x0A03, 0x0A04, DefaultForm::Double, -998.0},
    {0x0A05, 0x0A05, DefaultForm::Double, 500.0},
    {0x0A06, 0x0A0A, DefaultForm::Double, 0.0},
    {0x0B00, 0x0B01, DefaultForm::Double, 0.0},
    {0x0B03, 0x0B0C, DefaultForm::Double, 0.0},
    {0x0B0F, 0x0B0F, DefaultForm::Double, 0.0},
    {0x0B11, 0x0B11, DefaultForm::Double, 0.0},
    {0x0B13, 0x0B14, DefaultForm::Double, 0.0},
    {0x0B16, 0x0B16, DefaultForm::Double, 0.0},
    {0x0B18, 0x0B18, DefaultForm::Text, 0.0},
    {0x0B19, 0x0B19, DefaultForm::Byte, 1.0},
    {0x0C00, 0x0C02, DefaultForm::Byte, 0.0},
    {0x0C03, 0x0C03, DefaultForm::DrainFixtureUnits, 0.0},
    {0x0D00, 0x0D06, DefaultForm::Double, 0.0},
    {0x0D09, 0x0D09, DefaultForm::Text, 0.0},
};

struct Default {
    DefaultForm form = DefaultForm::None;
    double number = 0.0;
};

Default DefaultFor(int kind, bool alternative)
{
    // The kinds with two forms.
    if (kind == 0x0400)
        return alternative ? Default{DefaultForm::LoadInfo, 0.0} : Default{DefaultForm::Double, -999.0};
    if (kind == 0x022D || kind == 0x022E)
        return alternative ? Default{DefaultForm::Double, 0.0} : Default{DefaultForm::Byte, 0.0};
    for (const DefaultRange& range : DefaultRanges) {
        if (kind >= range.first && kind <= range.last)
            return {range.form, range.number};
    }
    return {};
}

void WriteDefault(const Default& answer, void* value)
{
    switch (answer.form) {
    case DefaultForm::None:
        break;
    case DefaultForm::Double:
        *static_cast<double*>(value) = answer.number;
        break;
    case DefaultForm::Byte:
        *static_cast<BYTE*>(value) = static_cast<BYTE>(answer.number);
        break;
    case DefaultForm::Int:
        *static_cast<int*>(value) = static_cast<int>(answer.number);
        break;
    case DefaultForm::Supply120:
        static_cast<CVoltPhase*>(value)->Set(120, 1);
        break;
    case DefaultForm::Supply208:
        static_cast<CVoltPhase*>(value)->Set(208, 1);
        break;
    case DefaultForm::Supply460:
        static_cast<CVoltPhase*>(value)->Set(460, 3);
        break;
    case DefaultForm::Water:
        *static_cast<CFluid*>(value) = CFluid(FluidWater, 0.0);
        break;
    case DefaultForm::AirState:
        static_cast<CPsychrometricData*>(value)->Clear();
        break;
    case DefaultForm::Text:
        static_cast<CString*>(value)->Empty();
        break;
    case DefaultForm::LoadInfo:
        static_cast<CConsumptionLoadInfo*>(value)->Clear();
        break;
    case DefaultForm::DomesticFixtureUnits:
        static_cast<CDomesticFixtureUnitInfo*>(value)->m_EntryArray.RemoveAll();
        break;
    case DefaultForm::DrainFixtureUnits:
        static_cast<CDWVFixtureUnitInfo*>(value)->m_EntryArray.RemoveAll();
        break;
    }
}

void CopyPorts(CMyArray<int, int>& to, const CArray<int, int>* from)
{
    to.RemoveAll();
    if (from)
        to.Copy(*from);
}

BYTE* StatusOf(const CPtrArray& pairs, int n)
{
    if (n < 0 || 2 * static_cast<INT_PTR>(n) + 1 >= pairs.GetSize())
        return nullptr;
    return static_cast<BYTE*>(pairs.GetAt(2 * n + 1));
}

void* ValueOf(const CPtrArray& pairs, int n)
{
    if (n < 0 || 2 * static_cast<INT_PTR>(n) + 1 >= pairs.GetSize())
        return nullptr;
    return pairs.GetAt(2 * n);
}

} // namespace

CUpdateInfo::CUpdateInfo(int code)
{
    Init(code, nullptr, nullptr, nullptr, nullptr, nullptr);
}

CUpdateInfo::CUpdateInfo(int code, CComponent* component)
{
    Init(code, nullptr, component, nullptr, nullptr, nullptr);
}

CUpdateInfo::CUpdateInfo(int code, CComponent* component, int port)
{
    CArray<int, int> ports;
    ports.Add(port);
    Init(code, nullptr, component, &ports, nullptr, nullptr);
}

CUpdateInfo::CUpdateInfo(int code, CComponent* component, int port1, int port2)
{
    CArray<int, int> ports;
    ports.Add(port1);
    ports.Add(port2);
    Init(code, nullptr, component, &ports, nullptr, nullptr);
}

CUpdateInfo::CUpdateInfo(int code, CComponent* component, const CArray<int, int>* ports)
{
    Init(code, nullptr, component, ports, nullptr, nullptr);
}

CUpdateInfo::CUpdateInfo(int code, CComponent* component, const int* ports)
{
    CArray<int, int> list;
    for (const int* port = ports; port && *port != -1; ++port)
        list.Add(*port);
    Init(code, nullptr, component, &list, nullptr, nullptr);
}

CUpdateInfo::CUpdateInfo(int code, CConnector* connector, bool startEnd, bool finishEnd)
{
    CArray<int, int> first;
    CArray<int, int> second;
    CComponent* component = nullptr;
    CComponent* component2 = nullptr;
    if (connector && startEnd) {
        component = connector->m_pStartComponent;
        first.Add(connector->m_nStartPort);
        if (finishEnd) {
            component2 = connector->m_pEndComponent;
            second.Add(connector->m_nEndPort);
        }
    } else if (connector && finishEnd) {
        component = connector->m_pEndComponent;
        first.Add(connector->m_nEndPort);
    }
    Init(code, connector, component, &first, component2, &second);
}

CUpdateInfo::~CUpdateInfo() = default;

void CUpdateInfo::Init(int code, CConnector* connector, CComponent* component, const CArray<int, int>* ports,
                       CComponent* component2, const CArray<int, int>* ports2)
{
    m_Code = code;
    m_pConnector = connector;
    m_pComponent = component;
    m_pComponent2 = component2;
    m_Status = 0;
    CopyPorts(m_Ports, ports);
    CopyPorts(m_Ports2, ports2);
    m_ConnectInfos.RemoveAll();
    m_ConnectInfos2.RemoveAll();
    m_LinkedRequests.RemoveAll();
}

void CUpdateInfo::AddResult(bool alternative, void* value, BYTE* status)
{
    m_Results.Add(value);
    m_Results.Add(status);
    if (value)
        WriteDefault(DefaultFor(GetKind(), alternative), value);
    if (status)
        *status = AnswerStatus::NoAnswerYet;
}

void CUpdateInfo::AddArgument(void* value, BYTE* status)
{
    m_Arguments.Add(value);
    m_Arguments.Add(status);
}

void* CUpdateInfo::GetResult(int n) const
{
    return ValueOf(m_Results, n);
}

void* CUpdateInfo::GetArgument(int n) const
{
    return ValueOf(m_Arguments, n);
}

BYTE CUpdateInfo::GetResultStatus(int n) const
{
    const BYTE* status = StatusOf(m_Results, n);
    return status ? *status : 0;
}

void CUpdateInfo::SetResultStatus(int n, BYTE value)
{
    if (BYTE* status = StatusOf(m_Results, n))
        *status = value;
}

void CUpdateInfo::OrResultStatus(int n, BYTE flags)
{
    if (BYTE* status = StatusOf(m_Results, n))
        *status |= flags;
}

BYTE CUpdateInfo::GetArgumentStatus(int n) const
{
    const BYTE* status = StatusOf(m_Arguments, n);
    return status ? *status : 0;
}

BYTE CUpdateInfo::GetCombinedResultStatus() const
{
    BYTE combined = 0;
    for (INT_PTR n = 0; 2 * n + 1 < m_Results.GetSize(); ++n)
        combined |= GetResultStatus(static_cast<int>(n));
    return combined;
}

void CUpdateInfo::TakeArgumentStatus()
{
    BYTE arguments = 0;
    for (INT_PTR n = 0; 2 * n + 1 < m_Arguments.GetSize(); ++n)
        arguments |= GetArgumentStatus(static_cast<int>(n));
    for (INT_PTR n = 0; 2 * n + 1 < m_Results.GetSize(); ++n)
        SetResultStatus(static_cast<int>(n), arguments);
}

void CUpdateInfo::FillUnsetResultStatus(BYTE value)
{
    for (INT_PTR n = 0; 2 * n + 1 < m_Results.GetSize(); ++n) {
        BYTE* status = StatusOf(m_Results, static_cast<int>(n));
        if (status && *status == 0)
            *status = value;
    }
}

bool CUpdateInfo::MarkHandled()
{
    if (!(m_Status & RequestStatus::InDispatch))
        return false;
    m_Status |= RequestStatus::Handled;
    return true;
}

bool CUpdateInfo::MarkHandledIf(BYTE status)
{
    if (!(m_Status & RequestStatus::InDispatch) || status == 0 || (status & AnswerStatus::NotAnAnswer))
        return false;
    m_Status |= RequestStatus::Handled;
    return true;
}

void CUpdateInfo::MarkPartial()
{
    if ((m_Status & RequestStatus::InDispatch) && !(m_Status & RequestStatus::Handled))
        m_Status |= RequestStatus::PartlyHandled;
}

// ---- Typed slots

namespace UpdateInfoAnswers {

template <class T> T* ResultAs(const CUpdateInfo& request, int n)
{
    return static_cast<T*>(request.GetResult(n));
}

// The value of result n, or fallback where the request has no such slot.
template <class T> T ResultOr(const CUpdateInfo& request, int n, const T& fallback)
{
    const T* value = ResultAs<T>(request, n);
    return value ? *value : fallback;
}

// Writes result n where the request has such a slot.
template <class T> void WriteResult(const CUpdateInfo& request, int n, const T& value)
{
    if (T* slot = ResultAs<T>(request, n))
        *slot = value;
}

} // namespace UpdateInfoAnswers

using UpdateInfoAnswers::ResultAs;
using UpdateInfoAnswers::ResultOr;
using UpdateInfoAnswers::WriteResult;

double CUpdateInfo::GetResultDouble(int n) const
{
    return ResultOr<double>(*this, n, 0.0);
}

int CUpdateInfo::GetResultInt(int n) const
{
    return ResultOr<int>(*this, n, 0);
}

BYTE CUpdateInfo::GetResultByte(int n) const
{
    return ResultOr<BYTE>(*this, n, 0);
}

CString CUpdateInfo::GetResultString(int n) const
{
    return ResultOr<CString>(*this, n, CString());
}

CPsychrometricData CUpdateInfo::GetResultAirState(int n) const
{
    if (const CPsychrometricData* value = ResultAs<CPsychrometricData>(*this, n))
        return *value;
    CPsychrometricData cleared;
    cleared.Clear();
    return cleared;
}

CConsumptionLoadInfo CUpdateInfo::GetResultLoadInfo(int n) const
{
    return ResultOr<CConsumptionLoadInfo>(*this, n, CConsumptionLoadInfo());
}

CDomesticFixtureUnitInfo CUpdateInfo::GetResultDomesticFixtureUnits(int n) const
{
    return ResultOr<CDomesticFixtureUnitInfo>(*this, n, CDomesticFixtureUnitInfo());
}

CDWVFixtureUnitInfo CUpdateInfo::GetResultDrainFixtureUnits(int n) const
{
    return ResultOr<CDWVFixtureUnitInfo>(*this, n, CDWVFixtureUnitInfo());
}

void CUpdateInfo::SetResultLoadInfo(int n, const CConsumptionLoadInfo& value)
{
    WriteResult(*this, n, value);
}

void CUpdateInfo::SetResultDomesticFixtureUnits(int n, const CDomesticFixtureUnitInfo& value)
{
    WriteResult(*this, n, value);
}

void CUpdateInfo::SetResultDrainFixtureUnits(int n, const CDWVFixtureUnitInfo& value)
{
    WriteResult(*this, n, value);
}

void CUpdateInfo::SetResultDouble(int n, double value)
{
    WriteResult(*this, n, value);
}

void CUpdateInfo::AddToResultDouble(int n, double value)
{
    if (double* slot = ResultAs<double>(*this, n))
        *slot += value;
}

void CUpdateInfo::SetResultInt(int n, int value)
{
    WriteResult(*this, n, value);
}

void CUpdateInfo::AddToResultInt(int n, int value)
{
    if (int* slot = ResultAs<int>(*this, n))
        *slot += value;
}

void CUpdateInfo::SetResultByte(int n, BYTE value)
{
    WriteResult(*this, n, value);
}

void CUpdateInfo::SetResultString(int n, const CString& value)
{
    WriteResult(*this, n, value);
}

void CUpdateInfo::SetResultAirState(int n, const CPsychrometricData& value)
{
    WriteResult(*this, n, value);
}

void CUpdateInfo::SetResultVoltPhase(int n, const CVoltPhase& value)
{
    WriteResult(*this, n, value);
}

void CUpdateInfo::SetResultFluid(int n, const CFluid& value)
{
    WriteResult(*this, n, value);
}

double CUpdateInfo::GetArgumentDouble(int n) const
{
    const double* value = static_cast<const double*>(GetArgument(n));
    return value ? *value : 0.0;
}

BYTE CUpdateInfo::GetArgumentByte(int n) const
{
    const BYTE* value = static_cast<const BYTE*>(GetArgument(n));
    return value ? *value : 0;
}

void CUpdateInfo::AddToSet(int value)
{
    for (INT_PTR i = 0; i < m_ResolverSet.GetSize(); ++i) {
        if (m_ResolverSet[i] == value)
            return;
    }
    m_ResolverSet.Add(value);
}

// ---- Delivery

bool CUpdateInfo::Send(CProject* project)
{
    constexpr DWORD dispatchBits = RequestStatus::InDispatch | RequestStatus::Handled | RequestStatus::PartlyHandled;
    m_Status = (m_Status & ~dispatchBits) | RequestStatus::InDispatch;
    if (m_Status & RequestStatus::Addressed) {
        // The handler's own answer is not used: only the handled mark counts.
        if (m_pConnector)
            m_pConnector->HandleValueRequest(this);
        else if (m_pComponent)
            m_pComponent->HandleValueRequest(this);
    } else if (project) {
        project->ResolveRequest(this);
    }
    const bool handled = (m_Status & RequestStatus::Handled) != 0;
    m_Status &= ~dispatchBits;
    return handled;
}

namespace UpdateInfoAnswers {

// How the re-resolution reads a kind's answer to tell whether it changed.
enum class AnswerForm {
    None,            // not re-resolved
    Doubles,         // `count` doubles from result 0, within `tolerance`
    ByteThenDoubles, // result 0 as a byte, results 1-3 as doubles
    Byte,
    Int,
    Text,
    VoltPhase,
    Fluid,
    AirState,
    LoadInfo,
    DomesticFixtureUnits,
    DrainFixtureUnits,
    // Records whose classes come with their own families: resolved again, but their change
    // cannot be read yet, so they report no change.
    Unreadable,
};

struct AnswerFormRange {
    WORD first;
    WORD last;
    AnswerForm form;
    int count;
    double tolerance;
};

constexpr double Tolerance = 1e-5;

// By kind; a kind in none of the ranges is not re-resolved.
constexpr AnswerFormRange AnswerForms[] = {
    {0x0000, 0x0003, AnswerForm::Doubles, 1, Tolerance},
    {0x0004, 0x0005, AnswerForm::Unreadable, 0, 0.0}, // the two-value record
    {0x0006, 0x0006, AnswerForm::VoltPhase, 0, 0.0},
    {0x0200, 0x0200, AnswerForm::Doubles, 2, Tolerance},
    {0x0201, 0x0203, AnswerForm::Doubles, 1, Tolerance},
    {0x0204, 0x020A, AnswerForm::Byte, 0, 0.0},
    {0x020B, 0x020B, AnswerForm::Doubles, 1, Tolerance},
    {0x020D, 0x020D, AnswerForm::Unreadable, 0, 0.0}, // the seven-pair record
    {0x020E, 0x0211, AnswerForm::Doubles, 1, Tolerance},
    {0x0213, 0x0215, AnswerForm::Doubles, 1, Tolerance},
    {0x0216, 0x0217, AnswerForm::Doubles, 2, Tolerance},
    {0x0218, 0x0219, AnswerForm::Doubles, 1, Tolerance},
    {0x021A, 0x021B, AnswerForm::Byte, 0, 0.0},
    {0x021C, 0x021D, AnswerForm::Int, 0, 0.0},
    {0x021F, 0x0225, AnswerForm::AirState, 0, 0.0},
    {0x0226, 0x0227, AnswerForm::Doubles, 1, Tolerance},
    {0x0228, 0x0229, AnswerForm::Unreadable, 0, 0.0}, // path records
    {0x022C, 0x022C, AnswerForm::Doubles, 1, Tolerance},
    {0x022D, 0x022E, AnswerForm::ByteThenDoubles, 3, Tolerance},
    {0x022F, 0x022F, AnswerForm::Byte, 0, 0.0},
    {0x02EC, 0x02EC, AnswerForm::Doubles, 1, Tolerance},
    {0x02ED, 0x02ED, AnswerForm::Doubles, 2, Tolerance},
    {0x02FF, 0x02FF, AnswerForm::Doubles, 1, Tolerance},
    {0x0300, 0x0302, AnswerForm::Byte, 0, 0.0},
    {0x0303, 0x0306, AnswerForm::Doubles, 1, Tolerance},
    {0x0307, 0x0308, AnswerForm::LoadInfo, 0, 0.0},
    {0x0400, 0x0400, AnswerForm::Doubles, 1, Tolerance},
    {0x0401, 0x0401, AnswerForm::LoadInfo, 0, 0.0},
    {0x0500, 0x0500, AnswerForm::Fluid, 0, 0.0},
    {0x0501, 0x0509, AnswerForm::Doubles, 1, Tolerance},
    {0x0600, 0x0600, AnswerForm::Doubles, 1, Tolerance},
    {0x0602, 0x0603, AnswerForm::Doubles, 1, Tolerance},
    {0x0604, 0x0605, AnswerForm::Doubles, 2, Tolerance},
    {0x0606, 0x0607, AnswerForm::Doubles, 1, Tolerance},
    {0x0608, 0x0608, AnswerForm::Doubles, 2, Tolerance},
    {0x0609, 0x060A, AnswerForm::Doubles, 1, Tolerance},
    {0x060D, 0x060D, AnswerForm::Doubles, 1, Tolerance},
    {0x060F, 0x060F, AnswerForm::Doubles, 2, Tolerance},
    {0x0611, 0x0612, AnswerForm::Doubles, 1, Tolerance},
    {0x0614, 0x0614, AnswerForm::Doubles, 1, Tolerance},
    {0x0616, 0x0617, AnswerForm::Doubles, 1, Tolerance},
    {0x0618, 0x0618, AnswerForm::Text, 0, 0.0},
    {0x0700, 0x0700, AnswerForm::Int, 0, 0.0},
    {0x0701, 0x0703, AnswerForm::Byte, 0, 0.0},
    {0x0704, 0x070A, AnswerForm::Doubles, 1, Tolerance},
    {0x070B, 0x070C, AnswerForm::LoadInfo, 0, 0.0},
    {0x070D, 0x070E, AnswerForm::Doubles, 1, Tolerance},
    {0x070F, 0x0712, AnswerForm::Doubles, 1, 1e-4},
    {0x0713, 0x0714, AnswerForm::Doubles, 1, 1e-6},
    {0x0715, 0x0718, AnswerForm::Doubles, 1, 1e-9},
    {0x0719, 0x0719, AnswerForm::Doubles, 1, Tolerance},
    {0x0800, 0x0802, AnswerForm::Doubles, 1, Tolerance},
    {0x0803, 0x0804, AnswerForm::Doubles, 2, Tolerance},
    {0x0805, 0x0806, AnswerForm::Doubles, 1, Tolerance},
    {0x0807, 0x0807, AnswerForm::Doubles, 3, Tolerance},
    {0x0808, 0x0808, AnswerForm::Doubles, 1, Tolerance},
    {0x0809, 0x0809, AnswerForm::Unreadable, 0, 0.0},
    {0x080C, 0x080C, AnswerForm::Doubles, 1, Tolerance},
    {0x0810, 0x0810, AnswerForm::Unreadable, 0, 0.0},
    {0x0813, 0x0816, AnswerForm::Doubles, 1, Tolerance},
    {0x0900, 0x0905, AnswerForm::Byte, 0, 0.0},
    {0x0906, 0x0909, AnswerForm::Doubles, 1, Tolerance},
    {0x090A, 0x090A, AnswerForm::DomesticFixtureUnits, 0, 0.0},
    {0x090B, 0x090B, AnswerForm::LoadInfo, 0, 0.0},
    {0x0A00, 0x0A0A, AnswerForm::Doubles, 1, Tolerance},
    {0x0B00, 0x0B01, AnswerForm::Doubles, 1, Tolerance},
    {0x0B03, 0x0B04, AnswerForm::Doubles, 1, Tolerance},
    {0x0B05, 0x0B05, AnswerForm::Doubles, 2, Tolerance},
    {0x0B06, 0x0B06, AnswerForm::Doubles, 1, Tolerance},
    {0x0B07, 0x0B07, AnswerForm::Doubles, 2, Tolerance},
    {0x0B08, 0x0B09, AnswerForm::Doubles, 1, Tolerance},
    {0x0B0A, 0x0B0A, AnswerForm::Doubles, 2, Tolerance},
    {0x0B0B, 0x0B0C, AnswerForm::Doubles, 1, Tolerance},
    {0x0B0F, 0x0B0F, AnswerForm::Doubles, 1, Tolerance},
    {0x0B11, 0x0B11, AnswerForm::Doubles, 2, Tolerance},
    {0x0B13, 0x0B14, AnswerForm::Doubles, 1, Tolerance},
    {0x0B16, 0x0B16, AnswerForm::Doubles, 1, Tolerance},
    {0x0B18, 0x0B18, AnswerForm::Text, 0, 0.0},
    {0x0B19, 0x0B19, AnswerForm::Byte, 0, 0.0},
    {0x0C00, 0x0C02, AnswerForm::Byte, 0, 0.0},
    {0x0C03, 0x0C03, AnswerForm::DrainFixtureUnits, 0, 0.0},
    {0x0D00, 0x0D01, AnswerForm::Doubles, 1, Tolerance},
    {0x0D02, 0x0D02, AnswerForm::Doubles, 2, Tolerance},
    {0x0D03, 0x0D06, AnswerForm::Doubles, 1, Tolerance},
    {0x0D09, 0x0D09, AnswerForm::Text, 0, 0.0},
};

const AnswerFormRange* AnswerFormOf(int kind)
{
    for (const AnswerFormRange& range : AnswerForms) {
        if (kind >= range.first && kind <= range.last)
            return &range;
    }
    return nullptr;
}

// The answer of a request in its kind's form, read before and after a resolution.
struct AnswerCopy {
    std::vector<double> numbers;
    int integer = 0;
    BYTE byte = 0;
    CString text;
    CVoltPhase supply;
    CFluid fluid;
    CPsychrometricData air;
    CConsumptionLoadInfo loads;
    CDomesticFixtureUnitInfo domestic;
    CDWVFixtureUnitInfo drain;
};

// The records differ in any field (exactly: a record that moved at all is a new answer): the
// season, the number of entries, or any field of an entry at the same place.
template <class Info, class EntriesDiffer> bool InfoRecordsDiffer(const Info& a, const Info& b, EntriesDiffer differ)
{
    if (a.m_Season != b.m_Season || a.m_EntryArray.GetSize() != b.m_EntryArray.GetSize())
        return true;
    for (INT_PTR i = 0; i < a.m_EntryArray.GetSize(); ++i) {
        if (differ(a.m_EntryArray[i], b.m_EntryArray[i]))
            return true;
    }
    return false;
}

bool RecordsDiffer(const CConsumptionLoadInfo& a, const CConsumptionLoadInfo& b)
{
    using Entry = CConsumptionLoadInfo::CEntry;
    return a.m_bValid != b.m_bValid || InfoRecordsDiffer(a, b, [](const Entry& x, const Entry& y) {
               return x.m_pPassing != y.m_pPassing || x.m_nPassingPort != y.m_nPassingPort || x.m_pLoad != y.m_pLoad ||
                      x.m_nLoadPort != y.m_nLoadPort || x.m_Value != y.m_Value || x.m_Status != y.m_Status ||
                      x.m_Fraction != y.m_Fraction || x.m_bOutlet != y.m_bOutlet || x.m_Flag != y.m_Flag ||
                      x.m_bAlternate != y.m_bAlternate;
           });
}

bool RecordsDiffer(const CDomesticFixtureUnitInfo& a, const CDomesticFixtureUnitInfo& b)
{
    using Entry = CDomesticFixtureUnitInfo::CEntry;
    return InfoRecordsDiffer(a, b, [](const Entry& x, const Entry& y) {
        return x.m_pPassing != y.m_pPassing || x.m_nPassingPort != y.m_nPassingPort || x.m_pFixture != y.m_pFixture ||
               x.m_nFixturePort != y.m_nFixturePort || x.m_FixtureUnits != y.m_FixtureUnits ||
               x.m_CombinedUnits != y.m_CombinedUnits || x.m_bFlushValve != y.m_bFlushValve ||
               x.m_Status != y.m_Status || x.m_Fraction != y.m_Fraction || x.m_OwnFlow != y.m_OwnFlow ||
               x.m_bOutlet != y.m_bOutlet || x.m_Kind != y.m_Kind;
    });
}

bool RecordsDiffer(const CDWVFixtureUnitInfo& a, const CDWVFixtureUnitInfo& b)
{
    using Entry = CDWVFixtureUnitInfo::CEntry;
    return InfoRecordsDiffer(a, b, [](const Entry& x, const Entry& y) {
        return x.m_pFixture != y.m_pFixture || x.m_nPort != y.m_nPort || x.m_Units != y.m_Units ||
               x.m_Status != y.m_Status || x.m_Flag != y.m_Flag;
    });
}

AnswerCopy ReadAnswer(const CUpdateInfo& request, const AnswerFormRange& form)
{
    AnswerCopy copy;
    switch (form.form) {
    case AnswerForm::Doubles:
        for (int n = 0; n < form.count; ++n)
            copy.numbers.push_back(request.GetResultDouble(n));
        break;
    case AnswerForm::ByteThenDoubles:
        copy.byte = request.GetResultByte(0);
        for (int n = 1; n <= form.count; ++n)
            copy.numbers.push_back(request.GetResultDouble(n));
        break;
    case AnswerForm::Byte:
        copy.byte = request.GetResultByte(0);
        break;
    case AnswerForm::Int:
        copy.integer = request.GetResultInt(0);
        break;
    case AnswerForm::Text:
        copy.text = request.GetResultString(0);
        break;
    case AnswerForm::VoltPhase:
        if (const CVoltPhase* value = static_cast<const CVoltPhase*>(request.GetResult(0)))
            copy.supply = *value;
        break;
    case AnswerForm::Fluid:
        if (const CFluid* value = static_cast<const CFluid*>(request.GetResult(0)))
            copy.fluid = *value;
        break;
    case AnswerForm::AirState:
        copy.air = request.GetResultAirState(0);
        break;
    case AnswerForm::LoadInfo:
        copy.loads = request.GetResultLoadInfo(0);
        break;
    case AnswerForm::DomesticFixtureUnits:
        copy.domestic = request.GetResultDomesticFixtureUnits(0);
        break;
    case AnswerForm::DrainFixtureUnits:
        copy.drain = request.GetResultDrainFixtureUnits(0);
        break;
    case AnswerForm::None:
    case AnswerForm::Unreadable:
        break;
    }
    return copy;
}

bool AnswerChanged(const AnswerCopy& before, const AnswerCopy& after, const AnswerFormRange& form)
{
    switch (form.form) {
    case AnswerForm::Doubles:
    case AnswerForm::ByteThenDoubles:
        if (before.byte != after.byte)
            return true;
        for (std::size_t n = 0; n < before.numbers.size(); ++n) {
            if (!(std::fabs(before.numbers[n] - after.numbers[n]) < form.tolerance))
                return true;
        }
        return false;
    case AnswerForm::Byte:
        return before.byte != after.byte;
    case AnswerForm::Int:
        return before.integer != after.integer;
    case AnswerForm::Text:
        return before.text != after.text;
    case AnswerForm::VoltPhase:
        return before.supply != after.supply;
    case AnswerForm::Fluid:
        return before.fluid != after.fluid;
    case AnswerForm::AirState:
        return before.air != after.air;
    case AnswerForm::LoadInfo:
        return RecordsDiffer(before.loads, after.loads);
    case AnswerForm::DomesticFixtureUnits:
        return RecordsDiffer(before.domestic, after.domestic);
    case AnswerForm::DrainFixtureUnits:
        return RecordsDiffer(before.drain, after.drain);
    case AnswerForm::None:
    case AnswerForm::Unreadable:
        break;
    }
    return false;
}

} // namespace UpdateInfoAnswers

int CUpdateInfo::Resolve(CProject* project)
{
    using namespace UpdateInfoAnswers;
    CProjectDispObj* target = m_pConnector ? static_cast<CProjectDispObj*>(m_pConnector) : m_pComponent;
    if (target)
        target->m_bModified = true;

    int changed = 0;
    if (m_Status & RequestStatus::Addressed) {
        if (m_pConnector)
            changed = m_pConnector->HandleValueRequest(this) ? 1 : 0;
        else if (m_pComponent)
            changed = m_pComponent->HandleValueRequest(this) ? 1 : 0;
    } else if (const AnswerFormRange* form = AnswerFormOf(GetKind()); form && project) {
        const AnswerCopy before = ReadAnswer(*this, *form);
        project->ResolveRequest(this);
        changed = AnswerChanged(before, ReadAnswer(*this, *form), *form) ? 1 : 0;
    }

    const BYTE combined = GetCombinedResultStatus();
    const bool answered = changed || combined == AnswerStatus::Answered;
    if ((m_Status & RequestStatus::HasLinkedRequests) && answered && project) {
        // Taken out of the list first: a partner retired here is deleted, and a pair lists
        // each other, so neither may be reached through the other afterwards.
        CUpdateInfoArray linked;
        linked.Copy(m_LinkedRequests);
        m_LinkedRequests.RemoveAll();
        for (INT_PTR i = 0; i < linked.GetSize(); ++i) {
            CUpdateInfo* partner = linked[i];
            if (!partner || partner == this)
                continue;
            CUpdateInfoArray& back = partner->m_LinkedRequests;
            for (INT_PTR j = back.GetSize() - 1; j >= 0; --j) {
                if (back[j] == this)
                    back.RemoveAt(j);
            }
            project->RemoveQueuedUpdateInfo(partner);
        }
    }
    if (target && answered)
        target->RecalculateForRequest(m_Code);

    if (combined == AnswerStatus::Answer1 || combined == AnswerStatus::Answered || combined == AnswerStatus::Answer8 ||
        (m_Status & RequestStatus::RetireAfterResolution)) {
        if (combined == AnswerStatus::Answer8)
            TakeArgumentStatus();
        FillUnsetResultStatus(AnswerStatus::NoAnswerYet);
        if (project)
            project->RemoveQueuedUpdateInfo(this); // deletes this request when the queue holds it
    }
    return changed;
}

bool CUpdateInfo::Differs(const CUpdateInfo& other) const
{
    if (m_Code != other.m_Code || m_Status != other.m_Status || m_pConnector != other.m_pConnector ||
        m_pComponent != other.m_pComponent || m_pComponent2 != other.m_pComponent2)
        return true;
    const auto differ = [](const auto& a, const auto& b) {
        if (a.GetSize() != b.GetSize())
            return true;
        for (INT_PTR i = 0; i < a.GetSize(); ++i) {
            if (a[i] != b[i])
                return true;
        }
        return false;
    };
    return differ(m_Ports, other.m_Ports) || differ(m_Ports2, other.m_Ports2) || differ(m_Results, other.m_Results) ||
           differ(m_Arguments, other.m_Arguments);
}

// ---- The request queue

void CUpdateInfoQueue::Settle() const
{
    if (m_Filed.empty())
        return;
    const auto byCode = [](const CUpdateInfo* a, const CUpdateInfo* b) { return a->m_Code < b->m_Code; };
    // After every queued request of its code, filed ones in arrival order.
    std::stable_sort(m_Filed.begin(), m_Filed.end(), byCode);
    std::deque<CUpdateInfo*> merged;
    std::merge(m_Requests.begin(), m_Requests.end(), m_Filed.begin(), m_Filed.end(), std::back_inserter(merged),
               byCode);
    m_Requests.swap(merged);
    m_Filed.clear();
}

void CUpdateInfoQueue::File(CUpdateInfo* request)
{
    // The cursor names a request of the merged queue only while a pass is under way.
    const bool passUnderway = m_pCursor && *m_pCursor >= 0 && *m_pCursor < static_cast<int>(m_Requests.size());
    if (!passUnderway) {
        m_Filed.push_back(request);
        return;
    }
    Settle();
    const int code = request->m_Code;
    const auto at = std::upper_bound(m_Requests.begin(), m_Requests.end(), code,
                                     [](int value, const CUpdateInfo* queued) { return value < queued->m_Code; });
    const int index = static_cast<int>(at - m_Requests.begin());
    m_Requests.insert(at, request);
    // The request being resolved is neither resolved twice nor skipped when it retires.
    if (index <= *m_pCursor)
        ++*m_pCursor;
    if (m_pGroupStart && index < *m_pGroupStart)
        ++*m_pGroupStart;
}
