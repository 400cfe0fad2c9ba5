#include "model/CComponentMaster.h"

#include "common/CQuorvexFile.h"
#include "model/ArchiveVersions.h"
#include "model/CComponent.h"
#include "model/CControlsConnectPointsMaster.h"
#include "model/CDispObjEllipse.h"
#include "model/CDispObjLine.h"
#include "model/CDispObjPolygon.h"
#include "model/CDispObjPolyline.h"
#include "model/CDispObjRect.h"
#include "model/CDispObjRoundRect.h"
#include "model/CSymbolStore.h"
#include "model/project/ComponentFamilyTable.h"
#include "platform/core/CArchive.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CComponentMaster, CObject)

namespace {

constexpr const char* ClassName = "CComponentMaster";

// What the annotation codes of an old data file mean depends on the component class that the
// master id belongs to: the ExpandAnnotationCode of a prototype of that class, made in project.
// An id that no family claims, or whose class cannot be made yet, has none: the upgrade then
// deletes the symbol's annotation points.
AnnotationCodeExpander FindUpgradeExpander(CProject* project, WORD masterId)
{
    if (masterId > MasterId::LastDataFileId)
        return {};
    CComponent* prototype = GetComponentPrototype(project, masterId);
    if (!prototype)
        return {};
    return [prototype](CMyArray<WORD, WORD>& items, BYTE code) { prototype->ExpandAnnotationCode(items, code); };
}

// A new default-constructed T: in the store when there is one, else on its own.
template <class T>
T* MakeElement(CSymbolStore* store)
{
    return store ? store->Make<T>() : new T;
}

// The primitive class that a symbol accepts for the tag; null for any other tag. A bare point
// list (the common base of polygons and polylines) is not a primitive of its own.
CDispObj* CreatePrimitive(WORD tag, CSymbolStore* store)
{
    switch (tag) {
    case ClassTag::DispObjLine:
        return MakeElement<CDispObjLine>(store);
    case ClassTag::DispObjRect:
        return MakeElement<CDispObjRect>(store);
    case ClassTag::DispObjRoundRect:
        return MakeElement<CDispObjRoundRect>(store);
    case ClassTag::DispObjEllipse:
        return MakeElement<CDispObjEllipse>(store);
    case ClassTag::DispObjPolygon:
        return MakeElement<CDispObjPolygon>(store);
    case ClassTag::DispObjPolyline:
        return MakeElement<CDispObjPolyline>(store);
    default:
        return nullptr;
    }
}

} // namespace

CComponentMaster::CComponentMaster() = default;

CComponentMaster::CComponentMaster(WORD id) : m_MasterId(id) {}

CComponentMaster::~CComponentMaster()
{
    DeleteContents();
}

void CComponentMaster::DeleteContents()
{
    m_Variants.Clear();
    DeleteArrayElements(m_DispObjArray);
    DeleteArrayElements(m_ConnectPointMasterArray);
    delete m_pControlsConnectPointsMaster;
    m_pControlsConnectPointsMaster = nullptr;
    DeleteArrayElements(m_AnnotationPointArray);
    m_pStore.reset(); // after the records made in it
}

bool CComponentMaster::IsEmpty() const
{
    return m_DispObjArray.IsEmpty() && m_ConnectPointMasterArray.IsEmpty() && m_AnnotationPointArray.IsEmpty();
}

void CComponentMaster::Serialize(CArchive& ar, CQuorvexFile* file)
{
    const WORD current = ArchiveVersion::ComponentMaster;
    if (ar.IsStoring()) {
        file->AddObjectVersion(ClassTag::ComponentMaster, current);
        ar << m_MasterId;
        ar << m_Bounds.left << m_Bounds.top << m_Bounds.right << m_Bounds.bottom;
        StoreObjectArray(ar, file, m_DispObjArray);
        StoreObjectArray(ar, file, m_ConnectPointMasterArray);
        if (m_pControlsConnectPointsMaster) {
            ar << m_pControlsConnectPointsMaster->m_ClassTag;
            m_pControlsConnectPointsMaster->Serialize(ar, file);
        } else {
            ar << static_cast<WORD>(0);
        }
        StoreObjectArray(ar, file, m_AnnotationPointArray);
        return;
    }

    Read(ar, file, nullptr);
}

