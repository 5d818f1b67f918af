// The ceiling chain as the recalculation clicks it on the calculation form:
// a 6 m rail on 8 anchors, a distributed load over the whole rail and 20
// point loads, from the element table to the rows of the anchor overview,
// the texts of every list and grid included (painting not measured).
#include "bench_program.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "Dialogs.h"
#include "Duebelu.h"
#include "Grids.h"
#include "StdCtrls.h"
#include "Zelpl01.h"
#include "datenmodul1.h"

#include <QTemporaryDir>

#include <memory>

namespace {

void ceiling_bench_row(TADOQuery* q, const char* lk, double x, std::initializer_list<std::pair<const char*, double>> values)
{
    q->Append();
    q->FieldByName("LK").setAsString(QLatin1String(lk));
    q->FieldByName("Bauteil").setAsString(QStringLiteral("41/41/2,5"));
    q->FieldByName("X").setAsFloat(x);
    q->FieldByName("X1").setAsFloat(x);
    for (const auto& [name, v] : values)
        q->FieldByName(QLatin1String(name)).setAsFloat(v);
    q->Post();
}

struct CeilingProgram {
    QTemporaryDir dir;
    std::unique_ptr<ScriptedDialogHost> host;
    CeilingProgram()
    {
        bench_program::start_windows(dir.path());
        host = std::make_unique<ScriptedDialogHost>();
        TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
        q->Open();
        DataModule1->ADOConnection_BE->BeginTrans();
        ceiling_bench_row(q, "NC7", 0, {{"XL1", 6.0}, {"XL2", 41}, {"W10", 3.3}, {"W11", 7.1}, {"W12", 2.5}, {"W21", 210000}});
        for (int i = 0; i < 8; ++i)
            ceiling_bench_row(q, "BA", 150 + 820 * i, {});
        ceiling_bench_row(q, "QK", 0, {{"XL1", 6000}, {"Kraft1", 0.25}});
        for (int i = 0; i < 20; ++i)
            ceiling_bench_row(q, "KF", 90 + 295 * i, {{"Kraft1", 0.4 + 0.05 * i}});
        DataModule1->ADOConnection_BE->CommitTrans();
        q->Close();
        q->Open();
    }
};

void BM_CeilingChainOnTheForm(benchmark::State& state)
{
    static CeilingProgram program;
    Tberechnung_DE* f = berechnung_DE;
    for (auto _ : state)
        for (TButton* b : {f->berechnung_DE_AN_a, f->biegung_a, f->mom_korr, f->kraft_anker})
            b->Click();
    state.counters["xyz_lines"] = f->LB_XYZ->items().Count();
    state.counters["anchor_rows"] = Duebel->StringGrid1->rowCount() - 2;
    state.counters["messages"] = double(program.host->messages().size());
}
BENCHMARK(BM_CeilingChainOnTheForm)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    return bench_program::run(argc, argv);
}
