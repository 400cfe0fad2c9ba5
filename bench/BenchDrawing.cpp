#include "bench/BenchDrawing.h"

#include "model/CAnnotationComponent.h"
#include "model/CMyDC.h"
#include "model/project/CProject.h"
#include "platform/ui/CRecordingDC.h"

#include <algorithm>

namespace BenchDrawing {

double FitZoom()
{
    const double width = Columns * Spacing + 1.0;
    const double height = Rows * Spacing + 1.0;
    return std::min(WindowWidth / (width * PixelsPerInch), WindowHeight / (height * PixelsPerInch));
}

void PrepareForPainting(CProject& project)
{
    CRecordingDC warmUp(CDeviceCaps::Screen(WindowWidth, WindowHeight, PixelsPerInch));
    {
        CMyDC dc(&warmUp, 1.0);
        project.Draw(dc);
    }
    for (CComponent* component : project.m_ComponentArray)
        for (CAnnotationComponent* annotation : component->m_AnnotationArray) {
            annotation->RebuildTexts();
            annotation->RecalcTextExtent();
        }
}

} // namespace BenchDrawing
