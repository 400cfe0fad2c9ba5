#include "model/CUpdateInfo.h"

#include "model/CConnector.h"
#include "model/CFluid.h"
#include "model/CPsychrometricData.h"
#include "model/CVoltPhase.h"
#include "platform/core/CString.h"

namespace {

// What AddResult writes into a new result's value.
enum class DefaultForm {
    None,       // the value is left as it is
    Double,     // a double of the given number
    Byte,       // a BYTE of the given number
    Int,        // an int of the given number
    Supply120,  // CVoltPhase 120 V, 1 phase
    Supply208,  // CVoltPhase 208 V, 1 phase
    Supply460,  // CVoltPhase 460 V, 3 phases
    Water,      // CFluid water, concentration 0
    AirState,   // a cleared CPsychrometricData
    Text,       // an empty CString
};

struct DefaultRange {
    WORD first;
    WORD last;
    DefaultForm form;
    double number;
};

// By kind; a kind in none of the ranges has no default. The kinds whose default is a
// consumption-load, fixture-unit, two-value or seven-pair record (0004-0005, 020D, 0307-0308,
// 0401, 070B-070C, 090A-090B, 0C03, and 0400 with the alternative) get theirs with those records;
// until then their value is left as it is.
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
        return alternative ? Default{} : Default{DefaultForm::Double, -999.0};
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
