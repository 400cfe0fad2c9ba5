#include "model/CElectricalData.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/ConversionNotice.h"
#include "platform/core/CArchive.h"

namespace {

struct CodeName {
    BYTE code;
    const char* name;
};

const BYTE kPowerByCodes[] = {1, 2, 3, ElectricalCodeListEnd};
const BYTE kStarterByCodes[] = {0, 1, 2, ElectricalCodeListEnd};
const BYTE kDisconnectByCodes[] = {0, 1, 2, ElectricalCodeListEnd};
const BYTE kVsdByCodes[] = {0, 1, 3, 2, ElectricalCodeListEnd};
const BYTE kRatingKindCodes[] = {0, 1, 2, 3, 4, 5, ElectricalCodeListEnd};

const CodeName kPowerByNames[] = {{1, "Electrical"}, {2, "Mechanical"}, {3, "ATC"}};
const CodeName kProviderNames[] = {{0, "None"}, {1, "Electrical"}, {2, "Mechanical"}};
const CodeName kVsdByNames[] = {{0, "None"}, {1, "Electrical"}, {2, "Mechanical"}, {3, "Integral by Mechanical"}};
// 255 is the row whose kind is not chosen yet; its name prompts for one.
const CodeName kRatingKindNames[] = {{0, "MCA"},  {1, "Motor Size"}, {2, "Maximum kW"},          {3, "FLA"},
                                     {4, "MOCP"}, {5, "Circuit"},    {255, "(Select Data Type)"}};

template <std::size_t N> CString NameOf(const CodeName (&names)[N], BYTE code)
{
    for (const CodeName& entry : names) {
        if (entry.code == code)
            return entry.name;
    }
    return CString();
}

// Version 0 kept four ratings; the current record keeps one. The first positive value in order
// of preference wins; true when another one was positive too and is therefore dropped.
bool ConvertOldRatings(double motorSize, double maximumKw, double mca, double fla, BYTE& kind, double& rating)
{
    const struct {
        BYTE kind;
        double value;
    } candidates[] = {{ElectricalRating::Mca, mca},
                      {ElectricalRating::MotorSize, motorSize},
                      {ElectricalRating::MaximumKw, maximumKw},
                      {ElectricalRating::Fla, fla}};
    kind = ElectricalRating::None;
    rating = 0.0;
    int positive = 0;
    for (const auto& candidate : candidates) {
        if (!(candidate.value > 0.0))
            continue;
        if (++positive == 1) {
            kind = candidate.kind;
            rating = candidate.value;
        }
    }
    return positive > 1;
}

} // namespace

void CElectricalData::Reset()
{
    m_ClassTag = ClassTag::ElectricalData;
    m_EmergencyPower = 0;
    m_PowerBy = ElectricalBy::Electrical;
    m_StarterBy = ElectricalBy::Electrical;
    m_DisconnectBy = ElectricalBy::Electrical;
    m_VsdBy = ElectricalBy::None;
    m_Supply.Clear();
    m_Count = 1;
    m_Rating = 0.0;
    m_RatingKind = ElectricalRating::None;
}

void CElectricalData::Clear()
{
    Reset();
    m_Tag.Empty();
    m_Description.Empty();
    m_Location.Empty();
    m_Note.Empty();
}

bool CElectricalData::operator!=(const CElectricalData& other) const
{
    return m_EmergencyPower != other.m_EmergencyPower || m_PowerBy != other.m_PowerBy ||
           m_StarterBy != other.m_StarterBy || m_DisconnectBy != other.m_DisconnectBy || m_VsdBy != other.m_VsdBy ||
           m_Tag != other.m_Tag || m_Description != other.m_Description || m_Location != other.m_Location ||
           m_Note != other.m_Note || m_Supply != other.m_Supply || m_RatingKind != other.m_RatingKind ||
           m_Rating != other.m_Rating || m_Count != other.m_Count;
}

bool CElectricalData::HasRatingValue() const
{
    switch (m_RatingKind) {
    case ElectricalRating::Mca:
    case ElectricalRating::MaximumKw:
    case ElectricalRating::Fla:
    case ElectricalRating::Mocp:
    case ElectricalRating::Circuit:
        return true;
    default:
        return false;
    }
}

void CElectricalData::Serialize(CArchive& ar, CQuorvexFile* file)
{
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ElectricalData, ArchiveVersion::ElectricalData);
        ar << static_cast<BYTE>(m_EmergencyPower != 0 ? 1 : 0) << m_PowerBy << m_StarterBy << m_DisconnectBy << m_VsdBy;
        ar << m_Tag << m_Description << m_Location << m_Note;
        m_Supply.Serialize(ar, file);
        ar << m_RatingKind << m_Rating << m_Count;
        return;
    }
    const WORD version = file->GetObjectVersion(ClassTag::ElectricalData);
    if (version > ArchiveVersion::ElectricalData)
        ThrowInvalidFileFormat(ar, version, ArchiveVersion::ElectricalData, "CElectricalData");
    ar >> m_EmergencyPower >> m_PowerBy >> m_StarterBy >> m_DisconnectBy >> m_VsdBy;
    ar >> m_Tag >> m_Description >> m_Location >> m_Note;
    m_Supply.Serialize(ar, file);
    if (version >= 1) {
        ar >> m_RatingKind >> m_Rating;
    } else {
        double motorSize = 0.0, maximumKw = 0.0, mca = 0.0, fla = 0.0;
        ar >> motorSize >> maximumKw >> mca >> fla;
        if (ConvertOldRatings(motorSize, maximumKw, mca, fla, m_RatingKind, m_Rating))
            AddConversionNotice(file, ConversionNotice::ElectricalData);
    }
    ar >> m_Count;
}

CString CElectricalData::GetPowerByName(BYTE code)
{
    return NameOf(kPowerByNames, code);
}
CString CElectricalData::GetStarterByName(BYTE code)
{
    return NameOf(kProviderNames, code);
}
CString CElectricalData::GetDisconnectByName(BYTE code)
{
    return NameOf(kProviderNames, code);
}
CString CElectricalData::GetVsdByName(BYTE code)
{
    return NameOf(kVsdByNames, code);
}
CString CElectricalData::GetRatingKindName(BYTE code)
{
    return NameOf(kRatingKindNames, code);
}

const BYTE* CElectricalData::GetPowerByCodes()
{
    return kPowerByCodes;
}
const BYTE* CElectricalData::GetStarterByCodes()
{
    return kStarterByCodes;
}
const BYTE* CElectricalData::GetDisconnectByCodes()
{
    return kDisconnectByCodes;
}
const BYTE* CElectricalData::GetVsdByCodes()
{
    return kVsdByCodes;
}
const BYTE* CElectricalData::GetRatingKindCodes()
{
    return kRatingKindCodes;
}
