// The frame system's cantilever and beam brackets carry one set of
// capacities and stiffnesses wherever a user meets them: the frame-part
// catalogue that the placement reads, the row the placement writes (which the
// statics take as the support's limits and springs), the component check of
// the anchor calculation, and the statics views of both catalogue viewers.
#include "testmain.h"

#include "ADODB.h"
#include "AnchorCalc.h"
#include "CatalogueCategories.h"
#include "Classes.h"
#include "FramePlacement.h"
#include "FrameTables.h"
#include "SysUtils.h"

#include <QDir>

#include <map>
#include <optional>

namespace pontix_test {
QString install_dir();
}

namespace {

// What every bracket of a kind carries, whatever its length: Fn, Fx kN,
// Mn kNm, Cn, Cx kN/mm, Cwn kNm.
struct Figures {
    double Fn, Fx, Mn, Cn, Cx, Cwn;
};
constexpr Figures kCantilever{30, 10, 0.8, 70, 70, 125};
constexpr Figures kBeamBracket{30, 10, 2.0, 70, 70, 225};

QString dir()
{
    return pontix_test::install_dir() + QStringLiteral("/DBLumdo_3/");
}

// A shown number, decimal comma or point; NaN for anything else.
double shown_number(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : qQNaN();
}

QString numbered(int n)
{
    return QStringLiteral("#%1").arg(n);
}

// The statics view of the current viewer: the designation's row, columns
// 3 to 8 (Fn, Fx, Mn, Cn, Cx, Cwn).
std::optional<Figures> viewer2022(Category c, const QString& designation)
{
    TADOConnection db;
    db.setConnectionString(QStringLiteral("Data Source=") + dir() + QStringLiteral("pontix_SK1.db;"));
    db.setReadOnly(true);
    TADOQuery q(&db);
    const Listing l = list_category(q, c, 0, View::Statics, 1200, numbered);
    for (const auto& row : l.rows)
        if (row.size() > 8 && row[1].text == designation)
            return Figures{shown_number(row[3].text), shown_number(row[4].text), shown_number(row[5].text),
                           shown_number(row[6].text), shown_number(row[7].text), shown_number(row[8].text)};
    return std::nullopt;
}

// The older viewer's extra table ("Zusatzinformation") of its text
// catalogue: columns 4 Fn, 5 Fx, 7 Mn, 8 Cn, 9 Cx, 11 Cwn; the last text
// written into a cell is the one shown.
std::optional<Figures> viewer2014(FrameKind kind, const QString& designation)
{
    TStringList lines;
    lines.LoadFromFile(dir() + frame_catalogue_file(kind));
    const FrameTable t = frame_table(kind, true, lines.list(), numbered);
    std::map<std::pair<int, int>, QString> shown;
    for (const FrameCell& cell : t.cells)
        shown[{cell.col, cell.row}] = cell.text;
    for (int r = 1; r < t.rowCount; ++r)
        if (shown[{1, r}] == designation) {
            auto at = [&](int c) { return shown_number(shown[{c, r}]); };
            return Figures{at(4), at(5), at(7), at(8), at(9), at(11)};
        }
    return std::nullopt;
}

}  // namespace

class FrameBracketFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void init() { FormatSettings().DecimalSeparator = QLatin1Char(','); }

    void one_figure_everywhere_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<bool>("cantilever");
        QTest::newRow("AK T 80-400") << "AK T 80-400" << true;
        QTest::newRow("AK T 80-800") << "AK T 80-800" << true;
        QTest::newRow("TKO T 80-300") << "TKO T 80-300" << false;
        QTest::newRow("TKO T 80-500") << "TKO T 80-500" << false;
    }

    void one_figure_everywhere()
    {
        QFETCH(QString, designation);
        QFETCH(bool, cantilever);
        const Figures want = cantilever ? kCantilever : kBeamBracket;

        // The frame-part catalogue, read as the placement forms read it.
        TADOConnection sm1;
        sm1.setConnectionString(QStringLiteral("Data Source=") + dir() + QStringLiteral("pontix_SM1.db;"));
        sm1.setReadOnly(true);
        TADOQuery q(&sm1);
        q.setSQL(cantilever ? QStringLiteral("select * from trastel_wbd where Sortierung > 9 and Sortierung < 20")
                            : QStringLiteral("select * from trastel_wbd where Sortierung > 19 and Sortierung <30"));
        q.Open();
        q.First();
        while (!q.Eof() && q.FieldByName(QStringLiteral("Profil")).AsString() != designation)
            q.Next();
        QVERIFY2(!q.Eof(), "not in the frame-part catalogue");
        const FramePartCatalogueRow cat = frame_part_catalogue_row(&q);
        QCOMPARE(cat.Profil, designation);
        QCOMPARE(cat.Fn, want.Fn);
        QCOMPARE(cat.Fx, want.Fx);
        QCOMPARE(cat.Cn, want.Cn);
        QCOMPARE(cat.Cwn, want.Cwn);

        // The row the placement writes at a wall.
        FramePlacementEnv env;
        env.lage0 = QStringLiteral("2000");
        env.lagex0 = QStringLiteral("1000");
        env.rightWallX = env.ceilingY = QStringLiteral("3000");
        FramePartDecision placed;
        if (cantilever) {
            CantileverInput in;
            in.x = QStringLiteral("0");
            in.y = QStringLiteral("2000");
            placed = decide_frame_cantilever(in, cat, env, {}, QString());
        } else {
            FramePartInput in;
            in.kind = fpkBeamBracket;
            in.x = QStringLiteral("0");
            in.y = QStringLiteral("2000");
            in.railLength = in.profileLength = QStringLiteral("500");
            placed = decide_frame_part(in, cat, env, {}, QString());
        }
        QVERIFY(placed.ok());
        auto row = [&](const char* column) { return row_value(placed.row, QLatin1String(column)).toDouble(); };
        QCOMPARE(row("Kraft1"), want.Fn);
        QCOMPARE(row("Kraft2"), want.Fx);
        QCOMPARE(row("W10"), want.Cn);
        QCOMPARE(row("W12"), want.Cwn);

        // The component check holds a frame cantilever to Fn and Mn.
        if (cantilever) {
            const AnchorDesignations& d = AnchorDesignations::standard();
            QVERIFY(designation == d.shortFrameCantilever || designation == d.longFrameCantilever);
            QCOMPARE(d.frameCantileverForceLimit, want.Fn);
            QCOMPARE(d.frameCantileverMomentLimit / 1000, want.Mn);
        }

        // Both viewers' statics views.
        const std::optional<Figures> now = viewer2022(cantilever ? Category::AKT : Category::TKOT, designation);
        const std::optional<Figures> old =
            viewer2014(cantilever ? FrameKind::CantileverBrackets : FrameKind::BeamBrackets, designation);
        QVERIFY2(now, "not listed by Lumdo2022");
        QVERIFY2(old, "not listed by Lumdo2014");
        for (const Figures& f : {*now, *old}) {
            QCOMPARE(f.Fn, want.Fn);
            QCOMPARE(f.Fx, want.Fx);
            QCOMPARE(f.Mn, want.Mn);
            QCOMPARE(f.Cn, want.Cn);
            QCOMPARE(f.Cx, want.Cx);
            QCOMPARE(f.Cwn, want.Cwn);
        }
    }
};

PONTIX_TEST_MAIN(FrameBracketFiguresTest)
#include "tst_frame_bracket_figures.moc"
