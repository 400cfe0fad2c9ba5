// Points and sizes of drawn objects that only a damaged or hostile file holds: beyond the
// drawing's range (where the device arithmetic would overflow) or not finite. Each reader refuses
// the file where it reads such a value, with the invalid-format message.
#include "model/project/CProject.h"

#include "model/CAnnotationConnector.h"
#include "model/CAnnotationText.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/CControlsViewportSource.h"
#include "model/CFloorPlanDetail.h"
#include "model/CFloorPlanDoor.h"
#include "model/CFloorPlanSkylight.h"
#include "model/CFloorPlanWall.h"
#include "model/CFloorPlanWindow.h"
#include "model/CPDF.h"
#include "model/CProjectShapeGroup.h"
#include "model/CProjectShapeLine.h"
#include "model/CProjectShapeLineArrow.h"
#include "model/CProjectShapePolyline.h"
#include "model/CProjectShapePolylineArrow.h"
#include "model/CProjectShapeRect.h"
#include "model/CProjectShapeRoundRect.h"
#include "model/GeometryD.h"
#include "model/project/tests/ProjectFileKit.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>

namespace DamagedCoordinatesTest {

// A drawn object of the project that carries the value in one of its stored fields.
struct ReaderCase {
    const char* name;
    const char* reader; // the class whose reader must refuse the value
    std::function<void(CProject&, double)> add;
    // The field as the loaded project holds it.
    std::function<double(const CProject&)> read;
    // What the loaded field holds for a value the reader accepts, where the object keeps its
    // own rule on the field; without one, the value itself.
    std::function<double(double)> kept = nullptr;
};

// The element of a project list at the index, as its class.
template <class T, class TArray> const T& At(const TArray& array, INT_PTR index = 0)
{
    const T* element = dynamic_cast<const T*>(array.GetAt(index));
    if (!element)
        throw std::runtime_error("the list does not hold the object at that place");
    return *element;
}

CComponent* AddComponent(CProject& project, const CPointD& at)
{
    auto* component = new CComponent(&project);
    component->SetPosition(at);
    project.InsertComponent(component, nullptr);
    return component;
}

CFloorPlanWall* AddWall(CProject& project, const CPointD& start, const CPointD& end)
{
    auto* wall = new CFloorPlanWall(&project, start, end);
    project.InsertFloorPlanWallAt(wall, static_cast<int>(project.m_FloorPlanWallArray.GetSize()));
    return wall;
}

void AddShape(CProject& project, CProjectShape* shape)
{
    project.InsertProjectShapeAt(shape, static_cast<int>(project.m_ProjectShapeArray.GetSize()));
}

template <class Opening> void AddOpening(CProject& project, const CPointD& start, const CPointD& end, double height)
{
    auto* opening = new Opening(&project);
    opening->m_Start = start;
    opening->m_End = end;
    opening->m_Height = height;
    project.InsertFloorPlanObjAt(opening, static_cast<int>(project.m_FloorPlanObjArray.GetSize()));
}

const ReaderCase ReaderCases[] = {
    // Floor plan.
    {"wall start x", "CFloorPlanWall", [](CProject& p, double v) { AddWall(p, CPointD(v, 0.0), CPointD(120.0, 0.0)); },
     [](const CProject& p) { return At<CFloorPlanWall>(p.m_FloorPlanWallArray).m_Start.x; }},
    {"wall end y", "CFloorPlanWall", [](CProject& p, double v) { AddWall(p, CPointD(0.0, 0.0), CPointD(120.0, v)); },
     [](const CProject& p) { return At<CFloorPlanWall>(p.m_FloorPlanWallArray).m_End.y; }},
    {"wall height", "CFloorPlanWall",
     [](CProject& p, double v) { AddWall(p, CPointD(0.0, 0.0), CPointD(120.0, 0.0))->m_Height = v; },
     [](const CProject& p) { return At<CFloorPlanWall>(p.m_FloorPlanWallArray).m_Height; }},
    {"wall below-grade height", "CFloorPlanWall",
     [](CProject& p, double v) { AddWall(p, CPointD(0.0, 0.0), CPointD(120.0, 0.0))->m_BelowGradeHeight = v; },
     [](const CProject& p) { return At<CFloorPlanWall>(p.m_FloorPlanWallArray).m_BelowGradeHeight; },
     // Never more than the wall's height, 96 in.
     [](double v) { return std::min(v, 96.0); }},
    {"door end x", "CFloorPlanDoor",
     [](CProject& p, double v) { AddOpening<CFloorPlanDoor>(p, CPointD(0.0, 0.0), CPointD(v, 0.0), 80.0); },
     [](const CProject& p) { return At<CFloorPlanDoor>(p.m_FloorPlanObjArray).m_End.x; }},
    {"door height", "CFloorPlanDoor",
     [](CProject& p, double v) { AddOpening<CFloorPlanDoor>(p, CPointD(0.0, 0.0), CPointD(36.0, 0.0), v); },
     [](const CProject& p) { return At<CFloorPlanDoor>(p.m_FloorPlanObjArray).m_Height; }},
    {"window start y", "CFloorPlanWindow",
     [](CProject& p, double v) { AddOpening<CFloorPlanWindow>(p, CPointD(0.0, v), CPointD(36.0, 0.0), 48.0); },
     [](const CProject& p) { return At<CFloorPlanWindow>(p.m_FloorPlanObjArray).m_Start.y; }},
    {"window height", "CFloorPlanWindow",
     [](CProject& p, double v) { AddOpening<CFloorPlanWindow>(p, CPointD(0.0, 0.0), CPointD(36.0, 0.0), v); },
     [](const CProject& p) { return At<CFloorPlanWindow>(p.m_FloorPlanObjArray).m_Height; }},
    {"skylight centre", "CFloorPlanSkylight",
     [](CProject& p, double v) {
         auto* skylight = new CFloorPlanSkylight(&p);
         skylight->m_Centre = CPointD(10.0, v);
         p.InsertFloorPlanObjAt(skylight, 0);
     },
     [](const CProject& p) { return At<CFloorPlanSkylight>(p.m_FloorPlanObjArray).m_Centre.y; }},
    {"skylight width", "CFloorPlanSkylight",
     [](CProject& p, double v) {
         auto* skylight = new CFloorPlanSkylight(&p);
         skylight->m_Width = v;
         p.InsertFloorPlanObjAt(skylight, 0);
     },
     [](const CProject& p) { return At<CFloorPlanSkylight>(p.m_FloorPlanObjArray).m_Width; }},
    {"floor-plan detail width", "CFloorPlanDetail",
     [](CProject& p, double v) {
         auto* detail = new CFloorPlanDetail(&p, true, v, 96.0);
         detail->SetPosition(CPointD(10.0, 10.0));
         p.InsertComponent(detail, nullptr);
     },
     [](const CProject& p) { return At<CFloorPlanDetail>(p.m_ComponentArray).m_Width; }},
    // Shapes, one field of each kind of reader.
    {"line end", "CProjectShapeLine",
     [](CProject& p, double v) {
         auto* line = new CProjectShapeLine(&p);
         line->m_End = CPointD(v, 2.0);
         AddShape(p, line);
     },
     [](const CProject& p) { return At<CProjectShapeLine>(p.m_ProjectShapeArray).m_End.x; }},
    {"outline width of a shape", "CProjectShape",
     [](CProject& p, double v) {
         auto* line = new CProjectShapeLine(&p);
         line->m_LineWidth = v;
         AddShape(p, line);
     },
     [](const CProject& p) { return At<CProjectShapeLine>(p.m_ProjectShapeArray).m_LineWidth; }},
    {"arrow length", "CProjectShapeLineArrow",
     [](CProject& p, double v) {
         auto* arrow = new CProjectShapeLineArrow(&p);
         arrow->m_ArrowLength = v;
         AddShape(p, arrow);
     },
     [](const CProject& p) { return At<CProjectShapeLineArrow>(p.m_ProjectShapeArray).m_ArrowLength; }},
    {"polyline arrow half width", "CProjectShapePolylineArrow",
     [](CProject& p, double v) {
         auto* arrow = new CProjectShapePolylineArrow(&p);
         arrow->m_Points.Add(CPointD(0.0, 0.0));
         arrow->m_Points.Add(CPointD(5.0, 0.0));
         arrow->m_ArrowHalfWidth = v;
         AddShape(p, arrow);
     },
     [](const CProject& p) { return At<CProjectShapePolylineArrow>(p.m_ProjectShapeArray).m_ArrowHalfWidth; }},
    {"third polyline vertex", "CProjectShapePoly",
     [](CProject& p, double v) {
         auto* polyline = new CProjectShapePolyline(&p);
         polyline->m_Points.Add(CPointD(0.0, 0.0));
         polyline->m_Points.Add(CPointD(5.0, 0.0));
         polyline->m_Points.Add(CPointD(5.0, v));
         AddShape(p, polyline);
     },
     [](const CProject& p) { return At<CProjectShapePolyline>(p.m_ProjectShapeArray).m_Points[2].y; }},
    {"rectangle corner", "CProjectShapeRect",
     [](CProject& p, double v) {
         auto* rect = new CProjectShapeRect(&p);
         rect->m_Rect = CRectD(0.0, 0.0, 4.0, v);
         AddShape(p, rect);
     },
     [](const CProject& p) { return At<CProjectShapeRect>(p.m_ProjectShapeArray).m_Rect.bottom; }},
    {"rounded corner size", "CProjectShapeRoundRect",
     [](CProject& p, double v) {
         auto* rect = new CProjectShapeRoundRect(&p);
         rect->m_Rect = CRectD(0.0, 0.0, 4.0, 4.0);
         rect->m_CornerSize = CSizeD(0.2, v);
         AddShape(p, rect);
     },
     [](const CProject& p) { return At<CProjectShapeRoundRect>(p.m_ProjectShapeArray).m_CornerSize.cy; },
     // Kept within the 4 in square: from 0.001 in to its side less 0.001 in.
     [](double v) { return std::clamp(v, 0.001, 3.999); }},
    {"line inside a group", "CProjectShapeLine",
     [](CProject& p, double v) {
         auto* line = new CProjectShapeLine(&p);
         line->m_Start = CPointD(v, v);
         auto* group = new CProjectShapeGroup(&p);
         group->m_Array.Add(line);
         AddShape(p, group);
     },
     [](const CProject& p) { return At<CProjectShapeLine>(At<CProjectShapeGroup>(p.m_ProjectShapeArray).m_Array).m_Start.x; }},
    // Annotations, viewports and components.
    {"annotation offset", "CAnnotation",
     [](CProject& p, double v) {
         auto* text = new CAnnotationText(&p);
         text->m_Offset = CPointD(v, 1.0);
         p.InsertAnnotation(text);
     },
     [](const CProject& p) { return At<CAnnotationText>(p.m_AnnotationArray).m_Offset.x; }},
    {"connector annotation segment", "CAnnotationConnector",
     [](CProject& p, double v) {
         CComponent* a = AddComponent(p, CPointD(0.0, 0.0));
         CComponent* b = AddComponent(p, CPointD(10.0, 0.0));
         auto* connector = new CConnector(&p);
         connector->SetEnds(a, 0, b, 0);
         p.InsertConnector(connector);
         auto* label = new CAnnotationConnector(&p);
         label->m_pOwner = connector;
         label->m_SegmentStart = CPointD(0.0, 0.0);
         label->m_SegmentEnd = CPointD(v, 0.0);
         p.InsertAnnotation(label);
     },
     [](const CProject& p) { return At<CAnnotationConnector>(p.m_AnnotationArray).m_SegmentEnd.x; }},
    {"controls viewport region", "CControlsViewportSource",
     [](CProject& p, double v) {
         auto* source = new CControlsViewportSource(&p);
         source->m_Rect = CRectD(v, 0.0, 20.0, 10.0);
         p.InsertControlsViewportAt(source, 0);
     },
     [](const CProject& p) { return At<CControlsViewportSource>(p.m_ControlsViewportArray).m_Rect.left; }},
    {"component size factor", "CComponent",
     [](CProject& p, double v) { AddComponent(p, CPointD(1.0, 1.0))->m_SizeFactorY = v; },
     [](const CProject& p) { return At<CComponent>(p.m_ComponentArray).m_SizeFactorY; }},
};

TEST(DamagedCoordinates, EveryReaderOfADrawnPointOrSizeRefusesAValueBeyondTheDrawing)
{
    ProjectFileKit::RegisteredClasses classes;
    struct Value {
        const char* name;
        double value; // in (a ratio for the size factor)
        bool accepted;
    };
    // 2.2e7 in is 2.2e9 hundredths: past the largest int of the device.
    const Value values[] = {{"at the limit", MaxDrawingCoordinate, true},
                            {"negative limit", -MaxDrawingCoordinate, true},
                            {"just beyond", MaxDrawingCoordinate * 1.000001, false},
                            {"device overflow", -2.2e7, false},
                            {"infinite", std::numeric_limits<double>::infinity(), false},
                            {"not a number", std::numeric_limits<double>::quiet_NaN(), false}};
    for (const ReaderCase& test : ReaderCases) {
        for (const Value& value : values) {
            SCOPED_TRACE(std::string(test.name) + ", " + value.name);
            ProjectFileKit::Stored stored;
            {
                CProject project;
                test.add(project, value.value);
                stored = ProjectFileKit::Store(project);
            }
            CMessageBoxRecorder boxes;
            CProject loaded;
            if (value.accepted) {
                ProjectFileKit::Load(loaded, stored.m_Bytes, stored.m_Table);
                EXPECT_EQ(0u, boxes.Entries().size());
                EXPECT_EQ(test.kept ? test.kept(value.value) : value.value, test.read(loaded));
                continue;
            }
            try {
                ProjectFileKit::Load(loaded, stored.m_Bytes, stored.m_Table);
                ADD_FAILURE() << "the file was read";
            } catch (const CUserException& e) {
                // The refusal comes from the reader of the damaged field, not from a later one
                // that the damage happened to disturb.
                EXPECT_EQ(0, e.m_Diagnostic.Find(CString(test.reader) + ": ")) << e.m_Diagnostic.GetString();
            }
            ASSERT_EQ(1u, boxes.Entries().size());
            EXPECT_NE(-1, boxes.Entries()[0].text.Find("the file format is invalid"));
        }
    }
}

TEST(DamagedCoordinates, AConnectorAnnotationsFractionThatIsNotANumberRefusesTheFile)
{
    // Fractions far off the segment are legal (the annotation is then drawn at its middle), but
    // not a number passes every comparison and would reach the device.
    ProjectFileKit::RegisteredClasses classes;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [name, fx, fy, accepted] :
         {std::tuple{"far off", 1.0e9, -1.0e9, true}, std::tuple{"x not a number", nan, 0.5, false},
          std::tuple{"y infinite", 0.5, std::numeric_limits<double>::infinity(), false}}) {
        SCOPED_TRACE(name);
        ProjectFileKit::Stored stored;
        {
            CProject project;
            CComponent* a = AddComponent(project, CPointD(0.0, 0.0));
            CComponent* b = AddComponent(project, CPointD(10.0, 0.0));
            auto* connector = new CConnector(&project);
            connector->SetEnds(a, 0, b, 0);
            project.InsertConnector(connector);
            auto* label = new CAnnotationConnector(&project);
            label->m_pOwner = connector;
            label->m_FractionX = fx;
            label->m_FractionY = fy;
            project.InsertAnnotation(label);
            stored = ProjectFileKit::Store(project);
        }
        CMessageBoxRecorder boxes;
        CProject loaded;
        if (accepted) {
            ProjectFileKit::Load(loaded, stored.m_Bytes, stored.m_Table);
            ASSERT_EQ(1, loaded.m_AnnotationArray.GetSize());
            continue;
        }
        EXPECT_THROW(ProjectFileKit::Load(loaded, stored.m_Bytes, stored.m_Table), CUserException);
        EXPECT_EQ(1u, boxes.Entries().size());
    }
}

