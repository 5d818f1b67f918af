// Whole recalculation runs held to their recorded outcome: the rows of the
// calculation tables, every text, cell, list line and tag of every window,
// and the messages. A change of any figure, even in its last digit, fails
// here; the recordings stand in golden/ next to this file.
//
// PONTIX_GOLDEN_WRITE=<folder> writes the recordings instead of comparing
// (only when a change of results is intended and checked by hand).
#include "testmain.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"

#include <QCryptographicHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>

using namespace pontix_test;

namespace {

// Long values are kept as their size, hash and ends, so the recordings stay
// small but still say where a difference lies.
QString golden_compact(const QStringList& lines)
{
    // Up to 40 lines are written out in full, each on its own indented line. An empty list gives
    // an empty string, so the entry ends at its equals sign.
    if (lines.size() <= 40) {
        QString s;
        for (const QString& l : lines)
            s += QStringLiteral("\n    ") + l;
        return s;
    }
    QString s = QStringLiteral(" [%1 lines]").arg(lines.size());
    // A hash per block of 500 lines narrows a difference down.
    for (int from = 0; from < lines.size(); from += 500) {
        QCryptographicHash h(QCryptographicHash::Sha1);
        for (int i = from; i < std::min<int>(from + 500, int(lines.size())); ++i) {
            // The line break is hashed with the text, otherwise "ab", "c" and "a", "bc" would give
            // the same block hash.
            h.addData(lines[i].toUtf8());
            h.addData("\n");
        }
        s += QStringLiteral("\n    block %1: %2").arg(from).arg(QString::fromLatin1(h.result().toHex()));
    }
    // At least 41 lines get this far, so the first five and the last five exist and do not
    // overlap.
    for (int i = 0; i < 5; ++i)
        s += QStringLiteral("\n    ") + lines[i];
    s += QStringLiteral("\n    ...");
    for (int i = int(lines.size()) - 5; i < lines.size(); ++i)
        s += QStringLiteral("\n    ") + lines[i];
    return s;
}

// Turns a data set into one header line of field names and one line per row, cells joined by "|".
// It walks the query itself, so the cursor stands at the end afterwards and a caller must not
// count on its current row.
QStringList golden_table(TDataSet& q)
{
    QStringList rows;
    rows << q.FieldNames().join(QLatin1Char('|'));
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList cells;
        // The ID is replaced by "#", so a row that differs only in its number compares equal. Rows
        // keep the order in which the query delivers them.
        for (int f = 0; f < q.FieldCount(); ++f)
            cells << (q.Fields(f).FieldName() == QLatin1String("ID") ? QStringLiteral("#") : q.Fields(f).AsString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Writes one widget as "path.what = value" entries and then descends into its children. The casts
// are separate ifs, so a widget contributes an entry for every type it matches. A long value
// remains a single entry with line breaks inside it.
void golden_widget(QWidget* w, const QString& path, QStringList& out, const QString& skip)
{
    auto put = [&](const QString& what, const QString& value) {
        // An entry whose text contains skip is dropped as a whole. The caller passes the path of
        // the temporary program folder, which is different on every start and could not match a
        // recording.
        if (!skip.isEmpty() && value.contains(skip))
            return;
        out << path + QLatin1Char('.') + what + QStringLiteral(" =") + value;
    };
    // Single values get a space after the equals sign; compacted lists bring their own line break
    // or " [" along.
    auto one = [&](const QString& what, const QString& value) { put(what, QLatin1Char(' ') + value); };
    if (auto* c = dynamic_cast<TControl*>(w)) {
        one(QStringLiteral("caption"), c->caption());
        one(QStringLiteral("tag"), QString::number(c->tag()));
    }
    if (auto* e = dynamic_cast<TEdit*>(w))
        one(QStringLiteral("text"), e->text());
    if (auto* m = dynamic_cast<TMemo*>(w))
        put(QStringLiteral("lines"), golden_compact(m->lines().list()));
    if (auto* l = dynamic_cast<TListBox*>(w))
        put(QStringLiteral("items"), golden_compact(l->items().list()));
    if (auto* b = dynamic_cast<TComboBox*>(w)) {
        one(QStringLiteral("text"), b->text());
        put(QStringLiteral("items"), golden_compact(b->items().list()));
    }
    if (auto* r = dynamic_cast<TRadioGroup*>(w))
        one(QStringLiteral("index"), QString::number(r->itemIndex()));
    if (auto* c = dynamic_cast<TCheckBox*>(w))
        one(QStringLiteral("checked"), QString::number(c->checked()));
    if (auto* b = dynamic_cast<TSpeedButton*>(w))
        one(QStringLiteral("down"), QString::number(b->down()));
    if (auto* g = dynamic_cast<TStringGrid*>(w)) {
        QStringList rows;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->colCount(); ++c)
                cells << g->cells(c, r);
            // Empty cells at the end of a row, and below that empty rows at the end of the grid,
            // are cut off. A grid that merely grows by blank rows or columns therefore records the
            // same; gaps in the middle remain visible.
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            rows << cells.join(QLatin1Char('|'));
        }
        while (!rows.isEmpty() && rows.last().isEmpty())
            rows.removeLast();
        put(QStringLiteral("cells"), golden_compact(rows));
    }
    // Siblings of the same name are told apart by a counter: the first keeps the bare name, the
    // next are "name#1", "name#2". Unnamed ones share "?". The numbers follow the order of
    // children(), so inserting an unnamed widget renames the paths of those behind it.
    QHash<QString, int> seen;
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child)
            continue;
        const QString name = child->objectName().isEmpty() ? QStringLiteral("?") : child->objectName();
        const int n = seen[name]++;
        golden_widget(child, path + QLatin1Char('/') + name + (n ? QStringLiteral("#%1").arg(n) : QString()), out,
                      skip);
    }
}

}  // namespace

