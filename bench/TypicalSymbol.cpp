#include "bench/TypicalSymbol.h"

#include "model/CAnnotationPoint.h"
#include "model/CComponentMaster.h"
#include "model/CConnectPointMaster.h"
#include "model/CControlsConnectPointsMaster.h"
#include "model/CDispObjEllipse.h"
#include "model/CDispObjLine.h"
#include "model/CDispObjPolygon.h"
#include "model/CDispObjPolyline.h"
#include "model/CDispObjRect.h"
#include "model/CDispObjRoundRect.h"
#include "model/CQuorvexDataFile.h"

CComponentMaster* MakeTypicalSymbol(WORD id, std::mt19937& random)
{
    std::uniform_real_distribution<double> coordinate(-0.5, 0.5);
    std::uniform_int_distribution<int> primitiveCount(10, 40);
    std::uniform_int_distribution<int> portCount(2, 12);
    std::uniform_int_distribution<int> annotationCount(1, 3);
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<int> pointCount(3, 8);
    std::uniform_int_distribution<int> colourCode(0, 3);
    const auto point = [&]() { return CPointD(coordinate(random), coordinate(random)); };

    auto* master = new CComponentMaster(id);
    const int primitives = primitiveCount(random);
    for (int i = 0; i < primitives; ++i) {
        const CPointD a = point();
        const CPointD b = point();
        const CRectD r(a.x, a.y, b.x, b.y);
        CPointDArray points;
        CDispObj* primitive = nullptr;
        switch (kind(random)) {
        case 0:
            primitive = new CDispObjLine(a, b);
            break;
        case 1:
            primitive = new CDispObjRect(r);
            break;
        case 2:
            primitive = new CDispObjRoundRect(r, CPointD(0.05, 0.05));
            break;
        case 3:
            primitive = new CDispObjEllipse(r);
            break;
        case 4:
            for (int k = pointCount(random); k > 0; --k)
                points.Add(point());
            primitive = new CDispObjPolygon(CPointD(0, 0), points);
            break;
        default:
            for (int k = pointCount(random); k > 0; --k)
                points.Add(point());
            primitive = new CDispObjPolyline(CPointD(0, 0), points);
            break;
        }
        // A few primitives carry a colour of their own, most a palette code.
        if (colourCode(random) == 0) {
            primitive->m_PenColourCode = 0;
            primitive->m_PenColour = 0x336699;
        }
        master->m_DispObjArray.Add(primitive);
    }
    const int ports = portCount(random);
    for (int i = 0; i < ports; ++i) {
        auto* port = new CConnectPointMaster;
        port->m_PortIndex = i;
        port->m_DisplayData.m_Direction = static_cast<BYTE>(1 + i % 4);
        port->m_DisplayData.m_Offset = point();
        master->m_ConnectPointMasterArray.Add(port);
    }
    if (id % 2 == 0) {
        master->m_pControlsConnectPointsMaster = new CControlsConnectPointsMaster;
        master->m_pControlsConnectPointsMaster->m_Area = CRectD(-0.2, -0.6, 0.2, -0.6);
    }
    const int annotations = annotationCount(random);
    for (int i = 0; i < annotations; ++i) {
        CMyArray<WORD, WORD> items;
        for (int k = 0; k <= i; ++k)
            items.Add(static_cast<WORD>(2 + k));
        master->m_AnnotationPointArray.Add(new CAnnotationPoint(point(), AnnotationAnchor::BottomCenter, items));
    }
    master->UpdateExtent();
    return master;
}

void FillWithTypicalSymbols(CQuorvexDataFile& file, unsigned seed)
{
    std::mt19937 random(seed);
    file.DeleteMasters();
    file.m_ComponentMasterArray.SetSize(CQuorvexDataFile::SlotCount);
    for (int id = 0; id < CQuorvexDataFile::SlotCount; ++id)
        file.m_ComponentMasterArray.SetAt(id, MakeTypicalSymbol(static_cast<WORD>(id), random));
}