void CComponentMaster::Read(CArchive& ar, CQuorvexFile* file, const std::shared_ptr<CSymbolStore>& store)
{
    const WORD current = ArchiveVersion::ComponentMaster;
    const WORD version = file->GetObjectVersion(ClassTag::ComponentMaster);
    if (version > current)
        ThrowInvalidFileFormat(ar, version, current, ClassName);
    DeleteContents();
    m_pStore = store;

    ar >> m_MasterId;
    if (version == 0) {
        int width = 0; // hundredths
        int height = 0;
        ar >> width >> height;
        m_Bounds.SetRect(0.0, 0.0, width / 100.0, height / 100.0);
    } else if (version == 1) {
        double cx = 0.0;
        double cy = 0.0;
        ar >> cx >> cy;
        m_Bounds.SetRect(0.0, 0.0, cx, cy);
    } else {
        ar >> m_Bounds.left >> m_Bounds.top >> m_Bounds.right >> m_Bounds.bottom;
    }

    // Primitives: each made by the class its tag names, in the store when there is one, and in
    // the list before it reads itself, so that a failure part-way deletes it with the rest.
    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, sizeof(WORD)); // every entry holds at least its tag
    m_DispObjArray.SetSize(count);
    for (DWORD i = 0; i < count; ++i) {
        WORD tag = 0;
        ar >> tag;
        CDispObj* primitive = CreatePrimitive(tag, store.get());
        if (!primitive)
            ThrowInvalidFileFormat(ar, version, current, "CComponentMaster: m_DispObjArray: Unsupported Object Type");
        m_DispObjArray.SetAt(i, primitive);
        primitive->Read(ar, file, store.get());
    }

    // Port masters: an entry of tag 0 holds nothing and adds nothing.
    ar >> count;
    ar.CheckCount(count, sizeof(WORD));
    m_ConnectPointMasterArray.Reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        WORD tag = 0;
        ar >> tag;
        if (tag == 0)
            continue;
        if (tag != ClassTag::ConnectPointMaster)
            ThrowInvalidFileFormat(ar, version, current, "CComponentMaster: m_ConnectPointMasterArray: Unsupported Object Type");
        auto* portMaster = MakeElement<CConnectPointMaster>(store.get());
        m_ConnectPointMasterArray.Add(portMaster); // owned before it reads, so a failure frees it
        portMaster->Serialize(ar, file);
    }

    if (version >= 3) {
        WORD tag = 0;
        ar >> tag;
        if (tag != 0) {
            m_pControlsConnectPointsMaster = new CControlsConnectPointsMaster;
            m_pControlsConnectPointsMaster->Serialize(ar, file);
        }
    }

    // Annotation points: one that lists no item could never make an annotation, so it is
    // dropped here.
    ar >> count;
    ar.CheckCount(count, sizeof(WORD));
    m_AnnotationPointArray.Reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        WORD tag = 0;
        ar >> tag;
        if (tag != ClassTag::AnnotationPoint)
            ThrowInvalidFileFormat(ar, version, current, "CComponentMaster: m_AnnotationPointArray: Unsupported Object Type");
        auto point = std::make_unique<CAnnotationPoint>();
        point->Serialize(ar, file);
        if (!point->m_ItemIds.IsEmpty())
            m_AnnotationPointArray.Add(point.release());
    }
}

void CComponentMaster::UpdateExtent()
{
    CRectD extent(0.0, 0.0, 0.0, 0.0);
    bool first = true;
    for (const CDispObj* primitive : m_DispObjArray) {
        CRectD b;
        primitive->GetBounds(b);
        const bool area = primitive->IsKindOf(RUNTIME_CLASS(CDispObjRect)) || primitive->IsKindOf(RUNTIME_CLASS(CDispObjPoly));
        if (area && (b.Width() == 0.0 || b.Height() == 0.0))
            continue;
        if (first) {
            extent = b;
            first = false;
            continue;
        }
        extent.left = std::min(extent.left, b.left);
        extent.top = std::min(extent.top, b.top);
        extent.right = std::max(extent.right, b.right);
        extent.bottom = std::max(extent.bottom, b.bottom);
    }
    if (extent.IsRectEmpty())
        extent.SetRect(-0.005, -0.005, 0.005, 0.005);
    m_Bounds = extent;
}

void CComponentMaster::MoveOriginTo(double x, double y)
{
    const CPointD d(-x, -y);
    m_Bounds.OffsetRect(d);
    m_Variants.Clear();
    for (CDispObj* primitive : m_DispObjArray)
        primitive->Offset(d);
    for (CConnectPointMaster* port : m_ConnectPointMasterArray)
        port->m_DisplayData.m_Offset += d;
    for (CAnnotationPoint* point : m_AnnotationPointArray)
        point->m_Position += d;
}

void CComponentMaster::UpgradeAnnotationPoints(CProject* project)
{
    ExpandAnnotationCodes(FindUpgradeExpander(project, m_MasterId));
}

void CComponentMaster::ExpandAnnotationCodes(const AnnotationCodeExpander& expand)
{
    for (INT_PTR i = m_AnnotationPointArray.GetSize() - 1; i >= 0; --i) {
        CAnnotationPoint* point = m_AnnotationPointArray.GetAt(i);
        if (expand) {
            CMyArray<WORD, WORD> items;
            for (WORD code : point->m_ItemIds)
                expand(items, static_cast<BYTE>(code & 0xFF));
            if (!items.IsEmpty()) {
                point->m_ItemIds.Copy(items);
                continue;
            }
        }
        delete point;
        m_AnnotationPointArray.RemoveAt(i);
    }
}
