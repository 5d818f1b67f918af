// The support bracket and universal joint previews run on every pointer
// move over the editor canvas: support search past three plinths and the
// drawing into the preview box, in a construction of 200 elements. Goal:
// under 2 ms each.
#include "bench_program.h"

#include "ADODB.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "Datenmodul_SK.h"
#include "Datenmodul_UG.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "PaintControls.h"
#include "PlacementPreview.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

#include <QTemporaryDir>

namespace {

// Adds one element row to an open query; the caller owns the transaction around it. X and X1 get
// the same position, while Y1 is fixed at 2000, so the elements differ only in kind, name and x.
void append(TADOQuery* q, const char* lk, const QString& bauteil, double x)
{
    q->Append();
    q->FieldByName("LK").setAsString(QLatin1String(lk));
    q->FieldByName("Bauteil").setAsString(bauteil);
    q->FieldByName("X").setAsFloat(x);
    q->FieldByName("X1").setAsFloat(x);
    q->FieldByName("Y1").setAsFloat(2000);
    q->Post();
}

// Builds the whole scene in its constructor: windows and database copies first, then rows, then
// form texts, since each step uses what the one before has created. The folder is a member so that
// it outlives the constructor, as the open connection works on the copies in it.
struct Program {
    QTemporaryDir dir;
    Program()
    {
        bench_program::start_windows(dir.path());
        ZelPlan->Timer2->setTag(1);
        TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
        q->Open();
        // One transaction holds all rows, so the database commits once and not after each Post.
        DataModule1->ADOConnection_BE->BeginTrans();
        append(q, "WD", "Wand links", 0);
        // Even i gives UG and odd i gives SK, 50 apart: i = 3 is an SK at 150, the last, i = 198,
        // a UG at 9900. With the wall above that makes 200 rows.
        for (int i = 0; i < 199; ++i)
            append(q, i % 2 ? "SK" : "UG", i % 2 ? "SK 18" : "UG M10", 50.0 * i);
        DataModule1->ADOConnection_BE->CommitTrans();
        Statik1->Edit1->setText(QStringLiteral("50"));
        Statik1->Panel12->setCaption(QStringLiteral("200"));
        Statik1->Panel15->setCaption(QStringLiteral("600"));
        datenformular->lage0->setText(QStringLiteral("1000"));
        datenformular->Edit2->setText(QStringLiteral("8000"));
        datenformular->Edit3->setText(QStringLiteral("3000"));
        // The arrays run in parallel: index i picks the caption and the four fields of one plinth.
        const char* kinds[] = {"F", "D", "T"};
        TPanel* sockel[] = {datenformular->sockel1, datenformular->sockel2, datenformular->sockel3};
        TEdit* xs[] = {datenformular->Edit5, datenformular->Edit9, datenformular->Edit12};
        TEdit* bs[] = {datenformular->Edit7, datenformular->Edit10, datenformular->Edit13};
        TEdit* hs[] = {datenformular->Edit8, datenformular->Edit11, datenformular->Edit14};
        TEdit* ys[] = {datenformular->Edit15, datenformular->Edit16, datenformular->Edit17};
        // Centres the plinth values on x = 1000, 3000 and 5000. The middle one, D, gets 2700,
        // which is the 3000 of Edit3 less its own height of 300.
        for (int i = 0; i < 3; ++i) {
            sockel[i]->setCaption(QLatin1String(kinds[i]));
            xs[i]->setText(QString::number(1000 + 2000 * i));
            bs[i]->setText(QStringLiteral("600"));
            hs[i]->setText(QStringLiteral("300"));
            ys[i]->setText(i == 1 ? QStringLiteral("2700") : QStringLiteral("0"));
        }
        DataModule1->ADOQuery_SK_SK->Open();
        DataModule1->ADOQuery_SK_SU->Open();
        Graph01->resize(1300, 700);
        Graph01->Edit1->setText(QStringLiteral("2,5"));
    }
};

Program& program()
{
    // Built on the first call and kept until exit, so both preview benchmarks share one set of
    // windows and its state.
    static Program p;
    return p;
}

void BM_SupportBracketPreview(benchmark::State& state)
{
    program();
    Datenmodul_SK->Lage->setTag(4);  // down to the floor, past the floor plinth
    Datenmodul_SK->Edit1->setTag(1);
    int x = 500;
    for (auto _ : state) {
        Datenmodul_SK->Edit1->setText(QString::number(x));
        Datenmodul_SK->Panel4Click(nullptr);
        // Moves on by 37 so that successive passes differ: 500, 537 and so on up to 7012, then
        // back to 500, which makes 177 positions.
        x = x >= 7000 ? 500 : x + 37;
    }
}
BENCHMARK(BM_SupportBracketPreview)->Unit(benchmark::kMicrosecond);

void BM_UniversalJointPreview(benchmark::State& state)
{
    program();
    Datenmodul_UG->Lage->setTag(0);
    Datenmodul_UG->Edit1->setTag(1);
    int x = 500;
    for (auto _ : state) {
        Datenmodul_UG->Edit1->setText(QString::number(x));
        Datenmodul_UG->Panel4Click(nullptr);
        x = x >= 7000 ? 500 : x + 37;
    }
}
BENCHMARK(BM_UniversalJointPreview)->Unit(benchmark::kMicrosecond);

// Runs the search on a plain struct, without windows or database. The scene repeats the numbers
// that Program writes into the forms; change both together to keep the results comparable.
void BM_SupportSearchOnly(benchmark::State& state)
{
    SupportBracketScene s;
    s.scale = 50, s.y0 = 1000, s.rightWall = 8000, s.ceiling = 3000;
    s.plinths[0] = {'F', 1000, 600, 300, 0};
    s.plinths[1] = {'D', 3000, 600, 300, 2700};
    s.plinths[2] = {'T', 5000, 600, 300, 0};
    double x = 500;
    for (auto _ : state) {
        // One pass makes eight calls, so the reported time covers all eight values of R.
        for (int R : {20, 21, 22, 23, 10, 11, 12, 13})
            benchmark::DoNotOptimize(support_bracket_preview(s, R, x, int(x / 2) + 20));
        x = x >= 7000 ? 500 : x + 37;
    }
}
BENCHMARK(BM_SupportSearchOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench_program::run(argc, argv);
}
