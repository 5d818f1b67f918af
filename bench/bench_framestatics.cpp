// The frame statics of a three-level portal (span 4000 mm, 20 point loads
// and 3 distributed loads): the whole chain, on the core and through the
// calculation form's steps, and the check of all five members as one paint
// of the editor runs it.
#include "bench_program.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "FrameChecks.h"
#include "FrameMemberCheck.h"
#include "FrameStatics.h"
#include "Pu_tx_de_fbu.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

#include <QTemporaryDir>

using namespace framestatics;

namespace {

// Its geometry repeats in bench_rows() and in the window texts set by bench_portal(folder), so a
// change here belongs there too. The forces differ: here they climb from 500 to 975, while the
// form's rows all carry 0.5.
FramePortal bench_portal()
{
    FramePortal p;
    p.variant = FrameVariant::Hung;
    p.levels = 3;
    p.E = 210000;
    p.post1 = p.post2 = {201.5, 40.3, 13.5};
    p.level[0] = {true, 1500, 100, {201.5, 40.3, 13.5}};
    p.level[1] = {true, 1000, 100, {201.5, 40.3, 13.5}};
    p.level[2] = {true, 500, 100, {201.5, 40.3, 13.5}};
    p.L1 = 4000;
    p.S1 = p.S2 = 1500;
    p.ceiling_y = 5000;
    p.post_height = 1800;
    p.EB1 = 1500;
    const int heights[3] = {1500, 1000, 500};
    // Load k goes to level k % 3, so the levels get 7, 7 and 6 loads. The last one stands at x =
    // 150 + 190 * 19 = 3760, still inside the span of 4000.
    for (int k = 0; k < 20; ++k)
        p.loads.push_back({150 + 190 * k, 5000 - heights[k % 3], 500.0 + 25 * k});
    for (int k = 0; k < 3; ++k) {
        // A distributed load enters the portal as a run of FrameLoad pieces in the same list as
        // the point loads.
        const std::vector<FrameLoad> pieces = distributed_load_pieces(200 + 1000 * k, 5000 - heights[k], 1350, 1500);
        p.loads.insert(p.loads.end(), pieces.begin(), pieces.end());
    }
    return p;
}

std::vector<LinePoint> bench_points(const BendingLine& line)
{
    // One point out for each point in, in the same order; an empty line gives an empty list.
    std::vector<LinePoint> out;
    for (const BendingPoint& p : line)
        out.push_back({p.pos, p.w, p.M});
    return out;
}

void BM_FrameChainCore(benchmark::State& state)
{
    const FramePortal p = bench_portal();
    for (auto _ : state)
        benchmark::DoNotOptimize(run_frame_statics(p));
}

void BM_FrameCheckCore(benchmark::State& state)
{
    // The statics run once, ahead of the timed loop, and the check inputs hold their own copies of
    // the bending lines, so the loop times the checks alone.
    const FrameResults r = run_frame_statics(bench_portal());
    PostCheckInput v1, v2;
    v1.line = bench_points(r.bending.V1);
    v2.line = bench_points(r.bending.V2);
    // 40.3 is the second section value of bench_portal(), and the 4000 given to the levels below
    // is its L1; they have to change together.
    v1.Wy = v2.Wy = 40.3;
    v1.n = v2.n = 6;
    v1.variant = v2.variant = ConnectorVariant::V80;
    LevelCheckInput e[3];
    const BendingLine* lines[3] = {&r.bending.E1, &r.bending.E2, &r.bending.E3};
    for (int i = 0; i < 3; ++i) {
        // Levels count from 1 in the check but from 0 in the array.
        e[i].level = i + 1;
        e[i].line = bench_points(*lines[i]);
        e[i].Wy = 40.3;
        e[i].S = 4000;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(check_frame_post(v1));
        benchmark::DoNotOptimize(check_frame_post(v2));
        for (const LevelCheckInput& in : e)
            benchmark::DoNotOptimize(check_frame_level(in));
    }
}

// The portal's rows in the element table; the form's steps read them.
void bench_rows()
{
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    // The query is closed while the connection empties the table behind it, and the reopening
    // starts it on no rows.
    q->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    q->Open();
    auto add = [q](const char* lk, double x, double y, double xl1, double kraft, double w15) {
        q->Append();
        q->FieldByName("LK").setAsString(QLatin1String(lk));
        q->FieldByName("Bauteil").setAsString(QStringLiteral("TP T 100"));
        q->FieldByName("X").setAsFloat(x);
        q->FieldByName("Y").setAsFloat(y);
        q->FieldByName("Y1").setAsFloat(y);
        q->FieldByName("XL1").setAsFloat(xl1);
        q->FieldByName("Kraft1").setAsFloat(kraft);
        q->FieldByName("W01").setAsFloat(100);
        q->FieldByName("W10").setAsFloat(40.3);
        q->FieldByName("W11").setAsFloat(201.5);
        q->FieldByName("W12").setAsFloat(10);
        q->FieldByName("W21").setAsFloat(210000);
        q->FieldByName("W13").setAsFloat(500);
        q->FieldByName("W14").setAsFloat(1000);
        q->FieldByName("W15").setAsFloat(w15);
        q->Post();
    };
    // The y values are the ceiling's 5000 less each level's distance: 5000 - 1500 = 3500 for the
    // first. The second post stands one span further on, at 500 + 4000 = 4500.
    add("TP_V1", 500, 5000, 1800, 0, 1500);
    add("TP_V2", 4500, 5000, 1800, 0, 1500);
    add("TP_E1", 500, 3500, 4000, 0, 1500);
    add("TP_E2", 500, 4000, 4000, 0, 1500);
    add("TP_E3", 500, 4500, 4000, 0, 1500);
    // These are finished y values, not distances from the ceiling as in bench_portal(). The x
    // values count from the first post at 500, so the first force at 650 matches the core's 150.
    const int heights[3] = {3500, 4000, 4500};
    for (int k = 0; k < 20; ++k)
        add("KF", 650 + 190 * k, heights[k % 3], 0, 0.5, 0);
    for (int k = 0; k < 3; ++k)
        add("QK", 700 + 1000 * k, heights[k], 1500, 0.5, 0);
}

void bench_form_steps()
{
    Tberechnung_DE* f = berechnung_DE;
    f->berechnung_Trastel->Click();
    f->mom_vergleich_Trastel->Click();
    f->biegung_Trastel->Click();
    f->Button7->Click();
}

// The windows on copies of the databases, with the portal from the ceiling
// (post 1800, span 4000, level 1 at 1500) and its loads.
void bench_portal(const QString& folder)
{
    // The windows have to exist before the lines below write into their fields.
    bench_program::start_windows(folder);
    datenformular->Edit3->setText("5000");
    konstruktionsauswahl->SP_UP_DE->setDown(true);
    PU_TX_DE_FB->Edit4->setText("1800");
    PU_TX_DE_FB->Edit5->setText("4000");
    PU_TX_DE_FB->Edit_EB1->setText("1500");
    bench_rows();
}

void BM_FrameChainForm(benchmark::State& state)
{
    QTemporaryDir dir;
    bench_portal(dir.path());
    for (auto _ : state)
        bench_form_steps();
    // Read before the forms are destroyed, since the count comes from a list on the form.
    state.counters["E1 lines"] = berechnung_DE->LB_E1->items().Count();
    // The library may call this function several times while it looks for an iteration count, and
    // each call starts the windows anew. They go here, while the temporary folder still exists; it
    // is removed when the function returns.
    destroy_all_forms();
}

void BM_FrameCheckForm(benchmark::State& state)
{
    QTemporaryDir dir;
    bench_portal(dir.path());
    // The checks receive just a key and a few measures, so the steps run once beforehand to leave
    // their results in the program.
    bench_form_steps();
    // One iteration covers all five members, so the time is for the whole frame and not for one
    // check.
    for (auto _ : state)
        for (const char* key : {"TP_V1", "TP_V2", "TP_E1", "TP_E2", "TP_E3"})
            check_frame_member(QLatin1String(key), 100, 100, 100, 4000);
    destroy_all_forms();
}

}  // namespace

BENCHMARK(BM_FrameChainCore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameChainForm)->Unit(benchmark::kMillisecond);
// Reported in microseconds, unlike the other three: divide by 1000 before comparing it with the
// check through the form.
BENCHMARK(BM_FrameCheckCore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameCheckForm)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench_program::run(argc, argv);
}