TEST(DamagedCoordinates, AConnectorAnnotationFarOffASegmentAcrossTheDrawingStaysAtItsEdge)
{
    // The segment spans the drawing: x from -1e6 to 1e6 in, y 5 in throughout.
    struct Case {
        const char* name;
        double fraction;
        double x; // in
    };
    for (const Case& test : {Case{"a quarter along", 0.25, -5.0e5},    // -1e6 + 0.25 * 2e6
                             Case{"at the limit", 20.0, 1.0e6},        // -1e6 + 20 * 2e6 = 3.9e7: kept at 1e6
                             Case{"back at the limit", -20.0, -1.0e6}, // -1e6 - 20 * 2e6: kept at -1e6
                             Case{"beyond the limit", 21.0, 0.0}}) {   // taken as the middle
        SCOPED_TRACE(test.name);
        CProject project;
        CAnnotationConnector label(&project);
        label.m_SegmentStart = CPointD(-MaxDrawingCoordinate, 5.0);
        label.m_SegmentEnd = CPointD(MaxDrawingCoordinate, 5.0);
        label.m_FractionX = test.fraction;
        label.m_FractionY = test.fraction;
        CPointD reference;
        label.GetOwnerReference(reference);
        EXPECT_DOUBLE_EQ(test.x, reference.x);
        EXPECT_DOUBLE_EQ(5.0, reference.y);
    }
}