// Qt Test calls the slots in the order of their declaration, and the windows live from
// initTestCase to cleanupTestCase. Each run therefore starts from the window state the previous
// one left, and changing the order of runs can change recordings.
class TestGoldenRuns : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void runs();
    void opened_rail_keeps_the_catalogue_modulus();

private:
    void run_and_compare(const QString& name);
    QStringList recording() const;
    // Whole window entries, path and value together, as they stood before the first run.
    QSet<QString> baseline_;
    // Both folders are deleted with the test object, thus only after cleanupTestCase has destroyed
    // the forms.
    QTemporaryDir dir_;
    QTemporaryDir program_;
    std::unique_ptr<ScriptedDialogHost> host_;
    // Differences are collected over all runs and reported once at the end, so one deviating
    // construction does not hide the others.
    QStringList failures_;
};

void TestGoldenRuns::initTestCase()
{
    QVERIFY(start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);
    // The recordings and the StrToFloat calls further down depend on the decimal comma, so it is
    // fixed here instead of being taken from the machine.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    WERBUNG->Edit1->setText(program_.path());
    QDir(program_.path()).mkpath(QStringLiteral("Samples"));
    QDir(program_.path()).mkpath(QStringLiteral("Data"));
    const QDir shipped(QDir(source_dir()).filePath(QStringLiteral("data/install/Samples")));
    for (const QString& name : shipped.entryList(QDir::Files))
        QVERIFY(QFile::copy(shipped.filePath(name), program_.filePath("Samples/" + name)));
    // recording() reads the messages from host_, so a host must exist before the baseline is
    // taken.
    host_ = std::make_unique<ScriptedDialogHost>();
    // The main window with the editor, as the user has them: the painting
    // sets the construction kind.
    ZelPlan->resize(1280, 900);
    ZelPlan->Show();
    Graph01->resize(1100, 650);
    Graph01->Show();
    // What the windows show before any run is left out of the recordings.
    const QStringList start = recording();
    // Since entries are compared with their value, a widget that a run sets back to its starting
    // value disappears from that run's recording.
    baseline_ = QSet<QString>(start.begin(), start.end());
}

void TestGoldenRuns::cleanupTestCase()
{
    host_.reset();
    destroy_all_forms();
}

