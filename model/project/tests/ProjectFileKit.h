// Helpers of the project-file tests: a file object that carries the project and its conversion
// notices as the project file does, every family the program registers, test-only classes for the
// tags whose families are not built (registered with the class factory by the fixture), and
// whole-project store and load.
#pragma once

#include "common/CQuorvexFile.h"
#include "components/families/Families.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CProjectShapeLine.h"
#include "model/ConversionNotice.h"
#include "model/project/CProject.h"
#include "model/project/ProjectClassFactory.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace ProjectFileKit {

using Bytes = std::vector<BYTE>;

// The file a project is read from or written to: it answers the project and passes the notices
// of the objects it reads into the project's conversion-notice flags.
class CProjectTestFile : public CQuorvexFile, public CConversionNoticeSink {
public:
    explicit CProjectTestFile(CProject* project) : m_pProject(project) {}
    CProject* GetProject() const override { return m_pProject; }
    void AddConversionNotice(DWORD bits) override { m_pProject->m_ConversionNotices |= bits; }
    CProject* m_pProject;
};

// Tags the tests give their stand-ins (the families of these tags are not built).
constexpr WORD BoilerTag = 0x1003;
constexpr WORD OldImposedHeatingTag = 0x1020;
constexpr WORD ImposedLoadTag = 0x1027;

// A component with a value of its own, which on loading raises the notice bits it was given.
class CTestBoiler : public CComponent {
public:
    explicit CTestBoiler(CProject* project, WORD tag = BoilerTag) : CComponent(project) { m_ClassTag = tag; }
    CTestBoiler(const CTestBoiler&) = default;
    CComponent* Clone() const override { return new CTestBoiler(*this); }
    using CComponent::Serialize;
    void Serialize(CArchive& ar, CQuorvexFile* file) override
    {
        CComponent::Serialize(ar, file);
        if (ar.IsStoring()) {
            ar << m_Rating << m_RaiseNotices;
        } else {
            ar >> m_Rating >> m_RaiseNotices;
            AddConversionNotice(file, m_RaiseNotices);
        }
    }
    double m_Rating = 0.0;    // MBH
    DWORD m_RaiseNotices = 0; // ConversionNotice bits raised when read
};

// Makers and the upgrade of the stand-ins: an old imposed heating load becomes an imposed load
// with its position and its rating.
inline CObject* MakeBoiler(CProject* project)
{
    return new CTestBoiler(project);
}
inline CObject* MakeOldImposedHeating(CProject* project)
{
    return new CTestBoiler(project, OldImposedHeatingTag);
}
inline CObject* MakeImposedLoad(CProject* project)
{
    return new CTestBoiler(project, ImposedLoadTag);
}
inline CComponent* UpgradeOldImposedHeating(CComponent* read, CQuorvexFile*)
{
    auto* load = new CTestBoiler(read->m_pProject, ImposedLoadTag);
    load->SetPosition(read->GetPosition());
    load->m_Rating = static_cast<CTestBoiler*>(read)->m_Rating;
    return load;
}

// Enters every family the program registers and the stand-ins; withdraws the stand-ins when it
// goes (their tags belong to no family that is built).
class RegisteredClasses {
public:
    RegisteredClasses()
    {
        RegisterAllFamilies();
        ProjectClassFactory::RegisterClass(BoilerTag, MakeBoiler);
        ProjectClassFactory::RegisterClass(OldImposedHeatingTag, MakeOldImposedHeating);
        ProjectClassFactory::RegisterClass(ImposedLoadTag, MakeImposedLoad);
        ProjectClassFactory::RegisterUpgrade(OldImposedHeatingTag, UpgradeOldImposedHeating);
    }
    ~RegisteredClasses()
    {
        for (WORD tag : {BoilerTag, OldImposedHeatingTag, ImposedLoadTag})
            ProjectClassFactory::RegisterClass(tag, nullptr);
        ProjectClassFactory::RegisterUpgrade(OldImposedHeatingTag, nullptr);
    }
    RegisteredClasses(const RegisteredClasses&) = delete;
    RegisteredClasses& operator=(const RegisteredClasses&) = delete;
};

// The project's content as its Serialize writes it, with the file's version table.
struct Stored {
    Bytes m_Bytes;
    std::vector<CObjectVersion> m_Table;
};

inline Stored Store(CProject& project)
{
    CProjectTestFile file(&project);
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        project.Serialize(ar, &file);
        ar.Close();
    }
    Stored out;
    out.m_Bytes.assign(mem.GetData(), mem.GetData() + mem.GetLength());
    for (INT_PTR i = 0; i < file.GetVersionTable().GetSize(); ++i)
        out.m_Table.push_back(file.GetVersionTable()[i]);
    return out;
}

// Loads the content into the project with the table; returns the bytes left unread.
inline ULONGLONG Load(CProject& project, const Bytes& bytes, const std::vector<CObjectVersion>& table)
{
    CProjectTestFile file(&project);
    for (const CObjectVersion& entry : table)
        file.AddObjectVersion(entry.m_Tag, entry.m_Version);
    CMemFile mem(bytes.data(), bytes.size());
    CArchive ar(&mem, CArchive::load);
    project.Serialize(ar, &file);
    return ar.GetRemaining();
}

} // namespace ProjectFileKit