TEST(DamagedCoordinates, APDFPagesOffsetOrScaleBeyondTheDrawingRefusesTheFile)
{
    // The background records are read with the project's settings; the mapping reader alone.
    struct Case {
        const char* name;
        std::function<void(CPDFMapping&)> damage;
        bool accepted;
    };
    const Case cases[] = {
        {"offsets and scale at the limit",
         [](CPDFMapping& m) {
             m.SetOffsetY(-MaxDrawingCoordinate);
             m.m_OffsetX = MaxDrawingCoordinate;
             m.m_Scale = MaxDrawingCoordinate;
         },
         true},
        {"offset x beyond", [](CPDFMapping& m) { m.m_OffsetX = 3.0e7; }, false},
        {"offset y not a number", [](CPDFMapping& m) { m.m_OffsetY = std::numeric_limits<double>::quiet_NaN(); },
         false},
        {"scale infinite", [](CPDFMapping& m) { m.m_Scale = std::numeric_limits<double>::infinity(); }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CProject project;
        ProjectFileKit::CProjectTestFile file(&project);
        CPDFMapping written;
        written.m_Column = 2;
        test.damage(written);
        CMemFile mem;
        {
            CArchive ar(&mem, CArchive::store);
            written.Serialize(ar, &file);
            ar.Close();
        }
        const ProjectFileKit::Bytes bytes(mem.GetData(), mem.GetData() + mem.GetLength());
        CMemFile in(bytes.data(), bytes.size());
        CArchive ar(&in, CArchive::load);
        CMessageBoxRecorder boxes;
        CPDFMapping read;
        if (test.accepted) {
            read.Serialize(ar, &file);
            EXPECT_FALSE(read != written);
            continue;
        }
        EXPECT_THROW(read.Serialize(ar, &file), CUserException);
        EXPECT_EQ(1u, boxes.Entries().size());
    }
}

} // namespace DamagedCoordinatesTest
