// Painting of a construction of 200, 800 and 1 600 elements, to the
// off-screen report image and to the editor canvas. Goal: the editor canvas
// within one frame (16 ms) up to 1 600 elements.
#include "bench_program.h"

#include "ADODB.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
void append(TADOQuery* q, const char* lk, const QString& bauteil, double x,
            std::initializer_list<std::pair<const char*, double>> values)
{
    q->Append();
    q->FieldByName("LK").setAsString(QLatin1String(lk));
    q->FieldByName("Bauteil").setAsString(bauteil);
    q->FieldByName("X").setAsFloat(x);
    q->FieldByName("X1").setAsFloat(x);
    q->FieldByName("Y").setAsFloat(160);
    for (const auto& [name, v] : values)
        q->FieldByName(QLatin1String(name)).setAsFloat(v);
    q->Post();
}

// `rows` rows: the building, a rail of 10 cm per element and a mix of
// brackets, pipes and loads.
void build_construction(int rows)
{
    TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
    DataModule1->ADOConnection_BE->BeginTrans();
    while (!q->IsEmpty()) {
        q->First();
        q->Delete();
    }
    append(q, "WD", "Wand links", 0, {});
    append(q, "WD", "Fussboden", 0, {{"W04", 300}});
    append(q, "NC", "41/41/2,0", 0, {{"XL1", 0.1 * rows}, {"XL2", 41}});
    for (int i = 0; i < rows - 3; ++i) {
        const double x = 100.0 * i;
        switch (i % 6) {
        case 0: append(q, "WK", "WK 300/200", x, {{"Richtung", 0}}); break;
        case 1: append(q, "RR", "DN 100", x, {{"XL1", 114.3}, {"XL2", 3.6}, {"Kraft1", 0.5}}); break;
        case 2: append(q, "KF", "Kraft", x, {{"Kraft1", 1.5}}); break;
        case 3: append(q, "QK", "Streckenlast", x, {{"Kraft1", 1}, {"XL1", 300}}); break;
        case 4: append(q, "GW", "M10", x, {{"XL1", 300}, {"Richtung", 1}}); break;
        default: append(q, "FL", "Festlager", x, {}); break;
        }
    }
    DataModule1->ADOConnection_BE->CommitTrans();
}

struct Program {
    QTemporaryDir dir;
    int rows = 0;
    Program()
    {
        bench_program::start_windows(dir.path());
        ZelPlan->Timer2->setTag(1);
        DataModule1->ADOQuery_BE_ohne->Open();
        Graph01->resize(1300, 700);
    }
    void use(int n)
    {
        if (rows == n)
            return;
        rows = n;
        build_construction(n);
        Graph01->PaintBox1->Repaint();   // first paint writes the extents back
    }
};

Program& program(int rows)
{
    static Program p;
    p.use(rows);
    return p;
}

void BM_PaintReportImage(benchmark::State& state)
{
    program(int(state.range(0)));
    for (auto _ : state) {
        DBTeile->setTag(dtReport);
        Graph01->PaintBox1Paint(nullptr);
        DBTeile->setTag(dtEditor);
    }
    state.counters["rows"] = Graph01->last_paint_rows();
}
BENCHMARK(BM_PaintReportImage)->Unit(benchmark::kMillisecond)->Arg(200)->Arg(800)->Arg(1600);

// Goal: 1 600 elements within one frame, 16 ms; the construction reaches
// far past the canvas there, 800 elements fill it.
void BM_PaintEditorCanvas(benchmark::State& state)
{
    program(int(state.range(0)));
    for (auto _ : state)
        Graph01->PaintBox1->Repaint();
    state.counters["rows"] = Graph01->last_paint_rows();
}
BENCHMARK(BM_PaintEditorCanvas)->Unit(benchmark::kMillisecond)->Arg(200)->Arg(800)->Arg(1600);
}  // namespace

int main(int argc, char** argv)
{
    return bench_program::run(argc, argv);
}
