// Cost of the coordination outputs: an equipment schedule of many pumps laid out and filled, and
// reports of many data sets written as plain text and as RTF.
#include "components/pumps/CPump.h"
#include "components/pumps/RegisterPumps.h"
#include "model/project/CProject.h"
#include "reports/CEquipmentSchedule.h"
#include "reports/CFileFormatASCII.h"
#include "reports/CFileFormatDXF.h"
#include "reports/CFileFormatQP.h"
#include "reports/CFileFormatRTF.h"
#include "reports/CFileFormatXLS.h"
#include "reports/CReport.h"
#include "reports/CReportSection.h"
#include "reports/CSchedulePage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string TempPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

// Pumps without flanges tagged in a shuffled order, brought up to date, outside any network.
std::vector<std::unique_ptr<CPump>> MakePumps(CProject& project, int count)
{
    std::vector<std::unique_ptr<CPump>> pumps;
    pumps.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto pump = std::make_unique<CPump>(&project, 0, static_cast<BYTE>(i % 7));
        CString tag;
        tag.Format("P-%d", (i * 7919) % count + 1);
        pump->SetUserTag(tag);
        pump->m_Flow[0] = 10.0 + i % 300;
        pump->m_TotalHeadLoss[0] = 5.0 + i % 90;
        pump->m_Flanges = 0; // one schedule row each, no flange page
        pump->m_Coordination = CoordinationKind::EquipmentSchedule;
        pump->m_bModified = false;
        pumps.push_back(std::move(pump));
    }
    return pumps;
}

// The pages' grids as plain text through the writer base: one line of tab-separated cell texts per
// grid row, pages in name order.
bool WriteScheduleAsText(const CSchedule& schedule, const char* path)
{
    CFileFormat file(path, true);
    if (!file.Open())
        return false;
    std::vector<CSchedulePage*> pages;
    schedule.GetSortedPagesByName(pages, 0);
    for (const CSchedulePage* page : pages) {
        for (int r = 0; r < page->GetGridRowCount(); ++r) {
            for (int c = 0; c < page->GetColumnCount(); ++c) {
                if (c > 0)
                    file.WriteByte('\t');
                file.WriteString(page->Cell(r, c).m_Text);
            }
            file.WriteString("\r\n");
            // The buffer grows by what is written and 1000 bytes: writers flush line by line.
            file.Flush();
        }
    }
    return file.Close();
}

// Every pump adds itself, its page is laid out and filled, and the schedule is written as plain
// text.
void BM_ScheduleFilledAndWritten(benchmark::State& state)
{
    RegisterPumps();
    CProject project(nullptr);
    const auto pumps = MakePumps(project, static_cast<int>(state.range(0)));
    const std::string path = TempPath("vt_schedule_bench.txt");
    for (auto _ : state) {
        CEquipmentSchedule schedule(&project);
        for (const auto& pump : pumps)
            pump->AddToReport(&schedule);
        schedule.FillPages();
        benchmark::DoNotOptimize(WriteScheduleAsText(schedule, path.c_str()));
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScheduleFilledAndWritten)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A filled schedule of count pump rows written by one of the workbook and drawing writers.
template <class Write>
void WriteFilledSchedule(benchmark::State& state, const char* name, Write write)
{
    RegisterPumps();
    CProject project(nullptr);
    const auto pumps = MakePumps(project, static_cast<int>(state.range(0)));
    CEquipmentSchedule schedule(&project);
    for (const auto& pump : pumps)
        pump->AddToReport(&schedule);
    schedule.FillPages();
    const std::string path = TempPath(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(write(path.c_str(), schedule));
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ScheduleAsDxf(benchmark::State& state)
{
    WriteFilledSchedule(state, "vt_schedule_bench.dxf", [](const char* path, CSchedule& schedule) {
        CFileFormatDXF writer(path, true);
        return writer.WriteSchedule(schedule, false);
    });
}
BENCHMARK(BM_ScheduleAsDxf)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ScheduleAsBiff5(benchmark::State& state)
{
    WriteFilledSchedule(state, "vt_schedule_bench.xls", [](const char* path, CSchedule& schedule) {
        CFileFormatXLS writer(path, true);
        return writer.WriteSchedule(schedule);
    });
}
BENCHMARK(BM_ScheduleAsBiff5)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ScheduleAsQuattro(benchmark::State& state)
{
    WriteFilledSchedule(state, "vt_schedule_bench.wb1", [](const char* path, CSchedule& schedule) {
        CFileFormatQP writer(path, true);
        return writer.WriteSchedule(schedule);
    });
}
BENCHMARK(BM_ScheduleAsQuattro)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A report of count data sets in sections of 50: a tag line, season values with units, a text
// to escape, a flagged value and an equipment break.
std::unique_ptr<CReport> MakeReport(CProject& project, int count)
{
    auto report = std::make_unique<CReport>(&project);
    CReportSection* section = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 50 == 0) {
            section = new CReportSection;
            report->AddSection(section, nullptr);
            section->AddSeasonHeadings("Section");
        }
        CReportDataSet* set = section->AddDataSet("Flow (System, Component)");
        const double flows[2] = {10.0 + i % 300, 20.0 + i % 200};
        set->AddQuantityPair(1101, flows);
        set->AddText(0, "a\\b {caf\xC3\xA9}", i % 2 == 0);
        if (i % 10 == 9)
            section->AddEquipmentBreak();
    }
    for (CReportSection* s : report->GetSections()) {
        for (CReportDataSet* set : s->GetDataSets()) {
            if (set)
                set->Complete();
        }
    }
    return report;
}

template <class Writer>
void WriteReport(benchmark::State& state, const char* name)
{
    CProject project(nullptr);
    project.m_UnitSystem.m_bShowBoth = TRUE;
    const auto report = MakeReport(project, static_cast<int>(state.range(0)));
    const std::string path = TempPath(name);
    for (auto _ : state) {
        Writer writer(path.c_str(), true);
        benchmark::DoNotOptimize(writer.WriteReport(report.get()));
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReportAsText(benchmark::State& state)
{
    WriteReport<CFileFormatASCII>(state, "vt_reports_bench.txt");
}
BENCHMARK(BM_ReportAsText)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ReportAsRtf(benchmark::State& state)
{
    WriteReport<CFileFormatRTF>(state, "vt_reports_bench.rtf");
}
BENCHMARK(BM_ReportAsRtf)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
