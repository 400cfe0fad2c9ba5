// Cost of the program's own steps, without a display: start-up to an idle main window with an
// empty project (application start, main frame, data file, New, one idle pass), and opening a
// project of n components and n connectors through the document (held file, load, frame and
// view, idle pass) against reading the same file alone. The bars: start-up well under 1 s; the
// open at most the file's read time plus 200 ms at n = 20,000.
#include "app/AppIds.h"
#include "app/CQuorvexApp.h"
#include "app/CQuorvexDoc.h"
#include "app/CQuorvexProjectFile.h"
#include "components/families/Families.h"
#include "model/CComponent.h"
#include "model/CConnector.h"
#include "model/project/CProject.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CDocManager.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CMDIFrameWnd.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path Scratch()
{
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "vt_app_bench_XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        ::setenv("XDG_DATA_HOME", pattern.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
        return fs::path(pattern);
    }();
    return folder;
}

std::unique_ptr<CQuorvexApp> StartApp()
{
    auto app = std::make_unique<CQuorvexApp>();
    app->SetRootFolder(CString((Scratch() / "profile").string()));
    app->SetProfileVersion();
    app->m_strHelpPath = CString(VT_BINARY_DIR) + "/vantrel.chm";
    app->m_strRuntimeFolder = CString(Scratch().string());
    app->m_bShowSplash = false;
    const char* argv[] = {"vantrel"};
    app->SetCommandLine(1, argv);
    if (!app->InitInstance())
        return nullptr;
    return app;
}

struct Quiet {
    Quiet()
    {
        SetMessageBoxHandler([](const CString&, const CString&, UINT type) { return DefaultMessageBoxAnswer(type); });
        RegisterAllFamilies();
    }
};

void BM_StartUpToIdleWithEmptyProject(benchmark::State& state)
{
    static Quiet quiet;
    for (auto _ : state) {
        auto app = StartApp();
        if (!app) {
            state.SkipWithError("start-up failed");
            return;
        }
        app->m_pMainWnd->ExecuteCommand(ID_FILE_NEW);
        app->RunIdle();
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}

fs::path ProjectOf(int n)
{
    const fs::path path = Scratch() / ("project" + std::to_string(n) + ".vantrel");
    if (fs::exists(path))
        return path;
    CQuorvexProjectFile file(nullptr, true);
    CProject& project = *file.GetProject();
    for (int i = 0; i < n; ++i) {
        auto* component = new CComponent(&project);
        component->SetPosition(CPointD(2.0 * (i % 200), 2.0 * (i / 200)));
        project.m_ComponentArray.Add(component);
    }
    for (int i = 0; i < n; ++i) {
        auto* connector = new CConnector(&project);
        CComponent* from = project.m_ComponentArray[i];
        CComponent* to = project.m_ComponentArray[(i + 1) % n];
        connector->m_pStartComponent = from;
        connector->m_nStartPort = 0;
        connector->m_pEndComponent = to;
        connector->m_nEndPort = 1;
        connector->m_Route.Add(from->GetPosition());
        connector->m_Route.Add(to->GetPosition());
        project.m_ConnectorArray.Add(connector);
    }
    project.RebuildObjectIndexes();
    CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&out, CArchive::store);
    file.Serialize(ar);
    ar.Close();
    out.Close();
    return path;
}

void BM_ReadProjectFileAlone(benchmark::State& state)
{
    static Quiet quiet;
    const fs::path path = ProjectOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto file = std::make_unique<CQuorvexProjectFile>(nullptr, true);
        CFile in(path.c_str(), CFile::modeRead);
        CArchive ar(&in, CArchive::load);
        file->Serialize(ar);
        if (file->GetProject()->m_ComponentArray.GetSize() != state.range(0))
            state.SkipWithError("wrong component count");
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
}

void BM_OpenProjectInTheProgram(benchmark::State& state)
{
    static Quiet quiet;
    const fs::path path = ProjectOf(static_cast<int>(state.range(0)));
    auto app = StartApp();
    if (!app) {
        state.SkipWithError("start-up failed");
        return;
    }
    for (auto _ : state) {
        CDocument* doc = app->OpenDocumentFile(path.c_str());
        app->RunIdle();
        auto* project = doc ? dynamic_cast<CQuorvexDoc*>(doc)->GetProject() : nullptr;
        if (!project || project->m_ComponentArray.GetSize() != state.range(0)) {
            state.SkipWithError("open failed");
            return;
        }
        state.PauseTiming();
        doc->OnCloseDocument();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_StartUpToIdleWithEmptyProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadProjectFileAlone)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProjectInTheProgram)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
