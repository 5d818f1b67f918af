// A full recalculation of a calculable construction of 200 elements (a
// 10 m rail on eleven bearings with point loads, pipes and distributed
// loads), from the click to the end of the run; painting is left to the
// event loop and so not measured. Once in the fire case, then each stage
// on its own. Goal: the whole chain within 2 ms.
#include "bench_program.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "PaintControls.h"
#include "RecalcStages.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "progress.h"
#include "speicher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {
void append(TADOQuery* q, const char* lk, const QString& bauteil, double x,
            std::initializer_list<std::pair<const char*, double>> values)
{
    q->Append();
    q->FieldByName("LK").setAsString(QLatin1String(lk));
    q->FieldByName("Bauteil").setAsString(bauteil);
    q->FieldByName("X").setAsFloat(x);
    q->FieldByName("X1").setAsFloat(x);
    for (const auto& [name, v] : values)
        q->FieldByName(QLatin1String(name)).setAsFloat(v);
    q->Post();
}

void build_construction()
{
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    DataModule1->ADOConnection_BE->BeginTrans();
    append(q, "MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", 10.0}});
    for (int i = 0; i <= 10; ++i)
        append(q, i == 10 ? "FL" : "LL", QString(), 1000.0 * i, {});
    for (int i = 0; i < 188; ++i) {
        const double x = 25.0 + 53.0 * i;
        switch (i % 4) {
        case 0:
        case 1: append(q, "KF", QString(), x, {{"Kraft1", 0.05}, {"Richtung", 0}}); break;
        case 2: append(q, "RR", QStringLiteral("DN 50"), x, {{"Kraft1", 0.04}, {"XL1", 60.3}, {"XL2", 2.9}}); break;
        default: append(q, "QK", QString(), x, {{"XL1", 40}, {"Kraft1", 0.2}}); break;
        }
    }
    DataModule1->ADOConnection_BE->CommitTrans();
}

struct Program {
    QTemporaryDir dir;
    std::unique_ptr<ScriptedDialogHost> host;
    Program()
    {
        bench_program::start_windows(dir.path());
        install_language_sources();
        host = std::make_unique<ScriptedDialogHost>();
        ZelPlan->Timer2->setTag(1);
        DataModule1->ADOQuery_BE_ohne->Open();
        build_construction();
        Statik1->konstruk->setCaption(QStringLiteral("0"));
        datenformular->Edit2->setText(QStringLiteral("10000"));
        ZelPlan->SpeedButton28->setDown(true);
    }
};

Program& program()
{
    static Program p;
    return p;
}

void counters(benchmark::State& state)
{
    state.counters["abschn"] = DataModule1->ADOQuery_BE_ABSCHN->RecordCount();
    state.counters["kraft"] = DataModule1->ADOQuery_BE_KRAFT->RecordCount();
    // The deflection list's lines (counted without making their texts).
    state.counters["lines"] = speicher->ListB_XYV->items().Count();
    state.counters["progress"] = progress->ProgressBar1->position();
    state.counters["grid_rows"] = KBelastungen->StringGrid1->rowCount();
    state.counters["auto_on"] = ZelPlan->SpeedButton28->down() ? 1 : 0;
    state.counters["messages"] = double(program().host->messages().size());
}

void full_run()
{
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28Click(nullptr);
    // The warnings memo shows its lines by the time anyone looks at it:
    // whatever the memo still has to do for that belongs to the run.
    Statik1->Memo1->plainTextEdit();
}

void BM_Recalculation(benchmark::State& state)
{
    program();
    ZelPlan->feuer->setTag(0);
    Statik1->Image_brand->setVisible(false);
    for (auto _ : state)
        full_run();
    counters(state);
}
BENCHMARK(BM_Recalculation)->Unit(benchmark::kMillisecond);

void BM_RecalculationFireCase(benchmark::State& state)
{
    program();
    ZelPlan->feuer->setTag(1);
    Statik1->Image_brand->setVisible(true);
    Statik1->RG_brand->setVisible(true);
    for (auto _ : state)
        full_run();
    counters(state);
    state.counters["fire_results"] = ZelPlan->feuer1->tag();
    ZelPlan->feuer->setTag(0);
    Statik1->Image_brand->setVisible(false);
}
BENCHMARK(BM_RecalculationFireCase)->Unit(benchmark::kMillisecond);

// The stages one by one, each after a full run has prepared its inputs.
template <typename Stage>
void stage(benchmark::State& state, Stage run)
{
    program();
    full_run();
    for (auto _ : state)
        run();
    counters(state);
}

void BM_StageC1(benchmark::State& s) { stage(s, [] { Graph01->C1Click(nullptr); }); }
void BM_StageC2n1(benchmark::State& s) { stage(s, [] { Graph01->BitBtn2Click(nullptr); }); }
void BM_StageC3(benchmark::State& s) { stage(s, [] { Graph01->BitBtn12Click(nullptr); }); }
void BM_StageC6(benchmark::State& s) { stage(s, [] { Graph01->C6Click(nullptr); }); }
void BM_StageBuckling(benchmark::State& s) { stage(s, [] { ZelPlan->knick_BelastClick(nullptr); }); }
void BM_StageC7(benchmark::State& s) { stage(s, [] { Graph01->C7Click(nullptr); }); }
void BM_StageBearings(benchmark::State& s) { stage(s, [] { ZelPlan->K_BelastClick(nullptr); }); }
void BM_StageLimits(benchmark::State& s) { stage(s, [] { check_support_force_limits(nullptr); }); }
// The fire-case evaluation on its own, after a full run in the fire case.
void BM_StageFire(benchmark::State& s)
{
    program();
    ZelPlan->feuer->setTag(1);
    Statik1->Image_brand->setVisible(true);
    Statik1->RG_brand->setVisible(true);
    stage(s, [] { evaluate_fire_case(nullptr); });
    s.counters["fire_results"] = ZelPlan->feuer1->tag();
    ZelPlan->feuer->setTag(0);
    Statik1->Image_brand->setVisible(false);
}
BENCHMARK(BM_StageC1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageC2n1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageC3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageC6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageBuckling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageC7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageBearings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageLimits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageFire)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv)
{
    return bench_program::run(argc, argv);
}