// Collects messages, calculation tables and window entries, in that order. Although const, it
// moves the cursors of the queries and opens and closes the QK query with its connection.
QStringList TestGoldenRuns::recording() const
{
    QStringList out;
    out << QStringLiteral("messages:");
    for (const auto& m : host_->messages())
        out << QStringLiteral("  ") + m.caption + QStringLiteral(": ") + m.text;
    for (auto [name, q] : {std::pair{"abschn", DataModule1->ADOQuery_BE_ABSCHN},
                           std::pair{"kraft", DataModule1->ADOQuery_BE_KRAFT},
                           std::pair{"ohne", DataModule1->ADOQuery_BE_ohne}}) {
        out << QLatin1String(name) + QLatin1Char(':');
        if (q->Active())
            for (const QString& r : golden_table(*q))
                out << QStringLiteral("  ") + r;
    }
    DataModule1->ADOConnection_KR->setConnected(true);
    TADOQuery* qk = DataModule1->ADOQuery_BE_QK;
    qk->Open();
    out << QStringLiteral("QK:");
    for (const QString& r : golden_table(*qk))
        out << QStringLiteral("  ") + r;
    qk->Close();
    DataModule1->ADOConnection_KR->setConnected(false);

    QList<QWidget*> tops = QApplication::topLevelWidgets();
    // topLevelWidgets() promises no order, so the windows are sorted by name to put their entries
    // at the same place in every recording.
    std::stable_sort(tops.begin(), tops.end(),
                     [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    QHash<QString, int> seen;
    for (QWidget* w : tops) {
        if (!dynamic_cast<TForm*>(w))
            continue;
        const int n = seen[w->objectName()]++;
        QStringList entries;
        golden_widget(w, w->objectName() + (n ? QStringLiteral("#%1").arg(n) : QString()), entries,
                      program_.path());
        for (const QString& e : entries)
            if (!baseline_.contains(e))
                out << e;
    }
    return out;
}

// Does one recalculation and compares its recording line by line with golden/<name>.txt, or writes
// that file. A failed QVERIFY in here leaves only this method; runs() carries on with the next
// construction.
void TestGoldenRuns::run_and_compare(const QString& name)
{
    // A fresh host limits the recorded messages to this calculation; those from opening a sample
    // are gone.
    host_ = std::make_unique<ScriptedDialogHost>();
    // The handler is called directly, which does not press the button, so its down state is set by
    // hand first.
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28->setTag(0);
    ZelPlan->SpeedButton28Click(nullptr);
    // The result diagrams fill the read-out panels when they paint.
    Graph01->PaintBox4->Repaint();
    Graph01->PaintBox5->Repaint();
    // Entries may contain line breaks. Joining and splitting again gives one element per text
    // line, as reading the file does.
    const QStringList got = recording().join(QLatin1Char('\n')).split(QLatin1Char('\n'));

    const QString writeTo = qEnvironmentVariable("PONTIX_GOLDEN_WRITE");
    if (!writeTo.isEmpty()) {
        // The folder must already exist, since QFile does not create it. Nothing is compared in
        // this mode.
        QFile f(QDir(writeTo).filePath(name + QStringLiteral(".txt")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(got.join(QLatin1Char('\n')).toUtf8() + '\n');
        return;
    }
    QFile f(QDir(source_dir()).filePath(QStringLiteral("tests/planning/statics_golden/golden/") + name
                                        + QStringLiteral(".txt")));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    QStringList expected = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // The file ends with a line break, so "a\nb\n" splits into "a", "b" and an empty element that
    // was never recorded.
    if (!expected.isEmpty() && expected.last().isEmpty())
        expected.removeLast();
    // Lines are compared by position, so one inserted line shifts all that follow; twelve
    // differences per run are enough to find the place.
    int shown = 0;
    for (int i = 0; i < std::max(got.size(), expected.size()) && shown < 12; ++i) {
        const QString g = i < got.size() ? got[i] : QStringLiteral("<none>");
        const QString e = i < expected.size() ? expected[i] : QStringLiteral("<none>");
        if (g != e) {
            failures_ << name + QStringLiteral(" line %1:\n  got      %2\n  expected %3").arg(i + 1).arg(g, e);
            ++shown;
        }
    }
}

// The benchmark's construction of 200 elements, then the same in the fire
// case, then shipped samples of several kinds.
void TestGoldenRuns::runs()
{
    TADOQuery* q = ohne();
    q->Open();
    // One transaction holds all 200 inserts: the rail, eleven bearings and 188 loads.
    DataModule1->ADOConnection_BE->BeginTrans();
    auto add = [q](const char* lk, const QString& bauteil, double x, std::initializer_list<std::pair<const char*, double>> values) {
        q->Append();
        q->FieldByName("LK").setAsString(QLatin1String(lk));
        q->FieldByName("Bauteil").setAsString(bauteil);
        q->FieldByName("X").setAsFloat(x);
        q->FieldByName("X1").setAsFloat(x);
        for (const auto& [field, v] : values)
            q->FieldByName(QLatin1String(field)).setAsFloat(v);
        q->Post();
    };
    add("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", 10.0}});
    for (int i = 0; i <= 10; ++i)
        add(i == 10 ? "FL" : "LL", QString(), 1000.0 * i, {});
    for (int i = 0; i < 188; ++i) {
        // The loads run from 25 to 25 + 53 * 187 = 9936 and stay on the 10000 long rail. One meets
        // a bearing: i = 75 gives 4000, a distributed load.
        const double x = 25.0 + 53.0 * i;
        switch (i % 4) {
        case 0:
        case 1: add("KF", QString(), x, {{"Kraft1", 0.05}, {"Richtung", 0}}); break;
        case 2: add("RR", QStringLiteral("DN 50"), x, {{"Kraft1", 0.04}, {"XL1", 60.3}, {"XL2", 2.9}}); break;
        default: add("QK", QString(), x, {{"XL1", 40}, {"Kraft1", 0.2}}); break;
        }
    }
    DataModule1->ADOConnection_BE->CommitTrans();
    Statik1->konstruk->setCaption(QStringLiteral("0"));
    datenformular->Edit2->setText(QStringLiteral("10000"));
    ZelPlan->feuer->setTag(0);
    Statik1->Image_brand->setVisible(false);
    run_and_compare(QStringLiteral("rail200"));

    // No rows are added in between: the fire run works on the construction as the first run left
    // it.
    ZelPlan->feuer->setTag(1);
    Statik1->Image_brand->setVisible(true);
    Statik1->RG_brand->setVisible(true);
    run_and_compare(QStringLiteral("rail200_fire"));
    ZelPlan->feuer->setTag(0);
    Statik1->Image_brand->setVisible(false);

    const struct {
        int number;
        const char* name;
    } samples[] = {{2, "KH02"}, {3, "KH03"}, {4, "KH04"}, {5, "KH05"}, {7, "KH07"}, {11, "KV11"},
                   {21, "KF21"}, {22, "KF22"}, {23, "KF23"}, {24, "KF24"}};
    for (const auto& s : samples) {
        ZelPlan->SB_4S->setDown(true);
        ZelPlan->SB_4C->setDown(false);
        host_ = std::make_unique<ScriptedDialogHost>();
        ZelPlan->open_sample(s.number);
        // Painting sets the construction kind, so the drawing must be painted after opening and
        // before the calculation.
        Graph01->PaintBox1->Repaint();
        run_and_compare(QLatin1String(s.name));
    }
    // Checked only after the last run, so the message lists the differences of all constructions.
    QVERIFY2(failures_.isEmpty(), qPrintable(failures_.join(QLatin1Char('\n'))));
}

// The wall construction of the pipe-run sample, opened as the user opens
// it: its rail (41/62/2,5, Wy 7.07506 cm^3 in the catalogue) keeps the
// catalogue's section modulus, and the shown bending stress is the shown
// largest moment divided by it (N*m / cm^3 = N/mm^2). With the modulus
// rounded to 7.08 on opening it showed 141,8 for 1003,7 / 7.07506 = 141,87.
void TestGoldenRuns::opened_rail_keeps_the_catalogue_modulus()
{
    ZelPlan->SB_4S->setDown(true);
    ZelPlan->SB_4C->setDown(false);
    host_ = std::make_unique<ScriptedDialogHost>();
    ZelPlan->open_sample(2);
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    // Without this flag the test would pass if no NC7 row existed, as the comparisons in the loop
    // would never run.
    bool rail = false;
    for (ohne->First(); !ohne->Eof(); ohne->Next())
        if (ohne->FieldByName(QStringLiteral("LK")).AsString() == QLatin1String("NC7")) {
            QCOMPARE(ohne->FieldByName(QStringLiteral("Bauteil")).AsString(), QStringLiteral("41/62/2,5"));
            QCOMPARE(ohne->FieldByName(QStringLiteral("W10")).AsFloat(), 7.07506);
            QCOMPARE(ohne->FieldByName(QStringLiteral("W11")).AsFloat(), 23.0786);
            rail = true;
        }
    QVERIFY(rail);
    QCOMPARE(Statik1->konstruk->caption(), QStringLiteral("0"));
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28->setTag(0);
    ZelPlan->SpeedButton28Click(nullptr);
    Graph01->PaintBox4->Repaint();
    Graph01->PaintBox5->Repaint();
    // The largest moment by amount: minM is negated, so a hogging moment counts as much as a
    // sagging one.
    const double M = std::max(StrToFloat(Statik1->maxM->caption()), -StrToFloat(Statik1->minM->caption()));
    const double sigma = StrToFloat(Statik1->maxBS->caption());
    // Zero moment with zero stress would satisfy the comparison below, so a real moment is
    // required first.
    QVERIFY(M > 100);
    // The moment shows one decimal: the stress lies within what that leaves open.
    QVERIFY2(std::abs(sigma - M / 7.07506) <= 0.05 + 0.05 / 7.07506 + 1e-9,
             qPrintable(QStringLiteral("%1 N/mm^2 for %2 N*m").arg(sigma).arg(M)));
    // The tolerance above is 0.05 + 0.05 / 7.07506 = 0.057. A stress of 141,8 would be off by
    // about 0.065 and fail, while 141,9 is off by about 0.035.
    QCOMPARE(Statik1->maxBS->caption(), QStringLiteral("141,9"));
}

PONTIX_TEST_MAIN(TestGoldenRuns)
#include "tst_golden_runs.moc"
