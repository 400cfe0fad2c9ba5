// The drawing that the painting benchmarks repaint: a grid of components, 2 in apart, in a
// window of a typical size.
#pragma once

#include "model/CComponent.h"

class CProject;

namespace BenchDrawing {

constexpr int Columns = 100;
constexpr int Rows = 50;
constexpr double Spacing = 2.0;   // inches between neighbouring components
constexpr int WindowWidth = 1600; // pixels
constexpr int WindowHeight = 900; // pixels
constexpr int PixelsPerInch = 96;

// The zoom that fits the whole grid into the window.
double FitZoom();
// A first pass that builds the symbols and their annotations, then lays the annotations out, so
// that the timed repaints find them ready as the view does.
void PrepareForPainting(CProject& project);

} // namespace BenchDrawing

// A component showing one symbol.
class CBenchComponent : public CComponent {
public:
    CBenchComponent(CProject* project, WORD symbol) : CComponent(project), m_Symbol(symbol) {}
    WORD GetMasterId(const CComponent*) const override { return m_Symbol; }

private:
    WORD m_Symbol;
};
